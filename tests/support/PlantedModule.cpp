// A module another user might plant where the program looks for code: loading it runs its
// constructor, which leaves a file at the path ZELMORA_PLANTED_MARKER names. A test that finds
// no such file knows the module was never loaded.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace {

__attribute__((constructor)) void leaveMarker() {
    const char* marker = std::getenv("ZELMORA_PLANTED_MARKER");
    if (marker == nullptr) return;
    const int fd = ::open(marker, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
}

}  // namespace
