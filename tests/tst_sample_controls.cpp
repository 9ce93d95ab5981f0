/*
 * Loads the font window with a known list of faces, works its style boxes, colour buttons and text
 * box with simulated clicks and keys, and reads the sample labels, tags and panels back. Steps are
 * written as short strings that perform() turns into input; a ScriptedDialog answers the colour
 * dialog, so a step returns without waiting for a user. The chooser is global to ColorDialog while
 * each ScriptedDialog is local to a test, so cleanup() takes it out again after each test.
 * PointerWatch observes the busy pointer from inside the event loop, and ink() reduces drawn
 * glyphs to comparable dark pixels.
 */
#include "platform/check_box.h"
#include "platform/color_dialog.h"
#include "platform/command_button.h"
#include "platform/picture_box.h"
#include "platform/screen.h"
#include "platform/text_box.h"
#include "test_support.h"
#include "typeset/sample_painter.h"

#include <QClipboard>
#include <QColorDialog>
#include <QGlyphRun>
#include <QLineEdit>
#include <QPainter>
#include <QRawFont>
#include <QtTest>
#include <functional>

using namespace platform;

class TstSampleControls : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this slot after each test function and each data row, even when a check failed
    // and the function returned early.
    void cleanup();
    void styleBoxesRestyleEverySample_data();
    void styleBoxesRestyleEverySample();
    void everySampleFollowsTheText_data();
    void everySampleFollowsTheText();
    void busyPointerOnlyAroundLoopsOverEveryRow_data();
    void busyPointerOnlyAroundLoopsOverEveryRow();
    void colourChoices_data();
    void colourChoices();
    void dialogOpensOnTheColourInUse();
    void backColourCoversThePanelOnly();
    void theRealDialog_data();
    void theRealDialog();
    void aRowShowsItsOwnFace_data();
    void aRowShowsItsOwnFace();
};

