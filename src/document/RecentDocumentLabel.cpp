#include "document/RecentDocumentLabel.h"

#include <vector>

namespace zelmora::document {
namespace {

constexpr std::string_view Ellipsis = "...";
// The end of the path, with the file's name, tells more than its start.
constexpr std::size_t KeptAtTheStart = 20;

bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

// Where each character starts; a byte that continues none starts one of its own.
std::vector<std::size_t> characterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!isContinuation(text[i]) || i == 0) starts.push_back(i);
    return starts;
}

std::string shortened(std::string_view path) {
    const std::vector<std::size_t> starts = characterStarts(path);
    if (starts.size() <= RecentLabelLength) return std::string(path);
    const std::size_t keptAtTheEnd = RecentLabelLength - Ellipsis.size() - KeptAtTheStart;
    const std::size_t headEnd = starts[KeptAtTheStart];
    const std::size_t tailStart = starts[starts.size() - keptAtTheEnd];
    return std::string(path.substr(0, headEnd)) + std::string(Ellipsis) + std::string(path.substr(tailStart));
}

}  // namespace

std::string RecentDocumentLabel(std::string_view path) {
    std::string label;
    for (const char c : shortened(path)) {
        if (c == '&') label += '&';
        label += c;
    }
    return label;
}

}  // namespace zelmora::document
