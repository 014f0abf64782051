// The worksheet's lines, shared by every worksheet the engine writes: the text builder, the
// first step's four lines and the six lines of each further step.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Extraction.h"
#include "i18n/Catalogue.h"

namespace zelmora::engine {

// The worksheet text, built line by line; every line ends with CR LF.
class WorksheetWriter {
public:
    explicit WorksheetWriter(std::size_t expectedSize) { text_.reserve(expectedSize); }

    WorksheetWriter& fill(char c, long count) {
        text_.append(static_cast<std::size_t>(count < 1 ? 1 : count), c);
        return *this;
    }
    WorksheetWriter& operator<<(std::string_view piece) {
        text_ += piece;
        return *this;
    }
    WorksheetWriter& operator<<(char c) {
        text_ += c;
        return *this;
    }
    WorksheetWriter& operator<<(int number) {
        text_ += std::to_string(number);
        return *this;
    }
    void endLine() { text_ += "\r\n"; }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

// The pair text and the root over a rule as wide as both.
void WriteWorksheetHead(WorksheetWriter& out, std::string_view pairText, std::string_view rootShown, int width);

// Pair 1: its digit's square subtracted and the first remainder.
void WriteFirstStep(WorksheetWriter& out, const Extraction& x, int width, const i18n::Catalogue& t);

// A further step; the notes fill its free right-hand lines first, then lines of their own.
void WriteStep(WorksheetWriter& out, const ExtractionStep& step, int width, const i18n::Catalogue& t,
               const std::vector<std::string>& notes);

}  // namespace zelmora::engine
