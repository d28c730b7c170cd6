#include "resources/Strings.h"

#include <map>

namespace scalindo {
namespace {

const std::map<int, std::string>& Table() {
    static const std::map<int, std::string> table = {
        {IDS_ABOUTBOX, "&About Vandrel Scalindo..."},
        {IDS_COL_NAME, "Name"},
        {IDS_COL_SIZE, "Size"},
        {IDS_COL_MODIFIED, "Modified"},
        {IDS_COL_ATTRIBUTES, "Attributes"},
        {IDS_IMAGE_FILTER,
         "All Supported files/"
         "*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;"
         "*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;"
         "*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;"
         "*.heif;*.avif;*.webp/"
         "BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/"
         "MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&CUR (*.ico;*.cur)/*.ico;*.cur/"
         "TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/"
         "WBMP (*.wbmp)/*.wbmp/WMF&EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/"
         "JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/"
         "PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/"
         "RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;"
         "*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;"
         "*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&HEIF (*.heic;*.heif)/*.heic;*.heif/"
         "AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp//"},
        {IDS_OUTPUT_FORMATS,
         "JPEG Format (*.jpg)/BMP Format (*.bmp)/GIF Format (*.gif)/JPEG 2000 Format (*.jp2)/"
         "TIFF Format (*.tif)/PNG Format (*.png)/ICON Format (*.ico)/WebP Format (*.webp)/"
         "AVIF Format (*.avif)//"},
        {IDS_SELECT_FOLDER, "Select Output Folder:"},
        {IDS_NO_FILES, "The image files you selected is empty."},
        {IDS_BAD_WIDTH, "New Width must be greater than 0."},
        {IDS_BAD_PERCENT, "New Percentage must be greater than 0."},
        {IDS_NO_FOLDER, "Output folder has not been specified."},
        {IDS_BAD_HEIGHT, "New Height must be greater than 0."},
        {IDS_CREATE_FOLDER,
         "Output folder \"%s\" does NOT exist.\r\n\r\nDo you want to create it?"},
        {IDS_CREATE_FOLDER_FAILED, "Failed to create the folder \"%s\"."},
        {IDS_SETTINGS_FILTER, "BSX File (*.bsx)/*.bsx//"},
        {IDS_SAVE_FAILED, "Can NOT save the file \"%s\"."},
        {IDS_LOAD_FAILED, "Can NOT load the file \"%s\"."},
        {IDS_CANCEL, "Cancel"},
        {IDS_DONE, "Done"},
        {IDS_REPLACE_ORIGINAL, "This will replace 1 original picture. Replace it?"},
        {IDS_REPLACE_ORIGINALS, "This will replace %s original pictures. Replace them?"},
        {IDS_BATCH_COUNTS, "%1 converted, %2 with warnings, %3 skipped, %4 failed, %5 not started"},
        {IDS_BATCH_FINISHED, "The conversion has finished."},
        {IDS_BATCH_STOPPED, "The conversion was stopped."},
        {IDS_NOT_PICTURES, "These files are not pictures and were not added:"},
        {IDS_NAME_FILE_LIST, "Image files"},
        {IDS_NAME_PREVIEW, "Preview"},
        {IDS_NAME_FORMAT, "Output format"},
        {IDS_NAME_FOLDER, "Output folder"},
        {IDS_NAME_PIXEL_PANEL, "Size in pixels"},
        {IDS_NAME_PERCENT_PANEL, "Size in percent"},
        {IDS_NAME_WIDTH, "New Width"},
        {IDS_NAME_HEIGHT, "New Height"},
        {IDS_NAME_PERCENT, "Percentage"},
        {IDS_NAME_STEP_UP, "Up"},
        {IDS_NAME_STEP_DOWN, "Down"},
        {IDS_NAME_PROGRESS, "Progress"},
        {IDS_TIP_FILE_LIST,
         "The pictures to convert. Drop files or folders here; Delete removes the selected ones; a "
         "click on a column title sorts the list."},
        {IDS_TIP_ADD_FILES, "Choose pictures to add to the list."},
        {IDS_TIP_REMOVE, "Remove the selected pictures from the list."},
        {IDS_TIP_CLEAR, "Remove every picture from the list."},
        {IDS_TIP_PREVIEW_CHECK, "Show a small picture of the selected file."},
        {IDS_TIP_PREVIEW, "A small picture of the selected file."},
        {IDS_TIP_KEEP_TIME, "Give each converted picture the date and time of its original."},
        {IDS_TIP_ASK_OVERWRITE, "Ask before a converted picture replaces an existing file."},
        {IDS_TIP_FORMAT_CHECK,
         "Convert to the format chosen beside it; when off, each picture keeps its own format."},
        {IDS_TIP_FORMAT, "The format of the converted pictures."},
        {IDS_TIP_FOLDER_CHECK,
         "Save into the folder chosen beside it; when off, each picture is saved beside its "
         "original."},
        {IDS_TIP_FOLDER,
         "The folder the converted pictures go to. A name without a slash is a folder beside the "
         "first picture."},
        {IDS_TIP_BROWSE, "Choose the output folder."},
        {IDS_TIP_RESIZE, "Change the size of the pictures."},
        {IDS_TIP_IN_PIXELS, "Give the new size in pixels."},
        {IDS_TIP_IN_PERCENT, "Give the new size as a percentage of the original."},
        {IDS_TIP_PIXEL_PANEL, "The new width and height in pixels, and how pictures fit them."},
        {IDS_TIP_PERCENT_PANEL, "The new size as a percentage of the original."},
        {IDS_TIP_WIDTH, "The largest width in pixels. The arrow keys step it."},
        {IDS_TIP_HEIGHT, "The largest height in pixels. The arrow keys step it."},
        {IDS_TIP_MATCH_SIDES,
         "Swap width and height for pictures whose long side is the other one."},
        {IDS_TIP_KEEP_ASPECT, "Keep the proportions of each picture."},
        {IDS_TIP_NO_ENLARGE,
         "Leave pictures that are already smaller than the new size as they are."},
        {IDS_TIP_PERCENT,
         "The new size in percent of the original: 50 halves each side. The arrow keys step it."},
        {IDS_TIP_STEP, "Step the value up or down."},
        {IDS_TIP_ABOUT, "About the program."},
        {IDS_TIP_SAVE_SETTING, "Save the current options to a settings file."},
        {IDS_TIP_LOAD_SETTING, "Load the options from a settings file."},
        {IDS_TIP_OPTIONS, "More options: quality, metadata, background colour and existing files."},
        {IDS_TIP_CONVERT, "Convert every picture in the list with these options."},
        {IDS_TIP_OPEN_DIR, "Open the output folder."},
        {IDS_TIP_CANCEL, "Stop the conversion; once it has ended, close this window."},
        {IDS_TIP_DETAILS, "List the files that failed or were converted with warnings."},
        {IDS_TIP_PROGRESS, "How many of the files are done."},
        {IDS_APP_TITLE, "Scalindo"},
        {IDS_OPEN, "Open"},
        {IDS_SAVE_AS, "Save As"},
        {IDS_ALL_FILES, "All Files (*.*)"},
    };
    return table;
}

}  // namespace

const std::string& LoadStringText(int id) {
    static const std::string empty;
    auto found = Table().find(id);
    return found == Table().end() ? empty : found->second;
}

std::string FormatStringText(int id, const std::string& arg) {
    std::string text = LoadStringText(id);
    auto at = text.find("%s");
    if (at != std::string::npos) {
        text.replace(at, 2, arg);
    }
    return text;
}

}  // namespace scalindo
