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
