#include <gtest/gtest.h>

#include "engine/OutputFormats.h"
#include "engine/OutputPath.h"

namespace scalindo {
namespace {

ProjectConfig Naming(bool changeFormat, const char* ext, bool changeFolder, const char* folder) {
    ProjectConfig config = DefaultConfig();
    config.bChangeFormat = changeFormat;
    config.outFormat = MakeOutputFormat(std::string("X (*.") + ext + ")");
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
        {"/pics/noext", Naming(true, "jpg", true, "/out"), "/out/noext"},
        {"a.png", Naming(true, "jpg", true, "/out"), "a.jpg"},  // no folder: stays where it is
        {"/pics/a.b.tar", Naming(true, "tif", true, "/o"), "/o/a.b.tif"},
        // A dot in a folder name never takes the output into another folder.
        {"/pics.v2/photo", Naming(true, "jpg", false, ""), "/pics.v2/photo"},
        {"/pics.v2/photo", Naming(true, "jpg", true, "/out"), "/out/photo"},
        {"/p/x%d[1].png", Naming(true, "gif", true, "/o%d"), "/o%d/x%d[1].gif"},
        {"/p/фото.jpeg", Naming(true, "png", true, "/вывод"), "/вывод/фото.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MakeOutputPath(c.input, c.config), c.output) << c.input;
    }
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
