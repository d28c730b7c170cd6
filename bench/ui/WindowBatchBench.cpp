// The window's batch as a user runs it: the progress dialog over the engine's runner, offscreen.
// Converts the given pictures to 640x480 JPEGs in OUT with the default options and prints the
// seconds it took; bench/ui/window_vs_tool.sh compares that with scalindo-batch in the same run.
//   usage: bench_window_batch OUT PICTURE...
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>

#include "engine/picture/Magick.h"
#include "engine/record/ProjectConfig.h"
#include "ui/CDlgConvert.h"

using scalindo::ProjectRecord;
using scalindo::ui::CDlgConvert;

namespace {

ProjectRecord MakeRecord(int argc, char** argv) {
    ProjectRecord record;
    record.config = scalindo::DefaultConfig();  // JPEG, fit 640x480, no enlarging
    record.config.bChangeFolder = 1;
    record.config.bAskOverwrite = 0;  // the output folder starts empty; never wait for a question
    scalindo::SetFieldText(record.config.szOutputFolder, argv[1]);
    for (int i = 2; i < argc; ++i) {
        record.files.emplace_back(argv[i]);
    }
    return record;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT PICTURE...\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    scalindo::MagickRuntime magick(argv[0]);
    const ProjectRecord record = MakeRecord(argc, argv);

    CDlgConvert dialog;
    dialog.setConfig(&record);
    QElapsedTimer clock;
    clock.start();
    dialog.show();  // the batch starts when the dialog is shown
    const bool finished = QTest::qWaitFor(
        [&] { return dialog.currentState() == CDlgConvert::State::Finished; }, 3'600'000);
    const double seconds = clock.nsecsElapsed() / 1e9;
    if (!finished || !dialog.report().failures.empty()) {
        std::fprintf(stderr, "the window's batch did not convert every picture\n");
        return 1;
    }
    std::printf("%.3f\n", seconds);
    return 0;
}
