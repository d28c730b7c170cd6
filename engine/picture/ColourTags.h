// Colour tags (the primaries and tone curve numbers of ITU-T H.273 that HEIF and AVIF files
// carry instead of an ICC profile) turned into the ICC profile they describe, so that the one
// profile-based colour step serves tagged and profiled pictures alike.
#pragma once

#include <string>

namespace scalindo {

struct ColourTag {
    int primaries = 2;  // 1: BT.709/sRGB, 9: BT.2020, 11: DCI-P3, 12: Display P3; 2: unspecified
    int transfer = 2;   // 13: sRGB, 1/6/14/15: BT.709, 8: linear, 4/5: gamma 2.2/2.8
};

// The ICC profile (its bytes) of a tagged picture whose colours are not plain sRGB; empty for
// sRGB ones and for tags the program does not know (their numbers are taken as sRGB).
std::string IccProfileOfTag(const ColourTag& tag);

}  // namespace scalindo
