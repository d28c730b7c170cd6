#include "engine/picture/MetadataPolicy.h"

#include <regex>

#include "engine/picture/ContainerMetadata.h"
#include "engine/picture/ExifBlock.h"
#include "engine/picture/TiffMetadata.h"

namespace scalindo {
namespace {

// The XMP packet kept aside for the PNG writer, which would write it as a private text chunk.
const char kPngXmpArtifact[] = "scalindo:png-xmp";
// The blocks of a TIFF output's first directory, kept aside under names ImageMagick's writer
// leaves alone and written with libtiff after it (see TiffMetadata.h).
const char* const kTiffBlocks[][2] = {
    {"icc", "scalindo:tiff-icc"},
    {"xmp", "scalindo:tiff-xmp"},
    {"iptc", "scalindo:tiff-iptc"},
    {"8bim", "scalindo:tiff-8bim"},
};

// An XMP property's value, written as an attribute or as an element, set to `value`.
std::string SetXmpValue(const std::string& xmp, const std::string& name, const std::string& value) {
    const std::regex attribute(name + "=\"[^\"]*\"");
    const std::regex element("<" + name + ">[^<]*</" + name + ">");
    std::string text = std::regex_replace(xmp, attribute, name + "=\"" + value + "\"");
    return std::regex_replace(text, element, "<" + name + ">" + value + "</" + name + ">");
}

void MoveProfile(Image* frame, const char* from, const char* to) {
    const std::string bytes = ProfileBytes(frame, from);
    if (!bytes.empty()) {
        SetProfileBytes(frame, to, bytes);
        DeleteImageProfile(frame, from);
    }
}

// Properties ImageMagick derived from the EXIF block or a TIFF's camera tags (which the EXIF
// block holds now): stale once the block changed, and the PNG writer would write each as a
// text chunk beside the block.
bool IsDerivedProperty(const char* name) {
    static const char* const kCameraWords[] = {"tiff:make",      "tiff:model",     "tiff:artist",
                                               "tiff:copyright", "tiff:timestamp", "tiff:software"};
    for (const char* word : kCameraWords) {
        if (LocaleCompare(name, word) == 0) {
            return true;
        }
    }
    return LocaleNCompare(name, "exif:", 5) == 0;
}

void DeleteExifProperties(Image* frame) {
    std::vector<std::string> names;
    ResetImagePropertyIterator(frame);
    for (const char* name = GetNextImageProperty(frame); name != nullptr;
         name = GetNextImageProperty(frame)) {
        if (IsDerivedProperty(name)) {
            names.push_back(name);
        }
    }
    for (const auto& name : names) {
        DeleteImageProperty(frame, name.c_str());
    }
}

bool IsTiffWriter(const std::string& writer) {
    return LocaleCompare(writer.c_str(), "TIFF") == 0 || LocaleCompare(writer.c_str(), "TIF") == 0;
}

// ImageMagick 6's WebP writer names its XMP chunk "XMP\0" and leaves the flag that announces
// it unset, so readers miss it: the chunk gets its name and the flag.
std::string WithWebpXmpNamed(std::string webp) {
    constexpr size_t kFlagsAt = 20;  // after "RIFF", size, "WEBP", "VP8X" and its size
    if (webp.compare(12, 4, "VP8X") != 0 || webp.size() < kFlagsAt + 1) {
        return {};
    }
    bool renamed = false;
    for (size_t at = 12; at + 8 <= webp.size();) {
        if (webp.compare(at, 4, std::string("XMP\0", 4)) == 0) {
            webp.replace(at, 4, "XMP ");
            renamed = true;
        }
        uint32_t length = 0;
        for (size_t i = 4; i-- > 0;) {
            length = length << 8 | static_cast<unsigned char>(webp[at + 4 + i]);
        }
        at += 8 + uint64_t{length} + (length & 1);
    }
    if (!renamed) {
        return {};
    }
    webp[kFlagsAt] = static_cast<char>(webp[kFlagsAt] | 0x04);
    return webp;
}

}  // namespace

const std::vector<MetadataCarriage>& MetadataPolicyTable() {
    static const std::vector<MetadataCarriage> table = {
        {"JPEG", "APP1", "APP1", "APP13", "APP2"},
        {"PNG", "eXIf chunk", "iTXt chunk", "text chunk", "iCCP chunk"},
        {"WebP", "EXIF chunk", "XMP chunk", "none (b)", "ICCP chunk"},
        {"TIFF", "EXIF, GPS IFDs", "XMP tag", "IPTC tag", "ICC tag"},
        {"AVIF, HEIC", "Exif item", "XMP item", "none (b)", "colr box"},
        {"JPEG XL", "Exif box", "xml box", "none (b)", "none (c)"},
        {"JPEG 2000", "none (a)", "none (a)", "none (b)", "none (c)"},
        {"GIF, BMP, ICO", "none (b)", "none (b)", "none (b)", "none (c)"},
    };
    return table;
}

const char* MetadataNotesText() {
    return "(a) ImageMagick 6's writer for the format writes none; (b) the format has no place "
           "for it; (c) the colours are converted to sRGB instead.";
}

const char* MetadataSourcesText() {
    return "EXIF is read from JPEG, PNG (eXIf chunk), WebP, TIFF, HEIC and AVIF files and from "
           "DNG and TIFF-based camera RAW files and JPEG XL; XMP from JPEG, PNG (iTXt chunk), "
           "WebP, "
           "TIFF, HEIC, AVIF and JPEG XL; IPTC from JPEG and TIFF; the colour profile from every "
           "format that "
           "holds one.";
}

void SettleFrameMetadata(Image* frame) {
    const int orientation =
        frame->orientation == UndefinedOrientation ? 0 : static_cast<int>(frame->orientation);
    const std::string exif = ProfileBytes(frame, "exif");
    if (!exif.empty()) {
        ExifSettling settling;
        const int stored = ExifOrientation(exif);
        settling.orientation = orientation != 0 ? orientation : stored != 0 ? stored : 1;
        settling.width = static_cast<uint32_t>(frame->columns);
        settling.height = static_cast<uint32_t>(frame->rows);
        // The thumbnail was made of the picture as stored, which no longer is.
        settling.dropThumbnail = stored > 1 && settling.orientation != stored;
        const std::string settled = SettleExif(exif, settling);
        if (settled.empty()) {
            DeleteImageProfile(frame, "exif");  // a block no reader can trust
        } else {
            SetProfileBytes(frame, "exif", settled);
        }
    }
    const std::string xmp = ProfileBytes(frame, "xmp");
    if (!xmp.empty()) {
        std::string settled = xmp;
        if (orientation != 0) {
            settled = SetXmpValue(settled, "tiff:Orientation", std::to_string(orientation));
        }
        settled = SetXmpValue(settled, "exif:PixelXDimension", std::to_string(frame->columns));
        settled = SetXmpValue(settled, "exif:PixelYDimension", std::to_string(frame->rows));
        if (settled != xmp) {
            SetProfileBytes(frame, "xmp", settled);
        }
    }
    DeleteExifProperties(frame);
}

void PrepareMetadataFor(const std::string& writer, Image* images) {
    const bool png = LocaleCompare(writer.c_str(), "PNG") == 0;
    const bool tiff = IsTiffWriter(writer);
    for (Image* frame = images; frame != nullptr; frame = GetNextImageInList(frame)) {
        DeleteExifProperties(frame);
        // IPTC once: the Photoshop block would repeat it (the JPEG reader made one of the other).
        if ((png || tiff) && GetImageProfile(frame, "iptc") != nullptr) {
            DeleteImageProfile(frame, "8bim");
        }
        if (tiff && frame == images) {
            for (const auto& block : kTiffBlocks) {
                MoveProfile(frame, block[0], block[1]);
            }
        }
        if (!png) {
            continue;
        }
        const std::string xmp = ProfileBytes(frame, "xmp");
        if (!xmp.empty()) {
            SetImageArtifact(frame, kPngXmpArtifact, xmp.c_str());
            DeleteImageProfile(frame, "xmp");
        }
    }
}

std::string AddAfterEncoding(const std::string& writer, const Image* frame,
                             const unsigned char* bytes, size_t length) {
    if (LocaleCompare(writer.c_str(), "WEBP") == 0 && GetImageProfile(frame, "xmp") != nullptr) {
        return WithWebpXmpNamed(std::string(reinterpret_cast<const char*>(bytes), length));
    }
    const char* xmp = GetImageArtifact(frame, kPngXmpArtifact);
    if (LocaleCompare(writer.c_str(), "PNG") != 0 || xmp == nullptr) {
        return {};
    }
    return WithPngXmp(std::string(reinterpret_cast<const char*>(bytes), length), xmp);
}

Status AddAfterWriting(const std::string& writer, const Image* frame, const std::string& path) {
    if (!IsTiffWriter(writer)) {
        return Status::Ok();
    }
    TiffBlocks blocks;
    blocks.exif = ProfileBytes(frame, "exif");
    blocks.icc = ProfileBytes(frame, kTiffBlocks[0][1]);
    blocks.xmp = ProfileBytes(frame, kTiffBlocks[1][1]);
    blocks.iptc = ProfileBytes(frame, kTiffBlocks[2][1]);
    blocks.photoshop = ProfileBytes(frame, kTiffBlocks[3][1]);
    return AddBlocksToTiffFile(path, blocks);
}

}  // namespace scalindo
