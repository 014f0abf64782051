#include "base/FloatText.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zelmora::base {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the longest decimal number at the start of text, by the rule ReadDecimal gives.
std::size_t decimalLength(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && text[at] == '-') ++at;
    std::size_t digits = 0;
    while (at < text.size() && isDigit(text[at])) ++at, ++digits;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && isDigit(text[at])) ++at, ++digits;
    }
    if (digits == 0) return 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        if (exponent < text.size() && isDigit(text[exponent])) {
            at = exponent;
            while (at < text.size() && isDigit(text[at])) ++at;
        }
    }
    return at;
}

// The C library reads and writes the locale's decimal point, which a host program may have set.
char localePoint() {
    const char* point = std::localeconv()->decimal_point;
    return point && point[0] ? point[0] : '.';
}

}  // namespace

std::string ScientificText(double value, int decimals) {
    char buffer[64];
#if defined(__cpp_lib_to_chars)
    // The same digits as printf's, without its format parsing or the locale's decimal point.
    const auto converted =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, decimals);
    if (converted.ec == std::errc{}) return std::string(buffer, converted.ptr);
#endif
    const int written = std::snprintf(buffer, sizeof buffer, "%.*e", decimals, value);
    std::string text(buffer, written > 0 ? static_cast<std::size_t>(written) : 0);
    const char point = localePoint();
    if (point != '.')
        for (char& c : text)
            if (c == point) c = '.';
    return text;
}

ReadDouble ReadDecimal(std::string_view text) {
    ReadDouble result;
    const std::size_t length = decimalLength(text);
    if (length == 0) return result;
    std::string copy(text.substr(0, length));
    const char point = localePoint();
    for (char& c : copy)
        if (c == '.') c = point;
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    const bool rangeError = errno == ERANGE;
    result.used = static_cast<std::size_t>(end - copy.c_str());
    // strtod also flags a subnormal result, which a double does hold.
    result.outOfRange = rangeError && (std::isinf(value) || value == 0);
    if (!result.outOfRange) result.value = value;
    return result;
}

}  // namespace zelmora::base
