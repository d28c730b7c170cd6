#include "engine/record/ConvertOptions.h"

#include <magick/api.h>

namespace scalindo {

bool IsKnownColor(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    // ImageMagick's own table of names: the one that later reads the colour.
    PixelPacket colour{};
    ExceptionInfo* exception = AcquireExceptionInfo();
    bool known = QueryColorDatabase(text.c_str(), &colour, exception) != MagickFalse;
    DestroyExceptionInfo(exception);
    return known;
}

}  // namespace scalindo
