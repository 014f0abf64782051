// Helpers shared by the localisation tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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


// A fresh folder of its own for every test that touches files, removed afterwards.
class TemporaryFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("zelmora-i18n-") + info->test_suite_name() + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        folder_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

    void WriteBytes(const std::string& name, std::string_view bytes) const {
        std::ofstream out(folder_ / name, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    std::string BytesOf(const std::string& name) const {
        std::ifstream in(folder_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path folder_;
};

}  // namespace zelmora::i18n::test
