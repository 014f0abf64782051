#include "WorkingFolder.h"

#include <fstream>
#include <iterator>
#include <random>

namespace zelmora::helpview::testing {

void InFreshWorkingFolder::SetUp() {
    previous_ = std::filesystem::current_path();
    std::random_device random;
    folder_ = std::filesystem::temp_directory_path() /
              ("zelmora-helpview-" + std::to_string(random()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(folder_);
    std::filesystem::current_path(folder_);
}

void InFreshWorkingFolder::TearDown() {
    std::filesystem::current_path(previous_);
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

void InFreshWorkingFolder::WriteFile(const std::string& path, std::string_view bytes) {
    const std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

std::string InFreshWorkingFolder::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace zelmora::helpview::testing
