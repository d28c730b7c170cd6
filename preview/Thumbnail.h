// Thumbnail rendering: a picture of an image file shrunk to fit a box (never
// enlarged), centred in it, with transparency laid over the dialog grey RGB (189, 189, 189).
//
// Threads: any thread with ImageMagick started; the result is a QImage, which is fine to make
// off the UI thread (the pane draws it on the UI thread). The file name never reaches
// ImageMagick: the file is opened through engine OpenImage (a private link), and the grey
// canvas is ImageMagick's in-memory "xc:" canvas.
#pragma once

#include <QImage>

#include <optional>
#include <string>

#include "engine/record/Geometry.h"

namespace scalindo {

// The dialog grey behind transparent parts, and its canvas name ("xc:#BDBDBD").
constexpr int kPreviewGrey = 189;

struct PreviewPicture {
    // W x H pixels, 32 bits per pixel, rows top-down, each row 4 x W bytes: blue, green, red
    // and a fourth byte (Format_RGB32: 0xFF, as the picture is opaque after flattening).
    QImage picture;
    // Where the picture goes in the pane's client area; its size is W x H.
    Box placement;
};

// Reads the file's first frame, shrinks it to fit `box` (ShrinkToFit), centres it
// (CenterInBox) and flattens transparency over the grey. JPEG decoders are told the size
// needed (twice the thumbnail) so that a large photograph is not decoded in full. Nothing
// when the file is no readable picture or any step fails.
std::optional<PreviewPicture> RenderThumbnail(const std::string& path, const Box& box);

}  // namespace scalindo
