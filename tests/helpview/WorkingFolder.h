// Every help path is relative to the working directory, so each test runs inside a fresh
// temporary folder of its own and goes back to the previous working directory afterwards.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "support/ScratchFolder.h"

namespace zelmora::helpview::testing {

class InFreshWorkingFolder : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the bytes exactly, creating the folders on the way.
    static void WriteFile(const std::string& path, std::string_view bytes);
    static std::string ReadFile(const std::string& path);

    std::filesystem::path folder_;

private:
    std::optional<support::ScratchWorkingFolder> working_;
};

}  // namespace zelmora::helpview::testing
