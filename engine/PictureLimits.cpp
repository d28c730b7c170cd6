#include "engine/PictureLimits.h"

#include <unistd.h>

#include <algorithm>

#include "engine/MagickPolicy.h"

namespace scalindo {
namespace {

constexpr uint64_t kGiB = uint64_t{1} << 30;

std::string Limit(const char* name, uint64_t value) {
    return "  <policy domain=\"resource\" name=\"" + std::string(name) + "\" value=\"" +
           std::to_string(value) + "\"/>\n";
}

std::string Times(uint64_t columns, uint64_t rows) {
    return std::to_string(columns) + " \xC3\x97 " + std::to_string(rows);
}

// How many pixels a file of this type can hold per byte at most. A JPEG of one flat colour
// still needs about a byte per 256 pixels; lossless coders of one-bit pictures (PNG, TIFF
// fax) reach a few thousand.
uint64_t MaxPixelsPerByte(const std::string& coder) {
    return coder == "JPEG" ? 1024 : 65536;
}

}  // namespace

MagickBudget BudgetForThisMachine() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    uint64_t physical = pages > 0 && pageSize > 0 ? uint64_t(pages) * uint64_t(pageSize) : 0;
    MagickBudget budget;
    budget.memory = std::max<uint64_t>(physical / 3, kGiB);
    budget.map = budget.memory;
    budget.disk = 4 * budget.memory;
    return budget;
}

std::string ProgramPolicy(const MagickBudget& budget, const std::string& privateFolder) {
    // The rights rules come again after every policy file is read (EnforceProgramRights).
    // Resource values are maximums: the first policy file read (this one) sets them.
    std::string policy = "<policymap>\n";
    policy += ProgramRightsRules();
    policy += Limit("width", kMaxPictureSide);
    policy += Limit("height", kMaxPictureSide);
    policy += Limit("area", kMaxPictureArea);
    policy += Limit("list-length", kMaxPictureFrames + 1);
    policy += Limit("memory", budget.memory);
    policy += Limit("map", budget.map);
    policy += Limit("disk", budget.disk);
    policy +=
        "  <policy domain=\"resource\" name=\"temporary-path\" value=\"" + privateFolder + "\"/>\n";
    policy += "</policymap>\n";
    return policy;
}

void ApplyPictureLimits(const MagickBudget& budget) {
    SetMagickResourceLimit(WidthResource, kMaxPictureSide);
    SetMagickResourceLimit(HeightResource, kMaxPictureSide);
    // The area that stays in memory: every frame the program accepts.
    SetMagickResourceLimit(AreaResource, kMaxPictureArea);
    // One more than allowed, so that the frame count is refused with its own reason.
    SetMagickResourceLimit(ListLengthResource, kMaxPictureFrames + 1);
    SetMagickResourceLimit(MemoryResource, budget.memory);
    SetMagickResourceLimit(MapResource, budget.map);
    SetMagickResourceLimit(DiskResource, budget.disk);
}

std::string TooManyFramesText() {
    return "the picture has more than " + std::to_string(kMaxPictureFrames) +
           " frames; the limit is " + std::to_string(kMaxPictureFrames);
}

Status CheckDeclaredSize(const Image* frames, uint64_t fileSize, const std::string& coder) {
    uint64_t count = 0;
    uint64_t declared = 0;  // pixels of every frame, at least its canvas when it has one
    for (const Image* frame = frames; frame != nullptr; frame = frame->next) {
        if (++count > kMaxPictureFrames) {
            return Status::Error(TooManyFramesText());
        }
        const uint64_t columns = frame->columns, rows = frame->rows;
        if (columns > kMaxPictureSide || rows > kMaxPictureSide ||
            columns * rows > kMaxPictureArea) {
            return Status::Error("the picture is too large: " + Times(columns, rows) +
                                 " pixels; the limit is " + std::to_string(kMaxPictureSide) +
                                 " pixels a side and " +
                                 std::to_string(kMaxPictureArea / 1'000'000) + " megapixels");
        }
        const uint64_t canvas = uint64_t{frame->page.width} * frame->page.height;
        declared += std::max(columns * rows, std::min(canvas, kMaxPictureArea));
    }
    if (declared > kCheapDecodeArea && declared / MaxPixelsPerByte(coder) > fileSize) {
        return Status::Error(
            "the picture declares " + Times(frames->columns, frames->rows) + " pixels" +
            (count > 1 ? " in " + std::to_string(count) + " frames" : "") + " in only " +
            std::to_string(fileSize) + " bytes: it is damaged or made to exhaust memory");
    }
    return Status::Ok();
}

}  // namespace scalindo
