/*
 * Builds two manual pages and a bash completion script as strings. The batch page joins fixed roff
 * text with sections generated from OptionTable() and MetadataPolicyTable(), while the window page
 * is fixed text below a generated heading. Table text passes through Roff on its way into a page,
 * whereas the fixed texts already carry their roff escapes and are joined as they are. The
 * completion walks the same option table, so a new row there reaches the batch page and the
 * completion together.
 */
#include "cli/ManualPages.h"

#include "cli/OptionTable.h"
#include "engine/picture/MetadataPolicy.h"
#include "resources/Version.h"

namespace scalindo::cli {
namespace {

// Text as roff shows it literally: backslashes and hyphens escaped, no line read as a request.
std::string Roff(const std::string& text) {
    // Works one character at a time, so an inserted backslash is not escaped again: --fill becomes
    // \-\-fill. Markup such as \fB has to be added around the result, since Roff would turn its
    // backslash into visible text.
    std::string out;
    for (char c : text) {
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else {
            out += c;
        }
    }
    // The zero-width \& in front makes such a line plain text: .bsx becomes \&.bsx. It goes in
    // after the loop, which would have escaped its backslash. Only the start of the whole text is
    // covered, so a text of several lines must not have a later line that starts with a dot or an
    // apostrophe.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) {
        out.insert(0, "\\&");
    }
    return out;
}

std::string OptionItems() {
    std::string text;
    for (const auto& option : OptionTable()) {
        text += ".TP\n";
        // A short name of 0 marks an option that has none. With one, the tag line for --format
        // reads \fB\-f\fR, \fB\-\-format\fR \fIEXT\fR.
        if (option.shortName != 0) {
            text += "\\fB" + Roff(std::string("-") + option.shortName) + "\\fR, ";
        }
        text += "\\fB" + Roff(option.longName) + "\\fR";
        if (option.valueName != nullptr) {
            text += " \\fI" + Roff(option.valueName) + "\\fR";
        }
        // .TP takes exactly one line as the tag, so this first newline is what separates the names
        // from the indented help; without it the help would run on in the tag.
        text += "\n" + Roff(option.help) + "\n";
    }
    return text;
}

// The name goes into the .TH line as given, so callers escape its hyphens themselves. The result
// has to open the page: man looks for the tbl mark on the first line only, and .TH must come
// before any section.
std::string Header(const std::string& name) {
    // The first line asks man for tbl, which lays out the metadata table.
    return "'\\\" t\n.TH " + name + " 1 \"" + kBuildMonth + "\" \"Scalindo " + kVersion +
           "\" \"User Commands\"\n";
}

// This text does not pass through Roff, so every hyphen and font change is escaped by hand, and a
// line must not begin with a dot or an apostrophe unless it is a request. It ends with a newline
// because BatchManualPage puts the next .SH straight after it, and .SH counts only at the start of
// a line.
const char* const kBatchBody = R"(.SH DESCRIPTION
scalindo\-batch resizes and converts pictures with the same engine, options and settings files
as the window, \fBscalindo\fR(1).
The options apply in the order given onto the defaults (JPEG, 640x480 keeping the aspect ratio,
never enlarging, asking before overwriting), so \fB\-s web.bsx \-f png\fR loads a settings file
and then changes its format.
Each file gives one line (\fBconverted\fR \fISRC\fR \-> \fIDST\fR, \fBskipped\fR or
\fBfailed\fR with the reason) and a summary ends the run.
With \fB\-R\fR, symbolic links met inside the folders are not followed (\fBskipped\fR
\fIPATH\fR\fB: a symbolic link\fR) unless \fB\-L\fR is given; links named on the command
line or in a list are followed.
An output name that is a symbolic link is written through, but not another user's link in a
sticky folder that everyone may write in (such as /tmp), as the kernel's rule for protected
links decides.
A damaged input (a file cut short) is converted as far as it can be decoded: its line ends with
\fB(warning: the picture is damaged: \fR...\fB)\fR and the summary counts it apart
(\fIN\fR \fBwith warnings\fR).
An animation (GIF, WebP, animated PNG) written as GIF, WebP or PNG stays one animation, with
its frames' durations and loop count (PNG: an animated PNG); written to a format of single
pictures it gives one file per frame, which its line names
(\-> \fIout/a\-0.jpg\fR ... \fIout/a\-5.jpg\fR (6 frames)).
Pages of different sizes written as GIF or WebP are each centred on one canvas, as wide as the
widest page and as tall as the tallest.
When a later file of the batch writes the same output (\fB\-\-overwrite yes\fR with
\fIp3.jpg p3.png\fR), the earlier file's line ends with
\fB(replaced by a later file of the batch: \fR\fIp3.png\fR\fB)\fR and the summary counts it
(\fIN\fR \fBreplaced by a later file of the batch\fR).
)";

