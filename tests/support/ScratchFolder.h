// Fresh, empty folders of a test's own, removed with everything in them afterwards. Only
// mkdtemp names them, under the system's temporary folder or the build tree, so that test
// programs run side by side never share one.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace zelmora::support {

class ScratchFolder {
public:
    // Shared: under the system's temporary folder, which all users may write. Private: under the
    // build tree, where only their owners may write the folders above it, as the program's own
    // folders are; code the program runs or loads is refused anywhere else.
    enum class Place { Shared, Private };

    explicit ScratchFolder(Place place = Place::Shared);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // A name inside the folder as the program's functions take it.
    std::string PathOf(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// A scratch folder that is the working directory while it lives; the previous one comes back
// before the folder goes.
class ScratchWorkingFolder {
public:
    ScratchWorkingFolder();
    ~ScratchWorkingFolder();
    ScratchWorkingFolder(const ScratchWorkingFolder&) = delete;
    ScratchWorkingFolder& operator=(const ScratchWorkingFolder&) = delete;

    const std::filesystem::path& Path() const { return folder_.Path(); }

private:
    std::filesystem::path previous_;
    ScratchFolder folder_;
};

// A test with a scratch folder of its own.
class ScratchFolderTest : public ::testing::Test {
protected:
    const std::filesystem::path& Folder() const { return folder_.Path(); }
    std::string PathOf(const std::string& name) const { return folder_.PathOf(name); }

private:
    ScratchFolder folder_;
};

}  // namespace zelmora::support
