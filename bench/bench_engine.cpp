// How long one worksheet takes: a small radicand, a 12-digit one at seven places and a
// 300-digit one (beyond 64-bit integers). For the 300-digit one the extraction alone is also
// timed against plain digit-text arithmetic in the same run (target: at least 3 times faster
// than the digit texts for the whole worksheet).
#include <benchmark/benchmark.h>

#include "DigitTextExtraction.h"
#include "engine/ConfigLines.h"
#include "engine/Extraction.h"
#include "engine/NumberFormat.h"
#include "engine/RaizQuadrada.h"

namespace {

using namespace zelmora::engine;

void worksheet(benchmark::State& state, const char* format, double radicand) {
    ConfigLines() = {format};
    for (auto _ : state) benchmark::DoNotOptimize(RaizQuadrada(radicand));
}

BENCHMARK_CAPTURE(worksheet, small_39601, ",2N.10", 39601.0);
BENCHMARK_CAPTURE(worksheet, twelve_digits_7_places, ",7N.10", 123456789012.0);
BENCHMARK_CAPTURE(worksheet, three_hundred_digits, ",2N.10", 1.5e300);

template <class Extract>
void extraction(benchmark::State& state, Extract extract) {
    ConfigLines() = {",2N.10"};
    const RadicandPairs pairs = RadicandPairsInForce(1.5e300);
    for (auto _ : state) benchmark::DoNotOptimize(extract(pairs.text, pairs.decimalSymbol));
}

BENCHMARK_CAPTURE(extraction, three_hundred_digits_engine, ExtractSquareRoot);
BENCHMARK_CAPTURE(extraction, three_hundred_digits_digit_texts, zelmora::bench::ExtractOnDigitTexts);

}  // namespace

BENCHMARK_MAIN();
