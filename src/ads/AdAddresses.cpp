/*
 * Builds the addresses that advertising is requested from: a server address gets its closing slash
 * and the publ folder, then a page path and an encoded tag are joined behind it.
 */
#include "ads/AdAddresses.h"
#include "base/BuildSettings.h"

#include <cstdio>

namespace zelmora::ads {
namespace {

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
        // Three characters and the closing NUL fill the four bytes exactly: '/' becomes "%2F".
        char escape[4];
        std::snprintf(escape, sizeof escape, "%%%02X", byte);
        encoded += escape;
    }
    return encoded;
}

}  // namespace

std::string ConfiguredAdBaseAddress() { return AdBaseAddressOf(base::BuildAdServer); }

std::string AdBaseAddressOf(const std::string& serverAddress) {
    std::string base = serverAddress;
    // An empty server address gets no slash, so the result is then just "publ/".
    if (!base.empty() && base.back() != '/') base += '/';
    return base + "publ/";
}

std::string OnlineIndexAddress(const std::string& base, const std::string& path, const std::string& tag) {
    return base + path + percentEncoded(tag) + ".htm";
}

}  // namespace zelmora::ads
