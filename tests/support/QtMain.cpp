// Entry point of tests that need Qt: a QApplication (offscreen in CTest) and ImageMagick.
#include <gtest/gtest.h>

#include <QApplication>

#include "engine/Magick.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    scalindo::MagickRuntime magick(argv[0]);
    return RUN_ALL_TESTS();
}
