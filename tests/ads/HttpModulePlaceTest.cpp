// The HTTP module comes from the one place the program's own location decides, and is loaded
// from exactly that file, only when no other user could have put it or its folders there.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "ads/CurlHttpModule.h"
#include "ads/HttpModulePlace.h"
#include "base/BuildSettings.h"
#include "support/Bytes.h"
#include "support/LocalServer.h"
#include "support/ScratchFolder.h"

namespace zelmora::ads {
namespace {

namespace fs = std::filesystem;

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

// A module is loaded from exactly the file that was checked, through its open descriptor: the
// dynamic loader searches no folder beside it and tries no other name.
class ModuleLoading : public ::testing::Test {
protected:
    ModuleLoading() { setenv("ZELMORA_PLANTED_MARKER", (shared_.Path() / "planted-module-ran").c_str(), 1); }
    ~ModuleLoading() override { unsetenv("ZELMORA_PLANTED_MARKER"); }

    fs::path Copy(const char* from, const fs::path& relative) const {
        const fs::path to = folder_.Path() / relative;
        fs::create_directories(to.parent_path());
        fs::copy_file(from, to);
        return to;
    }
    bool PlantedModuleRan() const { return fs::exists(shared_.Path() / "planted-module-ran"); }
    const fs::path& Folder() const { return folder_.Path(); }

    // The body of one request through the client the module makes.
    static std::string Fetched(MakeHttpClient make) {
        testing::LocalServer server;
        server.Serve("/index.html", "<p>tip</p>");
        const std::unique_ptr<HttpClient> client(make());
        return client->Get(server.Url("/index.html")).body;
    }

private:
    support::ScratchFolder folder_{support::ScratchFolder::Place::Private};
    support::ScratchFolder shared_;
};

// The control: the planted module leaves its marker when it is loaded.
TEST_F(ModuleLoading, ThePlantedModuleLeavesItsMarkerWhenLoaded) {
    const fs::path planted = Copy(ZELMORA_PLANTED_MODULE, HttpModuleFileName);
    EXPECT_EQ(LoadHttpModule(planted, geteuid()), nullptr) << "it offers no client";
    EXPECT_TRUE(PlantedModuleRan());
}

TEST_F(ModuleLoading, TheCheckedModuleAnswers) {
    const MakeHttpClient make = LoadHttpModule(Copy(ZELMORA_HTTP_MODULE, HttpModuleFileName), geteuid());
    ASSERT_NE(make, nullptr);
    EXPECT_EQ(Fetched(make), "<p>tip</p>");
}

// The folders the loader searches for a name without a slash, and the names a library loader
// may try beside the one given: none of them is looked at.
TEST_F(ModuleLoading, AModulePlantedInAHardwareFolderBesideItIsNotLoaded) {
    const fs::path module = Copy(ZELMORA_HTTP_MODULE, HttpModuleFileName);
    for (const char* folder : {"haswell", "glibc-hwcaps/x86-64-v3", "glibc-hwcaps/x86-64-v2", "tls", "x86_64"})
        Copy(ZELMORA_PLANTED_MODULE, fs::path(folder) / HttpModuleFileName);
    Copy(ZELMORA_PLANTED_MODULE, std::string("lib") + HttpModuleFileName);
    const MakeHttpClient make = LoadHttpModule(module, geteuid());
    ASSERT_NE(make, nullptr);
    EXPECT_EQ(Fetched(make), "<p>tip</p>");
    EXPECT_FALSE(PlantedModuleRan());
}

// A link at the module's name is not followed, even to a module that would pass on its own or
// to a library root owns.
TEST_F(ModuleLoading, ALinkPlantedAtTheModulesNameIsNotLoaded) {
    const fs::path planted = Copy(ZELMORA_PLANTED_MODULE, "lib/planted.so");
    fs::create_directories(Folder() / "runtime");
    fs::create_symlink(planted, Folder() / "runtime" / HttpModuleFileName);
    EXPECT_EQ(LoadHttpModule(Folder() / "runtime" / HttpModuleFileName, geteuid()), nullptr);
    EXPECT_FALSE(PlantedModuleRan());

    const fs::path real = Copy(ZELMORA_HTTP_MODULE, fs::path("lib") / HttpModuleFileName);
    fs::create_symlink(real, Folder() / HttpModuleFileName);
    EXPECT_EQ(LoadHttpModule(Folder() / HttpModuleFileName, geteuid()), nullptr);
}

TEST_F(ModuleLoading, AModuleInAStickyFolderOpenToAllIsNotLoaded) {
    const fs::path planted = Copy(ZELMORA_PLANTED_MODULE, fs::path("shared") / HttpModuleFileName);
    fs::permissions(planted.parent_path(), fs::perms::all | fs::perms::sticky_bit);
    EXPECT_EQ(LoadHttpModule(planted, geteuid()), nullptr);
    EXPECT_FALSE(PlantedModuleRan());
}

TEST_F(ModuleLoading, AMissingModuleIsNoModule) {
    EXPECT_EQ(LoadHttpModule(Folder() / HttpModuleFileName, geteuid()), nullptr);
}

}  // namespace
}  // namespace zelmora::ads
