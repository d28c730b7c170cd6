// The dry run prints a convert command that makes the same file as the real run: the
// printed line is run by the system's convert program and its result compared with the
// tool's own, pixel by pixel.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>

#include "cli/BatchTool.h"
#include "engine/picture/ColourProfiles.h"
#include "engine/picture/Magick.h"
#include "support/Fixtures.h"

namespace scalindo {
namespace {

using test::RunMagick;
using test::TempFolder;

// Hands the command text to the shell as it stands, with `folder` as the current directory, so
// relative names such as photo.jpg resolve there. Words that need quoting must be quoted
// beforehand, as Tool does. Returns the shell's exit status, or -1 when it did not exit normally,
// for instance when a signal ended it.
int RunShell(const std::string& folder, const std::string& command, std::string* output) {
    std::string captured = folder + "/.out";
    std::string line = "cd " + cli::ShellQuote(folder) + " && " + command + " >" +
                       cli::ShellQuote(captured) + " 2>&1 </dev/null";
    int raw = std::system(line.c_str());
    // A null `output` means the caller does not want the text. It must be read before the capture
    // file is removed below.
    if (output != nullptr) {
        *output = test::ReadFileBytes(captured);
    }
    std::remove(captured.c_str());
    // std::system returns a wait status, not an exit code, so the code has to be taken out of it.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Quoting each argument keeps the shell from reading its characters: an unquoted #00ff00 would
// start a comment and drop the rest of the command.
std::string Tool(const std::vector<std::string>& arguments) {
    std::string command = SCALINDO_BATCH_PATH;
    for (const auto& argument : arguments) {
        command += " " + cli::ShellQuote(argument);
    }
    return command;
}

// Root mean square difference, 0 (same) to 1; 1 when the sizes differ or a file is missing.
double Difference(const std::string& a, const std::string& b) {
    ImagePtr first = OpenImage(a, {OpenMode::Read});
    ImagePtr second = OpenImage(b, {OpenMode::Read});
    if (!first || !second || first->columns != second->columns || first->rows != second->rows) {
        // A difference of 1 fails each limit used in these tests: it is above 0.02, and Psnr turns
        // it into 0 dB, below 40.
        return 1;
    }
    ExceptionPtr exception = NewException();
    double distortion = 1;
    GetImageDistortion(first.get(), second.get(), RootMeanSquaredErrorMetric, &distortion,
                       exception.get());
    return distortion;
}

TEST(DryRunParity, PrintedCommandMakesTheSameFile) {
    TempFolder dir;
    RunMagick({"convert", "-size", "800x600", "plasma:", "-seed", "4", dir / "photo.jpg"});
    // The picture is stored as 60x40 with a tag that makes it 40x60 upright. In a 30x30 box that
    // is 20x30, against 30x20 unturned, so if only one of the two ways turned it the sizes would
    // differ and Difference would give 1.
    RunMagick({"convert", "-size", "60x40", "gradient:red-blue", "-orient", "RightTop",
               dir / "sideways.tif"});
    // The left half is transparent and the right half opaque red. JPG has no alpha, so the left
    // half has to be filled with the background colour the case asks for.
    RunMagick({"convert", "-size", "40x30", "xc:none", "-fill", "red", "-draw",
               "rectangle 20,0 39,29", dir / "corner.png"});
    // The first -profile says the pixels are sRGB, the second converts them to CMYK, and +profile
    // then removes the profile: the JPEG holds CMYK pixels without saying which CMYK.
    RunMagick({"convert", "-size", "48x32", "gradient:#b07050-#5070a0", "-profile",
               SrgbProfile().path, "-profile", StandardCmykProfile().path, "+profile", "icc",
               dir / "cmyk.jpg"});
    // The pages differ in size, so the cases below cover both one file per page and frames of
    // unequal size: in an 80x60 box the first becomes 80x60, while the second, 80x50, already
    // fits.
    RunMagick(
        {"convert", "-size", "160x120", "xc:red", "-size", "80x50", "xc:blue", dir / "pages.tif"});
    const struct {
        std::string input;
        std::vector<std::string> options;
        std::vector<std::string> outputs;
    } cases[] = {
        {"photo.jpg", {"-r", "200x200", "--quality", "70", "--strip"}, {"photo.jpg"}},
        // JPEG's size define searches the quality as the program does.
        {"photo.jpg",
         {"-r", "200x200", "--progressive", "--subsampling", "4:4:4", "--max-bytes", "4K"},
         {"photo.jpg"}},
        {"sideways.tif", {"-f", "png", "-r", "30x30"}, {"sideways.png"}},
        {"corner.png", {"--background", "#00ff00"}, {"corner.jpg"}},
        {"cmyk.jpg", {"-f", "png"}, {"cmyk.png"}},
        {"pages.tif", {"-f", "png", "-r", "80x60"}, {"pages-0.png", "pages-1.png"}},
        {"pages.tif", {"-f", "gif", "-r", "80x60"}, {"pages.gif"}},  // one canvas
    };
    for (const auto& c : cases) {
        // New folders for each case, because several cases write the same name, such as photo.jpg,
        // and a file left from one could pass for the result of the next.
        TempFolder out;
        TempFolder reference;
        // The -n must stay the first argument: the real run below replaces element 0 and leaves
        // the others alone.
        std::vector<std::string> arguments = {"-n", "-o", out.path()};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.push_back(c.input);
        std::string printed;
        ASSERT_EQ(RunShell(dir.path(), Tool(arguments), &printed), 0) << c.input << printed;
        ASSERT_EQ(RunShell(dir.path(), printed, nullptr), 0) << printed;
        for (const auto& name : c.outputs) {
            // The printed command names the folder `out`, and the real run writes there too, so
            // the command's file is moved away first. The rename also fails when the command made
            // no file of the expected name.
            ASSERT_EQ(std::rename((out / name).c_str(), (reference / name).c_str()), 0)
                << printed << " made no " << name;
        }
        // Takes the place of -n, so that the real run gets the same output folder, options and
        // input as the dry run.
        arguments[0] = "--overwrite=yes";
        std::string report;
        ASSERT_EQ(RunShell(dir.path(), Tool(arguments), &report), 0) << report;
        for (const auto& name : c.outputs) {
            // 0.02 of the full range is about 5 levels of 255, or 34 dB: looser than the 40 dB
            // asked for in the tests below.
            EXPECT_LT(Difference(out / name, reference / name), 0.02) << printed;
        }
    }
}

// Where convert has no size target, the line says so in a comment after the command, which
// the shell still runs as it is.
TEST(DryRunParity, SizeTargetConvertCannotMeetIsSaid) {
    TempFolder dir;
    RunMagick({"convert", "-size", "80x60", "gradient:red-blue", dir / "a.png"});
    const struct {
        const char* format;
        // The very end of the printed text, without its newline. For jpg it stops at the file
        // name, so a comment after the command would fail the case.
        std::string ending;
    } cases[] = {
        {"jpg", "/out/a.jpg"},
        {"webp", "/out/a.webp  # at most 500 KB: the quality is found by encoding, 80 at the most"},
        {"png",
         "/out/a.png  # at most 500 KB, else the file fails: the format has no quality to "
         "lower"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        std::string printed;
        ASSERT_EQ(RunShell(dir.path(),
                           Tool({"-n", "-o", dir / "out", "-f", c.format, "--max-bytes", "500K",
                                 "a.png"}),
                           &printed),
                  0)
            << printed;
        // Without this check a shorter text would make the unsigned subtraction below wrap round,
        // and substr would throw instead of the test reporting what was printed.
        ASSERT_GE(printed.size(), c.ending.size() + 1) << printed;
        // The extra 1 is the closing newline: for /out/a.jpg, 10 characters, the last 11 are
        // compared.
        EXPECT_EQ(printed.substr(printed.size() - c.ending.size() - 1), c.ending + "\n");
        EXPECT_EQ(RunShell(dir.path(), printed, nullptr), 0) << printed;
    }
}

// Decibels between two files' pixels: 40 is a difference no one sees.
double Psnr(const std::string& a, const std::string& b) {
    const double rms = Difference(a, b);
    // A difference of 0.1 gives 20 dB and 0.01 gives 40 dB. Equal pictures have no finite value,
    // as the logarithm of 0 is not finite, so 99 stands for them.
    return rms <= 0 ? 99.0 : -20 * std::log10(rms);
}

// Where the program's own road makes the pixels, the dry run says so after the command, in a
// line the shell takes as a comment; the command's file still matches the road's at 40 dB.
TEST(DryRunParity, TheProgramsOwnRoadIsToldAndMatchesThePrintedCommand) {
    TempFolder dir;
    RunMagick({"convert", "-size", "800x600", "plasma:", "-seed", "4", "-blur", "0x1", "-quality",
               "95", dir / "photo.jpg"});
    RunMagick({"convert", dir / "photo.jpg", "-sampling-factor", "1x1", "-colorspace", "Gray",
               dir / "grey.jpg"});
    // The PNG24: prefix makes ImageMagick write 8-bit RGB whatever it would have picked for these
    // pixels.
    RunMagick({"convert", dir / "photo.jpg", "PNG24:" + (dir / "photo.png")});
    RunMagick({"convert", dir / "photo.jpg", "-quality", "90", dir / "photo.webp"});
    RunMagick(
        {"convert", dir / "photo.jpg", "-interlace", "PNG", "PNG24:" + (dir / "interlaced.png")});
    RunMagick({"convert", dir / "photo.jpg", "-depth", "16", dir / "deep.tif"});
    RunMagick({"convert", dir / "photo.jpg", "-quality", "90", dir / "photo.heic"});
    // The expected scale is not the smallest that covers the target: 2/8 would already give
    // 200x150, yet 3/8 is expected, which leaves the resize a reduction of 1.5. Likewise the
    // 360x270 case expects 5/8, although 4/8 gives 400x300.
    const std::string turbo =
        "# the program's own road: TurboJPEG decodes 800x600 at 3/8 (300x225) to 8-bit RGB";
    // Shared by the cases with a 200x200 box: 800x600 keeps its proportions, so the width decides
    // and the result is 200x150.
    const std::string resize = "; the engine's Lanczos3 resizes to 200x150";
    // The rows with an empty road are those where a comment must not appear: a grey JPEG, a filter
    // chosen by the user, and an enlargement.
    const struct {
        std::string input;
        std::vector<std::string> options;
        std::string output;
        std::string road;  // the comment line; empty: none, ImageMagick does the work
    } cases[] = {
        {"photo.jpg",
         {"-r", "200x200", "--quality", "90"},
         "photo.jpg",
         turbo + resize + "; written as JPG at quality 90"},
        // A scale of eighths that is not a power of two's.
        {"photo.jpg",
         {"-r", "360x360", "--quality", "90"},
         "photo.jpg",
         "# the program's own road: TurboJPEG decodes 800x600 at 5/8 (500x375) to 8-bit RGB; "
         "the engine's Lanczos3 resizes to 360x270; written as JPG at quality 90"},
        {"photo.jpg",
         {"-r", "200x200", "-f", "png", "--strip"},
         "photo.png",
         turbo + resize + "; then ImageMagick: metadata stripped; written as PNG"},
        // A grey JPEG is read with a palette: ImageMagick resizes it.
        {"grey.jpg", {"-r", "200x200", "-f", "png"}, "grey.png", ""},
        {"photo.png",
         {"-r", "200x200", "-f", "png"},
         "photo.png",
         "# the program's own road: libpng decodes 800x600 row by row, each shrunk by 2x2 boxes "
         "as it arrives (400x300), 8-bit" +
             resize + "; written as PNG"},
        // Interlaced rows come in passes: ImageMagick decodes, the fast resize resizes.
        {"interlaced.png",
         {"-r", "200x200", "-f", "png"},
         "interlaced.png",
         "# the program's own road: ImageMagick decodes PNG 800x600" + resize + "; written as PNG"},
        {"photo.webp",
         {"-r", "200x200", "-f", "png"},
         "photo.png",
         "# the program's own road: libwebp decodes 800x600 scaling to 300x225 as it goes to "
         "8-bit RGB" +
             resize + "; written as PNG"},
        {"deep.tif",
         {"-r", "200x200", "-f", "png"},
         "deep.png",
         "# the program's own road: libtiff decodes 800x600 row by row, each shrunk by 2x2 boxes "
         "as it arrives (400x300), 16-bit" +
             resize + "; written as PNG"},
        {"photo.heic",
         {"-r", "200x200", "-f", "png"},
         "photo.png",
         "# the program's own road: libheif decodes 800x600 to 8-bit RGB, each row shrunk by 2x2 "
         "boxes (400x300)" +
             resize + "; written as PNG"},
        {"photo.jpg", {"-r", "200x200", "-f", "png", "--filter", "catrom"}, "photo.png", ""},
        {"photo.jpg", {"-r", "1000x1000", "--enlarge", "-f", "png"}, "photo.png", ""},
    };
    for (const auto& c : cases) {
        // The box tells apart rows with the same input, so each row's options must begin with -r
        // and its size.
        SCOPED_TRACE(c.input + " " + c.options[1]);
        TempFolder out;
        TempFolder reference;
        std::vector<std::string> arguments = {"-n", "-o", out.path()};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.push_back(c.input);
        std::string printed;
        ASSERT_EQ(RunShell(dir.path(), Tool(arguments), &printed), 0) << printed;
        const size_t lineEnd = printed.find('\n');
        ASSERT_NE(lineEnd, std::string::npos) << printed;
        // Everything after the first newline is compared, so a second comment line, or any comment
        // where `road` is empty, fails the case.
        EXPECT_EQ(printed.substr(lineEnd + 1), c.road.empty() ? "" : c.road + "\n");
        // The whole printed text is run, comment line included, which shows that it can be pasted
        // into a shell unchanged.
        ASSERT_EQ(RunShell(dir.path(), printed, nullptr), 0) << printed;
        ASSERT_EQ(std::rename((out / c.output).c_str(), (reference / c.output).c_str()), 0)
            << printed;
        arguments[0] = "--overwrite=yes";
        std::string report;
        ASSERT_EQ(RunShell(dir.path(), Tool(arguments), &report), 0) << report;
        // 40 dB is a root mean square difference of 0.01, about 2.5 levels of 255.
        EXPECT_GE(Psnr(out / c.output, reference / c.output), 40.0) << printed;
    }
}

// Several outputs of one file share one read: the largest output's road, the others made from
// its picture. The dry run says so for each, and each printed command makes its file within
// 40 dB of the real run's.
TEST(DryRunParity, SeveralOutputsSayWhereEachGetsItsPixels) {
    TempFolder dir;
    RunMagick({"convert", "-size", "800x600", "plasma:", "-seed", "4", "-blur", "0x1", "-quality",
               "95", dir / "photo.jpg"});
    RunMagick({"convert", dir / "photo.jpg", "-quality", "90", dir / "photo.heic"});
    const struct {
        std::string input;
        std::string road;  // the first output's words
    } cases[] = {
        {"photo.jpg", "TurboJPEG decodes 800x600 at 3/8 (300x225) to 8-bit RGB"},
        {"photo.heic",
         "libheif decodes 800x600 to 8-bit RGB, each row shrunk by 2x2 boxes (400x300)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        TempFolder out;
        TempFolder reference;
        // The words after --and describe the second output. It gives no format of its own, yet a
        // PNG is expected, so -f carries over from the first. The two --name patterns keep the
        // outputs from having the same file name.
        std::vector<std::string> arguments = {"-n", "-o",      out.path(), "-f",           "png",
                                              "-r", "200x200", "--name",   "{name}-big",   "--and",
                                              "-r", "100x100", "--name",   "{name}-small", c.input};
        std::string printed;
        ASSERT_EQ(RunShell(dir.path(), Tool(arguments), &printed), 0) << printed;
        const std::string base = c.input.substr(0, c.input.find('.'));
        std::vector<std::string> lines;
        // Keeps only text that ends in a newline; an unfinished last line would not be counted.
        for (size_t at = 0, end; (end = printed.find('\n', at)) != std::string::npos;
             at = end + 1) {
            lines.push_back(printed.substr(at, end - at));
        }
        ASSERT_EQ(lines.size(), 4u) << printed;
        EXPECT_EQ(lines[1], "# the program's own road: " + c.road +
                                "; the engine's Lanczos3 resizes to 200x150; written as PNG");
        // The second output starts from the finished 200x150 picture, not from the larger decoded
        // one, and halves it to 100x75.
        EXPECT_EQ(lines[3],
                  "# the program's own road: made from output 1's picture (200x150); the "
                  "engine's Lanczos3 resizes to 100x75; written as PNG");
        ASSERT_EQ(RunShell(dir.path(), printed, nullptr), 0) << printed;
        // Both files must leave `out` before the real run, which writes the same two names.
        for (const std::string name : {base + "-big.png", base + "-small.png"}) {
            ASSERT_EQ(std::rename((out / name).c_str(), (reference / name).c_str()), 0) << name;
        }
        arguments[0] = "--overwrite=yes";
        std::string report;
        ASSERT_EQ(RunShell(dir.path(), Tool(arguments), &report), 0) << report;
        // The small output is checked as strictly as the big one, although the real run resizes it
        // from an already resized picture.
        for (const std::string name : {base + "-big.png", base + "-small.png"}) {
            EXPECT_GE(Psnr(out / name, reference / name), 40.0) << name;
        }
    }
}

}  // namespace
}  // namespace scalindo
