/*
 * Reads two ICC profiles from a fixed system folder, each on its first use, and keeps them for the
 * rest of the run. The returned references therefore stay valid, and a file that could not be read
 * stays empty until restart.
 */
#include "engine/picture/ColourProfiles.h"

#include <fstream>
#include <sstream>

namespace scalindo {
namespace {

constexpr const char* kProfileFolder = "/usr/share/color/icc/ghostscript/";

ColourProfile LoadProfile(const std::string& name) {
    ColourProfile profile{kProfileFolder + name, {}};
    std::ifstream in(profile.path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    profile.bytes = bytes.str();
    return profile;
}

}  // namespace

const ColourProfile& SrgbProfile() {
    static const ColourProfile profile = LoadProfile("srgb.icc");
    return profile;
}

const ColourProfile& StandardCmykProfile() {
    static const ColourProfile profile = LoadProfile("default_cmyk.icc");
    return profile;
}

}  // namespace scalindo
