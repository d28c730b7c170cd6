#include "ui/NameExample.h"

#include <QCoreApplication>
#include <charconv>
#include <ctime>
#include <filesystem>

#include <sys/stat.h>

#include "engine/record/OutputFormats.h"
#include "ui/FileFilters.h"

namespace scalindo::ui {
namespace {

constexpr char kDefaultDateFormat[] = "%Y-%m-%d";
constexpr int kMaxCounterWidth = 12;

std::string DateText(long long seconds, const std::string& format) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&time, &local);
    char text[128];
    const size_t length = std::strftime(text, sizeof text, format.c_str(), &local);
    return std::string(text, length);
}

std::string CounterText(int counter, const std::string& width) {
    std::string digits = std::to_string(counter);
    if (width.empty()) {
        return digits;
    }
    int wanted = 0;
    auto [end, error] = std::from_chars(width.data(), width.data() + width.size(), wanted);
    if (error != std::errc() || end != width.data() + width.size() || wanted < 1 ||
        wanted > kMaxCounterWidth) {
        return {};
    }
    if (static_cast<int>(digits.size()) < wanted) {
        digits.insert(0, static_cast<size_t>(wanted) - digits.size(), '0');
    }
    return digits;
}

// One token's text ("width", "date:%Y"), or false when the token is none of the template's.
bool TokenText(const std::string& token, const NameFields& fields, std::string& text) {
    const size_t colon = token.find(':');
    const std::string key = token.substr(0, colon);
    const std::string argument = colon == std::string::npos ? "" : token.substr(colon + 1);
    const bool bare = colon == std::string::npos;
    if (key == "date") {
        if (!bare && argument.empty()) {
            return false;
        }
        text = DateText(fields.fileTime, bare ? kDefaultDateFormat : argument);
        return true;
    }
    if (key == "counter") {
        text = CounterText(fields.counter, argument);
        return !text.empty() && (bare || !argument.empty());
    }
    if (!bare) {
        return false;
    }
    const std::pair<const char*, std::string> plain[] = {
        {"name", fields.name},
        {"ext", fields.ext},
        {"width", std::to_string(fields.width)},
        {"height", std::to_string(fields.height)},
        {"folder", fields.folder},
        {"output", fields.output},
    };
    for (const auto& [name, value] : plain) {
        if (key == name) {
            text = value;
            return true;
        }
    }
    return false;
}

// A name the output folder holds: relative, and no part of it climbs out.
bool StaysInside(const std::string& name, std::string& why) {
    if (name.empty()) {
        why = QCoreApplication::translate("Window", "The name is empty.").toStdString();
        return false;
    }
    if (name.front() == '/') {
        why = QCoreApplication::translate("Window", "The name must not start with \"/\".")
                  .toStdString();
        return false;
    }
    for (const auto& part : std::filesystem::path(name)) {
        if (part == "..") {
            why = QCoreApplication::translate("Window", "The name must not contain \"..\".")
                      .toStdString();
            return false;
        }
    }
    return true;
}

}  // namespace

bool ExpandName(const std::string& pattern, const NameFields& fields, std::string& name,
                std::string& why) {
    std::string expanded;
    for (size_t at = 0; at < pattern.size();) {
        if (pattern[at] != '{') {
            expanded += pattern[at++];
            continue;
        }
        const size_t close = pattern.find('}', at);
        if (close == std::string::npos) {
            why = QCoreApplication::translate("Window", "A \"{\" is not closed.").toStdString();
            return false;
        }
        const std::string token = pattern.substr(at + 1, close - at - 1);
        std::string text;
        if (!TokenText(token, fields, text)) {
            why = QCoreApplication::translate("Window", "Unknown field {%1}.")
                      .arg(QString::fromStdString(token))
                      .toStdString();
            return false;
        }
        expanded += text;
        at = close + 1;
    }
    if (!StaysInside(expanded, why)) {
        return false;
    }
    name = expanded;
    return true;
}

NameFields ExampleFields(const std::string& path, const OutputRecipe& recipe) {
    namespace fs = std::filesystem;
    NameFields fields;
    const fs::path input = path.empty() ? fs::path("/photos/IMG_0001.jpg") : fs::path(path);
    fields.name = input.stem().string();
    fields.folder = input.parent_path().filename().string();
    fields.output = recipe.picture.label;
    const OutputFormat* format = FindOutputFormat(recipe.shape.nFormat);
    std::string ext = input.extension().string();
    fields.ext = recipe.shape.bChangeFormat != 0 && format != nullptr ? ExtensionText(*format)
                 : ext.empty()                                        ? ext
                                                                      : ext.substr(1);
    struct stat status {};
    fields.fileTime = ::stat(input.c_str(), &status) == 0 ? status.st_mtime : std::time(nullptr);
    const SizeRule& size = recipe.picture.size;
    const bool ownBox = size.kind != SizeRuleKind::Record;
    fields.width = ownBox ? size.width : recipe.shape.nWidth;
    fields.height = size.kind == SizeRuleKind::Fill ? size.height
                    : ownBox                        ? size.width
                                                    : recipe.shape.nHeight;
    return fields;
}

bool NameExample(const std::string& path, const OutputRecipe& recipe, QString& shown) {
    const NameFields fields = ExampleFields(path, recipe);
    std::string name;
    std::string why;
    if (!ExpandName(recipe.picture.name, fields, name, why)) {
        shown = QString::fromStdString(why);
        return false;
    }
    // The extension follows the name as the batch adds it.
    shown = FromLocalPath(fields.ext.empty() ? name : name + "." + fields.ext);
    return true;
}

}  // namespace scalindo::ui
