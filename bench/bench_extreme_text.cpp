#include "bench_support.h"

#include "platform/text_box.h"
#include "typeset/sample_painter.h"
#include "windows/installed_fonts.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPainter>
#include <QtTest>

// One keystroke in the sample box, and the repaint it brings, with the longest
// text the box holds against a short one; and pastes of text that draws little or
// nothing, into the window and into a bare line edit.
class BenchExtremeText : public QObject {
    Q_OBJECT
private slots:
    void keystroke_data();
    void keystroke();
    void paste_data();
    void paste();
    void lineEditAlone_data();
    void lineEditAlone();
    void rowAlone_data();
    void rowAlone();
};

namespace {

// Each the size of a paste that once kept the window from answering for seconds.
void hostileTexts()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("45 characters of a sentence")
        << QStringLiteral("The quick brown fox jumps over the lazy dog. ");
    QTest::newRow("32,767 zero-width spaces") << QString(32767, QChar(0x200B));
    QTest::newRow("100,000 zero-width spaces") << QString(100000, QChar(0x200B));
    // A letter under nine marks, again and again.
    QTest::newRow("100,000 characters of mark stacks")
        << QStringLiteral("e\u0301\u0302\u0303\u0304\u0306\u0307\u0308\u030a\u030b")
               .repeated(10000);
}

} // namespace

void BenchExtremeText::keystroke_data()
{
    QTest::addColumn<int>("fonts");
    QTest::addColumn<int>("length");
    for (int fonts : {1, 3000}) {
        for (int length : {20, int(typeset::SamplePainter::mostShaped) - 1})
            QTest::addRow("%d fonts, %d characters", fonts, length) << fonts << length;
    }
}

void BenchExtremeText::keystroke()
{
    QFETCH(int, fonts);
    QFETCH(int, length);
    auto window = bench::loadWindow(bench::catalogueFamilies(fonts));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    platform::TextBox *box = window->txtPreviewtext;
    // One short of the box's limit, so that a key always adds a character.
    box->setText(QStringLiteral("The quick brown fox jumps over the lazy dog. ")
                     .repeated(length / 45 + 1)
                     .left(length));
    box->setFocus();
    box->end(false);
    window->repaint();
    bool typing = false;
    QBENCHMARK
    {
        typing = !typing;
        if (typing)
            QTest::keyClick(box, Qt::Key_X);
        else
            QTest::keyClick(box, Qt::Key_Backspace);
        window->repaint();
    }
    QCOMPARE(box->text().size(), length + (typing ? 1 : 0));
}

void BenchExtremeText::paste_data()
{
    hostileTexts();
}

// From the paste until the window has painted every row again.
void BenchExtremeText::paste()
{
    QFETCH(QString, text);
    auto window = bench::loadWindow(bench::catalogueFamilies(8));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    platform::TextBox *box = window->txtPreviewtext;
    box->setFocus();
    QGuiApplication::clipboard()->setText(text);
    QBENCHMARK
    {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        window->repaint();
    }
    QVERIFY(text.startsWith(box->text()));
    QVERIFY(box->text().size() <= box->mostCharacters());
}

void BenchExtremeText::lineEditAlone_data()
{
    hostileTexts();
}

// Qt's own line edit, holding all of the text, set and painted.
void BenchExtremeText::lineEditAlone()
{
    QFETCH(QString, text);
    QLineEdit edit;
    edit.setMaxLength(int(text.size()));
    edit.resize(300, 24);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QBENCHMARK
    {
        edit.setText(text);
        edit.repaint();
        edit.clear();
    }
    QCOMPARE(edit.maxLength(), int(text.size()));
}

void BenchExtremeText::rowAlone_data()
{
    hostileTexts();
}

// One row's sample drawn by the engine, as the label hands it the whole text.
void BenchExtremeText::rowAlone()
{
    QFETCH(QString, text);
    typeset::SamplePainter &engine = windows::installedFonts();
    const QString family = bench::catalogueFamilies(1).value(0);
    QImage row(425, 24, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&row);
    bool drawn = false;
    QBENCHMARK
    {
        drawn = engine.paint(painter, row.rect(), family, 12, {}, text, Qt::black);
    }
    QVERIFY(drawn);
}

QTEST_MAIN(BenchExtremeText)
#include "bench_extreme_text.moc"
