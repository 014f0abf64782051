// A list of lines beside the copy last saved or opened. The number of places where the two
// differ is kept up to date through every change, so that asking whether anything is unsaved
// costs the same in a list of ten lines and in one of twenty thousand.
#pragma once

#include <cstddef>
#include <string>

#include "base/TextLines.h"

namespace zelmora::document {

class SavedLines {
public:
    const base::Lines& Lines() const { return lines_; }

    void Assign(base::Lines lines);
    void Set(std::size_t index, std::string line);
    void Append(std::string line);
    void MarkSaved();

    bool DiffersFromSaved() const { return lines_.size() != saved_.size() || differing_ != 0; }

private:
    bool differsAt(std::size_t index) const { return index < saved_.size() && lines_[index] != saved_[index]; }
    void recount();

    base::Lines lines_;
    base::Lines saved_;
    std::size_t differing_ = 0;  // places below both sizes where the lines differ
};

}  // namespace zelmora::document
