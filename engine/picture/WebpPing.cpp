/*
 * Fills an ImageMagick image with a WebP's size and metadata without decoding pixels. WalkChunks
 * collects the profiles and finds the first pixel chunk; PingStillWebp then gives libwebp the
 * file's start up to just past that chunk's header and copies the answer into the image. Every
 * refusal comes before the image is created.
 */
#include "engine/picture/WebpPing.h"

#include <sys/stat.h>
#include <webp/decode.h>

#include <cstdint>
#include <string>

namespace scalindo {
namespace {

// A profile chunk larger than this is left to ImageMagick's ping.
constexpr uint64_t kMaxProfileBytes = 16u << 20;
// Enough of the picture's own chunk for libwebp to read its header.
constexpr uint64_t kPictureHeaderBytes = 64;

// The StringInfo gets its length first because SetStringInfoDatum copies that many bytes. The
// image keeps its own copy, so the profile is destroyed here.
void SetProfile(Image* image, const char* name, const std::string& bytes) {
    StringInfo* profile = AcquireStringInfo(bytes.size());
    SetStringInfoDatum(profile, reinterpret_cast<const unsigned char*>(bytes.data()));
    SetImageProfile(image, name, profile);
    DestroyStringInfo(profile);
}

// The times ImageMagick's read gives every picture from its file.
void SetFileTimes(const InputFile& file, Image* image) {
    struct stat status {};
    if (fstat(file.descriptor(), &status) != 0) {
        return;
    }
    char text[MaxTextExtent];
    // On POSIX systems st_ctime is the last change of the file's inode, not its creation, despite
    // the property's name.
    FormatMagickTime(status.st_ctime, MaxTextExtent, text);
    SetImageProperty(image, "date:create", text);
    FormatMagickTime(status.st_mtime, MaxTextExtent, text);
    SetImageProperty(image, "date:modify", text);
}

// What one walk finds; pictureAt 0 can mean "none yet" because chunks start at byte 12.
struct WebpChunks {
    uint64_t pictureAt = 0;  // the first chunk of pixels ("VP8 ", "VP8L" or "ALPH")
    std::string icc, exif, xmp;
    bool animation = false;
};

// The chunks up to the file's end; false where one runs past it or is too large to keep.
bool WalkChunks(const InputFile& file, WebpChunks& chunks) {
    std::string head;
    // The first 12 bytes are "RIFF", a length and "WEBP".
    for (uint64_t at = 12; at < file.size();) {
        if (!file.ReadAt(at, 8, head)) {
            return false;
        }
        const uint32_t length = LittleEndian32(head, 4);
        const std::string type = head.substr(0, 4);
        // The chunk's 8 header bytes have just been read, so the subtraction does not go below
        // zero.
        if (length > file.size() - at - 8) {
            return false;  // cut short: ImageMagick's ping says so
        }
        std::string* profile = type == "ICCP"   ? &chunks.icc
                               : type == "EXIF" ? &chunks.exif
                               : type == "XMP " ? &chunks.xmp
                                                : nullptr;
        if (profile != nullptr &&
            (length > kMaxProfileBytes || !file.ReadAt(at + 8, length, *profile))) {
            return false;
        }
        chunks.animation = chunks.animation || type == "ANIM" || type == "ANMF";
        // Only the first one counts: an ALPH chunk precedes its "VP8 " chunk.
        if (chunks.pictureAt == 0 && (type == "VP8 " || type == "VP8L" || type == "ALPH")) {
            chunks.pictureAt = at;
        }
        // Chunks are padded to an even length: 5 bytes of data advance by 5 + 8 + 1 = 14.
        at += uint64_t{length} + 8 + (length & 1);
    }
    return chunks.pictureAt != 0;
}

}  // namespace

ImagePtr PingStillWebp(const InputFile& file) {
    WebpChunks chunks;
    std::string head;
    WebPBitstreamFeatures features;
    // WalkChunks must run first, as it sets pictureAt. The bytes handed to libwebp begin at 0
    // because it parses the RIFF header and the chunks before the picture itself.
    if (!WalkChunks(file, chunks) || chunks.animation ||
        !file.ReadAt(0, std::min(file.size(), chunks.pictureAt + kPictureHeaderBytes), head) ||
        WebPGetFeatures(reinterpret_cast<const uint8_t*>(head.data()), head.size(), &features) !=
            VP8_STATUS_OK ||
        features.has_animation || features.width <= 0 || features.height <= 0) {
        return nullptr;
    }
    ImageInfoPtr info = NewImageInfo();
    const std::string name = "WEBP:" + file.sameFileName();
    CopyMagickString(info->filename, name.c_str(), MaxTextExtent);
    info->ping = MagickTrue;
    ImagePtr image(AcquireImage(info.get()));
    CopyMagickString(image->magick, "WEBP", MaxTextExtent);
    CopyMagickString(image->filename, file.sameFileName().c_str(), MaxTextExtent);
    CopyMagickString(image->magick_filename, name.c_str(), MaxTextExtent);
    // Both pairs are set, as ImageMagick keeps the size read from the file apart from the current
    // one.
    image->columns = image->magick_columns = static_cast<size_t>(features.width);
    image->rows = image->magick_rows = static_cast<size_t>(features.height);
    image->depth = 8;
    image->matte = features.has_alpha ? MagickTrue : MagickFalse;
    for (const auto& [profile, bytes] :
         {std::pair{"icc", &chunks.icc}, {"exif", &chunks.exif}, {"xmp", &chunks.xmp}}) {
        if (!bytes->empty()) {
            SetProfile(image.get(), profile, *bytes);
        }
    }
    // Called for its side effect on the properties, so it has to follow the loop that attaches the
    // profile.
    if (!chunks.icc.empty()) {
        GetImageProperty(image.get(), "icc:description");  // ImageMagick's read names it
    }
    SetFileTimes(file, image.get());
    return image;
}

}  // namespace scalindo
