#pragma once

#include "platform/font_catalogue.h"

#include <QStringList>
#include <memory>
#include <optional>

namespace platform {

// What the program knows of the display as a whole: its fonts and the mouse pointer.
class Screen {
public:
    static constexpr int kDefaultPointer = 0;
    static constexpr int kBusyPointer = 11;

    static Screen &instance();

    void setCatalogue(std::unique_ptr<FontCatalogue> catalogue);

    int fontCount();
    QString fonts(int index);

    int mousePointer() const { return mousePointer_; }
    void setMousePointer(int pointer);

    // Lets every pending window event, painting included, run now.
    void doEvents();

private:
    Screen();
    const QStringList &fontNames();

    std::unique_ptr<FontCatalogue> catalogue_;
    // Asked for once: the catalogue can take a while with many fonts.
    std::optional<QStringList> fontNames_;
    int mousePointer_ = kDefaultPointer;
};

} // namespace platform
