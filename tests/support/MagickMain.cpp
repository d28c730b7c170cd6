// Test entry point: ImageMagick is started once for the whole test program, as in the app.
#include <gtest/gtest.h>

#include "engine/Magick.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    scalindo::MagickRuntime magick(argv[0]);
    return RUN_ALL_TESTS();
}
