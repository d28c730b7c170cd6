// The string table: every numbered text of the program, exactly as it is shown.
#pragma once

#include <string>

namespace scalindo {

enum StringId : int {
    IDS_ABOUTBOX = 101,
    IDS_COL_NAME = 102,
    IDS_COL_SIZE = 103,
    IDS_COL_MODIFIED = 104,
    IDS_COL_ATTRIBUTES = 105,
    IDS_IMAGE_FILTER = 106,
    IDS_OUTPUT_FORMATS = 107,
    IDS_SELECT_FOLDER = 108,
    IDS_NO_FILES = 109,
    IDS_BAD_WIDTH = 110,
    IDS_BAD_PERCENT = 111,
    IDS_NO_FOLDER = 112,
    IDS_BAD_HEIGHT = 113,
    IDS_CREATE_FOLDER = 114,
    IDS_CREATE_FOLDER_FAILED = 115,
    IDS_SETTINGS_FILTER = 116,
    IDS_SAVE_FAILED = 117,
    IDS_LOAD_FAILED = 118,
    IDS_CANCEL = 119,
    IDS_DONE = 120,
    // Texts of the window's later additions (keyboard, screen readers, batch summaries).
    IDS_REPLACE_ORIGINAL = 300,
    IDS_REPLACE_ORIGINALS = 301,
    IDS_BATCH_COUNTS = 302,
    IDS_BATCH_FINISHED = 303,
    IDS_BATCH_STOPPED = 304,
    IDS_NOT_PICTURES = 305,
    // Accessible names of controls that show no text, and every control's description (also
    // its tooltip).
    IDS_NAME_FILE_LIST = 320,
    IDS_NAME_PREVIEW = 321,
    IDS_NAME_FORMAT = 322,
    IDS_NAME_FOLDER = 323,
    IDS_NAME_PIXEL_PANEL = 324,
    IDS_NAME_PERCENT_PANEL = 325,
    IDS_NAME_WIDTH = 326,
    IDS_NAME_HEIGHT = 327,
    IDS_NAME_PERCENT = 328,
    IDS_NAME_STEP_UP = 329,
    IDS_NAME_STEP_DOWN = 330,
    IDS_NAME_PROGRESS = 331,
    IDS_TIP_FILE_LIST = 332,
    IDS_TIP_ADD_FILES = 333,
    IDS_TIP_REMOVE = 334,
    IDS_TIP_CLEAR = 335,
    IDS_TIP_PREVIEW_CHECK = 336,
    IDS_TIP_PREVIEW = 337,
    IDS_TIP_KEEP_TIME = 338,
    IDS_TIP_ASK_OVERWRITE = 339,
    IDS_TIP_FORMAT_CHECK = 340,
    IDS_TIP_FORMAT = 341,
    IDS_TIP_FOLDER_CHECK = 342,
    IDS_TIP_FOLDER = 343,
    IDS_TIP_BROWSE = 344,
    IDS_TIP_RESIZE = 345,
    IDS_TIP_IN_PIXELS = 346,
    IDS_TIP_IN_PERCENT = 347,
    IDS_TIP_PIXEL_PANEL = 348,
    IDS_TIP_PERCENT_PANEL = 349,
    IDS_TIP_WIDTH = 350,
    IDS_TIP_HEIGHT = 351,
    IDS_TIP_MATCH_SIDES = 352,
    IDS_TIP_KEEP_ASPECT = 353,
    IDS_TIP_NO_ENLARGE = 354,
    IDS_TIP_PERCENT = 355,
    IDS_TIP_STEP = 356,
    IDS_TIP_ABOUT = 357,
    IDS_TIP_SAVE_SETTING = 358,
    IDS_TIP_LOAD_SETTING = 359,
    IDS_TIP_OPTIONS = 360,
    IDS_TIP_CONVERT = 361,
    IDS_TIP_OPEN_DIR = 362,
    IDS_TIP_CANCEL = 363,
    IDS_TIP_DETAILS = 364,
    IDS_TIP_PROGRESS = 365,
    IDS_APP_TITLE = 57344,
    IDS_OPEN = 61440,
    IDS_SAVE_AS = 61441,
    IDS_ALL_FILES = 61442,
};

// The text with that number; empty for a number the table does not hold.
const std::string& LoadStringText(int id);

// A text with its single "%s" replaced by `arg`.
std::string FormatStringText(int id, const std::string& arg);

}  // namespace scalindo
