/*
 * Runs the open and save dialogs and the yes, no or cancel question, converting between cp1252
 * texts, paths in the file system's encoding and QString. Both choosers go through runFileDialog
 * and differ only in the accept mode; DialogDocumentUi calls them with its own object names. A
 * chosen file's folder is remembered for the next dialog, while a cancelled dialog returns nullopt
 * and leaves the remembered folder alone.
 */
#include "ui/common/FileDialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "ui/common/DialogFolder.h"
#include "ui/common/QtText.h"

namespace zelmora::ui {

namespace {

// Qt's file dialog, whose standard confirmation before replacing a file stays silent for one
// file: the document being saved again under its own name.
class FileDialog : public QFileDialog {
public:
    FileDialog(QWidget* parent, const QString& title, QString replacedSilently)
        : QFileDialog(parent, title), replacedSilently_(std::move(replacedSilently)) {}

    void accept() override {
        const QStringList files = selectedFiles();
        // QFileInfo compares the files meant and not the spelling of their paths. An empty
        // replacedSilently_ exempts no file.
        const bool ownFile = !replacedSilently_.isEmpty() && !files.isEmpty() &&
                             QFileInfo(files.constFirst()) == QFileInfo(replacedSilently_);
        const bool silent = testOption(QFileDialog::DontConfirmOverwrite);
        // The exemption holds only for this one call. The base class can keep the dialog open, and
        // the user may then pick another existing file, which must be confirmed, so the option is
        // put back afterwards.
        setOption(QFileDialog::DontConfirmOverwrite, silent || ownFile);
        QFileDialog::accept();
        setOption(QFileDialog::DontConfirmOverwrite, silent);
    }

private:
    QString replacedSilently_;
};

std::optional<std::string> runFileDialog(QWidget* parent, const FileDialogRequest& request,
                                         QFileDialog::AcceptMode mode) {
    const QString initial = QFile::decodeName(request.initialPath.c_str());
    // A trailing slash marks a folder: "/home/a/" only sets where the dialog opens, while
    // "/home/a/x.txt" is preselected and may be replaced without a question.
    const bool startsInFolder = initial.endsWith(QLatin1Char('/'));
    FileDialog dialog(parent, QtFromCp1252(request.title), startsInFolder ? QString() : initial);
    dialog.setObjectName(QtFromCp1252(request.objectName));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.askBeforeReplacing);
    dialog.setNameFilter(QtNameFilter(request.filter));
    // Qt supplies the dot itself, so ".txt" is passed on as "txt".
    QString suffix = QtFromCp1252(request.defaultExt);
    if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    // The remembered folder comes first so that an initial folder or file path given by the caller
    // can override it below.
    dialog.setDirectory(DialogStartFolder());
    if (startsInFolder) {
        dialog.setDirectory(initial);
    } else if (!initial.isEmpty()) {
        dialog.selectFile(initial);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    RememberDialogFolderOf(dialog.selectedFiles().constFirst());
    return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

}  // namespace

// Turns "Text|*.txt" into Qt's form "Text (*.txt)". A display part that already ends in the
// pattern, as in "Text (*.txt)|*.txt", is not given it twice, and a filter without a bar is
// returned unchanged. Only the first bar separates.
QString QtNameFilter(const std::string& cp1252Filter) {
    const QString filter = QtFromCp1252(cp1252Filter);
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0) return filter;
    const QString display = filter.left(bar);
    const QString pattern = filter.mid(bar + 1);
    if (display.endsWith(QLatin1Char('(') + pattern + QLatin1Char(')'))) return display;
    return display + QStringLiteral(" (") + pattern + QLatin1Char(')');
}

std::optional<std::string> ChooseFileToOpen(QWidget* parent, const FileDialogRequest& request) {
    return runFileDialog(parent, request, QFileDialog::AcceptOpen);
}

std::optional<std::string> ChooseFileToSave(QWidget* parent, const FileDialogRequest& request) {
    return runFileDialog(parent, request, QFileDialog::AcceptSave);
}

document::Answer DialogDocumentUi::AskYesNoCancel(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::Question, QtFromCp1252(caption), QtFromCp1252(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
    box.setObjectName(QStringLiteral("QuestionBox"));
    box.setDefaultButton(QMessageBox::Yes);
    // Escape or closing the box counts as Cancel, and the default branch below gives the same
    // answer.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Yes: return document::Answer::Yes;
        case QMessageBox::No: return document::Answer::No;
        default: return document::Answer::Cancel;
    }
}

std::optional<std::string> DialogDocumentUi::ChooseOpenFile(const std::string& title, const std::string& filter,
                                                            const std::string& defaultExt) {
    // The empty initial path preselects nothing, so the dialog opens in DialogStartFolder().
    return ChooseFileToOpen(parent_, {"OpenDialog_Arquivo", title, filter, defaultExt, {}});
}

std::optional<std::string> DialogDocumentUi::ChooseSaveFile(const std::string& title, const std::string& filter,
                                                            const std::string& defaultExt,
                                                            const std::string& initialPath) {
    // Replacing an existing file is confirmed, except for the file named by initialPath, which
    // FileDialog lets through.
    return ChooseFileToSave(parent_, {"SaveDialog_Arquivo", title, filter, defaultExt, initialPath, true});
}

}  // namespace zelmora::ui
