/*
 * Chooses between A4 and Letter from a sheet's size, a locale or a name. A locale's size goes
 * through the same nearest-paper choice as any other sheet, and a locale without a usable size
 * gives A4. An unknown name gives no paper at all, so the caller picks the default.
 */
#include "base/Paper.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace zelmora::base {
namespace {

struct Millimetres {
    int width, height;
};

constexpr Millimetres A4Size{210, 297};
constexpr Millimetres LetterSize{216, 279};

// Adds the differences of the two sides, so both sizes must be upright, the shorter side as width.
int distance(Millimetres sheet, Millimetres paper) {
    return std::abs(sheet.width - paper.width) + std::abs(sheet.height - paper.height);
}

std::string lowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

#ifdef __GLIBC__
// glibc gives the paper's sizes as numbers in the place of nl_langinfo's string pointer.
int paperItem(nl_item item, locale_t locale) {
    return static_cast<int>(reinterpret_cast<std::uintptr_t>(nl_langinfo_l(item, locale)));
}
#endif

}  // namespace

Paper PaperOfMillimetres(int width, int height) {
    const Millimetres sheet{std::min(width, height), std::max(width, height)};
    // A sheet of 216 by 356 is 0 + 77 = 77 from Letter but 6 + 59 = 65 from A4, so it gives A4. A
    // tie gives A4 too.
    return distance(sheet, LetterSize) < distance(sheet, A4Size) ? Paper::Letter : Paper::A4;
}

Paper PaperOfLocale(const std::string& localeName) {
#ifdef __GLIBC__
    // A separate locale object, so the locale the process runs in stays as it is.
    const locale_t locale = newlocale(LC_PAPER_MASK, localeName.c_str(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return Paper::A4;
    const int width = paperItem(_NL_PAPER_WIDTH, locale);
    const int height = paperItem(_NL_PAPER_HEIGHT, locale);
    // Both sizes are plain numbers by now, so nothing read from the locale is used after it is
    // freed.
    freelocale(locale);
    if (width <= 0 || height <= 0) return Paper::A4;
    return PaperOfMillimetres(width, height);
#else
    // Without glibc's paper sizes (the browser edition's C library) there is no locale's paper.
    (void)localeName;
    return Paper::A4;
#endif
}

const char* PaperName(Paper paper) { return paper == Paper::Letter ? "letter" : "a4"; }

std::optional<Paper> PaperNamed(const std::string& name) {
    const std::string lower = lowerCase(name);
    if (lower == "a4") return Paper::A4;
    if (lower == "letter") return Paper::Letter;
    return std::nullopt;
}

}  // namespace zelmora::base
