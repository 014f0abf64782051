// What the tests of the document and of the rooms that use it (exercises, pages, the tool)
// share: a fixture that keeps the number format and the language of each test to itself and
// gives it a scratch folder, the expected text of a block, and a window stand-in that answers
// the document's questions from a script.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "document/CalculationDocument.h"
#include "engine/ConfigLines.h"
#include "engine/RaizQuadrada.h"
#include "i18n/Catalogue.h"
#include "support/ScratchFolder.h"

namespace zelmora::document::test {

class DocumentTest : public support::ScratchFolderTest {
protected:
    void SetUp() override {
        savedConfig_ = engine::ConfigLines();
        savedLanguage_ = i18n::LanguageInForce();
        engine::ConfigLines() = {",2N.10"};
        i18n::PTraduzir("EN");
    }
    void TearDown() override {
        engine::ConfigLines() = savedConfig_;
        i18n::PTraduzir(savedLanguage_);
    }

private:
    base::Lines savedConfig_;
    std::string savedLanguage_;
};

// The block of calculation number for radicand, in English, as it stands in the result text.
inline std::string ExpectedBlock(const std::string& number, double radicand) {
    return "N\xBA[" + number + "] Extraction of square root\r\n\r\n" + engine::RaizQuadrada(radicand) + "\r\n\r\n" +
           std::string(41, '=') + "\r\n";
}

// The text an edit makes of the text it was computed for.
inline std::string Applied(std::string text, const ResultEdit& edit) {
    return text.replace(edit.Start, edit.Removed, edit.Inserted);
}

// Selects number, types the radicand and calculates, as the user would.
inline std::optional<ResultEdit> CalculateAt(CalculationDocument& doc, int number, const std::string& input) {
    doc.SelectItem(number);
    doc.SetInputText(input);
    return doc.Calculate();
}

// Everything the window shows, to prove that a command changed nothing.
struct Snapshot {
    std::string result;
    std::vector<std::string> list;
    int selected;
    std::string displayed;
    base::Lines radicands;
    std::string input, caption;
    bool explanation;
    std::string fileName;
    bool operator==(const Snapshot&) const = default;
};

inline Snapshot SnapshotOf(const CalculationDocument& doc) {
    return {doc.ResultText(),
            doc.CalculationList(),
            doc.SelectedIndex(),
            doc.DisplayedNumber(),
            doc.RadicandList(),
            doc.InputText(),
            doc.CurrentCalculationCaption(),
            doc.ExplanationInserted(),
            doc.CurrentFileName()};
}

// Answers from a script and records every dialog asked for, in order: "ask", "open", "save".
class ScriptedUi : public DocumentUi {
public:
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> openChoices, saveChoices;
    std::vector<std::string> calls;
    std::vector<std::string> askTexts;        // caption, text of each question
    std::vector<std::string> dialogSettings;  // title, filter, extension of each dialog
    std::vector<std::string> saveInitialPaths;

    Answer AskYesNoCancel(const std::string& caption, const std::string& text) override {
        calls.push_back("ask");
        askTexts.insert(askTexts.end(), {caption, text});
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question";
            return Answer::Cancel;
        }
        return take(answers);
    }
    std::optional<std::string> ChooseOpenFile(const std::string& title, const std::string& filter,
                                              const std::string& defaultExt) override {
        calls.push_back("open");
        dialogSettings.insert(dialogSettings.end(), {title, filter, defaultExt});
        return choice(openChoices, "open");
    }
    std::optional<std::string> ChooseSaveFile(const std::string& title, const std::string& filter,
                                              const std::string& defaultExt, const std::string& initialPath) override {
        calls.push_back("save");
        dialogSettings.insert(dialogSettings.end(), {title, filter, defaultExt});
        saveInitialPaths.push_back(initialPath);
        return choice(saveChoices, "save");
    }

private:
    template <typename T>
    static T take(std::deque<T>& queue) {
        T value = queue.front();
        queue.pop_front();
        return value;
    }
    static std::optional<std::string> choice(std::deque<std::optional<std::string>>& queue, const char* dialog) {
        if (queue.empty()) {
            ADD_FAILURE() << "unexpected " << dialog << " dialog";
            return std::nullopt;
        }
        return take(queue);
    }
};

}  // namespace zelmora::document::test
