// Entry point of tests that need Qt: a QApplication (offscreen in CTest) and ImageMagick.
#include <gtest/gtest.h>

#include <cstdio>

#include <QApplication>

#include "engine/picture/Magick.h"

int main(int argc, char** argv) {
    // Tests never need a display: the build lists each test program's cases without one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    scalindo::MagickRuntime magick(argv[0]);
    if (!magick.status().ok()) {
        std::fprintf(stderr, "%s\n", magick.status().message().c_str());
        return 2;
    }
    return RUN_ALL_TESTS();
}
