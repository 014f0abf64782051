// What a replaced file carries besides its bytes and its owner: its extended attributes, the
// POSIX access ACL among them, copied onto the temporary that takes its place, so that a save
// keeps them as editors that keep ACLs do.
#pragma once

#include <sys/stat.h>

#include <string>

namespace zelmora::base {

// Copies the extended attributes of the file at `replaced` (not a link) onto the open file `to`,
// and gives `to` the ACL of `replaced` or none. Attributes the file system or the user's rights
// do not let be set are left out. Returns the permission bits `to` is then to get with fchmod:
// those of `status`, but where an ACL could not be carried, the group bits the owning group
// really had (with an ACL, st_mode's group bits are the ACL's mask, which grants more).
mode_t CarryAttributes(const std::string& replaced, const struct stat& status, int to);

}  // namespace zelmora::base
