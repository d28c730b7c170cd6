// The conversion of a read picture through MagickCore: coalesce, resize, orient, cut,
// sharpen, flatten, colour, strip, optimise, write. No command line is parsed and no locale is
// changed, so several pictures can go through on several threads at once.
#pragma once

#include <string>

#include "engine/picture/Magick.h"
#include "engine/picture/PictureSteps.h"
#include "platform/Status.h"

namespace scalindo {

// Runs `steps` on every frame of `images` (replaced by the result). The small picture is
// oriented and flattened after the resize, never the large one before it.
Status ApplySteps(ImagePtr& images, const PictureSteps& steps);

// Writes the frames to `path` (a name of the program's own; the extension picks the format).
// An animation written as WebP or PNG is one animated file; other formats without frames get
// one file per frame, "stem-N.ext". With a size target (`steps.maxBytes`) each file is
// written at the highest quality that fits, or not at all (SizeTarget). A failed write says
// why.
Status WritePicture(Image* images, const PictureSteps& steps, const std::string& path);

}  // namespace scalindo
