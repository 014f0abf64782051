// The splash window's end when no online page was obtained: Timer_Fim_Apresentacao grows the
// bar by 10 every 900 ms and closes the splash once the bar is full.
#pragma once

namespace zelmora::ads {

struct SplashEndStep {
    bool closeSplash = false;  // close it, stop the timer, and open the language dialog if pending
    int position = 0;          // the bar's new position
};

SplashEndStep Timer_Fim_ApresentacaoStep(int position);

}  // namespace zelmora::ads
