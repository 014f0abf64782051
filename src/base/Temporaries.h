// The temporaries the file writer replaces files with: short names of their own beside the
// file, locked with flock for as long as they are written, so that the sweep that clears what
// a killed save left behind never takes a save that is still running.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace zelmora::base {

// A temporary made and locked in a folder; closing it (or the process ending) frees the lock.
struct LockedTemporary {
    int fd = -1;
    std::string path;
};

// Makes a new file in folder with a short random name, opened for writing with mode (the umask
// applies) and locked. fd is -1, errno set, when the folder takes no new file.
LockedTemporary MakeLockedTemporary(const std::string& folder, mode_t mode);

// ".zelmora-" and eight letters or digits, whatever the name of the file it replaces.
bool IsTemporaryName(std::string_view entry);

// Removes the temporaries in folder that nobody holds: this program's own, and those an earlier
// version named after the file (".name.tmp" and a few letters or digits). Only regular files of
// this user whose lock can be taken go.
void SweepStaleTemporaries(const std::string& folder, const std::string& targetName);

}  // namespace zelmora::base
