// Writes run in a child process, as another user or with limits of its own, for the file
// writer's tests: the exit status tells what became of the write.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "base/FileError.h"

namespace zelmora::base {

inline constexpr uid_t nobody = 65534;
inline constexpr int childCannotSetUp = 77;

// Runs `write` in a child process and gives its exit status: 0 written, 1 refused with a
// FileError, childCannotSetUp when `prepare` could not set the child up.
inline int ExitStatusOfChild(const std::function<bool()>& prepare, const std::function<void()>& write) {
    const pid_t child = fork();
    if (child == 0) {
        if (!prepare()) _exit(childCannotSetUp);
        try {
            write();
        } catch (const FileError&) {
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Root ignores the permission bits; the child that must meet them runs as nobody.
inline bool BecomeOrdinaryUser() { return geteuid() != 0 || (setgid(nobody) == 0 && setuid(nobody) == 0); }

// Only root can be nobody, and hand files to nobody.
inline bool CanActAsAnotherUser() { return geteuid() == 0; }

}  // namespace zelmora::base
