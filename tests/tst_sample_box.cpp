#include "cannot_run_here.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "test_support.h"

#include <QFontMetrics>
#include <QtTest>

// The sample box is where the user reads what they typed: unlike the rows, it
// shows each character in whichever installed font draws it.
class TstSampleBox : public QObject {
    Q_OBJECT
private slots:
    void typedTextDraws_data();
    void typedTextDraws();
};

namespace {

// One key per character, as a keyboard or an input method sends them.
void typeText(QWidget *box, const QString &text)
{
    for (const char32_t c : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                            Qt::NoModifier);
}

} // namespace

void TstSampleBox::typedTextDraws_data()
{
    QTest::addColumn<QString>("desktopFont");
    QTest::addColumn<QString>("text");
    // A desktop's font as its theme writes it; the last field is the style
    // strategy, and 32768 turns merging off.
    const QString merging = QStringLiteral("Noto Sans,10,-1,5,400,0,0,0,0,0,0,0,0,0,0,1");
    const QString notMerging = QStringLiteral("Noto Sans,10,-1,5,400,0,0,0,0,0,0,0,0,0,0,32768");
    const QList<std::pair<const char *, QString>> texts{
        {"emoji", QStringLiteral("Hi \U0001F44D")},
        {"Arabic", QStringLiteral("مرحبا")},
        {"Japanese", QStringLiteral("こんにちは")},
    };
    for (const auto &[name, text] : texts) {
        QTest::addRow("%s", name) << merging << text;
        QTest::addRow("%s, desktop font not merging", name) << notMerging << text;
    }
}

void TstSampleBox::typedTextDraws()
{
    QFETCH(QString, desktopFont);
    QFETCH(QString, text);
    QFont desktop;
    QVERIFY(desktop.fromString(desktopFont));
    if (QFontInfo(desktop).family() != desktop.family())
        GLYPHORA_CANNOT_RUN_HERE(desktop.family().toUtf8() + " is not installed");
    QFont alone = desktop;
    alone.setStyleStrategy(QFont::NoFontMerging);
    // The desktop's font lacks the letters past ASCII, so only another font can draw them.
    for (const char32_t c : text.toUcs4()) {
        if (c > 0x7F && QFontMetrics(alone).inFontUcs4(c))
            GLYPHORA_CANNOT_RUN_HERE(desktop.family().toUtf8() + " has a letter of the text");
    }
    const QFont before = QApplication::font();
    QApplication::setFont(desktop);
    auto window = test::loadWindow({QStringLiteral("DejaVu Sans")});
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    platform::TextBox *box = window->txtPreviewtext;
    box->selectAll();
    typeText(box, text);
    QCOMPARE(box->text(), text);
    // Without the caret, which blinks.
    window->picHolder->setFocus();
    QCOMPARE(box->font().family(), desktop.family());
    QCOMPARE(box->font().pointSize(), desktop.pointSize());
    const QImage shown = box->grab().toImage();

    // The same box, with the desktop's font alone: a missing-glyph box for each letter.
    box->setFont(alone);
    const QImage boxes = box->grab().toImage();
    box->setText(QString(text.size(), QChar(0xE000)));
    const QImage privateUse = box->grab().toImage();
    box->clear();
    const QImage empty = box->grab().toImage();
    QApplication::setFont(before);
    QVERIFY(shown != boxes);
    QVERIFY(shown != privateUse);
    QVERIFY(shown != empty);
}

QTEST_MAIN(TstSampleBox)
#include "tst_sample_box.moc"
