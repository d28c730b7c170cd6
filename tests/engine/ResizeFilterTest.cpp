// The resize's resampling filter: kept with the stored options only where it is not the
// default, and resizing as ImageMagick's convert does with the same -filter.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/batch/ConvertFile.h"
#include "engine/output/OutputPath.h"
#include "engine/picture/Magick.h"
#include "engine/record/OutputPresets.h"
#include "engine/record/RecipeLines.h"
#include "engine/record/StoredOptions.h"
#include "support/Fixtures.h"

namespace scalindo {
namespace {

using test::TempFolder;

// Hands the block over as raw bytes with an explicit length and reports through `ok` whether it
// was accepted. Callers look at the returned options only after checking that flag.
StoredOptions ReadBlock(const std::string& block, bool* ok) {
    StoredOptions read;
    *ok = ReadOptionsBlock(reinterpret_cast<const uint8_t*>(block.data()), block.size(), read);
    return read;
}

TEST(ResizeFilter, StoredOnlyWhereNotTheDefaultAndReadBack) {
    const ProjectConfig config = DefaultConfig();
    const std::string plain = OptionsBlockBytes(config, StoredOptions());
    EXPECT_EQ(plain.find("filter"), std::string::npos) << "the default keeps older bytes";
    for (const std::string& name : FilterNames()) {
        SCOPED_TRACE(name);
        StoredOptions options;
        ASSERT_TRUE(ParseFilter(name, options.picture.filter));
        options.moreOutputs.push_back(FindPreset("Web 1920", {})->recipe);
        // The extra output gets a filter other than the default, so its line is in the block on
        // each pass, even when the main output's filter is left out.
        options.moreOutputs[0].picture.filter = ResizeFilter::Box;
        const std::string block = OptionsBlockBytes(config, options);
        const bool isDefault = options.picture.filter == ResizeFilter::Lanczos;
        // The newline in front ties the match to the main output's own line. Without it,
        // "filter=box" would also be found inside "output.2.filter=box", and a missing main line
        // would go unnoticed. The newline at the end keeps "lanczos" from matching "lanczos2".
        EXPECT_EQ(block.find("\nfilter=" + name + "\n") != std::string::npos, !isDefault);
        // The first entry of `moreOutputs` is stored as output 2.
        EXPECT_NE(block.find("\noutput.2.filter=box\n"), std::string::npos);
        bool ok = false;
        const StoredOptions read = ReadBlock(block, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(read.picture.filter, options.picture.filter);
        EXPECT_EQ(read.moreOutputs.at(0).picture.filter, ResizeFilter::Box);
        // Writing the options just read must give the same bytes, which also catches a field that
        // the two filter checks above do not look at.
        EXPECT_EQ(OptionsBlockBytes(config, read), block);
        // True for the default filter as well, because the extra output alone has to be stored.
        EXPECT_EQ(NeedsOptionsBlock(config, options), true);
    }
}

TEST(ResizeFilter, NamesReadInAnyCaseAndOthersRefuseTheBlock) {
    const struct {
        const char* line;
        bool ok;
        ResizeFilter filter;
    } cases[] = {
        {"filter=Catrom", true, ResizeFilter::Catrom},
        {"filter=LANCZOS2", true, ResizeFilter::Lanczos2},
        {"filter=lanczos", true, ResizeFilter::Lanczos},
        {"filter=sinc", false, ResizeFilter::Lanczos},  // ImageMagick's, but not offered
        {"filter=", false, ResizeFilter::Lanczos},
        {"filter=box ", false, ResizeFilter::Lanczos},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        bool ok = false;
        // The block is the "SCX1" mark followed by one line with its newline. The value is taken
        // exactly as it stands, so the space after "box" makes it an unknown name.
        const StoredOptions read = ReadBlock(std::string("SCX1") + c.line + "\n", &ok);
        EXPECT_EQ(ok, c.ok);
        // In the refused rows the filter column is not compared.
        if (ok) {
            EXPECT_EQ(read.picture.filter, c.filter);
        }
    }
}

std::vector<uint8_t> Rgb(const Image* image) {
    // Three bytes a pixel, rows packed without padding: 117x78 needs 27378 bytes. Size and "RGB"
    // map must change together, since the export writes through a bare pointer.
    std::vector<uint8_t> bytes(image->columns * image->rows * 3);
    ExceptionPtr exception = NewException();
    ExportImagePixels(image, 0, 0, image->columns, image->rows, "RGB", CharPixel, bytes.data(),
                      exception.get());
    return bytes;
}

// 99 for the same pixels; 0 when the sizes differ or a file cannot be read.
double Psnr(const std::string& a, const std::string& b) {
    ImagePtr x = OpenImage(a, {OpenMode::Read});
    ImagePtr y = OpenImage(b, {OpenMode::Read});
    // Equal sizes also mean equal byte counts, which the loop below relies on when it indexes `q`
    // by the length of `p`.
    if (!x || !y || x->columns != y->columns || x->rows != y->rows) {
        return 0;
    }
    const std::vector<uint8_t> p = Rgb(x.get()), q = Rgb(y.get());
    double squares = 0;
    for (size_t n = 0; n < p.size(); ++n) {
        // The bytes are promoted to int before the subtraction, so 3 - 5 is -2 and adds 4 instead
        // of wrapping round.
        squares += (p[n] - q[n]) * (p[n] - q[n]);
    }
    // This is 255 squared over the mean squared error, in decibels. If every byte is off by 1,
    // `squares` equals the byte count and the result is about 48.1. Identical pixels are answered
    // first, as they would divide by zero.
    return squares == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 * p.size() / squares);
}

ProjectConfig PngOfSize(const std::string& folder, int width, int height) {
    ProjectConfig config = test::ConfigWriting("png", folder);
    config.bResize = 1;
    config.nResizeMode = kResizePixels;
    config.nWidth = width;
    config.nHeight = height;
    // The reference is forced to the exact size too; a side that differed by one pixel would make
    // `Psnr` return 0.
    config.bKeepAspect = 0;
    // The 460x307 cases are larger than the 300x200 sources, so enlarging has to be allowed.
    config.bNoEnlarge = 0;
    return config;
}

// Each filter resizes as convert's -filter does, made smaller and larger; a filter unlike the
// default makes other pixels than the default does.
TEST(ResizeFilter, ResizesAsConvertsFilterDoes) {
    TempFolder in;
    // Sharp detail in 8-bit RGB, so that the default takes the engine's own resize.
    test::RunMagick({"convert", "-seed", "3", "-size", "300x200", "plasma:", "-depth", "8",
                     "PNG24:" + (in / "detail.png")});
    // Noise, where every filter weighs the neighbours differently.
    test::RunMagick({"convert", "-seed", "5", "-size", "300x200", "xc:gray", "+noise", "Random",
                     "-depth", "8", "PNG24:" + (in / "noise.png")});
    const struct {
        const char* filter;
        int width, height;
        bool unlikeDefault;  // far enough from the default to tell apart
    } cases[] = {
        {"lanczos", 117, 78, false}, {"catrom", 117, 78, false},   {"mitchell", 117, 78, false},
        {"triangle", 117, 78, true}, {"box", 117, 78, true},       {"point", 117, 78, true},
        {"gaussian", 117, 78, true}, {"lanczos2", 117, 78, false}, {"hermite", 460, 307, true},
        {"spline", 460, 307, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        // The results in these folders share file names, so each case needs its own set of
        // folders.
        TempFolder out, plain, reference;
        ConvertOptions options;
        ASSERT_TRUE(ParseFilter(c.filter, options.filter));
        const ProjectConfig config = PngOfSize(out.path(), c.width, c.height);
        const std::string input = in / "detail.png";
        const ConvertResult result =
            ConvertFile(input, MakeOutputPath(input, config), config, ExistsRule::Replace, options);
        ASSERT_EQ(result.outcome, ConvertOutcome::Converted) << result.reason;
        // The "!" makes convert take width and height literally, without fitting the picture's
        // proportions.
        const std::string size = "!" + std::to_string(c.width) + "x" + std::to_string(c.height);
        test::RunMagick(
            {"convert", input, "-filter", c.filter, "-resize", size, reference / "detail.png"});
        // 40 dB allows a mean squared error of about 6.5, or roughly 2.5 levels a byte, so small
        // rounding differences pass.
        EXPECT_GE(Psnr(out / "detail.png", reference / "detail.png"), 40.0);
        if (c.unlikeDefault) {
            const std::string noise = in / "noise.png";
            // Converts the same noise twice, first with the filter under test and then with
            // default options, so that the filter is the only difference between the two results.
            for (const auto& [folder, picture] :
                 {std::pair{&out, options}, std::pair{&plain, ConvertOptions()}}) {
                const ProjectConfig writing = PngOfSize(folder->path(), c.width, c.height);
                ASSERT_EQ(ConvertFile(noise, MakeOutputPath(noise, writing), writing,
                                      ExistsRule::Replace, picture)
                              .outcome,
                          ConvertOutcome::Converted);
            }
            // Under 30 dB the mean squared error is above 65, about 8 levels a byte, far more than
            // rounding explains. A filter setting that was ignored would give equal pictures and
            // 99.
            EXPECT_LT(Psnr(out / "noise.png", plain / "noise.png"), 30.0);
        }
    }
}

}  // namespace
}  // namespace scalindo
