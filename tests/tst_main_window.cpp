#include "platform/command_button.h"
#include "platform/list_box.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "platform/v_scroll_bar.h"
#include "test_support.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace platform;

class TstMainWindow : public QObject {
    Q_OBJECT
private slots:
    void startsAsDescribed();
    void tabVisitsTheControlsInOrder();
    void enlargingMovesNothing();
};

void TstMainWindow::startsAsDescribed()
{
    auto window = test::loadWindow({QStringLiteral("DejaVu Sans")});
    QCOMPARE(window->windowTitle(), QStringLiteral("Zarnitz Glyphora"));
    QCOMPARE(window->size(), QSize(576, 385));

    for (const char *name : {"chkBold", "chkItalic", "chkUnderline"}) {
        auto *box = window->findChild<QCheckBox *>(QString::fromLatin1(name));
        QVERIFY2(box, name);
        QCOMPARE(box->checkState(), Qt::Unchecked);
    }
    QCOMPARE(window->findChild<QCheckBox *>("chkBold")->text(), QStringLiteral("Bold"));
    QCOMPARE(window->findChild<QCheckBox *>("chkItalic")->text(), QStringLiteral("Italic"));
    QCOMPARE(window->findChild<QCheckBox *>("chkUnderline")->text(), QStringLiteral("Underline"));
    QCOMPARE(window->findChild<QPushButton *>("cmdFontColor")->text(), QStringLiteral("Font"));
    QCOMPARE(window->findChild<QPushButton *>("cmdBackround")->text(), QStringLiteral("Back"));
    QCOMPARE(window->findChild<QLineEdit *>("txtPreviewtext")->text(),
             QStringLiteral("type your sample text here"));
    QCOMPARE(window->lblSTD->caption(), QStringLiteral("Sample Text"));

    auto *bar = window->findChild<QScrollBar *>("VScroll");
    QCOMPARE(bar->value(), 0);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    QVERIFY(bar->isVisible());

    QVERIFY(!window->findChild<QWidget *>("lstFonts")->isVisible());
    QVERIFY(!(*window->lblFontItem)[0].isVisible());
    QVERIFY(!(*window->lblFontLabel)[0].isVisible());
    QCOMPARE((*window->lblFontItem)[0].caption(), QStringLiteral("fontitem"));
    QCOMPARE((*window->lblFontLabel)[0].caption(), QStringLiteral("Font Label"));

    // The scroll bar sits at the right edge of the viewport, the panel fills the rest.
    QCOMPARE(window->VScroll->geometry(), QRect(561, 1, 17, 353));
    QCOMPARE(window->picHolder->pos(), QPoint(1, 1));
}

void TstMainWindow::tabVisitsTheControlsInOrder()
{
    auto window = test::loadWindow({QStringLiteral("DejaVu Sans")});
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->txtPreviewtext->setFocus();
    QStringList visited;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited,
             (QStringList{"chkBold", "chkItalic", "chkUnderline", "cmdFontColor", "cmdBackround"}));
}

void TstMainWindow::enlargingMovesNothing()
{
    auto window = test::loadWindow({QStringLiteral("DejaVu Sans")});
    QMap<QString, QRect> before;
    for (QWidget *child : window->findChildren<QWidget *>())
        before[child->objectName()] = child->geometry();
    window->resize(900, 700);
    QTest::qWait(0);
    for (QWidget *child : window->findChildren<QWidget *>())
        QCOMPARE(child->geometry(), before[child->objectName()]);
}

QTEST_MAIN(TstMainWindow)
#include "tst_main_window.moc"
