/*
 * Takes a project record through its checks in a fixed order and stops at the first refusal: the
 * file list, the folder text, the folder on disk, then the sizes. The folder text is completed
 * once, written back to the record, and that same string is what gets created and recorded. All
 * talk with the user goes through the front end passed in.
 */
#include "engine/batch/ValidateConvert.h"

#include <cmath>

#include "engine/picture/TargetLimits.h"
#include "platform/FileSystem.h"
#include "resources/Strings.h"

namespace scalindo {
namespace {

// Every step below either passes or shows its message, moves the focus and refuses.
bool Refuse(ValidateConvertFrontEnd& frontEnd, ConvertMessage message, ConvertControl control) {
    frontEnd.ShowMessage(message);
    frontEnd.FocusControl(control);
    // The fixed false lets a caller return the call itself as its own result.
    return false;
}

ConvertMessage Warning(int id, const std::string& arg = {}) {
    return {id, FormatStringText(id, arg), MessageKind::Warning};
}

ConvertMessage Error(int id, const std::string& arg) {
    return {id, FormatStringText(id, arg), MessageKind::Error};
}

// Only a bare "~" or "~/" at the start counts, so "~ann/out" is left as typed.
bool StartsAtHome(const std::string& folder) {
    return folder == "~" || folder.rfind("~/", 0) == 0;
}

// Completes a relative folder and stores it; refuses a text the record cannot hold.
bool SettleFolderText(ProjectRecord& record, ValidateConvertFrontEnd& frontEnd,
                      std::string& folder) {
    std::string typed = FieldText(record.config.szOutputFolder);
    folder = CompleteOutputFolder(typed, record.files, platform::HomeFolder());
    // Nothing changed, so the record and the shown text are already right.
    if (folder == typed) {
        return true;
    }
    // The text has to fit the field before it is shown, so the front end never displays a
    // completed folder that the record could not take.
    if (!SetFieldText(record.config.szOutputFolder, folder)) {
        return Refuse(frontEnd, {0, FolderTooLongText(folder), MessageKind::Error},
                      ConvertControl::OutputFolder);
    }
    frontEnd.ShowOutputFolder(folder);
    return true;
}

bool EnsureFolderExists(ValidateConvertFrontEnd& frontEnd, const std::string& folder) {
    if (platform::IsDirectory(folder)) {
        return true;
    }
    ConvertMessage question = Warning(IDS_CREATE_FOLDER, folder);
    if (frontEnd.AskYesNo(question) != FolderAnswer::Yes) {
        // A "no" only moves the focus: the user has just read the question, so no further message
        // follows.
        frontEnd.FocusControl(ConvertControl::OutputFolder);
        return false;
    }
    if (!frontEnd.MakeFolder(folder)) {
        return Refuse(frontEnd, Error(IDS_CREATE_FOLDER_FAILED, folder),
                      ConvertControl::OutputFolder);
    }
    return true;
}

bool CheckSizes(const ProjectConfig& config, ValidateConvertFrontEnd& frontEnd) {
    // With resizing off the size fields are not used, so their values cannot stop a batch.
    if (!config.bResize) {
        return true;
    }
    if (config.nResizeMode == kResizePixels) {
        if (config.nWidth <= 0) {
            return Refuse(frontEnd, Warning(IDS_BAD_WIDTH), ConvertControl::NewWidth);
        }
        if (config.nHeight <= 0) {
            return Refuse(frontEnd, Warning(IDS_BAD_HEIGHT), ConvertControl::NewHeight);
        }
    } else if (config.nResizeMode == kResizePercent) {
        // Not a number, infinite, zero or negative: none of them is a factor.
        if (!std::isfinite(config.fScale) || !(config.fScale > 0)) {
            return Refuse(frontEnd, Warning(IDS_BAD_PERCENT), ConvertControl::Percentage);
        }
    }
    // Runs after the sign and number checks, so it sees usable values in the pixel and percent
    // modes. An empty text means that the limits are kept.
    if (std::string beyond = ResizeBeyondLimitsText(config); !beyond.empty()) {
        const bool byFactor = config.nResizeMode == kResizePercent;
        return Refuse(frontEnd, {0, beyond, MessageKind::Warning},
                      byFactor ? ConvertControl::Percentage : ConvertControl::NewWidth);
    }
    return true;
}

}  // namespace

bool ValidateConvertFrontEnd::MakeFolder(const std::string& folder) {
    return platform::MakeDirectories(folder).ok();
}

std::string CompleteOutputFolder(const std::string& folder, const PathList& files,
                                 const std::string& home) {
    // Dropping only the "~" keeps the slash: with home "/home/u", "~/out" becomes "/home/u/out"
    // and "~" becomes "/home/u".
    if (StartsAtHome(folder)) {
        return home + folder.substr(1);
    }
    if (folder.find('/') != std::string::npos || files.empty()) {
        return folder;
    }
    // Beside the first file: its path up to and with the last '/' (nothing for a bare name).
    const std::string& first = files.front();
    // For "/pics/a.jpg" and "small", 11 - 5 = 6 characters are kept, "/pics/", which gives
    // "/pics/small".
    return first.substr(0, first.size() - platform::FileNameOf(first).size()) + folder;
}

// The limit is one less than the field's size because the text ends with a zero byte.
std::string FolderTooLongText(const std::string& folder) {
    return "The output folder \"" + folder + "\" is too long: a folder path can hold at most " +
           std::to_string(kTextSize - 1) + " bytes.";
}

bool ValidateConvert(ProjectRecord& record, ValidateConvertFrontEnd& frontEnd) {
    if (record.files.empty()) {
        return Refuse(frontEnd, Warning(IDS_NO_FILES), ConvertControl::AddFiles);
    }
    // Outputs beside their inputs use no folder: none is asked for, completed or created.
    if (!record.config.bChangeFolder) {
        return CheckSizes(record.config, frontEnd);
    }
    // Tested before completion, which would turn an empty text into the first file's own folder.
    if (record.config.szOutputFolder[0] == '\0') {
        return Refuse(frontEnd, Warning(IDS_NO_FOLDER), ConvertControl::OutputFolder);
    }
    std::string folder;
    // The order matters: the first call fills `folder`, which the second one reads.
    if (!SettleFolderText(record, frontEnd, folder) || !EnsureFolderExists(frontEnd, folder)) {
        return false;
    }
    // Comes before the size check, so a refused size still leaves the folder in the history.
    frontEnd.AddOutputFolder(folder);
    return CheckSizes(record.config, frontEnd);
}

}  // namespace scalindo
