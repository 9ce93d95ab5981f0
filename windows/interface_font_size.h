#pragma once

#include <QObject>

namespace windows {

// Lowers the application font's size as far as every caption of the main
// window and the splash needs to fit its control, and no further than 7 pt.
// The controls keep their designed size; the desktop's family stays.
void fitInterfaceFontToCaptions();

// Fits the interface font now and again whenever the application font changes
// while it lives: a desktop theme sets its font after the program has started,
// and a desktop sends a new one when the user changes it.
class CaptionFitting : public QObject {
    Q_OBJECT
public:
    explicit CaptionFitting(QObject *parent = nullptr);
    ~CaptionFitting() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool fitting_ = false;
};

} // namespace windows
