#include "engine/picture/PictureSteps.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/picture/AutomaticQuality.h"
#include "engine/picture/ColourProfiles.h"
#include "engine/picture/JpegScale.h"
#include "engine/picture/Magick.h"
#include "engine/picture/MetadataStrip.h"
#include "engine/picture/SharpenStep.h"
#include "engine/record/RecipeLines.h"
#include "platform/AsciiText.h"
#include "platform/PathNames.h"

namespace scalindo {
namespace {

Size Swapped(Size size) {
    return {size.cy, size.cx};
}

Size FrameSize(const Image* frame) {
    return {static_cast<int32_t>(frame->columns), static_cast<int32_t>(frame->rows)};
}

// The size of an animation's canvas, which every frame has once coalesced.
Size CanvasSize(const Image* first) {
    if (first->page.width > 0 && first->page.height > 0) {
        return {static_cast<int32_t>(first->page.width), static_cast<int32_t>(first->page.height)};
    }
    return FrameSize(first);
}

// Frames that only make sense drawn over the frames before them: animations, and any frame
// that is a rectangle placed on a larger canvas. Pages of a document are sized one by one.
bool IsAnimation(const Image* pinged) {
    if (GetNextImageInList(pinged) == nullptr) {
        return false;
    }
    std::string format = AsciiLower(pinged->magick);
    if (format == "gif" || format == "webp" || format == "mng" || format == "apng") {
        return true;
    }
    for (const Image* frame = pinged; frame != nullptr; frame = GetNextImageInList(frame)) {
        bool placed = frame->page.x != 0 || frame->page.y != 0;
        bool onLargerCanvas =
            frame->page.width > frame->columns || frame->page.height > frame->rows;
        if (placed || onLargerCanvas) {
            return true;
        }
    }
    return false;
}

OrientationType Upright(OrientationType orientation) {
    return orientation == UndefinedOrientation ? TopLeftOrientation : orientation;
}

// The user's rule on the upright size; an icon then fits the format's largest size.
TargetSize FrameTarget(Size upright, const ProjectConfig& config, const OutputTraits& traits) {
    TargetSize target = ComputeTargetSize(upright, config);
    if (traits.maxSide > 0) {
        Box box{0, 0, traits.maxSide, traits.maxSide};
        target.size = ShrinkToFit(target.size, box).size;
        target.resize = target.size != upright;
    }
    return target;
}

// An output's own rule (not the record's). A fill's box is first brought within the format's
// largest size, so that the cut is what the format holds; other sizes fit it afterwards.
void SizeByRule(FrameStep& step, Size upright, const SizeRule& rule, const ProjectConfig& config,
                const OutputTraits& traits) {
    const Box largest{0, 0, traits.maxSide, traits.maxSide};
    SizeRule limited = rule;
    if (traits.maxSide > 0 && rule.kind == SizeRuleKind::Fill) {
        Size box = ShrinkToFit({rule.width, rule.height}, largest).size;
        limited.width = box.cx;
        limited.height = box.cy;
    }
    RuleSize size = ComputeRuleSize(upright, limited, config);
    if (traits.maxSide > 0 && rule.kind != SizeRuleKind::Fill) {
        size.target.size = ShrinkToFit(size.target.size, largest).size;
        size.target.resize = size.target.size != upright;
    }
    step.target = size.target;
    step.crop = size.crop;
}

// Sharpening undoes the softness of a downscale: only a frame made smaller takes it.
bool MadeSmaller(Size upright, const TargetSize& target) {
    return target.resize && target.size.cx <= upright.cx && target.size.cy <= upright.cy;
}

void SizeFrame(FrameStep& step, Size upright, const ProjectConfig& config,
               const ConvertOptions& options, const OutputTraits& traits) {
    if (options.size.kind == SizeRuleKind::Record) {
        step.target = FrameTarget(upright, config, traits);
    } else {
        SizeByRule(step, upright, options.size, config, traits);
    }
    step.smaller = MadeSmaller(upright, step.target);
}

// The cut's placement and the sharpening, for the frames that take them.
void DecideCutAndSharpen(const ConvertOptions& options, PictureSteps& steps) {
    steps.crop = steps.frames.front().crop;
    steps.gravity = options.crop;
    bool anySmaller = std::any_of(steps.frames.begin(), steps.frames.end(),
                                  [](const FrameStep& frame) { return frame.smaller; });
    bool sharpen = std::isfinite(options.sharpen) && options.sharpen > 0 && anySmaller;
    steps.sharpen = sharpen ? options.sharpen : 0;
}

void DecideFrames(const Image* pinged, const ProjectConfig& config, const ConvertOptions& options,
                  const OutputTraits& traits, PictureSteps& steps) {
    OrientationType first = options.autoOrient ? Upright(pinged->orientation) : TopLeftOrientation;
    for (const Image* frame = pinged; frame != nullptr; frame = GetNextImageInList(frame)) {
        FrameStep step;
        Size stored = FrameSize(frame);
        if (steps.coalesce) {
            step.orientation = first;  // one picture: the first frame's tags speak for it
            stored = CanvasSize(pinged);
        } else if (options.autoOrient) {
            step.orientation = Upright(frame->orientation);
        }
        Size upright = SwapsSides(step.orientation) ? Swapped(stored) : stored;
        SizeFrame(step, upright, config, options, traits);
        steps.frames.push_back(step);
    }
}

// A large JPEG decodes faster at a fraction of its size (JpegScale).
Size DecodeHint(const Image* pinged, const PictureSteps& steps) {
    const FrameStep& first = steps.frames.front();
    if (AsciiLower(pinged->magick) != "jpeg" || !first.target.resize || steps.frames.size() != 1) {
        return {};
    }
    Size target = first.target.size;
    if (SwapsSides(first.orientation)) {
        target = Swapped(target);
    }
    return JpegSizeHint(FrameSize(pinged), target);
}

bool AnyAlpha(const Image* pinged) {
    for (const Image* frame = pinged; frame != nullptr; frame = GetNextImageInList(frame)) {
        if (frame->matte != MagickFalse) {
            return true;
        }
    }
    // A GIF names its transparent colour per frame, which a ping does not always report; a
    // TIFF's ping leaves out its extra samples.
    const std::string format = AsciiLower(pinged->magick);
    return format == "gif" || format == "tiff";
}

// Unknown names count as grey: the pipeline refuses them later with their name.
bool IsGreyColour(const std::string& name) {
    PixelPacket colour{};
    ExceptionPtr exception = NewException();
    if (QueryColorDatabase(name.c_str(), &colour, exception.get()) == MagickFalse) {
        return true;
    }
    return colour.red == colour.green && colour.green == colour.blue;
}

ColourStep DecideColour(const Image* pinged, const ConvertOptions& options,
                        const OutputTraits& traits) {
    bool cmyk = pinged->colorspace == CMYKColorspace;
    bool profiled = GetImageProfile(pinged, "icc") != nullptr;
    bool needSrgb =
        options.toSrgb || (cmyk && !traits.carriesCmyk) || (profiled && !traits.carriesProfile);
    if (!needSrgb) {
        return ColourStep::Keep;
    }
    if (profiled) {
        return ColourStep::ProfileToSrgb;
    }
    if (cmyk) {
        return ColourStep::CmykToSrgb;
    }
    bool srgbAlready = pinged->colorspace == sRGBColorspace ||
                       pinged->colorspace == GRAYColorspace || pinged->colorspace == RGBColorspace;
    return srgbAlready ? ColourStep::Keep : ColourStep::ColorspaceToSrgb;
}

// Pages sized one by one and written as one animation share a canvas: the widest page's
// width and the tallest page's height, so that every page fits whole.
Size CommonCanvas(const PictureSteps& steps, const OutputTraits& traits) {
    if (!traits.animation || steps.coalesce || steps.frames.size() < 2) {
        return {};
    }
    Size canvas{0, 0};
    bool differ = false;
    for (const auto& frame : steps.frames) {
        Size size = FinalSize(frame);
        differ = differ || size != FinalSize(steps.frames.front());
        canvas.cx = std::max(canvas.cx, size.cx);
        canvas.cy = std::max(canvas.cy, size.cy);
    }
    return differ ? canvas : Size{};
}

// The JPEG settings chosen over the writer's own (Automatic chroma keeps the quality's
// choice), and the file-size target, which every format honours.
void DecideEncoding(const ConvertOptions& options, const std::string& outputExtension,
                    PictureSteps& steps) {
    steps.maxBytes = std::max<int64_t>(options.maxBytes, 0);
    if (!IsJpegExtension(outputExtension)) {
        return;
    }
    steps.progressive = options.progressive;
    if (options.chroma != Chroma::Automatic) {
        steps.halveChroma = options.chroma == Chroma::Half;
        steps.fullChroma = options.chroma == Chroma::Full;
    }
}

}  // namespace

FilterTypes MagickFilter(ResizeFilter filter) {
    switch (filter) {
        case ResizeFilter::Lanczos:
            break;
        case ResizeFilter::Lanczos2:
            return Lanczos2Filter;
        case ResizeFilter::LanczosSharp:
            return LanczosSharpFilter;
        case ResizeFilter::Robidoux:
            return RobidouxFilter;
        case ResizeFilter::Catrom:
            return CatromFilter;
        case ResizeFilter::Mitchell:
            return MitchellFilter;
        case ResizeFilter::Cubic:
            return CubicFilter;
        case ResizeFilter::Spline:
            return SplineFilter;
        case ResizeFilter::Hermite:
            return HermiteFilter;
        case ResizeFilter::Triangle:
            return TriangleFilter;
        case ResizeFilter::Gaussian:
            return GaussianFilter;
        case ResizeFilter::Box:
            return BoxFilter;
        case ResizeFilter::Point:
            return PointFilter;
    }
    return UndefinedFilter;
}

Size FinalSize(const FrameStep& frame) {
    return frame.crop.cx > 0 ? frame.crop : frame.target.size;
}

bool SwapsSides(OrientationType orientation) {
    return orientation == LeftTopOrientation || orientation == RightTopOrientation ||
           orientation == RightBottomOrientation || orientation == LeftBottomOrientation;
}

PictureSteps DecideSteps(const Image* pinged, const ProjectConfig& config,
                         const ConvertOptions& options, const std::string& outputExtension) {
    OutputTraits traits = TraitsOfExtension(outputExtension);
    PictureSteps steps;
    steps.coalesce = IsAnimation(pinged);
    DecideFrames(pinged, config, options, traits, steps);
    DecideCutAndSharpen(options, steps);
    steps.decodeHint = DecodeHint(pinged, steps);
    steps.removeAlpha = !traits.keepsAlpha && AnyAlpha(pinged);
    steps.greyToColour = steps.removeAlpha && pinged->colorspace != CMYKColorspace &&
                         !IsGreyColour(options.background);
    steps.background = options.background;
    steps.colour = DecideColour(pinged, options, traits);
    steps.dropProfile = !traits.carriesProfile && steps.colour != ColourStep::Keep &&
                        steps.colour != ColourStep::ColorspaceToSrgb;
    steps.strip = options.strip;
    steps.optimizeFrames = steps.coalesce && AsciiLower(outputExtension) == "gif";
    steps.canvas = CommonCanvas(steps, traits);
    if (traits.takesQuality) {
        const WriterQuality quality = ChooseQuality(pinged, options.quality, outputExtension);
        steps.quality = quality.quality;
        steps.halveChroma = quality.halveChroma;
    }
    steps.deflate = traits.deflate;
    DecideEncoding(options, outputExtension, steps);
    steps.filter = options.filter;
    return steps;
}

namespace {

using Words = std::vector<std::string>;

void Append(Words& words, std::initializer_list<std::string> more) {
    words.insert(words.end(), more);
}

bool SameTargets(const PictureSteps& steps) {
    for (const auto& frame : steps.frames) {
        if (frame.target.size != steps.frames.front().target.size ||
            frame.target.resize != steps.frames.front().target.resize ||
            frame.crop != steps.frames.front().crop ||
            (steps.sharpen > 0 && frame.smaller != steps.frames.front().smaller)) {
            return false;
        }
    }
    return true;
}

bool AnyTurn(const PictureSteps& steps) {
    for (const auto& frame : steps.frames) {
        if (frame.orientation != TopLeftOrientation) {
            return true;
        }
    }
    return false;
}

// ImageMagick's name of a placement. The subject's window is found only in the decoded
// pixels, so the command cuts the centre for it.
const char* GravityWord(Gravity gravity) {
    switch (gravity) {
        case Gravity::North:
            return "north";
        case Gravity::NorthEast:
            return "northeast";
        case Gravity::East:
            return "east";
        case Gravity::SouthEast:
            return "southeast";
        case Gravity::South:
            return "south";
        case Gravity::SouthWest:
            return "southwest";
        case Gravity::West:
            return "west";
        case Gravity::NorthWest:
            return "northwest";
        case Gravity::Centre:
        case Gravity::Attention:
            break;
    }
    return "center";
}

// The cut and the sharpening after sizing; the cut's page is reset, as the real run does.
void AppendCutAndSharpen(Words& words, const PictureSteps& steps, const FrameStep& frame) {
    if (frame.crop.cx > 0) {
        Append(words, {"-gravity", GravityWord(steps.gravity), "-crop",
                       SizeText(frame.crop, "%dx%d+0+0"), "+repage", "+gravity"});
    }
    if (steps.sharpen > 0 && frame.smaller) {
        Append(words, {"-unsharp", UnsharpArgument(steps.sharpen)});
    }
}

// Orient and resize, in the command's order (the size is the upright one), then cut and
// sharpen.
void AppendGeometry(Words& words, const PictureSteps& steps, const FrameStep& frame, bool turn) {
    if (turn) {
        words.push_back("-auto-orient");
    }
    if (frame.target.resize) {
        if (steps.filter != ResizeFilter::Lanczos) {
            Append(words, {"-filter", FilterName(steps.filter)});
        }
        Append(words, {"-resize", SizeText(frame.target.size, "!%dx%d")});
    }
    AppendCutAndSharpen(words, steps, frame);
}

void AppendColour(Words& words, const PictureSteps& steps) {
    switch (steps.colour) {
        case ColourStep::Keep:
            break;
        case ColourStep::ProfileToSrgb:
            Append(words, {"-profile", SrgbProfile().path});
            break;
        case ColourStep::CmykToSrgb:
            Append(words, {"-profile", StandardCmykProfile().path, "-profile", SrgbProfile().path});
            break;
        case ColourStep::ColorspaceToSrgb:
            Append(words, {"-colorspace", "sRGB"});
            break;
    }
    if (steps.dropProfile) {
        Append(words, {"+profile", "icc"});
    }
}

// ImageMagick's JPEG writer searches the quality for a size much as the program does (it
// may stop a step lower). libwebp's size target is no match: it also raises the quality
// to come near the size, and without several passes it does nothing.
void AppendSizeTarget(Words& words, const PictureSteps& steps, const std::string& extension) {
    if (steps.maxBytes > 0 && IsJpegExtension(extension)) {
        Append(words, {"-define", "jpeg:extent=" + std::to_string(steps.maxBytes)});
    }
}

}  // namespace

std::vector<std::string> StepsCommand(const PictureSteps& steps, const std::string& input,
                                      const std::string& output) {
    Words words = {"convert"};
    if (steps.decodeHint.cx > 0) {
        Append(words, {"-define", SizeText(steps.decodeHint, "jpeg:size=%dx%d")});
    }
    bool turn = AnyTurn(steps);
    if (steps.coalesce || SameTargets(steps)) {
        words.push_back(input);
        if (steps.coalesce) {
            words.push_back("-coalesce");
        }
        AppendGeometry(words, steps, steps.frames.front(), turn);
    } else {
        // Pages of different sizes: each read and sized on its own.
        for (size_t n = 0; n < steps.frames.size(); ++n) {
            words.push_back("(");
            words.push_back(input + "[" + std::to_string(n) + "]");
            AppendGeometry(words, steps, steps.frames[n],
                           steps.frames[n].orientation != TopLeftOrientation);
            words.push_back(")");
        }
    }
    if (steps.greyToColour) {
        Append(words, {"-colorspace", "sRGB"});
    }
    if (steps.canvas.cx > 0) {
        Append(words, {"-background", "none", "-gravity", "center", "-extent",
                       SizeText(steps.canvas, "%dx%d"), "+gravity", "+repage", "-set", "dispose",
                       "Background"});
    }
    if (steps.removeAlpha) {
        Append(words, {"-background", steps.background, "-alpha", "remove", "-alpha", "off"});
    }
    AppendColour(words, steps);
    if (steps.strip) {
        const Words strip = StripMetadataWords();
        words.insert(words.end(), strip.begin(), strip.end());
    }
    if (steps.optimizeFrames) {
        Append(words, {"-layers", "OptimizeFrame", "-layers", "OptimizeTransparency"});
    }
    if (steps.quality > 0) {
        Append(words, {"-quality", std::to_string(steps.quality)});
    }
    if (steps.deflate) {
        Append(words, {"-compress", "zip", "-define", "tiff:predictor=2"});
    }
    if (steps.halveChroma) {
        Append(words, {"-sampling-factor", kHalvedChroma});
    }
    if (steps.fullChroma) {
        Append(words, {"-sampling-factor", kFullChroma});
    }
    if (steps.progressive) {
        Append(words, {"-interlace", "JPEG"});
    }
    AppendSizeTarget(words, steps, PathExtension(output));
    words.push_back(output);
    return words;
}

}  // namespace scalindo
