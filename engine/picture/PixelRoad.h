// Which code makes a picture's pixels: ImageMagick throughout, or one of the program's own
// roads for the common cases (ScaledJpegRead, ScaledWebpRead, StreamedPngRead,
// StreamedTiffRead, ScaledHeifRead, FastResize). The real run takes a road on the
// decoded picture; a dry run decides it from the ping, and says it in words beside the convert
// command, whose file the road matches within 40 dB.
#pragma once

#include <string>

#include "engine/picture/Magick.h"
#include "engine/picture/PictureSteps.h"

namespace scalindo {

enum class PixelRoad {
    Magick,        // ImageMagick decodes and resizes, as the convert command does
    ScaledJpeg,    // TurboJPEG decodes at a scale, the engine's Lanczos3 resizes
    ScaledWebp,    // libwebp decodes scaling as it goes, the engine's Lanczos3 resizes
    StreamedPng,   // libpng's rows shrunk by boxes as they arrive, the engine's Lanczos3 resizes
    StreamedTiff,  // libtiff's rows shrunk by boxes as they arrive, the engine's Lanczos3 resizes
    ScaledHeif,    // libheif decodes, its rows shrunk by boxes, the engine's Lanczos3 resizes
    FastResize,    // ImageMagick decodes, the engine's Lanczos3 resizes the 8-bit samples
};

// The stored-orientation size `frame` is resized to.
Size StoredTarget(const FrameStep& frame);

// True when the scaled JPEG read takes the picture pinged as `pinged` under `steps`: one 8-bit
// colour JPEG frame made smaller with the default filter. The read itself may still decline
// (a decoder warning, the memory limit) and leave the picture to ImageMagick.
bool TakesScaledJpegRead(const Image* pinged, const PictureSteps& steps);

// The road the pixels of `pinged` take under `steps`. `readServesOthers`: the same read makes
// further outputs, so it cannot be the scaled read of one size.
PixelRoad ChooseRoad(const Image* pinged, const PictureSteps& steps, bool readServesOthers);

// A road other than ImageMagick's in words, as one line: decoder and scale, resampler, the
// steps after it and the encoder's settings for `outputExtension`; empty for PixelRoad::Magick.
// `decoded`, when given, says where the pixels come from instead of the road's decoder (see
// SharedReadWords).
std::string RoadWords(PixelRoad road, const Image* pinged, const PictureSteps& steps,
                      const std::string& outputExtension, const std::string& decoded = {});

// Where an output made from another output's picture gets its pixels: "made from output 1's
// picture (1440x1080)".
std::string SharedReadWords(size_t output, Size size);

}  // namespace scalindo
