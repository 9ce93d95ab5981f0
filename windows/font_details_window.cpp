/*
 * Shows the facts about a font family in a form, face by face, above a sample drawn at several
 * sizes. The form is built from details_, which holds one page of faces. It is not patched in
 * place: showFaces() reads another page, listStyles() turns on more rows, and both build a new
 * form for the scroll area, which deletes the old one. Names and texts read from fonts pass
 * through shownAsText() before the form shows them. Installing and showing characters are left to
 * whoever listens to the window's signals.
 */
#include "windows/font_details_window.h"

#include "platform/window_placement.h"
#include "typeset/font_families.h"
#include "typeset/sample_painter.h"
#include "windows/frm_glyphora.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace windows {

namespace {

using typeset::FaceDetails;

// The function passed in decides how a tag reads, so scripts can show bare tags and features a
// description. No tags give an empty text, and so no row.
QString tagList(const std::vector<typeset::Tag> &tags, QString (*text)(typeset::Tag))
{
    QStringList words;
    for (const typeset::Tag tag : tags)
        words << text(tag);
    return words.join(QLatin1String(", "));
}

// One line for each axis, such as "Weight (wght): 100 to 900, default 400"; an axis without a name
// shows its tag alone.
QString axesText(const FaceDetails &face)
{
    QStringList lines;
    for (const FaceDetails::Axis &axis : face.axes) {
        const QString tag = typeset::tagText(axis.tag);
        lines << FontDetailsWindow::tr("%1: %2 to %3, default %4")
                     .arg(axis.name.isEmpty() ? tag : QStringLiteral("%1 (%2)").arg(axis.name, tag))
                     .arg(axis.minimum)
                     .arg(axis.maximum)
                     .arg(axis.defaultValue);
    }
    return lines.join(QLatin1Char('\n'));
}

// The rows of a face's section, in order; a row with nothing to say is left out.
struct FaceField {
    // Marked for translation here and translated in faceSection(), when the form is built. The
    // context in the table has to stay the class's full name, or tr() finds no match.
    const char *caption;
    const char *name;
    // An empty result leaves the row out. As this is a plain function pointer, the lambdas in the
    // table cannot capture anything.
    QString (*text)(const FaceDetails &);
};
const FaceField kFaceFields[] = {
    {QT_TRANSLATE_NOOP("windows::FontDetailsWindow", "Style"), "style",
     [](const FaceDetails &f) { return f.style; }},
    {QT_TRANSLATE_NOOP("windows::FontDetailsWindow", "File"), "file",
     [](const FaceDetails &f) { return f.file; }},
    {QT_TRANSLATE_NOOP("windows::FontDetailsWindow", "Face in file"), "index",
     [](const FaceDetails &f) { return QString::number(f.index); }},
    {QT_TRANSLATE_NOOP("windows::FontDetailsWindow", "Format"), "format",
     [](const FaceDetails &f) { return f.format; }},
    {QT_TRANSLATE_NOOP("windows::FontDetailsWindow", "Version"), "version",
     [](const FaceDetails &f) { return f.version; }},
    {QT_TRANSLATE_NOOP("windows::FontDetailsWindow", "Manufacturer"), "manufacturer",
     [](const FaceDetails &f) { return f.manufacturer; }},
    {QT_TRANSLATE_NOOP("windows::FontDetailsWindow", "Designer"), "designer",
     [](const FaceDetails &f) { return f.designer; }},
    {QT_TRANSLATE_NOOP("windows::FontDetailsWindow", "Licence"), "licence",
     [](const FaceDetails &f) { return f.licence; }},
    {QT_TRANSLATE_NOOP("windows::FontDetailsWindow", "Glyphs"), "glyphs",
     [](const FaceDetails &f) {
         // A negative count gives no text and so no row, while zero is shown as 0.
         return f.glyphCount < 0 ? QString() : QString::number(f.glyphCount);
     }},
    {QT_TRANSLATE_NOOP("windows::FontDetailsWindow", "Languages"), "languages",
     [](const FaceDetails &f) { return f.languages.join(QLatin1String(", ")); }},
    {QT_TRANSLATE_NOOP("windows::FontDetailsWindow", "Scripts"), "scripts",
     [](const FaceDetails &f) { return tagList(f.scripts, typeset::tagText); }},
    {QT_TRANSLATE_NOOP("windows::FontDetailsWindow", "Features"), "features",
     [](const FaceDetails &f) { return tagList(f.features, typeset::describe); }},
    {QT_TRANSLATE_NOOP("windows::FontDetailsWindow", "Axes"), "axes", axesText},
    {QT_TRANSLATE_NOOP("windows::FontDetailsWindow", "Named instances"), "instances",
     [](const FaceDetails &f) { return f.instances.join(QLatin1String(", ")); }},
    {QT_TRANSLATE_NOOP("windows::FontDetailsWindow", "Not read"), "problems",
     [](const FaceDetails &f) { return f.problems.join(QLatin1Char('\n')); }},
};

// True for Unicode's format and control characters, apart from the two joiners, newline and tab,
// which the text still needs.
bool drawsNothing(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    // The joiners stay: scripts and emoji need them between their letters.
    if (category == QChar::Other_Format)
        return c != 0x200c && c != 0x200d;
    return category == QChar::Other_Control && c != u'\n' && c != u'\t';
}

} // namespace

