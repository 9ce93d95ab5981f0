/*
 * Checks the characters window of the program from the cmap up: which characters a face has, what
 * Unicode says of them, how a typed query is read and searched, and what the grid, the details and
 * the signals then show. One font list and one engine are made before the first test and lent to
 * the windows that open() builds, while tests that count open faces make an engine of their own.
 * Most functions ending in _data only fill rows, and the test of the same name runs once for each
 * row. The expected figures rest on the generated faces, so a change to what those contain has to
 * be carried through several tables here.
 */
#include "cannot_run_here.h"
#include "platform/text_box.h"
#include "rows/current_row.h"
#include "rows/font_rows.h"
#include "test_support.h"
#include "typeset/character_map.h"
#include "typeset/font_families.h"
#include "typeset/sample_painter.h"
#include "windows/application_identity.h"
#include "windows/character_grid.h"
#include "windows/character_search.h"
#include "windows/characters_window.h"
#include "windows/font_details_window.h"
#include "windows/unicode_facts.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <cmath>
#include <memory>

using windows::CharacterQuery;
using Kind = windows::CharacterQuery::Kind;

// QTest::addColumn<Kind> and QFETCH pass the value through Qt's metatype system, which has to know
// the enum. The macro must stand at global scope, before the first use of the type in a column.
Q_DECLARE_METATYPE(Kind)

namespace {

// The generated Latin face has this one character outside the three Latin blocks, so its block
// counts 1 in the headings, and reaching it means crossing the headings of the grid.
constexpr char32_t kEuro = 0x20AC;
// The family names have to match those inside the generated font files exactly, since the tests
// look the faces up by them.
const QString kLatin = QStringLiteral("Glyphora Chars Latin");
const QString kArabic = QStringLiteral("Glyphora Chars Arabic");
const QString kBroken = QStringLiteral("Glyphora Chars Broken");
const QString kEverything = QStringLiteral("Glyphora Chars Everything");
const QString kVanishing = QStringLiteral("Glyphora Chars Vanishing");
// An installed font, not a generated one: tests that use it first ask whether it is listed.
const QString kDejaVu = QStringLiteral("DejaVu Sans");

// Goes through UCS-4 so that a code point above U+FFFF becomes its surrogate pair, which a single
// QChar could not hold.
QString text(char32_t code)
{
    return QString::fromUcs4(&code, 1);
}

// Gives a braced list the exact type of the columns it is streamed into. A bare braced list can't
// follow << at all, and QTest checks the type of each value against its column when the rows are
// made.
std::vector<char32_t> codes(std::initializer_list<char32_t> list)
{
    return list;
}

} // namespace

// The tests share the font list and the engine but no window: one that needs a window makes its
// own, so a selection or a search can't carry over from one test to the next.
class CharactersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theCmapWalk_data();
    void theCmapWalk();
    void unicodeFacts_data();
    void unicodeFacts();
    void readsTheQuery_data();
    void readsTheQuery();
    void searches_data();
    void searches();
    void headingsCountTheBlock_data();
    void headingsCountTheBlock();
    void detailsOfTheSelectedCell();
    void copiesEachForm_data();
    void copiesEachForm();
    void enterAndDoubleClickAppend();
    void theSearchFieldFiltersTheGrid_data();
    void theSearchFieldFiltersTheGrid();
    void keysMoveOverCells_data();
    void keysMoveOverCells();
    void cellsAreNamedForScreenReaders();
    void everyControlHasAName();
    void cellSizeFollowsTheKeys();
    void aFaceThatDisappears();
    void aCmapOfAllUnicode();
    void cellsAreDrawnInTheFace();
    void theMainWindowOpensItForTheCurrentRow();
    void fontDetailsOpensIt();
    void asksForTheFontsWithTheCell();
    void asksForTheFontsWithWhatWasSearched_data();
    void asksForTheFontsWithWhatWasSearched();
    void theFaceLeftIsClosed();
    void theRowsFaceStaysOpen();

private:
    // Makes a shown window over the shared engine, owned by the caller. The window refers to the
    // engine, so it must go before the fixture does, as a local of a test will.
    std::unique_ptr<windows::CharactersWindow> open(const QString &family);
    std::shared_ptr<typeset::FontFamilies> families_;
    std::unique_ptr<typeset::SamplePainter> engine_;
};

// Qt Test runs this slot by its name before the other tests, so they can use the two members
// without a null check. The Latin face stands for the whole generated set: if it is not listed,
// the set is taken as absent.
void CharactersTest::initTestCase()
{
    // As the program does: the English singulars come from its translation.
    windows::useTranslations();
    // The list comes first because the engine is built over it.
    families_ = std::make_shared<typeset::FontFamilies>();
    engine_ = std::make_unique<typeset::SamplePainter>(families_);
    if (!families_->contains(kLatin))
        GLYPHORA_CANNOT_RUN_HERE("the generated faces are not listed");
}

// The family is set before the window is shown, so its first paint already has a face to draw. The
// window is activated because shortcuts such as Ctrl+C reach only an active window.
std::unique_ptr<windows::CharactersWindow> CharactersTest::open(const QString &family)
{
    auto window = std::make_unique<windows::CharactersWindow>(nullptr, *engine_);
    // The unique_ptr owns the window. If closing deleted it as well, it would be destroyed twice.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->showFamily(family, {});
    window->show();
    window->activateWindow();
    // A warning, not a failure: the tests that send no shortcut can still pass on a desktop that
    // refuses to activate the window.
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the Characters window is not active: its shortcuts will not work");
    return window;
}

