/*
 * Tells whether ImageMagick can resolve a colour text, dropping the parsed colour and any error;
 * empty text is refused.
 */
#include "engine/ConvertOptions.h"

#include "engine/Magick.h"

namespace scalindo {

bool IsKnownColor(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    PixelPacket colour{};
    ExceptionPtr exception = NewException();
    return QueryColorDatabase(text.c_str(), &colour, exception.get()) != MagickFalse;
}

}  // namespace scalindo
