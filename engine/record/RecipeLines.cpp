/*
 * Turns the options of one output into "key=value" lines and applies such lines back one at a
 * time. Writing goes through RecipeLines: the shape lines when asked for, then four picture lines
 * that are present whatever their value, then the lines LaterKeyLines finds worth writing. Reading
 * goes through ApplyRecipeLine, which looks the key up in a table of parsers and says whether the
 * line was applied, unknown or unreadable. Both directions share the name tables and limits below,
 * so a change to a name or a limit changes what can be read back as well as what is written.
 */
#include "engine/record/RecipeLines.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "engine/record/OutputFormats.h"
#include "engine/record/ProjectConfig.h"
#include "platform/AsciiText.h"

namespace scalindo {
namespace {

// A colour text longer than this is no colour anyone typed.
constexpr size_t kMaxColourText = 64;
// No side or byte count a user means is larger.
constexpr int64_t kMaxSide = 1000000;
// Two to the fortieth. The shift is done on an int64_t because a plain int of 32 bits cannot hold
// the result.
constexpr int64_t kMaxBytes = int64_t{1} << 40;
constexpr double kMaxSharpen = 10;

const char* YesNo(bool value) {
    return value ? "yes" : "no";
}

// Takes three spellings of each answer, in lower case only, though YesNo writes just "yes" and
// "no". On any other text `value` stays as it was.
bool ParseYesNo(const std::string& text, bool& value) {
    if (text == "yes" || text == "1" || text == "true") {
        value = true;
        return true;
    }
    if (text == "no" || text == "0" || text == "false") {
        value = false;
        return true;
    }
    return false;
}

// Reads a whole number in [low, high] and leaves `value` alone unless the entire text fits.
// from_chars stops at the first character that is no digit, so "120px" ends with ptr on the "p"
// and is refused by the ptr != end test. It also takes no leading space or plus sign, and a number
// too large for the type comes back as an error instead of wrapping.
template <typename Number>
bool ParseNumber(const std::string& text, Number& value, Number low, Number high) {
    Number read{};
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, read);
    if (error != std::errc() || ptr != end || text.empty() || read < low || read > high) {
        return false;
    }
    value = read;
    return true;
}

// Decimals are read and written with from_chars and to_chars, never through the C locale:
// the window runs under the user's, where "0.5" may be written "0,5".
template <typename Real>
bool ParseReal(const std::string& text, Real& value) {
    Real read{};
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, read);
    // No range test here: from_chars also reads "inf" and "nan", so a caller that wants a finite
    // number has to check for itself, as ParseAmount does.
    if (error != std::errc() || ptr != end || text.empty()) {
        return false;
    }
    value = read;
    return true;
}

// A sharpening amount such as "0.5".
bool ParseAmount(const std::string& text, double& value) {
    double read = 0;
    // The isfinite test is needed for NaN, which would slip through both comparisons because each
    // of them is false for it.
    if (!ParseReal(text, read) || !std::isfinite(read) || read < 0 || read > kMaxSharpen) {
        return false;
    }
    value = read;
    return true;
}

// The shortest text that reads back as the same number.
template <typename Real>
std::string RealText(Real value) {
    char text[64];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    // The shortest form of a double takes well under 64 characters, so "0" is only a fallback that
    // still parses as a number.
    return error == std::errc() ? std::string(text, end) : "0";
}

