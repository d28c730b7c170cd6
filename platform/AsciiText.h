// Letter case for extensions, coder names and typed answers. Only ASCII letters change: the
// C locale that ImageMagick sets must not decide, and a byte of a UTF-8 character (always
// 0x80 or above) is never altered.
#pragma once

#include <string>

namespace scalindo {

inline std::string AsciiLower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

inline std::string AsciiUpper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

}  // namespace scalindo
