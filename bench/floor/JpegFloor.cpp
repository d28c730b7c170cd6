// The floor a JPEG-to-JPEG resize can reach on one core: TurboJPEG decoding at the smallest
// M/8 scale that keeps 1.3x the target, the engine's Lanczos3 on 8-bit RGB, and an optimized
// 4:2:0 encode. No metadata, no orientation: what is left is decoding, resampling, encoding.
//   usage: bench_jpeg_floor WIDTHxHEIGHT QUALITY OUTPUT-FOLDER JPEG...
#include <malloc.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/picture/Lanczos3.h"

namespace {

std::vector<unsigned char> ReadAll(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

tjscalingfactor SmallestScale(int width, int height, int boxWidth, int boxHeight) {
    int count = 0;
    tjscalingfactor* factors = tjGetScalingFactors(&count);
    tjscalingfactor best{1, 1};
    for (int n = 0; n < count; ++n) {
        const tjscalingfactor f = factors[n];
        if (f.num > f.denom || TJSCALED(width, f) < boxWidth * 1.3 ||
            TJSCALED(height, f) < boxHeight * 1.3) {
            continue;
        }
        if (f.num * best.denom < best.num * f.denom) {
            best = f;
        }
    }
    return best;
}

bool Convert(tjhandle decoder, tjhandle encoder, const char* input, const std::string& output,
             int boxWidth, int boxHeight, int quality) {
    std::vector<unsigned char> jpeg = ReadAll(input);
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    if (tjDecompressHeader3(decoder, jpeg.data(), jpeg.size(), &width, &height, &subsampling,
                            &colourspace) != 0) {
        return false;
    }
    const double fit = std::min({1.0, double(boxWidth) / width, double(boxHeight) / height});
    const int targetWidth = std::max(1, int(width * fit + 0.5));
    const int targetHeight = std::max(1, int(height * fit + 0.5));
    const tjscalingfactor scale = SmallestScale(width, height, targetWidth, targetHeight);
    scalindo::Pixels8 decoded{TJSCALED(width, scale), TJSCALED(height, scale), 3, {}};
    decoded.bytes.resize(size_t(decoded.width) * decoded.height * 3);
    if (tjDecompress2(decoder, jpeg.data(), jpeg.size(), decoded.bytes.data(), decoded.width, 0,
                      decoded.height, TJPF_RGB, 0) != 0) {
        return false;
    }
    scalindo::Pixels8 small = scalindo::ResampleLanczos3(decoded, targetWidth, targetHeight);
    unsigned char* encoded = nullptr;
    unsigned long length = 0;
    if (tjCompress2(encoder, small.bytes.data(), small.width, 0, small.height, TJPF_RGB, &encoded,
                    &length, TJSAMP_420, quality, 0) != 0) {
        return false;
    }
    std::FILE* file = std::fopen(output.c_str(), "wb");
    bool written = file != nullptr && std::fwrite(encoded, 1, length, file) == length;
    written = file != nullptr && std::fclose(file) == 0 && written;
    tjFree(encoded);
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    int boxWidth = 0, boxHeight = 0;
    if (argc < 5 || std::sscanf(argv[1], "%dx%d", &boxWidth, &boxHeight) != 2) {
        std::fprintf(stderr, "usage: %s WIDTHxHEIGHT QUALITY OUTPUT-FOLDER JPEG...\n", argv[0]);
        return 2;
    }
    setenv("TJ_OPTIMIZE", "1", 1);  // TurboJPEG 2.x reads its Huffman optimisation from here
    // Buffers freed by one picture serve the next without faulting their pages in again, as
    // the program's own start arranges.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    tjhandle decoder = tjInitDecompress();
    tjhandle encoder = tjInitCompress();
    int failures = 0;
    for (int n = 4; n < argc; ++n) {
        std::string name = argv[n];
        name = name.substr(name.rfind('/') + 1);
        if (!Convert(decoder, encoder, argv[n], std::string(argv[3]) + "/" + name, boxWidth,
                     boxHeight, std::atoi(argv[2]))) {
            std::fprintf(stderr, "%s: %s\n", argv[n], tjGetErrorStr2(decoder));
            ++failures;
        }
    }
    tjDestroy(decoder);
    tjDestroy(encoder);
    return failures == 0 ? 0 : 1;
}