// The metadata policy, one row per output format.
std::string MetadataSection() {
    // The lines between .TS and .TE are tbl input: five left-aligned columns, the format line
    // closed by its dot, then the headings and a rule drawn by the underscore.
    std::string text =
        ".SH METADATA\n"
        "Every output carries the input's EXIF (camera, time taken, GPS position), XMP, IPTC and "
        "colour profile where its format has a place for them, each once, whatever the input "
        "format:\n"
        ".TS\n"
        "l l l l l.\n"
        "Output\tEXIF\tXMP\tIPTC\tICC profile\n"
        "_\n";
    // Cells are separated by tabs, so a row must give five of them and no cell may hold a tab
    // itself. Roff also keeps a first cell that starts with a dot from being read as a request
    // inside the table.
    for (const auto& row : MetadataPolicyTable()) {
        text += Roff(row.formats) + "\t" + Roff(row.exif) + "\t" + Roff(row.xmp) + "\t" +
                Roff(row.iptc) + "\t" + Roff(row.icc) + "\n";
    }
    text += ".TE\n";
    // Each text becomes a paragraph of its own. The .PP stays outside Roff, which would put \&
    // before its dot and print it.
    text += ".PP\n" + Roff(MetadataNotesText()) + "\n";
    text += ".PP\n" + Roff(MetadataSourcesText()) + "\n";
    text +=
        ".PP\n"
        "A picture turned upright by its orientation is written with orientation 1 in its EXIF "
        "and XMP, without the EXIF thumbnail (which showed it as stored), and with the EXIF and "
        "XMP pixel dimensions of the written picture.\n"
        "HEIC and AVIF pictures are turned by their own transformations (irot, imir) only: the "
        "EXIF orientation they carry is not applied a second time.\n"
        "With \\fB\\-\\-strip\\fR every output, in every format, keeps the colour profile only.\n";
    return text;
}

