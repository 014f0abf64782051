// The engine alone in a streaming loop: one radicand per line of standard input, its worksheet
// written at once. The baseline the tool's --worksheet batch path is measured against
// (bench/cli_batch.sh), since the engine benchmarks cannot see the tool's own work.
#include <iostream>
#include <string>

#include "engine/ConfigLines.h"
#include "engine/RaizQuadrada.h"

int main() {
    using namespace zelmora;
    engine::ConfigLines() = {",2N.10"};
    std::ios::sync_with_stdio(false);
    bool first = true;
    for (std::string line; std::getline(std::cin, line);) {
        if (line.empty()) continue;
        if (!first) std::cout << "\n";
        first = false;
        std::cout << engine::RaizQuadrada(engine::PCFormatNum(line));
    }
    return std::cout ? 0 : 1;
}
