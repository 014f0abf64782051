// The program's one HTML escape, for the exported page and the quiz files alike.
#pragma once

#include <string>
#include <string_view>

namespace zelmora::document {

// "&", "<" and ">" as entities, so that a result line cannot turn into markup.
std::string HtmlEscapeText(std::string_view text);
// The same and '"' too, for values inside attributes.
std::string HtmlEscapeAttribute(std::string_view text);

}  // namespace zelmora::document
