/*
 * Lets the vips program turn a picture into a temporary PNG beside it, loads that PNG in this
 * process through ImageMagick and hands it back as a grid of 8-bit RGBA samples. ReadPixels and
 * ReadAsSrgb differ only in the vips operation they give the shared helper. Two checks stand apart
 * from that path: one runs convert over a list of files and goes by its exit status, the other
 * measures the distance of two colours through Little CMS.
 */
#include "support/PixelCheck.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <cstdio>

#include "engine/picture/Magick.h"
#include "platform/FileSystem.h"
#include "support/ToolRun.h"

namespace scalindo::test {
namespace {

// Runs a vips command that writes `path`.check.png, and reads that PNG in this process.
PixelGrid ReadThroughVips(const std::string& path, const std::vector<std::string>& words) {
    const std::string copy = path + ".check.png";
    std::vector<std::string> command = words;
    // The two file names go in behind the program and the operation, so `words` needs at least two
    // entries: {"vips", "icc_transform", "srgb", ...} becomes vips icc_transform IN OUT srgb ...
    command.insert(command.begin() + 2, path);
    command.insert(command.begin() + 3, copy);
    ToolRun run = RunShellCommand(platform::FolderOf(path), ShellWords(command));
    EXPECT_EQ(run.status, 0) << path << ": " << run.err;
    PixelGrid grid;
    ImagePtr image = OpenImage(copy, {OpenMode::ReadFirstFrame});
    // The picture is in memory by now, so the copy goes before the null check and is removed on a
    // failed read too.
    std::remove(copy.c_str());
    if (!image) {
        ADD_FAILURE() << "the PNG libvips made of " << path << " does not read";
        return grid;
    }
    grid.width = static_cast<int>(image->columns);
    grid.height = static_cast<int>(image->rows);
    std::vector<unsigned char> samples(size_t(grid.width) * size_t(grid.height) * 4);
    if (image->matte == MagickFalse) {
        SetImageAlphaChannel(image.get(), OpaqueAlphaChannel);
    }
    TransformImageColorspace(image.get(), sRGBColorspace);
    ExceptionPtr exception = NewException();
    ExportImagePixels(image.get(), 0, 0, image->columns, image->rows, "RGBA", CharPixel,
                      samples.data(), exception.get());
    for (size_t i = 0; i < samples.size(); i += 4) {
        grid.pixels.push_back({samples[i], samples[i + 1], samples[i + 2], samples[i + 3]});
    }
    return grid;
}

}  // namespace

PixelGrid ReadPixels(const std::string& path) {
    return ReadThroughVips(path, {"vips", "copy"});
}

PixelGrid ReadAsSrgb(const std::string& path) {
    return ReadThroughVips(path, {"vips", "icc_transform", "srgb", "--embedded", "--depth", "8"});
}

bool MagickDecodes(const std::string& folder, const std::vector<std::string>& paths,
                   std::string* why) {
    // The null: target discards the pictures, so the files are decoded and nothing is written.
    std::vector<std::string> words = {"convert", "-regard-warnings"};
    words.insert(words.end(), paths.begin(), paths.end());
    words.push_back("null:");
    ToolRun run = RunShellCommand(folder, ShellWords(words));
    *why = run.err;
    return run.status == 0;
}

double DeltaE2000(const Rgba& a, const Rgba& b) {
    // Built on the first call and kept for the later ones; the profiles can be closed once the
    // transform exists.
    static const cmsHTRANSFORM toLab = [] {
        cmsHPROFILE srgb = cmsCreate_sRGBProfile();
        cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
        cmsHTRANSFORM transform = cmsCreateTransform(srgb, TYPE_RGB_8, lab, TYPE_Lab_DBL,
                                                     INTENT_RELATIVE_COLORIMETRIC, 0);
        cmsCloseProfile(srgb);
        cmsCloseProfile(lab);
        return transform;
    }();
    // Both colours lie one after the other, so a single call converts two pixels.
    const unsigned char rgb[6] = {
        static_cast<unsigned char>(a[0]), static_cast<unsigned char>(a[1]),
        static_cast<unsigned char>(a[2]), static_cast<unsigned char>(b[0]),
        static_cast<unsigned char>(b[1]), static_cast<unsigned char>(b[2])};
    cmsCIELab lab[2];
    cmsDoTransform(toLab, rgb, lab, 2);
    return cmsCIE2000DeltaE(&lab[0], &lab[1], 1, 1, 1);
}

}  // namespace scalindo::test
