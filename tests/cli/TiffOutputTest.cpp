// TIFF output through the real executable: RGB(A) samples (never the YCbCr of a JPEG or HEIF
// input), Deflate with the horizontal predictor whatever the input's own coding, and 16 bits
// kept from 10-, 12- and 16-bit inputs (HEIC and AVIF included). libvips must read the same
// colours from the output as from the input.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "engine/picture/Magick.h"
#include "support/Fixtures.h"
#include "support/FormatRuns.h"
#include "support/PixelCheck.h"
#include "support/ToolRun.h"

namespace scalindo {
namespace {

// "deep.png": 16 bits, a gradient of far more than 256 levels under a texture (ImageMagick 6
// refuses a TIFF whose one row is larger than 2.5 times its file, as a flat gradient's is);
// "rgba.png": 8 bits, its right half transparent; "half.png": the mask of that half.
const char kDraw[] =
    "convert -size 16x512 gradient:'#000000'-'#ff8040' -rotate 90 -seed 3 -size 512x16 plasma: "
    "-compose blend -define compose:args=50 -composite -depth 16 PNG48:deep.png && "
    "convert -size 256x16 xc:white xc:black +append half.png && "
    "convert -seed 5 -size 512x16 plasma: half.png -alpha off -compose CopyOpacity -composite "
    "PNG32:rgba.png";

struct TiffInput {
    const char* name;
    const char* make;
    const char* bits;  // the output's BitsPerSample
    bool deep;         // more than 256 levels along the gradient
};

const TiffInput kInputs[] = {
    {"photo.jpg", "convert -seed 5 -size 512x8 plasma: -quality 90 photo.jpg", "8 8 8", false},
    {"deep.png", "true", "16 16 16", true},
    {"ten.avif", "avifenc -d 10 -l deep.png ten.avif", "16 16 16", true},
    {"twelve.avif", "avifenc -d 12 -l deep.png twelve.avif", "16 16 16", true},
    {"ten.heic", "heif-enc -L -p chroma=444 -b 10 deep.png -o ten.heic", "16 16 16", true},
    {"rgba.png", "true", "8 8 8 8", false},
    {"deep-alpha.tif",
     "convert deep.png half.png -alpha off -compose CopyOpacity -composite -compress none "
     "deep-alpha.tif",
     "16 16 16 16", true},
};

// Distinct red levels along the first row, as ImageMagick reads them at 16 bits.
size_t RedLevels(const std::string& path) {
    ImagePtr image = OpenImage(path, {OpenMode::Read});
    if (!image) {
        return 0;
    }
    ExceptionPtr exception = NewException();
    const PixelPacket* row =
        GetVirtualPixels(image.get(), 0, 0, image->columns, 1, exception.get());
    std::set<Quantum> levels;
    for (size_t x = 0; row != nullptr && x < image->columns; ++x) {
        levels.insert(row[x].red);
    }
    return levels.size();
}

TEST(TiffOutputTest, RgbDeflateWithPredictorAndDeepSamplesKept) {
    test::TempFolder dir;
    test::MakeWithShell(dir.path(), kDraw);
    std::vector<std::string> names;
    for (const auto& input : kInputs) {
        test::MakeWithShell(dir.path(), input.make);
        names.push_back(input.name);
    }
    test::ConvertAll(SCALINDO_BATCH_PATH, dir.path(), "out", "tif", {}, names);
    std::vector<std::string> words = {
        "exiftool", "-q", "-m", "-p",
        "$FileName|$Compression|$PhotometricInterpretation|$Predictor|$BitsPerSample"};
    for (const auto& input : kInputs) {
        words.push_back(test::OutputOf("out", input.name, "tif"));
    }
    test::ToolRun tags = test::RunShellCommand(dir.path(), test::ShellWords(words));
    std::map<std::string, std::string> tagsByName;
    std::istringstream lines(tags.out);
    for (std::string line; std::getline(lines, line);) {
        tagsByName[line.substr(0, line.find('|'))] = line.substr(line.find('|') + 1);
    }
    for (const auto& input : kInputs) {
        const std::string output = test::OutputOf("out", input.name, "tif");
        SCOPED_TRACE(output);
        const std::string name = output.substr(output.rfind('/') + 1);
        EXPECT_EQ(tagsByName[name],
                  std::string("Adobe Deflate|RGB|Horizontal differencing|") + input.bits);
        if (input.deep) {
            EXPECT_GT(RedLevels(dir / output), 256u) << "cut to 8 bits";
        }
        const test::PixelGrid before = test::ReadPixels(dir / input.name);
        const test::PixelGrid after = test::ReadPixels(dir / output);
        ASSERT_EQ(after.width, before.width);
        for (int x : {10, 130, 300, 500}) {  // both halves
            EXPECT_LT(test::DeltaE2000(after.At(x, 4), before.At(x, 4)), 1) << "at " << x;
            EXPECT_EQ(after.At(x, 4)[3], before.At(x, 4)[3]) << "alpha at " << x;
        }
    }
}

}  // namespace
}  // namespace scalindo
