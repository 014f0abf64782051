// The user's own preferences of the window (recent documents, zoom, options that are
// remembered between runs). They live apart from CONFIG.INI and LC.INI, whose bytes other
// programs and the command-line tool rely on, in the user's configuration folder.
#pragma once

#include <QSettings>
#include <memory>

namespace zelmora::ui {

// $XDG_CONFIG_HOME/zelmora-sqrt/zelmora-sqrt.conf (INI format). Tests that touch it call
// QStandardPaths::setTestModeEnabled(true) first, so the user's real file is never written.
std::unique_ptr<QSettings> OpenUserSettings();

}  // namespace zelmora::ui
