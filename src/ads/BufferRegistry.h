// The temporary advertising files written during a run (page buffers and their pictures),
// remembered so that shut-down can empty them. They are emptied rather than deleted: the
// Publ/TMP folder keeps the same names from run to run.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ads/PublFolder.h"

namespace zelmora::ads {

class BufferRegistry {
public:
    static constexpr std::size_t kCapacity = 1000;

    // Appends the path (duplicates allowed); beyond the capacity the file is not remembered.
    void BufferIncluir(const std::string& relativePath);

    // Replaces every remembered file by an empty one, in the order written. An entry whose
    // file cannot be written is marked in memory and skipped.
    void BufferExcluir(const PublFolder& folder);

    const std::vector<std::string>& Entries() const { return entries_; }

private:
    std::vector<std::string> entries_;
};

// What an entry becomes when its file could not be emptied.
inline const std::string kBufferAddressError = "Erro de endere\xE7o do buffer";

}  // namespace zelmora::ads