// Text a line can hold: no line ends or other control characters.
bool IsLineText(const std::string& text) {
    for (char c : text) {
        // Through unsigned char, so that bytes of 0x80 and above, which UTF-8 text is full of, are
        // not negative and mistaken for control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

// In the order of Gravity: GravityName uses the enumerator's value as the index and ParseGravity
// casts the index back, so a name moved here changes the meaning of stored lines.
constexpr const char* kGravityNames[] = {"centre",    "north",    "northeast", "east",
                                         "southeast", "south",    "southwest", "west",
                                         "northwest", "attention"};

// In the order of ResizeFilter.
constexpr const char* kFilterNames[] = {
    "lanczos", "lanczos2", "lanczossharp", "robidoux", "catrom", "mitchell", "cubic",
    "spline",  "hermite",  "triangle",     "gaussian", "box",    "point"};

using PictureKey = std::function<bool(const std::string& value, ConvertOptions& picture)>;
using ShapeKey = std::function<bool(const std::string& value, OutputShape& shape)>;

// Refuses text with a line end in it, since writing that back would split one setting into two
// lines. An empty value is accepted.
bool ReadText(const std::string& value, std::string& field) {
    if (!IsLineText(value)) {
        return false;
    }
    field = value;
    return true;
}

// The parsers of the picture keys, built once on the first call. A new option needs an entry here,
// a line in LaterKeyLines and a comparison in PictureDiffersFromDefaults. Without the line it is
// never stored; without the comparison, a record that differs in this option alone is judged to
// need no block.
const std::map<std::string, PictureKey>& PictureKeys() {
    static const std::map<std::string, PictureKey> keys = {
        {"quality", [](auto& v, auto& p) { return ParseNumber(v, p.quality, 0, kMaxQuality); }},
        {"strip-metadata", [](auto& v, auto& p) { return ParseYesNo(v, p.strip); }},
        {"background",
         [](auto& v, auto& p) { return IsStorableColour(v) && ReadText(v, p.background); }},
        {"convert-to-srgb", [](auto& v, auto& p) { return ParseYesNo(v, p.toSrgb); }},
        {"label", [](auto& v, auto& p) { return ReadText(v, p.label); }},
        {"size-rule", [](auto& v, auto& p) { return ParseSizeRule(v, p.size); }},
        {"crop", [](auto& v, auto& p) { return ParseGravity(v, p.crop); }},
        {"max-bytes",
         [](auto& v, auto& p) { return ParseNumber<int64_t>(v, p.maxBytes, 0, kMaxBytes); }},
        {"name", [](auto& v, auto& p) { return !v.empty() && ReadText(v, p.name); }},
        {"sharpen", [](auto& v, auto& p) { return ParseAmount(v, p.sharpen); }},
        {"progressive", [](auto& v, auto& p) { return ParseYesNo(v, p.progressive); }},
        {"chroma", [](auto& v, auto& p) { return ParseChroma(v, p.chroma); }},
        {"never-larger", [](auto& v, auto& p) { return ParseYesNo(v, p.neverLarger); }},
        {"filter", [](auto& v, auto& p) { return ParseFilter(v, p.filter); }},
    };
    return keys;
}

// The record's flags are int32_t fields, so the answer is read into a bool first and stored as 1
// or 0.
bool ParseFlag(const std::string& value, int32_t& field) {
    bool flag = false;
    if (!ParseYesNo(value, flag)) {
        return false;
    }
    field = flag ? 1 : 0;
    return true;
}

// The line holds the extension, while the shape holds the index of the entry in OutputFormats().
// The first entry with a matching extension wins. "keep" clears only bChangeFormat and leaves
// nFormat as it was.
bool ParseFormat(const std::string& value, OutputShape& shape) {
    if (value == "keep") {
        shape.bChangeFormat = 0;
        return true;
    }
    const auto& entries = OutputFormats().entries;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (ExtensionText(entries[i]) == value) {
            shape.bChangeFormat = 1;
            shape.nFormat = static_cast<int32_t>(i);
            return true;
        }
    }
    return false;
}

std::string FormatText(const OutputShape& shape) {
    if (shape.bChangeFormat == 0) {
        return "keep";
    }
    const OutputFormat* format = FindOutputFormat(shape.nFormat);
    // A format number that matches no entry is written as "jpg", so the line still names a format.
    return format != nullptr ? ExtensionText(*format) : "jpg";
}

// Two fields of the shape fold into one word. With bResize at 0 the mode is not looked at, so a
// shape that does not resize writes "none" and its mode is not stored.
const char* ResizeText(const OutputShape& shape) {
    if (shape.bResize == 0) {
        return "none";
    }
    return shape.nResizeMode == kResizePercent ? "percent" : "pixels";
}

bool ParseResize(const std::string& value, OutputShape& shape) {
    shape.bResize = value == "none" ? 0 : 1;
    if (value == "pixels" || value == "percent") {
        shape.nResizeMode = value == "pixels" ? kResizePixels : kResizePercent;
        return true;
    }
    // Reached by "none", which is accepted with the mode left as it stands, and by words that are
    // no resize at all, which are refused.
    return value == "none";
}

// The parsers of the shape keys, consulted only when ApplyRecipeLine is called with withShape.
// ParseNumber is given its type explicitly because the field is an int32_t and kMaxSide an
// int64_t, from which the compiler could not deduce one type; a million fits either.
const std::map<std::string, ShapeKey>& ShapeKeys() {
    static const std::map<std::string, ShapeKey> keys = {
        {"format", ParseFormat},
        {"resize", ParseResize},
        {"width", [](auto& v, auto& s) { return ParseNumber<int32_t>(v, s.nWidth, 1, kMaxSide); }},
        {"height",
         [](auto& v, auto& s) { return ParseNumber<int32_t>(v, s.nHeight, 1, kMaxSide); }},
        {"scale",
         [](auto& v, auto& s) {
             // Any factor the record can hold, as the record holds it.
             return ParseReal(v, s.fScale);
         }},
        {"keep-aspect", [](auto& v, auto& s) { return ParseFlag(v, s.bKeepAspect); }},
        {"match-long-sides", [](auto& v, auto& s) { return ParseFlag(v, s.bMatchLongSides); }},
        {"no-enlarge", [](auto& v, auto& s) { return ParseFlag(v, s.bNoEnlarge); }},
    };
    return keys;
}

// Writes every shape key whatever its value, in a fixed order. With the prefix "output.2." the
// first line could be "output.2.format=keep".
std::string ShapeLines(const std::string& prefix, const OutputShape& shape) {
    auto line = [&](const char* key, const std::string& value) {
        return prefix + key + "=" + value + "\n";
    };
    return line("format", FormatText(shape)) + line("resize", ResizeText(shape)) +
           line("width", std::to_string(shape.nWidth)) +
           line("height", std::to_string(shape.nHeight)) + line("scale", RealText(shape.fScale)) +
           line("keep-aspect", YesNo(shape.bKeepAspect != 0)) +
           line("match-long-sides", YesNo(shape.bMatchLongSides != 0)) +
           line("no-enlarge", YesNo(shape.bNoEnlarge != 0));
}

}  // namespace

