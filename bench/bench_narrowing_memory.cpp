// Resident memory of the program at idle, and after each condition and switch
// of the Show only bar has been on in turn, so every fact it reads of every
// family is loaded: the program is built as main() builds it, over the
// catalogue fontconfig shows, and the bar is driven by its controls' names.
// The configuration and cache folders are scratch ones, so the class cache
// starts empty and nothing of an earlier run is remembered.
//
//   QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE=$PWD/build/bench/many-fonts/20000/fonts.conf
//   build/bench/bench_narrowing_memory
#include "platform/form.h"
#include "platform/screen.h"
#include "rows/collections.h"
#include "rows/shortlist.h"
#include "windows/frm_glyphora.h"
#include "windows/installed_fonts.h"
#include "windows/interface_font.h"
#include "windows/interface_font_size.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <functional>

namespace {

double statusMiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

double residentMiB()
{
    return statusMiB("VmRSS:");
}

// The names of the controls driven, so a box or choice added to the bar later
// and left out here is said.
QSet<QString> &driven()
{
    static QSet<QString> names;
    return names;
}

template <class T> T *control(const QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    driven().insert(found->objectName());
    return found;
}

// Waits as a person looking at the window would, and longer while facts are
// still read in the background: until the count has held for two seconds.
void settle(const QWidget &window)
{
    const auto *count = window.findChild<QLabel *>(QStringLiteral("showCount"));
    QElapsedTimer waited;
    waited.start();
    QString before;
    do {
        before = count ? count->text() : QString();
        QTest::qWait(2000);
    } while (count && count->text() != before && waited.elapsed() < 120000);
}

int indexOf(const QComboBox &box, const QString &text)
{
    for (int i = 0; i < box.count(); ++i)
        if (box.itemText(i).startsWith(text))
            return i;
    qFatal("no %s in %s", qPrintable(text), qPrintable(box.objectName()));
}

// One fact of the bar: how to turn it on, and back off; a step with no way
// back stays as it is for the steps after it.
struct Step {
    QString what;
    std::function<void()> on;
    std::function<void()> off;
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir scratch;
    for (const char *folder : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        qputenv(folder,
                QFile::encodeName(scratch.path() + QLatin1Char('/') + QString::fromLatin1(folder)));
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    windows::useServedInterfaceFamily();
    const windows::CaptionFitting captionFitting;
    platform::Screen::instance().setCatalogue(std::make_unique<windows::SystemFontCatalogue>());
    // A shortlist and a collection of every tenth family, for their choices to read.
    QStringList families = windows::SystemFontCatalogue().families();
    families.sort(Qt::CaseInsensitive);
    {
        rows::Shortlist shortlist;
        rows::Collections collections;
        collections.create(QStringLiteral("Picks"));
        QStringList picks;
        for (qsizetype i = 0; i < families.size(); i += 10)
            picks << families[i];
        shortlist.add(picks);
        for (const QString &family : picks)
            collections.set(QStringLiteral("Picks"), family, true);
    }
    auto window = platform::Form::create<windows::FrmGlyphora>();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("the window never showed");
    settle(*window);
    const double idle = residentMiB();
    std::printf("%lld families\nidle: %.1f MiB\n", static_cast<long long>(families.size()), idle);

    QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
    settle(*window);
    std::printf("the bar opened: %.1f MiB\n", residentMiB());
    const QWidget &bar = *control<QWidget>(*window, "showOnlyBar");
    std::vector<Step> steps;
    const auto box = [&](const char *name, std::function<void()> after = {}) {
        auto *check = control<QCheckBox>(bar, name);
        steps.push_back({QString::fromLatin1(name), [check] { check->click(); },
                         [check, after] {
                             check->click();
                             if (after)
                                 after();
                         }});
    };
    const auto choice = [&](const char *name, int index) {
        auto *combo = control<QComboBox>(bar, name);
        const int first = combo->currentIndex();
        steps.push_back(
            {QStringLiteral("%1 = %2").arg(QString::fromLatin1(name), combo->itemText(index)),
             [combo, index] { combo->setCurrentIndex(index); },
             [combo, first] { combo->setCurrentIndex(first); }});
    };
    for (const char *name :
         {"showDrawsSample", "showMonospace", "showVariable", "showColour", "showRealItalic"})
        box(name);
    // The features box reads each face's features set in Type Settings, which
    // opens first on a line of its own.
    QCheckBox *zero = nullptr;
    steps.push_back({QStringLiteral("Type Settings opened, zeroBox"),
                     [&] {
                         QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
                         for (QWidget *top : QApplication::topLevelWidgets())
                             if (auto *found =
                                     top->findChild<QCheckBox *>(QStringLiteral("zeroBox")))
                                 zero = found;
                         if (!zero)
                             qFatal("no control zeroBox");
                         zero->click();
                     },
                     {}});
    box("showHasFeatures", [&] { zero->click(); });
    box("showShortlisted");
    auto *hasCharacters = control<QCheckBox>(bar, "showHasCharacters");
    auto *characters = control<QLineEdit>(bar, "showWantedCharacters");
    steps.push_back({QStringLiteral("showHasCharacters = ő"),
                     [hasCharacters, characters] {
                         hasCharacters->click();
                         const QString letter = QString::fromUtf8("ő");
                         QTest::sendKeyEvent(QTest::Press, characters, Qt::Key_unknown, letter, {});
                         QTest::sendKeyEvent(QTest::Release, characters, Qt::Key_unknown, letter,
                                             {});
                     },
                     [hasCharacters, characters] {
                         characters->clear();
                         hasCharacters->click();
                     }});
    for (const char *name : {"showInstalledTwice", "showOpenedFromFiles", "showFamilyView"})
        box(name);
    auto *lightest = control<QComboBox>(bar, "showLightest");
    auto *boldest = control<QComboBox>(bar, "showBoldest");
    auto *narrowest = control<QComboBox>(bar, "showNarrowest");
    auto *widest = control<QComboBox>(bar, "showWidest");
    steps.push_back({QStringLiteral("Bold to Extra Bold, Condensed to Expanded"),
                     [=] {
                         boldest->setCurrentIndex(indexOf(*boldest, QStringLiteral("Extra Bold")));
                         lightest->setCurrentIndex(indexOf(*lightest, QStringLiteral("Bold")));
                         widest->setCurrentIndex(indexOf(*widest, QStringLiteral("Expanded")));
                         narrowest->setCurrentIndex(
                             indexOf(*narrowest, QStringLiteral("Condensed")));
                     },
                     [=] {
                         lightest->setCurrentIndex(0);
                         boldest->setCurrentIndex(boldest->count() - 1);
                         narrowest->setCurrentIndex(0);
                         widest->setCurrentIndex(widest->count() - 1);
                     }});
    auto *script = control<QComboBox>(bar, "showScript");
    choice("showScript", indexOf(*script, QStringLiteral("Arabic")));
    auto *language = control<QComboBox>(bar, "showLanguage");
    auto *nearMisses = control<QCheckBox>(bar, "showNearMisses");
    steps.push_back({QStringLiteral("showLanguage = Hungarian, showNearMisses"),
                     [language, nearMisses] {
                         language->setCurrentIndex(indexOf(*language, QStringLiteral("Hungarian")));
                         if (!nearMisses->isChecked())
                             nearMisses->click();
                     },
                     [language, nearMisses] {
                         nearMisses->click();
                         language->setCurrentIndex(0);
                     }});
    auto *faceClass = control<QComboBox>(bar, "showClass");
    for (int index = 1; index < faceClass->count(); ++index)
        choice("showClass", index);
    choice("showCollection",
           indexOf(*control<QComboBox>(bar, "showCollection"), QStringLiteral("Picks")));
    box("showOwnSamples");

    for (const QWidget *left : bar.findChildren<QWidget *>())
        if ((qobject_cast<const QCheckBox *>(left) || qobject_cast<const QComboBox *>(left)) &&
            !driven().contains(left->objectName()))
            std::printf("not driven: %s\n", qPrintable(left->objectName()));
    double highest = idle;
    for (const Step &step : steps) {
        step.on();
        settle(*window);
        const double on = residentMiB();
        if (!step.off) {
            highest = std::max(highest, on);
            std::printf("%s %7.1f MiB\n", qPrintable(step.what.leftJustified(52)), on);
            continue;
        }
        step.off();
        settle(*window);
        const double off = residentMiB();
        highest = std::max({highest, on, off});
        std::printf("%s %7.1f MiB on, %7.1f MiB off, %+6.1f MiB\n",
                    qPrintable(step.what.leftJustified(52)), on, off, off - idle);
    }
    const double read = residentMiB();
    std::printf("every fact read: %.1f MiB, %.3f times idle; %.1f MiB at most on the way, "
                "peak %.1f MiB\n",
                read, read / idle, highest, statusMiB("VmHWM:"));
    return 0;
}
