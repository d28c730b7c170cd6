// Writes the program's artwork as files: the background picture and the icon in every size
// the desktop asks for. Usage: scalindo-artwork <folder>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "ui/Artwork.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool ok = scalindo::ui::DrawBackground().save(folder.filePath("background.png"));
    for (int size : {16, 32, 48, 64, 128, 256}) {
        ok = scalindo::ui::DrawAppIcon(size).save(
                 folder.filePath(QStringLiteral("scalindo-%1.png").arg(size))) &&
             ok;
    }
    return ok ? 0 : 1;
}
