// The fixture that runs the real tool in a scratch folder of its own and keeps its status,
// standard output and standard error.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/Bytes.h"
#include "support/ScratchFolder.h"

namespace zelmora::cli::test {

class CliRunTest : public ::testing::Test {
protected:
    struct Run {
        int status;
        std::string out, err;
    };

    // The locale is cleared unless environment sets it, so the language is the tool's default.
    Run Cli(const std::string& arguments, const std::string& environment = "") {
        return Run_(std::string("'") + ZELMORA_CLI + "' " + arguments, environment);
    }

    Run Run_(const std::string& commandLine, const std::string& environment) {
        const std::string command = "cd '" + dir_.string() + "' && env -u LC_ALL -u LC_MESSAGES -u LANG " +
                                    environment + " " + commandLine + " >out.txt 2>err.txt";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, support::BytesOf(dir_ / "out.txt"),
                support::BytesOf(dir_ / "err.txt")};
    }

    support::ScratchFolder folder_;
    const std::filesystem::path dir_ = folder_.Path();
};

}  // namespace zelmora::cli::test
