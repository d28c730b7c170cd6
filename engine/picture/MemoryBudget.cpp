/*
 * Turns what the kernel reports and what the user asks for into byte limits for pixels in memory
 * and on disk. ReadSystemResources gathers the machine's figures, handing the text of
 * /proc/self/cgroup to CgroupMemoryLimit, while RequestFromEnvironment parses the user's sizes.
 * ComputeBudget then combines both by arithmetic alone, without touching the system. File and
 * environment access in the parsing steps goes through passed-in functions, and an absent optional
 * means "no limit known" throughout, never zero.
 */
#include "engine/picture/MemoryBudget.h"

#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <linux/magic.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace scalindo {
namespace {

constexpr uint64_t kKiB = 1024;
// cgroup v1 writes "no limit" as the largest page-aligned signed number.
constexpr uint64_t kNoV1Limit = uint64_t{1} << 62;

std::optional<uint64_t> LimitValue(const std::optional<std::string>& text) {
    if (!text) {
        return std::nullopt;
    }
    std::istringstream in(*text);
    std::string word;
    in >> word;
    if (word.empty() || word == "max" ||
        word.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const uint64_t value = std::strtoull(word.c_str(), nullptr, 10);
    // A number too long for 64 bits also ends up here as none, since strtoull then returns the
    // largest value.
    return value >= kNoV1Limit ? std::nullopt : std::optional<uint64_t>(value);
}

// The smallest limit of the group at `path` and of every group above it.
std::optional<uint64_t> SmallestOnPath(std::string path, const std::string& root, const char* file,
                                       const ReadText& read) {
    std::optional<uint64_t> smallest;
    // Walks from the group up to the mount root: "/a/b" reads the file under "/a/b", then "/a",
    // then the root itself, where the path is empty and the loop ends. A level whose file is
    // missing or unlimited is skipped, not taken as the end.
    while (true) {
        while (!path.empty() && path.back() == '/') {
            path.pop_back();
        }
        if (auto limit = LimitValue(read(root + path + "/" + file))) {
            smallest = std::min(smallest.value_or(*limit), *limit);
        }
        if (path.empty()) {
            return smallest;
        }
        // A path without any slash is erased whole, so the loop still reaches the root and stops.
        path.erase(path.rfind('/') == std::string::npos ? 0 : path.rfind('/'));
    }
}

bool NamesMemoryController(const std::string& controllers) {
    std::istringstream in(controllers);
    std::string name;
    while (std::getline(in, name, ',')) {
        if (name == "memory") {
            return true;
        }
    }
    return false;
}

std::optional<uint64_t> Smaller(std::optional<uint64_t> a, std::optional<uint64_t> b) {
    if (a && b) {
        return std::min(*a, *b);
    }
    return a ? a : b;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    // Copied to the end of the stream rather than by file size, because files under /proc report a
    // size of 0.
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::optional<uint64_t> CgroupMemoryLimit(const std::string& procSelfCgroup, const ReadText& read,
                                          const std::string& mountRoot) {
    std::optional<uint64_t> limit;
    std::istringstream lines(procSelfCgroup);
    std::string line;
    while (std::getline(lines, line)) {
        // "hierarchy:controllers:path"; the path itself may hold ':'.
        const size_t first = line.find(':');
        // Without a first colon the search is skipped, as npos + 1 would wrap to 0 and restart at
        // the line's beginning.
        const size_t second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos) {
            continue;
        }
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const std::string path = line.substr(second + 1);
        // The v2 line has hierarchy 0 and no controllers, as in "0::/user.slice". On a machine
        // with both versions mounted, both kinds of line count and the smaller limit stays.
        if (line.compare(0, first, "0") == 0 && controllers.empty()) {
            limit = Smaller(limit, SmallestOnPath(path, mountRoot, "memory.max", read));
        } else if (NamesMemoryController(controllers)) {
            limit = Smaller(
                limit, SmallestOnPath(path, mountRoot + "/memory", "memory.limit_in_bytes", read));
        }
    }
    return limit;
}

std::optional<uint64_t> ParseByteSize(const std::string& text) {
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || !std::isfinite(number) || number <= 0 ||
        text.find_first_of("xXpPeEnN") != std::string::npos) {
        return std::nullopt;  // no hexadecimal, exponents, infinities or NaN
    }
    std::string unit(end);
    double scale = 1;
    if (!unit.empty()) {
        const std::string prefixes = "KMGT";
        const size_t at = prefixes.find(static_cast<char>(std::toupper(unit[0])));
        // "1.5GiB" finds G at index 2, so the scale is 1024 cubed; the rest, "iB", becomes "B" and
        // the result is 1610612736. The "i" forms are accepted only after a prefix, so "5iB" is
        // refused.
        if (at != std::string::npos) {
            scale = std::pow(double(kKiB), double(at + 1));
            unit.erase(0, 1);
            if (unit == "i" || unit == "iB" || unit == "ib") {
                unit = "B";
            }
        }
        if (!unit.empty() && unit != "B" && unit != "b") {
            return std::nullopt;
        }
    }
    const double bytes = number * scale;
    // The upper bound lies below 2^63, which keeps the cast to an integer defined; a fraction of a
    // byte would otherwise become 0.
    if (bytes < 1 || bytes > 9.2e18) {
        return std::nullopt;
    }
    return static_cast<uint64_t>(bytes);
}

std::string ByteSizeText(uint64_t bytes) {
    const char* units[] = {"bytes", "KB", "MB", "GB", "TB"};
    double value = double(bytes);
    size_t unit = 0;
    while (value >= 1024 && unit + 1 < std::size(units)) {
        value /= 1024;
        ++unit;
    }
    std::ostringstream text;
    text.setf(std::ios::fixed);
    // One decimal below 10 of a unit, none above: 3865470566 gives "3.6 GB", 536870912 gives "512
    // MB".
    text.precision(unit == 0 || value >= 10 ? 0 : 1);
    text << value << " " << units[unit];
    return text.str();
}

SystemResources ReadSystemResources(const std::string& tempFolder) {
    SystemResources system;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf returns -1 on failure; 0 then stands for "unknown", which ComputeBudget relies on.
    system.physicalMemory = pages > 0 && pageSize > 0 ? uint64_t(pages) * uint64_t(pageSize) : 0;
    if (auto groups = ReadWholeFile("/proc/self/cgroup")) {
        system.cgroupMemory = CgroupMemoryLimit(*groups, ReadWholeFile);
    }
    struct statvfs space {};
    if (statvfs(tempFolder.c_str(), &space) == 0) {
        // f_bavail counts the blocks open to unprivileged users, in units of f_frsize; widening
        // first keeps the product in 64 bits.
        system.freeTempSpace = uint64_t(space.f_bavail) * space.f_frsize;
    }
    struct statfs kind {};
    system.tempInMemory = statfs(tempFolder.c_str(), &kind) == 0 &&
                          (kind.f_type == TMPFS_MAGIC || kind.f_type == RAMFS_MAGIC);
    return system;
}

BudgetRequest RequestFromEnvironment(const std::function<const char*(const char*)>& getenv) {
    BudgetRequest request;
    if (const char* memory = getenv("MAGICK_MEMORY_LIMIT")) {
        // Text that ParseByteSize refuses leaves the request empty, just as an unset variable
        // does.
        request.memory = ParseByteSize(memory);
    }
    if (const char* disk = getenv("MAGICK_DISK_LIMIT")) {
        request.disk = ParseByteSize(disk);
    }
    return request;
}

MemoryBudget ComputeBudget(const SystemResources& system, const BudgetRequest& request) {
    constexpr uint64_t kFloor = 64 * kKiB * kKiB;  // a machine always lends this much
    uint64_t usable = system.physicalMemory;
    if (system.cgroupMemory) {
        // An unknown physical size of 0 must not win the minimum, so the group's limit is then
        // taken alone.
        usable = usable == 0 ? *system.cgroupMemory : std::min(usable, *system.cgroupMemory);
    }
    MemoryBudget budget;
    budget.memory = std::max(usable / 2, kFloor);
    // Applied after the floor, so a request may go below 64 MiB. With 16 GiB of memory and a 4 GiB
    // group limit the budget is 2 GiB, and a request of 512M brings it to 512 MiB.
    if (request.memory) {
        budget.memory = std::min(budget.memory, *request.memory);
    }
    budget.disk = std::max(system.freeTempSpace / 2, kFloor);
    // Comes after the memory request, so the cap follows the lowered memory budget too.
    if (system.tempInMemory) {
        budget.disk = std::min(budget.disk, budget.memory);
    }
    if (request.disk) {
        budget.disk = std::min(budget.disk, *request.disk);
    }
    return budget;
}

}  // namespace scalindo
