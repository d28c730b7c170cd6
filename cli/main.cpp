// scalindo-batch: converts pictures from the command line with the window's engine.
#include <unistd.h>

#include <iostream>
#include <memory>

#include "cli/BatchTool.h"
#include "cli/StopSignals.h"
#include "engine/picture/Magick.h"

namespace {

// The private folder is made and removed while stop signals wait, so that a signal ending the
// process at once always knows it.
std::unique_ptr<scalindo::MagickRuntime> StartMagick(const char* programPath) {
    scalindo::cli::StopsWait wait;
    return std::make_unique<scalindo::MagickRuntime>(programPath);
}

}  // namespace

int main(int argc, char** argv) {
    scalindo::cli::WatchStopSignals([] { scalindo::cli::RequestStop(); });
    auto magick = StartMagick(argv[0]);
    // Nothing is read or written under a policy that is not the program's.
    if (!magick->status().ok()) {
        std::cerr << "scalindo-batch: " << magick->status().message() << "\n";
        scalindo::cli::HoldStopsToTheEnd();  // the private folder goes while signals wait
        return 2;
    }
    std::vector<std::string> arguments(argv + 1, argv + argc);
    scalindo::cli::Terminal terminal{std::cin, std::cout, std::cerr, isatty(0) != 0,
                                     isatty(2) != 0};
    const int status = scalindo::cli::RunBatchTool(arguments, terminal);
    std::cout.flush();
    scalindo::cli::HoldStopsToTheEnd();
    magick.reset();
    return status;
}
