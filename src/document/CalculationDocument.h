// CalculationDocument, the model behind the main window and the entry point of the program's
// logic. The window forwards every event here and shows what comes back; the model holds no
// widget and works on plain strings (cp1252 bytes; positions count bytes).
//
// Flow: the user picks or types a calculation number (SelectItem, SetDisplayedNumber) and a
// radicand (SetInputText, InputLeft). Calculate reads the radicand with PCFormatNum, stores it
// in RadicandList, has the engine write the worksheet and puts the numbered block into
// ResultText: in place of the block of the same number, or before the empty last line. It
// returns the edit, so the window can patch its editor instead of reloading a long text. GoTo
// returns the block's range to select; AddNew appends a calculation; BriefExplanation puts the
// explanation at the head once. New, Open, Save and SaveAs ask through DocumentUi, keep only
// RadicandList on disk and rebuild every block on opening; they and their helpers are in
// CalculationDocumentFiles.cpp.
//
// Once it holds a block, ResultText ends with the last BlockSeparator, CR LF and one more CR LF
// (the empty last line the editor shows).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/DocumentUi.h"
#include "document/IndexedResultText.h"
#include "document/SavedLines.h"
#include "engine/WorksheetOptions.h"
#include "base/TextLines.h"

namespace zelmora::document {

struct DocumentBytes;

inline constexpr std::string_view Placeholder = "(---------)";
inline constexpr std::string_view DefaultRadicandList = "1\r\n1\r\n\r\n";
// The list of a fresh document, told as cheaply for a list of millions of lines as for three.
inline bool IsDefaultRadicandList(const base::Lines& lines) {
    return base::JoinedLinesEqual(lines, DefaultRadicandList);
}
inline constexpr std::string_view InputFieldName = "Edit_Valor01";

// The document file dialogs, the same in every language.
inline constexpr std::string_view DocumentDialogTitle = "Zelmora - Square Root";
inline constexpr std::string_view DocumentFilter = "Zelmora - Square Root(*.zlr_sqr)|*.zlr_sqr";
inline constexpr std::string_view DocumentDefaultExtension = ".zlr_sqr";

// A file that can be read but is no document: empty, or announcing more calculations than it
// holds. The document in memory is left as it was.
class DocumentFileError : public base::FileError {
public:
    using base::FileError::FileError;
};

// Replace the Removed characters from Start on by Inserted; then the caret stands at Caret with
// nothing selected. Applied to the text before the operation it gives ResultText after it.
struct ResultEdit {
    std::size_t Start = 0;
    std::size_t Removed = 0;
    std::string Inserted;
    std::size_t Caret = 0;
};

struct OpenOutcome {
    bool Opened = false;                // false: cancelled, nothing changed but a Save
    std::optional<TextRange> Selection; // block 1 to select (or a caret), when there is one
};

class CalculationDocument {
public:
    CalculationDocument();

    // The state of a fresh document (the window's first show): one calculation, "1" selected,
    // empty result, caption from the catalogue in force, input "0,00", no current file.
    void Initialise();

    // --- State, for the window to show ---
    const std::string& ResultText() const { return result_.Text(); }
    // The result text handed over without a copy, for a document about to be dropped: the
    // document keeps an empty result text.
    std::string TakeResultText() { return result_.Take(); }
    const std::vector<std::string>& CalculationList() const { return calculationList_; }
    int SelectedIndex() const { return selectedIndex_; }  // -1 nothing, 0 the placeholder
    const std::string& DisplayedNumber() const { return displayedNumber_; }
    const base::Lines& RadicandList() const { return radicands_.Lines(); }
    const std::string& InputText() const { return inputText_; }
    const std::string& CurrentCalculationCaption() const { return caption_; }
    bool ExplanationInserted() const { return explanationInserted_; }
    const std::string& LastInputField() const { return lastInputField_; }
    const std::string& CurrentFileName() const { return currentFileName_; }
    // The radicand list differs from the one last saved or opened (for a document never saved:
    // from a fresh document's).
    bool HasUnsavedWork() const { return radicands_.DiffersFromSaved(); }

