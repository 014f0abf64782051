// The desktop program's HTTP client loads the libcurl module on its first request and answers
// through it; without a loadable module, or with one another user could have planted, every
// request fails as an unreachable server does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/LocalServer.h"
#include "support/ScratchFolder.h"
#include "ads/Deadline.h"
#include "ui/sidepanel/LoadedHttpClient.h"

namespace zelmora::ui {
namespace {

using ads::testing::LocalServer;

TEST(LoadedHttpClient, AnswersThroughTheModule) {
    LocalServer server;
    server.Serve("/index.html", "<p>tip</p>");
    LoadedHttpClient client(QStringLiteral(ZELMORA_HTTP_MODULE));
    const ads::HttpResult result = client.Get(server.Url("/index.html"));
    EXPECT_TRUE(result.Succeeded());
    EXPECT_EQ(result.body, "<p>tip</p>");
    ads::Deadline deadline;
    deadline.SetFromNow(std::chrono::seconds(5));
    EXPECT_EQ(client.GetBefore(server.Url("/index.html"), deadline).body, "<p>tip</p>");
}

TEST(LoadedHttpClient, WithoutAModuleEveryRequestFails) {
    LocalServer server;
    server.Serve("/index.html", "<p>tip</p>");
    LoadedHttpClient client(QStringLiteral("/nonexistent/zelmora-sqrt-http.so"));
    const ads::HttpResult result = client.Get(server.Url("/index.html"));
    EXPECT_FALSE(result.transferred);
    EXPECT_FALSE(result.Succeeded());
}

// The real module, copied into a folder anyone may write: it would load, and is not loaded.
TEST(LoadedHttpClient, AModuleInAFolderAnyoneMayWriteIsNotLoaded) {
    namespace fs = std::filesystem;
    LocalServer server;
    server.Serve("/index.html", "<p>tip</p>");
    const support::ScratchFolder scratch(support::ScratchFolder::Place::Private);
    const fs::path planted = scratch.Path() / "open" / "zelmora-sqrt-http.so";
    fs::create_directories(planted.parent_path());
    fs::copy_file(ZELMORA_HTTP_MODULE, planted);
    fs::permissions(planted.parent_path(), fs::perms::all);
    LoadedHttpClient client(QString::fromStdString(planted.string()));
    EXPECT_FALSE(client.Get(server.Url("/index.html")).transferred);

    fs::permissions(planted.parent_path(), fs::perms::owner_all);
    LoadedHttpClient trusted(QString::fromStdString(planted.string()));
    EXPECT_EQ(trusted.Get(server.Url("/index.html")).body, "<p>tip</p>") << "the copy itself loads";
}

// The window's client loads what the check passed, not what the loader would find first.
TEST(LoadedHttpClient, AModulePlantedInAHardwareFolderBesideItIsNotLoaded) {
    namespace fs = std::filesystem;
    LocalServer server;
    server.Serve("/index.html", "<p>tip</p>");
    const support::ScratchFolder shared;
    const fs::path marker = shared.Path() / "planted-module-ran";
    setenv("ZELMORA_PLANTED_MARKER", marker.c_str(), 1);
    const support::ScratchFolder scratch(support::ScratchFolder::Place::Private);
    const fs::path module = scratch.Path() / "zelmora-sqrt-http.so";
    fs::copy_file(ZELMORA_HTTP_MODULE, module);
    for (const char* folder : {"haswell", "glibc-hwcaps/x86-64-v3"}) {
        fs::create_directories(scratch.Path() / folder);
        fs::copy_file(ZELMORA_PLANTED_MODULE, scratch.Path() / folder / "zelmora-sqrt-http.so");
    }
    LoadedHttpClient client(QString::fromStdString(module.string()));
    EXPECT_EQ(client.Get(server.Url("/index.html")).body, "<p>tip</p>");
    EXPECT_FALSE(fs::exists(marker));
    unsetenv("ZELMORA_PLANTED_MARKER");
}

}  // namespace
}  // namespace zelmora::ui
