/*
 * Adds a block when the current one is too small. Its unused rest is given up, and earlier views
 * stay valid because growing the vector moves only the pointers, not the characters.
 */
#include "engine/TextStore.h"

namespace zelmora::engine {

void TextStore::addBlock(std::size_t size) {
    const std::size_t blockSize = size > nextBlockSize_ ? size : nextBlockSize_;
    blocks_.emplace_back(new char[blockSize]);
    next_ = blocks_.back().get();
    left_ = blockSize;
    nextBlockSize_ = 2 * blockSize;
}

}  // namespace zelmora::engine
