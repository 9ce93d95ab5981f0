#include "platform/font_catalogue.h"

#include <QFontDatabase>

namespace platform {

QStringList SystemFontCatalogue::families() const
{
    // Qt adds these generic names itself; they are not installed faces.
    static const QStringList generic = {QStringLiteral("Sans Serif"), QStringLiteral("Serif"),
                                        QStringLiteral("Monospace")};
    QStringList names = QFontDatabase::families();
    names.removeIf([](const QString &name) {
        return generic.contains(name) || QFontDatabase::isPrivateFamily(name);
    });
    return names;
}

} // namespace platform
