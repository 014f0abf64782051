#include "ads/PictureLocalisation.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace zelmora::ads {
namespace {

constexpr std::size_t kExtensionWindow = 5;
constexpr std::size_t npos = std::string::npos;

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool wordAt(std::string_view text, std::size_t position, std::string_view lowerWord) {
    if (position + lowerWord.size() > text.size()) return false;
    for (std::size_t i = 0; i < lowerWord.size(); ++i)
        if (asciiLower(text[position + i]) != lowerWord[i]) return false;
    return true;
}

// The first double quote at or after a position, for positions asked in falling order:
// each call searches only the part not searched before, so a whole page costs one pass.
class QuoteFinder {
public:
    explicit QuoteFinder(std::string_view text) : text_(text), searchedFrom_(text.size()) {}

    std::size_t firstFrom(std::size_t position) {
        if (position > searchedFrom_) return text_.find('"', position);  // not asked in falling order
        const auto end = text_.begin() + static_cast<std::ptrdiff_t>(searchedFrom_);
        const auto quote = std::find(text_.begin() + static_cast<std::ptrdiff_t>(position), end, '"');
        if (quote != end) found_ = static_cast<std::size_t>(quote - text_.begin());
        searchedFrom_ = position;
        return found_;
    }

private:
    std::string_view text_;
    std::size_t searchedFrom_;
    std::size_t found_ = npos;
};

struct AddressSpan {
    std::size_t start = 0;
    std::size_t length = 0;
    std::string localName;
};

class PageLocaliser {
public:
    PageLocaliser(int page, Downloads downloads) : page_(page), downloads_(downloads) {}

    // Every address is asked for, even one whose picture cannot be kept, as the server expects.
    std::string localise(const std::string& address) {
        if (requests_ == kMaxPicturesPerPage) return kFallbackPicture;
        ++requests_;
        const std::string extension = PictureExtension(address);
        std::string name;
        if (IsSupportedPictureExtension(extension)) name = LocalPictureName(page_, pictureNumber_++, extension);
        const HttpResult picture = downloads_.http.Get(address);
        if (name.empty() || !picture.Succeeded() || !downloads_.folder.WriteTemporary(name, picture.body))
            return kFallbackPicture;
        downloads_.buffers.BufferIncluir(name);
        return name;
    }

private:
    int page_;
    int pictureNumber_ = -2;
    int requests_ = 0;
    Downloads downloads_;
};

// Finds the addresses from the end of the page towards its start. Each "img" takes the first
// "src" at or after it, then the text between the next two double quotes. Several "img" (or
// the letters img in a link or in the text) can lead to the same address; it is taken once,
// so an address already made local is never fetched as if it were on the server. Addresses
// found this way never overlap and come in falling order of position.
std::vector<AddressSpan> findAddresses(std::string_view text) {
    std::vector<AddressSpan> spans;
    QuoteFinder openingQuotes(text);
    QuoteFinder closingQuotes(text);
    std::size_t nextSrc = npos;
    std::size_t lastStart = npos;
    for (std::size_t p = text.size(); p-- > 0;) {
        if (wordAt(text, p, "src")) nextSrc = p;
        if (nextSrc == npos || !wordAt(text, p, "img")) continue;
        const std::size_t opening = openingQuotes.firstFrom(nextSrc + 3);
        if (opening == npos || opening + 1 == lastStart) continue;
        const std::size_t closing = closingQuotes.firstFrom(opening + 1);
        if (closing == npos) continue;
        lastStart = opening + 1;
        spans.push_back({lastStart, closing - lastStart, {}});
    }
    return spans;
}

std::string withReplacements(std::string_view text, const std::vector<AddressSpan>& fallingSpans) {
    std::string result;
    std::size_t copiedUpTo = 0;
    for (auto span = fallingSpans.rbegin(); span != fallingSpans.rend(); ++span) {
        result.append(text.substr(copiedUpTo, span->start - copiedUpTo));
        result += span->localName;
        copiedUpTo = span->start + span->length;
    }
    result.append(text.substr(copiedUpTo));
    return result;
}

}  // namespace

std::string LocalPictureName(int page, int pictureNumber, const std::string& extension) {
    return "Publ/TMP/Buffer(" + std::to_string(page) + ")Img(" + std::to_string(pictureNumber) + ")" + extension;
}

std::string PictureExtension(const std::string& address) {
    const std::size_t windowStart = address.size() > kExtensionWindow ? address.size() - kExtensionWindow : 0;
    const std::size_t dot = address.find('.', windowStart);
    if (dot == npos) return {};
    return address.substr(dot);
}

bool IsSupportedPictureExtension(const std::string& extension) {
    static constexpr std::array<std::string_view, 5> kSupported{".bmp", ".jpg", ".jpeg", ".png", ".xpm"};
    std::string lower = extension;
    std::transform(lower.begin(), lower.end(), lower.begin(), asciiLower);
    return std::find(kSupported.begin(), kSupported.end(), lower) != kSupported.end();
}

// Pictures are numbered in the order they are found, from the end of the page.
std::string Alterar_HtmlOnLine_HtmlOffLine(const std::string& text, int page, Downloads downloads) {
    std::vector<AddressSpan> spans = findAddresses(text);
    PageLocaliser localiser(page, downloads);
    for (auto& span : spans) span.localName = localiser.localise(text.substr(span.start, span.length));
    return withReplacements(text, spans);
}

}  // namespace zelmora::ads
