#include "bench_support.h"

#include "platform/label.h"
#include "platform/picture_box.h"

#include <QAccessible>
#include <QtTest>

// What the rows cost assistive technology: a fresh interface for the list that
// is only counted, against one whose every item is read.
class BenchLabelAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void countOnly();
    void countAfterAChange();
    void readEveryRow();
    void cleanupTestCase();

private:
    std::unique_ptr<windows::FrmGlyphora> window_;
};

void BenchLabelAccessibility::initTestCase()
{
    window_ = bench::loadWindow(bench::catalogueFamilies(20000));
}

void BenchLabelAccessibility::countOnly()
{
    int count = 0;
    QBENCHMARK
    {
        QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(window_->picHolder);
        count = rows->childCount();
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(rows));
    }
    // One item per row, after the panel's own widgets.
    QVERIFY(count >= 20000 && count < 20000 + 10);
}

// A row shown or hidden, as narrowing does, makes the children be worked out
// again the next time they are counted.
void BenchLabelAccessibility::countAfterAChange()
{
    platform::Label &tag = (*window_->lblFontLabel)[1];
    platform::Label &sample = (*window_->lblFontItem)[1];
    int count = 0;
    QBENCHMARK
    {
        tag.setVisible(false);
        sample.setVisible(false);
        tag.setVisible(true);
        sample.setVisible(true);
        QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(window_->picHolder);
        count = rows->childCount();
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(rows));
    }
    QVERIFY(count >= 20000);
}

void BenchLabelAccessibility::readEveryRow()
{
    qsizetype characters = 0;
    // The loop asks childCount() again before every child, so that cost is part of this figure.
    QBENCHMARK
    {
        QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(window_->picHolder);
        characters = 0;
        for (int i = 0; i < rows->childCount(); ++i)
            characters += rows->child(i)->text(QAccessible::Name).size();
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(rows));
    }
    // The sum restarts in each round, so this checks the last round alone.
    QVERIFY(characters > 0);
}

void BenchLabelAccessibility::cleanupTestCase()
{
    window_.reset();
}

QTEST_MAIN(BenchLabelAccessibility)
#include "bench_label_accessibility.moc"
