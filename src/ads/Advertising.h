// The advertising panel's state and its operations: the start-up that tries the server and
// falls back to the local pages, the two rotations, and the temporary files of the run.
// Everything runs on the window's thread: the window calls in on its timer events, and
// Advertising calls back through AdvertisingHost.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "ads/AdvertisingHost.h"
#include "ads/BufferRegistry.h"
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

    Advertising(AdvertisingHost& host, HttpClient& http, PublFolder folder = PublFolder{});

    // The window showed a new splash window (first show, or after a saved language change).
    void NoteSplashShown() { splashShowing_ = true; }
    bool SplashShowing() const { return splashShowing_; }

    // The start-up, run by Timer_Ini_PublTimer with AdBaseAddress, AdPagePath and AdLocaleTag.
    void Ativar_HTML_Publicidade(const std::string& base, const std::string& path, const std::string& tag);

    // Rotation ticks, forwarded from the window's timers.
    void HTML_Publ_On_Line_TimerTimer();
    void HTML_Publ_Off_Line_TimerTimer();

    // Shows a local page (a path relative to the program's folder); nothing when it is missing.
    void HTML_Publicidade_Abrir(const std::string& path);

    // The panel's picture loader: the file a picture address names, when it exists.
    std::optional<std::filesystem::path> HTML_Publicidade_NovoGetImage(const std::string& address) const;

    void BufferIncluir(const std::string& path) { buffers_.BufferIncluir(path); }
    void BufferExcluir() { buffers_.BufferExcluir(folder_); }

    // Shut-down: stop both rotations, then empty the temporary files.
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

    OnlineOutcome HTML_Publ_On_Line_Indice(const std::string& indexAddress);
    void HTML_Publ_Off_Line_Indice();
    bool downloadPage(int page);
    void fallBackToOffline();
    void advanceSplashFor(int page);

    AdvertisingHost& host_;
    HttpClient& http_;
    PublFolder folder_;
    BufferRegistry buffers_;

    bool splashShowing_ = false;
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
