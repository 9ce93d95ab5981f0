/*
 * Gives the program one shared object for its font names, mouse pointer and event processing. The
 * names are fetched from the catalogue at the first count or lookup and kept until another
 * catalogue is set, so font numbers stay valid only that long.
 */
#include "platform/screen.h"

#include "platform/platform_error.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace platform {

// No fonts until start-up hands over the catalogue.
Screen::Screen() : catalogue_(std::make_unique<FixedFontCatalogue>(QStringList())) {}

Screen &Screen::instance()
{
    static Screen screen;
    return screen;
}

void Screen::setCatalogue(std::unique_ptr<FontCatalogue> catalogue)
{
    catalogue_ = std::move(catalogue);
    fontNames_.reset();
}

const QStringList &Screen::fontNames()
{
    if (!fontNames_)
        fontNames_ = catalogue_->families();
    return *fontNames_;
}

int Screen::fontCount()
{
    return int(fontNames().size());
}

QString Screen::fonts(int index)
{
    const QStringList &names = fontNames();
    if (index < 0 || index >= names.size())
        throw PlatformError("no font has that number");
    return names.at(index);
}

// An unknown value throws before anything changes. The default pointer removes every override
// cursor on Qt's stack, including any set elsewhere.
void Screen::setMousePointer(int pointer)
{
    if (pointer != kDefaultPointer && pointer != kBusyPointer)
        throw PlatformError("unknown mouse pointer");
    // Qt stacks override cursors; ours is one level, however often it is set.
    if (pointer == kBusyPointer && mousePointer_ != kBusyPointer)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else if (pointer == kDefaultPointer)
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    mousePointer_ = pointer;
}

void Screen::doEvents()
{
    // Handlers run inside this call, so state the caller holds may have changed when it returns.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace platform
