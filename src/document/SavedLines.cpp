/*
 * Keeps count of the lines that differ from the saved copy: Set and Append adjust it for one line,
 * Assign recounts in full.
 */
#include "document/SavedLines.h"

namespace zelmora::document {

void SavedLines::Assign(base::Lines lines) {
    lines_ = std::move(lines);
    recount();
}

void SavedLines::Set(std::size_t index, std::string line) {
    // The old line must leave the count before it is replaced; index has to name an existing line.
    if (differsAt(index)) --differing_;
    lines_[index] = std::move(line);
    if (differsAt(index)) ++differing_;
}

void SavedLines::Append(std::string line) {
    lines_.push_back(std::move(line));
    if (differsAt(lines_.size() - 1)) ++differing_;
}

void SavedLines::MarkSaved() {
    saved_ = lines_;
    differing_ = 0;
}

void SavedLines::recount() {
    differing_ = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (differsAt(i)) ++differing_;
}

}  // namespace zelmora::document