bool IsPlainText(const std::string& text) {
    for (char c : text) {
        // Holds for either signedness of char: a byte of 0x80 or more is negative and fails the
        // first test, or is above 0x7E and fails the second.
        if (c < 0x20 || c > 0x7E) {
            return false;
        }
    }
    return true;
}

bool IsStorableColour(const std::string& text) {
    // The order matters: IsKnownColor is asked only about text already found short and printable.
    // An empty text passes the first two tests, so IsKnownColor decides on it.
    return text.size() <= kMaxColourText && IsPlainText(text) && IsKnownColor(text);
}

// The edge rules keep their length in `width` and do not use `height`. A long edge of 1600 gives
// "long:1600"; a fill of 1200 by 630 gives "fill:1200x630".
std::string SizeRuleText(const SizeRule& rule) {
    switch (rule.kind) {
        case SizeRuleKind::LongEdge:
            return "long:" + std::to_string(rule.width);
        case SizeRuleKind::ShortEdge:
            return "short:" + std::to_string(rule.width);
        case SizeRuleKind::Fill:
            return "fill:" + std::to_string(rule.width) + "x" + std::to_string(rule.height);
        case SizeRuleKind::Record:
            break;
    }
    return "record";
}

// The inverse of SizeRuleText. For "fill:1200x630" the colon splits off "fill", the x is found at
// index 4 of "1200x630", and the two sides read as 1200 and 630. A second x, as in
// "fill:10x20x30", leaves "20x30" for the height, which ParseNumber refuses.
bool ParseSizeRule(const std::string& text, SizeRule& rule) {
    if (text == "record") {
        rule = SizeRule();
        return true;
    }
    const size_t colon = text.find(':');
    if (colon == std::string::npos) {
        return false;
    }
    const std::string kind = text.substr(0, colon);
    const std::string value = text.substr(colon + 1);
    // Filled in apart from `rule`, so a fill whose width is good and height bad does not leave the
    // caller with half a rule.
    SizeRule read;
    if (kind == "long" || kind == "short") {
        read.kind = kind == "long" ? SizeRuleKind::LongEdge : SizeRuleKind::ShortEdge;
        if (!ParseNumber<int32_t>(value, read.width, 1, kMaxSide)) {
            return false;
        }
    } else if (kind == "fill") {
        const size_t x = value.find('x');
        read.kind = SizeRuleKind::Fill;
        if (x == std::string::npos ||
            !ParseNumber<int32_t>(value.substr(0, x), read.width, 1, kMaxSide) ||
            !ParseNumber<int32_t>(value.substr(x + 1), read.height, 1, kMaxSide)) {
            return false;
        }
    } else {
        return false;
    }
    rule = read;
    return true;
}

// The value is used as an index without a check, so it must be a declared enumerator.
const char* GravityName(Gravity gravity) {
    return kGravityNames[static_cast<size_t>(gravity)];
}

bool ParseGravity(const std::string& text, Gravity& gravity) {
    const std::string lower = AsciiLower(text);
    for (size_t i = 0; i < std::size(kGravityNames); ++i) {
        // The spelling "center" is accepted for the first entry too; it is written back as
        // "centre".
        if (lower == kGravityNames[i] || (i == 0 && lower == "center")) {
            gravity = static_cast<Gravity>(i);
            return true;
        }
    }
    return false;
}

const char* ChromaName(Chroma chroma) {
    switch (chroma) {
        case Chroma::Half:
            return "4:2:0";
        case Chroma::Full:
            return "4:4:4";
        case Chroma::Automatic:
            break;
    }
    return "auto";
}

// Compares with what ChromaName writes, so the texts live in one place. The match is exact, letter
// case included. A new Chroma value must join this list, or its own name could not be read back.
bool ParseChroma(const std::string& text, Chroma& chroma) {
    for (Chroma candidate : {Chroma::Automatic, Chroma::Half, Chroma::Full}) {
        if (text == ChromaName(candidate)) {
            chroma = candidate;
            return true;
        }
    }
    return false;
}

