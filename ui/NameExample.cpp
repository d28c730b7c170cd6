/*
 * Builds a sample output path under a made-up folder, lets the engine's template function rename
 * it and cuts the folder off again for display. No file is created; the disk is asked only for the
 * input's time.
 */
#include "ui/NameExample.h"

#include <ctime>
#include <filesystem>

#include <sys/stat.h>

#include "engine/output/NameTemplate.h"
#include "engine/record/OutputFormats.h"
#include "ui/FileFilters.h"
#include "ui/StringTableText.h"

namespace scalindo::ui {
namespace {

// Where the example's output folder is: only the name below it is shown.
constexpr char kExampleFolder[] = "/output/";
constexpr char kExampleInput[] = "/photos/IMG_0001.jpg";

// An edge rule has one length, kept in the width, so it gives a square: 800 becomes 800 x 800. The
// Record kind takes the size from the recipe's shape.
Size RuleBox(const OutputRecipe& recipe) {
    const SizeRule& size = recipe.picture.size;
    switch (size.kind) {
        case SizeRuleKind::LongEdge:
        case SizeRuleKind::ShortEdge:
            return {size.width, size.width};
        case SizeRuleKind::Fill:
            return {size.width, size.height};
        case SizeRuleKind::Record:
            break;
    }
    return {recipe.shape.nWidth, recipe.shape.nHeight};
}

NameFacts ExampleFacts(const std::string& input, const OutputRecipe& recipe) {
    NameFacts facts;
    facts.inputPath = input;
    facts.size = RuleBox(recipe);
    struct stat status {};
    // The present time stands in when the file cannot be queried, as when a listed file has been
    // deleted since.
    facts.fileTime = ::stat(input.c_str(), &status) == 0 ? status.st_mtime : std::time(nullptr);
    facts.counter = 1;
    facts.label = recipe.picture.label;
    return facts;
}

// The name the output would have without a template, in the example's folder.
std::string PlannedPath(const std::string& input, const OutputRecipe& recipe) {
    const std::filesystem::path name(input);
    const OutputFormat* format = FindOutputFormat(recipe.shape.nFormat);
    // The input's extension stays unless a change of format is asked for and the format number is
    // known. With no change, IMG_0001.jpg is planned as /output/IMG_0001.jpg.
    const std::string extension = recipe.shape.bChangeFormat != 0 && format != nullptr
                                      ? "." + ExtensionText(*format)
                                      : name.extension().string();
    return kExampleFolder + name.stem().string() + extension;
}

}  // namespace

bool NameExample(const std::string& path, const OutputRecipe& recipe, QString& shown) {
    const std::string input = path.empty() ? kExampleInput : path;
    std::string named;
    const Status status = PathFromTemplate(PlannedPath(input, recipe), recipe.picture.name,
                                           ExampleFacts(input, recipe), named);
    if (!status.ok()) {
        shown = ShownMessage(QString::fromStdString(status.message()));
        return false;
    }
    // Cuts off the 8 characters of the example folder, so "/output/thumbs/photo.webp" is shown as
    // "thumbs/photo.webp". This needs the named path to begin with that folder.
    shown = FromLocalPath(named.substr(std::char_traits<char>::length(kExampleFolder)));
    return true;
}

}  // namespace scalindo::ui
