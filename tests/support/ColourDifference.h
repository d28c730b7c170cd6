// The CIEDE2000 colour difference between two 8-bit sRGB colours (D65 white), as the tests
// judge "the same colour": below 1 is invisible, 2 is barely seen side by side.
#pragma once

#include <cmath>

namespace scalindo::test {

// Channels run from 0 to 255 but are doubles, so a mean over several pixels keeps its fraction.
struct Rgb8 {
    double r = 0, g = 0, b = 0;
};

struct Lab {
    double l = 0, a = 0, b = 0;
};

// Undoes the sRGB curve, mixes the linear channels into XYZ and takes Lab from that. White (255,
// 255, 255) gives linear 1, 1, 1 and Y = 1, hence L = 100 with a and b very near 0.
inline Lab LabOfSrgb(const Rgb8& colour) {
    auto linear = [](double v) {
        v /= 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double r = linear(colour.r), g = linear(colour.g), b = linear(colour.b);
    // XYZ relative to the D65 white, so that white has X = Y = Z = 1.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) {
        // Near black a straight line replaces the cube root, and the two meet at the threshold: t
        // = 216/24389 gives 24/116 = 6/29 either way. Black gives 16/116, which makes L exactly 0.
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

inline double DeltaE2000(const Lab& one, const Lab& two) {
    const double pi = std::acos(-1.0);
    auto degrees = [pi](double radians) { return radians * 180.0 / pi; };
    auto radians = [pi](double degrees) { return degrees * pi / 180.0; };
    const double c1 = std::hypot(one.a, one.b), c2 = std::hypot(two.a, two.b);
    const double cMean7 = std::pow((c1 + c2) / 2.0, 7.0);
    // Close to 0.5 for near-greys and to 0 for strong colours. It stretches the a axis of both
    // colours by the same factor, so it must come from their mean chroma.
    const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + g) * one.a, a2 = (1.0 + g) * two.a;
    const double cp1 = std::hypot(a1, one.b), cp2 = std::hypot(a2, two.b);
    auto hue = [&](double b, double a) {
        // A grey has no hue; 0 stands in for it, and the sums below count on that.
        if (a == 0 && b == 0)
            return 0.0;
        const double h = degrees(std::atan2(b, a));
        return h < 0 ? h + 360.0 : h;
    };
    const double h1 = hue(one.b, a1), h2 = hue(two.b, a2);
    const double dL = two.l - one.l, dC = cp2 - cp1;
    double dh = 0;
    // Takes the short way round the circle: hues 350 and 10 give -340, then 20. With a grey on
    // either side the hue difference stays 0.
    if (cp1 * cp2 != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(radians(dh / 2.0));
    const double lMean = (one.l + two.l) / 2.0, cpMean = (cp1 + cp2) / 2.0;
    // For a grey the sum is already the other colour's hue, so it is not halved. Otherwise the
    // mean lies on the short arc: 350 and 20 give 370 - 360 = 10, then 5, where a plain mean would
    // give 185.
    double hMean = h1 + h2;
    if (cp1 * cp2 != 0) {
        if (std::fabs(h1 - h2) > 180)
            hMean += h1 + h2 < 360 ? 360 : -360;
        hMean /= 2.0;
    }
    const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) +
                     0.24 * std::cos(radians(2 * hMean)) + 0.32 * std::cos(radians(3 * hMean + 6)) -
                     0.20 * std::cos(radians(4 * hMean - 63));
    const double l50 = (lMean - 50) * (lMean - 50);
    const double sL = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    const double sC = 1 + 0.045 * cpMean;
    const double sH = 1 + 0.015 * cpMean * t;
    const double cpMean7 = std::pow(cpMean, 7.0);
    // Links the chroma and hue differences for blues, strongest at a mean hue of 275. Its size
    // stays below 2 * sin(60) = 1.73, and since that is under 2 the sum under the final root
    // cannot go negative.
    const double rT = -2.0 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7.0))) *
                      std::sin(radians(60.0 * std::exp(-std::pow((hMean - 275) / 25, 2.0))));
    const double l = dL / sL, c = dC / sC, h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

inline double DeltaE2000(const Rgb8& one, const Rgb8& two) {
    return DeltaE2000(LabOfSrgb(one), LabOfSrgb(two));
}

}  // namespace scalindo::test
