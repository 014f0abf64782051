// The document's dialogs answered without asking anybody: the file named beforehand (on a
// command line) is chosen, and a question is answered No. A document that has just been
// created never asks before opening, so that answer is not reached in practice.
#pragma once

#include <optional>
#include <string>

#include "document/DocumentUi.h"

namespace zelmora::document {

class AnsweredDocumentUi : public DocumentUi {
public:
    std::optional<std::string> openPath, savePath;

    Answer AskYesNoCancel(const std::string&, const std::string&) override { return Answer::No; }
    std::optional<std::string> ChooseOpenFile(const std::string&, const std::string&, const std::string&) override {
        return openPath;
    }
    std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&, const std::string&,
                                              const std::string&) override {
        return savePath;
    }
};

}  // namespace zelmora::document
