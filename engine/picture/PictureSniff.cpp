/*
 * Matches a file's leading bytes against one picture format after another and returns at the first
 * match, so the order of the tests is part of the result. SniffPicture wraps the bytes in a Head,
 * whose reads are bounded, and hands it to the recognisers. Fixed signatures come first. Formats
 * with little or no signature follow, and their recognisers compare header fields with each other
 * and, for icons, WBMP and TGA, with the file's length.
 */
#include "engine/picture/PictureSniff.h"

#include <cstring>

namespace scalindo {
namespace {

// A bounded view of the caller's bytes. It copies nothing, so the buffer must outlive it.
class Head {
public:
    Head(const unsigned char* bytes, size_t size) : bytes_(bytes), size_(size) {}
    size_t size() const { return size_; }
    bool Has(size_t at, const char* text, size_t length) const {
        // The bound is tested before memcmp runs, so a head too short for the text is simply no
        // match.
        return at + length <= size_ && std::memcmp(bytes_ + at, text, length) == 0;
    }
    template <size_t N>
    bool Has(size_t at, const char (&text)[N]) const {
        return Has(at, text, N - 1);  // without the terminating NUL
    }
    // Past the end this reads as 0 instead of failing, and the wider reads below inherit that. A
    // recogniser that accepts zeros must therefore check the size itself.
    unsigned Byte(size_t at) const { return at < size_ ? bytes_[at] : 0u; }
    unsigned Le16(size_t at) const { return Byte(at) | Byte(at + 1) << 8; }
    uint32_t Le32(size_t at) const { return Le16(at) | uint32_t{Le16(at + 2)} << 16; }
    uint32_t Be32(size_t at) const {
        return uint32_t{Byte(at)} << 24 | Byte(at + 1) << 16 | Byte(at + 2) << 8 | Byte(at + 3);
    }

private:
    const unsigned char* bytes_;
    size_t size_;
};

bool IsOneOf(unsigned value, std::initializer_list<unsigned> values) {
    for (unsigned v : values) {
        if (v == value)
            return true;
    }
    return false;
}

// ISO media files (HEIF, AVIF, CR3) name what they hold in the brands of their first box.
std::string IsoMediaCoder(const Head& head) {
    if (!head.Has(4, "ftyp")) {
        return {};
    }
    // The box's declared length is capped by the bytes at hand. A box of 24 bytes has its brands
    // read at 8, 16 and 20.
    const size_t boxEnd = std::min<size_t>(head.Be32(0), head.size());
    bool heif = false;
    bool avif = false;
    for (size_t at = 8; at + 4 <= boxEnd; at += 4) {
        if (at == 12)
            continue;  // the minor version, not a brand
        for (const char* brand : {"heic", "heix", "heim", "heis", "hevc", "hevx", "mif1", "msf1"})
            heif = heif || head.Has(at, brand, 4);
        avif = avif || head.Has(at, "avif", 4) || head.Has(at, "avis", 4);
        if (head.Has(at, "crx ", 4))
            return "RAW";
    }
    // AVIF wins over HEIC because an AVIF file may also list general brands such as mif1.
    return avif ? "AVIF" : heif ? "HEIC" : std::string();
}

bool IsIcon(const Head& head, unsigned type, uint64_t fileSize) {
    if (head.Le16(0) != 0 || head.Le16(2) != type || head.Le16(4) == 0) {
        return false;
    }
    // The first image's data must start after the directory and inside the file. With 3 entries
    // the directory ends at 6 + 16 * 3 = 54, so an offset of 40 is refused.
    const uint64_t directoryEnd = 6 + 16 * uint64_t{head.Le16(4)};
    const uint64_t firstOffset = head.Le32(18);
    return head.Le32(14) > 0 && firstOffset >= directoryEnd && firstOffset < fileSize;
}

bool IsBitmap(const Head& head) {
    return head.Has(0, "BM") && IsOneOf(head.Le32(14), {12, 16, 40, 52, 56, 64, 108, 124});
}

bool IsPcx(const Head& head) {
    // Byte 65 reads as 0 in a head shorter than 66 bytes, and 0 is not in its list, so a short
    // file never passes.
    return head.Byte(0) == 0x0A && IsOneOf(head.Byte(1), {0, 2, 3, 4, 5}) && head.Byte(2) == 1 &&
           IsOneOf(head.Byte(3), {1, 2, 4, 8}) && head.Le16(8) >= head.Le16(4) &&
           head.Le16(10) >= head.Le16(6) && IsOneOf(head.Byte(65), {1, 2, 3, 4});
}

bool IsPortableAnymap(const Head& head) {
    return head.Byte(0) == 'P' && head.Byte(1) >= '1' && head.Byte(1) <= '7' &&
           IsOneOf(head.Byte(2), {' ', '\t', '\n', '\r', '#'});
}

bool IsMetafile(const Head& head) {
    if (head.Has(0, "\xD7\xCD\xC6\x9A")) {
        return true;  // the "placeable" header most metafiles carry
    }
    return IsOneOf(head.Le16(0), {1, 2}) && head.Le16(2) == 9 &&
           IsOneOf(head.Le16(4), {0x0100, 0x0300});
}

// WBMP has no signature: type 0, a zero byte, the sides as multi-byte numbers, and then
// exactly one bit per pixel, so the file's length must match the sides.
bool IsWirelessBitmap(const Head& head, uint64_t fileSize) {
    if (head.Byte(0) != 0 || head.Byte(1) != 0) {
        return false;
    }
    size_t at = 2;
    uint64_t sides[2] = {0, 0};
    for (uint64_t& side : sides) {
        // Seven bits per byte, high bit set while more follow: 0x81 0x00 gives 1 << 7 | 0 = 128.
        // Stopping after four bytes keeps a side under 2^28, so the product below cannot overflow
        // 64 bits.
        for (int digits = 0;; ++digits) {
            if (digits == 4 || at >= head.size())
                return false;
            unsigned byte = head.Byte(at++);
            side = side << 7 | (byte & 0x7F);
            if ((byte & 0x80) == 0)
                break;
        }
    }
    const uint64_t width = sides[0], height = sides[1];
    // Rows are padded to whole bytes, and `at` is now the header's length. For 10 by 4 with
    // one-byte sides that is 4 + 2 * 4 = 12 bytes.
    return width > 0 && height > 0 && fileSize == at + (width + 7) / 8 * height;
}

// TGA has no signature either: accept only a header whose every field is consistent and a
// file long enough for what it declares.
bool IsTarga(const Head& head, uint64_t fileSize) {
    // Without this check, missing fields would read as zeros and could pass for real values.
    if (head.size() < 18) {
        return false;
    }
    const unsigned mapType = head.Byte(1), type = head.Byte(2), depth = head.Byte(16);
    const unsigned mapLength = head.Le16(5), mapEntryBits = head.Byte(7);
    const uint64_t width = head.Le16(12), height = head.Le16(14);
    const bool mapped = type == 1 || type == 9;
    const bool grey = type == 3 || type == 11;
    const bool colour = type == 2 || type == 10;
    if (!(mapped || grey || colour) || width == 0 || height == 0 || mapType > 1 ||
        (head.Byte(17) & 0xC0) != 0) {
        return false;
    }
    // A colour map must be present exactly when the type uses one; otherwise its length and entry
    // size must both be 0.
    if (mapped != (mapType == 1) || (mapped && (mapLength == 0 || depth != 8)) ||
        (mapped && !IsOneOf(mapEntryBits, {15, 16, 24, 32})) ||
        (!mapped && (mapLength != 0 || mapEntryBits != 0))) {
        return false;
    }
    if ((grey && !IsOneOf(depth, {8, 16})) || (colour && !IsOneOf(depth, {15, 16, 24, 32}))) {
        return false;
    }
    const uint64_t prefix = 18 + head.Byte(0) + uint64_t{mapLength} * ((mapEntryBits + 7) / 8);
    const bool compressed = type >= 9;
    // A compressed picture's length is unknown before decoding, so one byte is enough.
    // Uncompressed, 100 by 50 at 24 bits needs 18 + 15000 bytes when there is no identification
    // field or map.
    const uint64_t pixels = compressed ? 1 : width * height * ((depth + 7) / 8);
    // Longer files pass, since a TGA may carry a footer after its pixels.
    return fileSize >= prefix + pixels;
}

}  // namespace

SniffResult SniffPicture(const unsigned char* bytes, size_t size, uint64_t fileSize) {
    const Head head(bytes, size);
    SniffResult result;
    auto is = [&](const char* coder) {
        result.coder = coder;
        return result;
    };
    if (head.Has(0, "\xFF\xD8\xFF"))
        return is("JPEG");
    if (head.Has(0, "\x89PNG\r\n\x1A\n"))
        return is("PNG");
    if (head.Has(0, "\x8AMNG\r\n\x1A\n"))
        return is("MNG");
    if (head.Has(0, "\x8BJNG\r\n\x1A\n"))
        return is("JNG");
    if (head.Has(0, "GIF87a") || head.Has(0, "GIF89a"))
        return is("GIF");
    if (head.Has(0, "II*\0", 4) || head.Has(0, "MM\0*", 4) || head.Has(0, "II+\0", 4) ||
        head.Has(0, "MM\0+", 4)) {
        // Set before the call, because `is` returns a copy of the result.
        result.tiffContainer = true;
        return is("TIFF");
    }
    // Camera RAW containers with signatures of their own.
    if (head.Has(0, "II\x1A\0\0\0HEAPCCDR", 14) || head.Has(0, "FUJIFILMCCD-RAW") ||
        head.Has(0, "\0MRM", 4) || head.Has(0, "FOVb") || head.Has(0, "IIRO") ||
        head.Has(0, "IIRS") || head.Has(0, "MMOR") || head.Has(0, "IIU\0", 4))
        return is("RAW");
    if (head.Has(0, "\0\0\0\x0CjP  \r\n\x87\n", 12))
        return is("JP2");
    if (head.Has(0, "\xFF\x4F\xFF\x51"))
        return is("J2K");
    if (head.Has(0, "\xFF\x0A") || head.Has(0, "\0\0\0\x0CJXL \r\n\x87\n", 12))
        return is("JXL");
    // RIFF also holds sound and video, so the form name at byte 8 decides.
    if (head.Has(0, "RIFF") && head.Has(8, "WEBP"))
        return is("WEBP");
    if (std::string coder = IsoMediaCoder(head); !coder.empty())
        return is(coder.c_str());
    if (head.Has(0, "\x59\xA6\x6A\x95"))
        return is("SUN");
    if (head.Has(0, "PG ML ") || head.Has(0, "PG LM "))
        return is("PGX");
    if (IsBitmap(head))
        return is("BMP");
    // Icons start with two zero bytes, as WBMP does, so they are tested before it.
    if (IsIcon(head, 1, fileSize))
        return is("ICO");
    if (IsIcon(head, 2, fileSize))
        return is("CUR");
    if (IsPcx(head))
        return is("PCX");
    if (IsPortableAnymap(head))
        return is("PNM");
    if (IsMetafile(head))
        return is("WMF");
    // WBMP demands an exact length and TGA only a minimum, so the stricter test goes first.
    if (IsWirelessBitmap(head, fileSize))
        return is("WBMP");
    if (IsTarga(head, fileSize))
        return is("TGA");
    return result;
}

}  // namespace scalindo
