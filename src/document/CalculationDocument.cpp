/*
 * Keeps the list of calculations, the stored radicands and the result text in step. The selected
 * index is the link: BuscaIndice turns it into the line of the radicand list, and the displayed
 * number finds the matching block in the result text. Calculate stores the radicand and replaces
 * or inserts its block, GoTo loads a stored one back into the input field, and AddNew extends both
 * lists. Changes to the result text are also returned as a ResultEdit describing what was replaced
 * and where.
 */
#include "document/CalculationDocument.h"

#include "document/CalculationBlock.h"
#include "document/ExactRadicandText.h"
#include "document/Explanation.h"
#include "document/RadicandText.h"
#include "document/TypedRadicand.h"
#include "engine/ConfigLines.h"
#include "engine/SchoolExtraction.h"
#include "i18n/Catalogue.h"

namespace zelmora::document {

CalculationDocument::CalculationDocument() { Initialise(); }

void CalculationDocument::Initialise() {
    radicands_.Assign(base::SplitLines(DefaultRadicandList));
    explanationInserted_ = false;
    lastInputField_.clear();
    // Selects calculation 1 and thereby sets displayedNumber_, which the caption at the end is
    // built from.
    resetCalculationList(true);
    result_.Clear();
    inputText_ = "0,00";
    currentFileName_.clear();
    // Marked after the default list is assigned, so a fresh document does not count its own
    // defaults as a change.
    radicands_.MarkSaved();
    setCaptionFor(displayedNumber_);
}

// Takes -1 as "nothing selected" and leaves the displayed number as it was; an index outside the
// list changes nothing and gives false.
bool CalculationDocument::SelectItem(int index) {
    if (index < -1 || index >= static_cast<int>(calculationList_.size())) return false;
    selectedIndex_ = index;
    if (index >= 0) displayedNumber_ = calculationList_[static_cast<std::size_t>(index)];
    return true;
}

// Any text is accepted. One that is not in the list leaves the index at -1, and Calculate and GoTo
// then return nothing.
void CalculationDocument::SetDisplayedNumber(std::string text) {
    displayedNumber_ = std::move(text);
    selectedIndex_ = -1;
    for (std::size_t i = 0; i < calculationList_.size(); ++i) {
        if (calculationList_[i] != displayedNumber_) continue;
        selectedIndex_ = static_cast<int>(i);
        break;
    }
}

std::optional<ResultEdit> CalculationDocument::Calculate() {
    const int slot = BuscaIndice(2);
    // Slot 0 means that no calculation is selected; a slot past the end means that the list has no
    // line for it.
    if (slot <= 0 || static_cast<std::size_t>(slot) >= radicands_.Lines().size()) return std::nullopt;
    engine::WorksheetOptions options = worksheetOptions_;
    options.layout = worksheetLayout_;
    auto entry = TypedEntryFor(inputText_, exactRootPlaces_, options, worksheetProgress_);
    // Nothing has been changed up to here, so an input that gives no entry leaves radicands and
    // result text alone.
    if (!entry) return std::nullopt;
    radicands_.Set(static_cast<std::size_t>(slot), std::move(entry->storedText));
    ResultEdit edit;
    edit.Inserted = CalculationBlockText(displayedNumber_, i18n::CatalogueInForce().Txt_Extraction, entry->worksheet);
    // Measured before a closing line break may be added below, so that the caret lands at the end
    // of the block itself.
    const std::size_t blockSize = edit.Inserted.size();
    // A calculation worked again replaces its block where it stands; Removed stays at its default
    // when the block is new.
    if (const auto range = result_.FindBlockRange(displayedNumber_)) {
        edit.Start = range->Start;
        edit.Removed = range->End - range->Start;
    } else {
        edit.Start = result_.InsertionPoint();
        // In a text without its empty last line yet, the block brings one.
        if (edit.Start == ResultText().size()) edit.Inserted += "\r\n";
    }
    edit.Caret = edit.Start + blockSize;
    result_.Replace(edit.Start, edit.Removed, edit.Inserted);
    return edit;
}

std::optional<TextRange> CalculationDocument::GoTo() {
    const int slot = BuscaIndice(2);
    if (slot <= 0) return std::nullopt;
    setCaptionFor(displayedNumber_);
    inputText_ = inputTextFor(storedRadicandAt(slot));
    if (const auto range = result_.FindBlockRange(displayedNumber_)) return range;
    // Without a block yet, an empty range marks the place where Calculate would insert one.
    const std::size_t caret = result_.InsertionPoint();
    return TextRange{caret, caret};
}

void CalculationDocument::AddNew() {
    // The placeholder at index 0 is counted too, so the size is the next number: a list of
    // placeholder and "1" has size 2 and gets "2".
    const std::string number = std::to_string(calculationList_.size());
    calculationList_.push_back(number);
    radicands_.Append(number);
    radicands_.Append({});
    radicands_.Set(0, number);
    SelectItem(static_cast<int>(calculationList_.size()) - 1);
    setCaptionFor(displayedNumber_);
    resetInput();
}

void CalculationDocument::InputEntered() { lastInputField_ = InputFieldName; }

// Rewrites the input the way the current mode shows it. Only the last case goes through
// PCFormatNum and PFormatNum; the other two work on the typed digits. inputTextFor chooses by the
// same conditions in the same order, so the two must be changed together.
void CalculationDocument::InputLeft() {
    if (exactRootPlaces_) {
        inputText_ = RegroupedExactInput(inputText_);
    } else if (worksheetLayout_ != engine::WorksheetLayout::Zelmora) {
        inputText_ = engine::SchoolRadicandShown(inputText_);
    } else {
        inputText_ = engine::PFormatNum(engine::PCFormatNum(inputText_));
    }
}

// The radicand field keeps every digit that is worked: with exact digits on, and in the school
// layouts, which work the digits as typed.
std::string CalculationDocument::inputTextFor(const std::string& storedText) const {
    if (exactRootPlaces_) return ExactInputText(storedText);
    if (worksheetLayout_ != engine::WorksheetLayout::Zelmora)
        return engine::SchoolRadicandShown(ExactInputText(storedText));
    return engine::PFormatNum(ReadStoredRadicand(storedText));
}

// The input text "0" as leaving the field would normalise it.
void CalculationDocument::resetInput() { inputText_ = engine::PFormatNum(engine::PCFormatNum("0")); }

int CalculationDocument::BuscaIndice(int offset) const {
    // Covers both -1, nothing selected, and 0, the placeholder, neither of which has a radicand.
    if (selectedIndex_ <= 0) return 0;
    return offset + 2 * selectedIndex_ - 2;
}

ResultEdit CalculationDocument::BriefExplanation() {
    ResultEdit edit;
    // The explanation goes in once, at the very start of the text. Later calls return an edit that
    // inserts nothing, until Initialise clears the flag.
    if (!explanationInserted_) {
        edit.Inserted = ExplanationBlockInForce();
        result_.Replace(0, 0, edit.Inserted);
        explanationInserted_ = true;
    }
    return edit;
}

void CalculationDocument::resetCalculationList(bool withFirstCalculation) {
    // The placeholder takes index 0, so that calculation n stands at index n.
    calculationList_.assign(1, std::string(Placeholder));
    selectedIndex_ = -1;
    if (withFirstCalculation) {
        calculationList_.emplace_back("1");
        SelectItem(1);
    }
}

void CalculationDocument::setCaptionFor(std::string_view number) {
    caption_ = i18n::CatalogueInForce().Txt_CurrentCalculation;
    caption_ += number;
    caption_ += ']';
}

std::string CalculationDocument::storedRadicandAt(int slot) const {
    const auto index = static_cast<std::size_t>(slot);
    // A list shorter than the selection expects gives an empty radicand instead of a read past the
    // end.
    return index < radicands_.Lines().size() ? radicands_.Lines()[index] : std::string();
}

}  // namespace zelmora::document