// Moving on to another family, the window closes the faces it drew the one
// before in: the engine then holds what it would for the new family alone.
void CharactersTest::theFaceLeftIsClosed()
{
    // Each call has a new engine, so its count starts from nothing and takes in no face another
    // test opened. The engine is declared before the window that refers to it and so outlives it,
    // and the count is read while the window still stands.
    const auto facesOpenFor = [this](const QStringList &shown) {
        typeset::SamplePainter engine(families_);
        windows::CharactersWindow window(nullptr, engine);
        window.show();
        for (const QString &family : shown) {
            window.showFamily(family, {});
            window.repaint();
            QCoreApplication::processEvents();
        }
        return engine.openFaces();
    };
    // The count for Arabic alone is measured, not written down, because how many sizes the window
    // opens for a family is its own affair.
    const std::size_t arabicAlone = facesOpenFor({kArabic});
    QVERIFY(arabicAlone > 0);
    // Had the Latin face opened nothing, the comparison below would hold without the window having
    // closed anything.
    QVERIFY(facesOpenFor({kLatin}) > 0);
    QCOMPARE(facesOpenFor({kLatin, kArabic}), arabicAlone);
}

// The size the rows draw a family at stays open when the window leaves it:
// only the window's own sizes close.
void CharactersTest::theRowsFaceStaysOpen()
{
    // Draws a Latin row at 12 points before the window exists, so the engine already holds that
    // size when the window comes to Latin and then leaves it.
    const auto facesOpenFor = [this](const QStringList &shown) {
        typeset::SamplePainter engine(families_);
        QImage row(400, 30, QImage::Format_ARGB32_Premultiplied);
        const auto drawRow = [&] {
            QPainter painter(&row);
            return engine.paint(painter, row.rect(), kLatin, 12, {}, QStringLiteral("Abc"),
                                Qt::black);
        };
        if (!drawRow())
            return std::size_t(0);
        windows::CharactersWindow window(nullptr, engine);
        // Tells the window the size in device pixels at which the rows draw, worked out as points
        // × dpi / 72 × pixel ratio: 12 points at 96 dpi and a ratio of 1 is 16 pixels. The window
        // needs it to know which open size is not its own to close.
        window.rowsPixelSize = [&] {
            return 12 * row.logicalDpiY() / 72.0 * row.devicePixelRatioF();
        };
        window.show();
        for (const QString &family : shown) {
            window.showFamily(family, {});
            window.repaint();
            QCoreApplication::processEvents();
        }
        // Drawn again, the row opens nothing.
        const std::size_t open = engine.openFaces();
        // A row that fails to draw, or that has to open a face again, turns the result into 0,
        // which one of the checks below then catches.
        return drawRow() && engine.openFaces() == open ? open : 0;
    };
    const std::size_t arabic = facesOpenFor({kArabic});
    QVERIFY(arabic > 0);
    // Both counts include the row's Latin face and what the window opened for Arabic. Closing the
    // row's size on leaving Latin would make the second drawing open it anew, and a size of the
    // window's left open would raise the count.
    QCOMPARE(facesOpenFor({kLatin, kArabic}), arabic);
}

void CharactersTest::theCmapWalk_data()
{
    QTest::addColumn<QString>("family");
    // -1 where the count is the installed face's own.
    QTest::addColumn<int>("count");
    // Samples from both sides of the limits: characters the map must have, then code points it
    // must not have, including those a careless walk would let in.
    QTest::addColumn<std::vector<char32_t>>("has");
    QTest::addColumn<std::vector<char32_t>>("lacks");
    // The sum is by block: 95 printable ASCII characters, the 64 from U+00C0 to U+00FF, 124 of the
    // 128 in Latin Extended A, and the euro, 284 together. U+0150 and U+0171 are two of the four
    // left out.
    QTest::newRow("Latin") << kLatin << 95 + 64 + 124 + 1 << codes({u'A', 0xE9, 0x0100, kEuro})
                           << codes({0x0150, 0x0171, 0x0627, 0x1F600});
    // Seven Arabic letters and the space. U+0629 lies among the letters the face has, so a walk
    // that took the span from first to last as covered would fail here.
    QTest::newRow("sparse Arabic")
        << kArabic << 8 << codes({0x0627, 0x0646, u' '}) << codes({0x0629, u'A', 0x0600});
    // A to I point past the last glyph; U+0100 to U+0FFF at glyph 0.
    QTest::newRow("broken cmap") << kBroken << 3 << codes({u'0', u'1', 0x10FFFF})
                                 << codes({u'A', u'I', 0x0100, 0x0FFF, 0xD800});
    // One cmap group for all of Unicode: every code point but the 2,048 surrogates.
    QTest::newRow("every code point")
        << kEverything << 0x110000 - 2048 << codes({0, u'A', 0xE000, 0xFFFF, 0x10FFFF})
        << codes({0xD800, 0xDFFF, 0x110000});
    // U+10627 shares its low 16 bits with U+0627, ARABIC LETTER ALEF, so a lookup that cut codes
    // to 16 bits would take one for the other.
    QTest::newRow("DejaVu Sans") << kDejaVu << -1 << codes({u'A', kEuro, 0x0416})
                                 << codes({0x4E2D, 0x0627 + 0x10000});
}

// Beyond the row's own samples, checks two rules for every entry of the map: codes rise strictly,
// and glyphs lie within the face.
void CharactersTest::theCmapWalk()
{
    QFETCH(QString, family);
    QFETCH(int, count);
    QFETCH(std::vector<char32_t>, has);
    QFETCH(std::vector<char32_t>, lacks);
    // Checked per row, since a generated family being there says nothing about DejaVu Sans.
    if (!families_->contains(family))
        GLYPHORA_CANNOT_RUN_HERE(qPrintable(family + " is not installed"));
    const std::optional<typeset::CharacterMap> map = engine_->characterMap(family, {});
    QVERIFY(map);
    if (count >= 0)
        QCOMPARE(int(map->characters.size()), count);
    for (const char32_t code : has)
        QVERIFY2(map->contains(code), qPrintable(windows::unicode::codePointText(code)));
    for (const char32_t code : lacks)
        QVERIFY2(!map->contains(code), qPrintable(windows::unicode::codePointText(code)));
    // Strictly rising, so a code point mapped twice fails as well as one out of order. The loop
    // starts at 1 to have a neighbour to compare with.
    for (std::size_t i = 1; i < map->characters.size(); ++i)
        QVERIFY(map->characters[i - 1].code < map->characters[i].code);
    // Glyph 0 is the one a font shows for a missing character, and a number from glyphCount up
    // points past the last glyph. Entries of either sort don't count as characters of the face,
    // which is why the broken one is left with 3.
    for (const typeset::MappedCharacter &mapped : map->characters)
        QVERIFY(mapped.glyph > 0 && int(mapped.glyph) < map->glyphCount);
}

