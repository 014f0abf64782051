/*
 * Takes typed text along one of two paths, each yielding the list's text and the worksheet as a
 * pair. The exact path hands the typed text itself to the engine and may end with nothing; the
 * double path reads a number once and builds both texts from it.
 */
#include "document/TypedRadicand.h"

#include "document/ExactRadicandText.h"
#include "document/RadicandText.h"
#include "engine/ConfigLines.h"
#include "engine/ExactWorksheet.h"
#include "engine/RaizQuadrada.h"

namespace zelmora::document {
namespace {

std::optional<TypedEntry> exactEntryFor(std::string_view typedText, int rootPlaces,
                                        const engine::WorksheetOptions& options,
                                        const std::function<bool(int, int)>& progress) {
    const engine::ExactNumber radicand = engine::ReadExactNumber(typedText, engine::FormatInForce());
    auto worksheet = engine::ExactWorksheet(typedText, rootPlaces, options, progress);
    // No worksheet means no entry at all, so a caller never gets a stored text without its
    // worksheet.
    if (!worksheet) return std::nullopt;
    return TypedEntry{StoredExactRadicandText(radicand), std::move(*worksheet)};
}

}  // namespace

std::optional<TypedEntry> TypedEntryFor(std::string_view typedText, const std::optional<int>& exactRootPlaces,
                                        const engine::WorksheetOptions& options,
                                        const std::function<bool(int, int)>& progress) {
    // This test comes first, so a given number of places holds in every layout; the school layouts
    // fall back on the format's decimal places only when none was given.
    if (exactRootPlaces) return exactEntryFor(typedText, *exactRootPlaces, options, progress);
    // The school grids are this program's own: they work every digit typed.
    if (options.layout != engine::WorksheetLayout::Zelmora)
        return exactEntryFor(typedText, engine::FormatInForce().DecimalPlaces, options, progress);
    const double value = engine::PCFormatNum(typedText);
    return TypedEntry{StoredRadicandText(value), engine::RaizQuadrada(value, options)};
}

std::string TypedWorksheet(std::string_view typedText, const std::optional<int>& exactRootPlaces,
                           const engine::WorksheetOptions& options) {
    // Without a progress to say no there is always an entry.
    return std::move(TypedEntryFor(typedText, exactRootPlaces, options)->worksheet);
}

}  // namespace zelmora::document
