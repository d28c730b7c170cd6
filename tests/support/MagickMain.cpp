// Test entry point: ImageMagick is started once for the whole test program, as in the app.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/picture/Magick.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    scalindo::MagickRuntime magick(argv[0]);
    if (!magick.status().ok()) {
        std::fprintf(stderr, "%s\n", magick.status().message().c_str());
        return 2;
    }
    return RUN_ALL_TESTS();
}
