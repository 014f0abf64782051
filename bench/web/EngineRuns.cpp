// The engine's worksheet alone, compiled to WebAssembly for bench/web/bench_site.mjs: the work
// of bench_engine's worksheet benchmarks, timed from JavaScript by CPU time, so that the two
// builds of the engine are compared without the page's bindings in between.
#include <emscripten/emscripten.h>

#include "engine/ConfigLines.h"
#include "engine/RaizQuadrada.h"

// Writes the worksheet of the radicand `runs` times in the number format; returns the bytes
// written, so that no run can be left out.
extern "C" EMSCRIPTEN_KEEPALIVE double worksheetRuns(const char* format, double radicand, int runs) {
    zelmora::engine::ConfigLines() = {format};
    double written = 0;
    for (int run = 0; run < runs; ++run) written += static_cast<double>(zelmora::engine::RaizQuadrada(radicand).size());
    return written;
}
