// Helpers shared by the localisation tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "i18n/Catalogue.h"

namespace zelmora::i18n::test {

// Lines of a text split only at CR LF, so a lone CR or LF stays visible inside a line.
inline std::vector<std::string> SplitAtCrLf(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t pos = text.find("\r\n"); pos != std::string_view::npos; pos = text.find("\r\n", start)) {
        lines.emplace_back(text.substr(start, pos - start));
        start = pos + 2;
    }
    lines.emplace_back(text.substr(start));
    return lines;
}

// Restores the language in force after each test, so tests never see each other's language.
class LanguageGuard : public ::testing::Test {
protected:
    void SetUp() override { saved_ = LanguageInForce(); }
    void TearDown() override { PTraduzir(saved_); }

private:
    std::string saved_;
};

}  // namespace zelmora::i18n::test
