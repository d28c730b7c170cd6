/*
 * Builds one command line that converts all the inputs of a table to one format, and works out the
 * path at which each output is then expected. The word "keep" stands for no format of its own: the
 * run passes another option for it, and the path takes the input's extension. ConvertAll and
 * OutputOf must treat it alike, or a test looks for a file that was never written.
 */
#include "support/FormatRuns.h"

#include <gtest/gtest.h>

#include "support/ToolRun.h"

namespace scalindo::test {

const std::vector<std::string>& ToolOutputFormats() {
    static const std::vector<std::string> formats = {"jpg", "bmp", "gif",  "jp2",  "tif",
                                                     "png", "ico", "webp", "avif", "keep"};
    return formats;
}

void ConvertAll(const std::string& tool, const std::string& folder, const std::string& out,
                const std::string& format, const std::vector<std::string>& options,
                const std::vector<std::string>& inputs) {
    std::vector<std::string> words = {tool, "--no-resize", "--overwrite", "yes", "-o", out};
    if (format == "keep") {
        words.push_back("--keep-format");
    } else {
        words.insert(words.end(), {"-f", format});
    }
    words.insert(words.end(), options.begin(), options.end());
    words.insert(words.end(), inputs.begin(), inputs.end());
    ToolRun run = RunShellCommand(folder, ShellWords(words));
    ASSERT_EQ(run.status, 0) << format << ": " << run.out << run.err;
}

// The last dot counts: "a.b.png" as "jpg" in "out" gives "out/a.b.jpg", and as "keep"
// "out/a.b.png". The input's name must have an extension.
std::string OutputOf(const std::string& out, const std::string& input, const std::string& format) {
    const size_t dot = input.rfind('.');
    const std::string ext = format == "keep" ? input.substr(dot + 1) : format;
    return out + "/" + input.substr(0, dot) + "." + ext;
}

void MakeWithShell(const std::string& folder, const std::string& commandLine) {
    ToolRun run = RunShellCommand(folder, commandLine);
    ASSERT_EQ(run.status, 0) << commandLine << ": " << run.out << run.err;
}

}  // namespace scalindo::test
