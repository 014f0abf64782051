// help/Topics.INI: line 0 holds a count N, and every topic k = 1 ... N div 4 takes four lines
// from line 4k - 3: the base name of its pages and its titles in English, Spanish and Portuguese.
// Base names and titles are used exactly as written.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "helpview/HelpFiles.h"
#include "base/TextLines.h"

namespace zelmora::helpview {

struct TopicEntry {
    std::string Base;
    std::array<std::string, 3> Titles;  // English, Spanish, Portuguese
};

// One topic as the window lists it: its title in the language in force and its page path.
struct HelpTopic {
    std::string Title;
    std::string PagePath;
};

// The topics of the file, or nothing when the file is unusable: no text, a first line that is
// not a whole number of at most 65535, a count below 4 (no topic to show first) or a count
// that asks for more lines than the file has.
std::optional<std::vector<TopicEntry>> ParseTopicFile(const base::Lines& lines);

// As ParseTopicFile; a missing or unreadable file is unusable too.
std::optional<std::vector<TopicEntry>> LoadTopicFile(const std::string& path = TopicsFileName);

// The titles and page paths for "EN", "ES" or "PT"; any other code gives no topics.
std::vector<HelpTopic> TopicsInLanguage(const std::vector<TopicEntry>& entries, std::string_view languageCode);

}  // namespace zelmora::helpview
