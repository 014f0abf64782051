#include "ads/AdAddresses.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace zelmora::ads {
namespace {

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool keptInAddress(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~' || c == '=';
}

std::string percentEncoded(const std::string& text) {
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (keptInAddress(byte)) {
            encoded += c;
            continue;
        }
        char escape[4];
        std::snprintf(escape, sizeof escape, "%%%02X", byte);
        encoded += escape;
    }
    return encoded;
}

}  // namespace

std::string ConfiguredAdBaseAddress() { return AdBaseAddressOf(ZELMORA_AD_SERVER); }

std::string AdBaseAddressOf(const std::string& serverAddress) {
    std::string base = serverAddress;
    if (!base.empty() && base.back() != '/') base += '/';
    return base + "publ/";
}

std::string AdLocaleTag(const std::optional<i18n::Lines>& lcIniLines) {
    std::string tag;
    if (!lcIniLines || lcIniLines->size() < 2)
        tag = "-OU-EN";
    else if ((*lcIniLines)[1] == "OU")
        tag = "-OU-" + (*lcIniLines)[0];
    else
        tag = "-" + (*lcIniLines)[1];
    std::transform(tag.begin(), tag.end(), tag.begin(), asciiLower);
    return tag;
}

std::string OnlineIndexAddress(const std::string& base, const std::string& path, const std::string& tag) {
    return base + path + percentEncoded(tag) + ".htm";
}

}  // namespace zelmora::ads