namespace {

// The order matters: row r of the samples is compared with entry r, and (*lblFontItem)[1] is the
// first entry, because the control arrays count from 1.
const QStringList kTwoFaces{QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")};

// Answers the colour dialog from a script, and remembers the colour each opening showed.
struct ScriptedDialog {
    // Taken from the front, one for each opening of the dialog; an empty optional stands for
    // Cancel.
    QList<std::optional<QColor>> answers;
    QList<QColor> openedOn;

    // The chooser keeps a pointer to this object, so the object has to outlive each dialog opened
    // through it.
    void install()
    {
        ColorDialog::setChooser([this](const QColor &initial, QWidget *) {
            openedOn << initial;
            // takeFirst() must not run on an empty list, so an opening without a scripted answer
            // counts as cancelled.
            return answers.isEmpty() ? std::nullopt : answers.takeFirst();
        });
    }
};

// Like QTest::keyClicks, for letters of any script.
void type(QWidget *box, const QString &text)
{
    // Sends one event for each UTF-16 unit, so a character beyond the basic plane would arrive as
    // two halves; the texts typed here have none.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// With no position given, QTest presses and releases at the centre of the control.
void click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}

// Steps such as "Bold", "Back #336699" or "Font cancel".
void perform(windows::FrmGlyphora &window, ScriptedDialog &dialog, const QString &step)
{
    // "Back #336699" splits into the control "Back" and the answer "#336699"; "Bold" has no second
    // word.
    const QStringList words = step.split(QLatin1Char(' '));
    const QString control = words.first();
    // Returns before the dialog script is touched, and joins the words again so that "Type a b"
    // types "a b" with its space.
    if (control == QLatin1String("Type")) {
        type(window.txtPreviewtext, words.mid(1).join(QLatin1Char(' ')));
        return;
    }
    // The answer has to be queued before the click, because the click opens the dialog and the
    // chooser takes the answer at once.
    if (words.size() > 1) {
        dialog.answers << (words[1] == QLatin1String("cancel") ? std::nullopt
                                                               : std::optional(QColor(words[1])));
    }
    // An unknown step fails through QFAIL, which leaves this helper only; the calling test runs on
    // to its next line although it is already marked as failed.
    if (control == QLatin1String("Bold"))
        click(window.chkBold);
    else if (control == QLatin1String("Italic"))
        click(window.chkItalic);
    else if (control == QLatin1String("Underline"))
        click(window.chkUnderline);
    else if (control == QLatin1String("Font"))
        click(window.cmdFontColor);
    else if (control == QLatin1String("Back"))
        click(window.cmdBackround);
    else
        QFAIL(qPrintable("unknown step " + step));
}

// Looks at the pointer each time pending events run. A handler that shows the
// busy pointer lets them run before its loop, so it cannot go unseen.
class PointerWatch : public QObject {
public:
    // The watch sees only what happens after its construction, so tests create it just before the
    // step they observe.
    explicit PointerWatch(std::function<QString()> state) : state_(std::move(state))
    {
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }

    // Stays true once set, even after the pointer is back to normal.
    bool sawBusy() const { return sawBusy_; }
    // What the samples looked like while the busy pointer was first up.
    QString stateWhenBusy() const { return stateWhenBusy_; }

protected:
    bool event(QEvent *event) override
    {
        // Other events keep their normal QObject handling; User is the type this class posts to
        // itself.
        if (event->type() != QEvent::User)
            return QObject::event(event);
        const QCursor *cursor = QGuiApplication::overrideCursor();
        // Only the first sighting records the state, so later rounds of events cannot overwrite it
        // with samples that have already been changed.
        if (!sawBusy_ && cursor && cursor->shape() == Qt::WaitCursor) {
            sawBusy_ = true;
            stateWhenBusy_ = state_();
        }
        // Queues the look for the next round. Qt does not deliver an event posted during delivery
        // in the same round, so this does not spin for ever.
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        return true;
    }

private:
    std::function<QString()> state_;
    bool sawBusy_ = false;
    QString stateWhenBusy_;
};

// The labels belong to the window, so the pointers are good only while it lives. They come in the
// order forEachRow visits the rows, which callers match against their font lists by index.
QList<const Label *> sampleLabels(const windows::FrmGlyphora &window)
{
    QList<const Label *> found;
    window.lblFontItem->forEachRow([&](const Label &sample) { found << &sample; });
    return found;
}

// The samples and the tags sit on the same panel, so this proves that a change meant for the
// samples left the tags with their names, white on black, and without a font of their own.
void verifyTagsUntouched(const windows::FrmGlyphora &window, const QStringList &names)
{
    QCOMPARE(test::tagCaptions(window), names);
    // Counts inside the lambda and checks afterwards, since a failing QCOMPARE in the lambda would
    // return from the lambda alone.
    int restyled = 0;
    window.lblFontLabel->forEachRow([&](const Label &tag) {
        restyled += tag.backColor() != kBlack || tag.foreColor() != kWhite || tag.hasOwnFont();
    });
    QCOMPARE(restyled, 0);
}

// The dark pixels of an image, cut to their bounding box, as rows of '#' and '.'.
QStringList ink(const QImage &image)
{
    // Starts as a null rectangle, which the union with the first dark pixel replaces. With no dark
    // pixel its bottom stays at -1, above its top at 0, so the row loop below never runs and the
    // result is an empty list.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    QStringList rows;
    // Cutting to the box makes two drawings of a glyph compare equal even when one has a wider
    // margin around it.
    for (int y = box.top(); y <= box.bottom(); ++y) {
        QString row;
        for (int x = box.left(); x <= box.right(); ++x)
            row += qGray(image.pixel(x, y)) < 128 ? QLatin1Char('#') : QLatin1Char('.');
        rows << row;
    }
    return rows;
}

// A new QImage has undefined pixels, so it must be filled before ink() can tell glyph from ground.
QImage whiteImage(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

void TstSampleControls::cleanup()
{
    // Without this the chooser would still point at a ScriptedDialog that died with its test.
    ColorDialog::setChooser({});
}

void TstSampleControls::styleBoxesRestyleEverySample_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");

    QTest::newRow("Bold then Italic") << QStringList{"Bold", "Italic"} << true << true << false;
    // The second click on Bold unchecks it, so only italic is left of the two.
    QTest::newRow("Bold, Italic, then Bold unchecked")
        << QStringList{"Bold", "Italic", "Bold"} << false << true << false;
    QTest::newRow("everything on, then off again")
        << QStringList{"Underline", "Bold", "Italic", "Italic", "Underline", "Bold"} << false
        << false << false;
    const QStringList boxes{"Bold", "Italic", "Underline"};
    // Each bit of the number stands for one box, in the order of the list above: 5 is binary 101,
    // so it clicks Bold and Underline and expects true, false, true. The list and the masks in the
    // expected values must keep the same order.
    for (int combination = 0; combination < 8; ++combination) {
        QStringList clicks;
        for (int b = 0; b < 3; ++b)
            if (combination & (1 << b))
                clicks << boxes[b];
        const QByteArray name =
            "checked: " + (clicks.isEmpty() ? QByteArray("none") : clicks.join('+').toLatin1());
        QTest::newRow(name.constData())
            << clicks << bool(combination & 1) << bool(combination & 2) << bool(combination & 4);
    }
}

void TstSampleControls::styleBoxesRestyleEverySample()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);

