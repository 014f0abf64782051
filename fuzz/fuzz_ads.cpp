// Advertising indexes, update lists and pages: a whole start-up against a server whose answers
// come from the input, the offline rotation over an offline index from the input, and shut-down.
// Input: the online index, NUL, the update list, NUL, the offline index, NUL, page 1, NUL,
// page 2, ... Every other address (pictures, updated files) answers its own address.
#include <filesystem>
#include <map>

#include "FuzzSupport.h"
#include "ads/AdAddresses.h"
#include "ads/Advertising.h"
#include "ads/Indexes.h"

using namespace zelmora;

namespace {

// The .invalid domain is reserved and never resolves; InputServer answers the requests here.
constexpr const char* kBase = "http://ads.invalid/zelmora/";

// Ignores every request of the advertising code, so no timer ever runs and the target has to call
// the timer handlers itself.
class NoWindow : public ads::AdvertisingHost {
public:
    void StartOfflineTimer() override {}
    void StopOfflineTimer() override {}
    void StartOnlineTimer() override {}
    void StopOnlineTimer() override {}
    void AdvanceSplash(int) override {}
    void CloseSplash() override {}
    void StartSplashEndTimer() override {}
    bool LanguageSetupPending() const override { return false; }
    void OpenLanguageDialog() override {}
    void ShowPage(const std::string&, const std::string&) override {}
};

// Maps addresses read from the input's own index to the other parts of that input, so the fuzzer
// controls both which addresses are asked for and what they answer.
class InputServer : public ads::HttpClient {
public:
    explicit InputServer(const std::vector<std::string>& parts) {
        const std::string index = fuzz::PartOr(parts, 0);
        answers_[ads::OnlineIndexAddress(ads::AdBaseAddressOf(kBase), ads::AdPagePath, "-br")] = index;
        const ads::Lines lines = base::SplitLines(index);
        // emplace keeps an existing entry: when the index repeats an address, the first answer
        // stored for it stays.
        answers_.emplace(ads::LineOrEmpty(lines, 1), fuzz::PartOr(parts, 1));
        for (std::size_t page = 3; page < parts.size(); ++page)
            answers_.emplace(ads::LineOrEmpty(lines, static_cast<long long>(page - 1)), parts[page]);
    }
    ads::HttpResult Get(const std::string& address) override {
        const auto answer = answers_.find(address);
        // No request fails: an unknown address also gets status 200, with the address itself as
        // the body.
        return {true, 200, "OK", answer != answers_.end() ? answer->second : address};
    }

private:
    std::map<std::string, std::string> answers_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    // Runs once per process, as the working folder is shared by all inputs; the offline index is
    // written anew for each input below.
    static const bool ready = [] {
        fs::create_directories(fuzz::WorkingFolder() / "Publ" / "TMP");
        fuzz::WriteWorkingFile("LC.INI", "EN\r\nBR\r\n");
        return true;
    }();
    static_cast<void>(ready);
    const std::vector<std::string> parts = fuzz::SplitAtNul(data, size);
    const ads::Lines online = base::SplitLines(fuzz::PartOr(parts, 0));
    // The counts are dropped: these calls run the parsers on the raw parts directly, whatever the
    // start-up below does with them.
    ads::OnlinePageCount(online);
    ads::UpdateListCount(base::SplitLines(fuzz::PartOr(parts, 1)));
    ads::OfflinePageCount(base::SplitLines(fuzz::PartOr(parts, 2)));
    fuzz::WriteWorkingFile("Publ/IndexEN.INI", fuzz::PartOr(parts, 2));

    // Declared before advertising, the window and the server are destroyed after it.
    NoWindow window;
    InputServer server(parts);
    ads::Advertising advertising(window, server, ads::PublFolder(fuzz::WorkingFolder()));
    advertising.NoteSplashShown();
    advertising.Ativar_HTML_Publicidade(ads::AdBaseAddressOf(kBase), ads::AdPagePath, "-br");
    // Stands in for the timers NoWindow never starts: three rounds, the online handler before the
    // offline one.
    for (int tick = 0; tick < 3; ++tick) {
        advertising.HTML_Publ_On_Line_TimerTimer();
        advertising.HTML_Publ_Off_Line_TimerTimer();
    }
    advertising.ShutDown();
    for (const std::string& entry : advertising.Buffers().Entries()) {
        if (entry == ads::kBufferAddressError) continue;
        std::error_code ec;
        // A file may be gone or left with zero bytes; anything else, a size that cannot be read
        // included, aborts the run.
        fuzz::Expect(!fs::exists(fuzz::WorkingFolder() / entry, ec) || fs::file_size(fuzz::WorkingFolder() / entry, ec) == 0,
                     "shut-down empties every file of the run");
    }
    return 0;
}
