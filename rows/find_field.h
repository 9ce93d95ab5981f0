#pragma once

#include <QFrame>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace rows {

// A search strip over the top of a window's content while it is used: typing
// searches, Enter goes to the next match and Shift+Enter to the previous one,
// Down and Ctrl+Enter go on to the content, Escape puts it away. Its option to keep only the
// matching names is the caller's to carry out. It is no control of the window's description.
class FindField : public QFrame {
    Q_OBJECT
public:
    explicit FindField(QWidget *parent);

    QString text() const;
    // Only names containing the text show, instead of going from one to the next.
    bool narrows() const;
    void setNarrows(bool on);
    // Shows the field with its text selected; the caller places it.
    void popUp();
    // "3 of 40", "40 matches" when none of them is the one gone to, or that
    // nothing matches; with none, that `hidden` matches are hidden, and an
    // offer to show them.
    void showResult(int match, int matches, int hidden = 0);

signals:
    void searched(const QString &text);
    void next();
    void previous();
    void closed();
    void toContent();
    void showHidden();
    void narrowingToggled();
    // Its height may have changed, with the interface font.
    void layoutChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Escape from the option box, which leaves the key to the field.
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    QLineEdit *edit_;
    QCheckBox *narrows_;
    QLabel *result_;
    QWidget *hiddenRow_;
    QLabel *hidden_;
};

} // namespace rows