// One row for each way a code point can lack an ordinary name, besides three plain characters.
// Code points without a name of their own are given a label in angle brackets made from their kind
// and hex value, or the word "unassigned".
void CharactersTest::unicodeFacts_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("category");
    QTest::newRow("euro") << 0x20ACu << "EURO SIGN"
                          << "Currency Symbols"
                          << "Common"
                          << "Currency Symbol";
    QTest::newRow("alef") << 0x0627u << "ARABIC LETTER ALEF"
                          << "Arabic"
                          << "Arabic"
                          << "Other Letter";
    QTest::newRow("O double acute") << 0x0150u << "LATIN CAPITAL LETTER O WITH DOUBLE ACUTE"
                                    << "Latin Extended A"
                                    << "Latin"
                                    << "Uppercase Letter";
    // An unassigned code point still lies within a block, so the block is given while the script
    // is unknown.
    QTest::newRow("unassigned") << 0x0378u << "unassigned"
                                << "Greek And Coptic"
                                << "Unknown"
                                << "Unassigned";
    QTest::newRow("control") << 0x0007u << "<control-0007>"
                             << "Basic Latin"
                             << "Common"
                             << "Control";
    QTest::newRow("private use") << 0xF0000u << "<private use area-F0000>"
                                 << "Supplementary Private Use Area A"
                                 << "Unknown"
                                 << "Private Use";
    QTest::newRow("surrogate") << 0xD800u << "<lead surrogate-D800>"
                               << "High Surrogates"
                               << "Unknown"
                               << "Surrogate";
    QTest::newRow("noncharacter") << 0xFFFFu << "<noncharacter-FFFF>"
                                  << "Specials"
                                  << "Unknown"
                                  << "Unassigned";
    // Past U+10FFFF there is no block, script or category, so those three are empty, but the name
    // still says "unassigned".
    QTest::newRow("beyond Unicode")
        << 0x110000u << "unassigned" << QString() << QString() << QString();
}

void CharactersTest::unicodeFacts()
{
    QFETCH(uint, code);
    QFETCH(QString, name);
    QFETCH(QString, block);
    QFETCH(QString, script);
    QFETCH(QString, category);
    namespace unicode = windows::unicode;
    QCOMPARE(unicode::name(code), name);
    // The index is negative for a code point outside the blocks. It has to be tested before the
    // cast, which would turn -1 into a huge subscript.
    const int index = unicode::blockIndex(code);
    QCOMPARE(index < 0 ? QString() : unicode::blocks()[std::size_t(index)].name, block);
    QCOMPARE(unicode::script(code), script);
    QCOMPARE(unicode::category(code), category);
}

// The rows fix which reading wins where a typed text could have several, such as hex digits that
// also spell a word. The last two columns matter to the range rows alone, and the others fill them
// with 0.
void CharactersTest::readsTheQuery_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<std::vector<char32_t>>("codes");
    QTest::addColumn<uint>("first");
    QTest::addColumn<uint>("last");
    QTest::newRow("U+") << "U+20AC" << Kind::CodePoints << codes({kEuro}) << 0u << 0u;
    QTest::newRow("bare hex") << "20ac" << Kind::CodePoints << codes({kEuro}) << 0u << 0u;
    QTest::newRow("0x") << "0x20AC" << Kind::CodePoints << codes({kEuro}) << 0u << 0u;
    // Commas and spaces both separate, the prefix may be in either case, and a repeat is dropped:
    // three entries give two code points.
    QTest::newRow("several") << "U+41, u+20ac 41" << Kind::CodePoints << codes({u'A', kEuro}) << 0u
                             << 0u;
    QTest::newRow("range") << "U+0600..U+06FF" << Kind::Range << codes({}) << 0x600u << 0x6FFu;
    // Either separator will do, and the ends are put in rising order, so 06FF-0600 gives first
    // 0x600 and last 0x6FF.
    QTest::newRow("range backwards") << "06FF-0600" << Kind::Range << codes({}) << 0x600u << 0x6FFu;
    QTest::newRow("name") << "euro" << Kind::Name << codes({}) << 0u << 0u;
    // Though "face" would be valid hex, letters alone are read as a name. "20ac" above has digits
    // in it and is read as a code point.
    QTest::newRow("hex letters are a name") << "face" << Kind::Name << codes({}) << 0u << 0u;
    QTest::newRow("two words") << "arabic alef" << Kind::Name << codes({}) << 0u << 0u;
    // A single character stands for itself, even one that is a hex digit.
    QTest::newRow("one character") << "a" << Kind::Text << codes({u'a'}) << 0u << 0u;
    // The space between is not looked for, the second Ő is dropped, and the order of typing is
    // kept.
    QTest::newRow("pasted text") << "Ő€ Ő" << Kind::Text << codes({0x0150, kEuro}) << 0u << 0u;
    // The number is over U+10FFFF, so the text is taken character by character: of the eight
    // typed, U, +, 1 and 0 remain once repeats go.
    QTest::newRow("beyond Unicode is text")
        << "U+110000" << Kind::Text << codes({u'U', u'+', u'1', u'0'}) << 0u << 0u;
    QTest::newRow("blank") << "   " << Kind::Nothing << codes({}) << 0u << 0u;
}

