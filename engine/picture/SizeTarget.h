// A file-size target: the file at most so many bytes, at the highest quality that fits. The
// quality is found by bisection over encodes in memory, so a search never leaves a file
// behind and costs a bounded number of encodes (about 8 from a top of 100).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/picture/PictureSteps.h"
#include "platform/Status.h"

namespace scalindo {

// The file's complete bytes at a quality of 1-100 (0: the writer's own choice).
using QualityEncoder = std::function<Status(int quality, std::string& bytes)>;

struct SizeSearch {
    int quality = 0;       // the quality the steps chose, tried first
    int top = 0;           // the highest quality the search tries; 0: no quality to lower
    int64_t maxBytes = 0;  // 0: no target, one encode at `quality`
};

// The search for `steps` written as `extension`: the steps' quality as the top (the
// encoder's own for AVIF and HEIC left at 0); no top for formats without a quality and for
// JPEG 2000 at its lossless default.
SizeSearch SizeSearchFor(const PictureSteps& steps, const std::string& extension);

// Encodes at `search.quality`; when those bytes exceed a target, at the highest quality below
// the top whose bytes fit. Fails, with the smallest size reached, when none does.
Status EncodeWithinSize(const QualityEncoder& encode, const SizeSearch& search, std::string& bytes);

// Fails when a file of `size` bytes, which nothing can make smaller, exceeds `maxBytes`.
Status CheckFixedSize(uint64_t size, int64_t maxBytes);

// What the dry run's convert command (StepsCommand) cannot say of the target for `output`:
// empty where its size define says it (JPEG), else words for the reader, such as
// "at most 500 KB: the quality is found by encoding, 80 at the most".
std::string SizeTargetNote(const PictureSteps& steps, const std::string& output);

}  // namespace scalindo
