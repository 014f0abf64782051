// What the document commands need from the window: the question box and the two file dialogs.
// The main window implements it with real dialogs; tests answer from a script.
#pragma once

#include <optional>
#include <string>

namespace zelmora::document {

enum class Answer { Yes, No, Cancel };

class DocumentUi {
public:
    virtual ~DocumentUi() = default;

    // A question box with the confirmation icon and the buttons Yes, No and Cancel; caption and
    // text are cp1252. Closing the box without a button counts as Cancel.
    virtual Answer AskYesNoCancel(const std::string& caption, const std::string& text) = 0;

    // The open dialog: the chosen path, or nothing when cancelled. filter is one entry,
    // display text "|" pattern; defaultExt (".zlr_sqr") is appended to a name typed without one.
    virtual std::optional<std::string> ChooseOpenFile(const std::string& title, const std::string& filter,
                                                      const std::string& defaultExt) = 0;

    // The save dialog, starting with the file initialPath, or empty in the folder initialPath
    // when it ends with "/", or wherever the dialog starts when it is empty. An existing file
    // other than initialPath is replaced only once the user confirmed it in the dialog.
    virtual std::optional<std::string> ChooseSaveFile(const std::string& title, const std::string& filter,
                                                      const std::string& defaultExt,
                                                      const std::string& initialPath) = 0;
};

}  // namespace zelmora::document
