/*
 * Checks the HTTP client against local servers that answer well, badly, slowly or not at all. A
 * request succeeds only with code 200, the reason phrase OK and a complete body within the limits;
 * redirections and schemes other than HTTP are refused. The last tests give a request a deadline
 * of its own, which can shorten the client's time limit, prevent the request or end a transfer
 * that is already under way.
 */
#include <gtest/gtest.h>

#include <thread>

#include "support/LocalServer.h"
#include "ads/CurlHttpClient.h"

namespace zelmora::ads {
namespace {

using namespace std::chrono_literals;
using testing::ClosedLocalPort;
using testing::LocalServer;
using testing::RawServer;
using testing::Reply;
using testing::SilentServer;

// 500 ms to connect, 800 ms in all and 1000 bytes of body: small enough for the rows to reach each
// limit quickly.
constexpr HttpLimits kSmallLimits{500ms, 800ms, 1000};

struct ServerAnswerRow {
    const char* name;
    Reply reply;
    bool succeeds;
};

class ServerAnswer : public ::testing::TestWithParam<ServerAnswerRow> {};

TEST_P(ServerAnswer, CountsOnlyCompleteOkAnswers) {
    LocalServer server;
    server.Answer("/x", GetParam().reply);
    CurlHttpClient client(kSmallLimits);
    const HttpResult result = client.Get(server.Url("/x"));
    EXPECT_EQ(result.Succeeded(), GetParam().succeeds);
    // The body is compared for successes only; the rows promise nothing about what a failed result
    // holds.
    if (GetParam().succeeds) {
        EXPECT_EQ(result.body, GetParam().reply.body);
    }
}

INSTANTIATE_TEST_SUITE_P(
    CurlHttpClient, ServerAnswer,
    ::testing::ValuesIn(std::vector<ServerAnswerRow>{
        {"OkWithBinaryBody", Reply::Ok(std::string("a\0\xFF\r\nb", 6)), true},
        {"EmptyOkBody", Reply::Ok(""), true},
        {"NotFound", Reply::WithStatus(404, "missing"), false},
        {"ServerError", Reply::WithStatus(500, "broken"), false},
        {"NoContentIsNotOk", Reply::WithStatus(204, ""), false},
        {"BodyAtTheLimit", Reply::Ok(std::string(1000, 'x')), true},
        {"BodyOverTheLimitWithLength", Reply::Ok(std::string(1001, 'x')), false},
        {"ChunkedBodyOverTheLimit", Reply::Chunked(1001), false},
        {"SlowServerTimesOut", Reply::Slow("late"), false},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CurlHttpClient, DoesNotFollowRedirections) {
    LocalServer server;
    server.Serve("/target", "moved here");
    server.Answer("/x", Reply::Redirect(302, server.Url("/target")));
    CurlHttpClient client(kSmallLimits);
    EXPECT_FALSE(client.Get(server.Url("/x")).Succeeded());
    // The target exists and would answer, so zero hits prove that the client stopped at the 302.
    EXPECT_EQ(server.Hits("/target"), 0);
}

TEST(CurlHttpClient, AnswersAgainAfterATimeOut) {
    LocalServer server;
    server.Answer("/slow", Reply::Slow("late"));
    server.Serve("/fast", "now");
    CurlHttpClient client(kSmallLimits);
    // The same client object is used for both requests, to show that a timed-out transfer leaves
    // nothing behind that spoils the next one.
    EXPECT_FALSE(client.Get(server.Url("/slow")).Succeeded());
    const HttpResult fast = client.Get(server.Url("/fast"));
    EXPECT_TRUE(fast.Succeeded());
    EXPECT_EQ(fast.body, "now");
}

TEST(CurlHttpClient, DefaultLimitAcceptsFourMebibytesAndNoMore) {
    LocalServer server;
    // The limit is read from the default HttpLimits, so the two bodies stay one byte apart around
    // it if the default changes.
    const std::size_t limit = HttpLimits{}.maxBodyBytes;
    server.Serve("/full", std::string(limit, 'x'));
    server.Serve("/over", std::string(limit + 1, 'x'));
    CurlHttpClient client;
    EXPECT_EQ(client.Get(server.Url("/full")).body.size(), limit);
    EXPECT_FALSE(client.Get(server.Url("/over")).Succeeded());
}

struct StatusLineRow {
    const char* name;
    const char* response;
    bool succeeds;
    const char* reasonPhrase;
};

class StatusLine : public ::testing::TestWithParam<StatusLineRow> {};

TEST_P(StatusLine, NeedsTheReasonPhraseOk) {
    RawServer server(GetParam().response);
    CurlHttpClient client(kSmallLimits);
    const HttpResult result = client.Get(server.Url("/x"));
    EXPECT_EQ(result.Succeeded(), GetParam().succeeds);
    // The phrase is handed back for refused answers too, exactly as the server sent it.
    EXPECT_EQ(result.reasonPhrase, GetParam().reasonPhrase);
}

// The comparison is exact and case-sensitive, so "ok" and an empty phrase fail even with code 200.
// The 500 row shows the opposite case: the phrase OK does not make up for a wrong code.
INSTANTIATE_TEST_SUITE_P(
    CurlHttpClient, StatusLine,
    ::testing::ValuesIn(std::vector<StatusLineRow>{
        {"PlainOk", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nhi", true, "OK"},
        {"SuccessIsNotOk", "HTTP/1.1 200 Success\r\nContent-Length: 2\r\nConnection: close\r\n\r\nhi", false,
         "Success"},
        {"LowerCaseOk", "HTTP/1.1 200 ok\r\nContent-Length: 2\r\nConnection: close\r\n\r\nhi", false, "ok"},
        {"OkWithAnErrorCode", "HTTP/1.1 500 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nhi", false, "OK"},
        {"NoReasonPhrase", "HTTP/1.1 200 \r\nContent-Length: 2\r\nConnection: close\r\n\r\nhi", false, ""},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CurlHttpClient, FailsWithoutAServer) {
    CurlHttpClient client(kSmallLimits);
    EXPECT_FALSE(client.Get("http://127.0.0.1:" + std::to_string(ClosedLocalPort()) + "/x").Succeeded());
}

TEST(CurlHttpClient, RefusesOtherSchemes) {
    LocalServer server;
    server.Serve("/x", "hello");
    // Cutting off the scheme and host leaves the port, so the ftp address below points at a server
    // that is listening and its refusal is not just a failed connection.
    const std::string port = server.Url("").substr(std::string("http://127.0.0.1:").size());
    CurlHttpClient client(kSmallLimits);
    EXPECT_FALSE(client.Get("file:///etc/hostname").Succeeded());
    EXPECT_FALSE(client.Get("ftp://127.0.0.1:" + port + "/x").Succeeded());
    EXPECT_FALSE(client.Get("").Succeeded());
    // The same client and server work over HTTP, which rules out a broken set-up as the cause of
    // the three failures.
    EXPECT_TRUE(client.Get(server.Url("/x")).Succeeded());
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    // The steady clock does not jump when the system time is set, so the measured durations stay
    // meaningful.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The client's own limit is 10 s; the deadline leaves half a second, and the request takes no more.
TEST(CurlHttpClientDeadline, CutsTheRequestToTheTimeLeft) {
    SilentServer silent;
    CurlHttpClient client;
    Deadline deadline;
    deadline.SetFromNow(500ms);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(client.GetBefore(silent.Url("/stalled.png"), deadline).Succeeded());
    // The lower bound shows that the request really waited instead of failing at once, with 0.1 s
    // of tolerance. The upper one stays far below the client's own 10 s.
    EXPECT_GE(secondsSince(start), 0.4);
    EXPECT_LT(secondsSince(start), 2.0);
}

TEST(CurlHttpClientDeadline, PassedDeadlineAsksNothing) {
    LocalServer server;
    server.Serve("/page.htm", "page");
    CurlHttpClient client;
    Deadline deadline;
    deadline.ExpireNow();
    EXPECT_FALSE(client.GetBefore(server.Url("/page.htm"), deadline).Succeeded());
    // The page is there to be had, so zero hits mean that the request was dropped before it
    // reached the server.
    EXPECT_EQ(server.Hits("/page.htm"), 0);
    // A second deadline on the same client succeeds: the refusal belonged to the deadline passed
    // in, not to the client.
    Deadline later;
    later.SetFromNow(5000ms);
    EXPECT_EQ(client.GetBefore(server.Url("/page.htm"), later).body, "page");
}

// Moved to now from another thread (a shut-down), the deadline ends a transfer already waiting:
// the server holds its answer, and the deadline moves once the request has reached it.
TEST(CurlHttpClientDeadline, ExpiringDuringATransferEndsIt) {
    LocalServer server;
    server.Answer("/stalled.htm", Reply::Slow("late"));
    CurlHttpClient client;
    Deadline deadline;
    // 20 s is longer than the client's own limit, so the deadline cannot end the transfer unless
    // it is moved.
    deadline.SetFromNow(20000ms);
    const auto start = std::chrono::steady_clock::now();
    // GetBefore blocks this thread, so the change has to come from another one. Waiting for the
    // hit first makes sure that a running transfer is cut, not a request that never started.
    std::thread expire([&] {
        server.WaitForHit("/stalled.htm", 5s);
        deadline.ExpireNow();
    });
    EXPECT_FALSE(client.GetBefore(server.Url("/stalled.htm"), deadline).Succeeded());
    // The thread uses the server and the deadline by reference, so it must have finished before
    // they go out of scope; destroying a thread that is still joinable would end the program.
    expire.join();
    EXPECT_EQ(server.Hits("/stalled.htm"), 1);
    EXPECT_LT(secondsSince(start), 2.5);
}


}  // namespace
}  // namespace zelmora::ads
