// The help topic of the tool in each language against the tool itself: every option the usage
// text lists has its row in the topic's table.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "base/TextLines.h"
#include "cli/CommandLine.h"

namespace zelmora::cli {
namespace {

std::set<std::string> optionsOfUsageText() {
    std::set<std::string> options;
    const std::string usage = UsageText();
    const std::regex option(R"(^  (?:-h, )?(--[a-z-]+))");
    for (const std::string& line : base::SplitLines(usage)) {
        std::smatch match;
        if (std::regex_search(line, match, option)) options.insert(match[1].str());
    }
    return options;
}

class CommandLineTopic : public ::testing::TestWithParam<const char*> {};

TEST_P(CommandLineTopic, HasARowForEveryOptionOfTheTool) {
    const std::string path = std::string(ZELMORA_DIST_DIR) + "/help/CommandLine" + GetParam() + ".Html";
    const auto page = base::ReadFileBytes(path);
    ASSERT_TRUE(page.has_value()) << path;
    const std::set<std::string> options = optionsOfUsageText();
    ASSERT_GT(options.size(), 20u);
    for (const std::string& option : options) {
        const bool row = page->find("<td class=\"key\">" + option) != std::string::npos ||
                         page->find(", " + option) != std::string::npos;
        EXPECT_TRUE(row) << path << " has no row for " << option;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CommandLineTopic, ::testing::Values("EN", "ES", "PT"));

}  // namespace
}  // namespace zelmora::cli
