// How long opening a document takes: every stored calculation is recalculated and its block
// appended, so the time must grow linearly with the number of calculations: the time per
// calculation stays flat from 1,000 to 100,000.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "document/CalculationDocument.h"
#include "engine/ConfigLines.h"
#include "base/TextLines.h"

namespace {

using namespace zelmora;

// Opens the one file it was given, without asking anything.
class OpenOnly : public document::DocumentUi {
public:
    explicit OpenOnly(std::string path) : path_(std::move(path)) {}
    document::Answer AskYesNoCancel(const std::string&, const std::string&) override { return document::Answer::No; }
    std::optional<std::string> ChooseOpenFile(const std::string&, const std::string&, const std::string&) override {
        return path_;
    }
    std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&, const std::string&,
                                              const std::string&) override {
        return std::nullopt;
    }

private:
    std::string path_;
};

// n calculations of radicands from 3 to millions, with and without decimals.
std::string documentFile(int n) {
    base::Lines lines{std::to_string(n)};
    for (int k = 1; k <= n; ++k) {
        lines.push_back(std::to_string(k));
        lines.push_back(std::to_string(k * 397 + 3) + (k % 3 == 0 ? ",25" : ""));
    }
    const std::string path =
        (std::filesystem::temp_directory_path() / ("zelmora-bench-" + std::to_string(n) + ".zlr_sqr")).string();
    base::WriteLinesFile(path, lines);
    return path;
}

void openDocument(benchmark::State& state) {
    engine::ConfigLines() = {",2N.10"};
    const std::string path = documentFile(static_cast<int>(state.range(0)));
    OpenOnly ui(path);
    for (auto _ : state) {
        document::CalculationDocument doc;
        benchmark::DoNotOptimize(doc.Open(ui));
        benchmark::DoNotOptimize(doc.ResultText().size());
    }
    // Flat from 1,000 to 100,000 calculations is the target.
    state.counters["per_calculation"] =
        benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    std::filesystem::remove(path);
}

BENCHMARK(openDocument)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
