// The program's refusals as the last word on ImageMagick's security policy. ImageMagick reads
// every policy.xml on its configuration path (the system's, MAGICK_CONFIGURE_PATH, the user's
// ~/.config/ImageMagick) and the last rule that matches a name decides; so the program's rules
// are added after all of them, and checked before anything is read.
#pragma once

#include <magick/api.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Status.h"

namespace scalindo {

// The coders the program reads and writes, and those it only reads.
const std::vector<std::string>& PictureCoderNames();
const std::vector<std::string>& ReadOnlyCoderNames();

// The program's rights rules as policy lines: every coder refused but the lists above, every
// delegate (outside program), filter and "@file" argument refused.
std::string ProgramRightsRules();

// Whether the policy in force grants `rights` on `name` in `domain`.
using RightsQuery = std::function<bool(PolicyDomain, PolicyRights, const std::string&)>;
// ImageMagick's own answer (IsRightsAuthorized).
bool ImageMagickAllows(PolicyDomain domain, PolicyRights rights, const std::string& name);

// The names the start-up check asks about.
struct RightsNames {
    std::vector<std::string> coders;     // coder names, in the program's lists or not
    std::vector<std::string> delegates;  // delegate tags ("mpeg:decode", "ps", ...)
};
// The names ImageMagick knows without loading a coder: its coder modules, the delegates it
// read, the coders known to run programs or reach other files, and a name nothing names (which
// a rule for every name still matches).
RightsNames NamesToCheck();

// Ok when `allowed` refuses every coder outside the program's lists (reading and writing),
// writing with a read-only one, every delegate and "@file" arguments; else why the program
// must not run under that policy.
Status CheckProgramRights(const RightsQuery& allowed, const RightsNames& names);

// Adds the program's rules after every policy file ImageMagick read (it has started and read
// them), then checks them with ImageMagick's answers.
Status EnforceProgramRights();

}  // namespace scalindo
