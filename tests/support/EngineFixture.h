// Saves and restores what the engine reads from the program's state: the number format in
// force (ConfigLines) and the language in force.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/ConfigLines.h"
#include "i18n/Catalogue.h"

namespace zelmora::engine::test {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        savedLines_ = ConfigLines();
        savedLanguage_ = i18n::LanguageInForce();
        i18n::PTraduzir("EN");
        UseFormat(std::string(DefaultNumberFormatCode));
    }
    void TearDown() override {
        ConfigLines() = savedLines_;
        i18n::PTraduzir(savedLanguage_);
    }
    static void UseFormat(const std::string& code) { ConfigLines() = {code}; }

private:
    base::Lines savedLines_;
    std::string savedLanguage_;
};

}  // namespace zelmora::engine::test
