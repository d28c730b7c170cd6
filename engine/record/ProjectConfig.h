// The options record of one conversion. Its 2680 bytes are a file format shared with
// settings files written on other machines: every offset, width and reserved stretch below
// is part of it. Integers are little-endian 32-bit, the scale factor an IEEE single.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/record/StoredOptions.h"

namespace scalindo {

constexpr uint32_t kConfigMagic = 0x73618372;  // stored as 72 83 61 73
constexpr size_t kConfigSize = 2680;
constexpr size_t kTextSize = 260;  // fixed text fields: 259 bytes and the NUL
constexpr int kHistorySlots = 8;

// Resize modes stored in nResizeMode; any other value means "no size change".
constexpr int32_t kResizePixels = 0;
constexpr int32_t kResizePercent = 1;

// One entry of the output format table.
struct OutputFormat {
    int32_t nReserved;  // -1 in every table entry, 0 in a default record; never read
    char szExt[8];      // extension without its dot; bytes after the NUL are undefined
};
static_assert(sizeof(OutputFormat) == 12, "OutputFormat is a stored layout");

struct ProjectConfig {
    uint32_t dwMagic;                // kConfigMagic
    uint8_t dwReserved[4];           // zero from InitDefaults, never read or changed
    char szName[kTextSize];          // "__sys__" for the profile's default record, else empty
    uint32_t pFiles;                 // stored slot of the input-path list: meaningless bytes
    int32_t bPreview;                // preview the selected file (1)
    int32_t bKeepTime;               // copy the input's times and mode to the output (0)
    int32_t bAskOverwrite;           // ask before replacing an existing output (1)
    int32_t bChangeFormat;           // output gets outFormat.szExt; off: keeps its extension (1)
    int32_t nFormat;                 // index into the output format table (0)
    OutputFormat outFormat;          // copy of the selected table entry (all zero)
    int32_t bChangeFolder;           // outputs go to szOutputFolder; off: beside the input (1)
    char szOutputFolder[kTextSize];  // output folder as typed or chosen (empty)
    char szFolderHistory[kHistorySlots][kTextSize];  // recent output folders, newest first
    int32_t bResize;                                 // resize at all (1)
    int32_t nResizeMode;                             // kResizePixels / kResizePercent (0)
    int32_t nWidth;                                  // new width in pixels (640)
    int32_t nHeight;                                 // new height in pixels (480)
    int32_t bMatchLongSides;  // swap width and height to match the picture's long side (0)
    int32_t bKeepAspect;      // keep the aspect ratio (1)
    int32_t bNoEnlarge;       // leave pictures that already fit alone (1)
    float fScale;             // scale factor of the percentage mode: 0.5 halves (0.5)
};

static_assert(sizeof(ProjectConfig) == kConfigSize, "the record is a file format");
static_assert(sizeof(float) == 4, "fScale is an IEEE single");
static_assert(offsetof(ProjectConfig, dwReserved) == 4);
static_assert(offsetof(ProjectConfig, szName) == 8);
static_assert(offsetof(ProjectConfig, pFiles) == 268);
static_assert(offsetof(ProjectConfig, bPreview) == 272);
static_assert(offsetof(ProjectConfig, bKeepTime) == 276);
static_assert(offsetof(ProjectConfig, bAskOverwrite) == 280);
static_assert(offsetof(ProjectConfig, bChangeFormat) == 284);
static_assert(offsetof(ProjectConfig, nFormat) == 288);
static_assert(offsetof(ProjectConfig, outFormat) == 292);
static_assert(offsetof(ProjectConfig, bChangeFolder) == 304);
static_assert(offsetof(ProjectConfig, szOutputFolder) == 308);
static_assert(offsetof(ProjectConfig, szFolderHistory) == 568);
static_assert(offsetof(ProjectConfig, bResize) == 2648);
static_assert(offsetof(ProjectConfig, nResizeMode) == 2652);
static_assert(offsetof(ProjectConfig, nWidth) == 2656);
static_assert(offsetof(ProjectConfig, nHeight) == 2660);
static_assert(offsetof(ProjectConfig, bMatchLongSides) == 2664);
static_assert(offsetof(ProjectConfig, bKeepAspect) == 2668);
static_assert(offsetof(ProjectConfig, bNoEnlarge) == 2672);
static_assert(offsetof(ProjectConfig, fScale) == 2676);

// The stored form is the in-memory layout; that only holds on a little-endian machine.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the record is stored little-endian");

using PathList = std::vector<std::string>;
using ConfigBytes = std::array<uint8_t, kConfigSize>;

// A record in memory: the stored bytes, the list of input paths that pFiles stands for and the
// options stored after the record.
struct ProjectRecord {
    ProjectConfig config;
    PathList files;  // full paths, in file-list order
    StoredOptions options;
};

// All bytes to zero, then the defaults. Does not touch any input-path list.
void InitDefaults(ProjectConfig& config);
ProjectConfig DefaultConfig();

// The 2680 stored bytes; the pFiles slot is written as zero.
ConfigBytes ToBytes(const ProjectConfig& config);
// Replaces the leading min(size, 2680) bytes of the record with `data`, unconverted.
void ReadBytes(ProjectConfig& config, const void* data, size_t size);

// Fixed text fields: the text up to its NUL, and never more than 259 bytes (a stored field
// without a NUL gives its first 259). An extension gives at most 7 bytes.
std::string FieldText(const char (&field)[kTextSize]);
// Stores `text` with its NUL; false (field unchanged) when it needs more than 259 bytes.
bool SetFieldText(char (&field)[kTextSize], const std::string& text);
std::string ExtensionText(const OutputFormat& format);

}  // namespace scalindo
