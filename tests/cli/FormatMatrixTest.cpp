// Every input format into every output format under every option, through the real
// executable: small pictures drawn by the test (four coloured quadrants, the bottom right one
// transparent where the input has alpha) are converted in one scalindo-batch run per option and
// output format, and each output is judged by readers other than the program's own:
// ImageMagick and libvips must open it, libvips (with its own colour management) must see it
// upright at the right size with the quadrants' colours within a CIEDE2000 of 2 of the
// reference, exiftool must find the metadata the format carries, and the frames and their
// durations must be those of the input. Every cell is judged; the failing ones are listed
// together in one table at the end. Cells the program does not manage yet are in kKnownGaps
// with the reason, reported but not failed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "engine/record/OutputFormats.h"
#include "support/Apng.h"
#include "support/ColourDifference.h"
#include "support/DngFixture.h"
#include "support/Fixtures.h"
#include "support/OutsideReaders.h"
#include "support/ToolRun.h"

namespace scalindo {
namespace {

using test::MagickFrame;
using test::Rgb8;
using test::TagCount;
using test::Tags;
using test::TempFolder;
using test::VipsPicture;

// ---------------------------------------------------------------------------------------------
// What each output format carries. The columns of the matrix are the program's own format
// table, so a format added there gets its column; one this table does not know is expected
// to carry everything, in one file per frame.

enum class Frames {
    kFiles,      // one file per frame: name-0.ext, name-1.ext, ...
    kPages,      // one file, every frame a page of its own size
    kAnimation,  // one file, the frames on one canvas with their durations and loop count
};

struct OutputRow {
    const char* ext;
    bool alpha;    // keeps transparency (else laid over the background colour)
    bool profile;  // carries an ICC profile (else the pixels are made sRGB)
    bool exif, xmp, iptc;
    Frames frames;
};

// clang-format off
const OutputRow kOutputRows[] = {
    // ext    alpha  profile exif   xmp    iptc   frames
    {"jpg",   false, true,   true,  true,  true,  Frames::kFiles},
    {"bmp",   false, false,  false, false, false, Frames::kFiles},
    {"gif",   true,  false,  false, false, false, Frames::kAnimation},
    {"jp2",   true,  false,  false, false, false, Frames::kFiles},
    {"tif",   true,  true,   true,  true,  true,  Frames::kPages},
    {"png",   true,  true,   true,  true,  false, Frames::kAnimation},
    {"ico",   true,  false,  false, false, false, Frames::kPages},
    {"webp",  true,  true,   true,  true,  false, Frames::kAnimation},
    {"avif",  true,  true,   true,  true,  false, Frames::kFiles},
    {"heic",  true,  true,   true,  true,  false, Frames::kFiles},
    {"jxl",   true,  false,  true,  true,  false, Frames::kAnimation},
};
// clang-format on

OutputRow OutputRowOf(const std::string& ext) {
    for (const auto& row : kOutputRows) {
        if (ext == row.ext) {
            return row;
        }
    }
    return {nullptr, true, true, true, true, false, Frames::kFiles};
}

// ImageMagick 6 has no reader for these: its check is left out.
const std::set<std::string> kNoMagickReader = {"jxl"};

// ---------------------------------------------------------------------------------------------
// What each input holds. `first` is the upright first frame in the input's own colour space
// (ImageMagick words); the reference colours are libvips' sRGB rendering of it, saved as a
// TIFF. `recipe` is the shell text that makes the input from it ({first} stands for it).

// Four quadrants, top left, top right, bottom left, bottom right, each `tile` ("32x24").
std::string Quadrants(const char* a, const char* b, const char* c, const char* d,
                      const char* tile = "32x24") {
    auto xc = [](const char* colour) { return std::string(" xc:'") + colour + "'"; };
    return std::string("\\( -size ") + tile + " \\(" + xc(a) + xc(b) + " +append \\) \\(" + xc(c) +
           xc(d) + " +append \\) -append +repage \\)";
}
const std::string kColours =
    Quadrants("rgb(200,60,50)", "rgb(60,170,80)", "rgb(50,80,190)", "rgb(230,200,60)");
// The bottom right quadrant made transparent; its colour stays hidden under it.
const std::string kHole =
    " -alpha set \\( +clone -fill white -colorize 100 -fill black -draw 'rectangle 32,24 63,47' "
    "\\) -alpha off -compose CopyOpacity -composite";
const char kCmykProfile[] = "/usr/share/color/icc/ghostscript/default_cmyk.icc";
const char kCameraTags[] =
    "-EXIF:Make=MakerQX -EXIF:Model=ModelQX9 '-EXIF:DateTimeOriginal=2011:03:17 08:09:10' "
    "-GPSLatitude=48.8583 -GPSLatitudeRef=N -GPSLongitude=2.2945 -GPSLongitudeRef=E";
const char kExiftool[] = "exiftool -q -q -overwrite_original ";

struct FrameShape {
    int width, height;
    int delayMs;  // 0: the input has no timing
};
const std::vector<FrameShape> kStill = {{64, 48, 0}};
const std::vector<FrameShape> kThreeFrames = {{64, 48, 100}, {64, 48, 200}, {64, 48, 300}};

// What each input holds: transparency (the bottom right quadrant), colours that need a
// profile other than sRGB, the EXIF Make (or nullptr), EXIF DateTimeOriginal, GPS, an XMP
// dc:creator, an IPTC by-line, its frames (upright) and the animation's loop count.
struct InputHolds {
    const char* name;
    bool alpha, wideGamut;
    const char* make;
    bool dated, gps, xmp, iptc;
    std::vector<FrameShape> frames;
    int loops;
};

// clang-format off
const InputHolds kInputHolds[] = {
    // name            alpha  wide   make        dated  gps    xmp    iptc   frames  loops
    {"camera.jpg",     false, true,  "MakerQX",  true,  true,  true,  true,  kStill, 0},
    {"alpha.png",      true,  false, "MakerQX",  true,  false, false, false, kStill, 0},
    {"grey-alpha.png", true,  false, nullptr,    false, false, false, false, kStill, 0},
    {"deep.tif",       true,  false, "MakerQX",  false, false, true,  false, kStill, 0},
    {"cmyk.jpg",       false, true,  nullptr,    false, false, false, false, kStill, 0},
    {"flip.gif",       false, false, nullptr,    false, false, false, false, kThreeFrames, 2},
    {"spin.webp",      false, false, "MakerQX",  false, false, false, false, kThreeFrames, 2},
    {"blink.png",      false, false, nullptr,    false, false, false, false, kThreeFrames, 2},
    {"pages.tif",      false, false, nullptr,    false, false, false, false,
                                                             {{64, 40, 0}, {40, 48, 0}}, 0},
    {"phone.heic",     true,  true,  "MakerQX",  true,  true,  false, false, kStill, 0},
    {"nclx.avif",      true,  true,  nullptr,    false, false, false, false, kStill, 0},
    {"raw.dng",        false, false, "Scalindo", false, false, false, false, kStill, 0},
    {"plain.jxl",      false, false, nullptr,    false, false, false, false, kStill, 0},
};
// clang-format on

// How each input is made, in the order of kInputHolds.
struct InputRecipe {
    std::string first;   // empty: no reference rendering (the DNG: only its hues are checked)
    std::string recipe;  // shell text
    std::function<void(const TempFolder&)> finish = nullptr;  // what the shell cannot make
};

struct InputRow : InputHolds, InputRecipe {};

// Three frames of one size drawn as PNG files anim-0.png ... for the animation makers.
const std::string kAnimFrames =
    "convert {first} PNG24:anim-0.png && convert -size 64x48 xc:'rgb(60,170,80)' PNG24:anim-1.png "
    "&& convert -size 64x48 xc:'rgb(50,80,190)' PNG24:anim-2.png";

void FinishApng(const TempFolder& dir) {
    std::vector<std::string> frames;
    for (int i = 0; i < 3; ++i) {
        frames.push_back(test::ReadFileBytes(dir / ("anim-" + std::to_string(i) + ".png")));
    }
    test::WriteFileBytes(dir / "blink.png", test::MakeApngBytes(frames, {10, 20, 30}, 2));
}

const std::vector<InputRecipe> kInputRecipes = {
    // camera.jpg: stored sideways, orientation 6.
    {kColours + " -profile p3.icc",
     "convert {first} -rotate -90 camera.jpg && " + std::string(kExiftool) +
         "-Orientation#=6 -XMP:Creator=CreatorQX -IPTC:By-line=BylineQX " + kCameraTags +
         " camera.jpg"},
    // alpha.png: stored sideways, orientation 8 in its eXIf chunk.
    {kColours + kHole,
     "convert {first} -rotate 90 PNG32:alpha.png && " + std::string(kExiftool) +
         "-EXIF:Orientation#=8 -EXIF:Make=MakerQX '-EXIF:DateTimeOriginal=2011:03:17 08:09:10' "
         "alpha.png"},
    // grey-alpha.png
    {Quadrants("rgb(60,60,60)", "rgb(120,120,120)", "rgb(180,180,180)", "rgb(220,220,220)") +
         " -colorspace gray" + kHole,
     "convert {first} -define png:color-type=4 grey-alpha.png"},
    // deep.tif
    {kColours + kHole + " -depth 16", "convert {first} deep.tif && " + std::string(kExiftool) +
                                          "-EXIF:Make=MakerQX -XMP:Creator=CreatorQX deep.tif"},
    // cmyk.jpg
    {Quadrants("cmyk(10%,80%,70%,5%)", "cmyk(70%,10%,80%,5%)", "cmyk(80%,60%,5%,5%)",
               "cmyk(5%,15%,80%,5%)") +
         " -profile " + kCmykProfile,
     "convert {first} cmyk.jpg"},
    // flip.gif
    {kColours,
     "convert -delay 10 {first} -delay 20 -size 64x48 xc:'rgb(60,170,80)' -delay 30 "
     "xc:'rgb(50,80,190)' -loop 2 flip.gif"},
    // spin.webp
    {kColours, kAnimFrames +
                   " && img2webp -loop 2 -lossless -d 100 anim-0.png -d 200 anim-1.png -d 300 "
                   "anim-2.png -o spin.webp && " +
                   kExiftool + "-EXIF:Make=MakerQX spin.webp"},
    // blink.png
    {kColours, kAnimFrames, FinishApng},
    // pages.tif: a second page taller than the first, so an animation's canvas must hold both.
    {Quadrants("rgb(200,60,50)", "rgb(60,170,80)", "rgb(50,80,190)", "rgb(230,200,60)", "32x20"),
     "convert {first} -size 40x48 xc:'rgb(50,80,190)' pages.tif"},
    // phone.heic
    {kColours + kHole + " -profile p3.icc",
     "convert {first} PNG32:phone-in.png && heif-enc -q 95 -p chroma=444 phone-in.png -o "
     "phone.heic && " +
         std::string(kExiftool) + kCameraTags + " phone.heic"},
    // nclx.avif: P3 told by the nclx colour tag alone, no ICC profile in the file.
    {kColours + kHole + " -profile p3.icc",
     "convert {first} +profile icc PNG32:nclx-in.png && avifenc -s 8 --min 0 --max 8 -y 444 "
     "--cicp 12/13/6 nclx-in.png nclx.avif"},
    // raw.dng: its left half saw red light, its right half blue; its Make is the maker's.
    {"", "true",
     [](const TempFolder& dir) {
         test::WriteFileBytes(dir / "raw.dng", test::MakeDngBytes(64, 48, 1));
     }},
    // plain.jxl
    {kColours, "convert {first} PNG24:plain-in.png && cjxl -d 0 plain-in.png plain.jxl"},
};

// Both tables as one row per input.
const std::vector<InputRow>& InputRows() {
    static const std::vector<InputRow> rows = [] {
        std::vector<InputRow> joined;
        for (size_t i = 0; i < std::size(kInputHolds); ++i) {
            joined.push_back({kInputHolds[i], kInputRecipes.at(i)});
        }
        return joined;
    }();
    return rows;
}

// ---------------------------------------------------------------------------------------------
// The options: each a run of its own per output format.

struct OptionRow {
    const char* name;
    std::vector<std::string> words;
    Rgb8 background;  // under transparency the format cannot keep
    bool strip, srgb;
};

const OptionRow kOptionRows[] = {
    {"default", {}, {255, 255, 255}, false, false},
    {"--strip", {"--strip"}, {255, 255, 255}, true, false},
    {"--srgb", {"--srgb"}, {255, 255, 255}, false, true},
    {"--background", {"--background", "#ff00ff"}, {255, 0, 255}, false, false},
};

// ---------------------------------------------------------------------------------------------
// Cells the program does not manage yet, with the reason; the first entry that matches a cell
// names it. Each field is "*" (every input, output format or option) or names separated by
// commas. A listed cell that fails is reported as a known gap; one that passes is reported
// so that it can be taken off the list.

struct KnownGap {
    const char* input;
    const char* output;
    const char* option;
    const char* reason;
};

const KnownGap kKnownGaps[] = {
    // A multi-page TIFF holds pages, not an animation: written as PNG it stays one file per
    // page, where the formats only animations hold (GIF, WebP) fit them on one canvas.
    {"pages.tif", "png", "*", "pages written as PNG are one file per page, not an animated PNG"},
};

// True when `pattern` is "*" or one of its comma-separated names is `value`.
bool Matches(const char* pattern, const std::string& value) {
    if (std::strcmp(pattern, "*") == 0) {
        return true;
    }
    std::istringstream names(pattern);
    for (std::string name; std::getline(names, name, ',');) {
        if (name == value) {
            return true;
        }
    }
    return false;
}

const KnownGap* KnownGapOf(const std::string& input, const std::string& output,
                           const std::string& option) {
    for (const auto& gap : kKnownGaps) {
        if (Matches(gap.input, input) && Matches(gap.output, output) &&
            Matches(gap.option, option)) {
            return &gap;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Readers.

std::string Stem(const std::string& name) {
    return name.substr(0, name.rfind('.'));
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

// ---------------------------------------------------------------------------------------------
// One cell: an input converted to one output format under one option.

struct Cell {
    const InputRow* input;
    OutputRow output;
    std::string ext;
    const OptionRow* option;
    std::string folder;              // the run's output folder, relative to the test's
    std::vector<std::string> files;  // the outputs it should give, relative to the test's
    std::vector<std::string> failures;
};

// The centre of quadrant q (0 to 3) of an upright picture of that size.
int CentreX(const FrameShape& frame, int q) {
    return frame.width * (q % 2 ? 3 : 1) / 4;
}
int CentreY(const FrameShape& frame, int q) {
    return frame.height * (q / 2 ? 3 : 1) / 4;
}
const char* const kQuadrantNames[4] = {"top left", "top right", "bottom left", "bottom right"};

std::string Fixed(double value) {
    std::ostringstream text;
    text.precision(1);
    text << std::fixed << value;
    return text.str();
}

std::string ColourText(const Rgb8& colour) {
    return "(" + Fixed(colour.r) + "," + Fixed(colour.g) + "," + Fixed(colour.b) + ")";
}

class FormatMatrixTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(std::size(kInputHolds), kInputRecipes.size()) << "one recipe per input";
        for (const char* tool :
             {"exiftool", "vipsthumbnail", "heif-enc", "avifenc", "cjxl", "img2webp", "identify"}) {
            const std::string check = std::string("command -v ") + tool;
            ASSERT_EQ(test::RunShellCommand(dir.path(), check).status, 0)
                << tool << " is needed (scripts/install-deps.sh test)";
        }
        // Display P3, from libvips' own profiles: no such file is installed.
        test::ToolRun p3 = test::RunShellCommand(
            dir.path(),
            "(convert -size 1x1 xc:white PNG24:p3-src.png && vips icc_transform p3-src.png "
            "p3-out.png p3 "
            "--input-profile srgb && exiftool -b -ICC_Profile p3-out.png > p3.icc)");
        ASSERT_EQ(p3.status, 0) << p3.err;
        for (const auto& input : InputRows()) {
            MakeInput(input);
        }
        ReadReferences();
    }

    void MakeInput(const InputRow& input) {
        std::string script = Replace(input.recipe, "{first}", input.first);
        if (!input.first.empty()) {
            script += " && convert " + input.first + " ref-" + Stem(input.name) + ".tif";
        }
        // In a subshell, so that the errors of every step are captured.
        test::ToolRun made = test::RunShellCommand(dir.path(), "(" + script + ")");
        ASSERT_EQ(made.status, 0) << input.name << ": " << made.err;
        if (input.finish) {
            input.finish(dir);
        }
        ASSERT_TRUE(test::PathExistsForTest(dir / input.name)) << input.name;
    }

    // libvips' sRGB rendering of each upright first frame drawn in its own colour space.
    void ReadReferences() {
        std::vector<std::string> refs;
        for (const auto& input : InputRows()) {
            if (!input.first.empty()) {
                refs.push_back("ref-" + Stem(input.name) + ".tif");
            }
        }
        test::RenderWithVips(dir.path(), refs, test::ReadAllTags(dir.path(), refs));
        for (const auto& input : InputRows()) {
            if (input.first.empty()) {
                continue;
            }
            VipsPicture picture;
            std::string why;
            ASSERT_TRUE(
                test::ReadVipsFile(dir / ("ref-" + Stem(input.name) + ".v"), &picture, &why))
                << input.name << ": " << why;
            for (int q = 0; q < 4; ++q) {
                double alpha;
                references[input.name][q] =
                    picture.At(CentreX(input.frames[0], q), CentreY(input.frames[0], q), &alpha);
            }
        }
    }

    std::vector<Cell> RunEveryCell() {
        std::vector<Cell> cells;
        for (const auto& option : kOptionRows) {
            for (const auto& entry : OutputFormats().entries) {
                const std::string ext = entry.szExt;
                const std::string folder =
                    std::string(option.name).substr(option.name[0] == '-' ? 2 : 0) + "-" + ext;
                std::vector<std::string> words = {SCALINDO_BATCH_PATH,
                                                  "--no-resize",
                                                  "--overwrite",
                                                  "yes",
                                                  "-o",
                                                  folder,
                                                  "-f",
                                                  ext};
                words.insert(words.end(), option.words.begin(), option.words.end());
                for (const auto& input : InputRows()) {
                    words.push_back(input.name);
                }
                test::ToolRun run = test::RunShellCommand(dir.path(), test::ShellWords(words));
                for (const auto& input : InputRows()) {
                    cells.push_back(PlanCell(input, ext, option, folder, run));
                }
            }
        }
        return cells;
    }

    Cell PlanCell(const InputRow& input, const std::string& ext, const OptionRow& option,
                  const std::string& folder, const test::ToolRun& run) {
        Cell cell{&input, OutputRowOf(ext), ext, &option, folder, {}, {}};
        const std::string stem = folder + "/" + Stem(input.name);
        if (input.frames.size() > 1 && cell.output.frames == Frames::kFiles) {
            for (size_t i = 0; i < input.frames.size(); ++i) {
                cell.files.push_back(stem + "-" + std::to_string(i) + "." + ext);
            }
        } else {
            cell.files.push_back(stem + "." + ext);
        }
        for (const auto& file : cell.files) {
            if (!test::PathExistsForTest(dir / file)) {
                std::string line;
                std::istringstream lines(run.out + run.err);
                for (std::string each; std::getline(lines, each);) {
                    if (each.find(input.name) != std::string::npos) {
                        line = each;
                    }
                }
                cell.failures.push_back("no " + file.substr(folder.size() + 1) + " (" + line + ")");
            }
        }
        return cell;
    }

    void JudgeEveryCell(std::vector<Cell>& cells) {
        std::vector<std::string> all;
        std::vector<std::string> magickReadable;
        for (const auto& cell : cells) {
            if (!cell.failures.empty()) {
                continue;
            }
            for (const auto& file : cell.files) {
                all.push_back(file);
                if (kNoMagickReader.count(cell.ext) == 0) {
                    magickReadable.push_back(file);
                }
            }
        }
        const auto tags = test::ReadAllTags(dir.path(), all);
        test::RenderWithVips(dir.path(), all, tags);
        const auto magick = test::IdentifyAll(dir.path(), magickReadable);
        for (auto& cell : cells) {
            if (!cell.failures.empty()) {
                continue;
            }
            JudgeMagick(cell, magick);
            VipsPicture first;
            std::string why;
            if (!test::ReadVipsFile(dir / (Stem(cell.files[0]) + ".v"), &first, &why)) {
                cell.failures.push_back(why);
            } else {
                JudgeSize(cell, first);
                JudgeColours(cell, first);
                JudgeFrames(cell, first);
            }
            for (const auto& file : cell.files) {
                auto found = tags.find(file);
                JudgeMetadata(cell, found == tags.end() ? Tags{} : found->second);
            }
        }
    }

    void JudgeMagick(Cell& cell, const std::map<std::string, std::vector<MagickFrame>>& magick) {
        if (kNoMagickReader.count(cell.ext) != 0) {
            return;
        }
        for (size_t i = 0; i < cell.files.size(); ++i) {
            auto found = magick.find(cell.files[i]);
            if (found == magick.end() || found->second.empty()) {
                cell.failures.push_back("ImageMagick cannot read " + cell.files[i]);
                continue;
            }
            const FrameShape want = ExpectedShape(cell, i);
            const MagickFrame& frame = found->second[0];
            const bool canvas = cell.output.frames == Frames::kAnimation;
            const int width = canvas ? frame.canvasWidth : frame.width;
            const int height = canvas ? frame.canvasHeight : frame.height;
            if (width != want.width || height != want.height) {
                cell.failures.push_back("ImageMagick reads " + std::to_string(width) + "x" +
                                        std::to_string(height));
            }
            if (cell.output.frames == Frames::kPages && cell.input->frames.size() > 1) {
                JudgePages(cell, found->second);
            }
        }
    }

    // Each page of a multi-page output keeps its own size.
    static void JudgePages(Cell& cell, const std::vector<MagickFrame>& pages) {
        if (pages.size() != cell.input->frames.size()) {
            cell.failures.push_back("ImageMagick reads " + std::to_string(pages.size()) +
                                    " pages, not " + std::to_string(cell.input->frames.size()));
            return;
        }
        for (size_t i = 1; i < pages.size(); ++i) {
            const auto& want = cell.input->frames[i];
            if (pages[i].width != want.width || pages[i].height != want.height) {
                cell.failures.push_back("page " + std::to_string(i) + " is " +
                                        std::to_string(pages[i].width) + "x" +
                                        std::to_string(pages[i].height));
            }
        }
    }

    // The upright size file `i` of the cell should have: its frame's, or for an animation the
    // canvas that holds the largest frame.
    static FrameShape ExpectedShape(const Cell& cell, size_t i) {
        const auto& frames = cell.input->frames;
        if (cell.output.frames != Frames::kAnimation) {
            return frames[cell.files.size() > 1 ? i : 0];
        }
        FrameShape canvas{0, 0, 0};
        for (const auto& frame : frames) {
            canvas.width = std::max(canvas.width, frame.width);
            canvas.height = std::max(canvas.height, frame.height);
        }
        return canvas;
    }

    static void JudgeSize(Cell& cell, const VipsPicture& first) {
        const FrameShape want = ExpectedShape(cell, 0);
        if (first.width != want.width || first.height != want.height) {
            cell.failures.push_back("libvips reads " + std::to_string(first.width) + "x" +
                                    std::to_string(first.height) + ", not " +
                                    std::to_string(want.width) + "x" + std::to_string(want.height));
        }
    }

    void JudgeColours(Cell& cell, const VipsPicture& first) {
        const FrameShape& frame = cell.input->frames[0];
        if (first.width != frame.width || first.height != frame.height) {
            return;  // a wrong size is reported already; a frame on a larger canvas may be
                     // placed anywhere on it
        }
        const bool holed = cell.input->alpha;
        if (!cell.output.alpha && first.hasAlpha()) {
            cell.failures.push_back("has an alpha channel the format should not keep");
        }
        if (holed && cell.output.alpha && !first.hasAlpha()) {
            cell.failures.push_back("transparency lost");
        }
        if (cell.input->first.empty()) {
            JudgeHues(cell, first);
            return;
        }
        for (int q = 0; q < 4; ++q) {
            double alpha;
            const Rgb8 seen = first.At(CentreX(frame, q), CentreY(frame, q), &alpha);
            const bool hole = holed && q == 3;
            if (hole && cell.output.alpha) {
                if (alpha > 10) {
                    cell.failures.push_back(std::string("the ") + kQuadrantNames[q] +
                                            " quadrant shows (alpha " + Fixed(alpha) + ")");
                }
                continue;
            }
            if (!hole && alpha < 245) {
                cell.failures.push_back(std::string("the ") + kQuadrantNames[q] +
                                        " quadrant is transparent (alpha " + Fixed(alpha) + ")");
                continue;
            }
            const Rgb8 want = hole ? cell.option->background : references[cell.input->name][q];
            const double difference = test::DeltaE2000(seen, want);
            if (difference > 2.0) {
                cell.failures.push_back(std::string(kQuadrantNames[q]) + " " + ColourText(seen) +
                                        " for " + ColourText(want) + " (dE00 " + Fixed(difference) +
                                        ")");
            }
        }
    }

    // The DNG's colours depend on the RAW developer: its left half must look red, its right
    // half blue.
    static void JudgeHues(Cell& cell, const VipsPicture& first) {
        double alpha;
        const Rgb8 left = first.At(16, 24, &alpha);
        const Rgb8 right = first.At(48, 24, &alpha);
        if (left.r < left.b + 40 || right.b < right.r + 40) {
            cell.failures.push_back("not red on the left and blue on the right: " +
                                    ColourText(left) + " " + ColourText(right));
        }
    }

    void JudgeFrames(Cell& cell, const VipsPicture& first) {
        const auto& frames = cell.input->frames;
        if (frames.size() < 2 || cell.output.frames == Frames::kFiles) {
            return;
        }
        int count = 0;
        std::string delays;
        int loops = -1;
        if (cell.ext == "png") {
            // libvips reads no animated PNG: its chunks tell.
            const auto animation =
                test::ReadApngAnimation(test::ReadFileBytes(dir / cell.files[0]));
            count = static_cast<int>(animation.frames);
            for (auto delay : animation.delaysMs) {
                delays += (delays.empty() ? "" : " ") + std::to_string(delay);
            }
            loops = static_cast<int>(animation.plays);
        } else if (cell.ext == "jxl") {
            // libvips 8.14 reads no JPEG XL animation: libjxl's jxlinfo tells.
            const test::ToolRun info = test::RunShellCommand(
                dir.path(), test::ShellWords({"jxlinfo", "-v", cell.files[0]}));
            std::istringstream lines(info.out);
            for (std::string line; std::getline(lines, line);) {
                if (line.rfind("frame:", 0) == 0) {
                    ++count;
                    const size_t at = line.find("duration: ");
                    const int ms = at == std::string::npos ? 0 : std::atoi(line.c_str() + at + 10);
                    delays += (delays.empty() ? "" : " ") + std::to_string(ms);
                } else if (line.rfind("num_loops: ", 0) == 0) {
                    loops = std::atoi(line.c_str() + 11);
                }
            }
        } else {
            auto field = [&](const char* name) {
                auto found = first.fields.find(name);
                return found == first.fields.end() ? std::string() : found->second;
            };
            count = std::atoi(field("n-pages").c_str());
            delays = field("delay");
            loops = field("loop").empty() ? -1 : std::atoi(field("loop").c_str());
        }
        if (count != static_cast<int>(frames.size())) {
            cell.failures.push_back(std::to_string(count) + " frames, not " +
                                    std::to_string(frames.size()));
            return;
        }
        if (cell.output.frames != Frames::kAnimation || frames[0].delayMs == 0) {
            return;
        }
        std::string wantDelays;
        for (const auto& frame : frames) {
            wantDelays += (wantDelays.empty() ? "" : " ") + std::to_string(frame.delayMs);
        }
        if (delays != wantDelays) {
            cell.failures.push_back("durations " + delays + " ms, not " + wantDelays);
        }
        if (loops != cell.input->loops) {
            cell.failures.push_back("loop count " + std::to_string(loops) + ", not " +
                                    std::to_string(cell.input->loops));
        }
        if (cell.ext == "webp") {
            JudgeRiff(cell);
        }
    }

    // A WebP file is one RIFF block: its declared size is the file's.
    void JudgeRiff(Cell& cell) {
        const std::string bytes = test::ReadFileBytes(dir / cell.files[0]);
        if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0) {
            cell.failures.push_back("no RIFF header");
            return;
        }
        uint32_t declared = 0;
        for (int i = 3; i >= 0; --i) {
            declared = declared << 8 | static_cast<unsigned char>(bytes[4 + i]);
        }
        if (bytes.size() != declared + 8u) {
            cell.failures.push_back("not one RIFF block (" + std::to_string(bytes.size()) +
                                    " bytes, the block " + std::to_string(declared + 8) + ")");
        }
    }

    static void JudgeMetadata(Cell& cell, const Tags& tags) {
        const InputRow& in = *cell.input;
        const OutputRow& out = cell.output;
        struct Expected {
            const char* what;
            const char* group;
            const char* tag;
            bool held;     // the input holds it
            bool carried;  // the output format carries it
        };
        const Expected kinds[] = {
            {"EXIF", "[IFD0]", "Make", in.make != nullptr, out.exif},
            {"EXIF DateTimeOriginal", "[ExifIFD]", "DateTimeOriginal", in.dated, out.exif},
            {"GPS", "[GPS]", "GPSLatitude", in.gps, out.exif},
            {"XMP", "[XMP-dc]", "Creator", in.xmp, out.xmp},
            {"IPTC", "[IPTC", "By-line", in.iptc, out.iptc},
        };
        for (const auto& kind : kinds) {
            const bool present = TagCount(tags, kind.group, kind.tag) > 0;
            if (cell.option->strip && present) {
                cell.failures.push_back(std::string(kind.what) + " kept by --strip");
            } else if (!cell.option->strip && kind.held && kind.carried && !present) {
                cell.failures.push_back(std::string(kind.what) + " lost");
            }
        }
        if (const size_t copies = TagCount(tags, "[IFD0]", "Make"); copies > 1) {
            cell.failures.push_back("EXIF written " + std::to_string(copies) + " times");
        }
        if (TagCount(tags, "[PNG]", "ExifMake") > 0) {
            cell.failures.push_back("EXIF written again as PNG text chunks");
        }
        for (auto [key, value] : tags) {
            if (key.find("Orientation") != std::string::npos && value != "1") {
                cell.failures.push_back(key + " " + value + " on an upright picture");
            }
        }
        JudgeProfile(cell, tags);
    }

    static void JudgeProfile(Cell& cell, const Tags& tags) {
        auto found = tags.find("[ICC_Profile] ProfileDescription");
        const std::string description = found == tags.end() ? "" : found->second;
        if (cell.option->srgb) {
            if (found != tags.end() && description.find("sRGB") == std::string::npos) {
                cell.failures.push_back("--srgb left the profile \"" + description + "\"");
            }
        } else if (cell.input->wideGamut && cell.output.profile && found == tags.end()) {
            cell.failures.push_back("no colour profile");
        }
    }

    TempFolder dir;
    std::map<std::string, std::array<Rgb8, 4>> references;  // by input name, per quadrant
};

// The reasons, each once, in the order found.
std::string Joined(const std::vector<std::string>& reasons) {
    std::string text;
    std::set<std::string> said;
    for (const auto& reason : reasons) {
        if (said.insert(reason).second) {
            text += (text.empty() ? "" : "; ") + reason;
        }
    }
    return text;
}

// The closing table: one block per option, one row per input, one column per output format;
// then the failing cells outside the known gaps with their reasons, and the known gaps, each
// with the number of its cells that still fail.
std::string Report(const std::vector<Cell>& cells, int* unexpected) {
    std::ostringstream text;
    std::ostringstream reasons;
    std::map<const KnownGap*, int> stillFailing;
    *unexpected = 0;
    for (const auto& option : kOptionRows) {
        text << "\n" << option.name << "\n" << std::string(16, ' ');
        for (const auto& entry : OutputFormats().entries) {
            text.width(6);
            text << entry.szExt;
        }
        for (const auto& input : InputRows()) {
            text << "\n";
            text.width(16);
            text << std::left << input.name << std::right;
            for (const auto& cell : cells) {
                if (cell.option != &option || cell.input != &input) {
                    continue;
                }
                const KnownGap* gap = KnownGapOf(input.name, cell.ext, option.name);
                const bool failed = !cell.failures.empty();
                stillFailing[gap] += failed;
                if (failed && gap == nullptr) {
                    ++*unexpected;
                    reasons << "  " << input.name << " -> " << cell.ext << " " << option.name
                            << ": " << Joined(cell.failures) << "\n";
                }
                text.width(6);
                text << (gap == nullptr ? (failed ? "FAIL" : "ok") : (failed ? "gap" : "ok!"));
            }
        }
        text << "\n";
    }
    text << "\nok: right; FAIL: wrong; gap: a known gap; ok!: a cell of a known gap that passes\n";
    if (*unexpected > 0) {
        text << "\nFailing cells:\n" << reasons.str();
    }
    text << "\nKnown gaps (cells that still fail; 0: take it off kKnownGaps):\n";
    for (const auto& gap : kKnownGaps) {
        text << "  [" << stillFailing[&gap] << "] " << gap.input << " -> " << gap.output << " "
             << gap.option << ": " << gap.reason << "\n";
    }
    return text.str();
}

TEST_F(FormatMatrixTest, EveryInputInEveryOutputFormatUnderEveryOption) {
    std::vector<Cell> cells = RunEveryCell();
    JudgeEveryCell(cells);
    int unexpected = 0;
    std::cout << Report(cells, &unexpected);
    EXPECT_EQ(unexpected, 0) << "cells failing outside the known gaps: see the table above";
}

}  // namespace
}  // namespace scalindo
