// The steps one picture goes through between reading and writing, decided from a ping of the
// input before anything is decoded: orient, coalesce, resize, cut, sharpen, flatten, colour,
// strip, and the writer's settings. The same decision gives the real run (PicturePipeline) and the
// convert command that the dry run prints, so the two make the same file.
#pragma once

#include <magick/api.h>

#include <string>
#include <vector>

#include "engine/picture/OutputTraits.h"
#include "engine/record/ConvertOptions.h"
#include "engine/record/Geometry.h"
#include "engine/record/ProjectConfig.h"

namespace scalindo {

enum class ColourStep {
    Keep,              // the output carries the input's colours as they are
    ProfileToSrgb,     // through the embedded profile to sRGB
    CmykToSrgb,        // CMYK without a profile: through the standard CMYK profile to sRGB
    ColorspaceToSrgb,  // no profile: ImageMagick's colour space conversion to sRGB
};

// One frame: how its stored pixels are turned upright (after resizing) and its upright size.
struct FrameStep {
    OrientationType orientation = TopLeftOrientation;  // TopLeft: no turn
    TargetSize target;                                 // a resize where `resize` is set
    Size crop;                                         // then cut to this (a fill); 0: none
    bool smaller = false;  // made smaller: sharpened when the steps ask for it
};

struct PictureSteps {
    bool coalesce = false;          // frames of an animation made whole first
    std::vector<FrameStep> frames;  // one per frame of the input (after coalescing)
    Size decodeHint;                // JPEG decoder size hint, stored orientation; 0: none
    bool removeAlpha = false;       // transparency laid over `background`
    bool greyToColour = false;  // a grey picture made RGB first, so the background keeps its colour
    std::string background = "white";
    ColourStep colour = ColourStep::Keep;
    bool dropProfile = false;           // the output keeps no profile after the colour step
    bool strip = false;                 // metadata but the profile removed
    bool optimizeFrames = false;        // an animation written as changed rectangles again
    Size canvas;                        // pages of different sizes in an animation: each centred on
                                        // this canvas, the largest page's sides; 0: none
    int quality = 0;                    // the writer's quality; 0: its own choice
    bool deflate = false;               // lossless Deflate with the horizontal predictor (TIFF)
    bool halveChroma = false;           // JPEG colour at half resolution (kHalvedChroma)
    bool fullChroma = false;            // JPEG colour at full resolution (4:4:4)
    bool progressive = false;           // JPEG written progressive
    Size crop;                          // the first frame's cut (FrameStep::crop); 0: none
    Gravity gravity = Gravity::Centre;  // where the crop sits
    double sharpen = 0;                 // unsharp amount on the frames made smaller; 0: none
    int64_t maxBytes = 0;               // the encoded file at most this size; 0: no target
    ResizeFilter filter = ResizeFilter::Lanczos;  // what the resize resamples with

    // The step of frame `n`; a frame the ping did not show follows the first.
    const FrameStep& Frame(size_t n) const { return frames[n < frames.size() ? n : 0]; }
};

// JPEG's sampling factors for 4:2:0 and 4:4:4, as ImageMagick writes them.
constexpr char kHalvedChroma[] = "2x2,1x1,1x1";
constexpr char kFullChroma[] = "1x1,1x1,1x1";

// ImageMagick's filter for `filter`: Undefined, its own choice, for Lanczos.
FilterTypes MagickFilter(ResizeFilter filter);

// The frame's upright size as written: the cut's when there is one.
Size FinalSize(const FrameStep& frame);
// True for the orientations that swap width and height (5 to 8).
bool SwapsSides(OrientationType orientation);
// Decides the steps for the pinged picture list `pinged` (every frame) written as
// `outputExtension`. The sizes follow the output's size rule (the record's unless the options
// name another) on each upright frame.
PictureSteps DecideSteps(const Image* pinged, const ProjectConfig& config,
                         const ConvertOptions& options, const std::string& outputExtension);

// The convert command line that does what `steps` does, on these paths. A file-size target
// becomes the JPEG writer's size define (its own search, near the program's); convert has
// none for the other formats (SizeTargetNote).
std::vector<std::string> StepsCommand(const PictureSteps& steps, const std::string& input,
                                      const std::string& output);

}  // namespace scalindo
