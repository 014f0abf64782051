// The desktop program's HTTP client loads the libcurl module on its first request and answers
// through it; without a loadable module every request fails as an unreachable server does.
#include <gtest/gtest.h>

#include "support/LocalServer.h"
#include "ads/Deadline.h"
#include "ui/sidepanel/LoadedHttpClient.h"

namespace zelmora::ui {
namespace {

using ads::testing::LocalServer;

TEST(LoadedHttpClient, AnswersThroughTheFirstModuleThatLoads) {
    LocalServer server;
    server.Serve("/index.html", "<p>tip</p>");
    LoadedHttpClient client({QStringLiteral("/nonexistent/zelmora-sqrt-http.so"), QStringLiteral(ZELMORA_HTTP_MODULE)});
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
    LoadedHttpClient client({QStringLiteral("/nonexistent/zelmora-sqrt-http.so")});
    const ads::HttpResult result = client.Get(server.Url("/index.html"));
    EXPECT_FALSE(result.transferred);
    EXPECT_FALSE(result.Succeeded());
}

}  // namespace
}  // namespace zelmora::ui
