// The files of the help window, all relative to the program's folder (the working directory):
// the topic list, the pages (one per topic and language), the marked page of the in-topic
// search and the picture shown where a page's picture cannot be loaded.
#pragma once

#include <string>
#include <string_view>

namespace zelmora::helpview {

inline constexpr const char* TopicsFileName = "help/Topics.INI";
inline constexpr const char* FindType2FileName = "help/FindType2.Html";
inline constexpr const char* DefaultPictureFileName = "ErroOpenImagem.xpm";

// "help/" + base + language code + ".Html", built whether or not the page exists.
std::string PagePath(std::string_view base, std::string_view languageCode);

}  // namespace zelmora::helpview
