// The checks made before a batch starts: the list, the output folder (completed when relative,
// created on request) and the size values of the active resize mode (sizes of at least 1, a
// factor that is a finite number greater than 0). No toolkit here: the
// window and the command-line tool each answer ValidateConvertFrontEnd in their own way.
#pragma once

#include <string>

#include "engine/record/ProjectConfig.h"

namespace scalindo {

// The controls a refusal sends the user to.
enum class ConvertControl { AddFiles, OutputFolder, NewWidth, NewHeight, Percentage };

enum class MessageKind { Warning, Error };

// A text to show: its string-table number (0 when the table has none) and the final words.
struct ConvertMessage {
    int textId = 0;
    std::string text;
    MessageKind kind = MessageKind::Warning;
};

// Returned by the front end's question.
enum class FolderAnswer { Yes, No };

class ValidateConvertFrontEnd {
public:
    virtual ~ValidateConvertFrontEnd() = default;
    virtual void ShowMessage(const ConvertMessage& message) = 0;
    virtual FolderAnswer AskYesNo(const ConvertMessage& question) = 0;
    virtual void FocusControl(ConvertControl control) = 0;
    // The completed output folder, to be shown where the user typed it.
    virtual void ShowOutputFolder(const std::string& folder) = 0;
    // The folder passed every check: it goes to the top of the folder history.
    virtual void AddOutputFolder(const std::string& folder) = 0;
    // Creates the folder and its missing parents; true when it exists afterwards.
    virtual bool MakeFolder(const std::string& folder);
};

// A folder text as the batch will use it: "~" and "~/..." start at `home`; a text without '/'
// names a folder beside the first input (unchanged when that path has no '/'); anything else
// is used as typed.
std::string CompleteOutputFolder(const std::string& folder, const PathList& files,
                                 const std::string& home);

// True when the batch may start. With outputs beside their inputs (bChangeFolder 0) the
// folder steps are skipped: no folder is asked for, completed, created or recorded. Every refusal
// shows its message, focuses its control and returns false. The folder steps may already have
// changed the record (completed folder) and the disk (created folder) when a size value is refused.
bool ValidateConvert(ProjectRecord& record, ValidateConvertFrontEnd& frontEnd);

// The words shown when a completed folder does not fit the record's 259-byte field.
std::string FolderTooLongText(const std::string& folder);

}  // namespace scalindo
