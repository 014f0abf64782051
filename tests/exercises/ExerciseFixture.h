// Keeps the number format and the language of each exercise test to itself.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/ConfigLines.h"
#include "i18n/Catalogue.h"

namespace zelmora::exercises::test {

class ExerciseTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedConfig_ = engine::ConfigLines();
        savedLanguage_ = i18n::LanguageInForce();
        engine::ConfigLines() = {",2N.10"};
        i18n::PTraduzir("EN");
    }
    void TearDown() override {
        engine::ConfigLines() = savedConfig_;
        i18n::PTraduzir(savedLanguage_);
    }

private:
    i18n::Lines savedConfig_;
    std::string savedLanguage_;
};

}  // namespace zelmora::exercises::test
