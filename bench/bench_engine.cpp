// How long one worksheet takes: a small radicand, a 12-digit one at seven places and a
// 300-digit one (beyond 64-bit integers, worked out on digit texts).
#include <benchmark/benchmark.h>

#include "engine/ConfigLines.h"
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

}  // namespace

BENCHMARK_MAIN();
