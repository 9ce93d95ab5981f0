#include "platform/window_placement.h"

#include "platform/settings.h"

#include "platform/settings.h"
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QStyle>

#include <QWidget>
#include <algorithm>

namespace platform {

namespace {

constexpr int kGap = 8;

struct Room {
    QRect available;
    // The window manager's frame, taken from the window beside, since a window
    // not yet shown has none.
    QMargins frame;
};

Room roomBeside(const QWidget *beside)
{
    Room room;
    const QScreen *screen = beside ? beside->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    room.available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    if (beside && beside->isVisible()) {
        const QRect frame = beside->frameGeometry();
        const QRect inside = beside->geometry();
        room.frame = QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                              frame.right() - inside.right(), frame.bottom() - inside.bottom());
    }
    return room;
}

// Makes the window as large as it asks, within its least and the room, and
// says its frame's size.
QSize fitInto(QWidget *window, const Room &room)
{
    const QSize most = room.available.size().shrunkBy(room.frame);
    const QSize wanted = window->size().isValid() && window->testAttribute(Qt::WA_Resized)
                             ? window->size()
                             : window->sizeHint();
    // Qt's own adjustSize keeps a window to two thirds of the screen, which cut
    // Type Settings short of its controls where the whole screen had room.
    window->resize(
        wanted.expandedTo(window->minimumSizeHint()).boundedTo(most).expandedTo(QSize(1, 1)));
    return window->size().grownBy(room.frame);
}

int clampInto(int position, int length, int start, int room)
{
    return std::clamp(position, start, std::max(start, start + room - length));
}

const QString kKeeperName = QStringLiteral("placeKeeper");

// Keeps the window's place in the settings whenever it moves, resizes or hides.
class PlaceKeeper : public QObject {
public:
    PlaceKeeper(QWidget *window, QString key) : QObject(window), key_(std::move(key))
    {
        setObjectName(kKeeperName);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        auto *window = static_cast<QWidget *>(watched);
        // By the time a window hears it is hidden, it no longer counts as visible.
        if (type == QEvent::Hide ||
            ((type == QEvent::Move || type == QEvent::Resize) && window->isVisible()))
            Settings().setValue(key_, window->saveGeometry());
        return false;
    }

private:
    QString key_;
};

void keepPlace(QWidget *window, const QString &key)
{
    if (!window->findChild<QObject *>(kKeeperName, Qt::FindDirectChildrenOnly))
        new PlaceKeeper(window, key);
}

} // namespace

void placeBeside(QWidget *window, const QWidget *beside, int keepClear)
{
    const Room room = roomBeside(beside);
    const QSize frame = fitInto(window, room);
    const QRect &available = room.available;
    // Right to left the names are at the main window's right edge: the place is
    // worked out in the mirror of the screen, and mirrored back.
    const bool mirror = beside ? beside->isRightToLeft() : QGuiApplication::isRightToLeft();
    const auto seen = [&](const QRect &rect) {
        return mirror ? QStyle::visualRect(Qt::RightToLeft, available, rect) : rect;
    };
    const QRect main = beside ? seen(beside->frameGeometry()) : available;
    const int top = clampInto(main.top(), frame.height(), available.top(), available.height());
    int left = main.right() + 1 + kGap;
    if (left + frame.width() > available.right() + 1) {
        left = main.left() - kGap - frame.width();
        if (left < available.left()) {
            const int clear =
                beside ? seen(beside->geometry()).left() + keepClear : available.left();
            const int margins = frame.width() - window->width();
            const int width = available.right() + 1 - clear - margins;
            if (keepClear > 0 && width >= window->minimumSizeHint().width() &&
                width < window->width())
                window->resize(width, window->height());
            const int frameWidth = window->width() + margins;
            // Just past the names, which leaves the list's scroll bar in reach.
            const int over = keepClear > 0 ? clear : main.right() + 1 - frameWidth;
            left = clampInto(over, frameWidth, available.left(), available.width());
        }
    }
    window->move(seen(QRect(QPoint(left, top), window->size().grownBy(room.frame))).topLeft());
}

void placeAsBefore(QWidget *window, const QWidget *beside, int keepClear, const QString &key)
{
    const QByteArray kept = Settings().value(key).toByteArray();
    if (kept.isEmpty() || !window->restoreGeometry(kept)) {
        placeBeside(window, beside, keepClear);
    } else {
        // The screen it was on may be gone, or smaller, or set at another scale.
        const QScreen *screen = QGuiApplication::screenAt(window->geometry().center());
        Room room = roomBeside(beside);
        if (screen)
            room.available = screen->availableGeometry();
        const QRect &available = room.available;
        if (available.contains(window->geometry().marginsAdded(room.frame)))
            return keepPlace(window, key);
        const QSize frame = fitInto(window, room);
        const QPoint at = window->pos();
        window->move(clampInto(at.x(), frame.width(), available.left(), available.width()),
                     clampInto(at.y(), frame.height(), available.top(), available.height()));
    }
    keepPlace(window, key);
}

void placeOver(QWidget *dialog, const QWidget *parent)
{
    const Room room = roomBeside(parent);
    const QSize frame = fitInto(dialog, room);
    const QRect &available = room.available;
    const QPoint centre = parent ? parent->frameGeometry().center() : available.center();
    dialog->move(clampInto(centre.x() - frame.width() / 2, frame.width(), available.left(),
                           available.width()),
                 clampInto(centre.y() - frame.height() / 2, frame.height(), available.top(),
                           available.height()));
}

} // namespace platform
