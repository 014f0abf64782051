// The root of a decimal number to a number of places by plain integer arithmetic, apart from
// the program's own: floor(sqrt(x * 100^places)) by bisection on 128-bit integers. Enough for
// radicands of up to 15 significant digits at up to 7 places.
#pragma once

#include <stdexcept>
#include <string>

namespace zelmora::support {

using Wide = unsigned __int128;

inline Wide WideOf(const std::string& digits) {
    Wide value = 0;
    for (const char c : digits) value = value * 10 + static_cast<unsigned>(c - '0');
    return value;
}

inline std::string TextOf(Wide value) {
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return text;
}

inline Wide IntegerSquareRoot(Wide n) {
    Wide low = 0, high = 1;
    while (high * high <= n) high *= 2;
    while (high - low > 1) {
        const Wide middle = low + (high - low) / 2;
        (middle * middle <= n ? low : high) = middle;
    }
    return low;
}

// "693250.7" at 2 places -> "832.61"; "39601" at 0 -> "199".
inline std::string RootByIntegerArithmetic(const std::string& plain, int places) {
    const auto point = plain.find('.');
    const std::string integer = plain.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : plain.substr(point + 1);
    fraction.resize(2 * static_cast<std::size_t>(places), '0');  // cut or filled: floor(x * 100^places)
    if (integer.size() + fraction.size() > 36) throw std::length_error("too many digits for 128 bits");
    std::string root = TextOf(IntegerSquareRoot(WideOf(integer + fraction)));
    if (places == 0) return root;
    if (root.size() <= static_cast<std::size_t>(places))
        root.insert(0, static_cast<std::size_t>(places) + 1 - root.size(), '0');
    return root.substr(0, root.size() - places) + "." + root.substr(root.size() - places);
}

}  // namespace zelmora::support
