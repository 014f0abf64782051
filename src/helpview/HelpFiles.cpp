/*
 * Builds page paths by joining text: "Intro" with "ES" gives "help/IntroES.Html".
 */
#include "helpview/HelpFiles.h"

namespace zelmora::helpview {

std::string PagePath(std::string_view base, std::string_view languageCode) {
    std::string path = "help/";
    path += base;
    path += languageCode;
    path += ".Html";
    return path;
}

}  // namespace zelmora::helpview
