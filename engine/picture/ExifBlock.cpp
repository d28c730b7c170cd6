/*
 * Reads, edits and builds EXIF blocks through libexif. Each public function that takes a block
 * loads it with LoadExif, which accepts it with or without the "Exif\0\0" header, and those that
 * return one serialise it with SaveExif. EntriesOfExif and ExifFromEntries are a pair: one
 * flattens a block into raw entries plus a byte order, the other rebuilds a block from them.
 * Values stay in the block's byte order throughout, so that order has to travel with them. Failure
 * shows as an empty string, an empty list or 0.
 */
#include "engine/picture/ExifBlock.h"

#include <libexif/exif-data.h>
#include <libexif/exif-utils.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace scalindo {
namespace {

const char kExifHeader[] = "Exif\0\0";
// Given separately because the literal holds NULs: strlen would say 4 and sizeof 7.
constexpr size_t kExifHeaderSize = 6;

struct ExifDataDeleter {
    void operator()(ExifData* data) const { exif_data_unref(data); }
};
using ExifDataPtr = std::unique_ptr<ExifData, ExifDataDeleter>;

// An empty block that keeps every entry as it is: libexif's defaults would drop tags it does
// not know and add "mandatory" ones (with today's date) on its own.
ExifDataPtr NewExifData() {
    ExifDataPtr data(exif_data_new());
    if (data) {
        exif_data_unset_option(data.get(), EXIF_DATA_OPTION_IGNORE_UNKNOWN_TAGS);
        exif_data_unset_option(data.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    }
    return data;
}

// Null when the bytes are no EXIF block or memory runs out. The options have to be changed before
// loading, which is why the object is created empty and filled afterwards. The load itself returns
// no status, so a damaged block can give a non-null result with few or no entries.
ExifDataPtr LoadExif(const std::string& exif) {
    const std::string block = WithExifHeader(exif);
    ExifDataPtr data = NewExifData();
    if (!data || block.empty()) {
        return nullptr;
    }
    exif_data_load_data(data.get(), reinterpret_cast<const unsigned char*>(block.data()),
                        static_cast<unsigned int>(block.size()));
    return data;
}

std::string SaveExif(ExifData* data) {
    unsigned char* bytes = nullptr;
    unsigned int length = 0;
    exif_data_save_data(data, &bytes, &length);
    // When saving yields no bytes the length is forced to 0, and the caller gets an empty block.
    std::string block(reinterpret_cast<const char*>(bytes), bytes != nullptr ? length : 0);
    free(bytes);  // libexif's default allocator
    return block;
}

// Eight bytes are the byte order mark, the number 42 ('*') and the offset of the first directory.
// The size test comes first because compare throws when `at` lies past the end.
bool IsTiffHeader(const std::string& bytes, size_t at) {
    return bytes.size() >= at + 8 &&
           (bytes.compare(at, 4, "MM\0*", 4) == 0 || bytes.compare(at, 4, "II*\0", 4) == 0);
}

// Writes the value in the type the entry already has, if it fits. A width of 4000 stays a SHORT,
// while 70000 exceeds 65535 and turns the entry into a LONG. Entries of other types are left
// alone.
void SetUnsigned(ExifData* data, ExifEntry* entry, uint32_t value) {
    const ExifByteOrder order = exif_data_get_byte_order(data);
    if (entry->format == EXIF_FORMAT_SHORT && value <= 0xFFFF && entry->size >= 2) {
        exif_set_short(entry->data, order, static_cast<ExifShort>(value));
    } else if (entry->format == EXIF_FORMAT_LONG && entry->size >= 4) {
        exif_set_long(entry->data, order, value);
    } else if (entry->format == EXIF_FORMAT_SHORT && entry->size >= 2) {
        // Too large for the SHORT the block had: it becomes a LONG.
        auto* grown = static_cast<unsigned char*>(calloc(1, 4));
        if (grown == nullptr) {
            return;
        }
        // The old value is freed only once the new buffer exists, so a failed allocation leaves
        // the entry intact. Both belong to libexif's default allocator, hence calloc and free.
        free(entry->data);
        entry->data = grown;
        entry->size = 4;
        entry->components = 1;
        entry->format = EXIF_FORMAT_LONG;
        exif_set_long(entry->data, order, value);
    }
}

// Changes a tag the block already has and never adds one. Any directory but Main is looked up as
// the EXIF one; the callers pass just these two.
void SetIfPresent(ExifData* data, ExifIfd ifd, ExifTag tag, uint32_t value) {
    const int index = ifd == ExifIfd::Main ? EXIF_IFD_0 : EXIF_IFD_EXIF;
    if (ExifEntry* entry = exif_content_get_entry(data->ifd[index], tag)) {
        SetUnsigned(data, entry, value);
    }
}

void DropThumbnail(ExifData* data) {
    free(data->data);
    // Cleared so that libexif does not free the thumbnail again along with the block.
    data->data = nullptr;
    data->size = 0;
    ExifContent* thumbnailIfd = data->ifd[EXIF_IFD_1];
    // Each removal shrinks the list and moves the rest up, so it is always entry 0 that goes.
    while (thumbnailIfd->count > 0) {
        exif_content_remove_entry(thumbnailIfd, thumbnailIfd->entries[0]);
    }
}

int IndexOf(ExifIfd ifd) {
    return ifd == ExifIfd::Main ? EXIF_IFD_0 : ifd == ExifIfd::Exif ? EXIF_IFD_EXIF : EXIF_IFD_GPS;
}

// Pointers to other directories are the block's own layout, remade when it is saved.
bool IsDirectoryPointer(uint16_t tag) {
    return tag == EXIF_TAG_EXIF_IFD_POINTER || tag == EXIF_TAG_GPS_INFO_IFD_POINTER ||
           tag == EXIF_TAG_INTEROPERABILITY_IFD_POINTER;
}

}  // namespace

// Applying it twice changes nothing: a bare structure gains six bytes the first time and is
// returned as it is the second. Callers can therefore pass blocks of either form.
std::string WithExifHeader(const std::string& bytes) {
    if (bytes.compare(0, kExifHeaderSize, kExifHeader, kExifHeaderSize) == 0 &&
        IsTiffHeader(bytes, kExifHeaderSize)) {
        return bytes;
    }
    return IsTiffHeader(bytes, 0) ? std::string(kExifHeader, kExifHeaderSize) + bytes
                                  : std::string();
}

int ExifOrientation(const std::string& exif) {
    ExifDataPtr data = LoadExif(exif);
    if (!data) {
        return 0;
    }
    ExifEntry* entry = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    // Type and size are checked before two bytes are read as a SHORT; an orientation stored in
    // another type counts as none.
    if (entry == nullptr || entry->format != EXIF_FORMAT_SHORT || entry->size < 2) {
        return 0;
    }
    const int value = exif_get_short(entry->data, exif_data_get_byte_order(data.get()));
    return value >= 1 && value <= 8 ? value : 0;
}

std::string SettleExif(const std::string& exif, const ExifSettling& settling) {
    ExifDataPtr data = LoadExif(exif);
    if (!data) {
        return {};
    }
    // Orientation lives in IFD0, the pixel dimensions in the EXIF directory.
    SetIfPresent(data.get(), ExifIfd::Main, EXIF_TAG_ORIENTATION,
                 static_cast<uint32_t>(settling.orientation));
    SetIfPresent(data.get(), ExifIfd::Exif, EXIF_TAG_PIXEL_X_DIMENSION, settling.width);
    SetIfPresent(data.get(), ExifIfd::Exif, EXIF_TAG_PIXEL_Y_DIMENSION, settling.height);
    if (settling.dropThumbnail) {
        DropThumbnail(data.get());
    }
    return SaveExif(data.get());
}

std::string ExifFromEntries(const ExifEntries& entries) {
    ExifDataPtr data = NewExifData();
    if (!data || entries.entries.empty()) {
        return {};
    }
    // Must come before any entry is added: libexif converts the values already present when the
    // order changes, and these bytes are in the target order to begin with.
    exif_data_set_byte_order(data.get(),
                             entries.bigEndian ? EXIF_BYTE_ORDER_MOTOROLA : EXIF_BYTE_ORDER_INTEL);
    for (const auto& raw : entries.entries) {
        if (IsDirectoryPointer(raw.tag) || raw.data.empty()) {
            continue;
        }
        ExifEntry* entry = exif_entry_new();
        // Allocated with malloc because the entry takes the buffer over and libexif frees it with
        // its default allocator.
        auto* bytes = static_cast<unsigned char*>(malloc(raw.data.size()));
        if (entry == nullptr || bytes == nullptr) {
            free(bytes);
            if (entry != nullptr) {
                exif_entry_unref(entry);
            }
            // A failed allocation costs this one entry; the others are still written.
            continue;
        }
        std::memcpy(bytes, raw.data.data(), raw.data.size());
        entry->tag = static_cast<ExifTag>(raw.tag);
        entry->format = static_cast<ExifFormat>(raw.format);
        entry->components = raw.count;
        entry->data = bytes;
        entry->size = static_cast<unsigned int>(raw.data.size());
        exif_content_add_entry(data->ifd[IndexOf(raw.ifd)], entry);
        // The directory took its own reference when the entry was added, so this drops ours and
        // leaves the block as owner.
        exif_entry_unref(entry);
    }
    return SaveExif(data.get());
}

ExifEntries EntriesOfExif(const std::string& exif) {
    ExifEntries result;
    ExifDataPtr data = LoadExif(exif);
    if (!data) {
        return result;
    }
    result.bigEndian = exif_data_get_byte_order(data.get()) == EXIF_BYTE_ORDER_MOTOROLA;
    // IFD1 and the interoperability directory are not visited, so a thumbnail does not come along.
    for (ExifIfd ifd : {ExifIfd::Main, ExifIfd::Exif, ExifIfd::Gps}) {
        const ExifContent* content = data->ifd[IndexOf(ifd)];
        for (unsigned int i = 0; i < content->count; ++i) {
            const ExifEntry* entry = content->entries[i];
            if (IsDirectoryPointer(entry->tag) || entry->data == nullptr) {
                continue;
            }
            // The bytes are copied by size, keeping embedded NULs, and outlive the libexif data
            // released on return.
            result.entries.push_back(
                {ifd, static_cast<uint16_t>(entry->tag), static_cast<uint16_t>(entry->format),
                 static_cast<uint32_t>(entry->components),
                 std::string(reinterpret_cast<const char*>(entry->data), entry->size)});
        }
    }
    return result;
}

}  // namespace scalindo
