// The Qt application the PDF helper makes for the PDF and PNG files it writes: none is needed
// before, and one made here says nothing on standard error about a missing runtime folder,
// which a file writer never uses.
#pragma once

#include <functional>

namespace zelmora::cli {

enum class HelperPlatform {
    Offscreen,         // whatever display the environment names
    DisplayWhenThere,  // the environment's display, else offscreen
};

// Runs work inside the application, made for it unless one exists already.
void WithHelperApplication(HelperPlatform platform, const std::function<void()>& work);

}  // namespace zelmora::cli
