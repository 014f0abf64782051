// The advertising start-up of the window against a server whose pictures all stall: it ends by
// its deadline as a failed start-up, and all the while the window keeps handling its events and
// the user's input. The deadline is one second here instead of the program's 15 s.
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>

#include "support/LocalServer.h"
#include "MainWindowTestSupport.h"
#include "ads/AdAddresses.h"
#include "ads/CurlHttpClient.h"
#include "base/TextLines.h"

namespace zelmora::ui {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using testing_support::MainWindowTest;

double secondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// The configured server's address answered by the test's server on 127.0.0.1, through the
// program's libcurl client with its own limits (3 s to connect, 10 s in all).
class ConfiguredAddressOnLoopback : public ads::HttpClient {
public:
    explicit ConfiguredAddressOnLoopback(std::string localBase) : localBase_(std::move(localBase)) {}
    ads::HttpResult Get(const std::string& address) override { return curl_.Get(local(address)); }
    ads::HttpResult GetBefore(const std::string& address, const ads::Deadline& deadline) override {
        return curl_.GetBefore(local(address), deadline);
    }

private:
    std::string local(const std::string& address) const {
        const std::string configured = ads::ConfiguredAdBaseAddress();
        if (address.rfind(configured, 0) != 0) return address;
        return localBase_ + address.substr(configured.size());
    }
    std::string localBase_;
    ads::CurlHttpClient curl_;
};

class MainWindowStalledServer : public MainWindowTest {
protected:
    void BeforeWindow() override {
        fs::copy(fs::path(ZELMORA_DIST_DIR) / "Publ", "Publ", fs::copy_options::recursive);
        base::WriteFileAtomically("LC.INI", "EN\r\nBR\r\n");
        std::string page = "<p>Offer</p>";
        for (int k = 1; k <= 4; ++k) page += "<img src=\"" + silent.Url("/pic" + std::to_string(k) + ".png") + "\">";
        server.Serve("/zelmora/publ/va01/va01-br.htm", "1\r\n\r\n" + server.Url("/one.htm") + "\r\n");
        server.Serve("/one.htm", page);
        http = std::make_unique<ConfiguredAddressOnLoopback>(server.Url("/zelmora/publ/"));
    }

    ads::testing::LocalServer server;
    ads::testing::SilentServer silent;
};

TEST_F(MainWindowStalledServer, StartupEndsByItsDeadlineWithTheWindowResponsive) {
    window->SetAdStartupTimeLimit(std::chrono::milliseconds(1000));
    Clock::time_point lastTick = Clock::now();
    double longestPause = 0;
    QTimer ticker;
    ticker.setInterval(20);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const Clock::time_point now = Clock::now();
        longestPause = std::max(longestPause, secondsBetween(lastTick, now));
        lastTick = now;
    });
    std::optional<Clock::time_point> calculatedAt;
    QTimer::singleShot(200, window.get(), [&] {
        Find<QLineEdit>("Edit_Valor01")->setText(QStringLiteral("39601"));
        Find<QPushButton>("Button_Calcular")->click();
        calculatedAt = Clock::now();
    });

    const Clock::time_point start = Clock::now();
    lastTick = start;
    ticker.start();
    FireTimer("Timer_Ini_Publ");
    const Clock::time_point end = Clock::now();
    ticker.stop();

    EXPECT_GE(secondsBetween(start, end), 0.9);
    EXPECT_LT(secondsBetween(start, end), 5.0) << "one stalled picture alone would take 10 s";
    EXPECT_LT(longestPause, 0.5) << "the window stopped handling its events";
    ASSERT_TRUE(calculatedAt.has_value());
    EXPECT_LT(*calculatedAt, end) << "the click waited for the start-up";
    EXPECT_NE(EditorText().find("199"), std::string::npos) << "the calculation asked during the start-up was done";
    EXPECT_TRUE(TimerActive("HTML_Publ_Off_Line_Timer"));
    EXPECT_FALSE(TimerActive("HTML_Publ_On_Line_Timer"));
    EXPECT_TRUE(TimerActive("Timer_Fim_Apresentacao"));
}

}  // namespace
}  // namespace zelmora::ui
