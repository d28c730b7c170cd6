/*
 * Loads ImageMagick's coder modules and colour table once per process, however many threads ask,
 * and drops whatever errors that reports.
 */
#include "engine/MagickPreload.h"

#include <mutex>

#include "engine/Magick.h"

namespace scalindo {

void PreloadCoderModules() {
    static std::once_flag once;
    std::call_once(once, [] {
        ExceptionPtr exception = NewException();
        GetMagickInfo("*", exception.get());  // "*" opens every module
        PixelPacket colour{};
        QueryColorDatabase("white", &colour, exception.get());  // the colour table
    });
}

}  // namespace scalindo
