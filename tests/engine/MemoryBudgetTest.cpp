// The memory budget: control-group limits read from /proc/self/cgroup's text and the groups'
// files, sizes as people type them, and the budget that results.
#include <gtest/gtest.h>

#include <map>

#include "engine/picture/MemoryBudget.h"

namespace scalindo {
namespace {

// Checks the steps that lead to a memory budget: finding the control group's limit, reading sizes
// from text and from the environment, and combining them with the machine's resources. Nothing
// depends on the machine running the tests, because files and environment variables are served
// from maps through lambdas and the resources are filled in by hand. An empty optional stands
// throughout for no limit or no usable size.
constexpr uint64_t kMiB = uint64_t{1} << 20;
// The 64-bit type is needed: 1024 * kGiB in the size table is 2 to the power 40.
constexpr uint64_t kGiB = uint64_t{1} << 30;

TEST(MemoryBudgetTest, TheControlGroupsLimitIsTheSmallestOnItsPath) {
    const std::map<std::string, std::string> files = {
        {"/cg/memory.max", "max\n"},
        {"/cg/job/memory.max", "4294967296\n"},
        {"/cg/job/step/memory.max", "max\n"},
        {"/cg/wide/memory.max", "max\n"},
        {"/cg/memory/limited/memory.limit_in_bytes", "2147483648\n"},
        {"/cg/memory/memory.limit_in_bytes", "9223372036854771712\n"},
        {"/cg/memory/free/memory.limit_in_bytes", "9223372036854771712\n"},
        {"/cg/memory.max.broken/memory.max", "lots\n"},
    };
    // A path that is not in the map reads as nothing, just like a group file that does not exist.
    const ReadText read = [&](const std::string& path) -> std::optional<std::string> {
        auto found = files.find(path);
        return found == files.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
    const struct {
        const char* procSelfCgroup;
        std::optional<uint64_t> limit;
    } cases[] = {
        {"0::/job/step\n", 4 * kGiB},  // a parent's limit holds for its children
        {"0::/wide\n", std::nullopt},
        {"0::/\n", std::nullopt},
        {"0::/gone/away\n", std::nullopt},  // a group whose files are not mounted here
        {"4:memory:/limited\n0::/\n", 2 * kGiB},
        {"7:cpu,cpuacct:/x\n4:memory,hugetlb:/limited\n", 2 * kGiB},
        {"4:memory:/free\n", std::nullopt},          // v1's "no limit"
        {"4:memory:/limited\n0::/job\n", 2 * kGiB},  // both mounted: the smaller
        {"1:name=systemd:/job\n", std::nullopt},
        {"garbage\n\n", std::nullopt},
        {"0::/memory.max.broken\n", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.procSelfCgroup);
        // For /job/step the step and the root say max and the job says 4294967296, so the answer
        // is 4 GiB. The systemd line names the same /job but is not a memory hierarchy, so that
        // limit must not be picked up.
        EXPECT_EQ(CgroupMemoryLimit(c.procSelfCgroup, read, "/cg"), c.limit);
    }
}

TEST(MemoryBudgetTest, SizesReadAsPeopleTypeThem) {
    const struct {
        const char* text;
        std::optional<uint64_t> bytes;
    } cases[] = {
        {"300000000", 300000000},    {"512M", 512 * kMiB},
        {"512m", 512 * kMiB},        {"2G", 2 * kGiB},
        {"2GB", 2 * kGiB},           {"2GiB", 2 * kGiB},
        {"1.5G", 3 * kGiB / 2},      {"64K", 64 * 1024},
        {"1T", 1024 * kGiB},         {"0", std::nullopt},
        {"-1G", std::nullopt},       {"G", std::nullopt},
        {"2X", std::nullopt},        {"2 G", std::nullopt},
        {"0x10", std::nullopt},      {"1e9", std::nullopt},
        {"inf", std::nullopt},       {"", std::nullopt},
        {"99999999T", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Units are powers of 1024 in either case, so 1.5G is 1610612736 bytes. Forms that a
        // general number parser would accept, such as 0x10, 1e9 and inf, are refused, and so is
        // 99999999T, about 1.1e20 bytes, which does not fit in 64 bits.
        EXPECT_EQ(ParseByteSize(c.text), c.bytes);
    }
    // 3865470566 / 1073741824 is 3.6. From 1 GiB up the text has one decimal, while 229 MiB is
    // shown in whole megabytes.
    EXPECT_EQ(ByteSizeText(3865470566), "3.6 GB");
    EXPECT_EQ(ByteSizeText(kGiB), "1.0 GB");
    EXPECT_EQ(ByteSizeText(229 * kMiB), "229 MB");
}

TEST(MemoryBudgetTest, TheBudgetIsHalfTheUsableMemoryAndOnlyLoweredByRequests) {
    SystemResources machine;
    machine.physicalMemory = 24 * kGiB;
    machine.freeTempSpace = 100 * kGiB;
    SystemResources container = machine;
    // The group's 2 GiB is below the machine's 24 GiB, so it becomes the usable memory and the
    // budget is half of it, 1 GiB.
    container.cgroupMemory = 2 * kGiB;
    SystemResources tmpfs = container;
    // Temporary files now take up memory too, so the disk budget falls from 50 GiB to 1 GiB, the
    // same as the memory budget.
    tmpfs.tempInMemory = true;
    const struct {
        const char* what;
        SystemResources system;
        BudgetRequest request;
        uint64_t memory;
        uint64_t disk;
    } cases[] = {
        {"machine", machine, {}, 12 * kGiB, 50 * kGiB},
        {"container", container, {}, kGiB, 50 * kGiB},
        {"temporary folder in memory", tmpfs, {}, kGiB, kGiB},
        {"lowered", machine, {2 * kGiB, 5 * kGiB}, 2 * kGiB, 5 * kGiB},
        {"never raised", container, {64 * kGiB, 500 * kGiB}, kGiB, 50 * kGiB},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryBudget budget = ComputeBudget(c.system, c.request);
        EXPECT_EQ(budget.memory, c.memory);
        EXPECT_EQ(budget.disk, c.disk);
    }
}

TEST(MemoryBudgetTest, TheEnvironmentAsksForWhatItNames) {
    const std::map<std::string, const char*> environment = {{"MAGICK_MEMORY_LIMIT", "1GiB"},
                                                            {"MAGICK_DISK_LIMIT", "garbage"}};
    // The lambda returns a null pointer for a name that is not set, as getenv does.
    BudgetRequest fromEnvironment = RequestFromEnvironment([&](const char* name) -> const char* {
        auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second;
    });
    EXPECT_EQ(fromEnvironment.memory, kGiB);
    EXPECT_EQ(fromEnvironment.disk, std::nullopt);  // not a size: the default
}

}  // namespace
}  // namespace scalindo
