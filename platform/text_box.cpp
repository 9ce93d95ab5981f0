#include "platform/text_box.h"

#include "platform/platform_error.h"

#include <QTextBoundaryFinder>
#include <QValidator>
#include <algorithm>

namespace platform {

namespace {

// Qt's own limit cuts between the halves of a surrogate pair or inside a
// cluster; this cuts what an edit added at the last grapheme boundary instead.
class GraphemeCut : public QValidator {
public:
    GraphemeCut(int most, QObject *parent) : QValidator(parent), most_(most) {}

    State validate(QString &text, int &caret) const override
    {
        if (text.size() > most_)
            cut(text, caret);
        last_ = text;
        return Acceptable;
    }

private:
    void cut(QString &text, int &caret) const
    {
        // The edit replaced what lies between the start and the end the text
        // still shares with what it was.
        const qsizetype shorter = std::min(text.size(), last_.size());
        qsizetype start = 0;
        while (start < shorter && text[start] == last_[start])
            ++start;
        qsizetype end = 0;
        while (end < shorter - start &&
               text[text.size() - 1 - end] == last_[last_.size() - 1 - end])
            ++end;
        const qsizetype bound = most_ - end;
        qsizetype at = -1;
        if (bound > start) {
            // Whether a grapheme ends at the bound depends only on what comes
            // before it and the character after.
            QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData(), bound + 1);
            finder.setPosition(bound);
            at = finder.isAtBoundary() ? bound : finder.toPreviousBoundary();
        }
        // Nothing of the edit fits: the text stays as it was.
        if (at <= start) {
            text = last_;
            caret = int(std::min(start, text.size()));
            return;
        }
        text = text.left(at) + text.right(end);
        caret = int(at);
    }

    int most_;
    mutable QString last_;
};

} // namespace

void TextBox::setFocusToBox()
{
    if (!window()->isVisible())
        throw PlatformError("focus can only go to a control of a visible window");
    window()->activateWindow();
    setFocus(Qt::OtherFocusReason);
}

int TextBox::selStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TextBox::setSelStart(int start)
{
    if (start < 0)
        throw PlatformError("a caret position is never negative");
    setCursorPosition(std::min<int>(start, int(text().size())));
}

void TextBox::setSelLength(int length)
{
    if (length < 0)
        throw PlatformError("a selection length is never negative");
    // An existing selection keeps its start. From 3 in a text of 5 characters, a length of 10
    // selects 2.
    const int start = selStart();
    setSelection(start, std::min<int>(length, int(text().size()) - start));
}

void TextBox::setMostCharacters(int most)
{
    if (most <= 0)
        throw PlatformError("a text box holds at least one character");
    most_ = most;
    delete validator();
    setValidator(new GraphemeCut(most, this));
    // Set again, what the box holds already is cut too.
    const QString held = text();
    setText(QString());
    setText(held);
}

} // namespace platform
