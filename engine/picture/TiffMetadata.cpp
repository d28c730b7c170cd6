/*
 * Carries EXIF between a TIFF's directories and an EXIF block, with its own small reader in one
 * direction and libtiff in the other. ExifOfTiffFile takes the byte order and first directory from
 * the header, gathers raw entries and hands them to ExifFromEntries. AddBlocksToTiffFile splits a
 * block into entries, writes the EXIF and GPS directories first because the first directory needs
 * their offsets, then returns to directory 0, sets its tags and rewrites it. A libtiff handle has
 * one current directory that these steps replace in turn, so their order matters.
 */
#include "engine/picture/TiffMetadata.h"

#include <tiffio.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/picture/ExifBlock.h"

namespace scalindo {
namespace {

constexpr uint16_t kExifIfdTag = 34665;
constexpr uint16_t kGpsIfdTag = 34853;
constexpr uint16_t kOrientationTag = 274;
constexpr uint16_t kMakerNoteTag = 37500;  // its offsets point into the camera's own file
// Together with kMaxValueBytes this bounds what a damaged directory can make the reader allocate:
// a table of 12,000 bytes and 1 MiB for a value.
constexpr uint32_t kMaxEntries = 1000;
constexpr uint32_t kMaxValueBytes = 1 << 20;

// IFD0's entries that speak of the picture's making, not of its pixels' storage.
bool IsCameraTag(uint16_t tag) {
    switch (tag) {
        case 270:    // ImageDescription
        case 271:    // Make
        case 272:    // Model
        case 274:    // Orientation
        case 305:    // Software
        case 306:    // DateTime
        case 315:    // Artist
        case 33432:  // Copyright
            return true;
        default:
            return false;
    }
}

// Bytes of one value of a TIFF type; 0 marks an unknown type, which makes Directory skip the entry
// and Numbers return nothing.
uint32_t TypeSize(uint16_t type) {
    switch (type) {
        case 1:
        case 2:
        case 6:
        case 7:
            return 1;  // BYTE ASCII SBYTE UNDEFINED
        case 3:
        case 8:
            return 2;  // SHORT SSHORT
        case 4:
        case 9:
        case 11:
            return 4;  // LONG SLONG FLOAT
        case 5:
        case 10:
        case 12:
            return 8;  // RATIONAL SRATIONAL DOUBLE
        default:
            return 0;
    }
}

// Reads a classic TIFF's directories through the open file, never past its end.
class TiffReader {
public:
    TiffReader(int descriptor, uint64_t size) : descriptor_(descriptor), size_(size) {}

    // Must succeed before Directory or Number is used, since it sets the byte order both depend
    // on.
    bool ReadHeader(uint32_t* firstIfd) {
        std::string header;
        // The magic strings contain a zero byte, so their length is given. The number 42 is
        // matched in the file's own byte order; BigTIFF has 43 there and is refused.
        if (!Read(0, 8, header) ||
            (header.compare(0, 4, "MM\0*", 4) != 0 && header.compare(0, 4, "II*\0", 4) != 0)) {
            return false;
        }
        // Set before the next line, where Number already decodes by it.
        bigEndian_ = header[0] == 'M';
        *firstIfd = Number(header, 4, 4);
        return true;
    }

    bool bigEndian() const { return bigEndian_; }

    // The directory at `offset`; entries whose values lie outside the file are left out.
    std::vector<ExifRawEntry> Directory(uint32_t offset, ExifIfd ifd) {
        std::vector<ExifRawEntry> entries;
        std::string countBytes;
        // Offset 0 stands for "no such directory", which is also what PointerOf returns for a
        // missing pointer.
        if (offset == 0 || !Read(offset, 2, countBytes)) {
            return entries;
        }
        const uint32_t count = Number(countBytes, 0, 2);
        std::string table;
        // An entry takes 12 bytes: tag (2), type (2), count (4), then the value or its offset (4).
        // The count is checked first, so the product stays small.
        if (count > kMaxEntries || !Read(offset + 2, count * 12, table)) {
            return entries;
        }
        for (uint32_t i = 0; i < count; ++i) {
            ExifRawEntry entry;
            entry.ifd = ifd;
            entry.tag = static_cast<uint16_t>(Number(table, i * 12, 2));
            entry.format = static_cast<uint16_t>(Number(table, i * 12 + 2, 2));
            entry.count = Number(table, i * 12 + 4, 4);
            // Multiplied in 64 bits: 536,870,912 values of 8 bytes would wrap to 0 in 32 bits and
            // pass for an empty entry.
            const uint64_t bytes = uint64_t{TypeSize(entry.format)} * entry.count;
            if (bytes == 0 || bytes > kMaxValueBytes) {
                continue;
            }
            // Up to four bytes the value sits in the entry itself, beyond that the field holds its
            // offset: two SHORTs are inline, three (6 bytes) are elsewhere. The data stays in the
            // file's byte order, so bigEndian has to travel with it.
            if (bytes <= 4) {
                entry.data = table.substr(i * 12 + 8, bytes);
            } else if (!Read(Number(table, i * 12 + 8, 4), bytes, entry.data)) {
                continue;
            }
            entries.push_back(std::move(entry));
        }
        return entries;
    }