void CharactersTest::readsTheQuery()
{
    QFETCH(QString, typed);
    QFETCH(Kind, kind);
    QFETCH(std::vector<char32_t>, codes);
    QFETCH(uint, first);
    QFETCH(uint, last);
    const CharacterQuery query = windows::parseCharacterQuery(typed);
    QCOMPARE(query.kind, kind);
    QCOMPARE(query.codes, codes);
    // The ends are compared only where the query is a range; for other kinds the test makes no
    // demand on them.
    if (kind == Kind::Range) {
        QCOMPARE(uint(query.first), first);
        QCOMPARE(uint(query.last), last);
    }
}

void CharactersTest::searches_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("typed");
    // What the face has, in full and in rising order of code point, whatever the order typed.
    QTest::addColumn<std::vector<char32_t>>("found");
    // The first of those the face lacks, and how many; -1 for any number.
    QTest::addColumn<std::vector<char32_t>>("missing");
    QTest::addColumn<int>("missingCount");
    // "euro" also matches U+20A0, EURO-CURRENCY SIGN, which the face lacks. How many names match
    // depends on the Unicode data in use, so the number is left open.
    QTest::newRow("name") << kLatin << "euro" << codes({kEuro}) << codes({0x20A0}) << -1;
    // The words need not be the whole name: U+0622, ALEF WITH MADDA ABOVE, matches too and is
    // listed as missing.
    QTest::newRow("two words") << kArabic << "arabic letter alef" << codes({0x0627})
                               << codes({0x0622}) << -1;
    QTest::newRow("code point lacked") << kLatin << "U+0150" << codes({}) << codes({0x0150}) << 1;
    // Five code points asked for: four are in the face and U+0629 is not.
    QTest::newRow("range") << kArabic << "U+0627..U+062B" << codes({0x0627, 0x0628, 0x062A, 0x062B})
                           << codes({0x0629}) << 1;
    // Typed with the euro before the a, found with the a first: the result follows code points,
    // not typing.
    QTest::newRow("text") << kLatin << "Ő€a" << codes({u'a', kEuro}) << codes({0x0150}) << 1;
    // Of a range, only what Unicode has assigned can be lacking: not U+0378 and U+0379.
    QTest::newRow("range over unassigned")
        << kLatin << "U+0376..U+037A" << codes({}) << codes({0x0376, 0x0377, 0x037A}) << 3;
    // Unlike in the range above, an unassigned code point asked for by itself is reported as
    // missing.
    QTest::newRow("unassigned asked is lacked")
        << kLatin << "U+0378" << codes({}) << codes({0x0378}) << 1;
    // The cmap does list A and B, but with glyphs past the last one, so they count as missing
    // together with the euro.
    QTest::newRow("broken cmap") << kBroken << "01AB€" << codes({u'0', u'1'})
                                 << codes({u'A', u'B', kEuro}) << 3;
}

void CharactersTest::searches()
{
    QFETCH(QString, family);
    QFETCH(QString, typed);
    QFETCH(std::vector<char32_t>, found);
    QFETCH(std::vector<char32_t>, missing);
    QFETCH(int, missingCount);
    const std::optional<typeset::CharacterMap> map = engine_->characterMap(family, {});
    QVERIFY(map);
    const windows::CharacterSearch result =
        windows::searchCharacters(windows::parseCharacterQuery(typed), *map);
    QCOMPARE(result.found, found);
    // Only membership is checked, as the rows name a sample of what is missing and not the whole
    // list.
    for (const char32_t code : missing)
        QVERIFY2(std::find(result.missing.cbegin(), result.missing.cend(), code) !=
                     result.missing.cend(),
                 qPrintable(windows::unicode::codePointText(code)));
    if (missingCount >= 0)
        QCOMPARE(result.missingCount, long(missingCount));
    // The list stops at a fixed length while missingCount goes on counting, so the two may differ
    // for a large query.
    QVERIFY(result.missing.size() <= windows::CharacterSearch::kMissingListed);
}

void CharactersTest::headingsCountTheBlock_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("wholeBlocks");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<int>("cells");
    // Only what the face has is shown, so the cells are the sum of the first figures: 95 + 64 +
    // 124 + 1 = 284.
    QTest::newRow("Latin") << kLatin << false
                           << QStringList{"Basic Latin — 95 of 128",
                                          "Latin 1 Supplement — 64 of 128",
                                          "Latin Extended A — 124 of 128",
                                          "Currency Symbols — 1 of 33"}
                           << 284;
    // With whole blocks the cells are the sum of the second figures, 417. Currency Symbols spans
    // 48 code points, but 33 is the number assigned, so a Unicode version that assigns another
    // currency sign changes this row.
    QTest::newRow("Latin, whole blocks")
        << kLatin << true
        << QStringList{"Basic Latin — 95 of 128: missing",
                       "Latin 1 Supplement — 64 of 128: missing",
                       "Latin Extended A — 124 of 128: missing Ő ő Ű ű",
                       "Currency Symbols — 1 of 33: missing"}
        << 128 + 128 + 128 + 33;
    // The Arabic heading is given only up to its count, which is enough because headings are
    // compared by their beginnings.
    QTest::newRow("sparse Arabic, whole blocks")
        << kArabic << true << QStringList{"Basic Latin — 1 of 128: missing", "Arabic — 7 of 256"}
        << 128 + 256;
}

