/*
 * Reads the messages of glyphora_fr.ts and holds each French text against its English source. The
 * data function makes one row per translated form, so the plural forms of a message are each
 * tested in full. The helpers reduce a text to what can be compared: its placeholders, its number
 * of mnemonics, its first fault of typography. The rules work on strings alone, with no window, so
 * the test runs without a GUI application.
 */
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

// Every French text keeps what the code fills in or acts on (placeholders,
// mnemonics, the closing ellipsis) and is set as French is printed.
class TstFrenchText : public QObject {
    Q_OBJECT

private slots:
    void keepsWhatTheCodeUses_data();
    void keepsWhatTheCodeUses();
};

namespace {

struct Message {
    QString context;
    QString source;
    QStringList forms;
    bool numerus = false;
};

// A file that cannot be opened gives an empty list, which the data function reports as a failure.
QList<Message> messagesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
            continue;
        }
        if (xml.name() != QLatin1String("message"))
            continue;
        Message message{context,
                        {},
                        {},
                        xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation") && !message.numerus) {
                message.forms << xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                // A plural translation holds one child element per form, so its text is read a
                // level deeper.
                while (xml.readNextStartElement())
                    message.forms << xml.readElementText();
            } else {
                // Passes over the whole child element. Otherwise its end tag would make
                // readNextStartElement() return false and end the loop before the source or
                // translation was read.
                xml.skipCurrentElement();
            }
        }
        messages << message;
    }
    return messages;
}

QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%L?(?:\\d+|n)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        found << match.captured();
    // Sorted because a translation may change the word order: "%2 sur %1" still matches "%1 of
    // %2".
    found.sort();
    return found;
}

int mnemonics(const QString &text)
{
    // A doubled && shows an ampersand and marks no key, so it goes first: "A && &B" counts 1.
    return int(QString(text).remove(QStringLiteral("&&")).count(QLatin1Char('&')));
}

// Punctuation set off as French sets it: a no-break space before : ; ? !
// and inside the guillemets.
QString typographyFault(const QString &text)
{
    // A stop counts only before white space or the end, so "12:30" passes, while "Taille :" with
    // an ordinary space is a fault.
    static const QRegularExpression bareStop(
        QStringLiteral("(?<![\\x{a0}\\x{202f}])[:;?!](?=\\s|$)"));
    static const QRegularExpression bareGuillemet(
        QStringLiteral("«(?![\\x{a0}\\x{202f}])|(?<![\\x{a0}\\x{202f}])»"));
    if (text.contains(bareStop))
        return QStringLiteral("no no-break space before : ; ? or !");
    if (text.contains(bareGuillemet))
        return QStringLiteral("no no-break space inside « »");
    if (text.contains(QRegularExpression(QStringLiteral("[\"“”]"))))
        return QStringLiteral("English quotation marks");
    if (text.contains(QLatin1Char('\'')))
        return QStringLiteral("a straight apostrophe");
    return {};
}

} // namespace

void TstFrenchText::keepsWhatTheCodeUses_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("numerus");
    QTest::addColumn<int>("forms");
    const QList<Message> messages =
        messagesOf(QStringLiteral(GLYPHORA_TRANSLATIONS "/glyphora_fr.ts"));
    QVERIFY2(!messages.isEmpty(), "glyphora_fr.ts holds no message");
    for (const Message &message : messages) {
        for (qsizetype form = 0; form < message.forms.size(); ++form)
            QTest::addRow("%s: %s [%lld]", qPrintable(message.context), qPrintable(message.source),
                          qlonglong(form))
                << message.source << message.forms[form] << message.numerus
                << int(message.forms.size());
    }
}

void TstFrenchText::keepsWhatTheCodeUses()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(bool, numerus);
    QFETCH(int, forms);
    // French has two plural forms, the first also for 0.
    if (numerus)
        QCOMPARE(forms, 2);
    QVERIFY2(!translation.isEmpty(), "no French text");
    // %n is compared too, so a singular form that writes "un" in place of the number fails.
    QCOMPARE(placeholders(translation), placeholders(source));
    QCOMPARE(mnemonics(translation), mnemonics(source));
    if (source.endsWith(QStringLiteral("…")))
        QVERIFY2(translation.endsWith(QStringLiteral("…")), "the ellipsis is lost");
    const QString fault = typographyFault(translation);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_GUILESS_MAIN(TstFrenchText)
#include "tst_french_text.moc"
