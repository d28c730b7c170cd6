// Animations through the pipeline: GIF, WebP and animated PNG inputs written as WebP, GIF,
// animated PNG and frame files, each checked apart from the program (webpmux, ImageMagick's
// readers, the file's own chunks) for its frames, their order, durations and loop count;
// animated PNG frames drawn as the file says; damaged and oversized animated PNG files; and
// pages of different sizes laid on one canvas.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <sstream>

#include "engine/batch/ConvertFile.h"
#include "engine/picture/Magick.h"
#include "engine/picture/PictureLimits.h"
#include "support/ApngFixture.h"
#include "support/ConvertOne.h"
#include "support/Fixtures.h"
#include "support/Pixels.h"
#include "support/ToolRun.h"

namespace scalindo {
namespace {

using test::ApngFrameSpec;
using test::Near;
using test::PixelAt;
using test::Rgba;
using test::TempFolder;
using test::Text;

// What a viewer plays: the frames (their middle pixel), each frame's duration and the loop count.
struct Played {
    std::vector<Rgba> colours;
    std::vector<int> durationsMs;  // empty where the output keeps none (frame files)
    int loops = -1;                // -1: none kept
    Size canvas;
};

const Rgba kRed{255, 0, 0, 255}, kLime{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
const int kWidth = 24, kHeight = 16;

// The frames as a viewer shows them. ImageMagick's WebP reader lays frames on black where
// the file says transparent: libvips plays WebP, its pages stacked in one picture.
ImagePtr PlayedFrames(const std::string& path) {
    ExceptionPtr exception = NewException();
    if (path.size() < 5 || path.substr(path.size() - 5) != ".webp") {
        ImagePtr frames = OpenImage(path, {OpenMode::Read});
        return frames ? ImagePtr(CoalesceImages(frames.get(), exception.get())) : nullptr;
    }
    const std::string stacked = path + ".stacked.png";
    const test::ToolRun copied =
        test::RunShellCommand("/", test::ShellWords({"vips", "copy", path + "[n=-1]", stacked}));
    EXPECT_EQ(copied.status, 0) << copied.err;
    ImagePtr tall = OpenImage(stacked, {OpenMode::Read});
    std::remove(stacked.c_str());
    if (!tall)
        return nullptr;
    const Size canvas = test::PingSize(path);
    ImagePtr pages;
    for (long top = 0; top + canvas.cy <= static_cast<long>(tall->rows); top += canvas.cy) {
        RectangleInfo area{static_cast<size_t>(canvas.cx), static_cast<size_t>(canvas.cy), 0, top};
        Image* page = CropImage(tall.get(), &area, exception.get());
        Image* list = pages.release();
        AppendImageToList(&list, page);
        pages.reset(list);
    }
    return pages;
}

std::vector<Rgba> MiddleColours(const std::string& path, std::vector<int>* durations, int* loops) {
    ImagePtr whole = PlayedFrames(path);
    if (!whole)
        return {};
    std::vector<Rgba> colours;
    for (const Image* f = whole.get(); f != nullptr; f = GetNextImageInList(f)) {
        colours.push_back(PixelAt(f, kWidth / 2, kHeight / 2));
        const size_t ticks = f->ticks_per_second > 0 ? f->ticks_per_second : 100;
        if (durations != nullptr)
            durations->push_back(static_cast<int>(f->delay * 1000 / ticks));
    }
    if (loops != nullptr)
        *loops = static_cast<int>(whole->iterations);
    return colours;
}

// webpmux's account of the file (it refuses an invalid one): durations, loop count, canvas;
// the colours through ImageMagick's WebP reader.
Played PlayWebp(const std::string& path) {
    Played played;
    test::ToolRun info = test::RunShellCommand("/", test::ShellWords({"webpmux", "-info", path}));
    EXPECT_EQ(info.status, 0) << path << ": " << info.out << info.err;
    std::smatch match;
    if (std::regex_search(info.out, match, std::regex("Canvas size: (\\d+) x (\\d+)")))
        played.canvas = {std::stoi(match[1]), std::stoi(match[2])};
    if (std::regex_search(info.out, match, std::regex("Loop Count : (\\d+)")))
        played.loops = std::stoi(match[1]);
    std::istringstream lines(info.out);
    const std::regex frameLine("\\s*\\d+:\\s+\\d+\\s+\\d+\\s+\\w+\\s+\\d+\\s+\\d+\\s+(\\d+).*");
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_match(line, match, frameLine))
            played.durationsMs.push_back(std::stoi(match[1]));
    }
    played.colours = MiddleColours(path, nullptr, nullptr);
    return played;
}

Played PlayGif(const std::string& path) {
    Played played;
    played.colours = MiddleColours(path, &played.durationsMs, &played.loops);
    played.canvas = test::PingSize(path);
    return played;
}

// The chunks of an animated PNG read here, apart from the program's reader: acTL's loop
// count and each fcTL's delay; the colours through the program (its reader is checked on
// its own below); ImageMagick's own PNG reader must take the file.
Played PlayApng(const std::string& path) {
    Played played;
    const std::string bytes = test::ReadFileBytes(path);
    auto number = [&](size_t at, int size) {
        uint32_t value = 0;
        for (int i = 0; i < size; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    for (size_t at = 8; at + 12 <= bytes.size(); at += 12 + number(at, 4)) {
        const std::string type = bytes.substr(at + 4, 4);
        if (type == "acTL")
            played.loops = static_cast<int>(number(at + 12, 4));
        if (type == "fcTL") {
            const uint32_t den = number(at + 30, 2) == 0 ? 100 : number(at + 30, 2);
            played.durationsMs.push_back(static_cast<int>(number(at + 28, 2) * 1000 / den));
        }
        if (type == "IHDR")
            played.canvas = {static_cast<int32_t>(number(at + 8, 4)),
                             static_cast<int32_t>(number(at + 12, 4))};
    }
    const test::ToolRun identify =
        test::RunShellCommand("/", test::ShellWords({"identify", "PNG:" + path}));
    EXPECT_EQ(identify.status, 0) << path << ": " << identify.err;
    played.colours = MiddleColours(path, nullptr, nullptr);
    return played;
}

Played PlayFrameFiles(const ConvertResult& result) {
    Played played;
    for (const auto& file : result.written) {
        std::vector<Rgba> one = MiddleColours(file, nullptr, nullptr);
        played.colours.insert(played.colours.end(), one.begin(), one.end());
        played.canvas = test::PingSize(file);
    }
    return played;
}

class AnimationTest : public testing::Test {
protected:
    // Red, lime and blue frames of 100, 200 and 300 ms, played twice, in each input format.
    void SetUp() override {
        const std::string size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
        test::RunMagick({"convert", "-size", size, "-delay", "10", "xc:red", "-delay", "20",
                         "xc:lime", "-delay", "30", "xc:blue", "-loop", "2", in / "anim.gif"});
        for (const char* colour : {"red", "lime", "blue"})
            test::RunMagick({"convert", "-size", size, std::string("xc:") + colour,
                             in / (std::string(colour) + ".png")});
        const test::ToolRun made = test::RunShellCommand(
            in.path(),
            "img2webp -loop 2 -lossless -d 100 red.png -d 200 lime.png -d 300 "
            "blue.png -o anim.webp");
        ASSERT_EQ(made.status, 0) << made.err;
        const uint32_t w = kWidth, h = kHeight;
        test::WriteFileBytes(in / "apng.png",
                             test::MakeApngBytes(w, h, 2,
                                                 {{w, h, 0, 0, 100, 1000, 0, 0, 0xFF0000FF},
                                                  {w, h, 0, 0, 20, 100, 0, 0, 0x00FF00FF},
                                                  {w, h, 0, 0, 3, 10, 0, 0, 0x0000FFFF}}));
    }

    TempFolder in, out;
};

TEST_F(AnimationTest, EveryAnimationKeepsItsFramesDurationsAndLoopCount) {
    const char* const inputs[] = {"anim.gif", "anim.webp", "apng.png"};
    const struct {
        const char* ext;
        bool timed;  // durations and loop count kept
    } outputs[] = {{"webp", true}, {"gif", true}, {"png", true}, {"jpg", false}};
    const std::vector<Rgba> colours = {kRed, kLime, kBlue};
    for (const char* input : inputs) {
        for (const auto& output : outputs) {
            SCOPED_TRACE(std::string(input) + " -> " + output.ext);
            ProjectConfig config = test::ConfigWriting(output.ext, out.path());
            config.bResize = 0;
            const ConvertResult result = test::ConvertOne(in / input, config);
            ASSERT_EQ(result.outcome, ConvertOutcome::Converted) << result.reason;
            const std::string ext = output.ext;
            const Played played = ext == "webp"  ? PlayWebp(result.outputPath)
                                  : ext == "gif" ? PlayGif(result.outputPath)
                                  : ext == "png" ? PlayApng(result.outputPath)
                                                 : PlayFrameFiles(result);
            ASSERT_EQ(played.colours.size(), colours.size());
            for (size_t n = 0; n < colours.size(); ++n)
                EXPECT_TRUE(Near(played.colours[n], colours[n], 40))
                    << "frame " << n << ": " << Text(played.colours[n]);
            EXPECT_EQ(played.canvas, (Size{kWidth, kHeight}));
            if (output.timed) {
                EXPECT_EQ(played.durationsMs, (std::vector<int>{100, 200, 300}));
                EXPECT_EQ(played.loops, 2);
                EXPECT_EQ(result.written, std::vector<std::string>{result.outputPath});
            } else {
                EXPECT_EQ(result.written.size(), 3u);
            }
        }
    }
}

TEST_F(AnimationTest, AnimatedPngFramesAreDrawnAsTheFileSays) {
    // An 8 x 6 canvas: a red frame; a blue square blended over it and then cleared; a
    // half-transparent lime bar blended over and then undone; a white square put in place.
    const std::vector<ApngFrameSpec> frames = {{8, 6, 0, 0, 1, 10, 0, 0, 0xFF0000FF},
                                               {2, 2, 1, 1, 1, 10, 1, 1, 0x0000FFFF},
                                               {3, 2, 4, 2, 1, 10, 2, 1, 0x00FF0080},
                                               {2, 2, 0, 4, 1, 10, 0, 0, 0xFFFFFFFF}};
    test::WriteFileBytes(in / "drawn.png", test::MakeApngBytes(8, 6, 0, frames));
    const Rgba clear{0, 0, 0, 0}, white{255, 255, 255, 255}, mixed{128, 128, 0, 255};
    const struct {
        size_t frame;
        long x, y;
        Rgba colour;
    } cases[] = {
        {0, 0, 0, kRed},  {0, 1, 1, kRed},  {1, 1, 1, kBlue}, {1, 0, 0, kRed},
        {2, 1, 1, clear}, {2, 4, 2, mixed}, {2, 7, 5, kRed},  {3, 4, 2, kRed},
        {3, 1, 1, clear}, {3, 0, 4, white}, {3, 7, 0, kRed},
    };
    OpenReport report;
    ImagePtr read = OpenImage(in / "drawn.png", OpenRequest{OpenMode::Read, 0, 0}, &report);
    ASSERT_TRUE(read) << report.reason;
    EXPECT_EQ(report.warning, "");
    ASSERT_EQ(GetImageListLength(read.get()), frames.size());
    for (const auto& c : cases) {
        const Image* frame = GetImageFromList(read.get(), static_cast<ssize_t>(c.frame));
        const Rgba got = PixelAt(frame, c.x, c.y);
        const bool same = c.colour.a == 0 ? got.a == 0 : Near(got, c.colour, 8);
        EXPECT_TRUE(same) << "frame " << c.frame << " at " << c.x << "," << c.y << ": "
                          << Text(got);
        EXPECT_EQ(frame->columns, 8u);
        EXPECT_EQ(frame->rows, 6u);
    }
    // A ping tells the frames without drawing them; a preview draws the first only.
    ImagePtr pinged = OpenImage(in / "drawn.png", OpenRequest{OpenMode::Ping, 0, 0}, &report);
    ASSERT_TRUE(pinged);
    EXPECT_EQ(GetImageListLength(pinged.get()), frames.size());
    ImagePtr first =
        OpenImage(in / "drawn.png", OpenRequest{OpenMode::ReadFirstFrame, 0, 0}, &report);
    ASSERT_TRUE(first);
    EXPECT_EQ(GetImageListLength(first.get()), 1u);
}

TEST_F(AnimationTest, DamagedOrOversizedAnimatedPngIsReadAsFarAsItGoesOrRefused) {
    const uint32_t w = 6, h = 4;
    const std::vector<ApngFrameSpec> three = {{w, h, 0, 0, 1, 10, 0, 0, 0xFF0000FF},
                                              {w, h, 0, 0, 1, 10, 0, 0, 0x00FF00FF},
                                              {w, h, 0, 0, 1, 10, 0, 0, 0x0000FFFF}};
    const std::string whole = test::MakeApngBytes(w, h, 0, three);
    std::vector<ApngFrameSpec> outside = three;
    outside[2].x = 3;  // runs past the canvas's right side
    std::string badChecksum = whole;
    const size_t lastData = whole.rfind("fdAT") + 8;
    badChecksum[lastData] = static_cast<char>(~badChecksum[lastData]);
    const struct {
        const char* name;
        std::string bytes;
        size_t frames;    // 0: refused
        const char* why;  // in the warning or the refusal
    } cases[] = {
        {"cut in its last frame", whole.substr(0, whole.rfind("fdAT") + 10), 2, "ends"},
        {"a frame outside the canvas", test::MakeApngBytes(w, h, 0, outside), 2, "outside"},
        {"a damaged frame", badChecksum, 2, "damaged"},
        {"fewer frames than declared", test::MakeApngBytes(w, h, 0, three, 5), 3, "fewer"},
        {"cut in its first frame", whole.substr(0, whole.find("IDAT") + 10), 0, "readable"},
        {"more frames than allowed",
         test::MakeApngBytes(w, h, 0, three, static_cast<uint32_t>(kMaxPictureFrames + 1)), 0,
         "frames"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteFileBytes(in / "bad.png", c.bytes);
        OpenReport report;
        ImagePtr read = OpenImage(in / "bad.png", OpenRequest{OpenMode::Read, 0, 0}, &report);
        if (c.frames == 0) {
            EXPECT_FALSE(read);
            EXPECT_NE(report.reason.find(c.why), std::string::npos) << report.reason;
            continue;
        }
        ASSERT_TRUE(read) << report.reason;
        EXPECT_EQ(GetImageListLength(read.get()), c.frames);
        EXPECT_EQ(report.warning.rfind("the picture is damaged: ", 0), 0u) << report.warning;
        EXPECT_NE(report.warning.find(c.why), std::string::npos) << report.warning;
    }
}

TEST_F(AnimationTest, PagesOfDifferentSizesShareTheLargestCanvasInAnAnimation) {
    // A landscape and a portrait page, each fitted into 64 x 48 on its own.
    test::RunMagick(
        {"convert", "-size", "128x86", "xc:red", "-size", "32x48", "xc:blue", in / "pages.tif"});
    for (const char* ext : {"gif", "webp"}) {
        SCOPED_TRACE(ext);
        ProjectConfig config = test::ConfigWriting(ext, out.path());
        config.nWidth = 64;
        config.nHeight = 48;
        const ConvertResult result = test::ConvertOne(in / "pages.tif", config);
        ASSERT_EQ(result.outcome, ConvertOutcome::Converted) << result.reason;
        if (std::string(ext) == "webp")
            EXPECT_EQ(PlayWebp(result.outputPath).canvas, (Size{64, 48}));
        ImagePtr whole = PlayedFrames(result.outputPath);
        ASSERT_TRUE(whole);
        ASSERT_EQ(GetImageListLength(whole.get()), 2u);
        const Image* landscape = whole.get();
        const Image* portrait = GetNextImageInList(landscape);
        for (const Image* page : {landscape, portrait}) {
            EXPECT_EQ(page->columns, 64u);
            EXPECT_EQ(page->rows, 48u);
        }
        // 64 x 43 centred (rows 2 to 44), 32 x 48 centred (columns 16 to 47); clear around.
        const struct {
            const Image* page;
            long x, y;
            Rgba colour;
        } cases[] = {{landscape, 32, 24, kRed},
                     {landscape, 32, 0, {0, 0, 0, 0}},
                     {portrait, 32, 24, kBlue},
                     {portrait, 2, 24, {0, 0, 0, 0}},
                     {portrait, 20, 1, kBlue}};
        for (const auto& c : cases) {
            const Rgba got = PixelAt(c.page, c.x, c.y);
            const bool same = c.colour.a == 0 ? got.a == 0 : Near(got, c.colour, 40);
            EXPECT_TRUE(same) << c.x << "," << c.y << ": " << Text(got);
        }
    }
}

}  // namespace
}  // namespace scalindo
