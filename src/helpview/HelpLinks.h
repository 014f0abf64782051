// What a click on a link of a help page does, and which file a page's picture comes from.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelmora::helpview {

enum class LinkKind {
    Desktop,  // Address goes to the desktop's default handler; the help window does not change
    Page,     // Address is a page file of the program's folder, to open in the content panel
    Nothing,  // an anchor, a mail link, a missing file or a path outside the program's folder
};

struct LinkAction {
    LinkKind Kind = LinkKind::Nothing;
    std::string Address;
};

// Targets beginning with "htt", "ftp" or "www" (case counts) are web addresses for the
// desktop. The desktop is only handed http, https and ftp addresses: "www..." gets "http://"
// in front, "ftp..." without "://" gets "ftp://", and anything else beginning with "htt"
// that is not an http or https address does nothing. Other targets are page files.
LinkAction ResolveLinkTarget(std::string_view target);

// The file that holds the picture a page refers to, or nothing when it is missing or outside
// the program's folder.
std::optional<std::string> PictureFile(std::string_view reference);

// ErroOpenImagem.xpm when it exists: the picture shown in place of one that cannot be loaded.
std::optional<std::string> DefaultPictureFile();

// The picture file to show for a reference: its own file, else the default picture, else
// nothing. A window that fails to decode the file it was given shows DefaultPictureFile().
std::optional<std::string> NovoGetImage(std::string_view reference);

}  // namespace zelmora::helpview
