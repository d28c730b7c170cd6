/*
 * Checks name templates and expands them into output paths. One walker, ForEachPart, splits the
 * text and hands literals and tokens to callbacks, so that checking, expanding and asking what a
 * template needs all read it alike. Expansion relies on the check having passed first, and the
 * expanded name is checked again because the facts put into it can break rules that the template
 * itself keeps.
 */
#include "engine/output/NameTemplate.h"

#include <ctime>
#include <functional>
#include <vector>

#include "engine/record/ConvertOptions.h"
#include "platform/FileSystem.h"
#include "platform/PathNames.h"

namespace scalindo {
namespace {

constexpr char kDefaultDateFormat[] = "%Y-%m-%d";
// CheckToken's message spells this limit out as 12, so the two have to change together.
constexpr int kMaxCounterDigits = 12;

// `hasArgument` tells "{date:}", which is refused, from "{date}", which takes the default format;
// `argument` is empty in both.
struct Token {
    std::string name;
    std::string argument;  // after the colon; "" when none
    bool hasArgument = false;
};

// Walks the template: literal text and tokens, in order; the reason when it cannot.
Status ForEachPart(const std::string& text, const std::function<void(const std::string&)>& literal,
                   const std::function<Status(const Token&)>& token) {
    // "a{counter:3}b" calls literal("a"), token(counter, "3"), literal("b"). Parts before an error
    // have already been handed over, so a caller must drop what it gathered when the status is not
    // ok.
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find_first_of("{}", at);
        if (open == std::string::npos) {
            literal(text.substr(at));
            break;
        }
        if (text[open] == '}') {
            return Status::Error("the name template has a \"}\" without its \"{\"");
        }
        literal(text.substr(at, open - at));
        const size_t close = text.find('}', open);
        // A second "{" before the "}" is refused, as in "{na{me}". When there is no further "{",
        // find gives npos, which is larger than any position, and the test passes.
        if (close == std::string::npos || text.find('{', open + 1) < close) {
            return Status::Error("the name template has a \"{\" without its \"}\"");
        }
        const std::string inside = text.substr(open + 1, close - open - 1);
        const size_t colon = inside.find(':');
        // Only the first colon splits, so "{date:%H:%M}" keeps "%H:%M" as its argument.
        Token parsed{inside.substr(0, colon),
                     colon == std::string::npos ? "" : inside.substr(colon + 1),
                     colon != std::string::npos};
        if (Status used = token(parsed); !used.ok()) {
            return used;
        }
        at = close + 1;
    }
    return Status::Ok();
}

Status CheckToken(const Token& token) {
    static const std::vector<std::string> plain = {"name",   "ext",    "width",
                                                   "height", "folder", "output"};
    for (const std::string& name : plain) {
        if (token.name == name) {
            return token.hasArgument ? Status::Error("{" + name + "} takes no \":\"")
                                     : Status::Ok();
        }
    }
    if (token.name == "date") {
        return token.hasArgument && token.argument.empty()
                   ? Status::Error("{date:} needs a format such as %Y-%m-%d")
                   : Status::Ok();
    }
    if (token.name == "counter") {
        if (!token.hasArgument) {
            return Status::Ok();
        }
        // At most two digits keeps std::stoi from throwing on an overlong number; "{counter:}" and
        // "{counter:012}" are both refused here.
        const bool digits = !token.argument.empty() && token.argument.size() <= 2 &&
                            token.argument.find_first_not_of("0123456789") == std::string::npos;
        if (!digits || std::stoi(token.argument) > kMaxCounterDigits) {
            return Status::Error("{counter:N} wants a number of digits from 0 to 12");
        }
        return Status::Ok();
    }
    return Status::Error("the name template has an unknown field {" + token.name + "}");
}

// A name made of folders: not absolute, no empty, "." or ".." part, no control character.
Status CheckFolders(const std::string& name) {
    if (name.empty()) {
        return Status::Error("the name template gives an empty name");
    }
    if (name.front() == '/') {
        return Status::Error(
            "the name template gives an absolute name: outputs stay inside the "
            "output folder");
    }
    size_t start = 0;
    // The "<=" gives a trailing slash its empty last part: in "a/" the second round starts at 2,
    // the size, finds "" and refuses.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) {
            end = name.size();
        }
        const std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return Status::Error("the name template gives \"" + name +
                                 "\": no empty, \".\" or \"..\" folder; outputs stay inside the "
                                 "output folder");
        }
        start = end + 1;
    }
    for (char c : name) {
        // Plain char may be signed; without the cast the bytes of UTF-8 letters would be negative
        // and pass for control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return Status::Error("the name template holds a control character");
        }
    }
    return Status::Ok();
}

// A fact put into a name stays one name: its "/" would make folders nobody asked for.
std::string OneName(std::string text) {
    for (char& c : text) {
        if (c == '/') {
            c = '_';
        }
    }
    return text;
}

