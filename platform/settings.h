#pragma once

#include <QSettings>

namespace platform {

// What the program remembers between runs, in settings.conf beside the
// shortlist in its configuration folder. Named by its path, since QSettings()
// wants an organisation name, which would also move that folder.
class Settings : public QSettings {
public:
    Settings();
    static QString path();
};

} // namespace platform
