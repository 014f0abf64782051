// The file dialogs and the question box the main window's commands need, on Qt's dialogs.
// Titles, filters and texts arrive as cp1252; chosen paths leave in the file system's encoding.
#pragma once

#include <QString>

#include <optional>
#include <string>

#include "document/DocumentUi.h"

class QWidget;

namespace zelmora::ui {

struct FileDialogRequest {
    const char* objectName;   // OpenDialog_Arquivo, SaveDialog_Arquivo, SaveDialog_Resultado
    std::string title;        // cp1252
    std::string filter;       // one entry, display text "|" pattern, cp1252
    std::string defaultExt;   // ".zlr_sqr": appended to a name typed without extension
    std::string initialPath;  // the file it starts with, or a folder ending in "/"; may be empty
    // The save dialog asks before replacing an existing file other than initialPath.
    bool askBeforeReplacing = false;
};

// Shows a modal open or save dialog; the chosen path, or nothing when cancelled.
std::optional<std::string> ChooseFileToOpen(QWidget* parent, const FileDialogRequest& request);
std::optional<std::string> ChooseFileToSave(QWidget* parent, const FileDialogRequest& request);

// "Display|pattern" as Qt writes a name filter: "Display (pattern)", or the display text alone
// when it already ends with the pattern in brackets.
QString QtNameFilter(const std::string& cp1252Filter);

// The document commands' questions and dialogs, asked in front of the main window.
class DialogDocumentUi : public document::DocumentUi {
public:
    explicit DialogDocumentUi(QWidget* parent) : parent_(parent) {}

    document::Answer AskYesNoCancel(const std::string& caption, const std::string& text) override;
    std::optional<std::string> ChooseOpenFile(const std::string& title, const std::string& filter,
                                              const std::string& defaultExt) override;
    std::optional<std::string> ChooseSaveFile(const std::string& title, const std::string& filter,
                                              const std::string& defaultExt, const std::string& initialPath) override;

private:
    QWidget* parent_;
};

}  // namespace zelmora::ui
