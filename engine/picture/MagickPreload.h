// ImageMagick loads a coder's module the first time a format is named, and two threads that
// name formats at once race on that. Loading them all before any worker starts makes
// parallel conversions safe whatever the pictures are.
#pragma once

namespace scalindo {

// Loads every coder module, the colour names and the delegate list once; call after
// MagickRuntime started and before conversions run on several threads. Later calls do nothing.
void PreloadCoderModules();

}  // namespace scalindo
