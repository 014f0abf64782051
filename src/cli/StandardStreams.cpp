/*
 * Gives "-" its meaning as a file name and turns a document on standard input into a temporary
 * file. StandardStreamProblem finds streams asked to serve twice. StandardInputDocument reads its
 * stream to the end, writes the bytes under a unique name and removes the file when it is
 * destroyed, so the object has to outlive every use of Path().
 */
#include "cli/StandardStreams.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <istream>
#include <iterator>
#include <vector>

#include "base/FileError.h"

namespace zelmora::cli {
namespace {

constexpr const char* StandardOutputPath = "/dev/stdout";

bool readsStandardInputRadicands(const Options& options) {
    for (const std::string& radicand : options.radicands)
        if (radicand == StandardInputRadicand) return true;
    return false;
}

std::string temporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset.
    return folder != nullptr && folder[0] != '\0' ? folder : "/tmp";
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        // A signal that interrupts the call before anything is written is no failure, so the same
        // bytes are tried again. A short write just moves the position on.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool IsStandardStream(const std::optional<std::string>& path) { return path && *path == StandardStreamPath; }

std::string StandardStreamProblem(const Options& options) {
    if (IsStandardStream(options.rtfPath) && IsStandardStream(options.pdfPath))
        return "--rtf - and --pdf - would both write to standard output; name a file for one of them";
    // The document is read to the end of the stream, which would leave no lines for the radicands.
    if (IsStandardStream(options.openPath) && readsStandardInputRadicands(options))
        return "--open - reads the document from standard input, so the radicands cannot come from it too";
    return {};
}

std::string OutputTarget(const std::string& path) { return path == StandardStreamPath ? StandardOutputPath : path; }

std::string ShownFileName(const std::string& path, bool input) {
    if (path != StandardStreamPath) return path;
    return input ? "standard input" : "standard output";
}

StandardInputDocument::StandardInputDocument(std::istream& in) {
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string name = (std::filesystem::path(temporaryFolder()) / "zelmora-sqrt-cli-XXXXXX").string();
    std::vector<char> pattern(name.begin(), name.end());
    // mkstemp replaces the X's in place and needs a writable, zero-terminated buffer; the final
    // name is read back from it.
    pattern.push_back('\0');
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) throw base::FileError("standard input: " + std::string(std::strerror(errno)));
    path_ = pattern.data();
    const bool complete = writeAll(fd, bytes);
    // Kept before close, which may set errno itself.
    const int error = errno;
    ::close(fd);
    if (!complete) {
        // The destructor does not run for an object whose constructor throws, so the partial file
        // is removed here.
        std::filesystem::remove(path_);
        throw base::FileError("standard input: " + std::string(std::strerror(error)));
    }
}

StandardInputDocument::~StandardInputDocument() {
    std::error_code ignored;
    // The overload with an error code does not throw on a failed removal, which in a destructor
    // would end the program.
    std::filesystem::remove(path_, ignored);
}

}  // namespace zelmora::cli