// Raw roff like kBatchBody, placed after the generated sections. The preset names, exit statuses
// and examples are typed in by hand and follow no table, so a change to any of them has to be
// repeated here.
const char* const kBatchTail = R"(.SH OUTPUTS
The options make one output of each input. \fB\-\-and\fR starts another: the options after it
change a copy of the output before it (format, size rule, quality, size target, name, metadata);
the folder, the times and what to do with existing files are the batch's.
Each input is read once, decoded at the size the largest output needs, and every output is made
from that picture.
.PP
Size rules: \fB\-r\fR and \fB\-p\fR as before, \fB\-\-long\-edge\fR, \fB\-\-short\-edge\fR, and
\fB\-\-fill\fR \fIW\fRx\fIH\fR, which covers the box and crops to exactly that, where
\fB\-\-crop\fR places it (\fBattention\fR: on the picture's subject). None enlarges unless
\fB\-\-enlarge\fR is given.
.PP
Names: \fB\-\-name\fR takes a template of \fB{name}\fR, \fB{ext}\fR, \fB{width}\fR,
\fB{height}\fR, \fB{date}\fR (EXIF DateTimeOriginal, else the file's time;
\fB{date:%Y\-%m\-%d}\fR with strftime fields), \fB{counter}\fR (\fB{counter:4}\fR: four
digits at least, in list order), \fB{folder}\fR and \fB{output}\fR (the output's
\fB\-\-label\fR); "/" makes folders inside the output folder. A name that would leave it, or
two outputs that would have one name, are refused before anything is written.
.PP
Presets (\fB\-\-preset\fR): "Web 1920", "Email 1280", "Thumbnail 256 square",
"Feed 1080 \(mu 1350", "4K 3840", and those saved in the window.
Settings files keep every output; a reader that knows only the options record takes the first.
.SH EXIT STATUS
.TP
.B 0
every file was converted or skipped
.TP
.B 1
some file failed, or the report (\fB\-\-report\fR) could not be written
.TP
.B 2
bad usage, or options refused (for example a settings file that cannot be read)
.TP
.B 130
the run was stopped before every file had started (Ctrl\-C, SIGTERM, SIGHUP, SIGPIPE, or
its standard output closed, as by \fB| head \-1\fR)
.SH ENVIRONMENT
.TP
.B TMPDIR
where the program makes its private temporary folder (\fI/tmp\fR when unset); when no folder
can be made there, the program exits with status 2 and says why, writing nothing elsewhere
.SH FILES
.TP
.I ~/.config/Vandrel Scalndo 1.1/Scalindo.conf
the options the window stored, read by \fB\-\-profile\fR
.TP
.I *.bsx
settings files saved by the window or by \fB\-\-save\-settings\fR
.SH EXAMPLES
.TP
.B scalindo\-batch \-f png \-o small \-r 800x600 photos/*.jpg
fit every photo into 800x600 pixels, as PNG, into the folder small
.TP
.B scalindo\-batch \-s web.bsx \-R ~/Pictures
convert every picture below ~/Pictures with a settings file saved by the window
.TP
.B scalindo\-batch \-o web \-r 1920x1080 \-\-name '{name}\-1920' \-\-and \-\-fill 256x256 \-\-crop attention \-f webp \-\-name 'thumbs/{name}' photos/*.jpg
a 1920x1080 JPEG and a 256x256 WebP thumbnail of each photo, from one read
.TP
.B scalindo\-batch \-n \-p 0.5 a.jpg
print the convert command that halves a.jpg; change nothing
.SH SECURITY
Settings files are shared between people, and pictures come from anywhere, so:
a settings file whose output format is not one of the program's formats is refused, and an
output's name is always made from its input's name and the chosen format;
a picture is read only by the decoder of the format its content shows, never one chosen by its
name, and only for the picture formats the program lists;
no outside program is ever started (ImageMagick's delegates and its script, text and network
coders are refused);
ImageMagick's own policy files (\fI~/.config/ImageMagick/policy.xml\fR, those on
\fBMAGICK_CONFIGURE_PATH\fR) cannot loosen these refusals: the program adds them after every
policy file and checks them at start, and exits with status 2 and the reason when a policy file
allows what it refuses;
ImageMagick only sees file names the program made;
an output is written under a temporary name and moved onto its final name only after the write
succeeded, so a failed conversion never damages an existing file.
.SH SEE ALSO
\fBscalindo\fR(1)
)";

// A whole page apart from its heading, with its own NAME and SYNOPSIS. Its options are typed in,
// not taken from OptionTable(), which describes the batch tool: -v means --version here but
// --verbose there.
const char* const kWindowPage = R"(.SH NAME
scalindo \- batch image resizer and format converter
.SH SYNOPSIS
.B scalindo
[\fIOPTION\fR]... [\fIFILE\fR]...
.SH DESCRIPTION
Scalindo opens a window in which a list of pictures is collected (with the file dialog or by
dropping files and folders on the window), the selected one is previewed, and an output format,
an output folder and a resize rule are chosen; Convert then converts the whole list under a
progress dialog.
The options are kept between sessions, and can be saved to and loaded from settings files.
Each \fIFILE\fR given is added to the list as a drop adds it; a folder adds the pictures inside it.
.SH OPTIONS
.TP
.BR \-h ", " \-\-help
print a short help and exit
.TP
.BR \-v ", " \-\-version
print the version and exit
.TP
.B \-\-
the words after it are file names
.PP
Qt's own options (\fB\-platform\fR, \fB\-style\fR, ...) are accepted too.
.SH ENVIRONMENT
.TP
.B TMPDIR
where the program makes its private temporary folder (\fI/tmp\fR when unset); when no folder
can be made there, the program exits with status 2 and says why, writing nothing elsewhere
.SH FILES
.TP
.I ~/.config/Vandrel Scalndo 1.1/Scalindo.conf
the stored options
.TP
.I *.bsx
settings files (Save Setting..., Load Setting...)
.SH METADATA
See \fBscalindo\-batch\fR(1): the window carries metadata by the same policy, and its
option \(lqRemove metadata (EXIF, GPS, camera serial)\(rq removes what \fB\-\-strip\fR removes.
.SH SECURITY
See \fBscalindo\-batch\fR(1): the window uses the same engine and refuses the same files.
.SH SEE ALSO
\fBscalindo\-batch\fR(1)
)";

// Joins with single spaces, the form compgen -W splits again. BashCompletion puts the result
// between single quotes, so a word may hold neither a space nor a single quote. An empty list
// gives an empty string, which BashCompletion reads as "no fixed words".
std::string Words(const std::vector<std::string>& words) {
    std::string text;
    for (const auto& word : words) {
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

}  // namespace

// The heading comes first so that the tbl mark is on the first line, and every piece ends with a
// newline so that the next one can begin with a request.
std::string BatchManualPage() {
    return Header("SCALINDO\\-BATCH") +
           ".SH NAME\nscalindo\\-batch \\- resize and convert pictures from a terminal\n"
           ".SH SYNOPSIS\n.B scalindo\\-batch\n[\\fIOPTIONS\\fR] \\fIFILE\\fR...\n" +
           kBatchBody + ".SH OPTIONS\n" + OptionItems() + MetadataSection() + kBatchTail;
}

std::string WindowManualPage() {
    return Header("SCALINDO") + kWindowPage;
}

std::string BashCompletion() {
    std::string names, valueCases;
    for (const auto& option : OptionTable()) {
        std::string both = option.longName;
        // The long name is added to the list before `both` grows into a case pattern. For
        // --settings the list gains "--settings -s", while the pattern becomes "-s|--settings".
        names += (names.empty() ? "" : " ") + both;
        if (option.shortName != 0) {
            both = std::string("-") + option.shortName + "|" + both;
            names += std::string(" -") + option.shortName;
        }
        // A flag gets no case branch, so the word after it is completed like any other, as an
        // option or a file name.
        if (option.valueName == nullptr) {
            continue;
        }
        std::string value = option.valueName;
        // Fixed words win over the placeholder. Without them the placeholder's exact spelling
        // decides: DIR offers folders, FILE offers files, and anything else, such as WxH, runs
        // "true", which prints no candidates. Renaming a placeholder in the option table therefore
        // changes the completion.
        std::string words = Words(OptionValueWords(option));
        std::string action = !words.empty()    ? "compgen -W '" + words + "' -- \"$cur\""
                             : value == "DIR"  ? "compgen -d -- \"$cur\""
                             : value == "FILE" ? "compgen -f -- \"$cur\""
                                               : "true";
        // The return keeps the general part below from replacing the value's candidates with
        // option or file names. mapfile stores one candidate per line, so a file name with spaces
        // stays whole.
        valueCases += "        " + both + ") mapfile -t COMPREPLY < <(" + action + "); return ;;\n";
    }
    // The option names are offered only once the current word starts with a dash. The "--" before
    // "$cur" stops compgen from reading such a word as an option of its own.
    return "# bash completion for scalindo-batch (written from its option table)\n"
           "_scalindo_batch() {\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
           "    COMPREPLY=()\n"
           "    case $prev in\n" +
           valueCases +
           "    esac\n"
           "    if [[ $cur == -* ]]; then\n"
           "        mapfile -t COMPREPLY < <(compgen -W '" +
           names +
           "' -- \"$cur\")\n"
           "    else\n"
           "        mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")\n"
           "    fi\n"
           "}\n"
           "complete -o filenames -o bashdefault -F _scalindo_batch scalindo-batch\n";
}

}  // namespace scalindo::cli
