/*
 * Tests the German translation in two ways. The first reads glyphora_de.ts as XML and compares
 * each message with its English source, one row per message. The second loads the real window
 * under several desktop fonts and measures whether its captions fit the room their widgets leave
 * them. initTestCase() sets the German locale and translations once for the whole run, while each
 * font row sets the application's font and puts it back before its last check.
 */
#include "cannot_run_here.h"
#include "platform/check_box.h"
#include "platform/label.h"
#include "platform/text_box.h"
#include "test_support.h"
#include "windows/application_identity.h"
#include "windows/frm_glyphora_splash.h"
#include "windows/interface_font_size.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

// The German translation read as a German user meets it: every message keeps
// what the program fills in and the keys it offers, and every caption fits.
class TstGerman : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void messagesKeepTheirForm_data();
    void messagesKeepTheirForm();
    void captionsFitInGerman_data();
    void captionsFitInGerman();

private:
    // Kept from before any row sets a font; captionsFitInGerman() goes back to it once it has
    // measured.
    const QFont desktopFont_ = QApplication::font();
};

namespace {

struct Message {
    QString context;
    QString source;
    // One text for a plain message, one per plural form for a numerus message.
    QStringList translations;
    bool numerus = false;
};

// Walks the elements in one flat loop and adds what it finds to the last message, so it relies on
// the order of a .ts file: a context's name before its messages, and source and translation inside
// a message.
QList<Message> readMessages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            Message message;
            message.context = context;
            message.numerus =
                xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            messages.append(message);
        } else if (name == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (name == QLatin1String("translation") && !messages.last().numerus) {
            // Only plain messages are read here. readElementText() raises an error when it meets a
            // child element, so a numerus translation is passed over and its numerusform children
            // are picked up as the loop goes on.
            messages.last().translations << xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            messages.last().translations << xml.readElementText();
        }
    }
    // atEnd() is true after an error as well; without this check a malformed file would pass as a
    // shorter one.
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// What arg() and tr()'s n fill in, in order of number.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%L?(?:[0-9]+|n)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// The letters a single & marks; && is an ampersand shown.
QString mnemonics(const QString &text)
{
    QString marked;
    // Stops before the last character, as an & there has no letter to mark.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            marked += text[i + 1];
        // Steps over the character after the &, so a pair is taken as one: "A && &B" gives "B",
        // and "&&&B" does too.
        ++i;
    }
    return marked;
}

// Takes both spellings, so the English source may use either; messagesKeepTheirForm() holds the
// German to the single character.
bool endsInEllipsis(const QString &text)
{
    return text.endsWith(u'…') || text.endsWith(QLatin1String("..."));
}

QString germanTs()
{
    return qEnvironmentVariable("GLYPHORA_SOURCE_DIR") +
           QStringLiteral("/translations/glyphora_de.ts");
}

// Captions cut short, or reaching past the window's right edge, in every
// widget the window shows, measured the way each paints.
QStringList cutCaptions(const QWidget &window)
{
    QStringList cut;
    // room is the width in pixels that the widget leaves for text. The widest line decides: lines
    // of 60 and 82 pixels in a room of 80 are a cut caption.
    const auto check = [&](const QWidget *widget, const QString &text, int room) {
        const QRect inWindow(widget->mapTo(&window, QPoint()), widget->size());
        const QFontMetrics metrics(widget->font());
        int widest = 0;
        for (const QString &line : text.split(u'\n'))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        // right() is the last pixel inside the widget, so in a window 800 wide 799 still fits and
        // 800 does not.
        if (widest > room || inWindow.right() >= window.width())
            cut << QStringLiteral("%1 \"%2\" (%3 > %4, right edge %5 of %6)")
                       .arg(widget->objectName(), text)
                       .arg(widest)
                       .arg(room)
                       .arg(inWindow.right())
                       .arg(window.width());
    };
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(&window) || button->text().isEmpty())
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const auto contents = qobject_cast<QCheckBox *>(button) ? QStyle::SE_CheckBoxContents
                                                                : QStyle::SE_PushButtonContents;
        // The & of a mnemonic is not painted, so it must not add to the width.
        check(button, QString(button->text()).remove(u'&'),
              button->style()->subElementRect(contents, &option, button).width());
    }
    for (QLabel *label : window.findChildren<QLabel *>()) {
        // Labels that wrap are left out: their text breaks to the width, so a long line is no sign
        // of a cut.
        if (label->isVisibleTo(&window) && !label->wordWrap() && !label->text().isEmpty())
            check(label, QString(label->text()).remove(u'&'), label->contentsRect().width());
    }
    for (QComboBox *box : window.findChildren<QComboBox *>()) {
        if (!box->isVisibleTo(&window) || box->isEditable())
            continue;
        // The edit field leaves out the frame and the arrow, and only the entry now chosen is
        // measured.
        QStyleOptionComboBox option;
        option.initFrom(box);
        check(box, box->currentText(),
              box->style()
                  ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
                  .width());
    }
    return cut;
}

} // namespace