    auto window = test::loadWindow(kTwoFaces);
    ScriptedDialog dialog;
    dialog.install();
    // Gives the samples a colour of their own first, so that a style click which reset the colour
    // would be noticed.
    perform(*window, dialog, QStringLiteral("Font #008000"));
    for (const QString &box : clicks)
        perform(*window, dialog, box);

    QCOMPARE(window->chkBold->isChecked(), bold);
    QCOMPARE(window->chkItalic->isChecked(), italic);
    QCOMPARE(window->chkUnderline->isChecked(), underline);
    const QList<const Label *> rows = sampleLabels(*window);
    // Checked before the loop, which uses the row number as an index into kTwoFaces.
    QCOMPARE(rows.size(), kTwoFaces.size());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QFont font = rows[r]->font();
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.italic(), italic);
        QCOMPARE(font.underline(), underline);
        // The style changes nothing else: face, size, colour, and no borrowed glyphs.
        QCOMPARE(font.families(), QStringList{kTwoFaces[r]});
        QCOMPARE(font.pointSize(), 12);
        QVERIFY(font.styleName().isEmpty());
        QVERIFY(font.styleStrategy() & QFont::NoFontMerging);
        QCOMPARE(rows[r]->foreColor(), 0x008000u);
        // Built from the family alone, the style picks the face's own bold and italic.
        const QFontInfo shown(font);
        // QFontInfo describes the font that was matched, not the one asked for, so this also fails
        // when a face is not installed and another takes its place.
        QCOMPARE(shown.family(), kTwoFaces[r]);
        QCOMPARE(shown.bold(), bold);
        // Accepts oblique as well as italic, since a family may offer either as its slanted face.
        QCOMPARE(shown.style() != QFont::StyleNormal, italic);
    }
    verifyTagsUntouched(*window, kTwoFaces);
}

void TstSampleControls::everySampleFollowsTheText_data()
{
    // Selects the branch the test takes; "paste" is the one handled by the final else.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");

    QTest::newRow("typed") << "type"
                           << "Hamburgefonstiv" << 15;
    // Four letters of one UTF-16 unit each, so the size of the string is 4.
    QTest::newRow("typed in Hebrew") << "type" << QStringLiteral(u"שלום") << 4;
    QTest::newRow("set by the program") << "set"
                                        << "set by the program" << 18;
    QTest::newRow("emptied") << "set"
                             << "" << 0;
    QTest::newRow("erased key by key") << "erase"
                                       << "" << 0;
    QTest::newRow("markup stays text") << "type"
                                       << "<b>bold?</b>" << 12;
    // The box keeps as much of a longer paste as a row shapes.
    QTest::newRow("pasted past the limit")
        << "paste" << QString(40000, QLatin1Char('x')) << int(typeset::SamplePainter::mostShaped);
}

