// How large a picture the program reads, and what ImageMagick may use to read it.
#pragma once

#include <cstdint>
#include <string>

#include <magick/api.h>

#include "engine/picture/MemoryBudget.h"
#include "platform/Status.h"

namespace scalindo {

// 65,500 pixels a side: JPEG's own maximum (65,535) rounded down, and far beyond any camera
// or stitched panorama people keep.
constexpr uint64_t kMaxPictureSide = 65500;
// 1,000 megapixels in one frame: a 40,000 x 25,000 stitched panorama. At ImageMagick's 16-bit
// samples that is 8 GB of pixels, a third of a 24 GiB machine; more would only be read
// through the disk cache at a crawl.
constexpr uint64_t kMaxPictureArea = 1'000'000'000;
// 10,000 frames in one file: five minutes of animation at 30 frames a second, or a scanned
// book of 10,000 pages. Pictures written one file per frame then give at most 10,000 files.
constexpr uint64_t kMaxPictureFrames = 10'000;
// Below 64 megapixels (512 MB of 16-bit pixels) a decode is cheap whatever the file claims.
constexpr uint64_t kCheapDecodeArea = 64'000'000;

// What ImageMagick may hold at once, for the whole process (all jobs together).
struct MagickBudget {
    uint64_t memory = 0;  // pixel caches in memory; beyond it they go to mapped files
    uint64_t map = 0;     // pixel caches in memory-mapped files in the private folder
    uint64_t disk = 0;    // pixel caches on disk in the private folder; beyond it reads fail
};
// The budget of MemoryBudget.h for this machine, its control group, the temporary folder the
// private folder is in and the environment's MAGICK_MEMORY_LIMIT and MAGICK_DISK_LIMIT: the
// memory budget in memory and as much again in mapped files (pages the system can write out),
// the disk budget on disk.
MagickBudget BudgetForThisMachine(const std::string& tempFolder);

// The program's policy: every coder refused but the picture types it reads and writes,
// every outside program refused, no "@file" arguments, the limits above, and the temporary
// files in `privateFolder`.
std::string ProgramPolicy(const MagickBudget& budget, const std::string& privateFolder);
// Sets the limits above as the process's resource limits (the policy bounds them).
void ApplyPictureLimits(const MagickBudget& budget);

// Lowers the limits in force to what `request` asks (never raises them), for the whole process.
void LowerPictureLimits(const BudgetRequest& request);
// The memory budget is shared by `jobs` pictures converted at once (1: the whole budget).
void ShareMemoryAmong(unsigned jobs);
// Why decoding these pinged frames (the first alone with `firstFrameOnly`) would take more than
// one picture's share of the memory budget; ok when they fit. Counted: the pixel cache of every
// frame (each at least its canvas: frames are laid onto it), a resize's second copy, and the
// decoder's own buffer. A JPEG decoded towards `hintColumns` x `hintRows` (0: none) is counted
// at the smallest scale its decoder is sure to reach.
Status CheckMemoryNeed(const Image* frames, const std::string& coder, bool firstFrameOnly,
                       uint64_t hintColumns, uint64_t hintRows);

// The refusal of a file of more than kMaxPictureFrames frames.
std::string TooManyFramesText();

// Why a pinged picture (every frame linked) of `fileSize` bytes is not to be decoded: too
// large, too many frames, or a declared size absurd for its bytes. Ok when it may be.
Status CheckDeclaredSize(const Image* frames, uint64_t fileSize, const std::string& coder);

}  // namespace scalindo
