// scalindo-docs FOLDER: writes the manual pages and the bash completion at build time.
#include <fstream>
#include <iostream>

#include "cli/ManualPages.h"

// The folder must exist already, since ofstream creates none. A failed write returns 1 and leaves
// the pages before it in place.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: scalindo-docs FOLDER\n";
        return 2;
    }
    std::string folder = argv[1];
    struct Output {
        const char* name;
        std::string text;
    };
    const Output outputs[] = {{"scalindo-batch.1", scalindo::cli::BatchManualPage()},
                              {"scalindo.1", scalindo::cli::WindowManualPage()},
                              {"scalindo-batch.bash", scalindo::cli::BashCompletion()}};
    for (const auto& output : outputs) {
        std::ofstream file(folder + "/" + output.name, std::ios::binary);
        file << output.text;
        // Flushing before the test brings out write errors the destructor would swallow; a failed
        // open shows here too, as its failbit stays set.
        if (!file.flush()) {
            std::cerr << "scalindo-docs: cannot write " << folder << "/" << output.name << "\n";
            return 1;
        }
    }
    return 0;
}
