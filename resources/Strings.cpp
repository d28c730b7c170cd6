/*
 * Holds the program's English texts in one table keyed by number and looks them up. LoadStringText
 * finds a text by its id, and FormatStringText builds on it to put one value into a copy. The
 * table is built at the first lookup and not changed afterwards. An id without an entry gives an
 * empty text instead of an error, through both functions.
 */
#include "resources/Strings.h"

#include <map>

// Marks a text for Qt's translation tools (lupdate reads this file); the table itself holds
// the English, which the window translates as it shows a text. The name stays untranslated.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace scalindo {
namespace {

// The table is a local static, so it exists from the first call on, even if that call comes from
// another file's static initialiser. The language makes this first construction thread-safe, and
// since the map is const, later lookups from several threads need no lock.
const std::map<int, std::string>& Table() {
    static const std::map<int, std::string> table = {
        {IDS_ABOUTBOX, QT_TRANSLATE_NOOP("Strings", "&About Vandrel Scalindo...")},
        {IDS_COL_NAME, QT_TRANSLATE_NOOP("Strings", "Name")},
        {IDS_COL_SIZE, QT_TRANSLATE_NOOP("Strings", "Size")},
        {IDS_COL_MODIFIED, QT_TRANSLATE_NOOP("Strings", "Modified")},
        {IDS_COL_ATTRIBUTES, QT_TRANSLATE_NOOP("Strings", "Attributes")},
        {IDS_IMAGE_FILTER,
         QT_TRANSLATE_NOOP(
             "Strings",
             "All Supported files/"
             "*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*."
             "j2k;"
             "*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;"
             "*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;"
             "*.heif;*.avif;*.webp;*.jxl/"
             "BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG "
             "(*.png)/*.png/"
             "MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&CUR (*.ico;*.cur)/*.ico;*.cur/"
             "TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/"
             "WBMP (*.wbmp)/*.wbmp/WMF&EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/"
             "JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/"
             "PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/"
             "RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;"
             "*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;"
             "*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&HEIF (*.heic;*.heif)/*.heic;*.heif/"
             "AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp/JPEG XL (*.jxl)/*.jxl//")},
        {IDS_OUTPUT_FORMATS,
         QT_TRANSLATE_NOOP(
             "Strings",
             "JPEG Format (*.jpg)/BMP Format (*.bmp)/GIF Format (*.gif)/JPEG 2000 Format (*.jp2)/"
             "TIFF Format (*.tif)/PNG Format (*.png)/ICON Format (*.ico)/WebP Format (*.webp)/"
             "AVIF Format (*.avif)/JPEG XL Format (*.jxl)/HEIC Format (*.heic)//")},
        {IDS_SELECT_FOLDER, QT_TRANSLATE_NOOP("Strings", "Select Output Folder:")},
        {IDS_NO_FILES, QT_TRANSLATE_NOOP("Strings", "The image files you selected is empty.")},
        {IDS_BAD_WIDTH, QT_TRANSLATE_NOOP("Strings", "New Width must be greater than 0.")},
        {IDS_BAD_PERCENT, QT_TRANSLATE_NOOP("Strings", "New Percentage must be greater than 0.")},
        {IDS_NO_FOLDER, QT_TRANSLATE_NOOP("Strings", "Output folder has not been specified.")},
        {IDS_BAD_HEIGHT, QT_TRANSLATE_NOOP("Strings", "New Height must be greater than 0.")},
        {IDS_CREATE_FOLDER,
         QT_TRANSLATE_NOOP(
             "Strings", "Output folder \"%s\" does NOT exist.\r\n\r\nDo you want to create it?")},
        {IDS_CREATE_FOLDER_FAILED,
         QT_TRANSLATE_NOOP("Strings", "Failed to create the folder \"%s\".")},
        {IDS_SETTINGS_FILTER, QT_TRANSLATE_NOOP("Strings", "BSX File (*.bsx)/*.bsx//")},
        {IDS_SAVE_FAILED, QT_TRANSLATE_NOOP("Strings", "Can NOT save the file \"%s\".")},
        {IDS_LOAD_FAILED, QT_TRANSLATE_NOOP("Strings", "Can NOT load the file \"%s\".")},
        {IDS_CANCEL, QT_TRANSLATE_NOOP("Strings", "Cancel")},
        {IDS_DONE, QT_TRANSLATE_NOOP("Strings", "Done")},
        {IDS_REPLACE_ORIGINAL,
         QT_TRANSLATE_NOOP("Strings", "This will replace 1 original picture. Replace it?")},
        {IDS_REPLACE_ORIGINALS,
         QT_TRANSLATE_NOOP("Strings", "This will replace %s original pictures. Replace them?")},
        {IDS_BATCH_COUNTS,
         QT_TRANSLATE_NOOP(
             "Strings", "%1 converted, %2 with warnings, %3 skipped, %4 failed, %5 not started")},
        {IDS_BATCH_FINISHED, QT_TRANSLATE_NOOP("Strings", "The conversion has finished.")},
        {IDS_BATCH_STOPPED, QT_TRANSLATE_NOOP("Strings", "The conversion was stopped.")},
        {IDS_NOT_PICTURES,
         QT_TRANSLATE_NOOP("Strings", "These files are not pictures and were not added:")},
        {IDS_NAME_FILE_LIST, QT_TRANSLATE_NOOP("Strings", "Image files")},
        {IDS_NAME_PREVIEW, QT_TRANSLATE_NOOP("Strings", "Preview")},
        {IDS_NAME_FORMAT, QT_TRANSLATE_NOOP("Strings", "Output format")},
        {IDS_NAME_FOLDER, QT_TRANSLATE_NOOP("Strings", "Output folder")},
        {IDS_NAME_PIXEL_PANEL, QT_TRANSLATE_NOOP("Strings", "Size in pixels")},
        {IDS_NAME_PERCENT_PANEL, QT_TRANSLATE_NOOP("Strings", "Size in percent")},
        {IDS_NAME_WIDTH, QT_TRANSLATE_NOOP("Strings", "New Width")},
        {IDS_NAME_HEIGHT, QT_TRANSLATE_NOOP("Strings", "New Height")},
        {IDS_NAME_PERCENT, QT_TRANSLATE_NOOP("Strings", "Percentage")},
        {IDS_NAME_STEP_UP, QT_TRANSLATE_NOOP("Strings", "Up")},
        {IDS_NAME_STEP_DOWN, QT_TRANSLATE_NOOP("Strings", "Down")},
        {IDS_NAME_PROGRESS, QT_TRANSLATE_NOOP("Strings", "Progress")},
        {IDS_TIP_FILE_LIST, QT_TRANSLATE_NOOP("Strings",
                                              "The pictures to convert. Drop files or folders "
                                              "here; Delete removes the selected ones; a "
                                              "click on a column title sorts the list.")},
        {IDS_TIP_ADD_FILES, QT_TRANSLATE_NOOP("Strings", "Choose pictures to add to the list.")},
        {IDS_TIP_REMOVE,
         QT_TRANSLATE_NOOP("Strings", "Remove the selected pictures from the list.")},
        {IDS_TIP_CLEAR, QT_TRANSLATE_NOOP("Strings", "Remove every picture from the list.")},
        {IDS_TIP_PREVIEW_CHECK,
         QT_TRANSLATE_NOOP("Strings", "Show a small picture of the selected file.")},
        {IDS_TIP_PREVIEW, QT_TRANSLATE_NOOP("Strings", "A small picture of the selected file.")},
        {IDS_TIP_KEEP_TIME,
         QT_TRANSLATE_NOOP("Strings",
                           "Give each converted picture the date and time of its original.")},
        {IDS_TIP_ASK_OVERWRITE,
         QT_TRANSLATE_NOOP("Strings", "Ask before a converted picture replaces an existing file.")},
        {IDS_TIP_FORMAT_CHECK, QT_TRANSLATE_NOOP("Strings",
                                                 "Convert to the format chosen beside it; when "
                                                 "off, each picture keeps its own format.")},
        {IDS_TIP_FORMAT, QT_TRANSLATE_NOOP("Strings", "The format of the converted pictures.")},
        {IDS_TIP_FOLDER_CHECK,
         QT_TRANSLATE_NOOP(
             "Strings",
             "Save into the folder chosen beside it; when off, each picture is saved beside its "
             "original.")},
        {IDS_TIP_FOLDER, QT_TRANSLATE_NOOP("Strings",
                                           "The folder the converted pictures go to. A name "
                                           "without a slash is a folder beside the "
                                           "first picture.")},
        {IDS_TIP_BROWSE, QT_TRANSLATE_NOOP("Strings", "Choose the output folder.")},
        {IDS_TIP_RESIZE, QT_TRANSLATE_NOOP("Strings", "Change the size of the pictures.")},
        {IDS_TIP_IN_PIXELS, QT_TRANSLATE_NOOP("Strings", "Give the new size in pixels.")},
        {IDS_TIP_IN_PERCENT,
         QT_TRANSLATE_NOOP("Strings", "Give the new size as a percentage of the original.")},
        {IDS_TIP_PIXEL_PANEL,
         QT_TRANSLATE_NOOP("Strings",
                           "The new width and height in pixels, and how pictures fit them.")},
        {IDS_TIP_PERCENT_PANEL,
         QT_TRANSLATE_NOOP("Strings", "The new size as a percentage of the original.")},
        {IDS_TIP_WIDTH,
         QT_TRANSLATE_NOOP("Strings", "The largest width in pixels. The arrow keys step it.")},
        {IDS_TIP_HEIGHT,
         QT_TRANSLATE_NOOP("Strings", "The largest height in pixels. The arrow keys step it.")},
        {IDS_TIP_MATCH_SIDES,
         QT_TRANSLATE_NOOP("Strings",
                           "Swap width and height for pictures whose long side is the other one.")},
        {IDS_TIP_KEEP_ASPECT,
         QT_TRANSLATE_NOOP("Strings", "Keep the proportions of each picture.")},
        {IDS_TIP_NO_ENLARGE,
         QT_TRANSLATE_NOOP(
             "Strings", "Leave pictures that are already smaller than the new size as they are.")},
        {IDS_TIP_PERCENT, QT_TRANSLATE_NOOP("Strings",
                                            "The new size in percent of the original: 50 halves "
                                            "each side. The arrow keys step it.")},
        {IDS_TIP_STEP, QT_TRANSLATE_NOOP("Strings", "Step the value up or down.")},
        {IDS_TIP_ABOUT, QT_TRANSLATE_NOOP("Strings", "About the program.")},
        {IDS_TIP_SAVE_SETTING,
         QT_TRANSLATE_NOOP("Strings", "Save the current options to a settings file.")},
        {IDS_TIP_LOAD_SETTING,
         QT_TRANSLATE_NOOP("Strings", "Load the options from a settings file.")},
        {IDS_TIP_OPTIONS,
         QT_TRANSLATE_NOOP(
             "Strings", "More options: quality, metadata, background colour and existing files.")},
        {IDS_TIP_CONVERT,
         QT_TRANSLATE_NOOP("Strings", "Convert every picture in the list with these options.")},
        {IDS_TIP_OPEN_DIR, QT_TRANSLATE_NOOP("Strings", "Open the output folder.")},
        {IDS_TIP_CANCEL,
         QT_TRANSLATE_NOOP("Strings",
                           "Stop the conversion; once it has ended, close this window.")},
        {IDS_TIP_DETAILS,
         QT_TRANSLATE_NOOP("Strings",
                           "List the files that failed or were converted with warnings.")},
        {IDS_TIP_PROGRESS, QT_TRANSLATE_NOOP("Strings", "How many of the files are done.")},
        {IDS_NAME_OUTPUT_LIST, QT_TRANSLATE_NOOP("Strings", "Outputs")},
        {IDS_TIP_OUTPUT_LIST,
         QT_TRANSLATE_NOOP("Strings",
                           "The outputs made of each file, in order. The first is "
                           "the main window's own settings.")},
        {IDS_TIP_ADD_OUTPUT,
         QT_TRANSLATE_NOOP("Strings", "Add an output made of each file as well.")},
        {IDS_TIP_EDIT_OUTPUT, QT_TRANSLATE_NOOP("Strings", "Change the selected output.")},
        {IDS_TIP_REMOVE_OUTPUT, QT_TRANSLATE_NOOP("Strings", "Remove the selected output.")},
        {IDS_TIP_ADD_PRESET,
         QT_TRANSLATE_NOOP("Strings", "Add a named output: the shipped ones, then your own.")},
        {IDS_TIP_SAVE_PRESET,
         QT_TRANSLATE_NOOP("Strings", "Keep the selected output as a preset of your own.")},
        {IDS_TIP_OUTPUT_COUNT,
         QT_TRANSLATE_NOOP("Strings", "How many files each picture in the list gives.")},
        {IDS_TIP_SIZE_RULE,
         QT_TRANSLATE_NOOP("Strings",
                           "How the size is found: a box or a percentage as in the "
                           "main window, an edge's length, or a fill cropped to "
                           "exactly the width and height.")},
        {IDS_TIP_CROP, QT_TRANSLATE_NOOP("Strings",
                                         "Which part of the picture a fill keeps: the centre, an "
                                         "edge, a corner or the subject.")},
        {IDS_TIP_SIZE_TARGET,
         QT_TRANSLATE_NOOP("Strings",
                           "The largest file wanted: the highest quality that fits "
                           "is chosen.")},
        {IDS_TIP_SHARPEN,
         QT_TRANSLATE_NOOP("Strings", "A light sharpening after the picture is made smaller.")},
        {IDS_TIP_NEVER_LARGER,
         QT_TRANSLATE_NOOP("Strings",
                           "Keep the original file when the new one, of the same size "
                           "and format, would be larger.")},
        {IDS_TIP_LABEL, QT_TRANSLATE_NOOP("Strings", "What {output} stands for in the name.")},
        {IDS_TIP_NAME_TEMPLATE,
         QT_TRANSLATE_NOOP("Strings",
                           "The file name: {name} {ext} {width} {height} {date} "
                           "{date:%Y-%m-%d} {counter} {counter:4} {folder} {output}; "
                           "\"/\" makes folders.")},
        {IDS_NAME_NAME_EXAMPLE, QT_TRANSLATE_NOOP("Strings", "Example name")},
        {IDS_TIP_NAME_EXAMPLE,
         QT_TRANSLATE_NOOP("Strings", "The name the first file in the list gets.")},
        {IDS_APP_TITLE, "Scalindo"},
        {IDS_OPEN, QT_TRANSLATE_NOOP("Strings", "Open")},
        {IDS_SAVE_AS, QT_TRANSLATE_NOOP("Strings", "Save As")},
        {IDS_ALL_FILES, QT_TRANSLATE_NOOP("Strings", "All Files (*.*)")},
    };
    return table;
}

}  // namespace

