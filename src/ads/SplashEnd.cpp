/*
 * Position 90 gives 100, and the call after that closes.
 */
#include "ads/SplashEnd.h"

namespace zelmora::ads {

SplashEndStep Timer_Fim_ApresentacaoStep(int position) {
    if (position >= 100) return {true, position};
    return {false, position + 10};
}

}  // namespace zelmora::ads
