#include "cli/Shard.h"

#include <charconv>
#include <cstdlib>
#include <limits>

#include "engine/output/OutputPath.h"

namespace scalindo::cli {
namespace {

bool ParseWhole(const std::string& text, long long& value) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && ptr == end;
}

const int kMostShards = 1000000;

// Schedulers number their tasks from 0 (or 1) in a signed 32-bit integer. A value outside
// 0..INT_MAX is refused as read, so the arithmetic on two of them cannot overflow.
constexpr long long kLargestTaskNumber = std::numeric_limits<int32_t>::max();

// Where a task stands: its share, and the number of shares when the scheduler gives it.
struct TaskPlace {
    long long index = 0;
    long long count = 0;  // 0: not known here
    std::string source;
};

// One scheduler's way of telling a task its place; `countGiven`: N was on the command line.
struct EnvSource {
    bool (*read)(const EnvLookup& env, bool countGiven, TaskPlace& place, std::string& error);
};

bool IsWholeNumberText(const std::string& text) {
    const size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
    return text.size() > digits &&
           text.find_first_not_of("0123456789", digits) == std::string::npos;
}

// Reads `name` as a whole number from `lowest` to INT_MAX; false with `error` set when it is
// no such number, false with `error` empty when it is not set.
bool ReadNumber(const EnvLookup& env, const char* name, long long lowest, long long& value,
                std::string& error) {
    auto text = env(name);
    if (!text) {
        return false;
    }
    if (!IsWholeNumberText(*text)) {
        error = std::string(name) + " is not a number: '" + *text + "'";
        return false;
    }
    if (!ParseWhole(*text, value) || value < lowest || value > kLargestTaskNumber) {
        error = std::string(name) + " is out of range: '" + *text + "' (from " +
                std::to_string(lowest) + " to " + std::to_string(kLargestTaskNumber) + ")";
        return false;
    }
    return true;
}

// With N given, the task's id is its share: a rerun of one index, or an array with gaps,
// converts exactly the shares it names.
bool FromSlurmId(const EnvLookup& env, TaskPlace& place, std::string& error) {
    long long id = 0;
    if (!ReadNumber(env, "SLURM_ARRAY_TASK_ID", 0, id, error)) {
        return false;
    }
    place.index = id;
    place.source = "SLURM_ARRAY_TASK_ID=" + std::to_string(id);
    return true;
}

// Without N, the array is the whole set of shares: its first task is share 1 and its task
// count is N.
bool FromSlurmArray(const EnvLookup& env, TaskPlace& place, std::string& error) {
    long long id = 0, min = 0, step = 1;
    if (!ReadNumber(env, "SLURM_ARRAY_TASK_ID", 0, id, error)) {
        return false;
    }
    if (!ReadNumber(env, "SLURM_ARRAY_TASK_MIN", 0, min, error)) {
        if (error.empty()) {
            error = "SLURM_ARRAY_TASK_ID is set without SLURM_ARRAY_TASK_MIN";
        }
        return false;
    }
    if (min > id) {
        error = "SLURM_ARRAY_TASK_ID " + std::to_string(id) + " is below SLURM_ARRAY_TASK_MIN " +
                std::to_string(min);
        return false;
    }
    if (!ReadNumber(env, "SLURM_ARRAY_TASK_COUNT", 1, place.count, error)) {
        if (error.empty()) {
            error = "--shard auto takes N from SLURM_ARRAY_TASK_COUNT, which is not set";
        }
        return false;
    }
    place.source = "SLURM_ARRAY_TASK_ID=" + std::to_string(id) +
                   " SLURM_ARRAY_TASK_MIN=" + std::to_string(min);
    if (env("SLURM_ARRAY_TASK_STEP")) {
        if (!ReadNumber(env, "SLURM_ARRAY_TASK_STEP", 1, step, error)) {
            return false;
        }
        if (step != 1) {
            place.source += " SLURM_ARRAY_TASK_STEP=" + std::to_string(step);
        }
    }
    place.source += " SLURM_ARRAY_TASK_COUNT=" + std::to_string(place.count);
    if ((id - min) % step != 0) {
        error = "the array task " + std::to_string(id) + " is not on the array's steps";
        return false;
    }
    place.index = (id - min) / step + 1;
    return true;
}

bool FromSlurm(const EnvLookup& env, bool countGiven, TaskPlace& place, std::string& error) {
    return countGiven ? FromSlurmId(env, place, error) : FromSlurmArray(env, place, error);
}

bool FromKubernetes(const EnvLookup& env, bool, TaskPlace& place, std::string& error) {
    long long completion = 0;
    if (!ReadNumber(env, "JOB_COMPLETION_INDEX", 0, completion, error)) {
        return false;
    }
    place.source = "JOB_COMPLETION_INDEX=" + std::to_string(completion);
    place.index = completion + 1;
    return true;
}

bool FromParallel(const EnvLookup& env, bool, TaskPlace& place, std::string& error) {
    if (!ReadNumber(env, "PARALLEL_SEQ", 0, place.index, error)) {
        return false;
    }
    place.source = "PARALLEL_SEQ=" + std::to_string(place.index);
    return true;
}

// The task's place from the first scheduler whose variables are set; an error when they are
// wrong, or when none is set.
Status ReadTaskPlace(const EnvLookup& env, bool countGiven, TaskPlace& place) {
    static const EnvSource sources[] = {{FromSlurm}, {FromKubernetes}, {FromParallel}};
    for (const auto& source : sources) {
        std::string error;
        place = TaskPlace();
        if (source.read(env, countGiven, place, error)) {
            return Status::Ok();
        }
        if (!error.empty()) {
            return Status::Error(error);
        }
    }
    return Status::Error(
        "--shard auto found no shard index: none of SLURM_ARRAY_TASK_ID, "
        "JOB_COMPLETION_INDEX or PARALLEL_SEQ is set");
}

// FNV-1a's state run through the 64-bit finaliser of MurmurHash3 (public domain): a change
// of any input bit flips each output bit with a probability near one half.
uint64_t Mix64(uint64_t value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdull;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ull;
    value ^= value >> 33;
    return value;
}

}  // namespace