void CharactersTest::headingsCountTheBlock()
{
    QFETCH(QString, family);
    QFETCH(bool, wholeBlocks);
    QFETCH(QStringList, headings);
    QFETCH(int, cells);
    const auto window = open(family);
    test::control<QCheckBox>(*window, "wholeBlocks")->setChecked(wholeBlocks);
    const auto *grid = test::control<windows::CharacterGrid>(*window, "characterGrid");
    // The cast is unchecked: it relies on the grid having a CharacterGridModel as its model.
    const auto *model = static_cast<const windows::CharacterGridModel *>(grid->model());
    QStringList shown;
    for (const int row : model->headingRows())
        shown << model->index(row, 0).data().toString();
    // The numbers must agree before the loop, which uses one index for both lists.
    QCOMPARE(shown.size(), headings.size());
    // Compared by the beginning, since a heading may go on to list the missing characters at
    // length.
    for (int i = 0; i < headings.size(); ++i)
        QVERIFY2(shown[i].startsWith(headings[i]), qPrintable(shown[i]));
    QCOMPARE(int(model->cellCount()), cells);
    // What the face lacks is there, hollow; what it has, whole.
    int hollow = 0;
    // Positions without a character, such as a heading's row, yield no cell and are passed over.
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            if (const auto cell = model->cell(model->index(row, column)); cell && !cell->present)
                ++hollow;
    // Hollow cells must appear with whole blocks on and must be absent with them off, so this one
    // line checks both cases.
    QCOMPARE(hollow > 0, wholeBlocks);
}

void CharactersTest::detailsOfTheSelectedCell()
{
    const auto window = open(kLatin);
    auto *grid = test::control<windows::CharacterGrid>(*window, "characterGrid");
    // Key events are sent to the grid, which turns typed text into a jump to that character.
    grid->setFocus();
    // Typed as a keyboard layout with the euro sign types it.
    QTest::sendKeyEvent(QTest::Click, grid, Qt::Key_unknown, text(kEuro), Qt::NoModifier);
    QCOMPARE(window->currentCharacter(), std::optional<char32_t>(kEuro));
    // The character typed, not the first whose text starts so, as 'A' does for 'a'.
    QTest::keyClick(grid, Qt::Key_A);
    QCOMPARE(window->currentCharacter(), std::optional<char32_t>(u'a'));
    // Back to the euro, the character the labels below are checked against.
    QTest::sendKeyEvent(QTest::Click, grid, Qt::Key_unknown, text(kEuro), Qt::NoModifier);
    QCOMPARE(test::control<QLabel>(*window, "codePoint")->text(), "U+20AC");
    QCOMPARE(test::control<QLabel>(*window, "characterName")->text(), "EURO SIGN");
    QCOMPARE(test::control<QLabel>(*window, "block")->text(), "Currency Symbols");
    QCOMPARE(test::control<QLabel>(*window, "script")->text(), "Common");
    QCOMPARE(test::control<QLabel>(*window, "category")->text(), "Currency Symbol");
    // The glyph's number is taken from the map, so the test doesn't depend on the order of glyphs
    // in the generated file. "Euro" after it is the glyph's name in the face.
    const std::optional<typeset::CharacterMap> map = engine_->characterMap(kLatin, {});
    QCOMPARE(test::control<QLabel>(*window, "glyph")->text(),
             QStringLiteral("%1, Euro").arg(*map->glyph(kEuro)));
    // 600 units of 1000 at 12 points, give or take the hinting's rounding.
    const double pixels = 600.0 / 1000 * 12 * window->logicalDpiY() / 72;
    const QString advance = test::control<QLabel>(*window, "advance")->text();
    QVERIFY2(advance.endsWith(" px at 12 pt"), qPrintable(advance));
    QVERIFY2(std::abs(advance.section(u' ', 0, 0).toDouble() - pixels) <= 0.5, qPrintable(advance));
}

void CharactersTest::copiesEachForm_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("copied");
    QTest::newRow("character") << "copyCharacter"
                               << "€";
    QTest::newRow("code point") << "copyCodePoint"
                                << "U+20AC";
    QTest::newRow("HTML entity") << "copyHtmlEntity"
                                 << "&#x20AC;";
    QTest::newRow("name") << "copyName"
                          << "EURO SIGN";
}

void CharactersTest::copiesEachForm()
{
    QFETCH(QString, action);
    QFETCH(QString, copied);
    const auto window = open(kLatin);
    auto *grid = test::control<windows::CharacterGrid>(*window, "characterGrid");
    QVERIFY(grid->goTo(kEuro));
    // Emptied first, so text left from an earlier row or program can't pass for the copy.
    QGuiApplication::clipboard()->clear();
    test::control<QAction>(*window, action)->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    // Ctrl+C from the grid, as a person copies.
    if (action == "copyCharacter") {
        // The action has just put the same text there, so without clearing it again a dead
        // shortcut would go unnoticed.
        QGuiApplication::clipboard()->clear();
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    }
}

void CharactersTest::enterAndDoubleClickAppend()
{
    const auto window = open(kLatin);
    // Both signals are watched from the start. takeFirst() below empties the spy after each step,
    // so a count of 1 means the last action sent exactly one signal.
    QSignalSpy appended(window.get(), &windows::CharactersWindow::appendToSample);
    QSignalSpy narrowed(window.get(), &windows::CharactersWindow::showFontsWith);
    auto *grid = test::control<windows::CharacterGrid>(*window, "characterGrid");
    grid->setFocus();
    QVERIFY(grid->goTo(0x014F));
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(appended.size(), 1);
    QCOMPARE(appended.takeFirst().at(0).toString(), "ŏ");
    QVERIFY(grid->goTo(kEuro));
    // visualRect gives viewport coordinates, so the double click must go to the viewport and not
    // to the grid around it.
    const QRect cell = grid->visualRect(grid->currentIndex());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(appended.size(), 1);
    QCOMPARE(appended.takeFirst().at(0).toString(), "€");
    // The count of 1 after this also shows that neither Enter nor the double click asked for
    // fonts.
    test::control<QAction>(*window, "showFontsWith")->trigger();
    QCOMPARE(narrowed.size(), 1);
    QCOMPARE(narrowed.takeFirst().at(0).toString(), "€");
}

