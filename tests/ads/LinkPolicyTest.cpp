/*
 * Runs addresses through the decision whether a clicked link may go to the desktop. Only http and
 * https addresses with a host, and without blanks or control characters, are let through.
 */
#include <gtest/gtest.h>

#include "ads/LinkPolicy.h"

namespace zelmora::ads {
namespace {

struct LinkRow {
    const char* name;
    const char* address;
    bool opens;
};

class LinkClick : public ::testing::TestWithParam<LinkRow> {};

TEST_P(LinkClick, OnlyWebAddressesReachTheDesktop) {
    EXPECT_EQ(MayOpenOnDesktop(GetParam().address), GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(LinkPolicy, LinkClick,
                         ::testing::ValuesIn(std::vector<LinkRow>{
                             {"Http", "http://www.zelmora.example/", true},
                             {"Https", "https://www.zelmora.example/page?x=1", true},
                             {"SchemeInCapitals", "HTTPS://www.zelmora.example/", true},
                             {"File", "file:///etc/passwd", false},
                             {"LocalPath", "Publ/EN/Tip1.html", false},
                             {"WindowsPath", "C:\\Windows\\notepad.exe", false},
                             {"Mail", "mailto:someone@example.com", false},
                             {"Script", "javascript:alert(1)", false},
                             {"NoHost", "http://", false},
                             {"ThreeSlashes", "http:///etc/passwd", false},
                             {"Blank", "http://host/a b", false},
                             {"ControlCharacter", "http://host/\n", false},
                             {"Empty", "", false},
                             {"SchemeLater", "x-http://host/", false},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelmora::ads
