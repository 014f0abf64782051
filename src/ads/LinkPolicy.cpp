/*
 * Judges an address by its text alone, with no lookup: first its bytes, then the scheme, then the
 * character where the host begins.
 */
#include "ads/LinkPolicy.h"

#include <algorithm>
#include <array>

namespace zelmora::ads {
namespace {

bool startsWithIgnoringCase(std::string_view text, std::string_view lowerPrefix) {
    if (text.size() < lowerPrefix.size()) return false;
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
        char c = text[i];
        // Folds ASCII letters only, whatever the locale; the prefix is compared as it stands, so
        // it must already be lower case.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerPrefix[i]) return false;
    }
    return true;
}

bool hasControlOrBlank(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

}  // namespace

bool IsWebAddress(std::string_view address) {
    static constexpr std::array<std::string_view, 2> kWebSchemes{"http://", "https://"};
    if (hasControlOrBlank(address)) return false;
    return std::any_of(kWebSchemes.begin(), kWebSchemes.end(), [&](std::string_view scheme) {
        return startsWithIgnoringCase(address, scheme) && address.size() > scheme.size() &&
               address[scheme.size()] != '/';
    });
}

bool MayOpenOnDesktop(std::string_view address) { return IsWebAddress(address); }

}  // namespace zelmora::ads
