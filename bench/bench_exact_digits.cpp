// The exact digits worksheet of the root of 2 to 100 and to 1,000 places, the whole text, on
// GMP's numbers and on digit texts alone, beside the time to copy the same bytes with memcpy in
// the same run (target: the worksheet within 10 times the copy), into memory already in use and
// into a new text.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstring>
#include <string>

#include "engine/ConfigLines.h"
#include "engine/ExactWorksheet.h"

namespace {

using namespace zelmora::engine;

ExactCalculation calculation(int places, ExtractionArithmetic arithmetic) {
    const NumberFormat format = DecodeNumberFormat(DefaultNumberFormatCode);
    return CalculateExact(ReadExactNumber("2", format), places, format, {}, arithmetic);
}

void worksheet(benchmark::State& state, ExtractionArithmetic arithmetic) {
    ConfigLines() = {std::string(DefaultNumberFormatCode)};
    const int places = static_cast<int>(state.range(0));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = ExactWorksheet(calculation(places, arithmetic));
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void copyOfTheText(benchmark::State& state) {
    ConfigLines() = {std::string(DefaultNumberFormatCode)};
    const std::string text = ExactWorksheet(calculation(static_cast<int>(state.range(0)), ExtractionArithmetic::Best));
    std::string copy(text.size(), '\0');
    for (auto _ : state) {
        std::memcpy(copy.data(), text.data(), text.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}

// The same copy into a text of its own each time: what any new text of that size costs, its
// memory taken from the system page by page, as the worksheet's own is.
void newCopyOfTheText(benchmark::State& state) {
    ConfigLines() = {std::string(DefaultNumberFormatCode)};
    const std::string text = ExactWorksheet(calculation(static_cast<int>(state.range(0)), ExtractionArithmetic::Best));
    for (auto _ : state) {
        std::string copy(text);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}

BENCHMARK_CAPTURE(worksheet, gmp, ExtractionArithmetic::Best)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(worksheet, digit_texts, ExtractionArithmetic::Portable)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(copyOfTheText)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(newCopyOfTheText)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

// glibc maps a large block anew or keeps it depending on the sizes freed before it (its mmap
// threshold moves), so a benchmark would pay the kernel's page faults or not depending on the
// ones run before it. Every block up to 32 MiB comes from the heap and stays there, so that
// each measures its own work.
int main(int argc, char** argv) {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