// Direction controls and other characters that draw nothing can make a name
// read as another ("Foundry\u202Eevil" as "Foundrylive"): each shows as its
// code point instead.
QString shownAsText(const QString &text)
{
    // Judged as whole code points: in UTF-16 a character above U+FFFF is two surrogates, and
    // neither half has the category of the character.
    const QList<uint> points = text.toUcs4();
    if (std::none_of(points.begin(), points.end(), drawsNothing))
        return text;
    QString shown;
    for (const char32_t c : points) {
        // Padded to four digits, as code points are written: U+00AD is "ad" in hex and comes out
        // as [U+00AD], while U+E0001 keeps its five digits.
        if (drawsNothing(c))
            shown += QStringLiteral("[U+%1]").arg(
                QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'));
        else
            shown += QString::fromUcs4(&c, 1);
    }
    return shown;
}

namespace {

// Plain text a person can select and copy with the mouse or the keyboard.
QLabel *field(const QString &text, const QString &name, const QString &accessibleName)
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(shownAsText(text));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Has to follow the interaction flags, since setting those for selectable text changes the
    // policy to click focus, and Tab would then pass the label by.
    label->setFocusPolicy(Qt::StrongFocus);
    label->setObjectName(name);
    label->setAccessibleName(accessibleName);
    return label;
}

// A licence runs to pages. Wrapped in a label it was laid out again at every turn
// of the form's layout: half a second to open the nine faces of DejaVu Sans.
// A text box lays out only the lines it shows.
constexpr int kLabelLengthMost = 400;
constexpr int kLongFieldLines = 6;

// Stands in for field() when the text is long, with the same names and the same replacement of
// invisible characters, so faceSection() can choose between them by length alone.
QWidget *longField(const QString &text, const QString &name, const QString &accessibleName)
{
    auto *box = new QPlainTextEdit(shownAsText(text));
    box->setReadOnly(true);
    // setReadOnly() sets interaction flags of its own, so selection by keyboard has to be added
    // after it.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setTabChangesFocus(true);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    // Six lines plus frame and document margin above and below. A line spacing of 15, a frame of 1
    // and a margin of 4 give 90 + 2 * 5 = 100 pixels.
    box->setFixedHeight(box->fontMetrics().lineSpacing() * kLongFieldLines +
                        2 * (box->frameWidth() + int(box->document()->documentMargin())));
    return box;
}

// number is the face's place in the whole family, counted from zero. The object name keeps it so,
// while a face without a style name is titled from one: number 2 becomes "Face 3".
QWidget *faceSection(const FaceDetails &face, int number)
{
    const QString title = face.style.isEmpty() ? FontDetailsWindow::tr("Face %1").arg(number + 1)
                                               : shownAsText(face.style);
    auto *box = new QGroupBox(title);
    box->setObjectName(QStringLiteral("face%1").arg(number));
    auto *form = new QFormLayout(box);
    for (const FaceField &row : kFaceFields) {
        const QString text = row.text(face);
        if (text.isEmpty())
            continue;
        const QString caption = FontDetailsWindow::tr(row.caption);
        const QString name = QString::fromLatin1(row.name);
        const QString accessibleName = FontDetailsWindow::tr("%1 of %2").arg(caption, title);
        // The raw text is measured: 400 characters still make a label, 401 a scrolling box.
        form->addRow(caption, text.size() > kLabelLengthMost ? longField(text, name, accessibleName)
                                                             : field(text, name, accessibleName));
    }
    return box;
}

// The area takes ownership of the widget. Being resizable, the content follows the area's width,
// so labels wrap, and it scrolls once it cannot shrink further.
QScrollArea *scrolling(QWidget *inside, const QString &name)
{
    auto *area = new QScrollArea;
    area->setObjectName(name);
    area->setWidget(inside);
    area->setWidgetResizable(true);
    return area;
}

} // namespace