void TstSampleControls::everySampleFollowsTheText()
{
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(int, length);

    const QStringList names = test::numberedFonts(30);
    auto window = test::loadWindow(names);
    TextBox *box = window->txtPreviewtext;
    int changes = 0;
    int behind = 0;
    // Connected after the window was built. Qt runs slots in the order they were connected, so
    // samples updated by an earlier slot already hold the new text here; a sample that lags at a
    // single change adds to the count, even if it catches up later.
    connect(box, &QLineEdit::textChanged, this, [&](const QString &now) {
        ++changes;
        for (const Label *sample : sampleLabels(*window))
            behind += sample->caption() == now ? 0 : 1;
    });
    // Only sawBusy() matters here, so the state it would record is left empty.
    const PointerWatch watch([] { return QString(); });

    if (how == QLatin1String("type")) {
        // With the whole text selected, the first key replaces what the box held.
        box->selectAll();
        type(box, text);
    } else if (how == QLatin1String("set")) {
        box->setText(text);
    } else if (how == QLatin1String("erase")) {
        // Puts the caret after the last character with nothing selected, so each Backspace below
        // removes one character and gives one more change to check.
        box->end(false);
        while (!box->text().isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
    } else {
        QGuiApplication::clipboard()->setText(text);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }

    QCOMPARE(box->text().size(), length);
    // Guards the count below, which would be 0 as well if no change had been signalled. The rows
    // that end empty meet it only because the box starts with some text.
    QVERIFY(changes > 0);
    QCOMPARE(behind, 0);
    for (const Label *sample : sampleLabels(*window))
        QCOMPARE(sample->caption(), box->text());
    QVERIFY2(!watch.sawBusy(), "the busy pointer never shows while the text changes");
    verifyTagsUntouched(*window, names);
}

void TstSampleControls::busyPointerOnlyAroundLoopsOverEveryRow_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("busy");

    QTest::newRow("Bold") << 12 << "Bold" << true;
    QTest::newRow("Italic") << 12 << "Italic" << true;
    QTest::newRow("Underline") << 12 << "Underline" << true;
    QTest::newRow("text colour") << 12 << "Font #ff0000" << true;
    QTest::newRow("typing") << 12 << "Type a" << false;
    QTest::newRow("background colour") << 12 << "Back #ff0000" << false;
    // A loop over no rows still has to show the busy pointer and put it back.
    QTest::newRow("Bold, zero rows") << 0 << "Bold" << true;
    QTest::newRow("Underline, zero rows") << 0 << "Underline" << true;
    QTest::newRow("text colour, zero rows") << 0 << "Font #ff0000" << true;
}