// Ctrl+G from the list opens one window for the current row's font, and a
// character it appends lands in the sample box, which every row follows.
void CharactersTest::theMainWindowOpensItForTheCurrentRow()
{
    // Alt+Down in the sample box moves the current row without leaving the box, and pressing it
    // twice settles on a row whose font the test then expects in the window.
    auto window = test::startProgram();
    QTest::keyClick(window->txtPreviewtext, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(window->txtPreviewtext, Qt::Key_Down, Qt::AltModifier);
    const QString current = window->fontRows().current().font();
    QVERIFY(!current.isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
    const auto opened = window->findChildren<windows::CharactersWindow *>();
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first()->family(), current);
    // The same shortcut again must reuse the window already open, so the count stays at 1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(window->findChildren<windows::CharactersWindow *>().size(), 1);

    auto *grid = test::control<windows::CharacterGrid>(*opened.first(), "characterGrid");
    // Needs the current row's font to have an A, and the test stops here if it has none.
    QVERIFY(grid->goTo(U'A'));
    const QString before = window->txtPreviewtext->text();
    // Puts the cursor at the end with nothing selected, so the new character is expected after the
    // existing text and replaces none of it.
    window->txtPreviewtext->end(false);
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(window->txtPreviewtext->text(), before + "A");
}

void CharactersTest::fontDetailsOpensIt()
{
    auto window = test::startProgram();
    QTest::keyClick(window->txtPreviewtext, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(window->txtPreviewtext, Qt::Key_Down, Qt::AltModifier);
    const QString current = window->fontRows().current().font();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
    auto *details = test::control<windows::FontDetailsWindow>(*window, "fontDetails");
    // No Characters window may exist yet, or the one found after the click could have come from
    // elsewhere than the button.
    QVERIFY(window->findChildren<windows::CharactersWindow *>().isEmpty());
    QTest::mouseClick(test::control<QAbstractButton>(*details, "detailsCharacters"),
                      Qt::LeftButton);
    const auto opened = window->findChildren<windows::CharactersWindow *>();
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first()->family(), current);
    QVERIFY(opened.first()->isVisible());
}

void CharactersTest::asksForTheFontsWithTheCell()
{
    const auto window = open(kLatin);
    QSignalSpy asked(window.get(), &windows::CharactersWindow::showFontsWith);
    auto *grid = test::control<windows::CharacterGrid>(*window, "characterGrid");
    QVERIFY(grid->goTo(0xE9));
    auto *action = test::control<QAction>(*window, "showFontsWith");
    QVERIFY(action->isVisible());
    // Being among the grid's own actions is what ties the command to the grid, besides being
    // visible.
    QVERIFY(grid->actions().contains(action));
    action->trigger();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().first().toString(), QStringLiteral("é"));
}

void CharactersTest::asksForTheFontsWithWhatWasSearched_data()
{
    QTest::addColumn<QString>("typed");
    // What "Show Fonts With All of These" asks for; none where it is not offered.
    QTest::addColumn<QString>("asked");
    // Ő is not in the face: the fonts that have it are what the user is after.
    QTest::newRow("pasted text") << "őAő"
                                 << "őA";
    QTest::newRow("code points") << "U+0150 U+0041"
                                 << "ŐA";
    // Names and ranges describe characters instead of giving them, so there is no definite set to
    // ask the fonts for.
    QTest::newRow("a name") << "euro sign" << QString();
    QTest::newRow("a range") << "U+0100..U+017F" << QString();
}

void CharactersTest::asksForTheFontsWithWhatWasSearched()
{
    QFETCH(QString, typed);
    QFETCH(QString, asked);
    const auto window = open(kLatin);
    QSignalSpy spy(window.get(), &windows::CharactersWindow::showFontsWith);
    auto *field = test::control<QLineEdit>(*window, "characterSearch");
    field->setFocus();
    // Pasted, not typed: the text has letters for which QTest has no key of their own.
    QGuiApplication::clipboard()->setText(typed);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Return);
    const auto *label = test::control<QLabel>(*window, "searchResult");
    // The result may arrive only once the event loop has run, so the label is polled. The button
    // is looked at after that, when its state belongs to this search.
    QTRY_VERIFY(label->text().contains(QStringLiteral("found")));
    auto *button = test::control<QAbstractButton>(*window, "showFontsWithAskedButton");
    QCOMPARE(button->isVisible(), !asked.isEmpty());
    // Leaves this data row only; the rest of the test needs a button to click.
    if (asked.isEmpty())
        return;
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().first().toString(), asked);
    // Cleared, the search asks for nothing.
    field->clear();
    // Return makes the emptied search take effect at once, which matters because the next check
    // doesn't wait.
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(!button->isVisible());
}

void CharactersTest::theSearchFieldFiltersTheGrid_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("cells");
    QTest::addColumn<QString>("said");
    QTest::newRow("name") << "euro sign" << 1 << "1 character found";
    // Found and missing are counted apart: both characters asked for are lacking, so the grid is
    // empty and the text names them.
    QTest::newRow("lacked") << "U+0150 U+0151" << 0
                            << "0 characters found; not in this font (2): Ő ő";
    // The block has 128 code points and the face lacks four of them, leaving 124 cells.
    QTest::newRow("range") << "U+0100..U+017F" << 124
                           << "124 characters found; not in this font (4): Ő ő Ű ű";
    // A book pasted: each of its characters once, the list of what is lacking cut short.
    QString book;
    // The 100,000 characters run five times through the 20,000 code points from U+4E00 to U+9C1F,
    // so 20,000 is the count once repeats are dropped.
    for (int i = 0; i < 100000; ++i)
        book += QChar(char16_t(0x4E00 + i % 20000));
    QTest::newRow("100,000 characters")
        << book << 0 << "0 characters found; not in this font (20,000):";
}

