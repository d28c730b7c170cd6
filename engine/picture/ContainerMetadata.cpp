/*
 * Finds the EXIF and XMP blocks of a picture file and hangs them on decoded ImageMagick frames as
 * profiles. AddContainerMetadata is the way in: BlocksOf picks a reader by coder name, the reader
 * returns a ContainerBlocks, and those blocks fill whatever profiles each frame lacks. A block
 * that is absent or unreadable is simply an empty string, so nothing here reports an error.
 * WithPngXmp goes the other way and puts an XMP packet into finished PNG bytes, in the layout that
 * PngXmpText reads back.
 */
#include "engine/picture/ContainerMetadata.h"

#include <libheif/heif.h>

#include "engine/picture/ExifBlock.h"
#include "engine/picture/PngChunks.h"
#include "engine/picture/TiffMetadata.h"

#include <memory>
#include <vector>

namespace scalindo {
namespace {

// 16 MiB. Lengths come from the file itself, so they are held against this before memory is set
// aside for them.
constexpr uint32_t kMaxBlockBytes = 16u << 20;
const char kPngXmpKeyword[] = "XML:com.adobe.xmp";

// A block of the file no longer than the program takes one to be.
bool ReadAt(const InputFile& file, uint64_t at, uint64_t length, std::string& out) {
    return length <= kMaxBlockBytes && file.ReadAt(at, length, out);
}

// An iTXt chunk's text when its keyword is the XMP one and it is stored uncompressed.
std::string PngXmpText(const std::string& data) {
    const size_t keywordEnd = data.find('\0');
    // The keyword is 17 bytes, so its NUL is at 17, the compression flag at 18 and the method at
    // 19; the size test makes sure both bytes exist.
    if (keywordEnd == std::string::npos || data.compare(0, keywordEnd, kPngXmpKeyword) != 0 ||
        keywordEnd + 2 >= data.size() || data[keywordEnd + 1] != 0) {
        return {};
    }
    // Compression flag and method, then the language tag and the translated keyword.
    const size_t language = data.find('\0', keywordEnd + 3);
    // With both fields empty their NULs are at 20 and 21, and the text starts at 22.
    const size_t translated =
        language == std::string::npos ? std::string::npos : data.find('\0', language + 1);
    return translated == std::string::npos ? std::string() : data.substr(translated + 1);
}

// ImageMagick numbers its orientations as EXIF does, so 6 casts straight to RightTopOrientation;
// 0, meaning no tag, becomes undefined.
OrientationType OrientationOf(int exifValue) {
    return exifValue >= 1 && exifValue <= 8 ? static_cast<OrientationType>(exifValue)
                                            : UndefinedOrientation;
}

ContainerBlocks BlocksOf(const InputFile& file, const std::string& coder) {
    if (coder == "PNG") {
        return ReadPngBlocks(file);
    }
    if (coder == "WEBP") {
        return ReadWebpBlocks(file);
    }
    if (coder == "HEIC" || coder == "AVIF") {
        return ReadHeifBlocks(file);
    }
    if (coder == "RAW" || coder == "TIFF") {
        return {ExifOfTiffFile(file.descriptor(), file.size()), {}};
    }
    return {};
}

}  // namespace

ContainerBlocks ReadPngBlocks(const InputFile& file) {
    ContainerBlocks blocks;
    // The walk starts behind the signature and follows each chunk's `next` until IEND or a chunk
    // with an empty type. The first usable block of each kind wins: an iTXt chunk with another
    // keyword yields an empty string, so later ones are still tried.
    for (PngChunk chunk = ChunkAt(file.descriptor(), kPngSignatureBytes, file.size());
         !chunk.type.empty() && chunk.type != "IEND";
         chunk = ChunkAt(file.descriptor(), chunk.next, file.size())) {
        const bool exif = chunk.type == "eXIf" && blocks.exif.empty();
        const bool xmp = chunk.type == "iTXt" && blocks.xmp.empty();
        std::string data;
        if ((exif || xmp) && ReadChunkData(file.descriptor(), chunk, data)) {
            if (exif) {
                blocks.exif = WithExifHeader(data);
            } else {
                blocks.xmp = PngXmpText(data);
            }
        }
    }
    return blocks;
}

ContainerBlocks ReadWebpBlocks(const InputFile& file) {
    ContainerBlocks blocks;
    std::string head;
    // The first chunk follows the 12 bytes of "RIFF", file size and "WEBP". The walk ends when
    // eight more header bytes cannot be read.
    for (uint64_t at = 12; ReadAt(file, at, 8, head);) {
        const uint32_t length = LittleEndian32(head, 4);
        const std::string type = head.substr(0, 4);
        std::string data;
        // "XMP\0" is how ImageMagick 6 named the chunk.
        const bool xmp = type == "XMP " || type == std::string("XMP\0", 4);
        if ((type == "EXIF" || xmp) && ReadAt(file, at + 8, length, data)) {
            (xmp ? blocks.xmp : blocks.exif) = xmp ? data : WithExifHeader(data);
        }
        // Chunks are padded to an even length that the length field leaves out: 5 bytes of data
        // advance by 5 + 8 + 1 = 14. The 64-bit sum keeps a huge length from wrapping back.
        at += uint64_t{length} + 8 + (length & 1);
    }
    return blocks;
}

ContainerBlocks ReadHeifBlocks(const InputFile& file) {
    ContainerBlocks blocks;
    std::unique_ptr<heif_context, void (*)(heif_context*)> context(heif_context_alloc(),
                                                                   heif_context_free);
    heif_image_handle* primary = nullptr;
    if (!context ||
        heif_context_read_from_file(context.get(), file.sameFileName().c_str(), nullptr).code !=
            heif_error_Ok ||
        heif_context_get_primary_image_handle(context.get(), &primary).code != heif_error_Ok) {
        return blocks;
    }
    // Declared after the context, so it is released before it.
    std::unique_ptr<heif_image_handle, void (*)(const heif_image_handle*)> handle(
        primary, heif_image_handle_release);
    const int count = heif_image_handle_get_number_of_metadata_blocks(handle.get(), "mime");
    // A negative count would turn into an enormous size, hence the clamp to zero.
    std::vector<heif_item_id> ids(static_cast<size_t>(count > 0 ? count : 0));
    heif_image_handle_get_list_of_metadata_block_IDs(handle.get(), "mime", ids.data(), count);
    for (heif_item_id id : ids) {
        const char* type = heif_image_handle_get_metadata_content_type(handle.get(), id);
        const size_t size = heif_image_handle_get_metadata_size(handle.get(), id);
        // XMP is stored as a "mime" item of this content type; other mime items are passed over.
        // The first match ends the search, even if reading it fails.
        if (type == nullptr || std::string(type) != "application/rdf+xml" || size == 0 ||
            size > kMaxBlockBytes) {
            continue;
        }
        blocks.xmp.resize(size);
        if (heif_image_handle_get_metadata(handle.get(), id, blocks.xmp.data()).code !=
            heif_error_Ok) {
            blocks.xmp.clear();
        }
        break;
    }
    return blocks;
}

std::string ProfileBytes(const Image* frame, const char* name) {
    const StringInfo* profile = GetImageProfile(frame, name);
    if (profile == nullptr) {
        return {};
    }
    // Built with an explicit length because profiles are binary and hold NUL bytes.
    return std::string(reinterpret_cast<const char*>(GetStringInfoDatum(profile)),
                       GetStringInfoLength(profile));
}

void SetProfileBytes(Image* frame, const char* name, const std::string& bytes) {
    StringInfo* profile = AcquireStringInfo(bytes.size());
    SetStringInfoDatum(profile, reinterpret_cast<const unsigned char*>(bytes.data()));
    SetImageProfile(frame, name, profile);
    // SetImageProfile keeps a clone, so this one is still ours to destroy.
    DestroyStringInfo(profile);
}

// The decoder's own profiles take precedence, and the blocks only fill gaps. The file is read
// once, and all frames share the result.
void AddContainerMetadata(const InputFile& file, const std::string& coder, Image* frames,
                          bool pinged) {
    // Only PNG and WebP files keep an orientation in EXIF that their decoders do not report.
    const bool orientationOnly = coder == "PNG" || coder == "WEBP";
    // A ping skips the container except for PNG and WebP, whose orientation can be had from
    // nowhere else.
    const ContainerBlocks blocks =
        pinged && !orientationOnly ? ContainerBlocks() : BlocksOf(file, coder);
    const bool heif = coder == "HEIC" || coder == "AVIF";
    for (Image* frame = frames; frame != nullptr; frame = GetNextImageInList(frame)) {
        // ImageMagick keeps a bare TIFF structure where its writers want the header.
        std::string exif = WithExifHeader(ProfileBytes(frame, "exif"));
        if (exif.empty()) {
            exif = blocks.exif;
        }
        // Also run for a frame's own EXIF, so that a bare TIFF structure is stored back with its
        // header.
        if (!exif.empty()) {
            SetProfileBytes(frame, "exif", exif);
        }
        if (!blocks.xmp.empty() && GetImageProfile(frame, "xmp") == nullptr) {
            SetProfileBytes(frame, "xmp", blocks.xmp);
        }
        // The PNG reader keeps the XMP chunk as text too, which its writer would repeat.
        DeleteImageProperty(frame, kPngXmpKeyword);
        if (heif) {
            // Set even when pinged, as it needs no block. The orientation tag inside the EXIF
            // profile is left as it was.
            frame->orientation = TopLeftOrientation;
        } else if (frame->orientation == UndefinedOrientation && !exif.empty()) {
            frame->orientation = OrientationOf(ExifOrientation(exif));
        }
    }
}

std::string WithPngXmp(const std::string& png, const std::string& xmp) {
    // The five NULs end the keyword, give compression flag 0 and method 0, and end an empty
    // language tag and an empty translated keyword. The explicit 5 is needed, since a plain
    // literal would stop at the first NUL.
    const std::string data = std::string(kPngXmpKeyword) + std::string("\0\0\0\0\0", 5) + xmp;
    const std::string chunk = MakeChunk("iTXt", data);
    // Before the pixels, where readers that stop at the first IDAT still find it.
    for (size_t at = 8; at + 8 <= png.size();) {
        const uint32_t length = ReadNumber32(png, at);
        if (png.compare(at + 4, 4, "IDAT") == 0) {
            return png.substr(0, at) + chunk + png.substr(at);
        }
        // Length, type and CRC add 12 bytes to the data: a 13-byte IHDR at 8 puts the next chunk
        // at 33.
        at += uint64_t{length} + 12;
    }
    // Without an IDAT chunk the bytes come back unchanged, with no XMP added.
    return png;
}

}  // namespace scalindo
