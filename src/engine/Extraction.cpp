#include "engine/Extraction.h"

#include "engine/DigitTextArithmetic.h"
#include "engine/DigitTexts.h"
#include "engine/ExtractionSteps.h"

#if ZELMORA_WITH_GMP
#include <gmpxx.h>
#endif

#include <cstdint>
#include <cstring>

namespace zelmora::engine {
namespace {

// Step values stay below 200r + 100, so machine integers hold every calculation of up to
// 17 pairs (r < 10^16); longer ones use GMP's natural numbers, or digit texts where the build
// has no GMP.
constexpr int MachinePairLimit = 17;

// The numbers of one step after the root so far and the remainder so far: the step value
// (remainder x 100 + pair) and the largest digit d with (20r + d) x d within it.
class MachineArithmetic {
public:
    MachineArithmetic(int firstDigit, int firstRemainder)
        : root_(static_cast<std::uint64_t>(firstDigit)), remainder_(static_cast<std::uint64_t>(firstRemainder)) {}

    void work(unsigned pair, ExtractionStep& step) {
        const std::uint64_t value = remainder_ * 100 + pair;
        const std::uint64_t base = 20 * root_;
        unsigned d = 9;
        while (d > 0 && (base + d) * d > value) --d;
        const std::uint64_t product = (base + d) * d;
        remainder_ = value - product;
        step.digit = static_cast<int>(d);
        step.doubledRoot = std::to_string(2 * root_);
        step.trialDivisor = std::to_string(base + d);
        step.product = std::to_string(product);
        step.remainder = std::to_string(remainder_);
        root_ = root_ * 10 + d;
    }

private:
    std::uint64_t root_;
    std::uint64_t remainder_;
};

#if ZELMORA_WITH_GMP
// The same on GMP's numbers, worked in place so that no step allocates once the numbers have
// grown. Only the remainder's text is written from its number: the other texts follow from
// texts already written, which costs far less than writing a long number in decimal.
class BigArithmetic {
public:
    BigArithmetic(int firstDigit, int firstRemainder)
        : root_(static_cast<unsigned long>(firstDigit)),
          remainder_(static_cast<unsigned long>(firstRemainder)),
          doubledText_(std::to_string(2 * firstDigit)) {}

    void work(unsigned pair, ExtractionStep& step) {
        mpz_mul_ui(value_.get_mpz_t(), remainder_.get_mpz_t(), 100);
        mpz_add_ui(value_.get_mpz_t(), value_.get_mpz_t(), pair);
        mpz_mul_ui(base_.get_mpz_t(), root_.get_mpz_t(), 20);
        const unsigned d = largestDigit();
        mpz_add_ui(trial_.get_mpz_t(), base_.get_mpz_t(), d);
        mpz_mul_ui(product_.get_mpz_t(), trial_.get_mpz_t(), d);
        mpz_sub(remainder_.get_mpz_t(), value_.get_mpz_t(), product_.get_mpz_t());

        step.digit = static_cast<int>(d);
        step.doubledRoot = doubledText_;
        // 20r + d is 2r with the digit written after it.
        step.trialDivisor = sgn(root_) > 0 ? step.doubledRoot + static_cast<char>('0' + d) : std::to_string(d);
        MultiplyByDigit(step.trialDivisor, d, step.product);
        writeText(remainder_, step.remainder);
        AppendDoubledDigit(doubledText_, d);
        mpz_mul_ui(root_.get_mpz_t(), root_.get_mpz_t(), 10);
        mpz_add_ui(root_.get_mpz_t(), root_.get_mpz_t(), d);
    }

private:
    // value / 20r bounds the digit from above and nearly always is the digit, so a step or two
    // down are tried instead of every digit from 1 up.
    unsigned largestDigit() {
        unsigned d = 9;
        if (sgn(base_) > 0) {
            mpz_tdiv_q(trial_.get_mpz_t(), value_.get_mpz_t(), base_.get_mpz_t());
            if (mpz_cmp_ui(trial_.get_mpz_t(), 9) < 0) d = static_cast<unsigned>(mpz_get_ui(trial_.get_mpz_t()));
        }
        for (; d > 0; --d) {
            mpz_add_ui(trial_.get_mpz_t(), base_.get_mpz_t(), d);
            mpz_mul_ui(trial_.get_mpz_t(), trial_.get_mpz_t(), d);
            if (mpz_cmp(trial_.get_mpz_t(), value_.get_mpz_t()) <= 0) break;
        }
        return d;
    }

    static void writeText(const mpz_class& number, std::string& text) {
        text.resize(mpz_sizeinbase(number.get_mpz_t(), 10) + 1);
        mpz_get_str(text.data(), 10, number.get_mpz_t());
        // The size given for base 10 may be one more than the digits written.
        text.resize(std::strlen(text.c_str()));
    }

    mpz_class root_, remainder_, value_, base_, trial_, product_;
    std::string doubledText_;  // 2r
};
#else
using BigArithmetic = DigitTextArithmetic;
#endif

}  // namespace

Extraction ExtractSquareRoot(std::string_view pairText, std::string_view decimalSymbol) {
    return ExtractSquareRootWith(pairText, decimalSymbol, ExtractionStop{});
}

Extraction ExtractSquareRootWith(std::string_view pairText, std::string_view decimalSymbol, const ExtractionStop& stop,
                                 ExtractionArithmetic arithmetic) {
    if (arithmetic == ExtractionArithmetic::Portable)
        return ExtractWith<DigitTextArithmetic>(pairText, decimalSymbol, stop);
    const int pairs = static_cast<int>(pairText.size() + 1) / 3;
    if (pairs <= MachinePairLimit) return ExtractWith<MachineArithmetic>(pairText, decimalSymbol, stop);
    return ExtractWith<BigArithmetic>(pairText, decimalSymbol, stop);
}

}  // namespace zelmora::engine