// The reference points into the static table, or to the static empty text, so it stays valid after
// the call and callers need no copy. No entry in the table is empty, so an empty result means that
// the id has none.
const std::string& LoadStringText(int id) {
    // Static because a reference to it is returned; a plain local would be gone by then.
    static const std::string empty;
    auto found = Table().find(id);
    return found == Table().end() ? empty : found->second;
}

// Fills the first "%s" only; a second one would stay in the text as it is. The value is inserted
// as plain characters and not read as a format, so a '%' in a file name does no harm.
// IDS_SAVE_FAILED with "/tmp/a.jpg" finds the marker at 23 and gives: Can NOT save the file
// "/tmp/a.jpg". The result is built from the English text, before any translation.
std::string FormatStringText(int id, const std::string& arg) {
    // A copy, as the table's own text is shared by every caller and must keep its marker for the
    // next call.
    std::string text = LoadStringText(id);
    auto at = text.find("%s");
    // A text without the marker comes back unchanged and `arg` is dropped; an unknown id takes
    // this way too and stays empty.
    if (at != std::string::npos) {
        // The 2 is the length of "%s"; `arg` may be shorter or longer, and an empty one just
        // removes the marker.
        text.replace(at, 2, arg);
    }
    return text;
}

}  // namespace scalindo
