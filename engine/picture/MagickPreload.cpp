#include "engine/picture/MagickPreload.h"

#include <mutex>

#include "engine/picture/Magick.h"

namespace scalindo {

void PreloadCoderModules() {
    static std::once_flag once;
    std::call_once(once, [] {
        ExceptionPtr exception = NewException();
        GetMagickInfo("*", exception.get());  // "*" opens every module
        PixelPacket colour{};
        QueryColorDatabase("white", &colour, exception.get());  // the colour table
        // The delegate list, which every read consults (and the policy then refuses): filled
        // on first use, its readers on other threads see it without a lock.
        GetDelegateInfo("*", "*", exception.get());
    });
}

}  // namespace scalindo
