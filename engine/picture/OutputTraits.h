// What an output format can hold, by the output's extension: it decides which steps of the
// conversion pipeline run (transparency laid over a background, colours made sRGB, frames
// re-optimised, icons fitted).
#pragma once

#include <string>

namespace scalindo {

struct OutputTraits {
    bool keepsAlpha = true;      // transparency survives
    bool carriesProfile = true;  // an ICC profile is written and honoured by viewers
    bool carriesCmyk = false;    // CMYK pixels are written as such
    bool animation = false;      // several frames play as one animation in one file
    bool takesQuality = false;   // the quality setting applies
    int maxSide = 0;             // the largest width or height; 0: no limit of its own
    bool deflate = false;        // written losslessly with Deflate and the predictor
};

// By extension, letter case ignored; an extension the table does not know keeps what
// ImageMagick does with it (alpha and profile kept, no CMYK).
OutputTraits TraitsOfExtension(const std::string& extension);

// True for the extensions written as JPEG ("jpg", "jpeg", "jpe", "jfif"; any case).
bool IsJpegExtension(const std::string& extension);

}  // namespace scalindo
