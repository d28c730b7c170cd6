// The decoder is chosen from the content: every picture type the program claims is found
// under any name, and nothing else is taken for a picture.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/picture/InputFile.h"
#include "engine/picture/Magick.h"
#include "support/Fixtures.h"

namespace scalindo {
namespace {

using test::MakePicture;
using test::TempFolder;
using test::WriteFileBytes;

// Checks that the type of a picture follows from its bytes and not from its name. Pictures drawn
// by ImageMagick are given misleading names and must still open, through InputFile and then
// OpenImage. Bytes that are no picture must leave the coder empty, and opening them must fail with
// a reason. Types tested by signature alone go straight to SniffPicture, with nothing decoded.
TEST(PictureSniff, EveryClaimedTypeIsReadByItsContentUnderAnyName) {
    const struct {
        const char* written;  // the extension ImageMagick writes it under
        // Not always the extension in capitals: ppm, pgm and pbm share PNM, and ras is SUN. The
        // file drawn as cur is expected as ICO; a cursor's own header is tested by its bytes in
        // the last table.
        const char* coder;
    } cases[] = {
        {"jpg", "JPEG"},  {"png", "PNG"},   {"gif", "GIF"},   {"bmp", "BMP"},   {"tif", "TIFF"},
        {"jp2", "JP2"},   {"j2k", "J2K"},   {"ico", "ICO"},   {"cur", "ICO"},   {"pcx", "PCX"},
        {"ras", "SUN"},   {"ppm", "PNM"},   {"pgm", "PNM"},   {"pbm", "PNM"},   {"tga", "TGA"},
        {"wbmp", "WBMP"}, {"webp", "WEBP"}, {"heic", "HEIC"}, {"avif", "AVIF"}, {"mng", "MNG"},
        {"jng", "JNG"},   {"pgx", "PGX"},
    };
    TempFolder dir;
    for (const auto& c : cases) {
        const std::string drawn = dir / (std::string("drawn.") + c.written);
        MakePicture(drawn, 24, 16);
        // A name that says nothing, and one that says something else.
        for (const char* name : {"picture.dat", "picture.svg"}) {
            // The drawn file is moved, not copied, so at any time it has one name only.
            ASSERT_EQ(std::rename(drawn.c_str(), (dir / name).c_str()), 0) << c.written;
            InputFile file(dir / name);
            EXPECT_EQ(file.content().coder, c.coder) << c.written;
            OpenReport report;
            // Ping must report the same size as the full read, although it is meant to do without
            // the pixels.
            for (OpenMode mode : {OpenMode::Ping, OpenMode::Read}) {
                ImagePtr image = OpenImage(file, {mode, 0, 0}, &report);
                // Fatal, because the picture is dereferenced next.
                ASSERT_TRUE(image) << c.written << ": " << report.reason;
                EXPECT_EQ(image->columns, 24u) << c.written;
                EXPECT_EQ(image->rows, 16u) << c.written;
            }
            EXPECT_EQ(report.warning, "") << c.written;
            // Back to the drawn name, from which the next round of the loop renames it again.
            std::rename((dir / name).c_str(), drawn.c_str());
        }
    }
}

// Several of these are formats or scripts that ImageMagick itself can interpret, such as SVG,
// PostScript and drawing commands. "BMW and other cars" begins with BM as a bitmap does, so those
// two letters alone must not be enough.
TEST(PictureSniff, NothingElseIsAPicture) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "hello, this is text\n"},
        {"svg", "<?xml version=\"1.0\"?><svg width=\"9\" height=\"9\"/>"},
        {"svg without prolog", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"},
        {"postscript", "%!PS-Adobe-3.0\nshowpage\n"},
        {"pdf", "%PDF-1.7\n"},
        {"drawing script", "push graphic-context\nviewbox 0 0 9 9\n"},
        {"script", "<?xml version=\"1.0\"?><image><read filename=\"x\"/></image>"},
        {"argument list", "@/etc/passwd"},
        {"shell", "#!/bin/sh\necho hi\n"},
        {"html", "<!DOCTYPE html><html></html>"},
        {"zip", std::string("PK\x03\x04", 4) + "rest"},
        {"bitmap-like text", "BMW and other cars"},
        {"zeros", std::string(300, '\0')},
        {"riff but no webp", "RIFF\x10\0\0\0WAVEfmt "},
        {"iso media, a video", std::string("\0\0\0\x18", 4) + "ftypmp42\0\0\0\0mp42isom"},
    };
    TempFolder dir;
    for (const auto& c : cases) {
        // Every case is called x.png, so a choice made by extension would take them all for PNG.
        WriteFileBytes(dir / "x.png", c.bytes);
        InputFile file(dir / "x.png");
        // An unknown type is no read error: even the empty file has a good status, and only the
        // empty coder tells that it is no picture.
        ASSERT_TRUE(file.status().ok()) << c.what;
        EXPECT_EQ(file.content().coder, "") << c.what;
        OpenReport report;
        EXPECT_FALSE(OpenImage(dir / "x.png", {OpenMode::Ping}, &report)) << c.what;
        // Only the start of the reason is fixed; more text may follow it.
        EXPECT_EQ(report.reason.rfind("not a readable picture", 0), 0u)
            << c.what << ": " << report.reason;
    }
}

