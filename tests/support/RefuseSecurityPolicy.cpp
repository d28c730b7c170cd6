// Loaded before ImageMagick (LD_PRELOAD) by tests: an ImageMagick that takes no policy once its
// policy files are read, as releases before Debian's did, so the program's rules never reach
// it and only its start-up check stands between a loosened policy and the pictures.
#include <magick/api.h>

extern "C" MagickBooleanType SetMagickSecurityPolicy(const char*, ExceptionInfo*) {
    return MagickFalse;
}
