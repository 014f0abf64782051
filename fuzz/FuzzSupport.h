// What the fuzz targets share: cutting one input into parts, a private working folder per
// process (so nothing is written anywhere else), and a check that stops the run like a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora::fuzz {

// The input cut at every NUL byte; the parts never hold one.
std::vector<std::string> SplitAtNul(const std::uint8_t* data, std::size_t size);

// The part at index, or an empty text when the input has fewer.
std::string PartOr(const std::vector<std::string>& parts, std::size_t index);

// A new empty folder under the system's temporary folder (/dev/shm when there is one and TMPDIR
// is unset), made the first time it is asked for and removed when the process ends. The working
// directory stays as it is: libFuzzer reads and writes its corpus folders relative to it.
const std::filesystem::path& WorkingFolder();

// Writes bytes to a file of the working folder, replacing it.
void WriteWorkingFile(const std::string& name, std::string_view bytes);

// A broken expectation of the code under test: reported and aborted, so libFuzzer keeps the input.
[[noreturn]] void Fail(const char* what);
inline void Expect(bool condition, const char* what) {
    if (!condition) Fail(what);
}

}  // namespace zelmora::fuzz
