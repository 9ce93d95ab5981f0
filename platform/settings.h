#pragma once

#include <QSettings>

namespace platform {

// What the program remembers between runs, in settings.conf beside the
// shortlist in its configuration folder. Named by its path, since QSettings()
// wants an organisation name, which would also move that folder.
class Settings : public QSettings {
    Q_OBJECT

public:
    Settings();
    static QString path();

private:
    // The file QSettings is given: path(), or, where something other than a
    // file is there, a scratch file of this run's own, said once on standard error.
    static QString checkedPath();
};

} // namespace platform