FontDetailsWaterfall::FontDetailsWaterfall(typeset::SamplePainter &engine, const QString &family,
                                           const QString &text)
    : engine_(engine), family_(family), text_(text)
{
    setObjectName(QStringLiteral("waterfall"));
    setAccessibleName(tr("Sample at %n sizes", nullptr, kLines));
    // Promises Qt that paintEvent() covers its whole area, which the fill at its start does;
    // without that fill old pixels would stay.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The largest size scrolls sideways rather than being cut off.
    setMinimumSize(sizeHint());
}

// The size in pixels, one and a half times over, rounded up, plus a gap of 4. For 12 pt at 96 dpi
// that is 16, then 24, then 28.
int FontDetailsWaterfall::lineHeight(int line) const
{
    return int(std::ceil(kSizes[line] * logicalDpiY() / 72.0 * 1.5)) + 4;
}

// Measured from one fixed caption, so that the samples of all sizes start in the same column.
int FontDetailsWaterfall::captionWidth() const
{
    return fontMetrics().horizontalAdvance(tr("%1 pt").arg(72)) +
           2 * fontMetrics().averageCharWidth();
}

// Heights differ from line to line, so the top is the sum of those above. The width stays at least
// 1, even in a widget narrower than the caption.
QRect FontDetailsWaterfall::sampleRect(int line) const
{
    int top = 0;
    for (int i = 0; i < line; ++i)
        top += lineHeight(i);
    const int left = captionWidth();
    return QRect(left, top, std::max(1, width() - left), lineHeight(line));
}

// Measures the last size alone, so kSizes has to end with its largest. If the engine cannot
// measure the text, it adds nothing to the width.
QSize FontDetailsWaterfall::sizeHint() const
{
    const double pixels = kSizes[kLines - 1] * logicalDpiY() / 72.0;
    const double widest = engine_.advance(family_, pixels, {}, text_).value_or(0);
    // Its bottom gives the height; QRect::bottom() is the last row inside, hence the 1 added. The
    // rectangle's width depends on the widget's present size and goes unused.
    const QRect last = sampleRect(kLines - 1);
    return QSize(captionWidth() + int(std::ceil(widest)) + 8, last.bottom() + 1);
}

void FontDetailsWaterfall::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().base());
    const QColor ink = palette().text().color();
    for (int line = 0; line < kLines; ++line) {
        const QRect sample = sampleRect(line);
        // The rectangle is stretched to the left edge so that the caption counts too: an update
        // that touches the captions alone must still redraw its lines.
        if (!sample.adjusted(-sample.left(), 0, 0, 0).intersects(event->rect()))
            continue;
        // The caption sits on about the sample's baseline, which the sample's
        // own face puts near nine tenths of its size below the top.
        const double pixels = kSizes[line] * logicalDpiY() / 72.0;
        const int baseline = sample.top() + int(std::lround(0.9 * pixels));
        painter.setPen(ink);
        painter.drawText(QPoint(fontMetrics().averageCharWidth() / 2, baseline),
                         tr("%1 pt").arg(kSizes[line]));
        if (!engine_.paint(painter, sample, family_, kSizes[line], {}, text_, ink))
            painter.drawText(sample, Qt::AlignLeft | Qt::AlignVCenter,
                             tr("This face could not be drawn."));
    }
}