void TstSampleControls::busyPointerOnlyAroundLoopsOverEveryRow()
{
    QFETCH(int, rows);
    QFETCH(QString, step);
    QFETCH(bool, busy);

    auto window = test::loadWindow(test::numberedFonts(rows));
    ScriptedDialog dialog;
    dialog.install();
    // Writes the panel colour, then a group for each sample: bold only, colour 255 and caption "a"
    // gives "|100 255 a". The caption is filled in last, so a percent sign in it cannot be taken
    // for a placeholder.
    const auto state = [&window] {
        QString s = QString::number(window->picHolder->backColor());
        for (const Label *sample : sampleLabels(*window))
            s += QStringLiteral("|%1%2%3 %4 %5")
                     .arg(sample->fontBold())
                     .arg(sample->fontItalic())
                     .arg(sample->fontUnderline())
                     .arg(sample->foreColor())
                     .arg(sample->caption());
        return s;
    };
    // Read before the step, as the reference for the state seen under the busy pointer.
    const QString before = state();
    const PointerWatch watch(state);
    perform(*window, dialog, step);

    QCOMPARE(watch.sawBusy(), busy);
    // The pointer is up before the first sample changes, and down again after the last.
    if (busy)
        QCOMPARE(watch.stateWhenBusy(), before);
    // Also proves that the step did something. With no rows a style or text colour has no sample
    // to change.
    QVERIFY(rows == 0 || state() != before);
    // Checks both the program's own record of the pointer and Qt's stack of override cursors,
    // which must be empty again.
    QCOMPARE(Screen::instance().mousePointer(), Screen::kDefaultPointer);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TstSampleControls::colourChoices_data()
{
    // Expected colours are stored with blue in the high byte: #336699 becomes 0x996633, and
    // #0000ff becomes 0xff0000.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<uint>("panel");
    QTest::addColumn<uint>("text");
    QTest::addColumn<bool>("bold");

    // Cancelling keeps the colour chosen before; it does not go back to the default.
    QTest::newRow("Back with a colour, then Back cancelled")
        << QStringList{"Back #336699", "Back cancel"} << 0x996633u << kSystemWindowText << false;
    QTest::newRow("Back with white")
        << QStringList{"Back #ffffff"} << kWhite << kSystemWindowText << false;
    QTest::newRow("Back with black")
        << QStringList{"Back #000000"} << kBlack << kSystemWindowText << false;
    // Black is a real choice and has to be stored as kBlack, not taken for an answer that was
    // never given.
    QTest::newRow("Font with black")
        << QStringList{"Font #000000"} << kSystemWindowBackground << kBlack << false;
    QTest::newRow("Font with red, then black") << QStringList{"Font #ff0000", "Font #000000"}
                                               << kSystemWindowBackground << kBlack << false;
    QTest::newRow("Font with red, then cancelled") << QStringList{"Font #ff0000", "Font cancel"}
                                                   << kSystemWindowBackground << 0x0000ffu << false;
    QTest::newRow("Font with red, then Bold")
        << QStringList{"Font #ff0000", "Bold"} << kSystemWindowBackground << 0x0000ffu << true;
    QTest::newRow("Bold, then Font with blue")
        << QStringList{"Bold", "Font #0000ff"} << kSystemWindowBackground << 0xff0000u << true;
}

void TstSampleControls::colourChoices()
{
    QFETCH(QStringList, steps);
    QFETCH(uint, panel);
    QFETCH(uint, text);
    QFETCH(bool, bold);

    auto window = test::loadWindow(kTwoFaces);
    ScriptedDialog dialog;
    dialog.install();
    for (const QString &step : steps)
        perform(*window, dialog, step);

    QCOMPARE(window->picHolder->backColor(), panel);
    // The viewport around the panel keeps the system colour whichever button was used.
    QCOMPARE(window->picMainHolder->backColor(), kSystemWindowBackground);
    const QList<const Label *> rows = sampleLabels(*window);
    QCOMPARE(rows.size(), kTwoFaces.size());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QCOMPARE(rows[r]->foreColor(), text);
        QCOMPARE(rows[r]->fontBold(), bold);
        QCOMPARE(rows[r]->fontName(), kTwoFaces[r]);
    }
    verifyTagsUntouched(*window, kTwoFaces);
}

