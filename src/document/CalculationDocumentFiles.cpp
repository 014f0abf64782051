// The File commands of CalculationDocument, declared in CalculationDocument.h under "Document
// files". A document file is RadicandList as it stands: cp1252, CR LF after every line, no
// header. Opening rebuilds every block by recalculation.
#include <algorithm>
#include <cmath>

#include "document/CalculationDocument.h"
#include "document/DocumentBytes.h"
#include "document/RadicandText.h"
#include "document/UnsavedWork.h"
#include "engine/ConfigLines.h"
#include "i18n/Catalogue.h"

namespace zelmora::document {
namespace {

const std::string Title(DocumentDialogTitle);
const std::string Filter(DocumentFilter);
const std::string DefaultExtension(DocumentDefaultExtension);

struct DocumentFile {
    base::Lines lines;
    std::size_t count = 0;  // calculations to rebuild
};

constexpr std::size_t ShownLineLength = 30;

// A line of the file as a message quotes it: shortened, control bytes shown as "?".
std::string shownLine(const std::string& line) {
    std::string shown = line.size() <= ShownLineLength ? line : line.substr(0, ShownLineLength) + "...";
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return shown;
}

// Calculation k is numbered k on line 2k - 1; a file cut short and written over (new head, old
// tail) breaks that count somewhere.
void checkNumbering(const std::string& path, const base::Lines& lines, std::size_t count) {
    for (std::size_t k = 1; k <= count; ++k) {
        const std::string& number = lines[2 * k - 1];
        if (number == std::to_string(k)) continue;
        base::FileProblem misnumbered{
            .kind = base::FileProblem::Kind::MisnumberedDocument, .path = path, .documentTitle = Title};
        misnumbered.misnumbered = k;
        misnumbered.numbered = shownLine(number);
        throw DocumentFileError(std::move(misnumbered));
    }
}

// Checks a document file before anything of the open document is touched. A count the lines
// cannot back is refused rather than read past the end of the file. Messages name `path`.
DocumentFile checkedDocument(const std::string& bytes, const std::string& path) {
    base::Lines lines = base::SplitLines(bytes);
    using Problem = base::FileProblem;
    if (lines.empty()) {
        Problem empty{.kind = Problem::Kind::EmptyDocument, .path = path, .documentTitle = Title};
        throw DocumentFileError(std::move(empty));
    }
    const double announced = std::trunc(engine::PCFormatNum(lines.front()));
    const std::size_t held = (lines.size() - 1) / 2;
    if (announced > static_cast<double>(held)) {
        Problem incomplete{.kind = Problem::Kind::IncompleteDocument,
                           .path = path,
                           .documentTitle = Title,
                           .announced = shownLine(lines.front()),
                           .held = held};
        throw DocumentFileError(std::move(incomplete));
    }
    const std::size_t count = announced >= 1 ? static_cast<std::size_t>(announced) : 0;
    checkNumbering(path, lines, count);
    return DocumentFile{std::move(lines), count};
}

// The folder of a path with its final "/", which the save dialog takes as "start here with an
// empty name"; empty when the path names no folder.
std::string folderWithSeparator(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

bool CalculationDocument::askBeforeReplacing(DocumentUi& ui) {
    if (IsDefaultRadicandList(radicands_.Lines())) return true;
    const i18n::Catalogue& texts = i18n::CatalogueInForce();
    switch (ui.AskYesNoCancel(texts.Txt_InfoCaption, texts.Txt_AskSaveBeforeNew)) {
        case Answer::Cancel: return false;
        case Answer::Yes:
            Save(ui);  // a cancelled Save still lets the command go on
            return true;
        case Answer::No: return true;
    }
    return false;
}

bool CalculationDocument::New(DocumentUi& ui) {
    if (!askBeforeReplacing(ui)) return false;
    radicands_.Assign(base::SplitLines(DefaultRadicandList));
    resetInput();
    resetCalculationList(true);
    setCaptionFor("1");
    result_.Clear();
    // Cleared with the text it belongs to, so a failed save below cannot leave an empty text
    // that counts as holding the explanation.
    explanationInserted_ = false;
    // The new document has no file yet: its dialog starts empty in the previous document's
    // folder, and should it be cancelled a later Save asks for a name rather than replacing
    // the previous document with this one.
    const std::string previousFolder = folderWithSeparator(currentFileName_);
    currentFileName_.clear();
    markSaved();
    saveAsStartingAt(ui, previousFolder);
    return true;
}

OpenOutcome CalculationDocument::Open(DocumentUi& ui) {
    if (!askBeforeReplacing(ui)) return {};
    const auto path = ui.ChooseOpenFile(Title, Filter, DefaultExtension);
    if (!path) return {};
    return openFile(*path);
}

OpenOutcome CalculationDocument::Open(DocumentUi& ui, const std::string& path) {
    if (!askBeforeReplacing(ui)) return {};
    return openFile(path);
}

OpenOutcome CalculationDocument::Open(DocumentUi& ui, const DocumentBytes& read) {
    if (!askBeforeReplacing(ui)) return {};
    return openRead(read);
}

OpenOutcome CalculationDocument::openFile(const std::string& path) { return openRead(ReadDocumentFile(path)); }

OpenOutcome CalculationDocument::openRead(const DocumentBytes& read) {
    DocumentFile file = checkedDocument(read.bytes, read.shown);
    rebuildFrom(std::move(file.lines), file.count, read.file);
    SetDisplayedNumber("1");
    setCaptionFor("1");
    markSaved();
    return OpenOutcome{true, GoTo()};
}

bool CalculationDocument::Save(DocumentUi& ui) {
    if (currentFileName_.empty()) return SaveAs(ui);
    base::WriteLinesFile(currentFileName_, radicands_.Lines());
    markSaved();
    return true;
}

bool CalculationDocument::SaveAs(DocumentUi& ui) { return saveAsStartingAt(ui, currentFileName_); }

bool CalculationDocument::saveAsStartingAt(DocumentUi& ui, const std::string& initialPath) {
    const auto path = ui.ChooseSaveFile(Title, Filter, DefaultExtension, initialPath);
    if (!path) return false;
    currentFileName_ = *path;
    base::WriteLinesFile(currentFileName_, radicands_.Lines());
    markSaved();
    return true;
}

bool CalculationDocument::MayClose(DocumentUi& ui) {
    if (!HasUnsavedWork()) return true;
    switch (ui.AskYesNoCancel(i18n::CatalogueInForce().Txt_InfoCaption, UnsavedWorkQuestion())) {
        case Answer::Yes: return Save(ui);
        case Answer::No: return true;
        case Answer::Cancel: return false;
    }
    return false;
}

void CalculationDocument::markSaved() { radicands_.MarkSaved(); }

void CalculationDocument::rebuildFrom(base::Lines lines, std::size_t count, const std::string& path) {
    radicands_.Assign(std::move(lines));
    resetInput();
    resetCalculationList(false);
    result_.Clear();
    explanationInserted_ = false;
    currentFileName_ = path;
    for (std::size_t k = 1; k <= count; ++k) {
        calculationList_.push_back(std::to_string(calculationList_.size()));
        SelectItem(static_cast<int>(calculationList_.size()) - 1);
        inputText_ = inputTextFor(radicands_.Lines()[2 * k]);
        const std::size_t sizeBefore = ResultText().size();
        Calculate();
        // Room for the blocks still to come, each judged as long as this one, so that opening a
        // long document does not copy its text over and over as it grows.
        const std::size_t blockSize = std::max(ResultText().size(), sizeBefore) - sizeBefore;
        result_.ReserveMore(blockSize * (count - k));
    }
}

}  // namespace zelmora::document
