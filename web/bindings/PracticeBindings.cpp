// Practice as the practice window runs it: a session over one radicand, its state and the
// feedback on each answer; a negative radicand gives no session, only its message.
#include <emscripten/bind.h>

#include <optional>
#include <string>

#include "base/Cp1252.h"
#include "engine/ConfigLines.h"
#include "teaching/ChosenPractice.h"
#include "teaching/PracticeSession.h"
#include "teaching/TeachingTexts.h"
#include "web/bindings/WebBytes.h"
#include "web/bindings/WebOptions.h"

namespace zelmora::web {
namespace {

// With no session, the fields from question on keep these defaults: empty texts, zero steps and
// not finished.
struct PracticeState {
    std::string refusal, title, question;
    bool finished = false;
    std::string score;
    int step = 0, steps = 0;
    std::string worksheet;
};

struct FeedbackShown {
    std::string verdict, message;
};

// The page compares these words, so they are not translated. The switch has no default, which lets
// a compiler warn when a new Verdict is missing; the last return covers values outside the enum.
const char* verdictName(teaching::Verdict verdict) {
    switch (verdict) {
        case teaching::Verdict::Right: return "right";
        case teaching::Verdict::Wrong: return "wrong";
        case teaching::Verdict::StepShown: return "shown";
        case teaching::Verdict::NotANumber: return "nan";
    }
    return "nan";
}

class WebPractice {
public:
    // InForce runs in the initialiser, before the body reads the number or asks for a message, as
    // both depend on the options in force.
    WebPractice(const std::string& typed, const emscripten::val& options) : options_(InForce(options)) {
        const std::string text = TypedText(typed);
        const teaching::RevealChoices choices{options_.exactRootPlaces, options_.layout};
        // The sign is tested first, so a negative radicand gets its own message and never reaches
        // PracticeRefusal.
        if (engine::PCFormatNum(text) < 0) {
            refusal_ = teaching::PracticeNegative();
            return;
        }
        // An empty answer means the radicand is accepted; any other text is kept for State and
        // session_ stays empty.
        refusal_ = teaching::PracticeRefusal(text, choices);
        if (!refusal_.empty()) return;
        // The same text and choices that passed the check are used here.
        session_.emplace(teaching::PracticeTyped(text, choices));
        title_ = teaching::PracticeOf(teaching::PracticeRadicandShown(text, choices));
    }

    // Builds a fresh copy each time, so the page must call it again after an answer to see the new
    // question and score.
    PracticeState State() const {
        // Options in force are shared by the whole module, and another call may have replaced them
        // since.
        PutInForce(options_);
        PracticeState state;
        state.refusal = ShownString(refusal_);
        state.title = ShownString(title_);
        if (!session_) return state;
        state.question = ShownString(session_->Question());
        state.finished = session_->Finished();
        state.score = ShownString(session_->ScoreText());
        state.step = session_->CurrentStep();
        state.steps = session_->StepCount();
        state.worksheet = ShownString(session_->Worksheet());
        return state;
    }

    FeedbackShown Answer(const std::string& typed) {
        PutInForce(options_);
        // Without a session the verdict is an empty string, none of the names from verdictName.
        if (!session_) return {};
        const teaching::Feedback given = session_->Answer(TypedText(typed));
        return {verdictName(given.verdict), ShownString(given.message)};
    }

private:
    // Never reassigned after construction, so other options need a new object.
    WebOptions options_;
    std::optional<teaching::PracticeSession> session_;
    std::string refusal_, title_;
};

// InForce is called only for its effect: PFormatNum then writes the number in the page's chosen
// format.
std::string practiceRadicand(unsigned seed, const emscripten::val& options) {
    InForce(options);
    return base::Utf8FromCp1252(engine::PFormatNum(teaching::RandomPracticeRadicand(seed)));
}

}  // namespace
}  // namespace zelmora::web

EMSCRIPTEN_BINDINGS(practice) {
    using namespace zelmora::web;
    emscripten::value_object<PracticeState>("PracticeState")
        .field("refusal", &PracticeState::refusal)
        .field("title", &PracticeState::title)
        .field("question", &PracticeState::question)
        .field("finished", &PracticeState::finished)
        .field("score", &PracticeState::score)
        .field("step", &PracticeState::step)
        .field("steps", &PracticeState::steps)
        .field("worksheet", &PracticeState::worksheet);
    // JavaScript knows FeedbackShown as Feedback.
    emscripten::value_object<FeedbackShown>("Feedback")
        .field("verdict", &FeedbackShown::verdict)
        .field("message", &FeedbackShown::message);
    emscripten::class_<WebPractice>("Practice")
        .constructor<const std::string&, const emscripten::val&>()
        .function("state", &WebPractice::State)
        .function("answer", &WebPractice::Answer);
    emscripten::function("practiceRadicand", &practiceRadicand);
}
