// Texts written once into memory that stays where it is for as long as the store lives: an
// extraction keeps every step's numbers here and hands them out as views, instead of giving
// each number a string of its own.
#pragma once

#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace zelmora::engine {

class TextStore {
public:
    // The first block holds expectedSize characters; each further one twice the one before.
    explicit TextStore(std::size_t expectedSize) : nextBlockSize_(expectedSize < 64 ? 64 : expectedSize) {}

    // Room for `size` characters.
    char* room(std::size_t size) {
        if (size > left_) addBlock(size);
        char* const at = next_;
        next_ += size;
        left_ -= size;
        return at;
    }

    std::string_view keep(std::string_view text) {
        char* const at = room(text.size());
        if (!text.empty()) std::memcpy(at, text.data(), text.size());
        return {at, text.size()};
    }

private:
    void addBlock(std::size_t size);

    std::vector<std::unique_ptr<char[]>> blocks_;
    char* next_ = nullptr;
    std::size_t left_ = 0;
    std::size_t nextBlockSize_;
};

}  // namespace zelmora::engine
