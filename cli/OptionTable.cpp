/*
 * Holds the command line's options as one table, where each row gives the names, the placeholder
 * of the value, the help and the function that applies the option to a CliOptions. These functions
 * write the record (config), the stored options or the run's own fields, and answer with a
 * ParseResult that explains a refused value. A later option overrides an earlier one by writing
 * the same field, and some also clear what a related option left behind, as --resize does with the
 * size rule of --fill. FindShortOption searches the table, and OptionValueWords gives the fixed
 * words that some values are chosen from.
 */
#include "cli/OptionTable.h"

#include <cstring>

#include "cli/CliOptions.h"
#include "cli/OptionValues.h"
#include "engine/output/NameTemplate.h"
#include "engine/picture/MemoryBudget.h"
#include "engine/record/OutputFormats.h"
#include "engine/record/OutputPresets.h"
#include "engine/record/RecipeLines.h"
#include "settings/SettingsFile.h"

namespace scalindo::cli {

namespace {

// "output format: jpg, bmp, …, png or ico", from the output format table.
const char* FormatHelp() {
    // The string is static because the table's row keeps only the pointer from c_str(), which has
    // to stay valid as long as the table does.
    static const std::string help = "output format: " + FormatChoices();
    return help.c_str();
}

// The words of --overwrite and the rule each names, in the order --help gives them.
// "update" replaces like "yes", but only the outputs that are not up to date (OutputStamp.h).
const std::vector<std::string> kExistingWords = {"ask", "yes", "no", "rename", "update"};
// Paired with kExistingWords by position, so both lists must keep the same length and order. The
// words are also typed out in the --overwrite row and in SetExisting's error, which have to follow
// a change here.
const ExistsRule kExistingRules[] = {ExistsRule::Ask, ExistsRule::Replace, ExistsRule::Skip,
                                     ExistsRule::Number, ExistsRule::Replace};

ParseResult Ok() {
    // An empty ParseResult has the status Ok by its default initializer and no message.
    return {};
}

ParseResult Usage(const std::string& message) {
    return {ParseStatus::UsageError, message};
}

ParseResult LoadSettings(CliOptions& o, const std::string& value) {
    // The file is read onto a copy of the current record, so what earlier options set is there to
    // build on, and a refused file leaves o.config as it was.
    ProjectConfig loaded = o.config;
    StoredOptions stored;
    const Status read = LoadCurrentFromFile(loaded, stored, value);
    if (!read.ok()) {
        return {ParseStatus::SettingsRefused, read.message()};
    }
    o.config = loaded;
    TakeStoredOptions(o.stored, stored);
    // Added only after a successful load, so the list names just the files that took effect.
    // LoadProfile adds nothing to it.
    o.settingsFiles.push_back(value);
    return Ok();
}

ParseResult LoadProfile(CliOptions& o, const std::string&) {
    std::string refusal;
    StoredOptions stored;
    // Unlike --settings this takes no file name, so the value is ignored. A refusal has the same
    // status, SettingsRefused, and not that of a usage error.
    if (!LoadProfileRecord(o.config, stored, refusal)) {
        return {ParseStatus::SettingsRefused, refusal};
    }
    TakeStoredOptions(o.stored, stored);
    return Ok();
}

ParseResult SetFormat(CliOptions& o, const std::string& value) {
    const int index = FormatIndex(value);
    // A negative index means the word is no known format. The message lists the choices from the
    // same format table as the help, so the two cannot differ.
    if (index < 0) {
        return Usage("unknown format '" + value + "' (" + FormatChoices() + ")");
    }
    o.config.nFormat = index;
    // The index alone is not enough: --keep-format clears this flag and leaves nFormat alone, so a
    // later --format has to set it again.
    o.config.bChangeFormat = 1;
    return Ok();
}

ParseResult SetOutputFolder(CliOptions& o, const std::string& value) {
    // The length limit applies to what FromCurrentFolder returns, not to the text as typed, while
    // the message shows the typed text.
    if (!SetFieldText(o.config.szOutputFolder, FromCurrentFolder(value))) {
        return Usage("output folder too long (at most 259 bytes): " + value);
    }
    // Naming a folder also switches its use on, which undoes an earlier --next-to-input.
    o.config.bChangeFolder = 1;
    return Ok();
}

ParseResult SetResize(CliOptions& o, const std::string& value) {
    // ParseSize writes the box straight into the record; the lines below then make it the size
    // that counts.
    if (!ParseSize(value, o.config)) {
        return Usage(
            "--resize wants WIDTHxHEIGHT, WIDTH or xHEIGHT (e.g. 640x480, 800, x600, "
            "640x480>), not '" +
            value + "'");
    }
    o.config.bResize = 1;
    o.config.nResizeMode = kResizePixels;
    // Clears the rule that --long-edge, --short-edge or --fill may have left in the stored
    // options. With "--fill 256x256 -r 800x600" the later box stands alone instead of beside the
    // old fill.
    o.stored.picture.size = SizeRule();
    return Ok();
}

ParseResult SetScale(CliOptions& o, const std::string& value) {
    if (!ParseFactor(value, o.config.fScale)) {
        return Usage("--scale wants a factor such as 0.5 or a percentage such as 50%, not '" +
                     value + "'");
    }
    o.config.bResize = 1;
    o.config.nResizeMode = kResizePercent;
    // As in SetResize, a size rule given earlier must not outlive the newer factor.
    o.stored.picture.size = SizeRule();
    return Ok();
}

ParseResult SetQuality(CliOptions& o, const std::string& value) {
    int32_t quality = 0;
    // The number is parsed into a local and stored only when it is in range, so a refused value
    // leaves the earlier quality in place.
    if (!ParseInt(value, quality) || quality < kMinQuality || quality > kMaxQuality) {
        return Usage("--quality wants a number from 1 to 100, not '" + value + "'");
    }
    o.stored.picture.quality = quality;
    return Ok();
}

ParseResult SetBackground(CliOptions& o, const std::string& value) {
    if (!IsKnownColor(value)) {
        return Usage("--background wants a colour such as white or '#ff8800', not '" + value + "'");
    }
    o.stored.picture.background = value;
    return Ok();
}

ParseResult SetExisting(CliOptions& o, const std::string& value) {
    for (size_t i = 0; i < kExistingWords.size(); ++i) {
        if (value == kExistingWords[i]) {
            SetExistsRule(o.config, o.stored, kExistingRules[i]);
            // Both flags are assigned on every call, not just set, so the last --overwrite decides
            // alone. "--overwrite yes --overwrite update" ends with updateOutputs true and
            // replaceOriginalsAnswered false, although both words map to ExistsRule::Replace.
            o.updateOutputs = value == "update";
            // "yes" is also the answer to the question asked before originals are replaced.
            o.replaceOriginalsAnswered = value == "yes";
            return Ok();
        }
    }
    return Usage("--overwrite wants ask, yes, no, rename or update, not '" + value + "'");
}

ParseResult SetSaveSettings(CliOptions& o, const std::string& value) {
    if (NamesNoFile(value)) {
        return Usage("--save-settings needs a file name");
    }
    // Only the path is noted here. Options that come after --save-settings can still change the
    // record.
    o.saveSettingsPath = value;
    return Ok();
}

ParseResult SetJobs(CliOptions& o, const std::string& value) {
    int32_t jobs = 0;
    if (!ParseInt(value, jobs) || jobs < 1 || jobs > 256) {
        return Usage("--jobs wants a number from 1 to 256, not '" + value + "'");
    }
    // The range check comes before the cast, so a negative number cannot turn into a huge unsigned
    // one.
    o.rules.jobs = static_cast<unsigned>(jobs);
    return Ok();
}

// A file name that must not be empty ("--files-from", "--report").
ParseResult SetFileName(std::string& field, const char* option, const std::string& value) {
    // The reports and input lists use an empty path to mean "none", so an empty value cannot be
    // accepted as a choice. The option's name is passed in because several rows share this
    // function.
    if (value.empty()) {
        return Usage(std::string(option) + " needs a file name");
    }
    field = value;
    return Ok();
}

// A size of memory or disk ("--memory-limit", "--disk-limit").
ParseResult SetByteSize(std::optional<uint64_t>& field, const char* option,
                        const std::string& value) {
    // The field is assigned before the check, so a value that does not parse leaves it empty, not
    // at an earlier limit.
    field = ParseByteSize(value);
    if (!field) {
        return Usage(std::string(option) + " wants a size such as 512M or 2G, not '" + value + "'");
    }
    return Ok();
}

ParseResult SetShard(CliOptions& o, const std::string& value) {
    // ParseShard fills o.shard itself and words its own error, which is passed on unchanged as a
    // usage error.
    if (Status parsed = ParseShard(value, o.shard); !parsed.ok()) {
        return Usage(parsed.message());
    }
    return Ok();
}

ParseResult SetSizeRule(CliOptions& o, SizeRuleKind kind, const char* option,
                        const std::string& value) {
    SizeRule rule;
    // Borrows the settings file's parser by putting a rule's prefix before the value: --fill
    // 256x256 is parsed as "fill:256x256". Both edge options use "long:", since the two take the
    // same single number.
    const std::string text = (kind == SizeRuleKind::Fill ? "fill:" : "long:") + value;
    // The second test ties the form to the option: a fill needs an 'x' and an edge must not have
    // one. "--fill 256" and "--long-edge 1920x1080" are both refused by it.
    if (!ParseSizeRule(text, rule) ||
        (kind == SizeRuleKind::Fill) != (value.find('x') != std::string::npos)) {
        return Usage(std::string(option) +
                     (kind == SizeRuleKind::Fill
                          ? " wants WIDTHxHEIGHT such as 256x256, not '"
                          : " wants a number of pixels such as 1920, not '") +
                     value + "'");
    }
    // Sets the kind that was asked for, because --short-edge went through the parser as "long:"
    // and would otherwise remain a long edge.
    rule.kind = kind;
    o.stored.picture.size = rule;
    // An earlier --no-resize may have cleared this flag. The record's own box and factor are left
    // as they are.
    o.config.bResize = 1;
    return Ok();
}

ParseResult SetCrop(CliOptions& o, const std::string& value) {
    if (!ParseGravity(value, o.stored.picture.crop)) {
        return Usage(
            "--crop wants centre, north, northeast, east, southeast, south, southwest, "
            "west, northwest or attention, not '" +
            value + "'");
    }
    return Ok();
}

ParseResult SetMaxBytes(CliOptions& o, const std::string& value) {
    const std::optional<uint64_t> bytes = ParseByteSize(value);
    // The ceiling is 2 to the power 40, that is 1,099,511,627,776 bytes, and that value itself
    // still passes. It also keeps the number well inside int64_t for the cast below.
    if (!bytes || *bytes > (uint64_t{1} << 40)) {
        return Usage("--max-bytes wants a size such as 500K or 2M, not '" + value + "'");
    }
    o.stored.picture.maxBytes = static_cast<int64_t>(*bytes);
    return Ok();
}

ParseResult SetNameTemplate(CliOptions& o, const std::string& value) {
    // Checked while the options are read, so a malformed template is a usage error and never
    // reaches the stored options.
    if (Status checked = CheckNameTemplate(value); !checked.ok()) {
        return Usage("--name: " + checked.message());
    }
    o.stored.picture.name = value;
    return Ok();
}

ParseResult SetSharpen(CliOptions& o, const std::string& value) {
    // The amount goes through the recipe parser on a scratch copy, so its range rule is the one in
    // force here too. Only the sharpen value is copied back, and a refused amount leaves the
    // stored options untouched.
    OutputRecipe recipe{OutputShape(), o.stored.picture};
    if (ApplyRecipeLine("sharpen", value, recipe, false) != LineUse::Applied) {
        return Usage("--sharpen wants an amount from 0 to 10 such as 0.5, not '" + value + "'");
    }
    o.stored.picture.sharpen = recipe.picture.sharpen;
    return Ok();
}

ParseResult SetSubsampling(CliOptions& o, const std::string& value) {
    if (!ParseChroma(value, o.stored.picture.chroma)) {
        return Usage("--subsampling wants 4:2:0, 4:4:4 or auto, not '" + value + "'");
    }
    return Ok();
}

ParseResult SetFilter(CliOptions& o, const std::string& value) {
    if (!ParseFilter(value, o.stored.picture.filter)) {
        // The names are gathered only for the error text, from the same FilterNames() that the
        // completion offers.
        std::string names;
        for (const std::string& name : FilterNames()) {
            names += (names.empty() ? "" : ", ") + name;
        }
        return Usage("--filter wants one of " + names + ", not '" + value + "'");
    }
    return Ok();
}

// The output made so far is closed; the next starts as its copy.
ParseResult StartNextOutput(CliOptions& o, const std::string&) {
    // The 1 stands for the output now open. The sum is the number of outputs so far, and it must
    // be below the limit to leave room for one more: if kMaxOutputs were 4, two closed, one
    // further from a settings file and the open one would make 4, and another --and would be
    // refused.
    if (o.closedOutputs.size() + o.stored.moreOutputs.size() + 1 >= kMaxOutputs) {
        return Usage("at most " + std::to_string(kMaxOutputs) + " outputs");
    }
    // Only a copy is put away. The record and the stored picture options stay as they are, which
    // is why the next output starts with every setting of this one and needs only its differences.
    o.closedOutputs.push_back({ShapeOf(o.config), o.stored.picture});
    return Ok();
}

ParseResult UsePreset(CliOptions& o, const std::string& value) {
    // The presets held in the stored options take part in the lookup. The error text names the
    // shipped ones only.
    const OutputPreset* preset = FindPreset(value, o.stored.presets);
    if (preset == nullptr) {
        std::string names;
        for (const OutputPreset& shipped : ShippedPresets()) {
            names += (names.empty() ? "" : ", ") + ("'" + shipped.name + "'");
        }
        return Usage("unknown preset '" + value + "' (" + names + ", or one of your own)");
    }
    // The orientation belongs to the run and not to a preset, so it is carried across the
    // assignment that replaces all picture options. Everything else in them is lost: in "--quality
    // 70 --preset X" the preset's quality wins, while a --quality after the preset changes it.
    const bool autoOrient = o.stored.picture.autoOrient;
    o.config = WithShape(o.config, preset->recipe.shape);
    o.stored.picture = preset->recipe.picture;
    o.stored.picture.autoOrient = autoOrient;
    return Ok();
}

using Flag = const std::string&;  // a flag's value: always empty

}  // namespace

const std::vector<OptionSpec>& OptionTable() {
    // Built once, on the first call, so pointers to its rows stay valid until the program ends. A
    // row with nullptr as its placeholder is a flag that takes no value, and 0 as the short name
    // means there is none. The manual page lists the rows in this order, and each help text is
    // printed there as well.
    static const std::vector<OptionSpec> table = {
        {"--settings", 's', "FILE", "load a settings file (.bsx) onto the options", LoadSettings},
        {"--profile", 0, nullptr, "start from the options the window stored last", LoadProfile},
        {"--format", 'f', "EXT", FormatHelp(), SetFormat},
        {"--keep-format", 0, nullptr, "keep each input's own format",
         [](CliOptions& o, Flag) {
             // nFormat keeps its value; only its use is switched off.
             o.config.bChangeFormat = 0;
             return Ok();
         }},
        {"--output", 'o', "DIR", "output folder", SetOutputFolder},
        {"--next-to-input", 0, nullptr, "write each output beside its input",
         [](CliOptions& o, Flag) {
             o.config.bChangeFolder = 0;
             return Ok();
         }},
        {"--resize", 'r', "WxH",
         "fit into WxH pixels; W or xH: one side, the other from the aspect; WxH>: never enlarge",
         SetResize},
        {"--scale", 'p', "F", "resize by the factor F (0.5 or 50% halves)", SetScale},
        {"--no-resize", 0, nullptr, "keep the size",
         [](CliOptions& o, Flag) {
             o.config.bResize = 0;
             // A size can live in two places, the record's flag and the stored size rule, so both
             // are cleared.
             o.stored.picture.size = SizeRule();
             return Ok();
         }},
        {"--long-edge", 0, "N", "make the longer side N pixels",
         [](CliOptions& o, const std::string& v) {
             // The option's name goes along for the error text, since three rows share
             // SetSizeRule.
             return SetSizeRule(o, SizeRuleKind::LongEdge, "--long-edge", v);
         }},
        {"--short-edge", 0, "N", "make the shorter side N pixels",
         [](CliOptions& o, const std::string& v) {
             return SetSizeRule(o, SizeRuleKind::ShortEdge, "--short-edge", v);
         }},
        {"--fill", 0, "WxH", "cover WxH and crop to exactly that (see --crop)",
         [](CliOptions& o, const std::string& v) {
             return SetSizeRule(o, SizeRuleKind::Fill, "--fill", v);
         }},
        {"--crop", 0, "WHERE",
         "where --fill crops: centre (default), north, northeast, ..., northwest, or attention "
         "(on the picture's subject)",
         SetCrop},
        {"--match-long-sides", 0, nullptr, "swap the box's width and height to match the picture",
         [](CliOptions& o, Flag) {
             // This flag and the ones down to --no-keep-time come in pairs that write one field of
             // the record, so the last of a pair wins: "--stretch --keep-aspect" keeps the aspect
             // ratio.
             o.config.bMatchLongSides = 1;
             return Ok();
         }},
        {"--no-match-long-sides", 0, nullptr, "use the box as given",
         [](CliOptions& o, Flag) {
             o.config.bMatchLongSides = 0;
             return Ok();
         }},
        {"--keep-aspect", 0, nullptr, "keep the aspect ratio",
         [](CliOptions& o, Flag) {
             o.config.bKeepAspect = 1;
             return Ok();
         }},
        {"--stretch", 0, nullptr, "stretch to the box",
         [](CliOptions& o, Flag) {
             o.config.bKeepAspect = 0;
             return Ok();
         }},
        {"--no-enlarge", 0, nullptr, "never make a picture larger",
         [](CliOptions& o, Flag) {
             o.config.bNoEnlarge = 1;
             return Ok();
         }},
        {"--enlarge", 0, nullptr, "allow making a picture larger",
         [](CliOptions& o, Flag) {
             o.config.bNoEnlarge = 0;
             return Ok();
         }},
        {"--keep-time", 0, nullptr, "give each output its input's date and time",
         [](CliOptions& o, Flag) {
             o.config.bKeepTime = 1;
             return Ok();
         }},
        {"--no-keep-time", 0, nullptr, "outputs get the time they were written",
         [](CliOptions& o, Flag) {
             o.config.bKeepTime = 0;
             return Ok();
         }},
        {"--quality", 0, "N",
         "1-100 for JPEG, WebP, AVIF, HEIC, JPEG XL and JPEG 2000 (default: automatic, "
         "never above the input's own: JPEG 85, WebP 80, JPEG XL 90)",
         SetQuality},
        {"--strip", 0, nullptr, "remove EXIF (GPS, serial numbers, thumbnail), XMP, IPTC, comments",
         [](CliOptions& o, Flag) {
             // No row sets this back to false, so an output started with --and inherits it. A
             // later --preset replaces it with the preset's own value.
             o.stored.picture.strip = true;
             return Ok();
         }},
        {"--max-bytes", 0, "SIZE",
         "the file at most SIZE (such as 500K): the highest quality that fits (JPEG, WebP, AVIF, "
         "HEIC, JPEG XL)",
         SetMaxBytes},
        {"--sharpen", 0, "AMOUNT", "sharpen after making smaller (0.5 is light; default 0: off)",
         SetSharpen},
        {"--progressive", 0, nullptr, "write JPEG progressive",
         [](CliOptions& o, Flag) {
             o.stored.picture.progressive = true;
             return Ok();
         }},
        {"--subsampling", 0, "4:2:0|4:4:4|auto", "JPEG colour resolution", SetSubsampling},
        {"--filter", 0, "FILTER",
         "the resize's resampling filter: lanczos (default), catrom, mitchell, triangle, box, "
         "point, ... (ImageMagick's names)",
         SetFilter},
        {"--never-larger", 0, nullptr,
         "keep the input's own bytes when the output, of the same size and format, would be "
         "larger",
         [](CliOptions& o, Flag) {
             o.stored.picture.neverLarger = true;
             return Ok();
         }},
        {"--name", 0, "TEMPLATE",
         "the output's name: {name} {ext} {width} {height} {date} {date:%Y-%m-%d} {counter} "
         "{counter:4} {folder} {output}; '/' makes folders inside the output folder (default "
         "{name})",
         SetNameTemplate},
        {"--label", 0, "TEXT", "what {output} stands for in this output's name",
         [](CliOptions& o, const std::string& v) {
             o.stored.picture.label = v;
             return Ok();
         }},
        {"--preset", 0, "NAME",
         "make this output as the preset NAME does ('Web 1920', 'Email 1280', 'Thumbnail 256 "
         "square', 'Feed 1080 x 1350', '4K 3840', or one of your own)",
         UsePreset},
        {"--and", 0, nullptr,
         "start another output of every input, made from the same read: the options after it "
         "change a copy of the output before it",
         StartNextOutput},
        {"--background", 0, "COLOR", "under transparency the format cannot keep (default white)",
         SetBackground},
        {"--srgb", 0, nullptr, "convert every output to sRGB",
         [](CliOptions& o, Flag) {
             o.stored.picture.toSrgb = true;
             return Ok();
         }},
        {"--no-auto-orient", 0, nullptr, "keep the stored pixels instead of turning them upright",
         [](CliOptions& o, Flag) {
             // UsePreset carries this value over, so the flag works both before and after
             // --preset.
             o.stored.picture.autoOrient = false;
             return Ok();
         }},
        {"--overwrite", 0, "ask|yes|no|rename|update",
         "what to do with existing outputs (rename: \"name (2).ext\", \"name (3).ext\", ...; "
         "update: replace those whose input or options changed since they were written)",
         SetExisting},
        {"--yes", 'y', nullptr,
         "as --overwrite yes: replace existing outputs, originals too, without asking",
         [](CliOptions& o, Flag) { return SetExisting(o, "yes"); }},
        {"--save-settings", 0, "FILE", "write the resulting options as a settings file",
         SetSaveSettings},
        {"--dry-run", 'n', nullptr, "print the convert command of each file; change nothing",
         [](CliOptions& o, Flag) {
             // Sets a field of the run and not of the record or the stored options, as the other
             // run switches below do.
             o.dryRun = true;
             return Ok();
         }},
        {"--recursive", 'R', nullptr,
         "take the pictures inside folder arguments (not those of the output folder)",
         [](CliOptions& o, Flag) {
             o.rules.walkFolders = true;
             return Ok();
         }},
        {"--keep-tree", 0, nullptr,
         "recreate each picture's folder in the output folder: below a folder walked with -R, "
         "or a named file's folders as written (an absolute name's below --base)",
         [](CliOptions& o, Flag) {
             // With this set, ShareKeys puts the subtree into a share's key even when there is an
             // output folder, because equal file names from different folders are then different
             // outputs.
             o.rules.keepTree = true;
             return Ok();
         }},
        {"--base", 0, "DIR",
         "with --keep-tree: keep named files' folders below DIR (default: the common folder of "
         "the absolute names; relative names as written)",
         [](CliOptions& o, const std::string& v) { return SetFileName(o.treeBase, "--base", v); }},
        {"--follow-links", 'L', nullptr,
         "with -R: follow the links inside folders too (without it they are skipped)",
         [](CliOptions& o, Flag) {
             o.rules.followLinks = true;
             return Ok();
         }},
        {"--jobs", 'j', "N", "files converted at once (default: one per core)", SetJobs},
        {"--memory-limit", 0, "SIZE",
         "memory for the pictures in flight, such as 2G (default: half of the memory the system "
         "or the control group allows); a picture that needs more fails",
         [](CliOptions& o, const std::string& v) {
             return SetByteSize(o.memoryLimit, "--memory-limit", v);
         }},
        {"--disk-limit", 0, "SIZE",
         "disk for pictures that do not fit in memory (default: half of the temporary folder's "
         "free space)",
         [](CliOptions& o, const std::string& v) {
             return SetByteSize(o.diskLimit, "--disk-limit", v);
         }},
        {"--quiet", 'q', nullptr, "print only failures",
         [](CliOptions& o, Flag) {
             o.quiet = true;
             return Ok();
         }},
        {"--verbose", 'v', nullptr, "add the decoder and the time taken to each file's line",
         [](CliOptions& o, Flag) {
             o.verbose = true;
             return Ok();
         }},
        {"--files-from", 0, "FILE",
         "also take the inputs listed in FILE, one a line ('-': standard input)",
         [](CliOptions& o, const std::string& v) {
             return SetFileName(o.filesFrom, "--files-from", v);
         }},
        {"--null", '0', nullptr, "the list's names end with NUL, as find -print0 writes them",
         [](CliOptions& o, Flag) {
             // The short name in this row is the character '0', which differs from the number 0
             // that marks a row without one.
             o.filesFromNul = true;
             return Ok();
         }},
        {"--shard", 0, "K/N", "convert only share K of N (auto/N: K from the job scheduler)",
         SetShard},
        {"--report", 0, "FILE", "write one JSON line per input to FILE as the run goes",
         [](CliOptions& o, const std::string& v) {
             return SetFileName(o.reportPath, "--report", v);
         }},
        {"--help", 'h', nullptr, "this text",
         [](CliOptions& o, Flag) {
             o.help = true;
             return Ok();
         }},
        {"--version", 0, nullptr, "the version",
         [](CliOptions& o, Flag) {
             o.version = true;
             return Ok();
         }},
    };
    return table;
}

const OptionSpec* FindShortOption(char shortName) {
    for (const auto& option : OptionTable()) {
        // The test for 0 keeps a NUL character from matching the first row without a short name,
        // which would be --profile.
        if (shortName != 0 && option.shortName == shortName) {
            return &option;
        }
    }
    return nullptr;
}

std::vector<std::string> OptionValueWords(const OptionSpec& option) {
    // Options are recognised here by their long names, so renaming one in the table without
    // changing it here would silently drop its words from the completion.
    if (std::strcmp(option.longName, "--format") == 0) {
        std::vector<std::string> words;
        for (const auto& entry : OutputFormats().entries) {
            words.push_back(ExtensionText(entry));
        }
        // Two more spellings are offered beside the extensions of the format table.
        words.push_back("jpeg");
        words.push_back("tiff");
        return words;
    }
    if (std::strcmp(option.longName, "--overwrite") == 0) {
        return kExistingWords;
    }
    if (std::strcmp(option.longName, "--crop") == 0) {
        std::vector<std::string> words;
        // Counts through the enumerators from 0, which relies on Attention being the last one and
        // on the values having no gaps. A gravity added after it would not be offered.
        for (int g = 0; g <= static_cast<int>(Gravity::Attention); ++g) {
            words.push_back(GravityName(static_cast<Gravity>(g)));
        }
        return words;
    }
    if (std::strcmp(option.longName, "--subsampling") == 0) {
        return {"4:2:0", "4:4:4", "auto"};
    }
    if (std::strcmp(option.longName, "--filter") == 0) {
        return FilterNames();
    }

    // An empty list means the value is free text, a number or a path. BashCompletion then goes by
    // the row's placeholder.
    return {};
}

}  // namespace scalindo::cli