void TstSampleControls::dialogOpensOnTheColourInUse()
{
    auto window = test::loadWindow(kTwoFaces);
    ScriptedDialog dialog;
    dialog.install();
    for (const char *step : {"Back #336699", "Back cancel", "Back #ffff00", "Font #ff0000",
                             "Font #000000", "Font cancel"})
        perform(*window, dialog, QString::fromLatin1(step));

    const QPalette &palette = window->picHolder->palette();
    // One entry for each of the six openings, holding the colour in use before that step's answer
    // applied. The third repeats #336699 because the second was cancelled; #ffff00 never appears
    // because Back is not opened again after it.
    const QList<QColor> expected{
        palette.color(QPalette::Base),        QColor("#336699"), QColor("#336699"),
        toQColor(kSystemWindowText, palette), QColor("#ff0000"), QColor("#000000")};
    QCOMPARE(dialog.openedOn, expected);
}

void TstSampleControls::backColourCoversThePanelOnly()
{
    auto window = test::loadWindow(kTwoFaces);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    ScriptedDialog dialog;
    dialog.install();
    // The same colour as the #00a000 in the step below; the two must change together.
    const QColor green(0, 160, 0);
    const QPoint panelCorner = window->picHolder->pos();
    // pixelRect() is in the panel's content; adding the content origin and the panel's position
    // brings it into the coordinates of the viewport image grabbed below.
    const QRect firstSample = (*window->lblFontItem)[1].pixelRect().translated(
        window->picHolder->pos() + window->picHolder->contentOrigin());
    const QRect secondTag = (*window->lblFontLabel)[2].pixelRect().translated(
        window->picHolder->pos() + window->picHolder->contentOrigin());
    // Past the end of the sample text, and below the two rows of the short list.
    const QPoint inPanel(firstSample.right() - 5, firstSample.center().y());
    // Two rows of 33 pixels and 40 more make 106 pixels below the panel's top, clear of the list.
    const QPoint belowRows(firstSample.center().x(), panelCorner.y() + 2 * 33 + 40);
    QVERIFY(belowRows.y() < window->picMainHolder->height());

    const QImage before = window->picMainHolder->grab().toImage();
    QVERIFY(before.pixelColor(inPanel) != green);
    perform(*window, dialog, QStringLiteral("Back #00a000"));
    QTest::qWait(20);
    const QImage after = window->picMainHolder->grab().toImage();

    QCOMPARE(after.pixelColor(inPanel), green);
    const QColor viewport = toQColor(kSystemWindowBackground, window->picMainHolder->palette());
    QCOMPARE(after.pixelColor(belowRows), viewport);
    QCOMPARE(after.pixelColor(belowRows), before.pixelColor(belowRows));
    // The tag stays black behind its white name.
    QCOMPARE(after.pixelColor(secondTag.topLeft() + QPoint(2, 2)), QColor(Qt::black));
    QCOMPARE(after.copy(secondTag), before.copy(secondTag));
}

void TstSampleControls::theRealDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QColor>("choice");
    QTest::addColumn<uint>("text");

    QTest::newRow("OK with black") << true << QColor(Qt::black) << kBlack;
    QTest::newRow("OK with blue") << true << QColor(Qt::blue) << 0xff0000u;
    // Offers blue but expects the red set beforehand, so a cancelled dialog that still applied its
    // colour would fail.
    QTest::newRow("Cancel") << false << QColor(Qt::blue) << 0x0000ffu;
}

void TstSampleControls::theRealDialog()
{
    QFETCH(bool, accept);
    QFETCH(QColor, choice);
    QFETCH(uint, text);

    auto window = test::loadWindow(kTwoFaces);
    ScriptedDialog scripted;
    scripted.install();
    // Sets red through the script, then the empty chooser brings back the real dialog, which
    // should open on that red.
    perform(*window, scripted, QStringLiteral("Font #ff0000"));
    ColorDialog::setChooser({});

    QColor openedOn;
    QTimer poll;
    int ticks = 0;
    // The click further down blocks while the dialog is open, so the dialog has to be answered
    // from a timer that runs inside its event loop. The timer must be started before the click.
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
        // A dialog that never shows up fails the test instead of hanging it.
        if (!dialog && ++ticks == 500) {
            // 500 ticks of 10 ms are about five seconds. Rejecting whichever dialogs are open lets
            // the blocked click return.
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *other = qobject_cast<QDialog *>(widget))
                    other->reject();
        }
        if (!dialog)
            return;
        poll.stop();
        // Read before setCurrentColor() replaces it.
        openedOn = dialog->currentColor();
        if (accept) {
            dialog->setCurrentColor(choice);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
    poll.start(10);
    click(window->cmdFontColor);

    // Still an invalid colour if no dialog was found, so that case fails here.
    QCOMPARE(openedOn, QColor(Qt::red));
    for (const Label *sample : sampleLabels(*window))
        QCOMPARE(sample->foreColor(), text);
    QCOMPARE(Screen::instance().mousePointer(), Screen::kDefaultPointer);
}

