// Step by step: the stages of a calculation, each with its rule, its worksheet so far and its
// caption ("Stage 2 of 9").
#include <emscripten/bind.h>

#include <string>

#include "teaching/ChosenReveal.h"
#include "teaching/TeachingTexts.h"
#include "web/bindings/WebBytes.h"
#include "web/bindings/WebOptions.h"
#include "web/bindings/WebValues.h"

namespace zelmora::web {
namespace {

struct StageShown {
    std::string rule, worksheet, caption;
};

struct RevealShown {
    int digitSteps = 0;
    emscripten::val stages = emscripten::val::array();  // StageShown[]
};

RevealShown reveal(const std::string& typed, const emscripten::val& options) {
    // InForce runs first because it sets the number format and language for the whole module; the
    // typed text is then worked under this call's options, not those of an earlier call. Trials,
    // root places and layout go along as arguments.
    const WebOptions read = InForce(options);
    const teaching::Reveal revealed =
        teaching::RevealTyped(TypedText(typed), read.trials, {read.exactRootPlaces, read.layout});
    const int count = static_cast<int>(revealed.stages.size());
    // The count lives outside the lambda, which holds it by reference and raises it before use.
    // ArrayOf visits the stages in order, so with nine stages StageOf gets (1, 9) up to (9, 9).
    int number = 0;
    return {revealed.digitSteps, ArrayOf(revealed.stages, [&number, count](const teaching::RevealStage& stage) {
                return StageShown{ShownString(stage.rule), ShownString(stage.worksheet),
                                  ShownString(teaching::StageOf(++number, count))};
            })};
}

}  // namespace
}  // namespace zelmora::web

EMSCRIPTEN_BINDINGS(steps) {
    using namespace zelmora::web;
    // ArrayOf wraps each StageShown in an emscripten::val, which throws at run time for a type not
    // registered.
    emscripten::value_object<StageShown>("Stage")
        .field("rule", &StageShown::rule)
        .field("worksheet", &StageShown::worksheet)
        .field("caption", &StageShown::caption);
    emscripten::value_object<RevealShown>("Reveal")
        .field("digitSteps", &RevealShown::digitSteps)
        .field("stages", &RevealShown::stages);
    emscripten::function("reveal", &reveal);
}