TEST(PictureSniff, SignaturesOfTheOtherClaimedTypes) {
    const struct {
        const char* what;
        // A length is given where zero bytes matter: without the 8, the first entry would end
        // after "II+". Some literals are split after an escape, since the f of "ftypjxl" would be
        // read as another hex digit of \x14.
        std::string bytes;
        // The first bytes can be shared: II opens both a TIFF and several raw files, and ftyp
        // opens HEIC, AVIF and Canon's newer raw, so the bytes after them decide. All camera files
        // have the one coder RAW.
        const char* coder;
    } cases[] = {
        {"big tiff", std::string("II+\0\x08\0\0\0", 8), "TIFF"},
        {"big tiff, big end", std::string("MM\0+\0\x08\0\0", 8), "TIFF"},
        {"cursor",
         std::string("\0\0\x02\0\x01\0\x10\x10\0\0\x01\0\x01\0\x30\x01\0\0\x16\0\0\0", 22), "CUR"},
        {"placeable metafile", std::string("\xD7\xCD\xC6\x9A\0\0", 6), "WMF"},
        {"heif brand", std::string("\0\0\0\x18", 4) + "ftypmif1\0\0\0\0mif1heic", "HEIC"},
        {"avif brand", std::string("\0\0\0\x1C", 4) + "ftypavif\0\0\0\0avifmif1miaf", "AVIF"},
        {"jpeg xl codestream", std::string("\xFF\x0A\xFA\x7F\x01\x90", 6), "JXL"},
        {"jpeg xl container",
         std::string("\0\0\0\x0CJXL \r\n\x87\n\0\0\0\x14"
                     "ftypjxl ",
                     20),
         "JXL"},
        {"canon raw 3",
         std::string("\0\0\0\x18", 4) + "ftypcrx \0\0\0\x01"
                                        "crx isom",
         "RAW"},
        {"fuji raw", "FUJIFILMCCD-RAW 0201FF383501", "RAW"},
        {"minolta raw", std::string("\0MRM\0\0\0\0", 8), "RAW"},
        {"olympus raw", std::string("IIRO\x08\0\0\0", 8), "RAW"},
        {"panasonic raw", std::string("IIU\0\x08\0\0\0", 8), "RAW"},
        {"canon raw", std::string("II\x1A\0\0\0HEAPCCDR", 14), "RAW"},
    };
    for (const auto& c : cases) {
        // Bytes such as 0xFF are negative where char is signed; as unsigned char they compare as
        // the numbers they are.
        const auto* bytes = reinterpret_cast<const unsigned char*>(c.bytes.data());
        EXPECT_EQ(SniffPicture(bytes, c.bytes.size(), 100000).coder, c.coder) << c.what;
    }
}

}  // namespace
}  // namespace scalindo
