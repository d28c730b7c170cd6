#include "resources/Strings.h"

#include <map>

// Marks a text for Qt's translation tools (lupdate reads this file); the table itself holds
// the English, which the window translates as it shows a text. The name stays untranslated.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace scalindo {
namespace {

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
             "*.heif;*.avif;*.webp/"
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
             "AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp//")},
        {IDS_OUTPUT_FORMATS,
         QT_TRANSLATE_NOOP(
             "Strings",
             "JPEG Format (*.jpg)/BMP Format (*.bmp)/GIF Format (*.gif)/JPEG 2000 Format (*.jp2)/"
             "TIFF Format (*.tif)/PNG Format (*.png)/ICON Format (*.ico)/WebP Format (*.webp)/"
             "AVIF Format (*.avif)//")},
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
        {IDS_APP_TITLE, "Scalindo"},
        {IDS_OPEN, QT_TRANSLATE_NOOP("Strings", "Open")},
        {IDS_SAVE_AS, QT_TRANSLATE_NOOP("Strings", "Save As")},
        {IDS_ALL_FILES, QT_TRANSLATE_NOOP("Strings", "All Files (*.*)")},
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
