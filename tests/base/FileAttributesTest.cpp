// A replaced file keeps its POSIX ACL and extended attributes. The ACLs are written in the
// kernel's own form, so the test needs neither libacl nor setfacl.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/TextLines.h"
#include "support/Bytes.h"
#include "support/ScratchFolder.h"

namespace zelmora::base {
namespace {

namespace fs = std::filesystem;

constexpr const char* AccessAcl = "system.posix_acl_access";
constexpr const char* DefaultAcl = "system.posix_acl_default";
constexpr std::uint32_t NoId = 0xFFFFFFFF;

struct AclEntry {
    std::uint16_t tag;  // 1 owner, 2 a user, 4 owning group, 8 a group, 0x10 mask, 0x20 others
    std::uint16_t rights;
    std::uint32_t id;
};

std::string aclBytes(const std::vector<AclEntry>& entries) {
    std::string bytes;
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(2, 4);
    for (const AclEntry& entry : entries) {
        put(entry.tag, 2);
        put(entry.rights, 2);
        put(entry.id, 4);
    }
    return bytes;
}

std::optional<std::string> attribute(const std::string& path, const char* name) {
    std::string value(4096, '\0');
    const ssize_t size = getxattr(path.c_str(), name, value.data(), value.size());
    if (size < 0) return std::nullopt;
    value.resize(static_cast<std::size_t>(size));
    return value;
}

// The owner and nobody may read and write; the owning group only reads, though the mask, and so
// the group bits of the mode, allow writing.
const std::string sharedWithNobody =
    aclBytes({{1, 6, NoId}, {2, 6, 65534}, {4, 4, NoId}, {0x10, 6, NoId}, {0x20, 0, NoId}});

class FileAttributesTest : public support::ScratchFolderTest {
protected:
    // Skips where the file system of the scratch folder keeps no ACLs.
    void SetAttribute(const std::string& path, const char* name, const std::string& value) {
        if (setxattr(path.c_str(), name, value.data(), value.size(), 0) == 0) return;
        if (errno == ENOTSUP || errno == EOPNOTSUPP) GTEST_SKIP() << "no " << name << " on this file system";
        FAIL() << "setxattr " << name << ": " << std::strerror(errno);
    }
    static ino_t InodeOf(const std::string& path) {
        struct stat status {};
        stat(path.c_str(), &status);
        return status.st_ino;
    }
    static mode_t ModeOf(const std::string& path) {
        struct stat status {};
        stat(path.c_str(), &status);
        return status.st_mode & 07777;
    }
};

TEST_F(FileAttributesTest, AReplacedFileKeepsItsAclAndItsExtendedAttributes) {
    const std::string path = PathOf("shared.zlr_sqr");
    WriteFileAtomically(path, "old");
    chmod(path.c_str(), 0640);
    SetAttribute(path, AccessAcl, sharedWithNobody);
    SetAttribute(path, "user.zelmora.note", "kept");
    if (HasFatalFailure() || IsSkipped()) return;
    const ino_t before = InodeOf(path);

    WriteFileAtomically(path, "new");

    EXPECT_NE(InodeOf(path), before) << "written in place, not replaced";
    EXPECT_EQ(support::BytesOrMissing(path), "new");
    EXPECT_EQ(attribute(path, AccessAcl), sharedWithNobody) << "the ACL was lost or changed";
    EXPECT_EQ(attribute(path, "user.zelmora.note"), "kept");
    EXPECT_EQ(ModeOf(path), 0660u) << "with an ACL, the group bits are its mask";
}

// A folder's default ACL reaches every new file; the replacement of a file that had no ACL is
// to have none either, nor more rights for its group.
TEST_F(FileAttributesTest, AReplacedFileWithoutAnAclGetsNoneFromItsFolder) {
    const std::string folder = PathOf("shared");
    fs::create_directory(folder);
    const std::string path = folder + "/plain.zlr_sqr";
    WriteFileAtomically(path, "old");
    chmod(path.c_str(), 0640);
    SetAttribute(folder, DefaultAcl, sharedWithNobody);
    if (HasFatalFailure() || IsSkipped()) return;

    WriteFileAtomically(path, "new");

    EXPECT_EQ(support::BytesOrMissing(path), "new");
    EXPECT_EQ(attribute(path, AccessAcl), std::nullopt) << "the folder's default ACL was taken";
    EXPECT_EQ(ModeOf(path), 0640u);
    WriteFileAtomically(folder + "/fresh.zlr_sqr", "a new file");
    EXPECT_EQ(attribute(folder + "/fresh.zlr_sqr", AccessAcl).has_value(), true) << "a new file follows its folder";
}

}  // namespace
}  // namespace zelmora::base