void TstSampleControls::aRowShowsItsOwnFace_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<bool>("faceHasIt");

    QTest::newRow("Latin-only face, Hebrew letter") << "Blankenburg_UNZ1A" << u8"א" << false;
    QTest::newRow("Latin-only face, Greek letter") << "Blankenburg_UNZ1A" << u8"λ" << false;
    QTest::newRow("Latin-only face, Latin letter") << "Blankenburg_UNZ1A"
                                                   << "g" << true;
    QTest::newRow("wide face, Hebrew letter") << "DejaVu Sans" << u8"א" << true;
}

void TstSampleControls::aRowShowsItsOwnFace()
{
    QFETCH(QString, face);
    QFETCH(QString, letter);
    QFETCH(bool, faceHasIt);

    auto window = test::loadWindow({face, QStringLiteral("DejaVu Serif")});
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->txtPreviewtext->selectAll();
    type(window->txtPreviewtext, letter);
    QTest::qWait(20);

    const Label &sample = (*window->lblFontItem)[1];
    QCOMPARE(sample.caption(), letter);
    // Shifted from the panel's content to the panel widget, which is what gets grabbed.
    const QRect rect = sample.pixelRect().translated(window->picHolder->contentOrigin());
    const QStringList shown = ink(window->picHolder->grab().toImage().copy(rect));

    // What the face itself draws for the letter: its glyph, or glyph 0, its missing-glyph box.
    const QRawFont raw = QRawFont::fromFont(sample.font());
    // Makes sure the reference glyph comes from the named face and not from a substitute.
    QCOMPARE(raw.familyName(), face);
    const QList<quint32> glyphs = raw.glyphIndexesForString(letter);
    QCOMPARE(glyphs.size(), 1);
    // Glyph index 0 is what a font gives for a character it lacks.
    QCOMPARE(glyphs[0] != 0, faceHasIt);
    QImage own = whiteImage(rect.size());
    {
        // The inner block ends the painter before the image is read.
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes(glyphs);
        run.setPositions({QPointF(0, 0)});
        QPainter painter(&own);
        painter.drawGlyphRun(QPointF(2, raw.ascent()), run);
    }
    // Two blank drawings would compare equal, so the reference must contain some ink.
    QVERIFY(!ink(own).isEmpty());
    QCOMPARE(shown, ink(own));

    // With merging, another font would have lent its letter instead.
    if (!faceHasIt) {
        QFont merged = sample.font();
        // Lifts the ban on merging and keeps the rest of the sample's font, so only borrowing can
        // make the difference.
        merged.setStyleStrategy(QFont::PreferDefault);
        QImage borrowed = whiteImage(rect.size());
        QPainter painter(&borrowed);
        painter.setFont(merged);
        painter.setPen(Qt::black);
        painter.drawText(borrowed.rect(), Qt::AlignLeft | Qt::AlignTop, letter);
        // The painter is still in scope, so it is ended by hand before the pixels are read.
        painter.end();
        QVERIFY(ink(borrowed) != shown);
    }
}

QTEST_MAIN(TstSampleControls)
#include "tst_sample_controls.moc"
