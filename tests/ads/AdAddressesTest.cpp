#include <gtest/gtest.h>

#include "ads/AdAddresses.h"

namespace zelmora::ads {
namespace {

using i18n::Lines;

struct TagRow {
    const char* name;
    std::optional<Lines> lcIni;
    const char* tag;
};

class LocaleTag : public ::testing::TestWithParam<TagRow> {};

TEST_P(LocaleTag, FollowsTheLinesAsTheyStand) { EXPECT_EQ(AdLocaleTag(GetParam().lcIni), GetParam().tag); }

INSTANTIATE_TEST_SUITE_P(AdAddresses, LocaleTag,
                         ::testing::ValuesIn(std::vector<TagRow>{
                             {"NoFile", std::nullopt, "-ou-en"},
                             {"EmptyFile", Lines{}, "-ou-en"},
                             {"OneLine", Lines{"PT"}, "-ou-en"},
                             {"Country", Lines{"PT", "BR"}, "-br"},
                             {"OtherCountries", Lines{"PT", "OU"}, "-ou-pt"},
                             {"OtherCountriesEnglish", Lines{"EN", "OU"}, "-ou-en"},
                             {"UnknownCountryStillGivesATag", Lines{"ES", "XX"}, "-xx"},
                             {"NameValueLineKeptWhole", Lines{"L=PT", "C=BR"}, "-c=br"},
                             {"LowerCaseOu", Lines{"EN", "ou"}, "-ou"},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AdAddresses, OnlineIndexAddressJoinsBasePathAndTag) {
    EXPECT_EQ(AdBaseAddressOf("http://ads.example/zelmora/"), "http://ads.example/zelmora/publ/");
    EXPECT_EQ(AdBaseAddressOf("http://ads.example/zelmora"), "http://ads.example/zelmora/publ/");
    EXPECT_EQ(OnlineIndexAddress("http://ads.example/publ/", AdPagePath, "-ou-en"),
              "http://ads.example/publ/va01/va01-ou-en.htm");
    EXPECT_EQ(OnlineIndexAddress("http://ads.example/publ/", AdPagePath, "-c=br"),
              "http://ads.example/publ/va01/va01-c=br.htm");
}

TEST(AdAddresses, TagCannotSteerTheRequest) {
    EXPECT_EQ(OnlineIndexAddress("http://ads.example/publ/", AdPagePath, "-/../../x?y#z \xE7"),
              "http://ads.example/publ/va01/va01-%2F..%2F..%2Fx%3Fy%23z%20%E7.htm");
}

TEST(AdAddresses, BuildSettingGivesTheBase) {
    const std::string base = ConfiguredAdBaseAddress();
    EXPECT_TRUE(base.starts_with("http://") || base.starts_with("https://")) << base;
    EXPECT_TRUE(base.ends_with("/publ/")) << base;
}

}  // namespace
}  // namespace zelmora::ads
