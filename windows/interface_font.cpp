#include "windows/interface_font.h"

#include "typeset/served_family.h"

#include <QApplication>
#include <QFont>

namespace windows {

void useServedInterfaceFamily()
{
    QFont font = QApplication::font();
    const QString served = typeset::servedFamily(font.family());
    // Served as itself, it is installed and Qt finds it directly.
    if (served.isEmpty() || served.compare(font.family(), Qt::CaseInsensitive) == 0)
        return;
    font.setFamilies({served});
    QApplication::setFont(font);
}

} // namespace windows
