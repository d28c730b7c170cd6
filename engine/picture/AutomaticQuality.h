// "Automatic" quality: what a writer gets when the user chose no quality. A web-size copy is
// never larger than it needs to be: the input's own estimated quality when it is lower than
// the format's default, else that default.
#pragma once

#include <magick/api.h>

#include <string>

namespace scalindo {

// The encoders' own quality for AVIF and HEIC (what quality 0 gives them).
constexpr int kHeifEncoderQuality = 50;

struct WriterQuality {
    int quality = 0;           // 1-100; 0: the writer's own choice
    bool halveChroma = false;  // JPEG colour stored at half the resolution (4:2:0)
};

// The defaults: JPEG 85 with 4:2:0, WebP 80, JPEG XL 90 (distance 1), AVIF and HEIC the
// encoder's own setting (its default quality is 50). Only a JPEG input carries an estimate.
WriterQuality AutomaticQuality(const Image* pinged, const std::string& outputExtension);

// The user's `chosen` quality (1-100) as it is, else the automatic one.
WriterQuality ChooseQuality(const Image* pinged, int chosen, const std::string& outputExtension);

}  // namespace scalindo