// The details are moved in before the form is built, because detailsForm() reads them from the
// member. Without a sample text the waterfall draws the family's name.
FontDetailsWindow::FontDetailsWindow(QWidget *parent, typeset::SamplePainter &engine,
                                     typeset::FamilyDetails details, const QString &sampleText)
    : QWidget(parent, Qt::Window), engine_(engine), details_(std::move(details))
{
    setObjectName(QStringLiteral("fontDetails"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Font Details: %1").arg(shownAsText(details_.family)));
    auto *split = new QSplitter(Qt::Vertical);
    detailsArea_ = scrolling(detailsForm(), QStringLiteral("detailsArea"));
    split->addWidget(detailsArea_);
    const QString text = sampleText.isEmpty() ? details_.family : sampleText;
    split->addWidget(scrolling(new FontDetailsWaterfall(engine, details_.family, text),
                               QStringLiteral("waterfallArea")));
    auto *characters = new QPushButton(tr("C&haracters…"));
    characters->setObjectName(QStringLiteral("detailsCharacters"));
    connect(characters, &QPushButton::clicked, this,
            [this] { emit charactersAsked(details_.family); });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(characters);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(split);
    layout->addLayout(buttons);
    resize(640, 720);
}

// Builds a whole new form from details_ and from what the engine's families say now. The page has
// no parent until the caller gives it to the scroll area.
QWidget *FontDetailsWindow::detailsForm()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    auto *family = new QFormLayout;
    family->addRow(tr("Family"), field(details_.family, QStringLiteral("family"), tr("Family")));
    // A family for which a file is named gets it shown with an install button, which does no more
    // than emit a signal.
    if (const QString file = engine_.families().fileOf(details_.family); !file.isEmpty()) {
        family->addRow(tr("Read from"), field(file, QStringLiteral("readFrom"), tr("Read from")));
        auto *install = new QPushButton(tr("&Install"));
        install->setObjectName(QStringLiteral("installButton"));
        connect(install, &QPushButton::clicked, this,
                [this] { emit installRequested(details_.family); });
        family->addRow(QString(), install);
    }
    if (listStyles_) {
        const QStringList styles = engine_.families().styles(details_.family);
        family->addRow(
            tr("Styles"),
            field(tr("%L1: %2").arg(styles.size()).arg(styles.join(QStringLiteral(", "))),
                  QStringLiteral("styles"), tr("Styles")));
        QStringList legacy;
        // Maps a folded name to the family it is listed under, so the names for this family have
        // to be found by value, in a walk through the whole hash. A QHash has no fixed order,
        // hence the sort below.
        const QHash<QString, QString> folds = engine_.families().typographicFamilies();
        for (auto it = folds.cbegin(); it != folds.cend(); ++it) {
            if (it.value() == details_.family)
                legacy << it.key();
        }
        legacy.sort();
        if (!legacy.isEmpty())
            family->addRow(tr("Also listed as"),
                           field(legacy.join(QStringLiteral(", ")), QStringLiteral("legacyNames"),
                                 tr("Also listed as")));
    }
    // faceCount is the whole family, faces the page in hand: no faces give a note, a part of them
    // the page bar, and a page with all of them neither.
    if (details_.faceCount == 0)
        family->addRow(tr("Faces"), field(tr("No face of this family is listed."),
                                          QStringLiteral("noFaces"), tr("Faces")));
    else if (int(details_.faces.size()) < details_.faceCount)
        family->addRow(tr("Faces"), pageBar());
    column->addLayout(family);
    if (QWidget *twice = installedTwiceSection())
        column->addWidget(twice);
    // Numbers run on over the pages: with firstFace 20, the third face here is number 22.
    for (std::size_t i = 0; i < details_.faces.size(); ++i)
        column->addWidget(faceSection(details_.faces[i], details_.firstFace + int(i)));
    column->addStretch();
    return page;
}

// Each file of a style installed more than once, and the one applications get,
// from what fontconfig read of them: no file is opened for it.
QWidget *FontDetailsWindow::installedTwiceSection()
{
    const std::vector<typeset::FontFamilies::InstalledStyle> styles =
        engine_.families().installedMoreThanOnce(details_.family);
    if (styles.empty())
        return nullptr;
    auto *box = new QGroupBox(tr("Installed more than once"));
    box->setObjectName(QStringLiteral("installedTwice"));
    auto *form = new QFormLayout(box);
    // Runs on over all the styles, so that each row has an object name of its own, while copy
    // starts again with each style.
    int number = 0;
    for (const typeset::FontFamilies::InstalledStyle &style : styles) {
        const QString caption = style.style.isEmpty() ? tr("Face") : shownAsText(style.style);
        int copy = 0;
        for (const typeset::FontFamilies::InstalledCopy &installed : style.copies) {
            QString text = QString::fromLocal8Bit(installed.file);
            if (installed.index != 0)
                text += tr(", face %1").arg(installed.index);
            text += installed.version.isEmpty() ? tr(", no version")
                                                : tr(", version %1").arg(installed.version);
            if (installed.given)
                text += tr(": the one applications get");
            // The style is named beside its first file and left blank for the others, so they read
            // as one group. The accessible name repeats it, as in "Bold, file 2 of 3".
            auto *styleLabel = new QLabel(copy == 0 ? caption : QString());
            styleLabel->setTextFormat(Qt::PlainText);
            form->addRow(
                styleLabel,
                field(
                    text, QStringLiteral("installedCopy%1").arg(number++),
                    tr("%1, file %L2 of %L3").arg(caption).arg(copy + 1).arg(style.copies.size())));
            ++copy;
        }
    }
    return box;
}

// first counts from zero and end is one past the last face shown. Twenty faces from 20 in a family
// of 45 read "21 to 40 of 45", and the next page starts at 40.
QWidget *FontDetailsWindow::pageBar()
{
    auto *bar = new QWidget;
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    const int first = details_.firstFace;
    const int end = first + int(details_.faces.size());
    row->addWidget(field(tr("%L1 to %L2 of %L3").arg(first + 1).arg(end).arg(details_.faceCount),
                         QStringLiteral("facePage"), tr("Faces shown")));
    // On the first page the way back would lead below zero, so that button is disabled when first
    // is 0.
    const struct {
        const char *caption;
        const char *name;
        int first;
        bool enabled;
    } buttons[] = {
        {QT_TRANSLATE_NOOP("windows::FontDetailsWindow", "Previous Faces"), "previousFaces",
         first - typeset::kFacesAPage, first > 0},
        {QT_TRANSLATE_NOOP("windows::FontDetailsWindow", "Next Faces"), "nextFaces", end,
         end < details_.faceCount},
    };
    for (const auto &button : buttons) {
        auto *push = new QPushButton(tr(button.caption));
        push->setObjectName(QString::fromLatin1(button.name));
        push->setEnabled(button.enabled);
        const int to = button.first;
        // Queued: the page, and the button with it, is remade.
        connect(
            push, &QPushButton::clicked, this, [this, to] { showFaces(to); }, Qt::QueuedConnection);
        row->addWidget(push);
    }
    row->addStretch();
    return bar;
}

void FontDetailsWindow::showFaces(int first)
{
    // The name is noted before setWidget() deletes the old form and the focused button with it;
    // after that the pointer must not be used.
    const QWidget *focused = focusWidget();
    const QString focusedName = focused ? focused->objectName() : QString();
    details_ = typeset::readFamilyDetails(engine_.families(), details_.family, first);
    detailsArea_->setWidget(detailsForm());
    // The button pressed keeps the focus while it can, so pages can be stepped through.
    auto *again = detailsArea_->widget()->findChild<QWidget *>(focusedName);
    // An empty name has to be ruled out, because findChild() without a name matches any widget. On
    // the last page the button for the next one is disabled, so the focus goes to the text that
    // tells which faces are shown; without a page bar it is not moved.
    if (!focusedName.isEmpty() && again && again->isEnabled())
        again->setFocus();
    else if (auto *bar = detailsArea_->widget()->findChild<QWidget *>(QStringLiteral("facePage")))
        bar->setFocus();
}

// The flag stays set, so the extra rows are there on later pages as well.
void FontDetailsWindow::listStyles()
{
    listStyles_ = true;
    detailsArea_->setWidget(detailsForm());
}

void FontDetailsWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Replaces an open details window instead of refilling it, so the facts and the sample are those
// of this call.
FontDetailsWindow *showFontDetails(QWidget *mainWindow, typeset::SamplePainter &engine,
                                   const QString &family, const QString &sampleText)
{
    if (auto *open = mainWindow->findChild<FontDetailsWindow *>(QStringLiteral("fontDetails"),
                                                                Qt::FindDirectChildrenOnly)) {
        // deleteLater() leaves the old window a child of the main one until the event loop runs.
        // Taking its name away keeps the next lookup from finding it, and hiding it keeps two from
        // being seen.
        open->hide();
        open->deleteLater();
        open->setObjectName(QString());
    }
    auto *window = new FontDetailsWindow(
        mainWindow, engine, typeset::readFamilyDetails(engine.families(), family), sampleText);
    // Done before show(), so that the window does not come up in one place and move to another.
    platform::placeAsBefore(window, mainWindow, namesWidth(mainWindow),
                            QStringLiteral("Windows/fontDetails"));
    window->show();
    return window;
}

} // namespace windows
