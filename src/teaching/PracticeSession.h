// A practice of one radicand, as a question-and-answer dialogue that the practice window and
// the terminal both drive: for every step the learner gives the root digit, the product and
// the remainder. A right answer moves on; a wrong one gets the next hint for that question (see
// PracticeHints), and a wrong answer after two hints shows the step and the practice goes on.
// The score counts the steps answered right at the first try. With the full steps asked, every
// step after the first begins with the number brought down and the doubled root.
#pragma once

#include <string>
#include <string_view>

#include "teaching/StepTrials.h"

namespace zelmora::teaching {

// A radicand of a few pairs of digits (2 to 9999) for a practice, picked by the seed.
double RandomPracticeRadicand(unsigned seed);

enum class Verdict { Right, Wrong, StepShown, NotANumber };

struct Feedback {
    Verdict verdict = Verdict::NotANumber;
    std::string message;  // cp1252, language in force
};

class PracticeSession {
public:
    static constexpr int MaxHints = 2;  // per question

    // A non-negative radicand, in the number format in force.
    explicit PracticeSession(double radicand);

    // An extraction made elsewhere (the exact digits, the school grids) and its worksheet.
    PracticeSession(ExplainedExtraction x, std::string worksheet);
    // What the question asks: 0 the root digit, 1 the product, 2 the remainder, 3 the number
    // brought down, 4 the doubled root.
    int AskedPart() const { return static_cast<int>(asked_); }

    // Whether the learner also brings down each pair and doubles the root; set before the first
    // answer.
    void AskFullSteps(bool on);

    bool Finished() const { return step_ >= StepCount(); }
    // The question waiting for an answer; empty once finished.
    std::string Question() const;
    // Takes one typed answer (blanks around it do not count).
    Feedback Answer(std::string_view typed);

    int StepCount() const { return static_cast<int>(x_.steps.size()) + 1; }
    int CurrentStep() const { return step_ + 1; }
    int Score() const { return score_; }
    std::string ScoreText() const;
    // The whole worksheet of the radicand, plain.
    const std::string& Worksheet() const { return worksheet_; }
    const ExplainedExtraction& Extraction() const { return x_; }

private:
    enum class Asked { Digit, Product, Remainder, BroughtDown, Doubled };

    std::string expected() const;
    std::string hint(std::string_view answer) const;
    std::string shownStep() const;
    void moveOn();
    Asked nextAsked() const;
    std::string remainderBefore() const;

    ExplainedExtraction x_;
    std::string worksheet_;
    int step_ = 0;
    Asked asked_ = Asked::Digit;
    int wrongInStep_ = 0;
    int wrongInQuestion_ = 0;
    int score_ = 0;
    bool fullSteps_ = false;
};

}  // namespace zelmora::teaching
