// The advertising panel's state and its operations: the start-up that tries the server and
// falls back to the local pages, the two rotations, and the temporary files of the run.
// Everything runs on the window's thread: the window calls in on its timer events, and
// Advertising calls back through AdvertisingHost. The HTTP client may keep the window's events
// flowing while a request waits, so a start-up can be asked for again, or the window closed,
// in the middle of one.
#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "ads/AdvertisingHost.h"
#include "ads/BufferRegistry.h"
#include "ads/Deadline.h"
#include "ads/HttpClient.h"
#include "ads/Indexes.h"
#include "ads/PublFolder.h"

namespace zelmora::ads {

// "Publ/TMP/Buffer(3).Html": where online page 3 is kept.
std::string PageBufferName(int page);

class Advertising {
public:
    // A server that answers the index check but fails the second request is asked again from
    // the start, at most this many times in one start-up; then the local pages are used.
    static constexpr int kMaxStartupPasses = 3;
    // The whole start-up, every pass and request included, is over by then; what is still
    // missing then makes it a failed start-up, and the local pages are used.
    static constexpr std::chrono::milliseconds kStartupTimeLimit{15000};

    Advertising(AdvertisingHost& host, HttpClient& http, PublFolder folder = PublFolder{});

    // The window showed a new splash window (first show, or after a saved language change).
    void NoteSplashShown() {
        splashShowing_ = true;
        splashShownDuringStartup_ = startupRunning_;
    }
    bool SplashShowing() const { return splashShowing_; }

    // The start-up, run by Timer_Ini_PublTimer with AdBaseAddress, AdPagePath and AdLocaleTag.
    // Asked again while it waits for the server (the window keeps handling events meanwhile),
    // it runs once more right after.
    void Ativar_HTML_Publicidade(const std::string& base, const std::string& path, const std::string& tag);
    void SetStartupTimeLimit(std::chrono::milliseconds limit) { startupTimeLimit_ = limit; }
    // The clock the start-up's deadline reads; tests move one by hand instead of waiting.
    void SetStartupClock(Deadline::Now now) { startupDeadline_.SetClock(std::move(now)); }

    // Rotation ticks, forwarded from the window's timers.
    void HTML_Publ_On_Line_TimerTimer();
    void HTML_Publ_Off_Line_TimerTimer();

    // Shows a local page (a path relative to the program's folder); nothing when it is missing.
    void HTML_Publicidade_Abrir(const std::string& path);

    // The panel's picture loader: the file a picture address names, when it exists.
    std::optional<std::filesystem::path> HTML_Publicidade_NovoGetImage(const std::string& address) const;

    void BufferIncluir(const std::string& path) { buffers_.BufferIncluir(path); }
    void BufferExcluir() { buffers_.BufferExcluir(folder_); }

    // Shut-down: stop both rotations, then empty the temporary files. A start-up under way
    // stops asking the server and does the same when it ends.
    void ShutDown();

    // Read-only state, for the window and for tests.
    int OnlineCount() const { return onlineCount_; }
    int OnlinePosition() const { return onlinePosition_; }
    bool OnlinePageReady(int page) const;
    int OfflineCount() const { return offlineCount_; }
    int OfflinePosition() const { return offlinePosition_; }
    const Lines& OnlineIndex() const { return onlineIndex_; }
    const Lines& OfflineIndex() const { return offlineIndex_; }
    const Lines& UpdateList() const { return updateList_; }
    const std::optional<Lines>& LcIniLines() const { return lcIniLines_; }
    const BufferRegistry& Buffers() const { return buffers_; }
    const PublFolder& Folder() const { return folder_; }

private:
    enum class OnlineOutcome { Rotating, FellBack, RepeatStartup };

    void runStartup(const std::string& indexAddress);
    OnlineOutcome HTML_Publ_On_Line_Indice(const std::string& indexAddress);
    void HTML_Publ_Off_Line_Indice();
    bool downloadPage(int page);
    void fallBackToOffline();
    void advanceSplashFor(int page);

    AdvertisingHost& host_;
    Deadline startupDeadline_;
    DeadlineBoundClient http_;
    PublFolder folder_;
    BufferRegistry buffers_;

    std::chrono::milliseconds startupTimeLimit_ = kStartupTimeLimit;
    bool startupRunning_ = false;
    bool startupAskedAgain_ = false;
    bool shutDownDuringStartup_ = false;
    bool splashShowing_ = false;
    bool splashShownDuringStartup_ = false;
    std::string base_, path_, tag_;

    Lines onlineIndex_;
    int onlineCount_ = 0;
    int onlinePosition_ = 1;
    std::array<bool, kMaxOnlinePages + 1> onlinePageReady_{};
    Lines updateList_;

    std::optional<Lines> lcIniLines_;
    Lines offlineIndex_;
    int offlineCount_ = 0;
    int offlinePosition_ = 1;
};

}  // namespace zelmora::ads
