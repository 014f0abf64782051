#include "engine/Extraction.h"

#include <cstring>

#include "engine/ExtractionWalk.h"

namespace zelmora::engine {
namespace {

// About what a walk keeps: per step, the step text, 20r + d, the product and the remainder,
// each about as long as the root so far.
std::size_t expectedTextSize(int pairs) {
    const auto p = static_cast<std::size_t>(pairs);
    return 2 * p * p + 16 * p + 64;
}

std::string_view kept(TextStore& store, std::string_view text) { return store.keep(text); }

}  // namespace

Extraction ExtractSquareRoot(std::string_view pairText, std::string_view decimalSymbol) {
    return ExtractSquareRootWith(pairText, decimalSymbol, ExtractionStop{});
}

// Every step of the walk is copied into the store; the root digits of all steps share one room.
Extraction ExtractSquareRootWith(std::string_view pairText, std::string_view decimalSymbol, const ExtractionStop& stop,
                                 ExtractionArithmetic arithmetic) {
    ExtractionWalk walk(pairText, decimalSymbol, arithmetic);
    const int pairs = walk.Pairs();
    Extraction x;
    x.firstPair = std::string(pairText.substr(0, 2));
    x.firstDigit = walk.FirstDigit();
    x.firstRemainder = walk.FirstRemainder();

    const auto store = std::make_shared<TextStore>(expectedTextSize(pairs));
    x.texts = store;
    char* const rootDigits = store->room(static_cast<std::size_t>(pairs));
    rootDigits[0] = static_cast<char>('0' + x.firstDigit);
    const auto endsAfter = [&](int worked) {
        if (stop.carryOn && !stop.carryOn(worked, pairs)) return true;
        return stop.exactFrom > 0 && worked >= stop.exactFrom && walk.Remainder() == "0";
    };
    if (!endsAfter(1)) {
        x.steps.reserve(static_cast<std::size_t>(pairs - 1));
        while (const ExtractionStep* next = walk.Next()) {
            ExtractionStep& step = x.steps.emplace_back(*next);
            step.stepText = kept(*store, next->stepText);
            step.rootDigitsBefore = {rootDigits, next->rootDigitsBefore.size()};
            // The walk writes 20r + d as 2r with the digit after it; the copy keeps them so.
            const std::string_view trial =
                kept(*store, std::string_view(next->doubledRoot.data(), next->doubledRoot.size() + 1));
            step.doubledRoot = trial.substr(0, next->doubledRoot.size());
            step.trialDivisor = next->doubledRoot == "0" ? trial.substr(1) : trial;
            step.product = kept(*store, next->product);
            step.remainder = kept(*store, next->remainder);
            rootDigits[step.position - 1] = static_cast<char>('0' + step.digit);
            if (endsAfter(step.position)) break;
        }
    }
    x.rootText = walk.RootText();
    return x;
}

}  // namespace zelmora::engine
