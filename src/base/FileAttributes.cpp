#include "base/FileAttributes.h"

#ifndef __EMSCRIPTEN__
#include <sys/xattr.h>
#endif

#include <cerrno>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zelmora::base {

#ifdef __EMSCRIPTEN__
// The browser's file system keeps no extended attributes.
mode_t CarryAttributes(const std::string&, const struct stat& status, int) { return status.st_mode & 07777; }
#else
namespace {

constexpr const char* AccessAcl = "system.posix_acl_access";

// The kernel's form of an ACL: a 4-byte version, then entries of a 2-byte tag, 2-byte
// permissions and a 4-byte id, little-endian.
constexpr std::size_t AclHeaderSize = 4;
constexpr std::size_t AclEntrySize = 8;
constexpr std::uint16_t AclGroupObject = 0x04;
constexpr std::uint16_t AclMask = 0x10;

// Lists and values may grow between the call that sizes them and the one that reads them.
std::optional<std::string> readSized(const std::function<ssize_t(char*, std::size_t)>& read) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0) return std::nullopt;
        std::string bytes(static_cast<std::size_t>(size), '\0');
        const ssize_t got = read(bytes.data(), bytes.size());
        if (got >= 0) {
            bytes.resize(static_cast<std::size_t>(got));
            return bytes;
        }
        if (errno != ERANGE) return std::nullopt;
    }
    return std::nullopt;
}

std::vector<std::string> attributeNames(const std::string& path) {
    const auto list = readSized([&](char* into, std::size_t size) { return llistxattr(path.c_str(), into, size); });
    std::vector<std::string> names;
    if (!list) return names;
    for (std::size_t at = 0; at < list->size();) {
        const std::size_t end = list->find('\0', at);
        names.push_back(list->substr(at, end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return names;
}

std::optional<std::string> attributeValue(const std::string& path, const std::string& name) {
    return readSized([&](char* into, std::size_t size) { return lgetxattr(path.c_str(), name.c_str(), into, size); });
}

std::uint16_t twoBytesAt(const std::string& bytes, std::size_t at) {
    const auto low = static_cast<unsigned char>(bytes[at]);
    const auto high = static_cast<unsigned char>(bytes[at + 1]);
    return static_cast<std::uint16_t>(low | high << 8);
}

// The rights of the owning group once the mask has limited them.
mode_t groupBitsOfAcl(const std::string& acl, mode_t groupBits) {
    std::optional<mode_t> group, mask;
    for (std::size_t at = AclHeaderSize; at + AclEntrySize <= acl.size(); at += AclEntrySize) {
        const std::uint16_t tag = twoBytesAt(acl, at);
        const mode_t rights = twoBytesAt(acl, at + 2) & 07;
        if (tag == AclGroupObject) group = rights;
        if (tag == AclMask) mask = rights;
    }
    if (!group) return groupBits & mask.value_or(07);
    return *group & mask.value_or(07);
}

}  // namespace

mode_t CarryAttributes(const std::string& replaced, const struct stat& status, int to) {
    mode_t mode = status.st_mode & 07777;
    bool hadAcl = false;
    for (const std::string& name : attributeNames(replaced)) {
        const auto value = attributeValue(replaced, name);
        hadAcl = hadAcl || name == AccessAcl;
        if (!value) continue;
        const bool copied = fsetxattr(to, name.c_str(), value->data(), value->size(), 0) == 0;
        if (name == AccessAcl && !copied) mode = (mode & ~mode_t{070}) | groupBitsOfAcl(*value, (mode >> 3) & 07) << 3;
    }
    // A folder's default ACL reaches every new file in it; the replacement of a file that had
    // none is to have none either.
    if (!hadAcl) fremovexattr(to, AccessAcl);
    return mode;
}
#endif

}  // namespace zelmora::base
