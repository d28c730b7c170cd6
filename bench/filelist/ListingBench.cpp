// Building the entries of 1,000 JPEG and PNG files against the bare ping of the same files,
// in the same run. Goal: ratio <= 1.5.
//
// Usage: bench_filelist [count]   (default 1000; half JPEG, half PNG, small in pixels)
#include <QLocale>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/picture/Magick.h"
#include "filelist/LoadFiles.h"
#include "platform/FileSystem.h"

using namespace scalindo;
using Clock = std::chrono::steady_clock;

namespace {

struct Quiet : LoadFilesObserver {
    size_t entries = 0;
    void OnCount(int) override {}
    void OnProgress(int, const std::string&) override {}
    void OnDone(std::vector<FileEntry> result) override { entries = result.size(); }
};

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    MagickRuntime magick(argv[0]);
    const int count = argc > 1 ? std::max(2, std::atoi(argv[1])) : 1000;

    // The corpus: one small JPEG and one small PNG drawn once, then written under many
    // names (each file a little different in size, so no two are the same file).
    const std::string folder = MagickRuntime::PrivateFolder() + "/listing";
    platform::MakeDirectories(folder);
    const std::string jpeg = folder + "/model.jpg";
    const std::string png = folder + "/model.png";
    Status made = RunConvertCommand({"convert", "-size", "160x120", "gradient:red-blue", jpeg});
    if (made.ok()) {
        made = RunConvertCommand({"convert", "-size", "160x120", "gradient:green-yellow", png});
    }
    if (!made.ok()) {
        std::fprintf(stderr, "cannot make the corpus: %s\n", made.message().c_str());
        return 1;
    }
    const std::string jpegBytes = ReadBytes(jpeg);
    const std::string pngBytes = ReadBytes(png);
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        const bool isJpeg = i % 2 == 0;
        std::string path = folder + "/file " + std::to_string(i) + (isJpeg ? ".jpg" : ".png");
        std::ofstream(path, std::ios::binary) << (isJpeg ? jpegBytes : pngBytes);
        paths.push_back(path);
    }
    std::printf("corpus: %d files (160x120, half JPEG, half PNG)\n", count);

    const QLocale locale = QLocale::system();
    auto ping = [&] {
        size_t ok = 0;
        for (const auto& path : paths) {
            ok += OpenImage(path, {OpenMode::Ping}) ? 1 : 0;
        }
        return ok;
    };
    auto list = [&] {
        Quiet quiet;
        std::atomic<bool> cancel{false};
        LoadFilesParam param{paths, {}, locale};
        LoadFilesThread(std::move(param), quiet, cancel);
        return quiet.entries;
    };

    // An untimed pass of each: coder modules, the MIME database and the file cache.
    ping();
    list();

    // Alternate the two, several rounds, and keep the best of each (least disturbed).
    const int rounds = 6;
    double bestPing = 1e9, bestList = 1e9;
    for (int round = 0; round < rounds; ++round) {
        size_t pinged = 0, listed = 0;
        // Each goes first in every other round, so neither gains from the order.
        for (int turn = 0; turn < 2; ++turn) {
            auto start = Clock::now();
            if ((round + turn) % 2 == 0) {
                pinged = ping();
                bestPing = std::min(bestPing, Seconds(start));
            } else {
                listed = list();
                bestList = std::min(bestList, Seconds(start));
            }
        }
        if (pinged != paths.size() || listed != paths.size()) {
            std::fprintf(stderr, "pinged %zu, listed %zu of %zu\n", pinged, listed, paths.size());
            return 1;
        }
    }
    std::printf("bare ping (reference): %.3f s for %d files (best of %d)\n", bestPing, count,
                rounds);
    std::printf("building the entries:  %.3f s for %d files (best of %d)\n", bestList, count,
                rounds);
    const double ratio = bestList / bestPing;
    std::printf("ratio entries / ping: %.3f (goal <= 1.5): %s\n", ratio,
                ratio <= 1.5 ? "met" : "NOT met");
    platform::RemoveTree(folder);
    return 0;
}
