// Shared by the export tests: a calculation header and a result text shaped like the one the
// main window shows.
#pragma once

#include "base/Cp1252.h"
#include "base/TextLines.h"

#include <string>

namespace zelmora::document::test {

inline std::string header(int number) {
    return std::string("N") + base::Ordinal + "[" + std::to_string(number) + "] Extraction of square root";
}

// A brief explanation followed by three calculation blocks, as the result editor holds it.
inline std::string threeBlockResult() {
    std::string text = "Square root\r\n\r\nDefinition:\r\n   The square root of N[1] is...\r\n\r\n";
    for (int n = 1; n <= 3; ++n) {
        text += header(n) + "\r\n\r\n";
        text += "   V" + std::string(1, base::Macron) + "1.44 = 1.2\r\n";
        text += "   1" + std::string(1, base::Squared) + " = 1  " + base::EmDash + " exact\r\n";
        text += "\r\n" + std::string(41, '=') + "\r\n";
    }
    return text + "\r\n";  // the empty last line after the last block
}

}  // namespace zelmora::document::test
