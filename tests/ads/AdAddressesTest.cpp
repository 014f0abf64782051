/*
 * Checks how the address of the online advertising index is put together from a base, a page path
 * and a locale tag. The tag is first given directly, then derived from LC.INI lines by the
 * localisation code, so the parameterised rows cover both steps joined. The expectations compare
 * strings only and send no request.
 */
#include <gtest/gtest.h>

#include "ads/AdAddresses.h"
#include "i18n/LanguageSetting.h"

namespace zelmora::ads {
namespace {

using base::Lines;

TEST(AdAddresses, OnlineIndexAddressJoinsBasePathAndTag) {
    EXPECT_EQ(AdBaseAddressOf("http://ads.example/zelmora/"), "http://ads.example/zelmora/publ/");
    // A base with or without its final slash gives the same result, so the separator before publ/
    // is neither doubled nor lost.
    EXPECT_EQ(AdBaseAddressOf("http://ads.example/zelmora"), "http://ads.example/zelmora/publ/");
    EXPECT_EQ(OnlineIndexAddress("http://ads.example/publ/", AdPagePath, "-ou-en"),
              "http://ads.example/publ/va01/va01-ou-en.htm");
    EXPECT_EQ(OnlineIndexAddress("http://ads.example/publ/", AdPagePath, "-c=br"),
              "http://ads.example/publ/va01/va01-c=br.htm");
}

TEST(AdAddresses, TagCannotSteerTheRequest) {
    // Each slash, ?, #, space and the single byte E7 turns into a percent escape, while dots and
    // hyphens stay. With no literal slash left, the dots cannot form a path segment of their own.
    EXPECT_EQ(OnlineIndexAddress("http://ads.example/publ/", AdPagePath, "-/../../x?y#z \xE7"),
              "http://ads.example/publ/va01/va01-%2F..%2F..%2Fx%3Fy%23z%20%E7.htm");
}

// The tag comes from LC.INI through the localisation's rule; whatever the user's file holds,
// the index address stays a page of the advertising folder.
struct LcIniAddressRow {
    const char* name;
    // nullopt stands for a missing file, which is not the same as a file without lines.
    std::optional<Lines> lcIni;
    const char* address;
};

class IndexAddressFromLcIni : public ::testing::TestWithParam<LcIniAddressRow> {};

TEST_P(IndexAddressFromLcIni, StaysInsideThePageFolder) {
    const std::string tag = i18n::AdLocaleTagOf(GetParam().lcIni);
    EXPECT_EQ(OnlineIndexAddress("http://ads.example/publ/", AdPagePath, tag), GetParam().address);
}

// BR in the second line gives -br, whereas OU there brings in the first line in lower case: ES
// with OU becomes -ou-es. A missing file gives -ou-en.
INSTANTIATE_TEST_SUITE_P(AdAddresses, IndexAddressFromLcIni,
                         ::testing::ValuesIn(std::vector<LcIniAddressRow>{
                             {"NoFile", std::nullopt, "http://ads.example/publ/va01/va01-ou-en.htm"},
                             {"Country", Lines{"PT", "BR"}, "http://ads.example/publ/va01/va01-br.htm"},
                             {"OtherCountries", Lines{"ES", "OU"}, "http://ads.example/publ/va01/va01-ou-es.htm"},
                             {"PathInCountryLine", Lines{"EN", "../../admin?x=1"},
                              "http://ads.example/publ/va01/va01-..%2F..%2Fadmin%3Fx=1.htm"},
                             {"PathInLanguageLine", Lines{"@evil.example/#", "OU"},
                              "http://ads.example/publ/va01/va01-ou-%40evil.example%2F%23.htm"},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AdAddresses, BuildSettingGivesTheBase) {
    const std::string base = ConfiguredAdBaseAddress();
    // The base depends on the build, so only its scheme and its ending are fixed here.
    EXPECT_TRUE(base.starts_with("http://") || base.starts_with("https://")) << base;
    EXPECT_TRUE(base.ends_with("/publ/")) << base;
}

}  // namespace
}  // namespace zelmora::ads
