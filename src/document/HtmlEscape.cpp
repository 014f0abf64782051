/*
 * Both public functions make the same single pass over the bytes, differing only in whether '"'
 * becomes an entity. Output is never read again, so the "&" of an inserted "&lt;" stays as it is.
 */
#include "document/HtmlEscape.h"

namespace zelmora::document {
namespace {

std::string escape(std::string_view text, bool quotes) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"':
                if (quotes) {
                    out += "&quot;";
                    break;
                }
                // With quotes off, '"' is copied like any ordinary byte.
                [[fallthrough]];
            default: out += c;
        }
    }
    return out;
}

}  // namespace

std::string HtmlEscapeText(std::string_view text) { return escape(text, false); }

std::string HtmlEscapeAttribute(std::string_view text) { return escape(text, true); }

}  // namespace zelmora::document
