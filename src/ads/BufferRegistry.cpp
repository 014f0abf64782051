/*
 * Keeps the names of temporary files and empties them through the folder; a failed entry is
 * overwritten by the marker, so later passes skip it.
 */
#include "ads/BufferRegistry.h"

namespace zelmora::ads {

void BufferRegistry::BufferIncluir(const std::string& relativePath) {
    if (entries_.size() < kCapacity) entries_.push_back(relativePath);
}

void BufferRegistry::BufferExcluir(const PublFolder& folder) {
    for (auto& entry : entries_) {
        if (entry == kBufferAddressError) continue;
        if (!folder.WriteTemporary(entry, "")) entry = kBufferAddressError;
    }
}

}  // namespace zelmora::ads
