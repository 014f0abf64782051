/*
 * Drives Advertising on a simulated clock. RunUntil picks the timer that is due soonest, moves the
 * clock there and runs its handler, while calls arriving through the AdvertisingHost overrides
 * start or stop timers and record what the tests read later. Attach must come before ShowSplash
 * and before an advertising timer fires, because advertising_ is null until then.
 */
#include "TestSupport.h"

#include <stdexcept>

#include "ads/SplashEnd.h"
#include "support/Bytes.h"

namespace zelmora::ads::testing {
namespace fs = std::filesystem;

ProgramFolder::ProgramFolder() { fs::create_directories(Path() / "Publ" / "TMP"); }

void ProgramFolder::Write(const std::string& relativePath, const std::string& bytes) const {
    support::WriteBytes(Path() / relativePath, bytes);
}

std::optional<std::string> ProgramFolder::Read(const std::string& relativePath) const {
    return support::ReadBytes(Path() / relativePath);
}

bool ProgramFolder::Exists(const std::string& relativePath) const {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as existing. An error ends
    // up in ec and the answer is false.
    return fs::exists(fs::symlink_status(Path() / relativePath, ec));
}

void SimulatedWindow::ShowSplash() {
    splashOpen = true;
    splashPosition = 0;
    splashPositions.clear();
    splashClosedAtMs.reset();
    advertising_->NoteSplashShown();
}

void SimulatedWindow::RunUntil(long long ms) {
    for (;;) {
        Timer* due = nullptr;
        // The strict comparison lets the earlier timer in this list win a tie: at 30000 ms the
        // offline tick (3 x 10000) runs before the online one (2 x 15000).
        for (Timer* timer : {&offline, &online, &splashEnd})
            if (timer->running && timer->nextFireMs <= ms && (!due || timer->nextFireMs < due->nextFireMs))
                due = timer;
        if (!due) break;
        nowMs_ = due->nextFireMs;
        // Moved on before the handler runs, so that a restart inside the handler stands. Added
        // afterwards, a restart at 10000 would give 30000 in place of 20000.
        due->nextFireMs += due->intervalMs;
        if (due == &offline) advertising_->HTML_Publ_Off_Line_TimerTimer();
        if (due == &online) advertising_->HTML_Publ_On_Line_TimerTimer();
        if (due == &splashEnd) splashEndTick();
    }
    nowMs_ = ms;
}

void SimulatedWindow::AdvanceSplash(int amount) {
    if (!splashOpen) throw std::logic_error("the splash bar was advanced with no splash shown");
    splashPosition += amount;
    splashPositions.push_back(splashPosition);
}

void SimulatedWindow::CloseSplash() {
    splashOpen = false;
    splashClosedAtMs = nowMs_;
}

void SimulatedWindow::ShowPage(const std::string& file, const std::string& html) {
    shown.push_back({nowMs_, fs::relative(file, programFolder_).generic_string(), html});
}

void SimulatedWindow::start(Timer& timer) {
    timer.running = true;
    timer.nextFireMs = nowMs_ + timer.intervalMs;
}

// What the window's Timer_Fim_ApresentacaoTimer does.
void SimulatedWindow::splashEndTick() {
    const SplashEndStep step = Timer_Fim_ApresentacaoStep(splashPosition);
    // Set directly and not through AdvanceSplash, so these steps stay out of splashPositions.
    splashPosition = step.position;
    if (!step.closeSplash) return;
    CloseSplash();
    splashEnd.running = false;
    if (languageSetupPending) OpenLanguageDialog();
}

void WriteEnglishForBrazilWithOneLocalPage(const ProgramFolder& program) {
    program.Write("LC.INI", "EN\r\nBR\r\n");
    program.Write("Publ/IndexEN.INI", "1\r\nPubl/EN/Local.html\r\n");
    program.Write("Publ/EN/Local.html", "<p>local</p>");
}

}  // namespace zelmora::ads::testing
