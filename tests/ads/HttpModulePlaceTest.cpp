// The HTTP module comes from the one place the program's own location decides, and is loaded
// only when no other user could have put it or its folders there.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "ads/CurlHttpModule.h"
#include "ads/HttpModulePlace.h"
#include "base/BuildSettings.h"
#include "support/Bytes.h"
#include "support/ScratchFolder.h"

namespace zelmora::ads {
namespace {

namespace fs = std::filesystem;

// An owner id that differs from root's, for the branch that runs as root and can give the module
// away.
constexpr uid_t nobody = 65534;

class HttpModulePlaceTest : public support::ScratchFolderTest {
protected:
    // Builds the missing folders before writing, since the tests name paths several levels deep.
    // The content is a plain word because these tests look only at where the module lies and who
    // may change it.
    fs::path Make(const fs::path& relative) {
        const fs::path file = Folder() / relative;
        fs::create_directories(file.parent_path());
        support::WriteBytes(file.string(), "module");
        return file;
    }
};

TEST_F(HttpModulePlaceTest, TheInstalledProgramTakesItFromItsLibraryFolderOnly) {
    // This folder makes the tree count as installed: the next test also has a program in a bin
    // folder but no such folder, and there the module is looked for beside the program.
    fs::create_directories(Folder() / "usr/share/zelmora-sqrt/help");
    // The build setting is a path relative to the program's folder and paths compare as text, so
    // any ".." in it has to be folded away before the comparison.
    const fs::path expected =
        (Folder() / "usr/bin" / base::BuildHttpModuleFromProgram / HttpModuleFileName).lexically_normal();
    EXPECT_EQ(HttpModuleOf(Folder() / "usr/bin/zelmora-sqrt"), expected);
    // If the setting led back to the program's own folder, the check above could no longer tell an
    // installed program from one that is not.
    EXPECT_NE(expected.parent_path(), Folder() / "usr/bin");
}

// A runtime folder unpacked under a shared folder: a module planted in ../lib is never looked at.
TEST_F(HttpModulePlaceTest, AProgramNotInstalledTakesItFromBesideItselfOnly) {
    Make(fs::path("x/lib/zelmora-sqrt") / HttpModuleFileName);
    // No module exists beside either program, yet the one in lib is not taken instead: the answer
    // is a place, not the result of a search.
    EXPECT_EQ(HttpModuleOf(Folder() / "x/runtime/zelmora-sqrt"), Folder() / "x/runtime" / HttpModuleFileName);
    EXPECT_EQ(HttpModuleOf(Folder() / "x/bin/zelmora-sqrt"), Folder() / "x/bin" / HttpModuleFileName);
}

struct TrustRow {
    const char* name;
    fs::perms folder;
    fs::perms file;
    bool trusted;
};

class ModuleTrust : public HttpModulePlaceTest, public ::testing::WithParamInterface<TrustRow> {};

// The trusted rows pass only if the folders above the scratch folder pass too, because the check
// climbs the whole path.
TEST_P(ModuleTrust, OnlyItsOwnerMayWriteTheModuleAndEveryFolderOnItsPath) {
    const fs::path module = Make(fs::path("runtime") / HttpModuleFileName);
    fs::permissions(module, GetParam().file);
    fs::permissions(module.parent_path(), GetParam().folder);
    EXPECT_EQ(TrustedModuleFile(module, geteuid()).has_value(), GetParam().trusted);
}

using fs::perms;
// This is mode 0755: group and others may read and enter, but only the owner may write.
constexpr perms ownerOnly =
    perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec;

// Each refused row opens one write bit on the file or its folder, for example 0755 with group
// write gives 0775. The sticky row is accepted although all may write there, because in such a
// folder another user cannot rename or delete a file they do not own, so the module cannot be
// swapped.
INSTANTIATE_TEST_SUITE_P(
    Rows, ModuleTrust,
    ::testing::Values(TrustRow{"OwnersAlone", ownerOnly, perms::owner_read | perms::owner_write, true},
                      TrustRow{"ModuleWritableByAll", ownerOnly, perms::all, false},
                      TrustRow{"ModuleWritableByTheGroup", ownerOnly, perms::owner_all | perms::group_write, false},
                      TrustRow{"FolderWritableByAll", perms::all, perms::owner_all, false},
                      TrustRow{"FolderWritableByTheGroup", ownerOnly | perms::group_write, perms::owner_all, false},
                      TrustRow{"StickyFolderWritableByAll", perms::all | perms::sticky_bit, perms::owner_all, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpModulePlaceTest, AModuleInAFolderOpenToAllHigherUpIsRefused) {
    const fs::path module = Make(fs::path("shared/runtime") / HttpModuleFileName);
    // The module and its own folder keep their modes, so only the climb to the parents finds this.
    // Whoever can write in shared could rename runtime and put another folder in its place.
    fs::permissions(Folder() / "shared", perms::all);
    EXPECT_FALSE(TrustedModuleFile(module, geteuid()));
}

// A link from a trusted place is judged by where it leads.
TEST_F(HttpModulePlaceTest, ALinkIsJudgedByTheFileItLeadsTo) {
    const fs::path planted = Make(fs::path("open") / HttpModuleFileName);
    fs::permissions(planted.parent_path(), perms::all);
    fs::create_directories(Folder() / "runtime");
    fs::create_symlink(planted, Folder() / "runtime" / HttpModuleFileName);
    EXPECT_FALSE(TrustedModuleFile(Folder() / "runtime" / HttpModuleFileName, geteuid()));

    // The link stays as it was and only the target's folder closes, which turns the answer round.
    // The result is the resolved file, not the link that was asked for.
    fs::permissions(planted.parent_path(), ownerOnly);
    EXPECT_EQ(TrustedModuleFile(Folder() / "runtime" / HttpModuleFileName, geteuid()), fs::canonical(planted));
}

TEST_F(HttpModulePlaceTest, AModuleOfAnotherUserIsRefused) {
    const fs::path module = Make(fs::path("runtime") / HttpModuleFileName);
    // An ordinary user cannot give a file away, so the expected owner is moved by one instead of
    // the file's real owner.
    if (geteuid() != 0) {
        EXPECT_FALSE(TrustedModuleFile(module, geteuid() + 1));
        return;
    }
    ASSERT_EQ(chown(module.c_str(), nobody, nobody), 0);
    EXPECT_FALSE(TrustedModuleFile(module, 0));
    // The folders were made by root and the module belongs to the given user, so folders of root
    // are accepted beside the user's own.
    EXPECT_TRUE(TrustedModuleFile(module, nobody)) << "the user's own module, in root's folders";
}

TEST_F(HttpModulePlaceTest, AMissingModuleOrAFolderIsNoModule) {
    // Nothing has created runtime here, so a path that cannot be resolved has to give an empty
    // result. The next call names something that exists but is a folder.
    EXPECT_FALSE(TrustedModuleFile(Folder() / "runtime" / HttpModuleFileName, geteuid()));
    EXPECT_FALSE(TrustedModuleFile(Folder(), geteuid()));
}

}  // namespace
}  // namespace zelmora::ads
