#include "engine/picture/MagickPolicy.h"

#include <algorithm>

#include "engine/picture/Magick.h"

namespace scalindo {
namespace {

// A name no coder or delegate has: a rule for every name ("*") still matches it.
constexpr char kUnnamed[] = "SCALINDO-UNNAMED";

// Coders that start outside programs, read other files or run scripts, under every name
// ImageMagick gives them: asked about even when their module is missing or named otherwise.
const std::vector<std::string>& RiskyCoderNames() {
    static const std::vector<std::string> names = {
        "MPEG",  "MPG",  "MP4",   "M2V", "M4V",       "MKV",    "MOV",     "WMV",   "AVI",
        "WEBM",  "3GP",  "3G2",   "FLV", "VIDEO",     "VID",    "PDF",     "PDFA",  "EPDF",
        "PS",    "PS2",  "PS3",   "EPS", "EPS2",      "EPS3",   "EPSF",    "EPSI",  "EPI",
        "EPT",   "EPT2", "EPT3",  "AI",  "XPS",       "PCL",    "MSL",     "MVG",   "SVG",
        "SVGZ",  "MSVG", "TEXT",  "TXT", "EPHEMERAL", "URL",    "HTTP",    "HTTPS", "FTP",
        "FILE",  "INFO", "SHOW",  "WIN", "X",         "MAGICK", "INLINE",  "LABEL", "CAPTION",
        "PANGO", "HTML", "SHTML", "MPC", "CACHE",     "MIFF",   "PREVIEW", "DOT",   "GV",
        "HDR",   "PLT",  "DJVU",  "CGM", "FIG",       "HPGL",   kUnnamed,
    };
    return names;
}

std::string BraceList(const std::vector<std::string>& names) {
    std::string list = "{";
    for (const std::string& name : names) {
        list += (list.size() > 1 ? "," : "") + name;
    }
    return list + "}";
}

bool Holds(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string CoderNameText(const std::string& name) {
    return name == kUnnamed ? "coders no rule of the program names" : "the coder \"" + name + "\"";
}

std::string DelegateNameText(const std::string& name) {
    return name == kUnnamed ? "outside programs no rule of the program names"
                            : "the outside program for \"" + name + "\"";
}

Status Loosened(const std::string& what) {
    return Status::Error(
        "ImageMagick's security policy allows " + what +
        ", which this program refuses, and the program's own policy cannot overrule it (a "
        "policy.xml read after it, such as ~/.config/ImageMagick/policy.xml or one on "
        "MAGICK_CONFIGURE_PATH, may allow it): the program does not run under a loosened "
        "policy");
}

void AddModuleNames(std::vector<std::string>& coders) {
    ExceptionPtr exception = NewException();
    size_t count = 0;
    char** modules = GetModuleList("*", MagickImageCoderModule, &count, exception.get());
    if (modules == nullptr) {
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        coders.emplace_back(modules[i]);
        RelinquishMagickMemory(modules[i]);
    }
    RelinquishMagickMemory(modules);
}

void AddDelegateNames(std::vector<std::string>& delegates) {
    ExceptionPtr exception = NewException();
    size_t count = 0;
    const DelegateInfo** list = GetDelegateInfoList("*", &count, exception.get());
    if (list == nullptr) {
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        for (const char* tag : {list[i]->decode, list[i]->encode}) {
            if (tag != nullptr && tag[0] != '\0') {
                delegates.emplace_back(tag);
            }
        }
    }
    RelinquishMagickMemory(list);
}

}  // namespace

const std::vector<std::string>& PictureCoderNames() {
    // The picture types of the file list and of the output formats, with the other names
    // ImageMagick gives the same coders (an output keeps the extension it is written under,
    // so "jpe", "pgm" or "icon" name a coder too).
    static const std::vector<std::string> names = {
        "BMP",   "BMP2",  "BMP3",   "GIF",   "GIF87", "JPEG", "JPG", "JPE", "PNG",  "PNG8",
        "PNG24", "PNG32", "PNG48",  "PNG64", "PNG00", "MNG",  "JNG", "ICO", "ICON", "CUR",
        "TIFF",  "TIF",   "TIFF64", "TGA",   "ICB",   "VDA",  "VST", "PCX", "WBMP", "JP2",
        "J2K",   "J2C",   "JPC",    "JPT",   "PGX",   "PNM",  "PGM", "PPM", "PBM",  "PAM",
        "SUN",   "RAS",   "WEBP",   "HEIC",  "HEIF",  "AVIF",
    };
    return names;
}

const std::vector<std::string>& ReadOnlyCoderNames() {
    // Metafiles (no writer exists), and canvases made from their own name (a colour, a
    // gradient), which read no file; the preview lays transparency over a grey canvas.
    static const std::vector<std::string> names = {"WMF",      "XC",      "CANVAS",
                                                   "GRADIENT", "PATTERN", "PLASMA"};
    return names;
}

std::string ProgramRightsRules() {
    // The last rule that matches a name decides: every coder refused first, the allowed
    // ones after it.
    return "  <policy domain=\"coder\" rights=\"none\" pattern=\"*\"/>\n"
           "  <policy domain=\"coder\" rights=\"read|write\" pattern=\"" +
           BraceList(PictureCoderNames()) +
           "\"/>\n"
           "  <policy domain=\"coder\" rights=\"read\" pattern=\"" +
           BraceList(ReadOnlyCoderNames()) +
           "\"/>\n"
           "  <policy domain=\"delegate\" rights=\"none\" pattern=\"*\"/>\n"
           "  <policy domain=\"filter\" rights=\"none\" pattern=\"*\"/>\n"
           "  <policy domain=\"path\" rights=\"none\" pattern=\"@*\"/>\n";
}

bool ImageMagickAllows(PolicyDomain domain, PolicyRights rights, const std::string& name) {
    return IsRightsAuthorized(domain, rights, name.c_str()) != MagickFalse;
}

RightsNames NamesToCheck() {
    RightsNames names;
    names.coders = RiskyCoderNames();
    AddModuleNames(names.coders);
    names.delegates = {kUnnamed};
    AddDelegateNames(names.delegates);
    return names;
}

Status CheckProgramRights(const RightsQuery& allowed, const RightsNames& names) {
    for (const std::string& coder : names.coders) {
        if (Holds(PictureCoderNames(), coder)) {
            continue;
        }
        const bool readOnly = Holds(ReadOnlyCoderNames(), coder);
        if (!readOnly && allowed(CoderPolicyDomain, ReadPolicyRights, coder)) {
            return Loosened(CoderNameText(coder) + " to read");
        }
        if (allowed(CoderPolicyDomain, WritePolicyRights, coder)) {
            return Loosened(CoderNameText(coder) + " to write");
        }
    }
    for (const std::string& delegate : names.delegates) {
        if (allowed(DelegatePolicyDomain, ExecutePolicyRights, delegate)) {
            return Loosened(DelegateNameText(delegate) + " to run");
        }
    }
    if (allowed(PathPolicyDomain, ReadPolicyRights, "@arguments.txt")) {
        return Loosened("\"@file\" arguments (a file read as a list of names)");
    }
    return Status::Ok();
}

Status EnforceProgramRights() {
    // Debian's ImageMagick adds these rules after every policy file; one that refuses a
    // policy once its files are read keeps only theirs, which the check then judges.
    ExceptionPtr exception = NewException();
    const std::string policy = "<policymap>\n" + ProgramRightsRules() + "</policymap>\n";
    SetMagickSecurityPolicy(policy.c_str(), exception.get());
    return CheckProgramRights(ImageMagickAllows, NamesToCheck());
}

}  // namespace scalindo
