// The advertising core's view of the main window. The window builds one of these from its
// timers, its splash and language-dialog operations and its advertising panel, then forwards
// the timer ticks to Ads(); the core calls back here to start and stop those timers, drive the
// splash and show pages in the panel.
#pragma once

#include <functional>

#include "ads/Advertising.h"
#include "ads/AdvertisingHost.h"
#include "ads/HttpClient.h"
#include "ads/PublFolder.h"
#include "ui/sidepanel/ResponsiveHttpClient.h"

class QTimer;

namespace zelmora::ui {

class AdvertisingPanel;

// What the main window lends; every part must outlive the adapter.
struct AdvertisingWindowParts {
    QTimer& HTML_Publ_Off_Line_Timer;
    QTimer& HTML_Publ_On_Line_Timer;
    QTimer& Timer_Fim_Apresentacao;
    std::function<void(int amount)> advanceSplashBar;  // the splash shown now; nothing when none
    std::function<void()> closeSplash;                 // close and destroy the splash shown now
    std::function<bool()> languageSetupPending;
    std::function<void()> openLanguageDialog;  // exactly as the Language menu item does
    AdvertisingPanel& IpHtmlPanel_Publicidade;
};

class AdvertisingHostAdapter : public ads::AdvertisingHost {
public:
    // Also makes the panel take its pictures from the advertising core. The core's requests go
    // through `http` on a thread of their own while the window goes on handling its events.
    AdvertisingHostAdapter(AdvertisingWindowParts parts, ads::HttpClient& http,
                           ads::PublFolder folder = ads::PublFolder());
    AdvertisingHostAdapter(const AdvertisingHostAdapter&) = delete;
    AdvertisingHostAdapter& operator=(const AdvertisingHostAdapter&) = delete;

    ads::Advertising& Ads() { return ads_; }

    void StartOfflineTimer() override;
    void StopOfflineTimer() override;
    void StartOnlineTimer() override;
    void StopOnlineTimer() override;
    void AdvanceSplash(int amount) override;
    void CloseSplash() override;
    void StartSplashEndTimer() override;
    bool LanguageSetupPending() const override;
    void OpenLanguageDialog() override;
    void ShowPage(const std::string& file, const std::string& html) override;

private:
    AdvertisingWindowParts parts_;
    ResponsiveHttpClient http_;
    ads::Advertising ads_;
};

}  // namespace zelmora::ui
