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

// One scheduler's way of telling a task its place.
struct EnvSource {
    bool (*read)(const EnvLookup& env, long long& index, std::string& source, std::string& error);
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

bool FromSlurm(const EnvLookup& env, long long& index, std::string& source, std::string& error) {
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
    source = "SLURM_ARRAY_TASK_ID=" + std::to_string(id) +
             " SLURM_ARRAY_TASK_MIN=" + std::to_string(min);
    if (env("SLURM_ARRAY_TASK_STEP")) {
        if (!ReadNumber(env, "SLURM_ARRAY_TASK_STEP", 1, step, error)) {
            return false;
        }
        if (step != 1) {
            source += " SLURM_ARRAY_TASK_STEP=" + std::to_string(step);
        }
    }
    if ((id - min) % step != 0) {
        error = "the array task " + std::to_string(id) + " is not on the array's steps";
        return false;
    }
    index = (id - min) / step + 1;
    return true;
}

bool FromKubernetes(const EnvLookup& env, long long& index, std::string& source,
                    std::string& error) {
    long long completion = 0;
    if (!ReadNumber(env, "JOB_COMPLETION_INDEX", 0, completion, error)) {
        return false;
    }
    source = "JOB_COMPLETION_INDEX=" + std::to_string(completion);
    index = completion + 1;
    return true;
}

bool FromParallel(const EnvLookup& env, long long& index, std::string& source, std::string& error) {
    if (!ReadNumber(env, "PARALLEL_SEQ", 0, index, error)) {
        return false;
    }
    source = "PARALLEL_SEQ=" + std::to_string(index);
    return true;
}

}  // namespace

Status ParseShard(const std::string& text, ShardSpec& spec) {
    const Status refused =
        Status::Error("--shard wants K/N with 1 <= K <= N, or auto/N, not '" + text + "'");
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
    spec.index = static_cast<int>(index);
    spec.count = static_cast<int>(count);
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
    std::string error;
    static const EnvSource sources[] = {{FromSlurm}, {FromKubernetes}, {FromParallel}};
    for (const auto& source : sources) {
        long long index = 0;
        error.clear();
        if (!source.read(env, index, choice.source, error)) {
            if (!error.empty()) {
                return Status::Error(error);
            }
            continue;
        }
        if (index < 1 || index > spec.count) {
            return Status::Error("shard " + std::to_string(index) + " from " + choice.source +
                                 " is outside 1.." + std::to_string(spec.count));
        }
        if (source.read == FromSlurm) {
            long long tasks = 0;
            if (ReadNumber(env, "SLURM_ARRAY_TASK_COUNT", 0, tasks, error) && tasks != spec.count) {
                return Status::Error("the job array has " + std::to_string(tasks) +
                                     " tasks, --shard auto/" + std::to_string(spec.count) +
                                     " expects " + std::to_string(spec.count));
            }
            if (!error.empty()) {
                return Status::Error(error);
            }
        }
        choice.index = static_cast<int>(index);
        return Status::Ok();
    }
    return Status::Error(
        "--shard auto/N found no shard index: none of SLURM_ARRAY_TASK_ID, "
        "JOB_COMPLETION_INDEX or PARALLEL_SEQ is set");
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

int ShardOfKey(const std::string& key, int count) {
    return static_cast<int>(Fnv1a64(key) % static_cast<uint64_t>(count)) + 1;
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