// Prefers the EXIF date and falls back to the file's time, in the local time zone, when that date
// is short, unreadable or zero, such as "0000:00:00 00:00:00".
std::tm PictureTime(const NameFacts& facts) {
    std::tm time{};
    if (facts.exifDate.size() >= 19 &&
        std::sscanf(facts.exifDate.c_str(), "%4d:%2d:%2d %2d:%2d:%2d", &time.tm_year, &time.tm_mon,
                    &time.tm_mday, &time.tm_hour, &time.tm_min, &time.tm_sec) == 6 &&
        time.tm_year > 0 && time.tm_mon >= 1) {
        // struct tm counts years from 1900 and months from 0: "2023:07:05 14:03:09" is stored as
        // year 123, month 6.
        time.tm_year -= 1900;
        time.tm_mon -= 1;
        return time;
    }
    const std::time_t seconds = static_cast<std::time_t>(facts.fileTime);
    localtime_r(&seconds, &time);
    return time;
}

std::string DateText(const NameFacts& facts, const std::string& format) {
    const std::tm time = PictureTime(facts);
    char text[256];
    // strftime returns 0 when the result does not fit the buffer, and the text is then empty; the
    // length, not a terminator, bounds the string.
    const size_t length = std::strftime(text, sizeof text, format.c_str(), &time);
    return std::string(text, length);
}

// N is a minimum and never cuts: with "3", 7 gives "007" and 1234 stays "1234". The digits must
// have passed CheckToken, since std::stoi throws on other text.
std::string CounterText(size_t counter, const std::string& digits) {
    std::string text = std::to_string(counter);
    const size_t width = digits.empty() ? 0 : static_cast<size_t>(std::stoi(digits));
    return text.size() < width ? std::string(width - text.size(), '0') + text : text;
}

// Any name not matched before the end is taken for a date, so only tokens that CheckToken accepted
// may come here.
std::string TokenText(const Token& token, const NameFacts& facts) {
    const std::string file = platform::FileNameOf(facts.inputPath);
    if (token.name == "name") {
        return PathWithoutExtension(file);
    }
    if (token.name == "ext") {
        return PathExtension(file);
    }
    if (token.name == "width" || token.name == "height") {
        return std::to_string(token.name == "width" ? facts.size.cx : facts.size.cy);
    }
    if (token.name == "folder") {
        return OneName(platform::FileNameOf(platform::FolderOf(facts.inputPath)));
    }
    if (token.name == "output") {
        return OneName(facts.label);
    }
    if (token.name == "counter") {
        return CounterText(facts.counter, token.argument);
    }
    // The date's format may make folders ("%Y/%m"): that is what it was written for.
    return DateText(facts, token.hasArgument ? token.argument : kDefaultDateFormat);
}

}  // namespace

// Judges the folders without any facts: "{folder}/{name}" becomes "x/x" and passes, "../{name}"
// becomes "../x" and is refused. A token error is reported before any folder error.
Status CheckNameTemplate(const std::string& text) {
    std::string shape;  // the template with every token as one plain name
    Status parsed = ForEachPart(
        text, [&](const std::string& literal) { shape += literal; },
        [&](const Token& token) {
            shape += "x";
            return CheckToken(token);
        });
    return parsed.ok() ? CheckFolders(shape) : parsed;
}

bool TemplateNeedsPicture(const std::string& text) {
    bool needs = false;
    // The walk's status is not used: for a broken template the answer rests on the tokens before
    // the break.
    ForEachPart(
        text, [](const std::string&) {},
        [&](const Token& token) {
            needs =
                needs || token.name == "width" || token.name == "height" || token.name == "date";
            return Status::Ok();
        });
    return needs;
}

Status PathFromTemplate(const std::string& planned, const std::string& text, const NameFacts& facts,
                        std::string& path) {
    // The default bypasses the check and the expansion, so the planned path comes back unchanged.
    if (text == kDefaultNameTemplate) {
        path = planned;
        return Status::Ok();
    }
    // `path` is assigned only on success; each refusal leaves the caller's string as it was.
    if (Status checked = CheckNameTemplate(text); !checked.ok()) {
        return checked;
    }
    std::string name;
    Status expanded = ForEachPart(
        text, [&](const std::string& literal) { name += literal; },
        [&](const Token& token) {
            name += TokenText(token, facts);
            return Status::Ok();
        });
    if (!expanded.ok()) {
        return expanded;
    }
    // Values can bring in what the "x" stood for: an empty label, a label of "..", or a date
    // format that yields a leading "/".
    if (Status folders = CheckFolders(name); !folders.ok()) {
        return folders;
    }
    const std::string file = platform::FileNameOf(planned);
    const std::string extension = PathExtension(file);
    std::string folder = platform::FolderOf(planned);
    // A folder that already ends in "/", such as the root, must not get a second one.
    if (folder.empty() || folder.back() != '/') {
        folder += "/";
    }
    // With "/out/a.jpg" planned for the input "a.png", "thumbs/{name}" gives "/out/thumbs/a.jpg":
    // the extension is the planned one, not the input's.
    path = folder + name + (extension.empty() ? "" : "." + extension);
    return Status::Ok();
}

}  // namespace scalindo
