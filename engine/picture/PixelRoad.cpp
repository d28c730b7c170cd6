/*
 * Picks the code that makes one picture's pixels and puts that choice into a single line of text.
 * The choice rests on the ping and the decided steps, with sizes compared as the pixels are
 * stored, before any turn upright. The text is joined from three parts: the decoder, the steps
 * left after the resize, and the writer's settings. Nothing is kept between calls, so the text
 * matches the choice only when both get the same ping and steps. The wording reads the first
 * frame's step, so a road other than Magick needs at least one frame.
 */
#include "engine/picture/PixelRoad.h"

#include <cstdio>
#include <numeric>

#include "engine/picture/BoxShrink.h"
#include "engine/picture/FastResize.h"
#include "engine/picture/JpegScale.h"
#include "engine/picture/ScaledWebpRead.h"
#include "engine/record/RecipeLines.h"
#include "platform/AsciiText.h"

namespace scalindo {
namespace {

std::string SizeWords(Size size) {
    return std::to_string(size.cx) + "x" + std::to_string(size.cy);
}

Size PingedSize(const Image* pinged) {
    return {static_cast<int32_t>(pinged->columns), static_cast<int32_t>(pinged->rows)};
}

// One frame, made smaller with the default filter: the roads the engine's Lanczos3 takes.
bool OneFrameShrunkByLanczos(const Image* pinged, const PictureSteps& steps) {
    // The frame count is tested before front() is reached, so an empty list ends the chain early.
    // The list's next image is checked as well, since the steps alone do not show how many images
    // the ping holds.
    return steps.filter == ResizeFilter::Lanczos && !steps.coalesce && steps.frames.size() == 1 &&
           GetNextImageInList(pinged) == nullptr && steps.frames.front().target.resize &&
           FastResizeApplies(pinged, StoredTarget(steps.frames.front()));
}

bool IsMagick(const Image* pinged, const char* coder) {
    // Only the ping's name is lowered, so `coder` must be given in lower case.
    return AsciiLower(pinged->magick) == coder;
}

// The reads of the whole picture's rows, shrunk as they arrive: 16-bit TIFF samples too.
bool TakesStreamedRead(const Image* pinged, const PictureSteps& steps) {
    if (IsMagick(pinged, "png")) {
        // Interlaced rows come in passes: ImageMagick reads those.
        const char* interlace = GetImageProperty(pinged, "png:IHDR.interlace_method");
        // A missing property counts as not interlaced.
        return (interlace == nullptr || interlace[0] == '0') &&
               OneFrameShrunkByLanczos(pinged, steps);
    }
    // The same tests as OneFrameShrunkByLanczos except the last, which asks FastShrinkApplies with
    // 16 instead of FastResizeApplies. A change to the shared conditions belongs in both places.
    return IsMagick(pinged, "tiff") && steps.filter == ResizeFilter::Lanczos && !steps.coalesce &&
           steps.frames.size() == 1 && GetNextImageInList(pinged) == nullptr &&
           steps.frames.front().target.resize &&
           FastShrinkApplies(pinged, StoredTarget(steps.frames.front()), 16);
}

// The row reads' box shrink: `rows` ("each", "each row"), the boxes, `when` it happens and the
// shrunk size; empty when the rows are kept whole.
std::string BoxWords(const char* rows, Size stored, Size target, const char* when) {
    const int factor = BoxShrinkFactor(stored, target, kStreamedShrinkMargin);
    if (factor <= 1) {
        return {};
    }
    // Rounded up, so a partly filled box at the right or bottom edge still gives a pixel: 1001
    // columns with factor 2 make 501.
    const Size shrunk{(stored.cx + factor - 1) / factor, (stored.cy + factor - 1) / factor};
    return std::string(", ") + rows + " shrunk by " + std::to_string(factor) + "x" +
           std::to_string(factor) + " boxes" + when + " (" + SizeWords(shrunk) + ")";
}

std::string StreamedWords(const char* decoder, const Image* pinged, Size stored, Size target) {
    return std::string(decoder) + " decodes " + SizeWords(stored) + " row by row" +
           BoxWords("each", stored, target, " as it arrives") + ", " +
           std::to_string(pinged->depth <= 8 ? 8 : 16) + "-bit";
}

std::string DecodeWords(PixelRoad road, const Image* pinged, const PictureSteps& steps) {
    const Size stored = PingedSize(pinged);
    const Size target = StoredTarget(steps.frames.front());
    if (road == PixelRoad::ScaledWebp) {
        const Size decoded = WebpDecodeSize(stored, target);
        // The scaling words are left out when the decoder already gives the stored size.
        return "libwebp decodes " + SizeWords(stored) +
               (decoded.cx == stored.cx && decoded.cy == stored.cy
                    ? std::string()
                    : " scaling to " + SizeWords(decoded) + " as it goes") +
               " to 8-bit RGB";
    }
    if (road == PixelRoad::StreamedPng) {
        return StreamedWords("libpng", pinged, stored, target);
    }
    if (road == PixelRoad::StreamedTiff) {
        return StreamedWords("libtiff", pinged, stored, target);
    }
    if (road == PixelRoad::ScaledHeif) {
        return "libheif decodes " + SizeWords(stored) + " to 8-bit RGB" +
               BoxWords("each row", stored, target, "");
    }
    if (road == PixelRoad::ScaledJpeg) {
        const int eighths = JpegDecodeEighths(stored, target);
        // Brings the scale to lowest terms: 4 eighths read as 1/2, 6 as 3/4 and 8 as 1/1.
        const int common = std::gcd(eighths, 8);
        return "TurboJPEG decodes " + SizeWords(stored) + " at " +
               std::to_string(eighths / common) + "/" + std::to_string(8 / common) + " (" +
               SizeWords(JpegDecodedSize(stored, eighths)) + ") to 8-bit RGB";
    }
    // What is left here is FastResize, because RoadWords returns for Magick before asking for any
    // words.
    std::string words =
        "ImageMagick decodes " + std::string(pinged->magick) + " " + SizeWords(stored);
    if (steps.decodeHint.cx > 0) {
        words += " at the size hint " + SizeWords(steps.decodeHint);
    }
    return words;
}

// Empty for Keep, which the caller's add() then skips without leaving a stray comma.
std::string ColourWords(const PictureSteps& steps) {
    switch (steps.colour) {
        case ColourStep::Keep:
            break;
        case ColourStep::ProfileToSrgb:
            return "through its profile to sRGB";
        case ColourStep::CmykToSrgb:
            return "from CMYK to sRGB";
        case ColourStep::ColorspaceToSrgb:
            return "to sRGB";
    }
    return {};
}

// The steps ImageMagick does after the resize, as the convert command does them.
std::string AfterWords(const PictureSteps& steps) {
    // The order of the add() calls is the order of the steps in the text. The colour words come
    // before the dropped profile because ProfileToSrgb still needs that profile.
    const FrameStep& frame = steps.frames.front();
    std::string words;
    auto add = [&](const std::string& step) {
        if (!step.empty()) {
            words += (words.empty() ? "" : ", ") + step;
        }
    };
    if (frame.orientation != TopLeftOrientation) {
        add("turned upright");
    }
    if (frame.crop.cx > 0) {
        add("cut to " + SizeWords(frame.crop));
    }
    if (steps.sharpen > 0 && frame.smaller) {
        char amount[32];
        // %g keeps the number short: 0.5 prints as 0.5, where std::to_string would give 0.500000.
        std::snprintf(amount, sizeof amount, "%g", steps.sharpen);
        add(std::string("sharpened by ") + amount);
    }
    add(ColourWords(steps));
    if (steps.dropProfile) {
        add("profile dropped");
    }
    if (steps.strip) {
        add("metadata stripped");
    }
    return words;
}

std::string EncoderWords(const PictureSteps& steps, const std::string& outputExtension) {
    std::string words = "written as " + AsciiUpper(outputExtension);
    // Quality 0 is left unsaid, as the writer then chooses for itself.
    if (steps.quality > 0) {
        words += " at quality " + std::to_string(steps.quality);
    }
    if (steps.halveChroma) {
        words += ", colour 4:2:0";
    } else if (steps.fullChroma) {
        words += ", colour 4:4:4";
    }
    if (steps.progressive) {
        words += ", progressive";
    }
    if (steps.deflate) {
        words += ", Deflate with the horizontal predictor";
    }
    return words;
}

}  // namespace

Size StoredTarget(const FrameStep& frame) {
    // The resize runs before the turn, so an upright target of 600x800 under an orientation that
    // swaps sides is 800x600 here.
    return SwapsSides(frame.orientation) ? Size{frame.target.size.cy, frame.target.size.cx}
                                         : frame.target.size;
}

bool TakesScaledJpegRead(const Image* pinged, const PictureSteps& steps) {
    // TurboJPEG reads colour JPEGs alone: a grey one is ImageMagick's to decode.
    return AsciiLower(pinged->magick) == "jpeg" && pinged->colorspace != GRAYColorspace &&
           OneFrameShrunkByLanczos(pinged, steps);
}

// The decoders that shrink while reading are tried first, and `readServesOthers` rules out all of
// them but not FastResize, which starts from ImageMagick's full decode. A picture they refuse,
// such as a grey JPEG or an interlaced PNG, can still get FastResize if it is one frame made
// smaller with Lanczos.
PixelRoad ChooseRoad(const Image* pinged, const PictureSteps& steps, bool readServesOthers) {
    if (!readServesOthers && TakesScaledJpegRead(pinged, steps)) {
        return PixelRoad::ScaledJpeg;
    }
    // Pictures with transparency are kept out here and in the HEIF test below, as both reads give
    // plain RGB.
    if (!readServesOthers && IsMagick(pinged, "webp") && pinged->matte == MagickFalse &&
        OneFrameShrunkByLanczos(pinged, steps)) {
        return PixelRoad::ScaledWebp;
    }
    if (!readServesOthers && (IsMagick(pinged, "heic") || IsMagick(pinged, "avif")) &&
        pinged->matte == MagickFalse && OneFrameShrunkByLanczos(pinged, steps)) {
        return PixelRoad::ScaledHeif;
    }
    if (!readServesOthers && TakesStreamedRead(pinged, steps)) {
        // TakesStreamedRead accepts PNG and TIFF alone, so whatever is not PNG is TIFF.
        return IsMagick(pinged, "png") ? PixelRoad::StreamedPng : PixelRoad::StreamedTiff;
    }
    return OneFrameShrunkByLanczos(pinged, steps) ? PixelRoad::FastResize : PixelRoad::Magick;
}

std::string RoadWords(PixelRoad road, const Image* pinged, const PictureSteps& steps,
                      const std::string& outputExtension, const std::string& decoded) {
    if (road == PixelRoad::Magick) {
        return {};
    }
    // The leading # makes the line a comment to a shell when it is printed beside the command. The
    // resize size is in stored orientation, so its sides can look swapped until the "turned
    // upright" that follows.
    std::string words = "# the program's own road: " +
                        (decoded.empty() ? DecodeWords(road, pinged, steps) : decoded) +
                        "; the engine's Lanczos3 resizes to " +
                        SizeWords(StoredTarget(steps.frames.front()));
    const std::string after = AfterWords(steps);
    if (!after.empty()) {
        words += "; then ImageMagick: " + after;
    }
    return words + "; " + EncoderWords(steps, outputExtension);
}

std::string SharedReadWords(size_t output, Size size) {
    // The number is printed as given, so the caller does the counting from 1.
    return "made from output " + std::to_string(output) + "'s picture (" + SizeWords(size) + ")";
}

}  // namespace scalindo