Status ParseShard(const std::string& text, ShardSpec& spec) {
    const Status refused =
        Status::Error("--shard wants K/N with 1 <= K <= N, auto/N or auto, not '" + text + "'");
    if (text == "auto") {
        spec = {0, 0, true};
        return Status::Ok();
    }
    auto slash = text.find('/');
    if (slash == std::string::npos) {
        return refused;
    }
    std::string first = text.substr(0, slash);
    long long index = 0, count = 0;
    if (!ParseWhole(text.substr(slash + 1), count) || count < 1 || count > kMostShards) {
        return refused;
    }
    if (first != "auto" && (!ParseWhole(first, index) || index < 1 || index > count)) {
        return refused;
    }
    spec = {static_cast<int>(index), static_cast<int>(count), false};
    return Status::Ok();
}

EnvLookup ProcessEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (value == nullptr) {
            return std::nullopt;
        }
        return std::string(value);
    };
}

Status ResolveShard(const ShardSpec& spec, const EnvLookup& env, ShardChoice& choice) {
    choice = {spec.index, spec.count, "the command line"};
    if (spec.index != 0) {
        return Status::Ok();
    }
    const bool countGiven = !spec.autoCount;
    TaskPlace place;
    if (Status read = ReadTaskPlace(env, countGiven, place); !read.ok()) {
        return read;
    }
    const long long count = countGiven ? spec.count : place.count;
    if (count == 0) {
        return Status::Error("--shard auto takes N only from a Slurm job array; " + place.source +
                             " gives no count: use --shard auto/N");
    }
    if (place.index < 1 || place.index > count) {
        return Status::Error("shard " + std::to_string(place.index) + " from " + place.source +
                             " is outside 1.." + std::to_string(count));
    }
    choice = {static_cast<int>(place.index), static_cast<int>(count), place.source};
    return Status::Ok();
}

uint64_t Fnv1a64(const std::string& bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string ShardKey(const std::string& outputPath) {
    size_t nameStart = outputPath.rfind('/') + 1;  // 0 when there is no folder
    size_t dot = ExtensionDot(outputPath);
    size_t stemEnd = dot == std::string::npos ? outputPath.size() : dot;
    std::string stem = outputPath.substr(0, stemEnd);
    for (;;) {
        // " (" digits ")" at the end of the file name's stem, not the whole name
        size_t open = stem.rfind(" (");
        if (open == std::string::npos || open < nameStart || stem.back() != ')' ||
            open + 3 > stem.size() - 1) {
            break;
        }
        std::string digits = stem.substr(open + 2, stem.size() - open - 3);
        if (digits.find_first_not_of("0123456789") != std::string::npos) {
            break;
        }
        stem.erase(open);
    }
    return stem + outputPath.substr(stemEnd);
}

uint64_t ShareHash(const std::string& key) {
    return Mix64(Fnv1a64(key));
}

int ShardOfKey(const std::string& key, int count) {
    return static_cast<int>(ShareHash(key) % static_cast<uint64_t>(count)) + 1;
}

std::vector<size_t> SelectShard(const std::vector<std::string>& keys, int index, int count) {
    std::vector<size_t> chosen;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (ShardOfKey(keys[i], count) == index) {
            chosen.push_back(i);
        }
    }
    return chosen;
}

}  // namespace scalindo::cli
