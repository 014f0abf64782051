// Shared pieces of the advertising tests: a fresh program folder per test, and a main
// window stand-in whose timers run on a simulated clock, so rotations are driven tick by
// tick without waiting.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ads/Advertising.h"
#include "ads/AdvertisingHost.h"
#include "ads/HttpClient.h"
#include "support/ScratchFolder.h"

namespace zelmora::ads::testing {

// A new empty program folder with Publ/TMP, removed at the end of the test.
class ProgramFolder {
public:
    ProgramFolder();

    const std::filesystem::path& Path() const { return folder_.Path(); }
    void Write(const std::string& relativePath, const std::string& bytes) const;
    std::optional<std::string> Read(const std::string& relativePath) const;
    bool Exists(const std::string& relativePath) const;

private:
    support::ScratchFolder folder_;
};

// LC.INI for English in Brazil and one local English page, the folder of the online start-ups.
void WriteEnglishForBrazilWithOneLocalPage(const ProgramFolder& program);

// Passes every request on and remembers its address.
class RecordingClient : public HttpClient {
public:
    explicit RecordingClient(HttpClient& inner) : inner_(inner) {}
    HttpResult Get(const std::string& address) override {
        requested.push_back(address);
        return inner_.Get(address);
    }
    std::vector<std::string> requested;

private:
    HttpClient& inner_;
};

struct ShownPage {
    long long atMs;
    std::string file;  // relative to the program folder
    std::string html;
};

class SimulatedWindow : public AdvertisingHost {
public:
    struct Timer {
        long long intervalMs;
        bool running = false;
        long long nextFireMs = 0;
    };

    explicit SimulatedWindow(std::filesystem::path programFolder) : programFolder_(std::move(programFolder)) {}

    void Attach(Advertising& advertising) { advertising_ = &advertising; }

    // Part of the window's first show: a new splash at 0 that the start-up will end.
    void ShowSplash();

    // Fires every timer that falls due up to the given time, in time order.
    void RunUntil(long long ms);
    long long Now() const { return nowMs_; }

    void StartOfflineTimer() override { start(offline); }
    void StopOfflineTimer() override { offline.running = false; }
    void StartOnlineTimer() override { start(online); }
    void StopOnlineTimer() override { online.running = false; }
    void AdvanceSplash(int amount) override;
    void CloseSplash() override;
    void StartSplashEndTimer() override { start(splashEnd); }
    bool LanguageSetupPending() const override { return languageSetupPending; }
    void OpenLanguageDialog() override { languageDialogOpenings.push_back(nowMs_); }
    void ShowPage(const std::string& file, const std::string& html) override;

    Timer offline{10000};
    Timer online{15000};
    Timer splashEnd{900};

    bool languageSetupPending = false;
    bool splashOpen = false;
    int splashPosition = 0;
    std::vector<int> splashPositions;  // the bar after each change made by the start-up
    std::optional<long long> splashClosedAtMs;
    std::vector<long long> languageDialogOpenings;
    std::vector<ShownPage> shown;

private:
    void start(Timer& timer);
    void splashEndTick();

    std::filesystem::path programFolder_;
    Advertising* advertising_ = nullptr;
    long long nowMs_ = 0;
};

}  // namespace zelmora::ads::testing