void CharactersTest::theSearchFieldFiltersTheGrid()
{
    QFETCH(QString, typed);
    QFETCH(int, cells);
    QFETCH(QString, said);
    const auto window = open(kLatin);
    auto *field = test::control<QLineEdit>(*window, "characterSearch");
    field->setFocus();
    QGuiApplication::clipboard()->setText(typed);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    // The whole paste must have gone in. A QLineEdit cuts text at 32,767 characters by default, so
    // the long row also shows that this field has a higher limit.
    QCOMPARE(field->text(), typed);
    const auto *label = test::control<QLabel>(*window, "searchResult");
    // Polled, since the search may run after the paste returns. The message shows at most 200
    // characters of the label.
    QTRY_VERIFY2(label->text().startsWith(said), qPrintable(label->text().left(200)));
    const auto *grid = test::control<windows::CharacterGrid>(*window, "characterGrid");
    const auto *model = static_cast<const windows::CharacterGridModel *>(grid->model());
    QCOMPARE(int(model->cellCount()), cells);
    // Keeps the label short even with 20,000 characters missing: the list is cut, not the count.
    QVERIFY(label->text().size() < 1000);
    // Cleared, the grid has every character again.
    field->clear();
    // The 284 of the whole Latin face. Polled like the search itself, as the grid may fill again a
    // little later.
    QTRY_COMPARE(int(model->cellCount()), 284);
}

void CharactersTest::keysMoveOverCells_data()
{
    QTest::addColumn<uint>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<uint>("to");
    // 16 columns: Basic Latin's six rows end in '~' at the 15th column.
    QTest::newRow("right") << uint(u'A') << int(Qt::Key_Right) << uint(u'B');
    // The heading between the blocks is no stop: after '~' comes U+00C0, the first character the
    // face has in Latin 1 Supplement.
    QTest::newRow("right over a heading") << uint(u'~') << int(Qt::Key_Right) << 0xC0u;
    QTest::newRow("left over a heading") << 0xC0u << int(Qt::Key_Left) << uint(u'~');
    // One row down is 16 code points on within a block without gaps: 0x20 + 16 = 0x30.
    QTest::newRow("down") << uint(u' ') << int(Qt::Key_Down) << 0x30u;
    // 'p' is 80 places after the space, so it opens the sixth row. Below it lies the heading, then
    // U+00C0 in the same column.
    QTest::newRow("down over a heading") << uint(u'p') << int(Qt::Key_Down) << 0xC0u;
    // 'o' is in the 16th column and the row below has 15 cells, so the move ends on the last of
    // them.
    QTest::newRow("down to a short row") << uint(u'o') << int(Qt::Key_Down) << uint(u'~');
    // 'C' is 35 places after the space, in the fourth column of the third row, which begins at
    // 0x20 + 32 = 0x40.
    QTest::newRow("home") << uint(u'C') << int(Qt::Key_Home) << 0x40u;
    QTest::newRow("end of a short row") << uint(u'q') << int(Qt::Key_End) << uint(u'~');
    // 0 marks the row where only a minimum distance is checked, as headings take up part of a
    // page.
    QTest::newRow("page down") << uint(u' ') << int(Qt::Key_PageDown) << 0u;
}

void CharactersTest::keysMoveOverCells()
{
    QFETCH(uint, from);
    QFETCH(int, key);
    QFETCH(uint, to);
    const auto window = open(kLatin);
    auto *grid = test::control<windows::CharacterGrid>(*window, "characterGrid");
    test::control<QSpinBox>(*window, "cellSize")->setValue(32);
    // What the frame and any scroll bar take from the grid's width. Adding it to 16 × 32 leaves a
    // viewport 512 pixels wide, room for exactly 16 cells.
    const int margin = grid->width() - grid->viewport()->width();
    grid->resize(16 * 32 + margin, 6 * 32 + margin);
    // The targets in the table hold only for 16 columns, so another layout must fail here and not
    // as a wrong key move.
    QCOMPARE(grid->model()->columnCount(), 16);
    grid->setFocus();
    QVERIFY(grid->goTo(from));
    QTest::keyClick(grid, Qt::Key(key));
    const std::optional<char32_t> now = window->currentCharacter();
    QVERIFY(now);
    // A page must go more than three rows: from the space, past 0x20 + 48 = 0x50. The other rows
    // compare as "U+" text, so a failure shows readable code points.
    if (to == 0)
        QVERIFY2(*now > from + 16 * 3, qPrintable(windows::unicode::codePointText(*now)));
    else
        QCOMPARE(windows::unicode::codePointText(*now), windows::unicode::codePointText(to));
}

void CharactersTest::cellsAreNamedForScreenReaders()
{
    const auto window = open(kLatin);
    auto *grid = test::control<windows::CharacterGrid>(*window, "characterGrid");
    QVERIFY(grid->goTo(kEuro));
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(table);
    QCOMPARE(table->role(), QAccessible::Table);
    QAccessibleTableInterface *cells = table->tableInterface();
    QVERIFY(cells);
    const QModelIndex at = grid->currentIndex();
    // The accessible table uses the same rows and columns as the model, headings included, so the
    // current index can be handed over as it is.
    QAccessibleInterface *cell = cells->cellAt(at.row(), at.column());
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), "€, EURO SIGN, U+20AC");
    // The face lacks U+0150, so the grid has a cell for it only with whole blocks on.
    test::control<QCheckBox>(*window, "wholeBlocks")->setChecked(true);
    QVERIFY(grid->goTo(0x0150));
    // Asked for again, because the added cells move rows and the earlier index belongs to the
    // euro.
    const QModelIndex lacked = grid->currentIndex();
    QCOMPARE(cells->cellAt(lacked.row(), lacked.column())->text(QAccessible::Name),
             "Ő, LATIN CAPITAL LETTER O WITH DOUBLE ACUTE, U+0150, not in this font");
}

void CharactersTest::everyControlHasAName()
{
    const auto window = open(kLatin);
    for (QWidget *control : window->findChildren<QWidget *>()) {
        // A spin box's own field is named through the box.
        if (!control->focusPolicy() || !control->isVisibleTo(window.get()) ||
            control->objectName().startsWith("qt_"))
            continue;
        // Limited to the kinds a user operates. Other widgets that take focus, such as a scroll
        // area, are not required to have a name.
        if (qobject_cast<QAbstractButton *>(control) ||
            qobject_cast<QAbstractItemView *>(control) || qobject_cast<QLineEdit *>(control) ||
            qobject_cast<QAbstractSpinBox *>(control))
            QVERIFY2(!control->accessibleName().isEmpty(),
                     qPrintable(control->metaObject()->className() + QStringLiteral(" ") +
                                control->objectName()));
    }
}

