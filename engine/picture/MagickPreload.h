// ImageMagick opens a coder's module the first time a format is named. Its GetMagickInfo opens
// the module while holding the lock of its format list, so two threads never open modules at
// once; what it does not guard is the first filling of its other lists (colour names,
// delegates), which test an unlocked flag. A batch that runs several pictures at once opens
// the coders it names, and fills those lists, before any worker starts: only what its inputs
// and outputs call for, not every module on the disk.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace scalindo {

// The coders a batch names: the decoder of each input's content (SniffResult::coder) and the
// writer of each output extension ("jpg", "png", ...), with the coders those read or write
// through (an icon holds PNG pictures, a JNG a JPEG one). The program's own decoders (camera
// RAW, JPEG XL) name no coder.
std::set<std::string> CodersFor(const std::vector<std::string>& inputCoders,
                                const std::vector<std::string>& outputExtensions);

// Opens the modules of `coders`, the colour names and the delegate list; call after
// MagickRuntime started and before conversions run on several threads. A coder opened before
// is not opened again.
void PreloadCoders(const std::set<std::string>& coders);

// The coder modules open in this process (ImageMagick's module names: "JPEG", "PNG", ...),
// found without opening any.
std::set<std::string> OpenCoderModules();

}  // namespace scalindo
