// The worksheet's lines, shared by every worksheet the engine writes: the text builder, the
// first step's four lines and the six lines of each further step.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Extraction.h"
#include "i18n/Catalogue.h"

namespace zelmora::engine {

// The worksheet text, built line by line; every line ends with CR LF. The text is laid out
// ahead, filled with the dots that make up most of a worksheet, and written through a position:
// a run of dots then costs nothing, and no short piece pays for growing a string.
class WorksheetWriter {
public:
    explicit WorksheetWriter(std::size_t expectedSize) { text_.resize(expectedSize, Dot); }

    [[gnu::always_inline]] WorksheetWriter& fill(char c, long count) {
        const auto size = static_cast<std::size_t>(count < 1 ? 1 : count);
        char* at = room(size);
        if (c != Dot) std::memset(at, c, size);
        return *this;
    }
    [[gnu::always_inline]] WorksheetWriter& operator<<(std::string_view piece) {
        if (!piece.empty()) std::memcpy(room(piece.size()), piece.data(), piece.size());
        return *this;
    }
    [[gnu::always_inline]] WorksheetWriter& operator<<(char c) {
        *room(1) = c;
        return *this;
    }
    WorksheetWriter& operator<<(int number) {
        char digits[12];
        const auto written = std::to_chars(digits, digits + sizeof digits, number);
        return *this << std::string_view(digits, static_cast<std::size_t>(written.ptr - digits));
    }
    [[gnu::always_inline]] void endLine() { *this << std::string_view("\r\n", 2); }
    // The text since the start or the last Restart.
    std::string_view Written() const { return {text_.data(), used_}; }
    // Starts again at the beginning of the same room, so that a long text goes out in pieces.
    void Restart() {
        std::memset(text_.data(), Dot, used_);
        used_ = 0;
    }
    std::string take() {
        text_.resize(used_);
        return std::move(text_);
    }

private:
    static constexpr char Dot = '.';

    // Every character after the position is still a dot.
    [[gnu::always_inline]] char* room(std::size_t size) {
        if (text_.size() - used_ < size) [[unlikely]]
            grow(size);
        char* at = text_.data() + used_;
        used_ += size;
        return at;
    }
    void grow(std::size_t size) { text_.resize(std::max(2 * text_.size(), used_ + size), Dot); }

    std::string text_;
    std::size_t used_ = 0;
};

// The pair text and the root over a rule as wide as both.
void WriteWorksheetHead(WorksheetWriter& out, std::string_view pairText, std::string_view rootShown, int width);

// Pair 1: its digit's square subtracted and the first remainder.
void WriteFirstStep(WorksheetWriter& out, const Extraction& x, int width, const i18n::Catalogue& t);

// A further step; the notes fill its free right-hand lines first, then lines of their own.
void WriteStep(WorksheetWriter& out, const ExtractionStep& step, int width, const i18n::Catalogue& t,
               const std::vector<std::string>& notes);

}  // namespace zelmora::engine
