// bench_ssim REFERENCE PICTURE...: the structural similarity of each picture to the reference
// (same size), on luma (Rec. 601) with the usual 11x11 Gaussian window (sigma 1.5), one line
// per picture. ImageMagick 6's compare has no SSIM metric, so the benchmark computes it here.
#include <magick/api.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Luma values on a 0 to 255 scale, stored row by row: pixel (x, y) is at y * width + x.
struct Plane {
    size_t width = 0, height = 0;
    std::vector<double> values;
};

// Fills the plane from a picture file. On false the plane may be partly filled and must not be
// used. The exception and the image info are released on both paths, the image only if it was
// read.
bool ReadLuma(const char* path, Plane& plane) {
    ImageInfo* info = AcquireImageInfo();
    CopyMagickString(info->filename, path, MaxTextExtent);
    ExceptionInfo* exception = AcquireExceptionInfo();
    Image* image = ReadImage(info, exception);
    bool ok = image != nullptr;
    if (ok) {
        plane.width = image->columns;
        plane.height = image->rows;
        std::vector<float> rgb(plane.width * plane.height * 3);
        // FloatPixel delivers each channel as 0 to 1, three floats per pixel.
        ok = ExportImagePixels(image, 0, 0, plane.width, plane.height, "RGB", FloatPixel,
                               rgb.data(), exception) != MagickFalse;
        plane.values.resize(plane.width * plane.height);
        for (size_t i = 0; i < plane.values.size(); ++i) {
            // The weights add up to 1, so white becomes 255 and pure red 76.245. The factor 255
            // matches the range that the constants in Ssim assume.
            plane.values[i] =
                255.0 * (0.299 * rgb[3 * i] + 0.587 * rgb[3 * i + 1] + 0.114 * rgb[3 * i + 2]);
        }
        DestroyImage(image);
    }
    DestroyExceptionInfo(exception);
    DestroyImageInfo(info);
    return ok;
}

// Separable Gaussian blur, edges clamped.
std::vector<double> Blur(const std::vector<double>& in, size_t width, size_t height) {
    // Five neighbours on each side and the centre make the 11 taps of the window.
    constexpr int kRadius = 5;
    double kernel[2 * kRadius + 1], sum = 0;
    for (int k = -kRadius; k <= kRadius; ++k) {
        sum += kernel[k + kRadius] = std::exp(-(k * k) / (2 * 1.5 * 1.5));
    }
    // Scaled to a sum of 1, so that a flat area keeps its value after blurring; the variances in
    // Ssim depend on that.
    for (double& k : kernel) {
        k /= sum;
    }
    // Takes a signed position because x + k can fall below zero, where size_t would wrap round.
    // With n = 10, position -3 reads 0 and position 13 reads 9.
    auto clamp = [](long v, size_t n) { return v < 0 ? 0 : v >= long(n) ? n - 1 : size_t(v); };
    std::vector<double> across(in.size()), out(in.size());
    for (size_t y = 0; y < height; ++y)
        for (size_t x = 0; x < width; ++x) {
            double v = 0;
            for (int k = -kRadius; k <= kRadius; ++k)
                v += kernel[k + kRadius] * in[y * width + clamp(long(x) + k, width)];
            across[y * width + x] = v;
        }
    // The second pass runs down the columns of the first pass's result, not of the input. Two
    // passes of 11 products replace the 121 a square window would need per pixel.
    for (size_t y = 0; y < height; ++y)
        for (size_t x = 0; x < width; ++x) {
            double v = 0;
            for (int k = -kRadius; k <= kRadius; ++k)
                v += kernel[k + kRadius] * across[clamp(long(y) + k, height) * width + x];
            out[y * width + x] = v;
        }
    return out;
}

// Mean SSIM over all pixels, border included. Both planes must have the same size, since b is
// indexed and blurred with a's dimensions; main checks this first.
double Ssim(const Plane& a, const Plane& b) {
    const size_t n = a.values.size();
    std::vector<double> aa(n), bb(n), ab(n);
    for (size_t i = 0; i < n; ++i) {
        aa[i] = a.values[i] * a.values[i];
        bb[i] = b.values[i] * b.values[i];
        ab[i] = a.values[i] * b.values[i];
    }
    const auto ma = Blur(a.values, a.width, a.height), mb = Blur(b.values, a.width, a.height);
    const auto saa = Blur(aa, a.width, a.height), sbb = Blur(bb, a.width, a.height),
               sab = Blur(ab, a.width, a.height);
    // These keep the division defined where both pictures are black or flat. c1 is 6.5025 and c2
    // is 58.5225.
    const double c1 = (0.01 * 255) * (0.01 * 255), c2 = (0.03 * 255) * (0.03 * 255);
    double total = 0;
    for (size_t i = 0; i < n; ++i) {
        // Variance is the blurred square minus the square of the blurred value, and covariance
        // follows the same pattern.
        const double va = saa[i] - ma[i] * ma[i], vb = sbb[i] - mb[i] * mb[i],
                     cov = sab[i] - ma[i] * mb[i];
        // Identical pictures give exactly 1 at each pixel. For flat areas of 100 and 110 the
        // second factors cancel, leaving 22006.5 / 22106.5, about 0.995.
        total += ((2 * ma[i] * mb[i] + c1) * (2 * cov + c2)) /
                 ((ma[i] * ma[i] + mb[i] * mb[i] + c1) * (va + vb + c2));
    }
    return total / double(n);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s REFERENCE PICTURE...\n", argv[0]);
        return 2;
    }
    MagickCoreGenesis(argv[0], MagickFalse);
    Plane reference;
    int status = ReadLuma(argv[1], reference) ? 0 : 1;
    // Stops at the first picture that cannot be compared. Scores already printed stay valid, in
    // argument order.
    for (int i = 2; status == 0 && i < argc; ++i) {
        Plane picture;
        if (!ReadLuma(argv[i], picture) || picture.width != reference.width ||
            picture.height != reference.height) {
            std::fprintf(stderr, "%s: unreadable or not the reference's size\n", argv[i]);
            status = 1;
            break;
        }
        std::printf("%.5f\n", Ssim(reference, picture));
    }
    // Reached after a failure too, since the loop breaks instead of returning.
    MagickCoreTerminus();
    return status;
}
