#pragma once
// The person in front of the session: the window answers with message boxes and file
// dialogs, corvane-cli from its flags, tests from a script.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/MessageTable.h"

namespace corvane {

// One numbered message box: the resource number it was loaded from, the text shown (UTF-8;
// the import question carries the faulty line after the resource text), its style and why
// it came up (UTF-8, may be empty): the window shows it under "Show Details...", corvane-cli
// prints it as a second line.
struct MessageBoxRequest {
    int32_t resource = 0;
    std::string text;
    MessageStyle style{MessageIcon::Error, MessageButtons::Ok};
    std::string reason;
};

enum class FileDialogKind : uint8_t { Open, Save };

struct FileFilter {
    std::string description;  // "PRN Files (*.prn)" (UTF-8)
    std::string pattern;      // "*.prn"
};

// What the file dialog starts with. Open: read-only box hidden, the folder and the file must
// exist. Save: ask before overwriting, the folder must exist. Neither adds to recent files.
struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    std::vector<FileFilter> filters;
    int filterIndex = 1;                   // 1-based, first filter
    std::string defaultExtension = "prn";  // added when the chosen name has none
    std::string fileName;                  // the remembered file name
    std::string initialFolder;             // the remembered folder (or the application folder) and "."
};

class Operator {
public:
    virtual ~Operator() = default;
    // Shows the box modally and answers the button pressed.
    virtual MessageAnswer ShowMessageBox(const MessageBoxRequest& request) = 0;
    // The chosen path, or nothing when the dialog was cancelled.
    virtual std::optional<std::string> ChooseFile(const FileDialogRequest& request) = 0;
    // The pages changed and should be drawn again; a window repaints, others ignore it.
    virtual void Repaint() {}
};

}  // namespace corvane
