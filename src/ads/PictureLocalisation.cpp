#include "ads/PictureLocalisation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>
#include <vector>

namespace zelmora::ads {
namespace {

constexpr std::size_t kExtensionWindow = 5;

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool wordAt(const std::string& text, std::size_t position, std::string_view lowerWord) {
    if (position + lowerWord.size() > text.size()) return false;
    return lowerCase(std::string_view(text).substr(position, lowerWord.size())) == lowerWord;
}

struct AddressSpan {
    std::size_t start = 0;
    std::size_t length = 0;
};

// Scans forward from an "img" for its quoted source; the scan never passes the page's
// original length, nor the end of the text when it has shrunk.
std::optional<AddressSpan> findQuotedSource(const std::string& text, std::size_t from, std::size_t originalLength) {
    const auto inside = [&](std::size_t q) { return q < originalLength && q < text.size(); };
    bool srcFound = false;
    bool quoteOpened = false;
    std::size_t start = 0;
    for (std::size_t q = from; inside(q); ++q) {
        if (!srcFound && wordAt(text, q, "src")) {
            srcFound = true;
            q += 3;
            if (!inside(q)) break;
        }
        if (srcFound && !quoteOpened && text[q] == '"') {
            quoteOpened = true;
            start = q + 1;
            ++q;
            if (!inside(q)) break;
        }
        if (quoteOpened && text[q] == '"') return AddressSpan{start, q - start};
    }
    return std::nullopt;
}

// An "img" with no source of its own (or the letters img in a link or in the text) scans on
// into the next picture tag, whose address has already been made local; that address is
// left alone rather than fetched as if it were on the server.
class RewrittenAddresses {
public:
    bool contains(std::size_t start) const {
        return std::find(starts_.begin(), starts_.end(), start) != starts_.end();
    }

    void add(std::size_t start, std::size_t oldLength, std::size_t newLength) {
        for (auto& earlier : starts_)
            if (earlier > start) earlier = earlier + newLength - oldLength;
        starts_.push_back(start);
    }

private:
    std::vector<std::size_t> starts_;
};

class PageLocaliser {
public:
    PageLocaliser(int page, Downloads downloads) : page_(page), downloads_(downloads) {}

    std::string localise(const std::string& address) {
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
    Downloads downloads_;
};

}  // namespace

std::string LocalPictureName(int page, int pictureNumber, const std::string& extension) {
    return "Publ/TMP/Buffer(" + std::to_string(page) + ")Img(" + std::to_string(pictureNumber) + ")" + extension;
}

std::string PictureExtension(const std::string& address) {
    const std::size_t windowStart = address.size() > kExtensionWindow ? address.size() - kExtensionWindow : 0;
    const std::size_t dot = address.find('.', windowStart);
    if (dot == std::string::npos) return {};
    return address.substr(dot);
}

bool IsSupportedPictureExtension(const std::string& extension) {
    static constexpr std::array<std::string_view, 5> kSupported{".bmp", ".jpg", ".jpeg", ".png", ".xpm"};
    const std::string lower = lowerCase(extension);
    return std::find(kSupported.begin(), kSupported.end(), lower) != kSupported.end();
}

// Working from the end keeps every rewrite to the right of the positions still to be read.
std::string Alterar_HtmlOnLine_HtmlOffLine(std::string text, int page, Downloads downloads) {
    PageLocaliser localiser(page, downloads);
    RewrittenAddresses rewritten;
    const std::size_t originalLength = text.size();
    for (std::size_t p = originalLength + 1; p-- > 0;) {
        if (!wordAt(text, p, "img")) continue;
        const auto span = findQuotedSource(text, p, originalLength);
        if (!span || rewritten.contains(span->start)) continue;
        const std::string address = text.substr(span->start, span->length);
        const std::string name = localiser.localise(address);
        text.replace(span->start, span->length, name);
        rewritten.add(span->start, span->length, name.size());
    }
    return text;
}

}  // namespace zelmora::ads
