/*
 * Turns a picture's numeric colour tag into the bytes of an ICC profile built with lcms2. The
 * primaries number selects chromaticities from a table, the transfer number a tone curve, and both
 * go into an RGB profile that is described, given an ID and serialised. An empty string means no
 * profile: the tag counts as sRGB, its primaries are not in the table, or lcms2 failed. Results
 * are cached by tag under a lock.
 */
#include "engine/picture/ColourTags.h"

#include <lcms2.h>

#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace scalindo {
namespace {

struct Chromaticities {
    cmsCIExyY white;
    cmsCIExyYTRIPLE rgb;
    const char* name;
};

constexpr cmsCIExyY kD65{0.3127, 0.3290, 1.0};

// The primaries H.273 numbers, by number.
const Chromaticities* PrimariesOf(int number) {
    // 11 and 12 share their primaries and differ only in the white point. Number 2 has no entry,
    // because MakeProfile replaces it with 1 beforehand.
    static const std::map<int, Chromaticities> table = {
        {1, {kD65, {{0.640, 0.330, 1}, {0.300, 0.600, 1}, {0.150, 0.060, 1}}, "BT.709"}},
        {5, {kD65, {{0.640, 0.330, 1}, {0.290, 0.600, 1}, {0.150, 0.060, 1}}, "BT.601 625"}},
        {6, {kD65, {{0.630, 0.340, 1}, {0.310, 0.595, 1}, {0.155, 0.070, 1}}, "BT.601 525"}},
        {7, {kD65, {{0.630, 0.340, 1}, {0.310, 0.595, 1}, {0.155, 0.070, 1}}, "BT.601 525"}},
        {9, {kD65, {{0.708, 0.292, 1}, {0.170, 0.797, 1}, {0.131, 0.046, 1}}, "BT.2020"}},
        {11,
         {{0.314, 0.351, 1.0},
          {{0.680, 0.320, 1}, {0.265, 0.690, 1}, {0.150, 0.060, 1}},
          "DCI-P3"}},
        {12, {kD65, {{0.680, 0.320, 1}, {0.265, 0.690, 1}, {0.150, 0.060, 1}}, "Display P3"}},
    };
    auto found = table.find(number);
    return found != table.end() ? &found->second : nullptr;
}

struct ToneCurveDeleter {
    void operator()(cmsToneCurve* curve) const { cmsFreeToneCurve(curve); }
};
using ToneCurvePtr = std::unique_ptr<cmsToneCurve, ToneCurveDeleter>;

// The decoding curve (stored value to linear light); the sRGB curve for numbers not listed.
ToneCurvePtr CurveOf(int transfer) {
    // lcms2's type 4: Y = (a X + b)^g above d, else c X.
    const cmsFloat64Number srgb[] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    // The two curves differ visibly in the mid-tones: a stored 0.5 decodes to about 0.26 here and
    // about 0.21 with the sRGB curve.
    const cmsFloat64Number bt709[] = {1 / 0.45, 1 / 1.099, 0.099 / 1.099, 1 / 4.5, 0.081};
    switch (transfer) {
        case 1:
        case 6:
        case 14:
        case 15:
            return ToneCurvePtr(cmsBuildParametricToneCurve(nullptr, 4, bt709));
        case 8:
            return ToneCurvePtr(cmsBuildGamma(nullptr, 1.0));
        case 4:
            return ToneCurvePtr(cmsBuildGamma(nullptr, 2.2));
        case 5:
            return ToneCurvePtr(cmsBuildGamma(nullptr, 2.8));
        default:
            return ToneCurvePtr(cmsBuildParametricToneCurve(nullptr, 4, srgb));
    }
}

// The BT.709 family of transfers counts as sRGB here although CurveOf has a separate curve for it.
// That curve is therefore used only with other primaries, such as 9/14.
bool IsSrgbLike(const ColourTag& tag) {
    const bool srgbPrimaries = tag.primaries == 1 || tag.primaries == 2;
    const int t = tag.transfer;
    return srgbPrimaries && (t == 1 || t == 2 || t == 6 || t == 13 || t == 14 || t == 15);
}

std::string SavedProfile(cmsHPROFILE profile) {
    cmsUInt32Number length = 0;
    // The first call, without a buffer, only measures the profile; the second one fills the
    // string.
    if (!cmsSaveProfileToMem(profile, nullptr, &length) || length == 0) {
        return {};
    }
    std::string bytes(length, '\0');
    if (!cmsSaveProfileToMem(profile, bytes.data(), &length)) {
        return {};
    }
    return bytes;
}

void Describe(cmsHPROFILE profile, const std::string& text) {
    cmsMLU* description = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(description, "en", "US", text.c_str());
    // The profile stores its own copy of the text, so the original is freed right after.
    cmsWriteTag(profile, cmsSigProfileDescriptionTag, description);
    cmsMLUfree(description);
}

std::string MakeProfile(const ColourTag& tag) {
    // Primaries 2 means unspecified and is read as BT.709. So 2/13 needs no profile, 2/4 gets
    // BT.709 primaries with gamma 2.2, and 12/13 gets Display P3 with the sRGB curve.
    const Chromaticities* primaries = PrimariesOf(tag.primaries == 2 ? 1 : tag.primaries);
    if (primaries == nullptr || IsSrgbLike(tag)) {
        return {};
    }
    ToneCurvePtr curve = CurveOf(tag.transfer);
    if (!curve) {
        return {};
    }
    // All three channels share one curve. The profile copies it, so `curve` still frees the
    // original.
    cmsToneCurve* curves[3] = {curve.get(), curve.get(), curve.get()};
    cmsHPROFILE profile = cmsCreateRGBProfile(&primaries->white, &primaries->rgb, curves);
    if (profile == nullptr) {
        return {};
    }
    Describe(profile, std::string(primaries->name) + " (from the picture's colour tag " +
                          std::to_string(tag.primaries) + "/" + std::to_string(tag.transfer) + ")");
    // The ID is a checksum of the profile's content, so it is computed after the description is
    // written and before saving.
    cmsMD5computeID(profile);
    std::string bytes = SavedProfile(profile);
    cmsCloseProfile(profile);
    return bytes;
}

}  // namespace

std::string IccProfileOfTag(const ColourTag& tag) {
    // Made once per tag: a batch of phone pictures shares one or two.
    static std::mutex mutex;
    static std::map<std::pair<int, int>, std::string> made;
    // Held while the profile is made, so threads asking for the same tag do not build it twice,
    // and until the returned copy exists.
    std::lock_guard<std::mutex> lock(mutex);
    auto key = std::make_pair(tag.primaries, tag.transfer);
    auto found = made.find(key);
    if (found == made.end()) {
        // Empty results are stored too, so a tag that yields no profile is worked out only once.
        found = made.emplace(key, MakeProfile(tag)).first;
    }
    return found->second;
}

}  // namespace scalindo
