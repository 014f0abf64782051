/*
 * Turns pages with online pictures into pages that show local copies, and checks the new text, the
 * files in Publ/TMP, the order of requests and the registered buffers. The page is worked from its
 * end towards its start, so the last picture is fetched first. Numbers begin at -2 there and rise
 * by one for each picture with a supported extension, which explains most of the file names
 * expected below. A picture that cannot be had is replaced by one fixed fallback name.
 */
#include <gtest/gtest.h>

#include "support/LocalServer.h"
#include "TestSupport.h"
#include "ads/CurlHttpClient.h"
#include "ads/PictureLocalisation.h"

namespace zelmora::ads {
namespace {

using namespace std::chrono_literals;
using testing::LocalServer;
using testing::ProgramFolder;

class PictureLocalisation : public ::testing::Test {
protected:
    // The page number becomes the first number in the file names, as in Buffer(3), which keeps
    // pictures of different pages apart.
    std::string Localise(const std::string& page, int pageNumber) {
        return Alterar_HtmlOnLine_HtmlOffLine(page, pageNumber, Downloads{client, folder, buffers});
    }

    LocalServer server;
    ProgramFolder program;
    CurlHttpClient client{HttpLimits{1000ms, 2000ms, 1024 * 1024}};
    PublFolder folder{program.Path()};
    BufferRegistry buffers;
};

TEST_F(PictureLocalisation, NumbersPicturesFromTheEndOfThePage) {
    server.Serve("/a.png", "picture a");
    server.Serve("/b.JPG", "picture b");
    const std::string page = "<p><img src=\"" + server.Url("/a.png") + "\"> and <img alt=\"b\" src=\"" +
                             server.Url("/b.JPG") + "\"></p>\r\n";
    // The second picture is handled first and gets -2, then the first gets -1. The extension keeps
    // its capitals, and the text around the addresses, line end included, stays byte for byte.
    EXPECT_EQ(Localise(page, 3),
              "<p><img src=\"Publ/TMP/Buffer(3)Img(-1).png\"> and <img alt=\"b\" src=\"Publ/TMP/Buffer(3)Img(-2).JPG\"></p>\r\n");
    EXPECT_EQ(server.RequestedPaths(), (std::vector<std::string>{"/b.JPG", "/a.png"}));
    EXPECT_EQ(program.Read("Publ/TMP/Buffer(3)Img(-2).JPG"), "picture b");
    EXPECT_EQ(program.Read("Publ/TMP/Buffer(3)Img(-1).png"), "picture a");
    // Buffers are registered in the order of writing, which is the reverse of the order on the
    // page.
    EXPECT_EQ(buffers.Entries(),
              (std::vector<std::string>{"Publ/TMP/Buffer(3)Img(-2).JPG", "Publ/TMP/Buffer(3)Img(-1).png"}));
}

TEST_F(PictureLocalisation, RecognisesTagsInCapitals) {
    server.Serve("/c.jpeg", "picture c");
    const std::string page = "<IMG WIDTH=100 SRC=\"" + server.Url("/c.jpeg") + "\">";
    // Tag and attribute names are matched without regard to case, other attributes may stand
    // between them, and the original spelling is kept in the result.
    EXPECT_EQ(Localise(page, 1), "<IMG WIDTH=100 SRC=\"Publ/TMP/Buffer(1)Img(-2).jpeg\">");
    EXPECT_EQ(program.Read("Publ/TMP/Buffer(1)Img(-2).jpeg"), "picture c");
}

TEST_F(PictureLocalisation, UnsupportedExtensionIsFetchedButReplacedWithoutANumber) {
    server.Serve("/a.png", "a");
    server.Serve("/anim.gif", "gif");
    server.Serve("/d.png", "d");
    const std::string page = "<img src=\"" + server.Url("/a.png") + "\"><img src=\"" + server.Url("/anim.gif") +
                             "\"><img src=\"" + server.Url("/d.png") + "\">";
    // From the end, d.png takes -2, the gif takes no number and a.png follows with -1. Had the gif
    // used one up, a.png would be 0, as in the next test.
    EXPECT_EQ(Localise(page, 2),
              "<img src=\"Publ/TMP/Buffer(2)Img(-1).png\"><img src=\"Publ/TMP/ErroOpenImagePubl.png\">"
              "<img src=\"Publ/TMP/Buffer(2)Img(-2).png\">");
    EXPECT_EQ(server.Hits("/anim.gif"), 1);
    // The fallback is not registered as a buffer, so two entries remain for three pictures.
    EXPECT_EQ(buffers.Entries().size(), 2u);
}

TEST_F(PictureLocalisation, FailedDownloadUsesTheFallbackAndItsNumberIsSpent) {
    server.Serve("/a.png", "a");
    server.Serve("/b.png", "b");
    const std::string page = "<img src=\"" + server.Url("/a.png") + "\"><img src=\"" + server.Url("/gone.png") +
                             "\"><img src=\"" + server.Url("/b.png") + "\">";
    // From the end, b.png takes -2, gone.png uses up -1 before its download fails, and a.png gets
    // 0.
    EXPECT_EQ(Localise(page, 1),
              "<img src=\"Publ/TMP/Buffer(1)Img(0).png\"><img src=\"Publ/TMP/ErroOpenImagePubl.png\">"
              "<img src=\"Publ/TMP/Buffer(1)Img(-2).png\">");
    EXPECT_FALSE(program.Exists("Publ/TMP/Buffer(1)Img(-1).png"));
}

TEST_F(PictureLocalisation, LongAddressIsHandledLikeAShortOne) {
    const std::string prefix = server.Url("/");
    // The prefix already ends in the slash, so it, the filler and the four characters of .png add
    // up to 300: a prefix of 23 characters leaves 273 for the filler.
    const std::string path = "/" + std::string(300 - prefix.size() - 4, 'p') + ".png";
    server.Serve(path, "long");
    const std::string address = server.Url(path);
    ASSERT_EQ(address.size(), 300u);
    EXPECT_EQ(Localise("<img src=\"" + address + "\">", 4), "<img src=\"Publ/TMP/Buffer(4)Img(-2).png\">");
    EXPECT_EQ(program.Read("Publ/TMP/Buffer(4)Img(-2).png"), "long");
}

TEST_F(PictureLocalisation, TakesOnlyTheFirstDoubleQuotedValueAfterSrc) {
    server.Serve("/a.png", "a");
    const std::string single = "<img src='" + server.Url("/a.png") + "'>";
    // Without a double quote there is no value to take, so the page stays as it is and nothing is
    // requested.
    EXPECT_EQ(Localise(single, 1), single);
    EXPECT_EQ(server.Hits("/a.png"), 0);
    // Empty double quotes do count as a value, one that cannot be fetched, so the fallback goes
    // in.
    EXPECT_EQ(Localise("<img src=\"\">", 1), "<img src=\"Publ/TMP/ErroOpenImagePubl.png\">");
    // The text ends right after the last img, so the search for src must stop at the end of the
    // page.
    EXPECT_EQ(Localise("text without pictures, img at the end: img", 1), "text without pictures, img at the end: img");
}

TEST_F(PictureLocalisation, LeavesAnAddressAlreadyMadeLocalAlone) {
    server.Serve("/b.png", "b");
    // The word img in the href has no src of its own and is followed by that of the real picture.
    // Working backwards, that address is already local by then, and it must be neither fetched
    // again nor replaced.
    const std::string page = "<a href=\"img/more.html\">more</a><img src=\"" + server.Url("/b.png") + "\">";
    EXPECT_EQ(Localise(page, 1), "<a href=\"img/more.html\">more</a><img src=\"Publ/TMP/Buffer(1)Img(-2).png\">");
    EXPECT_EQ(server.RequestedPaths(), std::vector<std::string>{"/b.png"});
}

TEST_F(PictureLocalisation, PictureThatCannotBeWrittenBecomesTheFallback) {
    server.Serve("/a.png", "a");
    // Without its folder the picture cannot be stored after a good download. The page must then
    // not name a file that does not exist, and no buffer may be registered for it.
    std::filesystem::remove_all(program.Path() / "Publ" / "TMP");
    EXPECT_EQ(Localise("<img src=\"" + server.Url("/a.png") + "\">", 1),
              "<img src=\"Publ/TMP/ErroOpenImagePubl.png\">");
    EXPECT_TRUE(buffers.Entries().empty());
}

// Answers every request with a small picture and remembers what was asked.
class PictureServerStub : public HttpClient {
public:
    // Each request succeeds, so in the limit tests a fallback can come only from the cap and not
    // from a failed download.
    HttpResult Get(const std::string& address) override {
        requested.push_back(address);
        return HttpResult{true, 200, "OK", "picture"};
    }
    std::vector<std::string> requested;
};

TEST(PictureLocalisationLimits, AsksForAtMostFiftyPicturesPerPage) {
    ProgramFolder program;
    const PublFolder folder(program.Path());
    BufferRegistry buffers;
    PictureServerStub server;
    std::string page;
    // The loop makes one picture more than the limit, numbered 0 to 50.
    for (int i = 0; i <= kMaxPicturesPerPage; ++i) page += "<img src=\"http://h/" + std::to_string(i) + ".png\">";
    const std::string local = Alterar_HtmlOnLine_HtmlOffLine(page, 1, Downloads{server, folder, buffers});
    EXPECT_EQ(server.requested.size(), static_cast<std::size_t>(kMaxPicturesPerPage));
    EXPECT_EQ(server.requested.back(), "http://h/1.png");
    // Backwards, 50.png gets -2 and 1.png, the fiftieth request, gets -2 + 49 = 47. Picture 0 is
    // past the limit, so it becomes the fallback without being requested instead of keeping its
    // online address.
    EXPECT_TRUE(local.starts_with("<img src=\"Publ/TMP/ErroOpenImagePubl.png\"><img src=\"Publ/TMP/Buffer(1)Img(47).png\">"))
        << local.substr(0, 100);
}

// The repeated text fills the page to 4 MiB and the ending is added once, after the last
// repetition.
struct LargePageRow {
    const char* name;
    std::string repeated;
    std::string ending;
};

class LargePage : public ::testing::TestWithParam<LargePageRow> {};

// Pages that would make a naive scan read the rest of the page for every "img".
TEST_P(LargePage, IsScannedWithoutRereadingTheText) {
    ProgramFolder program;
    const PublFolder folder(program.Path());
    BufferRegistry buffers;
    PictureServerStub server;
    std::string page;
    while (page.size() < 4 * 1024 * 1024) page += GetParam().repeated;
    page += GetParam().ending;
    const std::string local = Alterar_HtmlOnLine_HtmlOffLine(page, 1, Downloads{server, folder, buffers});
    EXPECT_EQ(local, page);
    EXPECT_TRUE(server.requested.empty());
}

// "img " fits about a million times into 4 MiB; reading on to the end from each one would touch
// some two million million bytes. In the last row a single quote at the very end opens a value
// that never closes, so finding one quote is not enough to change the page.
INSTANTIATE_TEST_SUITE_P(PictureLocalisationLimits, LargePage,
                         ::testing::ValuesIn(std::vector<LargePageRow>{
                             {"ImgWithoutSrc", "img ", ""},
                             {"SrcWithoutQuotes", "<img src=x>", ""},
                             {"OneQuoteAtTheEnd", "<img src=x>", "\""},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

// The extension runs from the first dot within the last five characters. For a.png those are the
// whole name and give .png, for a.b.c they give .b.c, and for picture they are "cture", which has
// no dot and gives an empty text. An address shorter than five characters is taken whole.
TEST(PictureExtension, ComesFromTheLastFiveCharacters) {
    EXPECT_EQ(PictureExtension("http://h/a.jpeg"), ".jpeg");
    EXPECT_EQ(PictureExtension("http://h/a.png"), ".png");
    EXPECT_EQ(PictureExtension("http://h/a.b.c"), ".b.c");
    EXPECT_EQ(PictureExtension("http://h/picture"), "");
    EXPECT_EQ(PictureExtension("a.x"), ".x");
    EXPECT_TRUE(IsSupportedPictureExtension(".XPM"));
    EXPECT_FALSE(IsSupportedPictureExtension(".b.c"));
    EXPECT_FALSE(IsSupportedPictureExtension(""));
}

}  // namespace
}  // namespace zelmora::ads
