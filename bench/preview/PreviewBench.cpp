// The first preview of a 24-megapixel JPEG against its full decode, in the same run.
// Goal: ratio <= 0.25 (the decoder is told the size it needs instead of decoding in full).
//
// Usage: bench_preview [photo.jpg]   (without an argument a 6000x4000 JPEG is generated)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/picture/Magick.h"
#include "platform/FileSystem.h"
#include "preview/Thumbnail.h"

using namespace scalindo;
using Clock = std::chrono::steady_clock;

namespace {

template <typename F>
double MedianSeconds(int runs, F&& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A noisy gradient: a photograph's amount of detail, so the entropy decoding costs what it
// costs on a real photo (a flat picture would flatter the full decode).
bool MakePhoto(const std::string& path) {
    Status made =
        RunConvertCommand({"convert", "-size", "6000x4000", "gradient:red-blue", "-attenuate",
                           "0.4", "+noise", "Gaussian", "-quality", "90", path});
    if (!made.ok()) {
        std::fprintf(stderr, "cannot make the picture: %s\n", made.message().c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    MagickRuntime magick(argv[0]);
    std::string path;
    bool generated = false;
    if (argc > 1) {
        path = argv[1];
    } else {
        path = MakePrivateName("bench-photo", "jpg");
        std::printf("generating a 6000x4000 JPEG...\n");
        if (!MakePhoto(path)) {
            return 1;
        }
        generated = true;
    }
    ImagePtr ping = OpenImage(path, {OpenMode::Ping});
    if (!ping) {
        std::fprintf(stderr, "not a picture: %s\n", path.c_str());
        return 1;
    }
    std::printf("picture: %zux%zu %s\n", ping->columns, ping->rows, ping->magick);
    ping.reset();

    // The preview pane: 68 x 47 dialog units = 102 x 76 px, less a 1-pixel frame.
    const Box box{1, 1, 101, 75};
    const int runs = 5;

    // One untimed pass of each warms the file cache and ImageMagick's coder modules.
    (void)OpenImage(path, {OpenMode::Read});
    (void)RenderThumbnail(path, box);

    size_t decodedPixels = 0;
    const double full = MedianSeconds(runs, [&] {
        ImagePtr image = OpenImage(path, {OpenMode::Read});
        decodedPixels = image ? image->columns * image->rows : 0;
    });
    bool ok = true;
    QSize shown;
    const double preview = MedianSeconds(runs, [&] {
        auto picture = RenderThumbnail(path, box);
        ok = ok && picture.has_value();
        if (picture)
            shown = picture->picture.size();
    });
    if (!ok || decodedPixels == 0) {
        std::fprintf(stderr, "a step failed\n");
        return 1;
    }
    std::printf("full decode (reference): %.3f s (median of %d)\n", full, runs);
    std::printf("first preview (%dx%d in a %dx%d box): %.3f s (median of %d)\n", shown.width(),
                shown.height(), box.Width(), box.Height(), preview, runs);
    const double ratio = preview / full;
    std::printf("ratio preview / full decode: %.3f (goal <= 0.25): %s\n", ratio,
                ratio <= 0.25 ? "met" : "NOT met");
    if (generated) {
        std::remove(path.c_str());
    }
    return 0;
}
