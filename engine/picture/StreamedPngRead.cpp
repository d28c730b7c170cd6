#include "engine/picture/StreamedPngRead.h"

#include <png.h>
#include <unistd.h>

#include <csetjmp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/picture/BoxShrink.h"
#include "engine/picture/Lanczos3.h"
#include "engine/picture/PictureLimits.h"
#include "engine/picture/PngChunks.h"
#include "engine/picture/ScaledRead.h"

namespace scalindo {
namespace {

// Chunks after the pixels that only the full read sees: text (added below as ImageMagick's
// read adds it) and EXIF (the ping's container metadata already took it).
bool ReadAfterPixels(const std::string& type) {
    return type == "IDAT" || type == "tEXt" || type == "zTXt" || type == "iTXt" || type == "eXIf";
}

// No animation, and nothing after the pixels that the ping would miss but text and EXIF.
bool PingSawEveryChunk(const InputFile& input) {
    bool pixelsBegan = false;
    for (PngChunk chunk = ChunkAt(input.descriptor(), kPngSignatureBytes, input.size());
         !chunk.type.empty(); chunk = ChunkAt(input.descriptor(), chunk.next, input.size())) {
        if (chunk.type == "IEND") {
            return pixelsBegan;
        }
        if (chunk.type == "acTL" || (pixelsBegan && !ReadAfterPixels(chunk.type))) {
            return false;
        }
        pixelsBegan = pixelsBegan || chunk.type == "IDAT";
    }
    return false;  // broken before its end: ImageMagick says how
}

struct PngSource {
    int descriptor;
    uint64_t size;
    uint64_t offset = 0;
    bool warned = false;
};

[[noreturn]] void OnPngError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp png, png_const_charp) {
    static_cast<PngSource*>(png_get_error_ptr(png))->warned = true;
}

void ReadPngBytes(png_structp png, png_bytep bytes, size_t length) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    size_t done = 0;
    while (done < length) {
        const ssize_t got = pread(source->descriptor, bytes + done, length - done,
                                  static_cast<off_t>(source->offset + done));
        if (got <= 0) {
            png_error(png, "read failed");
        }
        done += static_cast<size_t>(got);
    }
    source->offset += length;
}

struct PngReader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    png_infop end = nullptr;
    ~PngReader() { png_destroy_read_struct(&png, &info, &end); }
};

struct ShrunkPng {
    Pixels8 pixels;
    std::vector<std::pair<std::string, std::string>> textAfterPixels;
};

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// The text after the pixels as properties; false where it holds a profile or XMP, which
// ImageMagick's read turns into more than a property.
bool TextAfterPixels(png_structp png, png_infop end, ShrunkPng& shrunk) {
    png_textp texts = nullptr;
    const int count = png_get_text(png, end, &texts, nullptr);
    for (int n = 0; n < count; ++n) {
        const std::string key = texts[n].key;
        if (StartsWith(key, "Raw profile type") || StartsWith(key, "XML:com.adobe.xmp")) {
            return false;
        }
        // ImageMagick's read sets the times from the file itself.
        if (!StartsWith(key, "date:")) {
            shrunk.textAfterPixels.emplace_back(
                key, std::string(texts[n].text ? texts[n].text : "", texts[n].text_length));
        }
    }
    return true;
}

// Samples per pixel of an 8-bit grey or RGB picture without transparency, not interlaced;
// 0 for any other.
int PlainChannels(png_structp png, png_infop info) {
    if (png_get_bit_depth(png, info) != 8 ||
        png_get_interlace_type(png, info) != PNG_INTERLACE_NONE ||
        png_get_valid(png, info, PNG_INFO_tRNS) != 0) {
        return 0;
    }
    switch (png_get_color_type(png, info)) {
        case PNG_COLOR_TYPE_GRAY:
            return 1;
        case PNG_COLOR_TYPE_RGB:
            return 3;
        default:
            return 0;
    }
}

// The rows shrunk by `factor` as they are decoded; none on any libpng warning or error
// (ImageMagick then reads the file and reports the damage in its words). Every object that
// outlives a jump back from libpng is made before it.
std::optional<ShrunkPng> ShrinkWhileDecoding(const InputFile& input, Size stored, int factor) {
    PngSource source{input.descriptor(), input.size()};
    PngReader reader;
    std::vector<png_byte> row;
    std::optional<BoxShrink<uint8_t>> shrink;
    reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, OnPngError, OnPngWarning);
    if (reader.png == nullptr || (reader.info = png_create_info_struct(reader.png)) == nullptr ||
        (reader.end = png_create_info_struct(reader.png)) == nullptr) {
        return std::nullopt;
    }
    if (setjmp(png_jmpbuf(reader.png)) != 0) {
        return std::nullopt;
    }
    png_set_read_fn(reader.png, &source, ReadPngBytes);
    png_read_info(reader.png, reader.info);
    const int channels = PlainChannels(reader.png, reader.info);
    if (channels == 0 || png_get_image_width(reader.png, reader.info) != uint32_t(stored.cx) ||
        png_get_image_height(reader.png, reader.info) != uint32_t(stored.cy)) {
        return std::nullopt;
    }
    row.resize(static_cast<size_t>(stored.cx) * channels);
    shrink.emplace(stored.cx, stored.cy, channels, factor);
    for (int y = 0; y < stored.cy; ++y) {
        png_read_row(reader.png, row.data(), nullptr);
        shrink->AddRow(row.data());
    }
    png_read_end(reader.png, reader.end);
    ShrunkPng shrunk;
    if (source.warned || !TextAfterPixels(reader.png, reader.end, shrunk)) {
        return std::nullopt;
    }
    shrunk.pixels = shrink->Take();
    return shrunk;
}

}  // namespace

ImagePtr ReadStreamedPng(const InputFile& input, const PictureSteps& steps) {
    std::optional<ScaledReadStart> start = StartScaledRead(input, steps, "PNG");
    if (!start || !PingSawEveryChunk(input) ||
        !CheckMemoryNeed(start->pinged.get(), "PNG", false, 0, 0).ok()) {
        return nullptr;
    }
    const int factor = BoxShrinkFactor(start->stored, start->target, kStreamedShrinkMargin);
    std::optional<ShrunkPng> shrunk = ShrinkWhileDecoding(input, start->stored, factor);
    if (!shrunk) {
        return nullptr;
    }
    ImagePtr picture = ShrunkIntoPinged(*start, shrunk->pixels, factor);
    for (const auto& [key, text] : shrunk->textAfterPixels) {
        if (picture) {
            SetImageProperty(picture.get(), key.c_str(), text.c_str());
        }
    }
    return picture;
}

}  // namespace scalindo
