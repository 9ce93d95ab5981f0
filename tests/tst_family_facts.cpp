#include "typeset/family_facts.h"
#include "typeset/font_families.h"

#include <QFontDatabase>
#include <QtTest>
#include <memory>

class TstFamilyFacts : public QObject {
    Q_OBJECT
private slots:
    void writingSystemsAsQtCountsThem();
};

namespace {

QString systemsText(std::uint64_t bits)
{
    QStringList names;
    for (int s = 0; s < QFontDatabase::WritingSystemsCount; ++s) {
        if ((bits >> s) & 1)
            names << QFontDatabase::writingSystemName(QFontDatabase::WritingSystem(s));
    }
    return names.join(QLatin1String(", "));
}

} // namespace

// Qt reads its own font database from the same fontconfig configuration.
void TstFamilyFacts::writingSystemsAsQtCountsThem()
{
    auto families = std::make_shared<typeset::FontFamilies>();
    typeset::FamilyFacts facts(families, 16);
    const QStringList qtFamilies = QFontDatabase::families();
    int compared = 0;
    QStringList differ;
    for (const QString &name : families->names()) {
        // Qt names a family that two foundries share "Family [Foundry]".
        if (!qtFamilies.contains(name) || name.contains(QLatin1Char('[')))
            continue;
        std::uint64_t qt = 0;
        for (const QFontDatabase::WritingSystem system : QFontDatabase::writingSystems(name))
            qt |= std::uint64_t(1) << int(system);
        const std::uint64_t ours = facts.writingSystems(facts.find(name));
        ++compared;
        if (ours != qt)
            differ << name + QLatin1String(": ours ") + systemsText(ours) + QLatin1String("; Qt ") +
                          systemsText(qt);
    }
    qInfo("%d families compared", compared);
    QVERIFY2(compared > 0, "no family known to both");
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TstFamilyFacts)
#include "tst_family_facts.moc"
