// An output's own size rules through the steps and the pipeline: the sizes decided from the
// ping (turned pictures, never-enlarge, icons, the JPEG decode hint), a fill's cut placed by
// gravity or on the subject, animations cut alike in every frame, sharpening after a
// downscale only, and the dry run's command cutting and sharpening as the real run does.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/batch/ConvertFile.h"
#include "engine/picture/CropStep.h"
#include "engine/picture/FastResize.h"
#include "engine/picture/JpegScale.h"
#include "engine/picture/Magick.h"
#include "engine/picture/PictureSteps.h"
#include "support/ConvertOne.h"
#include "support/Fixtures.h"
#include "support/Pixels.h"

namespace scalindo {
namespace {

using test::Near;
using test::PixelAt;
using test::Rgba;
using test::RunMagick;
using test::TempFolder;

const Rgba kRed{224, 32, 32, 255}, kBlue{32, 32, 224, 255}, kGreen{32, 192, 32, 255};
constexpr char kRedName[] = "#e02020", kBlueName[] = "#2020e0", kGreenName[] = "#20c020";

ConvertOptions Rule(SizeRule rule, Gravity gravity = Gravity::Centre, double sharpen = 0) {
    ConvertOptions options;
    options.size = rule;
    options.crop = gravity;
    options.sharpen = sharpen;
    return options;
}

ProjectConfig Writing(const std::string& ext, const std::string& folder, bool enlarge = false) {
    ProjectConfig config = test::ConfigWriting(ext, folder);
    config.bAskOverwrite = 0;
    config.bNoEnlarge = enlarge ? 0 : 1;
    return config;
}

ImagePtr Read(const std::string& path) {
    ImagePtr image = OpenImage(path, {OpenMode::Read});
    EXPECT_TRUE(image) << path;
    return image;
}

// The converted picture, read back.
ImagePtr Converted(const std::string& input, const ProjectConfig& config,
                   const ConvertOptions& options) {
    ConvertResult result = test::ConvertOne(input, config, options);
    EXPECT_EQ(result.outcome, ConvertOutcome::Converted) << input << ": " << result.reason;
    return result.outcome == ConvertOutcome::Converted ? Read(result.outputPath) : nullptr;
}

bool Shows(const Image* image, Rgba colour) {
    for (long y = 0; y < static_cast<long>(image->rows); ++y) {
        for (long x = 0; x < static_cast<long>(image->columns); ++x) {
            if (Near(PixelAt(image, x, y), colour, 30)) {
                return true;
            }
        }
    }
    return false;
}

Size SizeOf(const Image* image) {
    return {static_cast<int32_t>(image->columns), static_cast<int32_t>(image->rows)};
}

std::string Rectangle(int left, int top, int right, int bottom) {
    return "rectangle " + std::to_string(left) + "," + std::to_string(top) + " " +
           std::to_string(right) + "," + std::to_string(bottom);
}

// The sizes come from the upright picture: a turned picture's sides are swapped before the
// rule, the resize is asked in upright sides, and the decode hint follows the resize, not the
// cut.
TEST(FillSteps, SizesFromThePingedPicture) {
    TempFolder dir;
    test::MakePicture(dir / "wide.png", 400, 300);
    test::MakePicture(dir / "small.png", 80, 60);
    test::MakePicture(dir / "photo.jpg", 1600, 1200, "plasma:");
    RunMagick({"convert", "-size", "400x300", "gradient:red-blue", "-orient", "RightTop",
               dir / "sideways.tif"});
    using K = SizeRuleKind;
    const struct {
        const char* name;
        const char* input;
        SizeRule rule;
        const char* ext;
        Size target;
        Size crop;
        bool resize;
    } cases[] = {
        {"long edge", "wide.png", {K::LongEdge, 200, 0}, "png", {200, 150}, {}, true},
        {"long edge, turned", "sideways.tif", {K::LongEdge, 200, 0}, "png", {150, 200}, {}, true},
        {"short edge, turned", "sideways.tif", {K::ShortEdge, 150, 0}, "png", {150, 200}, {}, true},
        {"fill, turned", "sideways.tif", {K::Fill, 100, 100}, "png", {100, 133}, {100, 100}, true},
        {"fill kept small", "small.png", {K::Fill, 100, 100}, "png", {80, 60}, {60, 60}, false},
        {"short edge kept small", "small.png", {K::ShortEdge, 100, 0}, "png", {80, 60}, {}, false},
        {"fill an icon holds",
         "wide.png",
         {K::Fill, 512, 512},
         "ico",
         {341, 256},
         {256, 256},
         true},
        {"long edge an icon holds", "wide.png", {K::LongEdge, 300, 0}, "ico", {256, 192}, {}, true},
        {"fill a JPEG", "photo.jpg", {K::Fill, 200, 200}, "png", {267, 200}, {200, 200}, true},
    };
    for (const auto& c : cases) {
        ImagePtr pinged = OpenImage(dir / c.input, {OpenMode::Ping});
        ASSERT_TRUE(pinged) << c.input;
        PictureSteps steps =
            DecideSteps(pinged.get(), Writing(c.ext, dir.path()), Rule(c.rule), c.ext);
        const FrameStep& frame = steps.frames.front();
        EXPECT_EQ(frame.target.size, c.target) << c.name;
        EXPECT_EQ(frame.target.resize, c.resize) << c.name;
        EXPECT_EQ(frame.crop, c.crop) << c.name;
        EXPECT_EQ(steps.crop, c.crop) << c.name;
        EXPECT_EQ(FinalSize(frame), c.crop.cx > 0 ? c.crop : c.target) << c.name;
    }
    // Pages sized one by one are cut one by one: the small page keeps its size.
    RunMagick(
        {"convert", "-size", "160x120", "xc:red", "-size", "80x50", "xc:blue", dir / "pages.tif"});
    ImagePtr pages = OpenImage(dir / "pages.tif", {OpenMode::Ping});
    ASSERT_TRUE(pages);
    PictureSteps paged =
        DecideSteps(pages.get(), Writing("gif", dir.path()), Rule({K::Fill, 100, 100}), "gif");
    ASSERT_EQ(paged.frames.size(), 2u);
    EXPECT_EQ(paged.frames[0].crop, (Size{100, 100}));
    EXPECT_EQ(paged.frames[1].crop, (Size{50, 50}));
    EXPECT_EQ(paged.canvas, (Size{100, 100}));

    ImagePtr photo = OpenImage(dir / "photo.jpg", {OpenMode::Ping});
    PictureSteps steps =
        DecideSteps(photo.get(), Writing("png", dir.path()), Rule({K::Fill, 200, 200}), "png");
    EXPECT_EQ(steps.decodeHint, JpegSizeHint({1600, 1200}, {267, 200}));
    EXPECT_EQ(steps.decodeHint, (Size{400, 300}));
}

// The real run writes the final sizes: the cut after a turn, the fast JPEG read, and a small
// picture cut without enlarging.
TEST(FillPipeline, WritesTheCutSize) {
    TempFolder in, out;
    test::MakePicture(in / "photo.jpg", 1600, 1200, "plasma:");
    test::MakePicture(in / "small.png", 80, 60);
    RunMagick({"convert", "-size", "400x300", "gradient:red-blue", "-orient", "RightTop",
               in / "sideways.tif"});
    const struct {
        const char* input;
        SizeRule rule;
        Size written;
    } cases[] = {
        {"photo.jpg", {SizeRuleKind::Fill, 200, 200}, {200, 200}},
        {"photo.jpg", {SizeRuleKind::Fill, 300, 100}, {300, 100}},
        {"sideways.tif", {SizeRuleKind::Fill, 90, 160}, {90, 160}},
        {"sideways.tif", {SizeRuleKind::LongEdge, 200, 0}, {150, 200}},
        {"small.png", {SizeRuleKind::Fill, 256, 256}, {60, 60}},
    };
    for (const auto& c : cases) {
        ImagePtr image = Converted(in / c.input, Writing("png", out.path()), Rule(c.rule));
        ASSERT_TRUE(image);
        EXPECT_EQ(SizeOf(image.get()), c.written) << c.input;
        EXPECT_EQ(image->page.x, 0);
        EXPECT_EQ(image->page.y, 0);
    }
}

// Markers at the ends and in the middle of a wide and a tall picture: each gravity's cut
// holds its own marker and neither of the others.
TEST(FillPipeline, GravityPlacesTheCut) {
    TempFolder in, out;
    // Wide: red on the left, green in the middle, blue on the right (after the resize to
    // 300 x 100, each marker 30 pixels wide).
    RunMagick({"convert", "-size", "600x200", "xc:gray50", "-fill", kRedName, "-draw",
               Rectangle(10, 40, 70, 160), "-fill", kGreenName, "-draw",
               Rectangle(270, 40, 330, 160), "-fill", kBlueName, "-draw",
               Rectangle(530, 40, 590, 160), in / "wide.png"});
    // Tall: red at the top, green in the middle, blue at the bottom.
    RunMagick({"convert", "-size", "200x600", "xc:gray50", "-fill", kRedName, "-draw",
               Rectangle(40, 10, 160, 70), "-fill", kGreenName, "-draw",
               Rectangle(40, 270, 160, 330), "-fill", kBlueName, "-draw",
               Rectangle(40, 530, 160, 590), in / "tall.png"});
    const struct {
        const char* input;
        Gravity gravity;
        Rgba holds;
    } cases[] = {
        {"wide.png", Gravity::Centre, kGreen},   {"wide.png", Gravity::NorthWest, kRed},
        {"wide.png", Gravity::SouthWest, kRed},  {"wide.png", Gravity::West, kRed},
        {"wide.png", Gravity::NorthEast, kBlue}, {"wide.png", Gravity::SouthEast, kBlue},
        {"wide.png", Gravity::North, kGreen},    {"tall.png", Gravity::Centre, kGreen},
        {"tall.png", Gravity::NorthWest, kRed},  {"tall.png", Gravity::NorthEast, kRed},
        {"tall.png", Gravity::SouthWest, kBlue}, {"tall.png", Gravity::SouthEast, kBlue},
        {"tall.png", Gravity::South, kBlue},     {"tall.png", Gravity::East, kGreen},
    };
    for (const auto& c : cases) {
        ImagePtr image = Converted(in / c.input, Writing("png", out.path()),
                                   Rule({SizeRuleKind::Fill, 100, 100}, c.gravity));
        ASSERT_TRUE(image);
        ASSERT_EQ(SizeOf(image.get()), (Size{100, 100}));
        const std::string name = std::string(c.input) + " " + std::to_string(int(c.gravity));
        for (Rgba marker : {kRed, kGreen, kBlue}) {
            const bool wanted = marker.r == c.holds.r && marker.g == c.holds.g;
            EXPECT_EQ(Shows(image.get(), marker), wanted) << name << " " << test::Text(marker);
        }
    }
}

// A subject off the centre of a flat background, of each kind the weighing knows: the window
// on the subject holds all of it, along either axis and on either side.
TEST(AttentionWindow, HoldsTheSubject) {
    const struct {
        const char* name;
        Size picture;
        const char* background;
        const char* subject;  // an ImageMagick canvas
        Box where;            // the subject's place
        Size cut;
    } cases[] = {
        {"texture on the right",
         {600, 200},
         "xc:gray60",
         "pattern:checkerboard",
         {470, 60, 550, 140},
         {200, 200}},
        {"texture on the left",
         {600, 200},
         "xc:gray60",
         "pattern:checkerboard",
         {30, 60, 110, 140},
         {200, 200}},
        {"strong colour near the bottom",
         {200, 600},
         "xc:gray60",
         "xc:#e02020",
         {50, 420, 150, 520},
         {200, 200}},
        {"skin near the top",
         {300, 500},
         "xc:#8090a0",
         "xc:#e0ac91",
         {100, 20, 180, 120},
         {300, 180}},
        {"colour on a coloured background",
         {600, 200},
         "xc:#3060c0",
         "xc:#f0d020",
         {40, 50, 120, 150},
         {250, 200}},
        {"grey texture on a saturated background",
         {600, 300},
         "xc:#2040d0",
         "pattern:checkerboard",
         {450, 100, 530, 200},
         {300, 300}},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        const std::string subjectSize =
            std::to_string(c.where.Width()) + "x" + std::to_string(c.where.Height());
        RunMagick({"convert", "-size", SizeText(c.picture, "%dx%d"), c.background, "(", "-size",
                   subjectSize, c.subject, ")", "-geometry",
                   "+" + std::to_string(c.where.left) + "+" + std::to_string(c.where.top),
                   "-composite", dir / "subject.png"});
        ImagePtr image = Read(dir / "subject.png");
        ASSERT_TRUE(image);
        Box window = AttentionWindow(image.get(), c.cut);
        EXPECT_EQ(window.Width(), c.cut.cx) << c.name;
        EXPECT_EQ(window.Height(), c.cut.cy) << c.name;
        EXPECT_LE(window.left, c.where.left) << c.name << " " << window;
        EXPECT_GE(window.right, c.where.right) << c.name << " " << window;
        EXPECT_LE(window.top, c.where.top) << c.name << " " << window;
        EXPECT_GE(window.bottom, c.where.bottom) << c.name << " " << window;
    }
}

// Nothing stands out in a flat picture: the window is the centred one the dry run prints.
TEST(AttentionWindow, FlatPictureKeepsTheCentre) {
    TempFolder dir;
    test::MakePicture(dir / "flat.png", 300, 99, "xc:gray40");
    ImagePtr image = Read(dir / "flat.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(AttentionWindow(image.get(), {99, 99}),
              GravityWindow({300, 99}, {99, 99}, Gravity::Centre));
    EXPECT_EQ(AttentionWindow(image.get(), {400, 400}), (Box{0, 0, 300, 99}));
}

// The whole run with the subject's placement: the written cut shows the subject.
TEST(FillPipeline, AttentionKeepsTheSubjectInFrame) {
    TempFolder in, out;
    RunMagick({"convert", "-size", "800x400", "xc:gray70", "-fill", kRedName, "-draw",
               Rectangle(640, 150, 720, 250), in / "offcentre.png"});
    ImagePtr image = Converted(in / "offcentre.png", Writing("png", out.path()),
                               Rule({SizeRuleKind::Fill, 150, 150}, Gravity::Attention));
    ASSERT_TRUE(image);
    EXPECT_EQ(SizeOf(image.get()), (Size{150, 150}));
    EXPECT_TRUE(Shows(image.get(), kRed));
    ImagePtr centred = Converted(in / "offcentre.png", Writing("png", out.path()),
                                 Rule({SizeRuleKind::Fill, 150, 150}, Gravity::Centre));
    ASSERT_TRUE(centred);
    EXPECT_FALSE(Shows(centred.get(), kRed));  // the fixture needs the subject's window
}

// Every frame of an animation is cut to the box, all where the first frame's subject was: a
// subject that moves out of that window later is cut away rather than followed.
TEST(FillPipeline, AnimationFramesCutAlike) {
    TempFolder in, out;
    RunMagick({"convert",
               "-delay",
               "10",
               "(",
               "-size",
               "120x80",
               "xc:gray50",
               "-fill",
               kRedName,
               "-draw",
               Rectangle(5, 20, 35, 60),
               ")",
               "(",
               "-size",
               "120x80",
               "xc:gray50",
               "-fill",
               kRedName,
               "-draw",
               Rectangle(85, 20, 115, 60),
               ")",
               "(",
               "-size",
               "120x80",
               "xc:gray50",
               ")",
               "-loop",
               "0",
               in / "moving.gif"});
    for (Gravity gravity : {Gravity::Centre, Gravity::Attention}) {
        ConvertResult result = test::ConvertOne(in / "moving.gif", Writing("gif", out.path()),
                                                Rule({SizeRuleKind::Fill, 64, 64}, gravity));
        ASSERT_EQ(result.outcome, ConvertOutcome::Converted) << result.reason;
        ImagePtr written = Read(result.outputPath);
        ASSERT_TRUE(written);
        EXPECT_EQ(written->page.width, 64u);
        EXPECT_EQ(written->page.height, 64u);
        ExceptionPtr exception = NewException();
        ImagePtr frames(CoalesceImages(written.get(), exception.get()));
        ASSERT_TRUE(frames);
        ASSERT_EQ(GetImageListLength(frames.get()), 3u);
        for (const Image* frame = frames.get(); frame != nullptr;
             frame = GetNextImageInList(frame)) {
            EXPECT_EQ(SizeOf(frame), (Size{64, 64}));
        }
        if (gravity == Gravity::Attention) {
            EXPECT_TRUE(Shows(frames.get(), kRed));  // the first frame's subject
            EXPECT_FALSE(Shows(GetNextImageInList(frames.get()), kRed));
        }
    }
}

// The sum of the steps between neighbouring pixels along the middle row: an unsharp mask's
// overshoot on both sides of an edge raises it.
long RowVariation(const Image* image) {
    long total = 0;
    const long y = static_cast<long>(image->rows) / 2;
    for (long x = 1; x < static_cast<long>(image->columns); ++x) {
        total += std::abs(PixelAt(image, x, y).g - PixelAt(image, x - 1, y).g);
    }
    return total;
}

// Sharpening follows a downscale and only a downscale: a picture kept at its size (the rule
// would enlarge it, or only cuts it) comes out as it was.
TEST(Sharpen, RaisesEdgeContrastAfterADownscaleOnly) {
    TempFolder in, out;
    RunMagick({"convert", "-size", "400x200", "xc:gray30", "-fill", "gray70", "-draw",
               "rectangle 100,0 199,199", "-draw", "rectangle 300,0 349,199", in / "edges.png"});
    const SizeRule smaller{SizeRuleKind::LongEdge, 100, 0};
    ImagePtr plain = Converted(in / "edges.png", Writing("png", out.path()), Rule(smaller));
    ImagePtr sharp =
        Converted(in / "edges.png", Writing("png", out.path()), Rule(smaller, Gravity::Centre, 1));
    ASSERT_TRUE(plain && sharp);
    ASSERT_EQ(SizeOf(sharp.get()), (Size{100, 50}));
    EXPECT_GT(RowVariation(sharp.get()), RowVariation(plain.get()) + 16)
        << RowVariation(plain.get());

    ImagePtr original = Read(in / "edges.png");
    for (SizeRule kept :
         {SizeRule{SizeRuleKind::LongEdge, 800, 0}, SizeRule{SizeRuleKind::Fill, 200, 200}}) {
        ImagePtr written =
            Converted(in / "edges.png", Writing("png", out.path()), Rule(kept, Gravity::West, 2));
        ASSERT_TRUE(written);
        ImagePtr same =
            Converted(in / "edges.png", Writing("png", out.path()), Rule(kept, Gravity::West, 0));
        ASSERT_TRUE(same);
        ExceptionPtr exception = NewException();
        double distortion = 1;
        GetImageDistortion(written.get(), same.get(), AbsoluteErrorMetric, &distortion,
                           exception.get());
        EXPECT_EQ(distortion, 0) << int(kept.kind);
    }
}

// The dry run's command cuts where the real run cuts and sharpens by as much: run by
// ImageMagick's own convert, it makes the same pixels. The fast resize is off, so both resize
// with ImageMagick; every offset ImageMagick rounds differently shows as a whole pixel. The
// subject's window is known only to the real run: the command cuts the centre, which is where
// the real run cuts a flat picture.
TEST(FillDryRun, CommandMakesTheSamePixels) {
    TempFolder in, out, reference;
    RunMagick({"convert", "-size", "300x99", "xc:", "+noise", "Random", in / "noise.png"});
    RunMagick({"convert", "-size", "101x300", "xc:", "+noise", "Random", in / "tall.png"});
    RunMagick({"convert", "-size", "101x300", "xc:gray40", in / "flat.png"});
    RunMagick({"convert", "-size", "160x120", "xc:", "+noise", "Random", "-size", "80x50",
               "xc:", "+noise", "Random", in / "pages.tif"});
    RunMagick({"convert", "-size", "640x480", "plasma:", "-seed", "3", in / "photo.png"});
    RunMagick({"convert", "-delay", "10", "-size", "90x60", "xc:", "+noise", "Random",
               "xc:", "+noise", "Random", in / "frames.gif"});
    using K = SizeRuleKind;
    const struct {
        const char* input;
        ConvertOptions options;
        const char* ext;
        const char* printed;  // a word the command must have
    } cases[] = {
        {"noise.png", Rule({K::Fill, 99, 99}), "png", "99x99+0+0"},
        {"noise.png", Rule({K::Fill, 99, 99}, Gravity::NorthEast), "png", "northeast"},
        {"tall.png", Rule({K::Fill, 100, 51}, Gravity::South), "png", "south"},
        {"flat.png", Rule({K::Fill, 100, 51}, Gravity::Attention), "png", "center"},
        {"photo.png", Rule({K::Fill, 150, 200}, Gravity::West, 0.8), "png", "0x0.5+0.8+0.02"},
        {"photo.png", Rule({K::ShortEdge, 100, 0}, Gravity::Centre, 1.5), "png", "0x0.5+1.5+0.02"},
        {"frames.gif", Rule({K::Fill, 40, 40}, Gravity::SouthEast), "gif", "southeast"},
        {"pages.tif", Rule({K::Fill, 100, 100}, Gravity::East, 1), "gif", "50x50+0+0"},
    };
    SetFastResizeEnabled(false);
    for (const auto& c : cases) {
        const ProjectConfig config = Writing(c.ext, out.path());
        ConvertPlan plan;
        ASSERT_TRUE(PlanConversion(in / c.input, config, plan, c.options).ok()) << c.input;
        ConvertResult result = test::ConvertOne(in / c.input, config, c.options);
        ASSERT_EQ(result.outcome, ConvertOutcome::Converted) << result.reason;
        plan.outputPath = reference / ("made." + std::string(c.ext));
        const std::vector<std::string> command = ConvertArguments(plan);
        std::string line;
        for (const auto& word : command) {
            line += word + " ";
        }
        EXPECT_NE(line.find(c.printed), std::string::npos) << line;
        RunMagick(command);
        ImagePtr real = Read(result.outputPath);
        ImagePtr made = Read(plan.outputPath);
        ASSERT_TRUE(real && made);
        ASSERT_EQ(GetImageListLength(real.get()), GetImageListLength(made.get())) << line;
        for (const Image *a = real.get(), *b = made.get(); a != nullptr;
             a = GetNextImageInList(a), b = GetNextImageInList(b)) {
            ASSERT_EQ(SizeOf(a), SizeOf(b)) << line;
            ExceptionPtr exception = NewException();
            double distortion = 1;
            GetImageDistortion(const_cast<Image*>(a), b, AbsoluteErrorMetric, &distortion,
                               exception.get());
            EXPECT_EQ(distortion, 0) << line;
        }
    }
    SetFastResizeEnabled(true);
}

}  // namespace
}  // namespace scalindo
