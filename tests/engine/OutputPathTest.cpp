#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/batch/BatchRunner.h"
#include "engine/output/OutputPath.h"
#include "engine/record/OutputFormats.h"
#include "platform/FileSystem.h"
#include "support/Fixtures.h"

namespace scalindo {
namespace {

// The table index of an extension; -1 when the table has none.
int32_t FormatIndex(const std::string& ext) {
    const auto& entries = OutputFormats().entries;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (ExtensionText(entries[i]) == ext) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

ProjectConfig Naming(bool changeFormat, const char* ext, bool changeFolder, const char* folder) {
    ProjectConfig config = DefaultConfig();
    config.bChangeFormat = changeFormat;
    config.nFormat = FormatIndex(ext);
    config.outFormat = OutputFormats().entries.at(static_cast<size_t>(config.nFormat));
    config.bChangeFolder = changeFolder;
    SetFieldText(config.szOutputFolder, folder);
    return config;
}

TEST(MakeOutputPath, TableOfNamingCases) {
    const struct {
        const char* input;
        ProjectConfig config;
        const char* output;
    } cases[] = {
        {"/pics/a.png", Naming(true, "jpg", true, "/out"), "/out/a.jpg"},
        {"/pics/a.png", Naming(true, "jpg", true, "/out/"), "/out/a.jpg"},
        {"/pics/a.png", Naming(true, "jpg", false, "/out"), "/pics/a.jpg"},
        {"/pics/a.png", Naming(false, "jpg", true, "/out"), "/out/a.png"},
        {"/pics/a.png", Naming(false, "jpg", false, "/out"), "/pics/a.png"},  // in place
        // A name without an extension gets one, so it is never written over as itself.
        {"/pics/noext", Naming(true, "jpg", true, "/out"), "/out/noext.jpg"},
        {"/pics/photo", Naming(true, "png", false, ""), "/pics/photo.png"},
        {"/pics/photo", Naming(false, "png", false, ""), "/pics/photo"},  // format off: as is
        {"/pics/b.", Naming(true, "gif", true, "/o"), "/o/b.gif"},
        {"a.png", Naming(true, "jpg", true, "/out"), "a.jpg"},  // no folder: stays where it is
        {"/pics/a.b.tar", Naming(true, "tif", true, "/o"), "/o/a.b.tif"},
        // A dot in a folder name never takes the output into another folder.
        {"/pics.v2/photo", Naming(true, "jpg", false, ""), "/pics.v2/photo.jpg"},
        {"/pics.v2/photo", Naming(true, "jpg", true, "/out"), "/out/photo.jpg"},
        {"/p/x%d[1].png", Naming(true, "gif", true, "/o%d"), "/o%d/x%d[1].gif"},
        {"/p/фото.jpeg", Naming(true, "png", true, "/вывод"), "/вывод/фото.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MakeOutputPath(c.input, c.config), c.output) << c.input;
    }
}

// A record from a shared settings file chooses neither the writer nor the place: whatever its
// own copy of the format entry says, the output is the input's name with the table's
// extension, in the chosen folder.
TEST(MakeOutputPath, StoredExtensionTextIsNeverUsed) {
    const char* crafted[] = {"/.bashrc", "show", "../x", "x/../..", "", "png:", "..", "/"};
    const auto& entries = OutputFormats().entries;
    for (const char* text : crafted) {
        for (size_t index = 0; index < entries.size(); ++index) {
            ProjectConfig config = DefaultConfig();
            config.nFormat = static_cast<int32_t>(index);
            std::memset(config.outFormat.szExt, 0, sizeof config.outFormat.szExt);
            std::memcpy(config.outFormat.szExt, text,
                        std::min(std::strlen(text), sizeof config.outFormat.szExt));
            SetFieldText(config.szOutputFolder, "/home/me/out");
            const std::string ext = ExtensionText(entries[index]);
            EXPECT_EQ(MakeOutputPath("/pics/photo.jpg", config), "/home/me/out/photo." + ext)
                << text;
            EXPECT_EQ(MakeOutputPath("/pics/photo", config), "/home/me/out/photo." + ext) << text;
            config.bChangeFolder = 0;
            EXPECT_EQ(MakeOutputPath("/pics/a.b/photo", config), "/pics/a.b/photo." + ext) << text;
        }
    }
}

TEST(MakeOutputPath, FormatOutsideTheTableNamesNoOutput) {
    const int32_t tableSize = static_cast<int32_t>(OutputFormats().entries.size());
    for (int32_t index : {tableSize, tableSize + 1, -1, INT32_MAX, INT32_MIN}) {
        ProjectConfig config = DefaultConfig();
        config.nFormat = index;
        config.outFormat = MakeOutputFormat("Evil (*./.bashrc)");
        SetFieldText(config.szOutputFolder, "/home/me");
        EXPECT_THROW(MakeOutputPath("/pics/photo.jpg", config), std::invalid_argument) << index;
        // With the format option off the index is not looked at: the input keeps its name.
        config.bChangeFormat = 0;
        EXPECT_EQ(MakeOutputPath("/pics/photo.jpg", config), "/home/me/photo.jpg") << index;
    }
}

// The whole road: a crafted record writes one file of the input's name and the table's
// extension into the chosen folder, or, naming no format of the table, plans no output at all.
TEST(MakeOutputPath, CraftedRecordsWriteOnlyInTheChosenFolder) {
    test::TempFolder home;
    const std::string out = home / "out";
    ASSERT_TRUE(platform::MakeDirectories(out).ok());
    const std::string input = home / "photo.png";
    test::MakePicture(input, 8, 6);
    ProjectConfig config = DefaultConfig();
    config.bAskOverwrite = 0;
    SetFieldText(config.szOutputFolder, out);
    for (const char* text : {"/.bashrc", "show", "../x"}) {
        config.nFormat = FormatIndex("png");
        std::memset(config.outFormat.szExt, 0, sizeof config.outFormat.szExt);
        std::memcpy(config.outFormat.szExt, text, std::strlen(text));  // "/.bashrc" fills it
        const std::vector<std::string> planned = PlanOutputPaths(config, {input});
        ASSERT_EQ(planned, std::vector<std::string>{out + "/photo.png"}) << text;
        ConvertResult result = ConvertFile(input, planned[0], config, ExistsRule::Replace);
        EXPECT_EQ(result.outcome, ConvertOutcome::Converted) << text << ": " << result.reason;

        config.nFormat = static_cast<int32_t>(OutputFormats().entries.size());
        EXPECT_THROW(PlanOutputPaths(config, {input}), std::invalid_argument) << text;
    }
    EXPECT_EQ(test::FolderEntries(out), (std::vector<std::string>{"photo.png"}));
    EXPECT_EQ(test::FolderEntries(home.path()), (std::vector<std::string>{"out", "photo.png"}));
}

TEST(OutputPath, ExtensionPartsOfTheFileName) {
    const struct {
        const char* path;
        const char* without;
        const char* extension;
    } cases[] = {
        {"/a/b.png", "/a/b", "png"},
        {"/a/b", "", ""},
        {"/a.d/b", "", ""},
        {"/a/b.tar.gz", "/a/b.tar", "gz"},
        {"/a/.hidden", "/a/", "hidden"},
        {"b.", "b", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PathWithoutExtension(c.path), c.without) << c.path;
        EXPECT_EQ(PathExtension(c.path), c.extension) << c.path;
    }
}

TEST(OutputPath, ChangeFunctionsReportWhetherTheyChanged) {
    std::string path = "/a/b";
    EXPECT_FALSE(ChangeExtension(path, "jpg"));
    EXPECT_EQ(path, "/a/b");
    path = "plain.png";
    EXPECT_FALSE(ChangeFolder(path, "/out"));
    EXPECT_EQ(path, "plain.png");
    EXPECT_TRUE(ChangeFolder(path = "/x/y.png", "/out"));
    EXPECT_EQ(path, "/out/y.png");
}

TEST(OutputPath, FramePaths) {
    EXPECT_EQ(FramePath("/o/a.jpg", 0), "/o/a-0.jpg");
    EXPECT_EQ(FramePath("/o/a.jpg", 12), "/o/a-12.jpg");
    EXPECT_EQ(FramePath("/o.d/a", 1), "/o.d/a-1");
}

}  // namespace
}  // namespace scalindo
