// Which names count as pictures when dropped or walked.
#include <gtest/gtest.h>

#include "filelist/PictureTypes.h"

namespace scalindo {
namespace {

struct PictureName {
    const char* path;
    bool picture;
};

TEST(HasPictureExtension, SearchesTheLowerCasedTypeListForTheExtension) {
    const PictureName cases[] = {
        {"/p/a.jpg", true},
        {"/p/PHOTO.JPG", true},
        {"/p/a.tiff", true},
        {"/p/a.jpe", true},  // occurs inside "*.jpeg": the search is a plain substring test
        {"/p/a.doc", false},
        {"/p/noext", false},
        {"/p/a.", false},
        // The only dot is in a folder name: the "extension" holds a separator and is never
        // a type, even where the type list happens to hold the same text ("*.bmp/GIF ...").
        {"/p/x.bmp/gif", false},
        {"/p/y.jpeg/png", false},
        {"/p/z.d/jpg", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HasPictureExtension(c.path), c.picture) << c.path;
    }
}

TEST(IsPictureFileName, MatchesWholeExtensionsOfTheTypeList) {
    const PictureName cases[] = {
        {"/p/a.jpg", true},      {"/p/PHOTO.JPG", true},  {"/p/a.tiff", true},
        {"/p/a.heic", true},     {"/p/a.HEIF", true},     {"/p/a.avif", true},
        {"/p/a.jxl", true},      {"/p/A.JXL", true},      {"/p/a.webp", true},
        {"/p/a.nef", true},      {"/p/a.3fr", true},      {"/p/notes.c", false},
        {"/p/x.s", false},       {"/p/a.m", false},       {"/p/a.jpe", false},
        {"/p/a.jp", false},      {"/p/a.all", false},     {"/p/a.files", false},
        {"/p/a.bmp2", false},    {"/p/noext", false},     {"/p/a.", false},
        {"/p/x.bmp/gif", false}, {"/p/a.png.txt", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsPictureFileName(c.path), c.picture) << c.path;
    }
}

}  // namespace
}  // namespace scalindo