void CharactersTest::cellSizeFollowsTheKeys()
{
    const auto window = open(kLatin);
    auto *grid = test::control<windows::CharacterGrid>(*window, "characterGrid");
    auto *size = test::control<QSpinBox>(*window, "cellSize");
    const int before = grid->cellSize();
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Plus, Qt::ControlModifier);
    // The expected sizes come from the spin box's own step, so the keys and the box must agree.
    // This holds only if the starting size is at least a step from either limit.
    QCOMPARE(grid->cellSize(), before + size->singleStep());
    QCOMPARE(grid->columnWidth(0), grid->cellSize());
    // The first press undoes the plus and the second goes one step below the start.
    QTest::keyClick(grid, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(grid->cellSize(), before - size->singleStep());
}

void CharactersTest::aFaceThatDisappears()
{
    // With the variable unset, the path starts at the root, the file isn't found there and the
    // test reports that it can't run.
    const QString path = QString::fromUtf8(qgetenv("GLYPHORA_FIXTURES_DIR")) +
                         "/characters/fonts/vanishing/CharsVanishing.ttf";
    QFile file(path);
    if (!file.exists())
        GLYPHORA_CANNOT_RUN_HERE("the vanishing face was not made");
    // Opened while the file is still there, so the window has the face before it loses it.
    const auto window = open(kVanishing);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray kept = file.readAll();
    file.close();
    QVERIFY(QFile::remove(path));
    // Put back whatever happens, for the next run over the same fixtures.
    const auto restore = qScopeGuard([&] {
        QFile restored(path);
        if (restored.open(QIODevice::WriteOnly))
            restored.write(kept);
    });
    auto *grid = test::control<windows::CharacterGrid>(*window, "characterGrid");
    QVERIFY(grid->goTo(kEuro));
    QCOMPARE(test::control<QLabel>(*window, "glyph")->text(),
             "The font's file can no longer be read");
    // The name comes from Unicode data and not from the font, so it must survive the loss of the
    // file.
    QCOMPARE(test::control<QLabel>(*window, "characterName")->text(), "EURO SIGN");
    // Forces the cells to be painted with the file gone; the picture itself is not looked at.
    grid->grab();
    // Showing the family again has to open the face anew, and this time the window must say that
    // it can't.
    window->showFamily(kVanishing, {});
    QVERIFY(test::control<QLabel>(*window, "face")->text().contains("could not be opened"));
}

void CharactersTest::aCmapOfAllUnicode()
{
    const auto window = open(kEverything);
    auto *grid = test::control<windows::CharacterGrid>(*window, "characterGrid");
    const auto *model = static_cast<const windows::CharacterGridModel *>(grid->model());
    // 1,114,112 code points less the 2,048 surrogates: 1,112,064 cells.
    QCOMPARE(int(model->cellCount()), 0x110000 - 2048);
    // A heading for each block but the surrogates', and for the runs outside any block.
    const std::size_t blocks = windows::unicode::blocks().size();
    // Three blocks hold surrogates and have no cells. The other blocks give one heading each, and
    // the runs outside any block add at least one more, so the number must exceed blocks - 3.
    QVERIFY(model->headingRows().size() > blocks - 3);
    QVERIFY(grid->goTo(0x10FFFF));
    QCOMPARE(test::control<QLabel>(*window, "characterName")->text(), "<noncharacter-10FFFF>");
    // A face can map a code point that Unicode leaves unassigned; it still gets a cell and a name
    // to show.
    QVERIFY(grid->goTo(0x0378));
    QCOMPARE(test::control<QLabel>(*window, "characterName")->text(), "unassigned");
    grid->grab();
    // Whole blocks add nothing here: the face already has every code point that can have a cell.
    test::control<QCheckBox>(*window, "wholeBlocks")->setChecked(true);
    QCOMPARE(int(model->cellCount()), 0x110000 - 2048);
}

void CharactersTest::cellsAreDrawnInTheFace()
{
    // The generated faces draw every character as the same box: a cell of
    // theirs and one of DejaVu's differ, and two of theirs do not.
    if (!families_->contains(kDejaVu))
        GLYPHORA_CANNOT_RUN_HERE("DejaVu Sans is not installed");
    // Each picture comes from a window of its own, which is gone when the image is returned.
    const auto cellImage = [this](const QString &family, char32_t code) {
        const auto window = open(family);
        auto *grid = test::control<windows::CharacterGrid>(*window, "characterGrid");
        // With no current cell, no highlight gets into the picture; otherwise the images could
        // differ by the selection and not by the glyph.
        grid->setCurrentIndex({});
        const QModelIndex at =
            static_cast<const windows::CharacterGridModel *>(grid->model())->indexOf(code);
        // Scrolled to first, as only a cell within the viewport can be grabbed.
        grid->scrollTo(at);
        return grid->viewport()->grab(grid->visualRect(at)).toImage();
    };
    const QImage a = cellImage(kLatin, u'a');
    const QImage euro = cellImage(kLatin, kEuro);
    const QImage dejaVu = cellImage(kDejaVu, u'a');
    // Guards the next check: two blank cells would be equal as well.
    QVERIFY(test::inkedPixels(a) > 20);
    QCOMPARE(test::compareImages(a, euro).meanPerChannel, 0.0);
    // On a scale of 0 to 255 per channel, averaged over the whole cell, so even a small mean takes
    // a real difference in shape.
    QVERIFY(test::compareImages(a, dejaVu).meanPerChannel > 1);
}

// Makes a QApplication, which the widgets need, and runs the slots. The moc output is included
// after it because the class is declared in this source file and has to be complete by then.
QTEST_MAIN(CharactersTest)
#include "tst_characters.moc"
