// Help topic files and pages with both searches: the topic file parsed and listed in each
// language, the title filter over its titles, the page marking, and the page's link targets.
// Input: the topic file, NUL, the search text, NUL, the page, NUL, a link target.
#include "FuzzSupport.h"
#include "helpview/HelpLinks.h"
#include "helpview/HelpSearch.h"
#include "helpview/TopicFile.h"
#include "base/TextLines.h"

using namespace zelmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> parts = fuzz::SplitAtNul(data, size);
    const std::string search = fuzz::PartOr(parts, 1);
    const std::string page = fuzz::PartOr(parts, 2);

    std::vector<std::string> titles;
    if (const auto entries = helpview::ParseTopicFile(base::SplitLines(fuzz::PartOr(parts, 0)))) {
        for (const char* language : {"EN", "ES", "PT", "XX"}) {
            for (const helpview::HelpTopic& topic : helpview::TopicsInLanguage(*entries, language))
                titles.push_back(topic.Title);
        }
    }
    const helpview::TitleFilter filter = helpview::FilterTitles(titles, search);
    for (std::size_t i = 0; i < filter.Kept.size(); ++i) {
        fuzz::Expect(filter.Kept[i] < titles.size(), "kept titles are listed ones");
        fuzz::Expect(i == 0 || filter.Kept[i - 1] < filter.Kept[i], "kept titles stay in order");
    }
    helpview::SearchKindOf(search);

    const helpview::MarkedPage marked = helpview::MarkOccurrences(page, search);
    fuzz::Expect(marked.Hits >= 0, "a count of marks");
    fuzz::Expect(marked.Text.size() >= page.size(), "marking only adds");
    const helpview::LinkAction link = helpview::ResolveLinkTarget(fuzz::PartOr(parts, 3));
    fuzz::Expect(link.Kind != helpview::LinkKind::Desktop || !link.Address.empty(), "a desktop link has an address");
    return 0;
}