// Indexes the table unchecked, like GravityName, so kFilterNames must have an entry for each
// ResizeFilter value.
const char* FilterName(ResizeFilter filter) {
    return kFilterNames[static_cast<size_t>(filter)];
}

bool ParseFilter(const std::string& text, ResizeFilter& filter) {
    const std::string lower = AsciiLower(text);
    for (size_t i = 0; i < std::size(kFilterNames); ++i) {
        if (lower == kFilterNames[i]) {
            filter = static_cast<ResizeFilter>(i);
            return true;
        }
    }
    return false;
}

std::vector<std::string> FilterNames() {
    return {std::begin(kFilterNames), std::end(kFilterNames)};
}

// Decides, through NeedsOptionsBlock, whether picture options alone call for a block.
bool PictureDiffersFromDefaults(const ConvertOptions& picture) {
    const ConvertOptions defaults;
    return picture.quality != defaults.quality || picture.strip != defaults.strip ||
           picture.background != defaults.background || picture.toSrgb != defaults.toSrgb ||
           picture.label != defaults.label || !(picture.size == defaults.size) ||
           picture.crop != defaults.crop || picture.maxBytes != defaults.maxBytes ||
           picture.name != defaults.name || picture.sharpen != defaults.sharpen ||
           picture.progressive != defaults.progressive || picture.chroma != defaults.chroma ||
           picture.neverLarger != defaults.neverLarger || picture.filter != defaults.filter;
}

// Besides skipping defaults, this leaves out values their parsers would refuse, such as a label
// with a line end or a byte limit above kMaxBytes. A NaN sharpening amount is left out as well,
// because both of its comparisons are false. An option without a line is at its default when the
// block is read.
std::string LaterKeyLines(const std::string& prefix, const ConvertOptions& p) {
    const ConvertOptions defaults;
    std::string lines;
    // Only where they say something, so older blocks keep their bytes.
    auto later = [&](bool differs, const char* key, const std::string& value) {
        if (differs) {
            lines += prefix + key + "=" + value + "\n";
        }
    };
    later(!p.label.empty() && IsLineText(p.label), "label", p.label);
    later(!(p.size == defaults.size), "size-rule", SizeRuleText(p.size));
    later(p.crop != defaults.crop, "crop", GravityName(p.crop));
    later(p.maxBytes > 0 && p.maxBytes <= kMaxBytes, "max-bytes", std::to_string(p.maxBytes));
    later(p.name != defaults.name && !p.name.empty() && IsLineText(p.name), "name", p.name);
    later(p.sharpen > 0 && p.sharpen <= kMaxSharpen, "sharpen", RealText(p.sharpen));
    later(p.progressive, "progressive", YesNo(true));
    later(p.chroma != defaults.chroma, "chroma", ChromaName(p.chroma));
    later(p.neverLarger, "never-larger", YesNo(true));
    later(p.filter != defaults.filter, "filter", FilterName(p.filter));
    return lines;
}

std::string RecipeLines(const std::string& prefix, const OutputRecipe& recipe, bool withShape) {
    const ConvertOptions& p = recipe.picture;
    const ConvertOptions defaults;
    auto line = [&](const char* key, const std::string& value) {
        return prefix + key + "=" + value + "\n";
    };
    // A value that could not be read back is not written: the reader would refuse it.
    const bool quality = p.quality >= 0 && p.quality <= kMaxQuality;
    std::string lines = withShape ? ShapeLines(prefix, recipe.shape) : std::string();
    lines += line("quality", std::to_string(quality ? p.quality : defaults.quality));
    lines += line("strip-metadata", YesNo(p.strip));
    lines +=
        line("background", IsStorableColour(p.background) ? p.background : defaults.background);
    lines += line("convert-to-srgb", YesNo(p.toSrgb));
    lines += LaterKeyLines(prefix, p);
    return lines;
}

// Picture keys are looked up first, in either mode. With withShape false a key such as "width" is
// Unknown, not Unreadable, so the block reader keeps the line instead of refusing the block.
LineUse ApplyRecipeLine(const std::string& key, const std::string& value, OutputRecipe& recipe,
                        bool withShape) {
    if (auto found = PictureKeys().find(key); found != PictureKeys().end()) {
        return found->second(value, recipe.picture) ? LineUse::Applied : LineUse::Unreadable;
    }
    if (withShape) {
        if (auto found = ShapeKeys().find(key); found != ShapeKeys().end()) {
            return found->second(value, recipe.shape) ? LineUse::Applied : LineUse::Unreadable;
        }
    }
    return LineUse::Unknown;
}

}  // namespace scalindo
