/*
 * Holds the scratch folder in an optional, so that it begins in SetUp and ends in TearDown; the
 * file helpers hand raw bytes to the support functions.
 */
#include "WorkingFolder.h"

#include "support/Bytes.h"

namespace zelmora::helpview::testing {

void InFreshWorkingFolder::SetUp() {
    working_.emplace();
    folder_ = working_->Path();
}

void InFreshWorkingFolder::TearDown() { working_.reset(); }

void InFreshWorkingFolder::WriteFile(const std::string& path, std::string_view bytes) { support::WriteBytes(path, bytes); }

std::string InFreshWorkingFolder::ReadFile(const std::string& path) { return support::BytesOf(path); }

}  // namespace zelmora::helpview::testing
