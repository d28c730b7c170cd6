// Running scalindo-batch as one of many workers: input lists, shares of a list, the shard
// index taken from a scheduler's environment, and the JSON-lines run report.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "cli/InputList.h"
#include "cli/RunReport.h"
#include "cli/Shard.h"
#include "support/Fixtures.h"
#include "support/OutputLines.h"
#include "support/ToolRun.h"

namespace scalindo {
namespace {

using namespace cli;
using test::MakePicture;
using test::PingSize;
using test::ReadFileBytes;
using test::TempFolder;
using test::WriteFileBytes;

// Gives the paths for first up to first + count - 1. The number appears in both the folder and the
// file name, so ranges that don't overlap, such as 0 to 299 and 1000 to 1199, share no path.
std::vector<std::string> SomePaths(int first, int count) {
    std::vector<std::string> paths;
    for (int i = first; i < first + count; ++i)
        paths.push_back("/archive/2024/roll " + std::to_string(i) + "/IMG_" + std::to_string(i) +
                        ".jpg");
    return paths;
}

// Asks for every share in turn and notes which one chose each key. SelectShard returns positions
// in the list, which are turned back into keys here. A key that no share chose is missing from the
// map, and the size check of the caller depends on that.
std::map<std::string, int> ShareOfEach(const std::vector<std::string>& keys, int count) {
    std::map<std::string, int> share;
    for (int index = 1; index <= count; ++index)
        for (size_t position : SelectShard(keys, index, count))
            share[keys[position]] = index;
    return share;
}

TEST(ShardTest, TheHashIsFnv1a64OfTheBytes) {
    // Published FNV-1a 64 values: any machine, compiler or library gives the same shares.
    EXPECT_EQ(Fnv1a64(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(Fnv1a64("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(Fnv1a64("foobar"), 0x85944171f73967e8ull);
    // The length is passed because the string holds a NUL. This input also has a byte above 0x7f,
    // and hashing it twice must give the same value.
    EXPECT_EQ(Fnv1a64(std::string("\xff\x00z", 3)), Fnv1a64(std::string("\xff\x00z", 3)));
    // These two differ only after the NUL, so a hash that stopped there would make them equal.
    EXPECT_NE(Fnv1a64(std::string("a\0b", 3)), Fnv1a64(std::string("a\0c", 3)));
}

// Keys that FNV-1a alone cuts badly: its low bit is the parity of the bytes' low bits, so keys
// whose bytes keep that parity all fall in one of two shares; and camera names, which differ
// in a few digits only. The mixed hash spreads each set evenly.
TEST(ShardTest, TheShareHashSpreadsKeysThatDifferInFewBits) {
    std::vector<std::string> evenParity, camera;
    // Collects 400 keys; the limit of 10000 merely ends the search if too few qualify.
    for (int i = 0; i < 10000 && evenParity.size() < 400; ++i) {
        std::string key = "set" + std::to_string(i) + "/1 Silk.jpg";
        // XOR of the low bits of all bytes. The FNV start value and its multiplier are both odd,
        // so the hash's low bit is 1 XOR this parity. With parity 0 it is 1 for every key kept,
        // and a split in two by that bit would leave one share empty.
        int parity = 0;
        for (unsigned char byte : key)
            parity ^= byte & 1;
        if (parity == 0)
            evenParity.push_back(key);
    }
    // 10 years, 12 months and 1000 numbers make 120000 keys. Adding 1000 and dropping the first
    // digit pads the number: 7 becomes 1007 and then 007.
    for (int year = 2015; year < 2025; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int n = 0; n < 1000; ++n)
                camera.push_back(std::to_string(year) + "/" + std::to_string(month) + "/IMG_" +
                                 std::to_string(1000 + n).substr(1) + ".JPG");
    // The limits in numbers: 400 keys over 2 shares average 200, and the largest may hold 230. The
    // camera names average 120 over 1000 shares with at most 180, and 40000 over 3 shares with at
    // most 40800. The limit is tighter where shares are large, because chance matters less there.
    const struct {
        const char* what;
        const std::vector<std::string>& keys;
        int count;
        double largestOverMean;  // at most
    } cases[] = {
        {"even parity", evenParity, 2, 1.15},
        {"camera names", camera, 1000, 1.5},
        {"camera names", camera, 3, 1.02},
    };
    for (const auto& c : cases) {
        std::vector<int> sizes(static_cast<size_t>(c.count));
        // Shares count from 1 and the vector from 0.
        for (const auto& key : c.keys)
            ++sizes[static_cast<size_t>(ShardOfKey(key, c.count) - 1)];
        // The cast comes before the division, which would otherwise drop the fraction.
        const double mean = static_cast<double>(c.keys.size()) / c.count;
        // An empty share would be a worker with nothing to do, and the limit on the largest share
        // alone would not reveal it.
        EXPECT_EQ(std::count(sizes.begin(), sizes.end(), 0), 0) << c.what << " over " << c.count;
        EXPECT_LE(*std::max_element(sizes.begin(), sizes.end()), mean * c.largestOverMean)
            << c.what << " over " << c.count;
    }
}

// A share depends on the path itself and on N, not on where the path stands in the list. That is
// why a list may grow or be sorted differently between runs without files moving to another
// worker.
TEST(ShardTest, EveryPathFallsInExactlyOneShareThatNeitherOrderNorGrowthMoves) {
    const int count = 3;
    std::vector<std::string> keys = SomePaths(0, 300);
    std::map<std::string, int> before = ShareOfEach(keys, count);
    ASSERT_EQ(before.size(), keys.size()) << "every path has a share";
    std::map<int, int> sizes;
    for (const auto& [key, share] : before)
        ++sizes[share];
    // An even split would give 100 to each share; anything above 70 is accepted.
    for (int index = 1; index <= count; ++index)
        EXPECT_GT(sizes[index], 70) << "share " << index << " of 300 paths";

    std::vector<std::string> grown = SomePaths(1000, 200);
    grown.insert(grown.end(), keys.rbegin(), keys.rend());  // reversed, and new ones first
    std::map<std::string, int> after = ShareOfEach(grown, count);
    // Only the old paths are compared. One that had lost its share would read as 0 from the map,
    // which is no share, and so fail here too.
    for (const auto& [key, share] : before)
        EXPECT_EQ(after[key], share) << key;
}

TEST(ShardTest, EqualKeysStayTogetherInListOrder) {
    // Inputs 0, 2 and 5 write the same output: whichever share has one has all three.
    std::vector<std::string> keys = {"/o/a.jpg", "/o/b.jpg", "/o/a.jpg",
                                     "/o/c.jpg", "/o/d.jpg", "/o/a.jpg"};
    // Counts the shares that hold the three equal keys.
    int holders = 0;
    for (int index = 1; index <= 4; ++index) {
        std::vector<size_t> chosen = SelectShard(keys, index, 4);
        // Positions must come back ascending. Which input wins a shared output depends on its
        // place in the list, and a share has to keep that order.
        EXPECT_TRUE(std::is_sorted(chosen.begin(), chosen.end()));
        int shared = static_cast<int>(std::count_if(
            chosen.begin(), chosen.end(), [&](size_t i) { return keys[i] == "/o/a.jpg"; }));
        // All three or none: with one of them in another share, two workers would write the same
        // output in an order nobody controls.
        EXPECT_TRUE(shared == 0 || shared == 3) << "share " << index << " holds " << shared;
        holders += shared == 3;
    }
    // There are as many shares as distinct keys, but a share may still be empty, so the test asks
    // only that a single one holds the group.
    EXPECT_EQ(holders, 1);
}

// Names that received a number to avoid a clash have to stay in the share of the name they clashed
// with. The key drops each " (digits)" at the end of the file name, before the last extension: "a
// (2) (3).jpg" becomes "a.jpg". The space and at least one digit are required. Folders are left
// alone, and in "a (2).tar.gz" the number is not at the end once ".gz" is set aside.
TEST(ShardTest, RenamedNamesShareTheKeyOfTheirPlainName) {
    const struct {
        const char* output;
        const char* key;
    } cases[] = {
        {"/o/a.jpg", "/o/a.jpg"},         {"/o/a (2).jpg", "/o/a.jpg"},
        {"/o/a (2) (3).jpg", "/o/a.jpg"}, {"/o/a (12)", "/o/a"},
        {"/o/a (x).jpg", "/o/a (x).jpg"}, {"/o/a ().jpg", "/o/a ().jpg"},
        {"/o/a(2).jpg", "/o/a(2).jpg"},   {"/o/a (2).tar.gz", "/o/a (2).tar.gz"},
        {"/o/ (2).jpg", "/o/.jpg"},       {"/o (2)/a.jpg", "/o (2)/a.jpg"},
        {"/o (2)/b", "/o (2)/b"},         {"/o.d (2)/b", "/o.d (2)/b"},
        {"a (2).jpg", "a.jpg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShardKey(c.output), c.key) << c.output;
}

TEST(ShardTest, ParsesKOfNAndAuto) {
    // Index 0 stands for "take it from the environment" and count 0 for "take N from there as
    // well", so neither can be typed as a number: 0/3 and 1/0 are refused. The text has to match
    // as a whole, which rules out leading spaces, trailing letters and capitals.
    const struct {
        const char* text;
        bool ok;
        int index, count;
    } cases[] = {
        {"1/1", true, 1, 1},    {"3/3", true, 3, 3},     {"2/10", true, 2, 10},
        {"auto/4", true, 0, 4}, {"0/3", false, 0, 0},    {"4/3", false, 0, 0},
        {"1/0", false, 0, 0},   {"auto/0", false, 0, 0}, {"-1/3", false, 0, 0},
        {"1/3x", false, 0, 0},  {"2", false, 0, 0},      {"/3", false, 0, 0},
        {"1/", false, 0, 0},    {"AUTO/3", false, 0, 0}, {" 1/3", false, 0, 0},
        {"auto", true, 0, 0},   {"auto/", false, 0, 0},
    };
    for (const auto& c : cases) {
        ShardSpec spec;
        const Status parsed = ParseShard(c.text, spec);
        EXPECT_EQ(parsed.ok(), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(spec.index, c.index) << c.text;
            EXPECT_EQ(spec.count, c.count) << c.text;
            // auto/4 leaves just the index open; the bare word leaves the count open too.
            EXPECT_EQ(spec.autoCount, std::string(c.text) == "auto") << c.text;
            // Sharing is on even while index and count are both still 0, so code that tests the
            // numbers instead of Active() would take "auto" for no sharing at all.
            EXPECT_TRUE(spec.Active()) << c.text;
        } else {
            // Every refusal repeats the accepted form, whichever part was wrong.
            EXPECT_NE(parsed.message().find("--shard wants K/N"), std::string::npos) << c.text;
        }
    }
}

// With N given, a Slurm task's id is its share, so Slurm's own recovery (rerun one index, an
// array with gaps) converts exactly the shares named; "auto" alone counts the array instead.
TEST(ShardTest, AutoTakesTheIndexFromTheSchedulersEnvironment) {
    using Env = std::map<std::string, std::string>;
    // Task 2 of an array run again by itself: Slurm then reports a minimum of 2 and a count of 1.
    // The table uses it twice. With N=3 it is share 2, so the failed share is redone. Without N
    // the array is a set of one, and the task becomes share 1 of 1.
    const Env rerunOfTwo = {{"SLURM_ARRAY_TASK_ID", "2"},
                            {"SLURM_ARRAY_TASK_MIN", "2"},
                            {"SLURM_ARRAY_TASK_COUNT", "1"}};
    // Without N the index is (id - min) / step + 1: task 7 of an array from 1 in steps of 3 is (7
    // - 1) / 3 + 1 = 3, and task 2 is refused because 1 is no multiple of 3. With N the Slurm id
    // is used as it stands. JOB_COMPLETION_INDEX starts at 0 and gets 1 added, so 2 is the last
    // share of three and 3 is outside. PARALLEL_SEQ already starts at 1.
    const struct {
        Env env;
        int count;            // N on the command line; 0: "--shard auto"
        int index;            // 0: refused
        const char* message;  // in the source, or in the error when refused
    } cases[] = {
        {{{"SLURM_ARRAY_TASK_ID", "1"}, {"SLURM_ARRAY_TASK_MIN", "1"}},
         3,
         1,
         "SLURM_ARRAY_TASK_ID=1"},
        {rerunOfTwo, 3, 2, "SLURM_ARRAY_TASK_ID=2"},
        {{{"SLURM_ARRAY_TASK_ID", "3"},
          {"SLURM_ARRAY_TASK_MIN", "1"},
          {"SLURM_ARRAY_TASK_STEP", "2"},
          {"SLURM_ARRAY_TASK_COUNT", "2"}},
         3,
         3,
         "SLURM_ARRAY_TASK_ID=3"},
        {{{"SLURM_ARRAY_TASK_ID", "3"}}, 3, 3, "SLURM_ARRAY_TASK_ID=3"},
        {{{"SLURM_ARRAY_TASK_ID", "0"}, {"SLURM_ARRAY_TASK_MIN", "0"}}, 3, 0, "outside 1..3"},
        {{{"SLURM_ARRAY_TASK_ID", "9"}, {"SLURM_ARRAY_TASK_MIN", "5"}}, 3, 0, "outside 1..3"},
        {{{"SLURM_ARRAY_TASK_ID", "x"}, {"SLURM_ARRAY_TASK_MIN", "1"}}, 3, 0, "not a number"},
        // Without N the array is the set of shares: counted from its first task.
        {{{"SLURM_ARRAY_TASK_ID", "12"},
          {"SLURM_ARRAY_TASK_MIN", "10"},
          {"SLURM_ARRAY_TASK_COUNT", "3"}},
         0,
         3,
         "SLURM_ARRAY_TASK_COUNT=3"},
        {{{"SLURM_ARRAY_TASK_ID", "7"},
          {"SLURM_ARRAY_TASK_MIN", "1"},
          {"SLURM_ARRAY_TASK_STEP", "3"},
          {"SLURM_ARRAY_TASK_COUNT", "3"}},
         0,
         3,
         "SLURM_ARRAY_TASK_STEP=3"},
        {{{"SLURM_ARRAY_TASK_ID", "2"},
          {"SLURM_ARRAY_TASK_MIN", "1"},
          {"SLURM_ARRAY_TASK_STEP", "3"},
          {"SLURM_ARRAY_TASK_COUNT", "3"}},
         0,
         0,
         "not on the array's steps"},
        {rerunOfTwo, 0, 1, "SLURM_ARRAY_TASK_COUNT=1"},
        {{{"SLURM_ARRAY_TASK_ID", "3"}}, 0, 0, "without SLURM_ARRAY_TASK_MIN"},
        {{{"SLURM_ARRAY_TASK_ID", "2"}, {"SLURM_ARRAY_TASK_MIN", "1"}},
         0,
         0,
         "takes N from SLURM_ARRAY_TASK_COUNT"},
        {{{"JOB_COMPLETION_INDEX", "0"}}, 0, 0, "gives no count: use --shard auto/N"},
        {{{"JOB_COMPLETION_INDEX", "0"}}, 3, 1, "JOB_COMPLETION_INDEX=0"},
        {{{"JOB_COMPLETION_INDEX", "2"}}, 3, 3, "JOB_COMPLETION_INDEX=2"},
        {{{"JOB_COMPLETION_INDEX", "3"}}, 3, 0, "outside 1..3"},
        {{{"PARALLEL_SEQ", "2"}}, 3, 2, "PARALLEL_SEQ=2"},
        {{{"PARALLEL_SEQ", "0"}}, 3, 0, "outside 1..3"},
        {{{"PARALLEL_SEQ", ""}}, 3, 0, "PARALLEL_SEQ is not a number"},
        // A job array's task that runs GNU parallel, or a pod with a stray variable: the
        // order is fixed, Slurm before Kubernetes before GNU parallel.
        {{{"SLURM_ARRAY_TASK_ID", "2"},
          {"SLURM_ARRAY_TASK_MIN", "1"},
          {"JOB_COMPLETION_INDEX", "0"},
          {"PARALLEL_SEQ", "3"}},
         3,
         2,
         "SLURM_ARRAY_TASK_ID=2"},
        {{{"JOB_COMPLETION_INDEX", "2"}, {"PARALLEL_SEQ", "1"}}, 3, 3, "JOB_COMPLETION_INDEX=2"},
        {{}, 3, 0, "none of SLURM_ARRAY_TASK_ID, JOB_COMPLETION_INDEX or PARALLEL_SEQ is set"},
    };
    for (const auto& c : cases) {
        // Spells out N and the variables, so that a failure tells which row it came from.
        std::string name = "N=" + std::to_string(c.count) + " ";
        for (const auto& [key, value] : c.env)
            name += key + "=" + value + " ";
        // A missing variable gives nullopt, which is not the same as one set to nothing: an empty
        // PARALLEL_SEQ is found and refused as no number, and is not passed over as unset.
        EnvLookup env = [&](const std::string& key) -> std::optional<std::string> {
            auto found = c.env.find(key);
            return found == c.env.end() ? std::nullopt : std::optional(found->second);
        };
        ShardChoice choice;
        // The spec is what ParseShard makes of auto/N, or of "auto" when the count is 0.
        const Status resolved = ResolveShard({0, c.count, c.count == 0}, env, choice);
        const std::string& error = resolved.message();
        EXPECT_EQ(resolved.ok(), c.index != 0) << name << error;
        if (resolved.ok()) {
            EXPECT_EQ(choice.index, c.index) << name;
            // With N given, the count is N whatever the array says. The conditional reads
            // SLURM_ARRAY_TASK_COUNT only when N is 0, and the accepted rows without N all set it;
            // at() would throw otherwise.
            EXPECT_EQ(choice.count,
                      c.count != 0 ? c.count : std::stoi(c.env.at("SLURM_ARRAY_TASK_COUNT")))
                << name;
            // The source has to name the variable and value used, so a log shows why a worker took
            // its share.
            EXPECT_NE(choice.source.find(c.message), std::string::npos) << name << choice.source;
        } else {
            EXPECT_NE(error.find(c.message), std::string::npos) << name << error;
        }
    }
    // An explicit index ignores the environment.
    ShardChoice choice;
    // Answers 9 for whatever variable is asked. That would lie outside 1..3, so success below
    // shows that the value was not used.
    EnvLookup slurm = [](const std::string&) { return std::optional<std::string>("9"); };
    ASSERT_TRUE(ResolveShard({2, 3}, slurm, choice).ok());
    EXPECT_EQ(choice.index, 2);
}

// Numbers a scheduler never gives are refused as read, with the variable that held them:
// none of them reaches the arithmetic (an array counted from its first task), where two could
// overflow.
TEST(ShardTest, SchedulerNumbersOutsideTheirRangeAreRefused) {
    const ShardSpec kArrayCounted{0, 0, true};
    // With a minimum of 0, id 2147483647 passes its own check but becomes shard 2147483648, one
    // more than a 32-bit int can hold. The sum therefore has to be done in a wider type and
    // compared with the count before it is narrowed. In the row with -1 and -2 both values are bad
    // and the id is the one reported.
    const struct {
        const char* id;
        const char* min;
        const char* message;  // empty: accepted as index 1 of 3
    } cases[] = {
        {"2147483647", "2147483647", ""},
        {"2147483647", "0", "shard 2147483648 from SLURM_ARRAY_TASK_ID=2147483647 "},
        {"2147483648", "2147483648",
         "SLURM_ARRAY_TASK_ID is out of range: '2147483648' (from 0 to 2147483647)"},
        {"9223372036854775807", "-1", "SLURM_ARRAY_TASK_ID is out of range: '9223372036854775807'"},
        {"99999999999999999999999", "0",
         "SLURM_ARRAY_TASK_ID is out of range: '99999999999999999999999'"},
        {"3", "-9223372036854775808",
         "SLURM_ARRAY_TASK_MIN is out of range: '-9223372036854775808' (from 0 to 2147483647)"},
        {"-1", "-2", "SLURM_ARRAY_TASK_ID is out of range: '-1'"},
        {"1", "5", "SLURM_ARRAY_TASK_ID 1 is below SLURM_ARRAY_TASK_MIN 5"},
        {"0", "2147483647", "SLURM_ARRAY_TASK_ID 0 is below SLURM_ARRAY_TASK_MIN 2147483647"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.min);
        // The count is fixed at 3 and the step is left unset, so the id and the minimum alone
        // decide each row.
        EnvLookup env = [&](const std::string& key) -> std::optional<std::string> {
            if (key == "SLURM_ARRAY_TASK_ID")
                return c.id;
            if (key == "SLURM_ARRAY_TASK_MIN")
                return c.min;
            if (key == "SLURM_ARRAY_TASK_COUNT")
                return "3";
            return std::nullopt;
        };
        ShardChoice choice;
        const Status resolved = ResolveShard(kArrayCounted, env, choice);
        if (*c.message == '\0') {
            EXPECT_TRUE(resolved.ok()) << resolved.message();
            EXPECT_EQ(choice.index, 1);
        } else {
            EXPECT_FALSE(resolved.ok());
            EXPECT_NE(resolved.message().find(c.message), std::string::npos) << resolved.message();
        }
    }
    // The other variables keep to the same range.
    const std::map<std::string, std::string> others[] = {
        {{"SLURM_ARRAY_TASK_ID", "4"},
         {"SLURM_ARRAY_TASK_MIN", "1"},
         {"SLURM_ARRAY_TASK_STEP", "9223372036854775807"}},
        {{"SLURM_ARRAY_TASK_ID", "4"},
         {"SLURM_ARRAY_TASK_MIN", "1"},
         {"SLURM_ARRAY_TASK_STEP", "0"}},
        {{"JOB_COMPLETION_INDEX", "9223372036854775807"}},
        {{"JOB_COMPLETION_INDEX", "-1"}},
        {{"PARALLEL_SEQ", "-9223372036854775808"}},
        {{"PARALLEL_SEQ", "2147483648"}},
    };
    for (const auto& variables : others) {
        // The last key of the sorted map is the variable at fault: SLURM_ARRAY_TASK_STEP sorts
        // after the ID and MIN beside it, and the other rows hold a single variable. A new row has
        // to keep to this.
        const std::string name = variables.rbegin()->first;
        SCOPED_TRACE(name + "=" + variables.rbegin()->second);
        EnvLookup env = [&](const std::string& key) -> std::optional<std::string> {
            auto found = variables.find(key);
            // Supplied for every row, so that a missing count can't be the reason for a refusal.
            if (key == "SLURM_ARRAY_TASK_COUNT")
                return std::string("3");
            return found == variables.end() ? std::nullopt : std::optional(found->second);
        };
        ShardChoice choice;
        const Status resolved = ResolveShard(kArrayCounted, env, choice);
        EXPECT_FALSE(resolved.ok());
        // The message must begin with the variable's name. This also settles an order:
        // JOB_COMPLETION_INDEX without N is refused in any case, but a value out of range is
        // reported first.
        EXPECT_EQ(resolved.message().rfind(name + " is out of range: '", 0), 0u)
            << resolved.message();
    }
}

TEST(InputListTest, NamesAreTakenLiterallyInBothForms) {
    // Each name would be changed by a reader that trims, unquotes, takes options or expects UTF-8.
    // The last one keeps its carriage return, since that may be part of a file name.
    const std::vector<std::string> names = {
        "plain.jpg",
        " leading and trailing spaces ",
        "-starts-with-a-dash.png",
        "--output",
        "tab\there.gif",
        "quote\"and'apostrophe\\.bmp",
        "caf\xc3\xa9",
        "not utf-8 \xff.png",
        "ends with cr\r",
    };
    // The same names in both forms: one ended by newlines, the other by NULs.
    std::string lines, nul;
    for (const auto& name : names) {
        lines += name + "\n";
        nul += name + '\0';
    }
    // Empty lines at the start and in the middle give no names, and the last name counts although
    // no newline ends it.
    std::istringstream lineStream("\n" + lines + "\n\nlast without newline");
    std::vector<std::string> expected = names;
    expected.push_back("last without newline");
    EXPECT_EQ(ReadNameList(lineStream, '\n'), expected);

    // The NUL form also carries names that hold a newline.
    std::istringstream nulStream(nul + "two\nlines.png" + '\0' + '\0');
    // Starts again from the plain names, because the ending added for the first form is not in the
    // second stream. The doubled NUL at that stream's end is an empty name and is skipped.
    expected = names;
    expected.push_back("two\nlines.png");
    EXPECT_EQ(ReadNameList(nulStream, '\0'), expected);
}

TEST(InputListTest, ReadsAFileOrStandardInput) {
    TempFolder dir;
    // The length is passed because the text holds NULs: 7 + 1 + 6 + 1 = 15 bytes.
    WriteFileBytes(dir / "list", std::string("a b.png\0-c.png\0", 15));
    std::istringstream standardInput("from stdin.png\n");
    std::vector<std::string> names;
    // The flag chooses NUL as the separator, which is why the space in "a b.png" and the dash of
    // "-c.png" need no care.
    Status read = ReadInputList(dir / "list", true, standardInput, names);
    ASSERT_TRUE(read.ok()) << read.message();
    EXPECT_EQ(names, (std::vector<std::string>{"a b.png", "-c.png"}));
    // "-" stands for the stream that was passed in. The names from the first call are gone
    // afterwards: the vector is replaced, not added to.
    read = ReadInputList("-", false, standardInput, names);
    ASSERT_TRUE(read.ok()) << read.message();
    EXPECT_EQ(names, (std::vector<std::string>{"from stdin.png"}));
    EXPECT_EQ(ReadInputList(dir / "missing", false, standardInput, names).message(),
              "cannot read the list " + (dir / "missing") + ": no such file or directory");
}

TEST(RunReportTest, JsonStringsKeepEveryByte) {
    const struct {
        std::string bytes;
        std::string json;
    } cases[] = {
        {"plain/path.jpg", R"("plain/path.jpg")"},
        {"say \"hi\"\\", R"("say \"hi\"\\")"},
        {"line\nfeed\ttab\rcr", R"("line\nfeed\ttab\rcr")"},
        {std::string("\x01\x1f\x7f", 3), R"("\u0001\u001f\u007f")"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
         "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\""},
        // Bytes that are no UTF-8 become lone surrogates U+DC80..U+DCFF.
        {"bad \xff\xfe", R"("bad \udcff\udcfe")"},
        {"lone \x80 continuation", R"("lone \udc80 continuation")"},
        {"overlong \xc0\xaf", R"("overlong \udcc0\udcaf")"},
        {"surrogate \xed\xa0\x80", R"("surrogate \udced\udca0\udc80")"},
        {"cut \xe2\x82", R"("cut \udce2\udc82")"},
        {"cut at end \xe2", R"("cut at end \udce2")"},
        {"too high \xf4\x90\x80\x80", R"("too high \udcf4\udc90\udc80\udc80")"},
        {"latin-1 \xe9t\xe9", R"("latin-1 \udce9t\udce9")"},
        {"highest \xf4\x8f\xbf\xbf", "\"highest \xf4\x8f\xbf\xbf\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonString(c.bytes), c.json) << c.bytes;
}

TEST(RunReportTest, ALineHoldsEveryField) {
    ReportEntry entry;
    entry.input = "/in/a.png";
    entry.outputs = {"/out/a-0.gif", "/out/a-1.gif"};
    entry.outcome = "converted";
    entry.inputBytes = 1234;
    entry.inputPixels = PixelSize{640, 480};
    entry.outputBytes = 99;
    entry.outputPixels = PixelSize{64, 48};
    entry.warning = "the picture is damaged: cut short";
    entry.milliseconds = 17;
    // The whole line is compared, so the names, the order and the spacing of the fields are fixed.
    // Programs that read the reports depend on the names.
    EXPECT_EQ(ReportLine(entry),
              R"({"input":"/in/a.png","outputs":["/out/a-0.gif","/out/a-1.gif"],)"
              R"("outcome":"converted","reason":"",)"
              R"("warning":"the picture is damaged: cut short",)"
              R"("input_bytes":1234,"input_pixels":[640,480],)"
              R"("output_bytes":99,"output_pixels":[64,48],"ms":17})");
    // The sizes are left unset here and must appear as null. A 0 would claim that an empty file
    // had been measured.
    ReportEntry failed;
    failed.input = "/in/b.png";
    failed.outputs = {"/out/b.jpg"};
    failed.outcome = "failed";
    failed.reason = "no picture";
    EXPECT_EQ(ReportLine(failed),
              R"({"input":"/in/b.png","outputs":["/out/b.jpg"],"outcome":"failed",)"
              R"("reason":"no picture","warning":"","input_bytes":null,"input_pixels":null,)"
              R"("output_bytes":null,"output_pixels":null,"ms":0})");
}

// The executable, end to end, outside any job scheduler unless `environment` names one.
using test::ToolRun;

ToolRun RunTool(const std::string& folder, const std::string& environment,
                const std::vector<std::string>& arguments, const std::string& input = "") {
    std::vector<std::string> words = {SCALINDO_BATCH_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The scheduler variables are removed first, so the tests give the same result when they
    // themselves run inside a job. The caller's assignments come after the removals and can set
    // one of them again.
    return test::RunShellCommand(folder,
                                 "env -u SLURM_ARRAY_TASK_ID -u JOB_COMPLETION_INDEX "
                                 "-u PARALLEL_SEQ " +
                                     environment + " " + test::ShellWords(words),
                                 input);
}

std::vector<std::string> Lines(const std::string& text) {
    return test::OutputLines(text);
}

// A report's lines of results: each run also writes a line naming itself first.
std::vector<std::string> ResultLines(const std::string& text) {
    // The line naming the run is recognised by how it starts, not by being first, so entry i stays
    // the i-th input.
    std::vector<std::string> results;
    for (const auto& line : Lines(text))
        if (line.rfind("{\"run\":", 0) != 0)
            results.push_back(line);
    return results;
}

// Returns the raw text of one field of a report line: a string without its quotes but with its
// escapes still in place, an array with its brackets, or nothing if the field is missing.
std::string Field(const std::string& line, const std::string& name) {
    // With the quotes and the colon in the key, "input" doesn't match "input_bytes".
    std::string key = "\"" + name + "\":";
    auto at = line.find(key);
    if (at == std::string::npos)
        return "";
    at += key.size();
    size_t end = at;
    if (line[at] == '"') {
        // A backslash moves the position one step further, over the character it escapes, so a \"
        // inside the string is not taken for its end.
        for (end = at + 1; line[end] != '"'; ++end)
            end += line[end] == '\\';
        return line.substr(at + 1, end - at - 1);
    }
    // For an array the search starts at its closing bracket. In [40,30] the comma inside is thus
    // passed over, and the value ends at the comma or brace after it.
    end = line.find_first_of(",}", line[at] == '[' ? line.find(']', at) : at);
    return line.substr(at, end - at);
}

class ScaleOutToolTest : public testing::Test {
protected:
    TempFolder dir;
};

TEST_F(ScaleOutToolTest, ListOnStandardInputWithNulsTakesOddNamesLiterally) {
    // On a command line two of these would be read as options, and a list split by newlines would
    // cut the third in two.
    const std::vector<std::string> names = {"with space.png", "-dash.png", "new\nline.png",
                                            "--output=x.png"};
    std::string list;
    for (size_t i = 0; i < names.size(); ++i) {
        // The widths run from 40 to 43, so each output and each report entry can be traced to its
        // own input.
        MakePicture(dir / names[i], 40 + static_cast<int>(i), 30);
        list += names[i] + '\0';
    }
    // The first "-" makes standard input the list and -0 sets NUL as its separator.
    ToolRun run = RunTool(
        dir.path(), "",
        {"-f", "png", "-o", "out", "--files-from", "-", "-0", "--report", "report.jsonl"}, list);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("4 converted, 0 skipped, 0 failed"), std::string::npos) << run.out;
    std::vector<std::string> report = ResultLines(ReadFileBytes(dir / "report.jsonl"));
    ASSERT_EQ(report.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        std::string output = dir / ("out/" + names[i]);
        EXPECT_EQ(PingSize(output), (Size{40 + static_cast<int>(i), 30})) << names[i];
        EXPECT_EQ(Field(report[i], "outcome"), "converted") << report[i];
        EXPECT_EQ(Field(report[i], "input_pixels"), "[" + std::to_string(40 + i) + ",30]");
    }
    // Field leaves JSON escapes alone, so the newline of the name is expected as a backslash and
    // an n.
    EXPECT_EQ(Field(report[2], "input"), dir / "new\\nline.png");
}

TEST_F(ScaleOutToolTest, SharesCoverTheListOnceAndMatchOneRun) {
    std::string list;
    for (int i = 0; i < 12; ++i) {
        std::string name = "p" + std::to_string(i) + ".png";
        MakePicture(dir / name, 30 + i, 20, i % 2 ? "xc:red" : "gradient:blue-yellow");
        list += name + "\n";
    }
    // Two inputs write one output: the later one in the list wins in every layout, which
    // holds only while both are in the same share.
    MakePicture(dir / "same.png", 20, 20, "xc:green");
    // At 20 and 24 pixels both fit into 25x25 and keep their size, so the size of same.jpg tells
    // which of the two was written last.
    MakePicture(dir / "same.gif", 24, 24, "xc:purple");
    list += "same.png\nsame.gif\n";
    WriteFileBytes(dir / "list", list);
    // Overwriting has to be on for same.gif to replace what same.png wrote.
    const std::vector<std::string> common = {"-f",  "jpg", "-r", "25x25",        "--overwrite",
                                             "yes", "-j",  "1",  "--files-from", "list"};

    // The common options go in front of the added ones. The parameter is a copy, so each run gets
    // a list of its own.
    auto options = [&](std::vector<std::string> more) {
        more.insert(more.begin(), common.begin(), common.end());
        return more;
    };
    ToolRun whole = RunTool(dir.path(), "", options({"-o", "whole"}));
    ASSERT_EQ(whole.status, 0) << whole.err;
    // A multiset keeps repeats. An input reported by two shares would raise its size, where a set
    // would hide it.
    std::multiset<std::string> reported;
    // The shares run from last to first into one folder, so the result can't depend on the order
    // in which workers finish.
    for (int k = 3; k >= 1; --k) {
        std::string report = "r" + std::to_string(k) + ".jsonl";
        ToolRun shard = RunTool(
            dir.path(), "",
            options({"-o", "shards", "--shard", std::to_string(k) + "/3", "--report", report}));
        ASSERT_EQ(shard.status, 0) << shard.err;
        EXPECT_NE(shard.err.find("shard " + std::to_string(k) + "/3 from the command line"),
                  std::string::npos)
            << shard.err;
        for (const auto& line : ResultLines(ReadFileBytes(dir / report))) {
            reported.insert(Field(line, "input"));
            EXPECT_EQ(Field(line, "outcome"), "converted");
        }
    }
    // 12 numbered pictures and the two named "same". Fourteen entries that are also fourteen
    // distinct ones mean that nothing was left out and nothing was done twice.
    EXPECT_EQ(reported.size(), 14u);
    EXPECT_EQ(std::set<std::string>(reported.begin(), reported.end()).size(), 14u)
        << "each input in exactly one report";
    std::vector<std::string> outputs = test::FolderEntries(dir / "whole");
    // One less than the inputs, since same.png and same.gif share an output.
    ASSERT_EQ(outputs.size(), 13u);
    EXPECT_EQ(test::FolderEntries(dir / "shards"), outputs);
    // The bytes are compared, not just the names: three workers have to leave exactly what one run
    // leaves.
    for (const auto& name : outputs)
        EXPECT_EQ(ReadFileBytes(dir / ("shards/" + name)), ReadFileBytes(dir / ("whole/" + name)))
            << name;
    EXPECT_EQ(PingSize(dir / "shards/same.jpg"), (Size{24, 24})) << "the later input wins";
}

TEST_F(ScaleOutToolTest, ARerunThatKeepsOutputsResumesWhereTheLastStopped) {
    std::string list;
    for (int i = 0; i < 6; ++i) {
        MakePicture(dir / ("p" + std::to_string(i) + ".png"), 30, 20);
        list += "p" + std::to_string(i) + ".png\n";
    }
    WriteFileBytes(dir / "first-half", "p0.png\np1.png\np2.png\n");
    WriteFileBytes(dir / "list", list);
    // Stands for a run that stopped after three of the six pictures.
    ASSERT_EQ(RunTool(dir.path(), "", {"-o", "out", "--files-from", "first-half"}).status, 0);
    std::string kept = ReadFileBytes(dir / "out/p1.jpg");
    // With --overwrite no, an existing output marks its input as done. The same full list can then
    // be given again without working out what is left.
    ToolRun rerun = RunTool(
        dir.path(), "",
        {"-o", "out", "--files-from", "list", "--overwrite", "no", "--report", "rerun.jsonl"});
    ASSERT_EQ(rerun.status, 0) << rerun.err;
    std::vector<std::string> report = ResultLines(ReadFileBytes(dir / "rerun.jsonl"));
    ASSERT_EQ(report.size(), 6u);
    // The report covers the skipped inputs too, so it describes the whole list and not just what
    // this run converted.
    for (size_t i = 0; i < report.size(); ++i)
        EXPECT_EQ(Field(report[i], "outcome"), i < 3 ? "skipped" : "converted") << report[i];
    EXPECT_EQ(Field(report[0], "output_pixels"), "[30,20]") << "a kept output is described";
    // The kept file has to be the very same bytes, not an equal picture written again.
    EXPECT_EQ(ReadFileBytes(dir / "out/p1.jpg"), kept);
}

TEST_F(ScaleOutToolTest, AReportThatCannotBeWrittenFailsTheRunButNotItsPictures) {
    MakePicture(dir / "a.png", 30, 20);
    MakePicture(dir / "b.png", 30, 20);
    // Opens, but every line it takes is lost: the run's record is not there.
    ToolRun run = RunTool(dir.path(), "", {"-o", "out", "--report", "/dev/full", "a.png", "b.png"});
    // The pictures are all converted, yet the status is 1, so that a scheduler doesn't take a run
    // without its record for a complete one.
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.out.find("2 converted, 0 skipped, 0 failed"), std::string::npos) << run.out;
    const std::string words = "scalindo-batch: cannot write the report /dev/full: ";
    const size_t first = run.err.find(words);
    EXPECT_NE(first, std::string::npos) << run.err;
    // The second search starts just after the first match. Each picture has a report line that
    // fails, and the message must not be repeated for each.
    EXPECT_EQ(run.err.find(words, first + 1), std::string::npos) << "said once: " << run.err;
    EXPECT_EQ(PingSize(dir / "out/b.jpg"), (Size{30, 20}));
}

TEST_F(ScaleOutToolTest, AutoShardSaysWhereItsIndexCameFromOrRefuses) {
    MakePicture(dir / "a.png", 10, 10);
    // With -n nothing is converted; the run just shows the choice of share. Whether or not a.png
    // falls in share 2, the status is 0, so a worker with nothing to do is no failure.
    ToolRun parallel =
        RunTool(dir.path(), "PARALLEL_SEQ=2", {"-n", "-o", "out", "--shard", "auto/2", "a.png"});
    EXPECT_EQ(parallel.status, 0) << parallel.err;
    EXPECT_NE(parallel.err.find("scalindo-batch: shard 2/2 from PARALLEL_SEQ=2: "),
              std::string::npos)
        << parallel.err;
    // RunTool removes the scheduler variables, so "auto" finds no index. Falling back on some
    // share would make several workers do the same files.
    ToolRun none = RunTool(dir.path(), "", {"-o", "out", "--shard", "auto/2", "a.png"});
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.err.find("none of SLURM_ARRAY_TASK_ID"), std::string::npos) << none.err;
    EXPECT_FALSE(test::PathExistsForTest(dir / "out")) << "refused before creating anything";

    // These are refused with status 2 before any work. The report in a missing folder can't even
    // be opened, in contrast to /dev/full above, which opens and fails later with status 1 once
    // the pictures are made.
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } refused[] = {
        {{"--shard", "3/2", "a.png"}, "--shard wants K/N"},
        {{"--files-from", "no-such-list"}, "cannot read the list no-such-list"},
        {{"-o", "out", "--report", "no/such/folder/r.jsonl", "a.png"}, "cannot write the report"},
    };
    for (const auto& c : refused) {
        ToolRun run = RunTool(dir.path(), "", c.arguments);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace scalindo
