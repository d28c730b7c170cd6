// scalindo-batch: converts pictures from the command line with the window's engine.
#include <unistd.h>

#include <iostream>

#include "cli/BatchTool.h"
#include "cli/StopSignals.h"
#include "engine/Magick.h"

int main(int argc, char** argv) {
    scalindo::cli::WatchStopSignals([] { scalindo::cli::RequestStop(); });
    scalindo::MagickRuntime magick(argv[0]);
    // Nothing is read or written under a policy that is not the program's.
    if (!magick.status().ok()) {
        std::cerr << "scalindo-batch: " << magick.status().message() << "\n";
        return 2;
    }
    std::vector<std::string> arguments(argv + 1, argv + argc);
    scalindo::cli::Terminal terminal{std::cin, std::cout, std::cerr, isatty(0) != 0,
                                     isatty(2) != 0};
    return scalindo::cli::RunBatchTool(arguments, terminal);
}
