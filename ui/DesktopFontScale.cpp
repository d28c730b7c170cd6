#include "ui/DesktopFontScale.h"

#include <QByteArray>
#include <QFont>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <vector>

namespace scalindo::ui {
namespace {

constexpr double kNormalPoints = 10;
constexpr double kLargestScale = 3;

double DesktopPointSize(int argc, char** argv) {
    // The application takes the options meant for Qt out of the list it is given: it gets a
    // copy, so the real application still sees them.
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    QGuiApplication probe(count, arguments.data());
    return QGuiApplication::font().pointSizeF();
}

}  // namespace

double DesktopFontScale(double pointSize) {
    if (!(pointSize > kNormalPoints * 1.05)) {
        return 1;
    }
    const double quarters = std::round(pointSize / kNormalPoints * 4) / 4;
    return std::clamp(quarters, 1.0, kLargestScale);
}

void ApplyDesktopFontScale(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        return;
    }
    const double scale = DesktopFontScale(DesktopPointSize(argc, argv));
    if (scale > 1) {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    }
}

}  // namespace scalindo::ui
