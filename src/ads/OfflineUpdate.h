// Once per online start-up the server may send a list of files that replace parts of the
// offline advertising, so the pages shown without network follow the server's content.
#pragma once

#include <string>

#include "ads/Downloads.h"
#include "ads/Indexes.h"

namespace zelmora::ads {

// The list names at most this many files; further pairs are left out, so a broken list
// cannot keep the window blocked with downloads.
inline constexpr long long kMaxUpdateFiles = 100;

// What a refused or unwritable destination becomes in the list held in memory.
inline const std::string kWrongPath = "Caminho errado";

// Fetches the update list at address; for each pair (file address, destination) downloads the
// file and writes it to the destination, which must lie inside Publ. Returns the list as it
// stands afterwards (empty when there was none); written files are not temporary files.
Lines Substituir_Publ_Off_Line(const std::string& address, Downloads downloads);

}  // namespace zelmora::ads
