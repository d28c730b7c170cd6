// How much memory and disk the pixels of a run may take: the machine's memory or the memory
// its control group (a container, a job scheduler's allocation) allows, whichever is smaller,
// lowered by the user (--memory-limit, MAGICK_MEMORY_LIMIT) and never raised.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace scalindo {

// A file's whole text, or none when it cannot be read.
using ReadText = std::function<std::optional<std::string>(const std::string& path)>;

// The memory limit of the control group named in `procSelfCgroup` (the text of
// /proc/self/cgroup): cgroup v2's memory.max, or v1's memory.limit_in_bytes, of that group and
// of every group above it, read through `read` under `mountRoot` (/sys/fs/cgroup). The
// smallest limit found; none when no group limits memory.
std::optional<uint64_t> CgroupMemoryLimit(const std::string& procSelfCgroup, const ReadText& read,
                                          const std::string& mountRoot = "/sys/fs/cgroup");

// "512M", "2G", "1.5GiB", "300000000": bytes (K, M, G, T are powers of 1024; a trailing "B" or
// "iB" is allowed). None for anything else or for zero.
std::optional<uint64_t> ParseByteSize(const std::string& text);
// "3.6 GB", "512 MB": the size rounded for a message (powers of 1024).
std::string ByteSizeText(uint64_t bytes);

struct MemoryBudget {
    uint64_t memory = 0;  // what the pixels of every picture in flight may take together
    uint64_t disk = 0;    // what pixel caches on disk may take together
};

// The system's side: the smaller of physical memory and the control group's limit, and the
// free space of the temporary folder.
struct SystemResources {
    uint64_t physicalMemory = 0;
    std::optional<uint64_t> cgroupMemory;
    uint64_t freeTempSpace = 0;
    bool tempInMemory = false;  // the temporary folder is a tmpfs: its files are memory too
};
SystemResources ReadSystemResources(const std::string& tempFolder);

// The lowering the user asked for; none: the default.
struct BudgetRequest {
    std::optional<uint64_t> memory;  // --memory-limit, or MAGICK_MEMORY_LIMIT
    std::optional<uint64_t> disk;    // --disk-limit, or MAGICK_DISK_LIMIT
};
// The request from the environment's MAGICK_MEMORY_LIMIT and MAGICK_DISK_LIMIT; `getenv`
// stands in for the process's environment.
BudgetRequest RequestFromEnvironment(const std::function<const char*(const char*)>& getenv);

// Half of the usable memory for pixels (the rest for the decoders' own buffers, the program
// and the desktop) and half of the free temporary space for pixel caches on disk (no more than
// the memory budget when that space is memory itself); each lowered by the request, never
// raised by it.
MemoryBudget ComputeBudget(const SystemResources& system, const BudgetRequest& request);

}  // namespace scalindo
