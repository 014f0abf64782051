// Calculation document files: the input opened as a file; when it opens, the document is saved,
// the saved file opened again, and both documents must be the same.
#include <optional>
#include <stdexcept>

#include "FuzzSupport.h"
#include "document/CalculationDocument.h"
#include "document/DocumentUi.h"
#include "engine/ConfigLines.h"
#include "i18n/Catalogue.h"

using namespace zelmora;

namespace {

// Chooses the given file in both dialogs and answers No to any question.
class ChosenFile : public document::DocumentUi {
public:
    // Holds its own copy of the path, so the same name comes back however often a dialog is asked
    // for.
    explicit ChosenFile(std::string path) : path_(std::move(path)) {}
    document::Answer AskYesNoCancel(const std::string&, const std::string&) override { return document::Answer::No; }
    std::optional<std::string> ChooseOpenFile(const std::string&, const std::string&, const std::string&) override {
        return path_;
    }
    std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&, const std::string&,
                                              const std::string&) override {
        return path_;
    }

private:
    std::string path_;
};

// A file that raises FileError counts as not opened, just as one that Open declines. Any other
// exception passes through and ends the fuzz run as a finding.
bool opened(document::CalculationDocument& doc, const std::string& path) {
    ChosenFile ui(path);
    try {
        return doc.Open(ui).Opened;
    } catch (const base::FileError&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The initialiser of a local static runs once, on the first input; later inputs reuse the
    // folder and the language.
    static const bool ready = [] {
        fuzz::WorkingFolder();
        i18n::PTraduzir("EN");
        return true;
    }();
    static_cast<void>(ready);
    // Set again for each input, so that every run starts from the same configuration line.
    engine::ConfigLines() = {",2N.10"};
    fuzz::WriteWorkingFile("input.zlr_sqr", std::string_view(reinterpret_cast<const char*>(data), size));

    document::CalculationDocument first;
    // Refusing an input is a valid outcome, so the run ends here without a complaint. The checks
    // below apply only to files that open.
    if (!opened(first, (fuzz::WorkingFolder() / "input.zlr_sqr").string())) return 0;
    const std::string saved = (fuzz::WorkingFolder() / "saved.zlr_sqr").string();
    // The copy gets a name of its own, which leaves the input file as it was written.
    ChosenFile saveUi(saved);
    fuzz::Expect(first.SaveAs(saveUi), "an opened document saves");

    // Starting from a fresh object means that whatever matches the first document came from the
    // saved file.
    document::CalculationDocument second;
    fuzz::Expect(opened(second, saved), "a saved document opens");
    fuzz::Expect(second.RadicandList() == first.RadicandList(), "reopening keeps the radicands");
    fuzz::Expect(second.ResultText() == first.ResultText(), "reopening rebuilds the same result text");
    fuzz::Expect(second.CalculationList() == first.CalculationList(), "reopening keeps the calculation list");
    return 0;
}
