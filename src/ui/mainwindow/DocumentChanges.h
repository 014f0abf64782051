// What a command added to the main window may do to the window's document: change it the way
// the window's own commands do, with the input field read into it first and under the window's
// error guard, the window showing the whole document again afterwards, whatever came of it.
#pragma once

#include <functional>

namespace zelmora::document {
class CalculationDocument;
class DocumentUi;
}  // namespace zelmora::document

namespace zelmora::ui {

class DocumentChanges {
public:
    // `dialogs` are the window's question box and file dialogs, for the questions the document asks.
    using Change = std::function<void(document::CalculationDocument& document, document::DocumentUi& dialogs)>;

    virtual void ChangeDocument(const Change& change) = 0;

protected:
    ~DocumentChanges() = default;
};

}  // namespace zelmora::ui