    // --- What the user changes in the window ---
    // Picking an item of the calculation list (-1 clears the selection); false, and no change,
    // for an index outside the list.
    bool SelectItem(int index);
    // Typing into the list's edit field: the item equal to the text is selected, or none.
    void SetDisplayedNumber(std::string text);
    void SetInputText(std::string text) { inputText_ = std::move(text); }
    // Additions to the worksheets calculated from now on; none by default.
    void SetWorksheetOptions(engine::WorksheetOptions options) { worksheetOptions_ = std::move(options); }
    // Exact digits: radicands kept and worked with every typed digit, roots to rootPlaces
    // places; nothing turns the option off. Calculations from now on.
    void SetExactDigits(std::optional<int> rootPlaces) { exactRootPlaces_ = rootPlaces; }
    const std::optional<int>& ExactDigits() const { return exactRootPlaces_; }
    // Asked while a worksheet is written (work done, work in all); false cancels the
    // calculation, which then changes nothing.
    void SetWorksheetProgress(std::function<bool(int, int)> progress) { worksheetProgress_ = std::move(progress); }
    // The layout of the worksheets calculated from now on, kept apart from the other options
    // (whose own layout field is not used here), so that setting either keeps the other.
    void SetWorksheetLayout(engine::WorksheetLayout layout) { worksheetLayout_ = layout; }
    engine::WorksheetLayout WorksheetLayout() const { return worksheetLayout_; }

    // --- Calculation operations ---
    // Nothing (no change) while no calculation or the placeholder is selected.
    std::optional<ResultEdit> Calculate();
    // Sets the caption, loads the stored radicand into the input text and returns the block's
    // range, or a caret at the insertion point (Start == End) when there is no block. Nothing
    // while no calculation or the placeholder is selected.
    std::optional<TextRange> GoTo();
    void AddNew();
    void InputEntered();
    void InputLeft();
    int BuscaIndice(int offset) const;
    std::optional<TextRange> FindBlockRange(std::string_view number) const {
        return result_.FindBlockRange(number);
    }
    std::size_t InsertionPoint() const { return result_.InsertionPoint(); }

    // Button_ExplicacaoClick: inserts the explanation at the head the first time (Inserted is
    // empty afterwards); the caret always goes to the start of the text.
    ResultEdit BriefExplanation();

    // --- Document files (CalculationDocumentFiles.cpp) ---
    // After any of these, returned or thrown, the window shows the whole state again: a FileError
    // (DocumentFileError included) stops the command where it failed and the document keeps
    // what was done before.
    bool New(DocumentUi& ui);         // false when the question was cancelled
    OpenOutcome Open(DocumentUi& ui);
    // Open without the dialog: the same question first, then the file at path (a recent
    // document, a file dropped onto the window).
    OpenOutcome Open(DocumentUi& ui, const std::string& path);
    // Open what was read beforehand (standard input, a file handed to the browser): the same
    // question first, then read.file becomes the current file name; messages name read.shown.
    OpenOutcome Open(DocumentUi& ui, const DocumentBytes& read);
    bool Save(DocumentUi& ui);        // true when written
    bool SaveAs(DocumentUi& ui);      // true when written
    // Before the window closes: asks about unsaved work. Yes saves (a cancelled save, false, or
    // a failed one, thrown, keeps the window open), No closes, Cancel keeps it open.
    bool MayClose(DocumentUi& ui);

private:
    bool askBeforeReplacing(DocumentUi& ui);
    bool saveAsStartingAt(DocumentUi& ui, const std::string& initialPath);
    void markSaved();
    OpenOutcome openFile(const std::string& path);
    OpenOutcome openRead(const DocumentBytes& read);
    void resetInput();
    void resetCalculationList(bool withFirstCalculation);
    void setCaptionFor(std::string_view number);
    std::string storedRadicandAt(int slot) const;
    std::string inputTextFor(const std::string& storedText) const;
    void rebuildFrom(base::Lines lines, std::size_t count, const std::string& path);

    IndexedResultText result_;
    std::vector<std::string> calculationList_;
    int selectedIndex_ = -1;
    std::string displayedNumber_;
    SavedLines radicands_;
    std::string inputText_;
    std::string caption_;
    bool explanationInserted_ = false;
    std::string lastInputField_;
    std::string currentFileName_;
    engine::WorksheetOptions worksheetOptions_;
    std::optional<int> exactRootPlaces_;
    std::function<bool(int, int)> worksheetProgress_;
    engine::WorksheetLayout worksheetLayout_ = engine::WorksheetLayout::Zelmora;
};

}  // namespace zelmora::document
