// Runs of scalindo-batch over a table of inputs, once per output format: the formats, the
// names the outputs get, and fixtures made by the outside encoders (heif-enc, avifenc).
#pragma once

#include <string>
#include <vector>

namespace scalindo::test {

// Every output format of the tool, and "keep" (each input's own format).
const std::vector<std::string>& ToolOutputFormats();

// `tool` in `folder`: --no-resize, replacing, into `out`, as `format` (or --keep-format), with
// `options` before the inputs. Fails the test on an exit status other than 0.
void ConvertAll(const std::string& tool, const std::string& folder, const std::string& out,
                const std::string& format, const std::vector<std::string>& options,
                const std::vector<std::string>& inputs);

// The path (below the folder) of the output of `input` written by ConvertAll.
std::string OutputOf(const std::string& out, const std::string& input, const std::string& format);

// Runs a shell command line in `folder` that makes a fixture; fails the test when it fails.
void MakeWithShell(const std::string& folder, const std::string& commandLine);

}  // namespace scalindo::test
