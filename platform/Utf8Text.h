// UTF-8 as the program accepts it: no overlong forms, no surrogates, nothing past U+10FFFF.
// Stored options must be UTF-8 to be read at all; the run report keeps other bytes losslessly.
#pragma once

#include <cstddef>
#include <cstdint>

namespace scalindo {

// The length of the valid multi-byte sequence at the start of `data` (`size` bytes left), or
// 0: an ASCII byte, a stray continuation byte or a broken sequence.
inline size_t Utf8SequenceLength(const uint8_t* data, size_t size) {
    const uint8_t lead = data[0];
    size_t length = 0;
    uint8_t low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (length > size || data[1] < low || data[1] > high) {
        return 0;
    }
    for (size_t i = 2; i < length; ++i) {
        if (data[i] < 0x80 || data[i] > 0xBF) {
            return 0;
        }
    }
    return length;
}

// Every byte is ASCII or part of a valid sequence.
inline bool IsUtf8(const uint8_t* data, size_t size) {
    for (size_t i = 0; i < size;) {
        if (data[i] < 0x80) {
            ++i;
            continue;
        }
        const size_t length = Utf8SequenceLength(data + i, size - i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

}  // namespace scalindo
