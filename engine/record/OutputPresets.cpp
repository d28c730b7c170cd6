/*
 * Builds the shipped output presets and finds a preset by a loosely typed name. Recipe fills the
 * parts the presets share, and ShippedPresets adds the few settings that differ. FindPreset
 * compares folded names, so the stored name keeps its spelling for display.
 */
#include "engine/record/OutputPresets.h"

#include "platform/AsciiText.h"

namespace scalindo {
namespace {

constexpr int32_t kJpegIndex = 0;  // the table's first entry

// Of the shape only the format index is set, so the defaults of OutputShape hold, bNoEnlarge among
// them: under a 256 by 256 fill a 200 by 100 picture is cut to 100 by 100, not enlarged.
OutputRecipe Recipe(const char* label, SizeRule size, Gravity crop = Gravity::Centre) {
    OutputRecipe recipe;
    recipe.shape.nFormat = kJpegIndex;
    recipe.picture.label = label;
    recipe.picture.name = std::string("{name}-") + label;
    recipe.picture.size = size;
    recipe.picture.crop = crop;
    return recipe;
}

OutputPreset Thumbnail() {
    OutputPreset preset{"Thumbnail 256 square",
                        Recipe("thumb", {SizeRuleKind::Fill, 256, 256}, Gravity::Attention)};
    preset.recipe.picture.sharpen = 0.5;  // a strong downscale softens
    preset.recipe.picture.strip = true;
    return preset;
}

// "Feed 1080 × 1350" and "feed 1080 x 1350" are one name.
std::string Folded(const std::string& name) {
    std::string folded;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "\xC3\x97") == 0) {  // ×
            folded += 'x';
            // The sign takes two bytes in UTF-8; this skips the second.
            ++i;
        } else if (name[i] != ' ') {
            folded += name[i];
        }
    }
    return AsciiLower(folded);
}

}  // namespace

const std::vector<OutputPreset>& ShippedPresets() {
    static const std::vector<OutputPreset> presets = [] {
        std::vector<OutputPreset> list;
        // The edge rules read only the width, so the height is 0.
        list.push_back({"Web 1920", Recipe("web", {SizeRuleKind::LongEdge, 1920, 0})});
        OutputPreset email{"Email 1280", Recipe("email", {SizeRuleKind::LongEdge, 1280, 0})};
        email.recipe.picture.quality = 80;
        list.push_back(email);
        list.push_back(Thumbnail());
        list.push_back({"Feed 1080 \xC3\x97 1350",
                        Recipe("feed", {SizeRuleKind::Fill, 1080, 1350}, Gravity::Attention)});
        OutputPreset uhd{"4K 3840", Recipe("4k", {SizeRuleKind::LongEdge, 3840, 0})};
        uhd.recipe.picture.quality = 90;
        list.push_back(uhd);
        return list;
    }();
    return presets;
}

const OutputPreset* FindPreset(const std::string& name, const std::vector<OutputPreset>& own) {
    const std::string wanted = Folded(name);
    // The user's list comes first, so an own preset hides a shipped one whose name folds to the
    // same text. The result points into one of the two lists: a match from `own` is valid only
    // while that vector is left unchanged.
    for (const auto* list : {&own, &ShippedPresets()}) {
        for (const OutputPreset& preset : *list) {
            if (Folded(preset.name) == wanted) {
                return &preset;
            }
        }
    }
    return nullptr;
}

}  // namespace scalindo
