#pragma once

#include <QSlider>
#include <QString>

class QAccessibleInterface;
class QObject;

namespace platform {

// A slider whose value can read as words, such as "Default" while it is left
// to each face: a screen reader then says the words, not the number under them.
class WordedSlider : public QSlider {
    Q_OBJECT
public:
    using QSlider::QSlider;

    // Empty says the number again.
    void setValueText(const QString &text);
    QString valueText() const;

private:
    QString valueText_;
};

// What assistive technology is shown of the widgets Qt would show otherwise:
// a window as a window or a dialog, a container without its hidden children,
// a combo box named by its caption, a worded slider's words. Null leaves the
// widget to Qt. `className` is the class Qt asks for, from the most derived up.
QAccessibleInterface *widgetAccessible(const QString &className, QObject *object);

} // namespace platform
