// Conversion throughput against ImageMagick's own convert command, measured in the same run.
//   small files: the in-process batch against one convert process per file;
//   large JPEGs: 12-megapixel JPEGs to 640 x 480, with the decoder's size hint, against the
//   plain convert command, and the quality (PSNR) of the hinted result against the plain one.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/batch/BatchRunner.h"
#include "engine/batch/ConvertFile.h"
#include "engine/picture/Magick.h"
#include "engine/record/OutputFormats.h"
#include "platform/FileSystem.h"

namespace {

using namespace scalindo;
using Clock = std::chrono::steady_clock;

// The steady clock never jumps when the system time is set, so a reading taken in the middle of a
// run stays a true duration.
double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// Draws the benchmark's input pictures inside this process, outside the timed stretches. A failure
// ends the program, because timings over missing inputs would mean nothing.
void Magick(const std::vector<std::string>& arguments) {
    if (Status converted = RunConvertCommand(arguments); !converted.ok()) {
        std::fprintf(stderr, "setup failed: %s\n", converted.message().c_str());
        std::exit(1);
    }
}

// The convert command as a separate process, as a shell loop would run it.
void ConvertProcess(const std::string& input, const std::string& resize,
                    const std::string& output) {
    // An empty resize leaves the option out altogether, giving for example convert 'a.png'
    // 'b.jpg'. The single quotes keep the shell from acting on characters such as the "!" in a
    // geometry.
    std::string command = "convert '" + input + "' " +
                          (resize.empty() ? "" : "-resize '" + resize + "' ") + "'" + output + "'";
    // The measured time includes starting a shell and a convert process for each file, which is
    // the cost the in-process batch avoids.
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "convert failed: %s\n", command.c_str());
        std::exit(1);
    }
}

// The default settings with two changes that matter here: outputs go to the given folder, and no
// question about an existing file can hold up a timed run.
ProjectConfig JpegTo(const std::string& folder) {
    ProjectConfig config = DefaultConfig();
    config.outFormat = OutputFormats().entries[0];
    config.bAskOverwrite = 0;
    SetFieldText(config.szOutputFolder, folder);
    return config;
}

double ConvertAll(const std::vector<std::string>& inputs, const ProjectConfig& config) {
    // Names are planned before the clock starts, so only the conversions count. outputs[i] belongs
    // to inputs[i].
    const std::vector<std::string> outputs = PlanOutputPaths(config, inputs);
    auto start = Clock::now();
    for (size_t i = 0; i < inputs.size(); ++i) {
        // The batch runner's conversion of one file, as it runs it with questions off.
        ConvertResult result = ConvertFile(inputs[i], outputs[i], config, ExistsRule::Replace);
        // A skipped file also ends the run: it would take almost no time and flatter the result.
        if (result.outcome != ConvertOutcome::Converted) {
            std::fprintf(stderr, "conversion failed: %s\n", result.reason.c_str());
            std::exit(1);
        }
    }
    return Seconds(start);
}

// Peak signal-to-noise ratio between two pictures in decibels; a higher value means they are
// closer. Both files are decoded in full rather than pinged, since the metric compares pixels.
double Psnr(const std::string& a, const std::string& b) {
    ImagePtr first = OpenImage(a, {OpenMode::Read});
    ImagePtr second = OpenImage(b, {OpenMode::Read});
    ExceptionPtr exception = NewException();
    double distortion = 0;
    GetImageDistortion(first.get(), second.get(), PeakSignalToNoiseRatioMetric, &distortion,
                       exception.get());
    return distortion;
}

void SmallFiles(const std::string& root) {
    const int count = 60;
    std::vector<std::string> inputs;
    for (int i = 0; i < count; ++i) {
        inputs.push_back(root + "/small" + std::to_string(i) + ".png");
        Magick(
            {"convert", "-size", "320x240", "plasma:", "-seed", std::to_string(i), inputs.back()});
    }
    // Both methods write into this one folder. The "p" prefix below keeps the separate processes'
    // outputs apart from the batch's own.
    platform::MakeDirectories(root + "/small-out");
    double ours = ConvertAll(inputs, JpegTo(root + "/small-out"));
    auto start = Clock::now();
    for (int i = 0; i < count; ++i) {
        // No resize is asked for: the default settings fit into 640x480 without enlarging, so the
        // batch leaves 320x240 pictures at their size too.
        ConvertProcess(inputs[i], "", root + "/small-out/p" + std::to_string(i) + ".jpg");
    }
    double processes = Seconds(start);
    std::printf(
        "small files (%d PNG 320x240 to JPEG): in-process %.3f s, convert per file %.3f s,"
        " ratio %.2f (below 1 is faster)\n",
        count, ours, processes, ours / processes);
}

void LargeJpegs(const std::string& root) {
    const int count = 4;
    std::vector<std::string> inputs;
    for (int i = 0; i < count; ++i) {
        inputs.push_back(root + "/large" + std::to_string(i) + ".jpg");
        // The plasma is drawn at 1000x750 and stretched to exactly 4000x3000, 12 million pixels.
        // The noise comes after the stretch, so the detail is at full resolution and the JPEG
        // decoder has real work to do.
        Magick({"convert", "-seed", std::to_string(i + 1), "-size", "1000x750", "plasma:",
                "-resize", "4000x3000!", "-attenuate", "0.3", "+noise", "Gaussian", inputs.back()});
    }
    platform::MakeDirectories(root + "/large-out");
    platform::MakeDirectories(root + "/large-plain");
    double ours = ConvertAll(inputs, JpegTo(root + "/large-out"));
    auto start = Clock::now();
    for (int i = 0; i < count; ++i) {
        // The inputs are 4:3, so this gives 640x480 just as the batch's fit does. The PSNR
        // comparison below relies on both results having the same size.
        ConvertProcess(inputs[i], "!640x480",
                       root + "/large-plain/large" + std::to_string(i) + ".jpg");
    }
    double plain = Seconds(start);
    // Starts above any expected PSNR, so the first comparison replaces it and the lowest of the
    // pairs remains.
    double worst = 1e9;
    for (int i = 0; i < count; ++i) {
        // Both folders hold the same file names, which is how the hinted and the plain result of
        // one input are paired.
        std::string name = "/large" + std::to_string(i) + ".jpg";
        worst = std::min(worst, Psnr(root + "/large-out" + name, root + "/large-plain" + name));
    }
    // This figure is plain time over batch time, so above 1 is faster, the reverse of the
    // small-file ratio. With 2 s for the batch and 5 s for convert it prints 2.50x.
    std::printf(
        "large JPEGs (%d x 12 MP to 640x480): in-process with size hint %.3f s, plain "
        "convert %.3f s, throughput %.2fx the plain command; worst PSNR against the "
        "plain result %.1f dB\n",
        count, ours, plain, plain / ours, worst);
}

}  // namespace

int main(int, char** argv) {
    // Declared first so that ImageMagick is ready before any picture is drawn and stays up until
    // both measurements are over.
    MagickRuntime magick(argv[0]);
    std::string root = platform::MakeTempFolder(platform::TempRoot(), "scalindo-bench-");
    if (root.empty()) {
        return 1;
    }
    SmallFiles(root);
    LargeJpegs(root);
    platform::RemoveTree(root);
    return 0;
}
