/*
 * Keeps an encoded file within a byte limit by lowering its quality. SizeSearchFor turns the steps
 * into a first quality and a top, and EncodeWithinSize encodes once, then bisects below that top
 * if the result is too large. A top of 0 means there is nothing to lower, which leads to
 * CheckFixedSize instead of a search. SizeTargetNote builds on the same search values, so its
 * words agree with the real run.
 */
#include "engine/picture/SizeTarget.h"

#include <algorithm>

#include "engine/picture/AutomaticQuality.h"
#include "engine/picture/HeifPicture.h"
#include "engine/picture/MemoryBudget.h"
#include "engine/picture/OutputTraits.h"
#include "platform/PathNames.h"

namespace scalindo {
namespace {

// Needs a positive `maxBytes`: a negative one would become a huge unsigned limit that everything
// fits.
bool Fits(const std::string& bytes, int64_t maxBytes) {
    return static_cast<uint64_t>(bytes.size()) <= static_cast<uint64_t>(maxBytes);
}

// "cannot be made 500 KB or smaller: ..." with both sizes as the tool prints sizes, or in
// bytes where the rounded texts would read the same.
std::string TooLarge(int64_t maxBytes, uint64_t reached, const std::string& how) {
    std::string target = ByteSizeText(static_cast<uint64_t>(maxBytes));
    std::string smallest = ByteSizeText(reached);
    if (target == smallest) {
        target = std::to_string(maxBytes) + " bytes";
        smallest = std::to_string(reached) + " bytes";
    }
    return "cannot be made " + target + " or smaller: " + how + " " + smallest;
}

}  // namespace

SizeSearch SizeSearchFor(const PictureSteps& steps, const std::string& extension) {
    SizeSearch search{steps.quality, 0, steps.maxBytes};
    if (!TraitsOfExtension(extension).takesQuality) {
        return search;
    }
    if (steps.quality > 0) {
        search.top = steps.quality;
    } else if (IsHeifExtension(extension)) {
        // `quality` stays 0 here, so the first encode still uses the writer's own choice, while
        // the bisection gets a number to start below.
        search.top = kHeifEncoderQuality;
    }
    return search;
}

Status EncodeWithinSize(const QualityEncoder& encode, const SizeSearch& search,
                        std::string& bytes) {
    Status encoded = encode(search.quality, bytes);
    if (!encoded.ok() || search.maxBytes <= 0 || Fits(bytes, search.maxBytes)) {
        return encoded;
    }
    if (search.top <= 0) {
        return CheckFixedSize(bytes.size(), search.maxBytes);
    }
    // `fits` is the highest quality known to fit (0: none yet), `tooLarge` the lowest known
    // not to; the first encode stands for the top.
    int fits = 0;
    int tooLarge = search.top;
    uint64_t smallest = bytes.size();
    std::string best;
    // Assumes that size grows with quality. With a top of 80 and 50 the highest that fits, it
    // tries 40, 60, 50, 55, 52 and 51, then stops with 50 and 51 adjacent. A top of 1 leaves
    // nothing to try and goes straight to the error.
    while (tooLarge - fits > 1) {
        const int quality = fits + (tooLarge - fits) / 2;
        std::string tried;
        if (Status status = encode(quality, tried); !status.ok()) {
            return status;
        }
        if (Fits(tried, search.maxBytes)) {
            fits = quality;
            // Keeps the winning bytes, so the chosen quality needs no second encode.
            best.swap(tried);
        } else {
            tooLarge = quality;
            smallest = std::min<uint64_t>(smallest, tried.size());
        }
    }
    if (fits == 0) {
        return Status::Error(TooLarge(search.maxBytes, smallest, "the lowest quality gives"));
    }
    // Until this swap `bytes` holds the oversized first encode, also when an error is returned.
    bytes.swap(best);
    return Status::Ok();
}

Status CheckFixedSize(uint64_t size, int64_t maxBytes) {
    if (maxBytes <= 0 || size <= static_cast<uint64_t>(maxBytes)) {
        return Status::Ok();
    }
    return Status::Error(
        TooLarge(maxBytes, size, "the format has no quality to lower, and the file takes"));
}

std::string SizeTargetNote(const PictureSteps& steps, const std::string& output) {
    if (steps.maxBytes <= 0) {
        return {};
    }
    const std::string extension = PathExtension(output);
    if (IsJpegExtension(extension)) {
        return {};
    }
    const std::string target = "at most " + ByteSizeText(static_cast<uint64_t>(steps.maxBytes));
    const SizeSearch search = SizeSearchFor(steps, extension);
    if (search.top <= 0) {
        return target + ", else the file fails: the format has no quality to lower";
    }
    return target + ": the quality is found by encoding, " + std::to_string(search.top) +
           " at the most";
}

}  // namespace scalindo
