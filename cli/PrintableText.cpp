/*
 * Rewrites bytes so that a terminal shows them and does not act on them. PieceAt cuts the text
 * into single characters or stray bytes and judges each one; Printable copies or escapes the
 * piece, while HasUnprintable stops at the first that needs an escape. Both walk with PieceAt, so
 * they cannot disagree about what is printable.
 */
#include "cli/PrintableText.h"

#include <cstdint>

#include "platform/Utf8Text.h"

namespace scalindo::cli {
namespace {

// Always three digits, so a digit that follows in the text cannot join the escape. ESC is 27: 27
// >> 6 is 0, (27 >> 3) & 7 is 3 and 27 & 7 is 3, giving \033.
void AppendOctal(std::string& out, unsigned char byte) {
    out += '\\';
    out += static_cast<char>('0' + (byte >> 6));
    out += static_cast<char>('0' + ((byte >> 3) & 7));
    out += static_cast<char>('0' + (byte & 7));
}

// The letter of a control that C names with one ("\n"); 0 for the others.
char ControlLetter(unsigned char byte) {
    switch (byte) {
        case '\a':
            return 'a';
        case '\b':
            return 'b';
        case '\t':
            return 't';
        case '\n':
            return 'n';
        case '\v':
            return 'v';
        case '\f':
            return 'f';
        case '\r':
            return 'r';
        default:
            return 0;
    }
}

// One character of the text, or one byte that is no UTF-8.
struct Piece {
    size_t length = 1;
    bool printable = false;
};

Piece PieceAt(const std::string& text, size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
        return {1, byte >= 0x20 && byte != 0x7F};
    }
    const size_t length =
        Utf8SequenceLength(reinterpret_cast<const uint8_t*>(text.data()) + at, text.size() - at);
    if (length == 0) {
        // Length 1, not 0, so that the callers' loops move on.
        return {1, false};
    }
    // C1 controls are encoded as C2 80 to C2 9F. A nonzero length means the second byte is there
    // to read.
    const bool c1Control = byte == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0;
    return {length, !c1Control};
}

}  // namespace

std::string Printable(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const Piece piece = PieceAt(text, at);
        for (size_t i = at; i < at + piece.length; ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            if (piece.printable) {
                out += byte == '\\' ? "\\\\" : std::string(1, static_cast<char>(byte));
            } else if (char letter = ControlLetter(byte)) {
                out += '\\';
                out += letter;
            } else {
                AppendOctal(out, byte);
            }
        }
        at += piece.length;
    }
    return out;
}

bool HasUnprintable(const std::string& text) {
    for (size_t at = 0; at < text.size();) {
        const Piece piece = PieceAt(text, at);
        if (!piece.printable) {
            return true;
        }
        at += piece.length;
    }
    return false;
}

}  // namespace scalindo::cli