    // Builds the value from its most significant byte down: little-endian 2A 00 is read as 00,
    // then 2A, giving 42. It checks no bounds; the caller must know that `length` bytes exist at
    // `at`.
    uint32_t Number(const std::string& bytes, size_t at, int length) const {
        uint32_t value = 0;
        for (int i = 0; i < length; ++i) {
            const auto byte =
                static_cast<unsigned char>(bytes[at + (bigEndian_ ? i : length - 1 - i)]);
            value = value << 8 | byte;
        }
        return value;
    }

private:
    bool Read(uint64_t at, uint64_t length, std::string& out) {
        // Subtracting instead of adding `at` and `length` keeps a huge value from wrapping past
        // the check.
        if (at > size_ || length > size_ - at) {
            return false;
        }
        out.resize(length);
        // pread leaves the descriptor's file position alone; an error and a short read both count
        // as failure.
        return pread(descriptor_, out.data(), length, static_cast<off_t>(at)) ==
               static_cast<ssize_t>(length);
    }

    // Borrowed from the caller; the reader does not close it.
    int descriptor_;
    uint64_t size_;
    bool bigEndian_ = false;
};

// Offset held by a pointer entry. An entry whose data is not exactly four bytes is passed over,
// and 0 is returned when none fits.
uint32_t PointerOf(const std::vector<ExifRawEntry>& entries, uint16_t tag,
                   const TiffReader& reader) {
    for (const auto& entry : entries) {
        if (entry.tag == tag && entry.data.size() == 4) {
            return reader.Number(entry.data, 0, 4);
        }
    }
    return 0;
}

}  // namespace

std::string ExifOfTiffFile(int descriptor, uint64_t fileSize) {
    TiffReader reader(descriptor, fileSize);
    uint32_t first = 0;
    if (!reader.ReadHeader(&first)) {
        return {};
    }
    ExifEntries exif;
    exif.bigEndian = reader.bigEndian();
    const std::vector<ExifRawEntry> main = reader.Directory(first, ExifIfd::Main);
    bool telling = false;  // more than the orientation every TIFF writer puts there
    for (const auto& entry : main) {
        if (IsCameraTag(entry.tag)) {
            exif.entries.push_back(entry);
            // A first directory with just Orientation yields no block; with Make beside it, both
            // are kept.
            telling = telling || entry.tag != kOrientationTag;
        }
    }
    // The pointers are looked up in the whole first directory, not in exif.entries, because
    // IsCameraTag does not let the pointer tags through.
    for (auto [tag, ifd] : {std::pair{kExifIfdTag, ExifIfd::Exif}, {kGpsIfdTag, ExifIfd::Gps}}) {
        for (auto& entry : reader.Directory(PointerOf(main, tag, reader), ifd)) {
            if (entry.tag != kMakerNoteTag) {
                exif.entries.push_back(std::move(entry));
                telling = true;
            }
        }
    }
    return telling ? ExifFromEntries(exif) : std::string();
}

namespace {

struct TiffCloser {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

// An entry's values as numbers, whatever their TIFF type; rationals as their quotient.
std::vector<double> Numbers(const ExifRawEntry& entry, bool bigEndian) {
    const uint32_t size = TypeSize(entry.format);
    std::vector<double> numbers;
    // Same byte assembly as TiffReader::Number, but on an entry that may come from an EXIF block
    // with a byte order of its own.
    auto at = [&](size_t offset, int length) {
        uint32_t value = 0;
        for (int i = 0; i < length; ++i) {
            const auto byte = static_cast<unsigned char>(
                entry.data[offset + static_cast<size_t>(bigEndian ? i : length - 1 - i)]);
            value = value << 8 | byte;
        }
        return value;
    };
    // The size test keeps an unknown type from looping forever on a step of 0. Trailing bytes too
    // few for a whole value are ignored.
    for (size_t offset = 0; size > 0 && offset + size <= entry.data.size(); offset += size) {
        switch (entry.format) {
            case 1:
            case 7:
                numbers.push_back(at(offset, 1));
                break;
            case 6:
                // Narrowed to the signed type before widening, so that FF becomes -1 and not 255.
                numbers.push_back(static_cast<int8_t>(at(offset, 1)));
                break;
            case 3:
                numbers.push_back(at(offset, 2));
                break;
            case 8:
                numbers.push_back(static_cast<int16_t>(at(offset, 2)));
                break;
            case 4:
                numbers.push_back(at(offset, 4));
                break;
            case 9:
                numbers.push_back(static_cast<int32_t>(at(offset, 4)));
                break;
            case 5: {
                // Numerator first, then denominator: 1 and 125 give 0.008. A zero denominator
                // gives 0 instead of an infinity.
                const uint32_t denominator = at(offset + 4, 4);
                numbers.push_back(denominator == 0 ? 0.0 : double(at(offset, 4)) / denominator);
                break;
            }
            case 10: {
                const auto denominator = static_cast<int32_t>(at(offset + 4, 4));
                numbers.push_back(denominator == 0
                                      ? 0.0
                                      : double(static_cast<int32_t>(at(offset, 4))) / denominator);
                break;
            }
            // Text, FLOAT and DOUBLE entries end here; the empty result makes SetEntry leave the
            // entry out.
            default:
                return {};
        }
    }
    return numbers;
}

// The values laid out as libtiff takes this field's arrays.
std::vector<unsigned char> ArrayFor(const TIFFField* field, const std::vector<double>& numbers) {
    // The size of one element in memory as libtiff reads it, not in the file: a rational takes 8
    // bytes on disk but may be handed over as a 4-byte float. Three such rationals make a 12-byte
    // array.
    const int size = TIFFFieldSetGetSize(field);
    const TIFFDataType type = TIFFFieldDataType(field);
    const bool real = type == TIFF_RATIONAL || type == TIFF_SRATIONAL || type == TIFF_FLOAT ||
                      type == TIFF_DOUBLE;
    std::vector<unsigned char> bytes(numbers.size() * static_cast<size_t>(size));
    for (size_t i = 0; i < numbers.size(); ++i) {
        unsigned char* at = bytes.data() + i * static_cast<size_t>(size);
        if (real && size == 4) {
            const auto value = static_cast<float>(numbers[i]);
            std::memcpy(at, &value, 4);
        } else if (real) {
            std::memcpy(at, &numbers[i], 8);
        } else if (size == 1) {
            *at = static_cast<uint8_t>(numbers[i]);
        } else if (size == 2) {
            const auto value = static_cast<uint16_t>(numbers[i]);
            std::memcpy(at, &value, 2);
        } else if (size == 4) {
            const auto value = static_cast<uint32_t>(numbers[i]);
            std::memcpy(at, &value, 4);
        } else {
            // No layout is known for another element size; SetEntry takes the empty array as a
            // sign to set nothing.
            return {};
        }
    }
    return bytes;
}

// Sets one entry in libtiff's current directory, in the form its field definition asks for.
void SetEntry(TIFF* tiff, const ExifRawEntry& entry, bool bigEndian) {
    const TIFFField* field = TIFFFieldWithTag(tiff, entry.tag);
    // libtiff has no definition for this tag, so the form of its arguments is unknown and the
    // entry is dropped.
    if (field == nullptr) {
        return;
    }
    if (TIFFFieldDataType(field) == TIFF_ASCII) {
        if (entry.format == 2) {
            // Going through c_str() ends the text at its first zero byte, so the terminator and
            // anything after it are not passed on.
            const std::string text(entry.data.c_str());
            TIFFSetField(tiff, entry.tag, text.c_str());
        }
        return;
    }
    const std::vector<double> numbers = Numbers(entry, bigEndian);
    if (numbers.empty()) {
        return;
    }
    const TIFFDataType type = TIFFFieldDataType(field);
    const bool real = type == TIFF_RATIONAL || type == TIFF_SRATIONAL || type == TIFF_FLOAT ||
                      type == TIFF_DOUBLE;
    // TIFFSetField is variadic: nothing converts an argument to the type libtiff will fetch. The
    // branches below therefore follow the field's definition: count and array, a single value, or
    // an array of known length.
    const int fixedCount = TIFFFieldWriteCount(field);
    if (TIFFFieldPassCount(field)) {
        std::vector<unsigned char> array = ArrayFor(field, numbers);
        if (!array.empty()) {
            TIFFSetField(tiff, entry.tag, static_cast<uint32_t>(numbers.size()), array.data());
        }
    } else if (fixedCount == 1) {
        if (real) {
            TIFFSetField(tiff, entry.tag, numbers[0]);
        } else {
            TIFFSetField(tiff, entry.tag, static_cast<uint32_t>(numbers[0]));
        }
    } else if (fixedCount > 1 && numbers.size() == static_cast<size_t>(fixedCount)) {
        // No count is passed here, so libtiff reads fixedCount elements on trust; the size test
        // above keeps it inside the array. A GPS latitude, for example, needs exactly three
        // rationals.
        std::vector<unsigned char> array = ArrayFor(field, numbers);
        if (!array.empty()) {
            TIFFSetField(tiff, entry.tag, array.data());
        }
    }
}

// Writes the entries of one directory as a custom directory; 0 when there are none.
uint64_t WriteDirectory(TIFF* tiff, const ExifEntries& exif, ExifIfd ifd) {
    bool any = false;
    for (const auto& entry : exif.entries) {
        any = any || entry.ifd == ifd;
    }
    // The create calls return 0 on success, unlike most of libtiff's calls here, and make the new
    // directory the current one. Nothing is created when no entry belongs to it.
    if (!any || (ifd == ExifIfd::Exif ? TIFFCreateEXIFDirectory(tiff)
                                      : TIFFCreateGPSDirectory(tiff)) != 0) {
        return 0;
    }
    for (const auto& entry : exif.entries) {
        if (entry.ifd == ifd) {
            SetEntry(tiff, entry, exif.bigEndian);
        }
    }
    uint64_t offset = 0;
    const bool written = TIFFWriteCustomDirectory(tiff, &offset) != 0;
    // libtiff keeps a written custom directory's values until the next directory is read,
    // which the main directory's rewrite never does: let them go here.
    TIFFFreeDirectory(tiff);
    // A failed write also gives 0, and the caller then sets no pointer to the directory.
    return written ? offset : 0;
}

}  // namespace

namespace {

// The tags set this way take a 32-bit count and the bytes; an empty block leaves the file's own
// tag as it is.
void SetBlockTag(TIFF* tiff, uint32_t tag, const std::string& block) {
    if (!block.empty()) {
        TIFFSetField(tiff, tag, static_cast<uint32_t>(block.size()), block.data());
    }
}

}  // namespace

Status AddBlocksToTiffFile(const std::string& path, const TiffBlocks& blocks) {
    const Status failed = Status::Error("the metadata could not be written into the TIFF file");
    if (blocks.empty()) {
        return Status::Ok();
    }
    std::unique_ptr<TIFF, TiffCloser> tiff(TIFFOpen(path.c_str(), "r+"));
    if (!tiff) {
        return failed;
    }
    const ExifEntries entries = EntriesOfExif(blocks.exif);
    const uint64_t exifOffset = WriteDirectory(tiff.get(), entries, ExifIfd::Exif);
    const uint64_t gpsOffset = WriteDirectory(tiff.get(), entries, ExifIfd::Gps);
    // The custom directories displaced the first one in the handle, so it is loaded again before
    // its tags are set.
    if (!TIFFSetDirectory(tiff.get(), 0)) {
        return failed;
    }
    for (const auto& entry : entries.entries) {
        // Only text entries are copied. Orientation is a number, so the output keeps the one it
        // was written with.
        if (entry.ifd == ExifIfd::Main && entry.format == 2 && IsCameraTag(entry.tag)) {
            SetEntry(tiff.get(), entry, entries.bigEndian);
        }
    }
    if (exifOffset != 0) {
        // Passed as 64 bits, the width libtiff fetches for a directory offset.
        TIFFSetField(tiff.get(), TIFFTAG_EXIFIFD, exifOffset);
    }
    if (gpsOffset != 0) {
        TIFFSetField(tiff.get(), TIFFTAG_GPSIFD, gpsOffset);
    }
    SetBlockTag(tiff.get(), TIFFTAG_ICCPROFILE, blocks.icc);
    SetBlockTag(tiff.get(), TIFFTAG_XMLPACKET, blocks.xmp);
    SetBlockTag(tiff.get(), TIFFTAG_RICHTIFFIPTC, blocks.iptc);
    SetBlockTag(tiff.get(), TIFFTAG_PHOTOSHOP, blocks.photoshop);
    // The status rests on opening the file, returning to directory 0 and this rewrite; an entry or
    // directory that could not be set is left out without failing the call.
    return TIFFRewriteDirectory(tiff.get()) ? Status::Ok() : failed;
}

}  // namespace scalindo
