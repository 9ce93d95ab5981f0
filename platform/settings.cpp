#include "platform/settings.h"

#include <QStandardPaths>

namespace platform {

Settings::Settings() : QSettings(path(), QSettings::IniFormat) {}

QString Settings::path()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QLatin1String("/settings.conf");
}

} // namespace platform
