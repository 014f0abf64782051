/*
 * Opens the preferences as an INI file below the user's configuration folder; the caller owns the
 * returned object, which writes pending changes when destroyed.
 */
#include "ui/common/UserSettings.h"

#include <QStandardPaths>

namespace zelmora::ui {

std::unique_ptr<QSettings> OpenUserSettings() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return std::make_unique<QSettings>(folder + QStringLiteral("/zelmora-sqrt/zelmora-sqrt.conf"),
                                       QSettings::IniFormat);
}

}  // namespace zelmora::ui