void TstGerman::initTestCase()
{
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    windows::useTranslations();
    // Ends the run with a plain failure; readMessages() would abort the process.
    QVERIFY(QFile::exists(germanTs()));
}

void TstGerman::messagesKeepTheirForm_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("translations");
    QTest::addColumn<bool>("numerus");
    // Line breaks are written out as \n to keep each row's name on one line.
    for (const Message &message : readMessages(germanTs()))
        QTest::newRow(qPrintable(message.context + QStringLiteral(": ") +
                                 QString(message.source).replace(u'\n', QStringLiteral("\\n"))))
            << message.source << message.translations << message.numerus;
}

// A German user gets every number and name the English shows, the same keys,
// the ellipsis of a command that asks more, German quotes, and both plural forms.
void TstGerman::messagesKeepTheirForm()
{
    QFETCH(QString, source);
    QFETCH(QStringList, translations);
    QFETCH(bool, numerus);

    // German has a singular and one plural.
    QCOMPARE(translations.size(), numerus ? 2 : 1);
    for (const QString &german : translations) {
        QVERIFY2(!german.isEmpty(), "no German text");
        QCOMPARE(placeholders(german), placeholders(source));
        const QString keys = mnemonics(german);
        QCOMPARE(keys.size(), mnemonics(source).size());
        // An & before a space counts as a mnemonic too, so the first one must mark a letter or
        // digit.
        if (!keys.isEmpty())
            QVERIFY2(keys.front().isLetterOrNumber(), qPrintable(german));
        QCOMPARE(endsInEllipsis(german), endsInEllipsis(source));
        QVERIFY2(!german.contains(QLatin1String("...")), qPrintable(german));
        QCOMPARE(german.count(u'\n'), source.count(u'\n'));
        QCOMPARE(german.startsWith(u' '), source.startsWith(u' '));
        // „…“ in German; the English “…” and straight quotes read as foreign.
        QVERIFY2(!german.contains(u'"') && !german.contains(u'”'), qPrintable(german));
        // “ closes a German quotation but opens an English one, which would leave one “ against no
        // „.
        QCOMPARE(german.count(u'„'), german.count(u'“'));
    }
}

void TstGerman::captionsFitInGerman_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("points");
    const struct {
        const char *name;
        const char *file;
        double points;
    } fonts[] = {
        {"DejaVu Sans 9", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 9},
        {"Liberation Sans 9", "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
         9},
        {"Noto Sans 9", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 9},
        {"Noto Sans 10", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 10},
        {"Cantarell 11", "/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf", 11},
    };
    for (const auto &font : fonts)
        QTest::newRow(font.name) << QString::fromLatin1(font.file) << font.points;
}

// The window fitted to the desktop's font as the program fits it, with the
// Show only bar and the find strip open: no German caption is cut.
void TstGerman::captionsFitInGerman()
{
    QFETCH(QString, file);
    QFETCH(double, points);
    if (!QFile::exists(file))
        GLYPHORA_CANNOT_RUN_HERE((file + " is not installed (./test.sh installs it)").toUtf8());
    const int id = QFontDatabase::addApplicationFont(file);
    QVERIFY(id >= 0);
    QFont desktop(QFontDatabase::applicationFontFamilies(id).first());
    desktop.setPointSizeF(points);
    QApplication::setFont(desktop);
    windows::fitInterfaceFontToCaptions();

    auto window = test::loadWindow({QStringLiteral("DejaVu Sans")});
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->chkBold->caption(), QStringLiteral("Fett"));
    // cutCaptions() passes over hidden widgets, so the bar and the strip must be open before it
    // measures.
    QTest::keySequence(window->txtPreviewtext, QKeySequence(Qt::CTRL | Qt::Key_L));
    QTest::keySequence(window->txtPreviewtext, QKeySequence(Qt::CTRL | Qt::Key_F));
    QVERIFY(test::control<QWidget>(*window, QStringLiteral("showOnlyBar"))->isVisible());
    const QStringList cut =
        cutCaptions(*window) + test::cutLabels(*window) + test::cutLabels(*window->splash());
    // Comes before the check, because a failing QVERIFY2 returns from the function at once.
    QApplication::setFont(desktopFont_);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

QTEST_MAIN(TstGerman)
#include "tst_german.moc"
