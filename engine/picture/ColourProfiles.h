// The ICC profiles the engine converts through: sRGB as the target, and a standard CMYK
// profile for CMYK pictures that carry none. Both come from Debian's libgs-common.
#pragma once

#include <string>

namespace scalindo {

struct ColourProfile {
    std::string path;   // where it was read from (the dry run names it)
    std::string bytes;  // empty when the file is missing
};

const ColourProfile& SrgbProfile();
const ColourProfile& StandardCmykProfile();

}  // namespace scalindo
