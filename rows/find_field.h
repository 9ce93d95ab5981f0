#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;

namespace rows {

// A small search field that floats over a window's content while it is used:
// typing searches, Enter goes to the next match and Shift+Enter to the
// previous one, Escape puts it away. It is no control of the window's
// description, and it hides and reorders nothing itself.
class FindField : public QFrame {
    Q_OBJECT
public:
    explicit FindField(QWidget *parent);

    QString text() const;
    // Shows the field over the top right of `area`, in the parent's coordinates, with its text
    // selected.
    void popUp(const QRect &area);
    // "3 of 40", or that nothing matches.
    void showResult(int match, int matches);

signals:
    void searched(const QString &text);
    void next();
    void previous();
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *edit_;
    QLabel *result_;
};

} // namespace rows
