#include "engine/picture/PixelRoad.h"

#include <cstdio>

#include "engine/picture/FastResize.h"
#include "engine/picture/JpegScale.h"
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
    return steps.filter == ResizeFilter::Lanczos && !steps.coalesce && steps.frames.size() == 1 &&
           GetNextImageInList(pinged) == nullptr && steps.frames.front().target.resize &&
           FastResizeApplies(pinged, StoredTarget(steps.frames.front()));
}

std::string DecodeWords(PixelRoad road, const Image* pinged, const PictureSteps& steps) {
    const Size stored = PingedSize(pinged);
    const Size target = StoredTarget(steps.frames.front());
    if (road == PixelRoad::ScaledJpeg) {
        const int factor = JpegShrinkFactor(stored, target);
        const Size decoded{(stored.cx + factor - 1) / factor, (stored.cy + factor - 1) / factor};
        return "TurboJPEG decodes " + SizeWords(stored) + " at 1/" + std::to_string(factor) + " (" +
               SizeWords(decoded) + ") to 8-bit RGB";
    }
    std::string words =
        "ImageMagick decodes " + std::string(pinged->magick) + " " + SizeWords(stored);
    if (steps.decodeHint.cx > 0) {
        words += " at the size hint " + SizeWords(steps.decodeHint);
    }
    return words;
}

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
    return SwapsSides(frame.orientation) ? Size{frame.target.size.cy, frame.target.size.cx}
                                         : frame.target.size;
}

bool TakesScaledJpegRead(const Image* pinged, const PictureSteps& steps) {
    // TurboJPEG reads colour JPEGs alone: a grey one is ImageMagick's to decode.
    return AsciiLower(pinged->magick) == "jpeg" && pinged->colorspace != GRAYColorspace &&
           OneFrameShrunkByLanczos(pinged, steps);
}

PixelRoad ChooseRoad(const Image* pinged, const PictureSteps& steps, bool readServesOthers) {
    if (!readServesOthers && TakesScaledJpegRead(pinged, steps)) {
        return PixelRoad::ScaledJpeg;
    }
    return OneFrameShrunkByLanczos(pinged, steps) ? PixelRoad::FastResize : PixelRoad::Magick;
}

std::string RoadWords(PixelRoad road, const Image* pinged, const PictureSteps& steps,
                      const std::string& outputExtension) {
    if (road == PixelRoad::Magick) {
        return {};
    }
    std::string words = "# the program's own road: " + DecodeWords(road, pinged, steps) +
                        "; the engine's Lanczos3 resizes to " +
                        SizeWords(StoredTarget(steps.frames.front()));
    const std::string after = AfterWords(steps);
    if (!after.empty()) {
        words += "; then ImageMagick: " + after;
    }
    return words + "; " + EncoderWords(steps, outputExtension);
}

}  // namespace scalindo
