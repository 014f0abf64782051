// A radicand as the user typed it, in the number format in force, to its worksheet and to the
// text the radicand list keeps: decided here once for the window's document, the tool and the
// page. With exact digits, and in the school layouts, every typed digit goes to the engine; in
// the program's own layout without exact digits the text is read as a double first, as
// PCFormatNum reads it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/WorksheetOptions.h"

namespace zelmora::document {

struct TypedEntry {
    std::string storedText;
    std::string worksheet;
};

// exactRootPlaces: the root's places with exact digits on, nothing with them off. Nothing comes
// back only when progress(done, total) says no during a long exact worksheet.
std::optional<TypedEntry> TypedEntryFor(std::string_view typedText, const std::optional<int>& exactRootPlaces,
                                        const engine::WorksheetOptions& options,
                                        const std::function<bool(int, int)>& progress = {});

// The worksheet alone, for callers that keep no radicand list.
std::string TypedWorksheet(std::string_view typedText, const std::optional<int>& exactRootPlaces,
                           const engine::WorksheetOptions& options);

}  // namespace zelmora::document
