// Splitting one list of inputs among N independent runs (a job array, GNU parallel's jobs,
// a Kubernetes indexed Job). Every run reads the same list and keeps the files whose key
// hashes to its own share, so the runs need no coordination and no shared state.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Status.h"

namespace scalindo::cli {

// "K/N" as typed: index 0 means "auto", read from the scheduler's environment; "auto" alone
// takes N from there too.
struct ShardSpec {
    int index = 0;  // 1..count, or 0 for auto
    int count = 0;  // 0: no sharding, or N from the scheduler when autoCount
    bool autoCount = false;
    bool Active() const { return count > 0 || autoCount; }
};

// Reads "K/N" (1 <= K <= N), "auto/N" or "auto"; fails with a message when it is none.
Status ParseShard(const std::string& text, ShardSpec& spec);

// Looks up one environment variable; empty when unset.
using EnvLookup = std::function<std::optional<std::string>(const std::string& name)>;
EnvLookup ProcessEnvironment();

struct ShardChoice {
    int index = 0;  // 1..count
    int count = 0;
    std::string source;  // where the index came from, e.g. "SLURM_ARRAY_TASK_ID=3 ..."
};

// Settles an auto index from the environment: Slurm's job array first, then Kubernetes'
// JOB_COMPLETION_INDEX (from 0), then GNU parallel's PARALLEL_SEQ (from 1). With N given, a
// Slurm task's id is its share (so "--array=2" reruns share 2 alone); with "auto" alone, N is
// SLURM_ARRAY_TASK_COUNT and the share is counted from SLURM_ARRAY_TASK_MIN over
// SLURM_ARRAY_TASK_STEP. Fails with a message when none is set, a number is outside 0..INT_MAX
// (a step below 1), the task is below the array's first, or the index falls outside 1..N.
Status ResolveShard(const ShardSpec& spec, const EnvLookup& env, ShardChoice& choice);

// FNV-1a, 64 bits, over the bytes: the same on every machine, compiler and run.
uint64_t Fnv1a64(const std::string& bytes);

// The key of a planned output path: the path without the " (n)" numbers that renaming adds
// before the extension, so "a.jpg", "a (2).jpg" and "a (2) (3).jpg" fall in one share and a
// run that renames never picks a name another share writes.
std::string ShardKey(const std::string& outputPath);

// The hash a share is cut by: FNV-1a finished by a 64-bit mixer, so every bit of the result
// depends on every byte (FNV-1a's low bit alone is the parity of the bytes' low bits).
uint64_t ShareHash(const std::string& key);

// The share (1..count) that owns a key.
int ShardOfKey(const std::string& key, int count);

// The positions, in list order, of the keys that fall in `index` of `count`. Equal keys
// always fall together, so files sharing an output stay in one run and in list order.
std::vector<size_t> SelectShard(const std::vector<std::string>& keys, int index, int count);

}  // namespace scalindo::cli
