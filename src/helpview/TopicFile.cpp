/*
 * Reads the list of help topics and gives it out in one language. LoadTopicFile finds and reads
 * the file, and ParseTopicFile turns its lines into entries that hold the titles of all three
 * languages. TopicsInLanguage then picks one title per entry and builds the page path, so a change
 * of language needs no second reading of the file.
 */
#include "helpview/TopicFile.h"

#include <limits>

#include "base/ProgramFolders.h"

namespace zelmora::helpview {
namespace {

// The count line: decimal digits, blanks around them tolerated. Counts that do not fit the
// unsigned 16 bits the count is kept in are refused rather than wrapped to a smaller count.
std::optional<std::uint16_t> countOnLine(std::string_view line) {
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    const auto last = line.find_last_not_of(" \t");
    const std::string_view digits = line.substr(first, last - first + 1);
    unsigned long value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned long>(c - '0');
        // The test runs after every digit, so value stays below 655360 and cannot overflow however
        // long the line is. "65535" passes, "65536" does not, and leading zeros do no harm.
        if (value > std::numeric_limits<std::uint16_t>::max()) return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

// The result is an index into TopicEntry::Titles and must follow the order of that array; -1
// stands for an unknown code.
int columnOf(std::string_view languageCode) {
    if (languageCode == "EN") return 0;
    if (languageCode == "ES") return 1;
    if (languageCode == "PT") return 2;
    return -1;
}

}  // namespace

std::optional<std::vector<TopicEntry>> ParseTopicFile(const base::Lines& lines) {
    if (lines.empty()) return std::nullopt;
    const auto count = countOnLine(lines.front());
    if (!count) return std::nullopt;
    const std::size_t topics = *count / 4;
    if (topics == 0 || lines.size() < 4 * topics + 1) return std::nullopt;
    std::vector<TopicEntry> entries;
    entries.reserve(topics);
    for (std::size_t k = 1; k <= topics; ++k) {
        entries.push_back({lines[4 * k - 3], {lines[4 * k - 2], lines[4 * k - 1], lines[4 * k]}});
    }
    return entries;
}

std::optional<std::vector<TopicEntry>> LoadTopicFile(const std::string& path) {
    const auto file = base::FoldersInForce().FindFile(path);
    if (!file) return std::nullopt;
    const auto lines = base::ReadLinesFile(*file);
    if (!lines) return std::nullopt;
    return ParseTopicFile(*lines);
}

std::vector<HelpTopic> TopicsInLanguage(const std::vector<TopicEntry>& entries, std::string_view languageCode) {
    const int column = columnOf(languageCode);
    std::vector<HelpTopic> topics;
    // Leaving here keeps -1 from being cast to a huge index below.
    if (column < 0) return topics;
    topics.reserve(entries.size());
    for (const auto& entry : entries) {
        topics.push_back({entry.Titles[static_cast<std::size_t>(column)], PagePath(entry.Base, languageCode)});
    }
    return topics;
}

}  // namespace zelmora::helpview
