/*
 * Checks the sample painter against several kinds of evidence: Qt's rendering of the same line, a
 * second rendering by the painter itself, and plain facts about ink, colour and bounds. Rows from
 * the data functions name a family, a text and often type settings; the helpers turn them into
 * images on white canvases of matching size. One painter and one set of type settings are shared
 * through function-local statics, so a test sets the settings before drawing and cleanup() empties
 * them after each row. The static copies that stand as Qt's references must be registered by
 * initTestCase() before any row compares with them.
 */
#include "cannot_run_here.h"
#include "test_support.h"
#include "typeset/sample_painter.h"

#include <QDir>
#include <QFontDatabase>
#include <QPainter>
#include <QtTest>
#include <algorithm>

using namespace typeset;

// Lets TypeSettings travel through addColumn() and QFETCH, which store values in QVariant. The
// macro has to stand outside any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(typeset::TypeSettings)

// Draws faces with the sample painter and with Qt's own drawText, and compares the
// two images. Images of failing rows are saved under sample-pixels/ beside the test.
class TstSamplePixels : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds these slots by name through the meta-object. initTestCase() runs once before
    // the rest, cleanup() after every data row, and a slot ending in _data fills the table for the
    // slot of the same name without that ending, so the two must be renamed together.
    void initTestCase();
    void cleanup();
    void looksAsQtDrawsIt_data();
    void looksAsQtDrawsIt();
    void settingsDrawAlikeOrApart_data();
    void settingsDrawAlikeOrApart();
    void abilitiesOfTheFaceDrawn_data();
    void abilitiesOfTheFaceDrawn();
    void featuresAreJudgedForTheScriptsDrawn_data();
    void featuresAreJudgedForTheScriptsDrawn();
    void blankMissingMarkDrawsABox_data();
    void blankMissingMarkDrawsABox();
    void boldShowsOnAFamilyWithoutBold_data();
    void boldShowsOnAFamilyWithoutBold();
    void bitmapFaceDrawsItsStrike();
    void staysInsideItsRectangle();
    void takesThePenColour();
    void longTextShowsItsStart_data();
    void longTextShowsItsStart();
};

namespace {

// A line at `pointSize`, with room for the pangram; 12 pt gets 400 by 30 pixels.
QRect sampleRectAt(qreal pointSize)
{
    // Both sides scale with the point size and round up: 6 pt gives 200 by 15 pixels, 96 pt gives
    // 3200 by 240. The origin stays at 6,4, which leaves white to the left and above.
    return QRect(6, 4, qCeil(400 * pointSize / 12), qCeil(30 * pointSize / 12));
}

// Size of the image around sampleRectAt(), with a white margin on every side so that ink running
// past the rectangle still lands in the image and counts in a comparison.
QSize canvasAt(qreal pointSize)
{
    const QRect rect = sampleRectAt(pointSize);
    // right() and bottom() are the last pixels inside a QRect, not one past it. At 12 pt they are
    // 405 and 33, so the canvas is 420 by 40 and leaves 14 columns and 6 rows free.
    return QSize(rect.right() + 15, rect.bottom() + 7);
}

// Plain integer rectangles, which can be built before main() has made an application object. Fonts
// and painters cannot, so they wait in functions.
const QSize canvas = canvasAt(12);
const QRect sampleRect = sampleRectAt(12);

// The ground is opaque white because the ink tests take any pixel other than pure white as ink.
// Without the fill a new QImage holds undefined pixels.
QImage blank(QSize size = canvas)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The reference side. It uses the same rectangle and canvas as drawnBySamplePainter(), so that the
// two images can be compared pixel by pixel with no shift or scaling.
QImage drawnByQt(const QString &family, SampleStyle style, const QString &text,
                 qreal pointSize = 12)
{
    QImage image = blank(canvasAt(pointSize));
    QPainter painter(&image);
    QFont font;
    font.setFamilies({family});
    font.setPointSizeF(pointSize);
    // Without this Qt would borrow glyphs from other families for characters the face lacks, and
    // the rows on missing glyphs would no longer compare the face's own mark.
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The flags fix what could otherwise move the line: it starts at the top left corner, never
    // wraps, and keeps a left-to-right base direction even when the text opens with Arabic or
    // Hebrew.
    painter.drawText(sampleRectAt(pointSize),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextForceLeftToRight,
                     text);
    return image;
}

// Built on the first call, which comes from a running test when the application already exists.
// Later calls share it, so a test that must see a painter with no drawing behind it makes its own
// from sharedFamilies().
SamplePainter &samplePainter()
{
    static SamplePainter painter(std::make_shared<FontFamilies>());
    return painter;
}

// What the samples are set with, until cleanup().
TypeSettings &typeSettings()
{
    // A hidden input of drawnBySamplePainter(): whatever was assigned last applies to every later
    // drawing in the same row, reference letters included.
    static TypeSettings settings;
    return settings;
}

// Draws one line with the shared painter and the current typeSettings(). The result of paint()
// goes to `drawn` when the caller passes a pointer; callers that leave it null judge the image
// alone.
QImage drawnBySamplePainter(const QString &family, SampleStyle style, const QString &text,
                            bool *drawn = nullptr, const QColor &ink = Qt::black,
                            qreal pointSize = 12)
{
    QImage image = blank(canvasAt(pointSize));
    QPainter painter(&image);
    const bool ok = samplePainter().paint(painter, sampleRectAt(pointSize), family, pointSize,
                                          style, text, ink, typeSettings());
    if (drawn)
        *drawn = ok;
    return image;
}

// Drawn with `settings`, which stay set until cleanup().
QImage drawnSetAs(const TypeSettings &settings, const QString &family, const QString &text,
                  qreal pointSize)
{
    // Assigns the whole set, so nothing from an earlier call is left over. Passing {} is how a
    // test gets the plain drawing after one with settings.
    typeSettings() = settings;
    return drawnBySamplePainter(family, {}, text, nullptr, Qt::black, pointSize);
}

// Writes one picture with the painter's image above Qt's. The height is doubled from `ours` alone,
// which relies on both images coming from canvasAt() with the same point size.
void save(const QString &name, const QImage &ours, const QImage &qts)
{
    const QString folder =
        QCoreApplication::applicationDirPath() + QStringLiteral("/sample-pixels");
    // mkpath() makes missing parents too and succeeds when the folder is already there, so each
    // failing row can call this without checking.
    QDir().mkpath(folder);
    QImage both(ours.width(), ours.height() * 2, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&both);
    painter.drawImage(0, 0, ours);
    painter.drawImage(0, ours.height(), qts);
    // Ends painting before the image is written. The row name becomes the file name with hyphens
    // for spaces: "serif bold" is saved as serif-bold.png.
    painter.end();
    both.save(folder + QLatin1Char('/') +
              QString(name).replace(QLatin1Char(' '), QLatin1Char('-')) + QStringLiteral(".png"));
}

// The bounds of every pixel that is not the white ground.
QRect inkBounds(const QImage &image)
{
    // Starts as a null rectangle, which |= replaces with the first inked pixel and then widens.
    // Ink at 10,5 and 12,9 gives 3 by 5 pixels from 10,5. An image with no ink returns the null
    // rectangle, for which isEmpty() is true.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Asks the painter's own family list rather than Qt's font database, since Qt also knows the
// static copies that initTestCase() adds to this process.
void requireFamily(const QString &family)
{
    if (!samplePainter().families().contains(family))
        GLYPHORA_CANNOT_RUN_HERE((QStringLiteral("%1 is not installed").arg(family)).toUtf8());
}

// The array reference takes exactly four characters and the closing null, so a tag literal of
// another length, such as "wgt", does not compile.
TypeSettings::Axis axis(const char (&tag)[5], float value)
{
    return {makeTag(tag), value};
}

// `on` set to false asks for a feature to be switched off, which differs from leaving it out:
// "kerning off" relies on that, since kerning is applied by default.
TypeSettings::Feature feature(const char (&tag)[5], bool on = true)
{
    return {makeTag(tag), on};
}

// The other fields keep their defaults, so a row built this way differs from TypeSettings{} in its
// axes alone. withFeatures() does the same for features.
TypeSettings withAxes(std::vector<TypeSettings::Axis> axes)
{
    TypeSettings settings;
    settings.axes = std::move(axes);
    return settings;
}

TypeSettings withFeatures(std::vector<TypeSettings::Feature> features)
{
    TypeSettings settings;
    settings.features = std::move(features);
    return settings;
}

TypeSettings followingSize()
{
    TypeSettings settings;
    settings.opticalSizeFollows = true;
    return settings;
}

// Turns tags into text in the order given, so that they compare with the string lists of the rows
// and a failure prints readable names.
QStringList tagTexts(const std::vector<Tag> &tags)
{
    QStringList texts;
    for (Tag tag : tags)
        texts << tagText(tag);
    return texts;
}

const QString latin = QStringLiteral("Sphinx of black quartz, judge my vow 0123");
// Glyphora Features has letters, digits and the space only; this fits 24 pt at any width.
const QString plainLatin = QStringLiteral("Quartz Sphinx jumpy 0123456789");

} // namespace

// What Qt cannot set itself (axes, features) it draws from static copies made
// with the fixtures, which fontconfig does not list.
void TstSamplePixels::initTestCase()
{
    const QDir instances(qEnvironmentVariable("GLYPHORA_FIXTURES_DIR") +
                         QStringLiteral("/faces/instances"));
    const QStringList files = instances.entryList({QStringLiteral("*.ttf")}, QDir::Files);
    // A wrong or unset GLYPHORA_FIXTURES_DIR gives an empty list, which must fail here: a failing
    // initTestCase() stops Qt Test from running the test functions, whereas an empty loop would
    // pass.
    QVERIFY2(!files.isEmpty(), qPrintable(instances.path()));
    for (const QString &file : files)
        QVERIFY2(QFontDatabase::addApplicationFont(instances.filePath(file)) != -1,
                 qPrintable(file));
}

void TstSamplePixels::cleanup()
{
    // Done here and not at the end of each test, because a failing QVERIFY or QCOMPARE returns at
    // once and would otherwise leave its settings to the next row.
    typeSettings() = {};
}

void TstSamplePixels::looksAsQtDrawsIt_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("pointSize");
    QTest::addColumn<TypeSettings>("settings");
    // The family Qt draws: the same, or a static copy of what the settings ask for.
    QTest::addColumn<QString>("reference");
    // Thresholds, measured then given some room: mean absolute difference per
    // channel over the image, and the share of inked pixels more than 96 apart.
    QTest::addColumn<double>("maxMean");
    QTest::addColumn<double>("maxShareOff");

    // The type 1 and variable faces stand beside two ordinary ones, so each style below is tried
    // on different font formats.
    const struct {
        const char *tag;
        const char *family;
        QString text;
    } faces[] = {
        {"serif", "DejaVu Serif", latin},
        {"sans", "DejaVu Sans", latin},
        {"type 1", "Nimbus Roman", latin},
        {"variable", "Glyphora Variable", latin},
    };
    const struct {
        const char *tag;
        bool bold, italic, underline;
    } styles[] = {{"regular", false, false, false},
                  {"bold", true, false, false},
                  {"italic", false, true, false},
                  {"underline", false, false, true}};
    // Sixteen rows, named after both tables, such as "serif bold". Family and reference are the
    // same here, and the settings are empty, so Qt and the painter open the same face.
    for (const auto &face : faces)
        for (const auto &style : styles)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(face.tag, style.tag)))
                << QString::fromLatin1(face.family) << style.bold << style.italic << style.underline
                << face.text << qreal(12) << TypeSettings{} << QString::fromLatin1(face.family)
                << 1.0 << 0.02;
    // Shaped scripts get more room: Qt and the painter may place a few marks apart
    // (measured: Devanagari 0.5 to 0.7 and 3 to 4 %, Thai 0.1 to 0.2 and 1 to 2 %).
    const struct {
        const char *tag;
        const char *family;
        QString text;
        // The two limits are kept per row, so that the wider room for Arabic, Hebrew, Devanagari
        // and Thai does not loosen the rows where glyph positions are simple.
        double maxMean;
        double maxShareOff;
    } scripts[] = {
        {"arabic", "FreeSerif", QStringLiteral(u"مرحبا بالعالم ١٢٣ سلام"), 3.0, 0.2},
        {"hebrew", "FreeSerif", QStringLiteral(u"שלום עולם, מה שלומך"), 3.0, 0.2},
        {"mixed directions", "FreeSerif", QStringLiteral(u"abc שלום 123 עולם def"), 3.0, 0.2},
        {"devanagari", "FreeSerif", QStringLiteral(u"नमस्ते दुनिया क्षत्रिय हिन्दी"), 3.0, 0.2},
        {"thai", "FreeSerif", QStringLiteral(u"สวัสดีชาวโลก ภาษาไทย"), 3.0, 0.2},
        {"cjk", "WenQuanYi Micro Hei", QStringLiteral(u"中文字体样本 日本語のテキスト"), 1.0, 0.02},
        {"colour emoji", "Noto Color Emoji", QStringLiteral(u"😀🎉👍🦊"), 1.0, 0.02},
        {"missing glyphs", "DejaVu Serif", QStringLiteral(u"abc 中文 ⿰ def"), 1.0, 0.02},
        {"no bold face", "DejaVu Math TeX Gyre", latin, 1.0, 0.02},
    };
    // Bold is asked for in a single row, told by its tag. The QByteArray makes == compare the
    // characters; two bare char pointers would compare addresses.
    for (const auto &s : scripts)
        QTest::newRow(s.tag) << QString::fromLatin1(s.family)
                             << (QByteArray(s.tag) == "no bold face") << false << false << s.text
                             << qreal(12) << TypeSettings{} << QString::fromLatin1(s.family)
                             << s.maxMean << s.maxShareOff;
    // Hinting matters most at small sizes, and the outline itself at large ones. At
    // 96 pt glyphs land a pixel apart here and there along the 2,800-pixel line
    // (measured, both hintings: Sans 0.5 to 0.6 and 1.1 to 1.2 %, Serif 1.05 to
    // 1.14 and 4.1 to 4.2 %); at 6 and 24 pt at most 0.33 and 0 %.
    for (const char *family : {"DejaVu Sans", "DejaVu Serif"})
        for (const qreal size : {6, 24, 96})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 pt").arg(family).arg(size)))
                << QString::fromLatin1(family) << false << false << false << latin << size
                << TypeSettings{} << QString::fromLatin1(family) << (size < 96 ? 1.0 : 2.0)
                << (size < 96 ? 0.02 : 0.08);
    // Set, the painter draws what a static copy at those settings draws in Qt. Under
    // full hinting they match exactly. Slight hinting leaves glyphs to FreeType's
    // auto-hinter, which measures a face by what its cmap maps: the variable face
    // (measured 0.9 to 1.2, 0 %) and more so the feature copies, which map the
    // letters it measures to alternates (small capitals 2.1 and 5.2 %, figures 0.4
    // and 0.6 %, stylistic set 0.1 and 0.2 %).
    const struct {
        const char *tag;
        const char *family;
        TypeSettings settings;
        // A suffix joined to the family, hence the leading space: "Glyphora Axes" and " Ref Weight
        // 250" give "Glyphora Axes Ref Weight 250". An empty one makes the face its own reference,
        // which checks it with nothing set.
        const char *reference;
        double maxMean;
        double maxShareOff;
    } settings[] = {
        {"axes unset", "Glyphora Axes", {}, "", 1.0, 0.02},
        {"weight 250", "Glyphora Axes", withAxes({axis("wght", 250)}), " Ref Weight 250", 2.0,
         0.02},
        {"weight 800", "Glyphora Axes", withAxes({axis("wght", 800)}), " Ref Weight 800", 2.0,
         0.02},
        {"width 75", "Glyphora Axes", withAxes({axis("wdth", 75)}), " Ref Width 75", 2.0, 0.02},
        {"width 125", "Glyphora Axes", withAxes({axis("wdth", 125)}), " Ref Width 125", 2.0, 0.02},
        {"features unset", "Glyphora Features", {}, "", 1.0, 0.02},
        {"small capitals", "Glyphora Features", withFeatures({feature("smcp")}), " Ref smcp", 3.0,
         0.08},
        {"old-style figures", "Glyphora Features", withFeatures({feature("onum")}), " Ref onum",
         3.0, 0.08},
        {"stylistic set 1", "Glyphora Features", withFeatures({feature("ss01")}), " Ref ss01", 3.0,
         0.08},
    };
    // These rows use 24 pt and plainLatin, the text the made faces can draw in full, so
    // missing-glyph marks do not enter the comparison.
    for (const auto &s : settings)
        QTest::newRow(s.tag) << QString::fromLatin1(s.family) << false << false << false
                             << plainLatin << qreal(24) << s.settings
                             << QString::fromLatin1(s.family) + QString::fromLatin1(s.reference)
                             << s.maxMean << s.maxShareOff;
}

void TstSamplePixels::looksAsQtDrawsIt()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(QString, text);
    QFETCH(qreal, pointSize);
    QFETCH(TypeSettings, settings);
    QFETCH(QString, reference);
    QFETCH(double, maxMean);
    QFETCH(double, maxShareOff);
    requireFamily(family);
    // Qt replaces an unknown family with another font without an error, so a reference that was
    // not registered would show up as a puzzling pixel difference. This names it instead.
    QVERIFY2(QFontDatabase::hasFamily(reference), qPrintable(reference));
    const SampleStyle style{bold, italic, underline};
    bool drawn = false;
    // Has to come before drawnBySamplePainter(), which reads typeSettings() itself. Qt's side
    // never sees these settings; it gets their effect through the reference family.
    typeSettings() = settings;
    const QImage ours = drawnBySamplePainter(family, style, text, &drawn, Qt::black, pointSize);
    // Qt emboldens a variable font's Bold instance once more, going by its default
    // weight; the painter draws the instance as it is, so compare with that.
    const bool variable = family == QLatin1String("Glyphora Variable");
    if (variable)
        qputenv("QT_NO_SYNTHESIZED_BOLD", "1");
    const QImage qts = drawnByQt(reference, style, text, pointSize);
    // Removed straight after the drawing and before the first check below. A check that fails
    // returns from the function, and the variable would then change how Qt draws bold in later
    // rows.
    if (variable)
        qunsetenv("QT_NO_SYNTHESIZED_BOLD");
    QVERIFY2(drawn, "the face opens");
    const test::ImageDifference d = test::compareImages(ours, qts);
    // Printed for passing rows too, so the measured values are at hand when a threshold has to be
    // set or moved.
    qInfo("%s: mean %.2f, inked %d, share off %.3f", QTest::currentDataTag(), d.meanPerChannel,
          d.ink, d.shareOfInkOff);
    // Comes before the checks, since the first failing one returns. The conditions mirror the two
    // limits tested last, so a row over either limit leaves its picture.
    if (d.meanPerChannel > maxMean || d.shareOfInkOff > maxShareOff)
        save(QString::fromLatin1(QTest::currentDataTag()), ours, qts);
    // Two blank images would differ by nothing and meet both limits, so each side must show some
    // ink on its own.
    QVERIFY2(test::inkedPixels(ours) > 40, "something is drawn");
    QVERIFY2(test::inkedPixels(qts) > 40, "Qt draws something");
    QVERIFY2(d.meanPerChannel <= maxMean, qPrintable(QString::number(d.meanPerChannel)));
    QVERIFY2(d.shareOfInkOff <= maxShareOff, qPrintable(QString::number(d.shareOfInkOff)));
}

void TstSamplePixels::settingsDrawAlikeOrApart_data()
{
    // Each row draws one text twice with the sample painter, under `first` and under `second`.
    // `alike` asks for identical images, otherwise for a clear difference; no drawing by Qt is
    // involved.
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TypeSettings>("first");
    QTest::addColumn<TypeSettings>("second");
    QTest::addColumn<bool>("alike");

    const QString axes = QStringLiteral("Glyphora Axes");
    const QString features = QStringLiteral("Glyphora Features");
    const QString sans = QStringLiteral("DejaVu Sans");
    const TypeSettings none;
    // Each face clamps an axis to its own range.
    QTest::newRow("weight above the range") << axes << plainLatin << withAxes({axis("wght", 2000)})
                                            << withAxes({axis("wght", 900)}) << true;
    // The lower end works like the upper: 10 must draw as 100 does. Comparing with the end of the
    // range, not with the default, shows that the value is clamped and not dropped.
    QTest::newRow("weight below the range") << axes << plainLatin << withAxes({axis("wght", 10)})
                                            << withAxes({axis("wght", 100)}) << true;
    QTest::newRow("width above the range") << axes << plainLatin << withAxes({axis("wdth", 300)})
                                           << withAxes({axis("wdth", 125)}) << true;
    // An axis left out stays at the face's default, not at an end of its range.
    QTest::newRow("width left out") << axes << plainLatin << withAxes({axis("wght", 800)})
                                    << withAxes({axis("wdth", 100), axis("wght", 800)}) << true;
    // A face without the axis or feature asked for is drawn as it is.
    QTest::newRow("axes on a static face")
        << sans << latin << withAxes({axis("wdth", 50), axis("wght", 700)}) << none << true;
    QTest::newRow("axes on a face with features")
        << features << plainLatin << withAxes({axis("wght", 900)}) << none << true;
    QTest::newRow("feature the face lacks")
        << sans << latin << withFeatures({feature("smcp")}) << none << true;
    QTest::newRow("feature on a face without layout tables")
        << axes << plainLatin << withFeatures({feature("smcp")}) << none << true;
    // Set to what HarfBuzz does anyway, a feature changes nothing.
    QTest::newRow("ligatures on") << sans << latin << withFeatures({feature("liga")}) << none
                                  << true;
    QTest::newRow("kerning on, no kerning")
        << features << plainLatin << withFeatures({feature("kern")}) << none << true;
    // The text has no capitals, so c2sc finds nothing to replace although the face has it.
    // "capitals to small capitals" further down uses the same feature on text with capitals.
    QTest::newRow("capitals to small capitals on lower case")
        << features << QStringLiteral("jumpy 0123456789") << withFeatures({feature("c2sc")}) << none
        << true;
    QTest::newRow("optical size on faces without one")
        << sans << latin << followingSize() << none << true;
    QTest::newRow("optical size on a variable face without one")
        << axes << plainLatin << followingSize() << none << true;
    // And what the face has changes the drawing.
    QTest::newRow("weight") << axes << plainLatin << withAxes({axis("wght", 800)}) << none << false;
    QTest::newRow("width") << axes << plainLatin << withAxes({axis("wdth", 75)}) << none << false;
    QTest::newRow("small capitals")
        << features << plainLatin << withFeatures({feature("smcp")}) << none << false;
    QTest::newRow("capitals to small capitals")
        << features << plainLatin << withFeatures({feature("c2sc")}) << none << false;
    QTest::newRow("old-style figures")
        << features << plainLatin << withFeatures({feature("onum")}) << none << false;
    // AVATAR and WAVE are full of pairs such as AV that are set closer by kerning, so switching it
    // off moves whole letters.
    QTest::newRow("kerning off") << sans << QStringLiteral("AVATAR Type WAVE")
                                 << withFeatures({feature("kern", false)}) << none << false;
}

void TstSamplePixels::settingsDrawAlikeOrApart()
{
    QFETCH(QString, family);
    QFETCH(QString, text);
    QFETCH(TypeSettings, first);
    QFETCH(TypeSettings, second);
    QFETCH(bool, alike);
    requireFamily(family);
    const QImage one = drawnSetAs(first, family, text, 24);
    // Replaces the settings of the first drawing. 24 pt gives strokes enough pixels for a change
    // of weight or width to stand out.
    const QImage other = drawnSetAs(second, family, text, 24);
    // Needed above all for the alike rows, where two empty images would be equal.
    QVERIFY2(test::inkedPixels(one) > 100 && test::inkedPixels(other) > 100, "both are drawn");
    const test::ImageDifference d = test::compareImages(one, other);
    qInfo("%s: mean %.2f, share off %.3f", QTest::currentDataTag(), d.meanPerChannel,
          d.shareOfInkOff);
    if (alike) {
        // Exact equality is possible because the same painter draws both images; no tolerance for
        // differences between two renderers is needed.
        QCOMPARE(one, other);
    } else {
        // Not a pixel here and there: whole strokes move.
        QVERIFY2(d.shareOfInkOff > 0.02, qPrintable(QString::number(d.shareOfInkOff)));
    }
}

void TstSamplePixels::abilitiesOfTheFaceDrawn_data()
{
    // Axes are compared as a whole list, and so are features where onlyThose is true, so the tags
    // in a row have to be written in the sorted order that check() demands.
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("axes");
    QTest::addColumn<QStringList>("features");
    // Whether the face has only those features: true for the faces made here.
    QTest::addColumn<bool>("onlyThose");
    // Needed where onlyThose is false: an installed face may have many more features than the row
    // names, so what it must not report is listed separately.
    QTest::addColumn<QStringList>("lacked");
    QTest::newRow("variable, no layout tables")
        << QStringLiteral("Glyphora Axes") << QStringList{"wdth", "wght"} << QStringList{} << true
        << QStringList{"smcp", "kern"};
    QTest::newRow("features, no axes")
        << QStringLiteral("Glyphora Features") << QStringList{}
        << QStringList{"c2sc", "onum", "smcp", "ss01"} << true << QStringList{};
    QTest::newRow("static with kerning")
        << QStringLiteral("DejaVu Sans") << QStringList{} << QStringList{"kern", "liga"} << false
        << QStringList{"smcp", "onum"};
    QTest::newRow("variable with one axis")
        << QStringLiteral("Glyphora Variable") << QStringList{"wght"} << QStringList{} << true
        << QStringList{};
}

void TstSamplePixels::abilitiesOfTheFaceDrawn()
{
    QFETCH(QString, family);
    QFETCH(QStringList, axes);
    QFETCH(QStringList, features);
    QFETCH(bool, onlyThose);
    QFETCH(QStringList, lacked);
    requireFamily(family);
    // Used for both ways of learning the abilities, so drawing and reading must give the same
    // answer. A failed check in the lambda returns from the lambda alone, which is why the caller
    // asks currentTestFailed() afterwards.
    const auto check = [&](const FaceAbilities &abilities) {
        QVERIFY(std::is_sorted(abilities.axes.begin(), abilities.axes.end()));
        for (const FaceAbilities::Layout *layout :
             {&abilities.substitution, &abilities.positioning}) {
            QVERIFY(std::is_sorted(layout->scripts.begin(), layout->scripts.end()));
            QVERIFY(std::is_sorted(layout->features.begin(), layout->features.end()));
            // adjacent_find() sees equal neighbours only, so it proves there are no duplicates
            // because the list was found sorted just before.
            QVERIFY(std::adjacent_find(layout->features.begin(), layout->features.end()) ==
                    layout->features.end());
        }
        QCOMPARE(tagTexts(abilities.axes), axes);
        const QStringList had = tagTexts(abilities.features());
        // An exact comparison for the made faces. The two loops below then cover the installed
        // ones, where the named features must be present and the lacked ones absent.
        if (onlyThose)
            QCOMPARE(had, features);
        for (const QString &tag : features)
            QVERIFY2(had.contains(tag), qPrintable(had.join(' ')));
        for (const QString &tag : lacked)
            QVERIFY2(!had.contains(tag), qPrintable(had.join(' ')));
    };
    // Painters of their own, so no other test has drawn the family yet.
    SamplePainter painter(samplePainter().sharedFamilies());
    // Fixes the contract of abilities(): it reports what drawing has found out and does not open a
    // face by itself, so the result is empty here and filled after paint().
    QVERIFY2(!painter.abilities(family, {}), "nothing is known before the face is drawn");
    QImage image = blank();
    QPainter p(&image);
    QVERIFY(painter.paint(p, sampleRect, family, 12, {}, QStringLiteral("Abc 123"), Qt::black));
    p.end();
    QVERIFY(test::inkedPixels(image) > 20);
    const auto drawn = painter.abilities(family, {});
    QVERIFY2(drawn, "known once drawn");
    check(*drawn);
    if (QTest::currentTestFailed())
        return;

    // A third painter, because the one above already knows the family from drawing. This one has
    // drawn nothing, so its answer must come from readAbilities().
    SamplePainter reader(samplePainter().sharedFamilies());
    const auto read = reader.readAbilities(family, {});
    QVERIFY2(read, "read without drawing");
    check(*read);
}

// HarfBuzz applies a feature to a run of text only from the script and language
// system it selects for that run's script: FreeMono's slashed zero sits under DFLT
// alone, which Latin text, shaped under latn, never reaches.
void TstSamplePixels::featuresAreJudgedForTheScriptsDrawn_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("feature");
    QTest::addColumn<QString>("text");
    // The expected verdict of hasFeaturesSet() for the scripts in the text. One script that
    // reaches the feature is enough: "Figure 0, 第0" counts as applied through the Han part
    // although the Latin part does not reach it.
    QTest::addColumn<bool>("applied");
    // Whether the feature, applied, changes how this text is drawn.
    QTest::addColumn<bool>("shows");
    // `shows` matters where `applied` is true. Where it is false the two drawings have to be equal
    // whatever `shows` says, as with FreeMono's zero in Latin text.
    struct Case {
        const char *name;
        const char *family;
        const char *feature;
        const char *text;
        bool applied;
        bool shows;
    };
    const char *made = "Glyphora Default Script";
    // Digits have no script of their own, so "2010" is shaped under the default script and reaches
    // features that Latin text in the same face does not. Where a face lists neither the script of
    // the text nor a default, HarfBuzz falls back to latn, so the "latn alone" rows expect onum to
    // apply to Greek too.
    const Case cases[] = {
        {"FreeMono zero, Latin", "FreeMono", "zero", "Figure 0", false, true},
        {"FreeMono zero, Cyrillic", "FreeMono", "zero", "Число 0", false, true},
        {"FreeMono zero, digits alone", "FreeMono", "zero", "2010", true, true},
        {"FreeMono zero, Han, which it does not list", "FreeMono", "zero", "第0", true, true},
        {"FreeMono zero, Latin and Han", "FreeMono", "zero", "Figure 0, 第0", true, true},
        {"Noto Sans zero, Latin", "Noto Sans", "zero", "Figure 0", true, true},
        {"DejaVu Sans dlig, Latin", "DejaVu Sans", "dlig", "Figure 0", true, false},
        {"DejaVu Sans dlig, Greek", "DejaVu Sans", "dlig", "Αριθμός 0", false, false},
        {"made, zero under DFLT, Latin", made, "zero", "Figure 0", false, true},
        {"made, zero under DFLT, Greek", made, "zero", "Αριθμός 0", true, true},
        {"made, zero under DFLT, digits alone", made, "zero", "2010", true, true},
        {"made, smcp under every script, Latin", made, "smcp", "figure", true, true},
        {"made, case in a GPOS of DFLT alone, Latin", made, "case", "Figure 0", true, true},
        {"made, onum for Turkish alone, Latin", made, "onum", "Figure 2010", false, true},
        {"made, tnum listed with no lookups, Latin", made, "tnum", "2010", false, false},
        {"made, no such feature", made, "frac", "1/2", false, false},
        {"latn alone, onum, digits alone", "Glyphora Latin Only", "onum", "2010", true, true},
        {"latn alone, onum, Greek", "Glyphora Latin Only", "onum", "Αριθμός 2010", true, true},
    };
    // The names and texts are UTF-8 literals, so they need fromUtf8(); Latin-1 would turn each
    // Greek or Cyrillic letter into two characters of another script. The feature tags are plain
    // ASCII.
    for (const Case &c : cases)
        QTest::newRow(c.name) << QString::fromUtf8(c.family) << QString::fromLatin1(c.feature)
                              << QString::fromUtf8(c.text) << c.applied << c.shows;
}

void TstSamplePixels::featuresAreJudgedForTheScriptsDrawn()
{
    QFETCH(QString, family);
    QFETCH(QString, feature);
    QFETCH(QString, text);
    QFETCH(bool, applied);
    QFETCH(bool, shows);
    if (!samplePainter().families().contains(family))
        QSKIP(qPrintable(QStringLiteral("cannot run here: %1 is not installed").arg(family)));
    // HarfBuzz takes its default language from the locale. Under a Turkish one, the row "onum for
    // Turkish alone" would reach the feature and its expected false would be wrong.
    if (QLocale::system().language() == QLocale::Turkish)
        QSKIP("cannot run here: the Turkish language system is the one HarfBuzz selects");
    const QByteArray code = feature.toLatin1();
    // makeTag() takes an array of five characters, so the four letters and a closing zero are
    // spelled out. The feature column must therefore hold tags of exactly four letters.
    const Tag tag = makeTag({code[0], code[1], code[2], code[3], 0});
    TypeSettings settings;
    settings.features = {{tag, true}};

    SamplePainter reader(samplePainter().sharedFamilies());
    const std::optional<FaceAbilities> abilities = reader.readAbilities(family, {});
    QVERIFY(abilities);
    // Worked out from the text, without a face. The next two checks combine these scripts with
    // what the face lists and the settings ask for.
    const std::vector<Tag> scripts = SamplePainter::scriptsDrawn(text);
    QCOMPARE(hasFeaturesSet(settings, *abilities, scripts), applied);
    // lacking() has to be the mirror image of hasFeaturesSet(): with one feature set, the list is
    // empty when it applies and holds just that tag when it does not.
    QCOMPARE(lacking(settings, *abilities, scripts),
             applied ? std::vector<Tag>{} : std::vector<Tag>{tag});

    // What HarfBuzz draws agrees.
    const QImage on = drawnSetAs(settings, family, text, 24);
    // The empty settings are passed on purpose, since those of the drawing above are still in
    // force.
    const QImage off = drawnSetAs({}, family, text, 24);
    QVERIFY(test::inkedPixels(off) > 50);
    // Ties the verdict to the pixels: a feature judged out of reach must leave the image unchanged
    // to the last pixel, and one judged applied must alter it where the row says it shows.
    if (!applied)
        QCOMPARE(on, off);
    else if (shows)
        QVERIFY2(on != off, "the feature changes the drawing");
}

// Unlike Qt, which leaves them blank, faces whose own missing-glyph mark has no ink
// show a hollow box of their x-height in its place; "missing glyphs" above keeps a
// face's own visible mark as Qt draws it.
void TstSamplePixels::blankMissingMarkDrawsABox_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("missing");
    // A letter of x-height the face has: the fixture has no 'x', only its OS/2 x-height.
    QTest::addColumn<QString>("letter");
    const QString blankMark = QStringLiteral("Glyphora Blank Mark");
    QTest::newRow("empty outline")
        << blankMark << false << QStringLiteral(u"中") << QStringLiteral("u");
    // Synthetic bold must leave the box as it is: the test asks for the same outline, one pixel
    // wide, whether bold is set or not.
    QTest::newRow("empty outline, synthetic bold")
        << blankMark << true << QStringLiteral(u"ب") << QStringLiteral("u");
    QTest::newRow("outline of no area, no x-height in OS/2")
        << QStringLiteral("Glyphora Blank Mark Old") << false << QStringLiteral(u"中")
        << QStringLiteral("x");
    QTest::newRow("type 1 serif") << QStringLiteral("C059") << false << QStringLiteral(u"中")
                                  << QStringLiteral("x");
    QTest::newRow("type 1 sans") << QStringLiteral("Nimbus Sans") << false << QStringLiteral(u"ب")
                                 << QStringLiteral("x");
}

void TstSamplePixels::blankMissingMarkDrawsABox()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(QString, missing);
    QFETCH(QString, letter);
    requireFamily(family);
    const SampleStyle style{bold, false, false};
    // Confirms the premise of the row: the face's own mark has no ink. If an installed version of
    // the font had a visible mark, the box would not be expected.
    QCOMPARE(test::inkedPixels(drawnByQt(family, style, missing)), 0);
    const QColor red(200, 0, 0);
    // Red for the box, black for the letter below. inkBounds() looks at anything not white, so the
    // colours do not affect the bounds, while the exact red is needed for the outline check.
    const QImage ours = drawnBySamplePainter(family, style, missing, nullptr, red);
    const QRect box = inkBounds(ours);
    const QRect reference = inkBounds(drawnBySamplePainter(family, style, letter));
    QVERIFY2(!box.isEmpty(), "the missing character shows");
    QVERIFY(!reference.isEmpty());
    const QString where = QStringLiteral("box %1,%2 %3x%4, letter %5,%6 %7x%8")
                              .arg(box.x())
                              .arg(box.y())
                              .arg(box.width())
                              .arg(box.height())
                              .arg(reference.x())
                              .arg(reference.y())
                              .arg(reference.width())
                              .arg(reference.height());
    // As tall as the letter and on its baseline, give or take its overshoot.
    QVERIFY2(qAbs(box.bottom() - reference.bottom()) <= 1, qPrintable(where));
    QVERIFY2(qAbs(box.height() - reference.height()) <= 1, qPrintable(where));
    // Keeps the box from shrinking to a sliver: it must be at least half as wide as it is tall.
    // For a height of 9 pixels a width of 5 passes and 4 does not.
    QVERIFY2(box.width() * 2 >= box.height(), qPrintable(where));
    // A crisp, hollow outline in the ink: every edge pixel solid, nothing inside.
    for (int py = box.top(); py <= box.bottom(); ++py)
        for (int px = box.left(); px <= box.right(); ++px) {
            const bool edge =
                py == box.top() || py == box.bottom() || px == box.left() || px == box.right();
            // Exact colours, so the outline has to lie on whole pixels. A smoothed edge would
            // leave a paler red or tint the pixels beside it, and either fails here.
            QCOMPARE(ours.pixel(px, py), edge ? red.rgb() : qRgb(255, 255, 255));
        }
}

void TstSamplePixels::boldShowsOnAFamilyWithoutBold_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("math") << QStringLiteral("DejaVu Math TeX Gyre");
    QTest::newRow("regular only") << QStringLiteral("Glyphora Regular Only");
    QTest::newRow("type 1 dingbats") << QStringLiteral("D050000L");
}

void TstSamplePixels::boldShowsOnAFamilyWithoutBold()
{
    QFETCH(QString, family);
    requireFamily(family);
    // The dingbats face gets signs of its own. With letters the comparison could end up between
    // two missing-glyph marks and say nothing about bold strokes.
    const QString text = family == QLatin1String("D050000L") ? QStringLiteral(u"✓✔✕✖✗✘")
                                                             : QStringLiteral("Bold or not 0123");
    // The same text, size and ink are used twice, so the style flag is the sole difference. If the
    // regular drawing has 500 inked pixels, the bold one needs more than 550.
    const QImage regular = drawnBySamplePainter(family, {}, text);
    const QImage bold = drawnBySamplePainter(family, {true, false, false}, text);
    // Emboldening thickens every stroke: clearly more ink, not just a shifted copy.
    QVERIFY2(test::inkedPixels(bold) > test::inkedPixels(regular) * 11 / 10,
             qPrintable(QStringLiteral("%1 against %2")
                            .arg(test::inkedPixels(bold))
                            .arg(test::inkedPixels(regular))));
}

void TstSamplePixels::bitmapFaceDrawsItsStrike()
{
    const QString family = QStringLiteral("Glyphora Bitmap");
    requireFamily(family);
    bool drawn = false;
    const QImage ours = drawnBySamplePainter(family, {}, QStringLiteral("AB"), &drawn);
    QVERIFY(drawn);
    // Each letter is an 8 by 13 box whose top and bottom rows are solid, drawn
    // unscaled and unsmoothed: pure black and white only.
    int black = 0, grey = 0;
    QRect bounds;
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x) {
            // Sorts each pixel by its grey value: 0 is ink, 255 is ground, and anything between
            // counts as grey. A single grey pixel would mean that the strike was scaled or
            // smoothed.
            const int g = qGray(ours.pixel(x, y));
            if (g == 0) {
                ++black;
                bounds |= QRect(x, y, 1, 1);
            } else if (g != 255) {
                ++grey;
            }
        }
    QCOMPARE(grey, 0);
    QCOMPARE(bounds.height(), 13);
    // Two letters of 8 pixels with no gap between them. Together with the left edge on sampleRect,
    // this fixes both the advance and the starting position.
    QCOMPARE(bounds.width(), 16);
    QCOMPARE(bounds.left(), sampleRect.left());
    // The least ink two such boxes can have: 8 pixels in the top and bottom rows and two in each
    // of the 11 rows between, so 16 + 22 = 38 a letter and 76 for both.
    QVERIFY(black >= 2 * (8 * 2 + 11 * 2));
}

void TstSamplePixels::staysInsideItsRectangle()
{
    const QString family = QStringLiteral("DejaVu Serif");
    requireFamily(family);
    QImage image = blank();
    QPainter painter(&image);
    // Covers columns 10 to 69 and rows 10 to 17. Twenty capital Ws at 12 pt are both wider and
    // taller than that, and the canvas has white on all four sides, so ink escaping in any
    // direction is seen.
    const QRect narrow(10, 10, 60, 8);
    QVERIFY(samplePainter().paint(painter, narrow, family, 12, {false, false, true},
                                  QStringLiteral("WWWWWWWWWWWWWWWWWWWW"), Qt::black));
    painter.end();
    int inside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool inked = image.pixel(x, y) != qRgb(255, 255, 255);
            if (!narrow.contains(x, y))
                QVERIFY2(!inked, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
            inside += inked ? 1 : 0;
        }
    // Drawing nothing would also stay inside, so a fair amount of ink is required: 60 of the 480
    // pixels in the rectangle.
    QVERIFY(inside > 60);
}

void TstSamplePixels::takesThePenColour()
{
    const QString family = QStringLiteral("DejaVu Sans");
    requireFamily(family);
    QImage image = blank();
    QPainter painter(&image);
    QVERIFY(samplePainter().paint(painter, sampleRect, family, 12, {}, QStringLiteral("HHHH"),
                                  QColor(200, 0, 0)));
    painter.end();
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Smoothing mixes the ink with white by one share for all channels, so green and blue
            // stay equal: half cover gives roughly 228,128,128. Smoothing by subpixels would give
            // them different shares and colour the edges.
            QVERIFY(qGreen(p) == qBlue(p));
            // Counts the pixels that are fully covered. The stems and bars of H give plenty of
            // them, so the colour must arrive unchanged and not merely as a tint.
            red += p == qRgb(200, 0, 0) ? 1 : 0;
        }
    QVERIFY2(red > 40, "solid strokes take the colour exactly");
}

void TstSamplePixels::longTextShowsItsStart_data()
{
    QTest::addColumn<QString>("family");
    // Repeated to make the long text. The Arabic unit begins with Latin letters, which keeps every
    // right-to-left run down to one word, so what stands at the left edge does not depend on where
    // the text ends.
    QTest::addColumn<QString>("unit");
    QTest::newRow("latin") << QStringLiteral("DejaVu Sans") << QStringLiteral("Glyphora ");
    QTest::newRow("arabic") << QStringLiteral("FreeSerif") << QStringLiteral(u"abc سلام ");
}

void TstSamplePixels::longTextShowsItsStart()
{
    QFETCH(QString, family);
    QFETCH(QString, unit);
    requireFamily(family);
    // A hundred thousand characters draw as the first few hundred do: only what fits is laid out.
    const QString longText = unit.repeated(100000 / unit.size());
    const QImage whole = drawnBySamplePainter(family, {}, longText);
    // Cut at a whole number of units. Both units have 9 characters, so the long text has 11111 of
    // them, or 99999 characters, and the short one 540, still far more than a 400-pixel line can
    // hold at 12 pt.
    QCOMPARE(whole, drawnBySamplePainter(family, {}, longText.left(unit.size() * 60)));
    QVERIFY(test::inkedPixels(whole) > 400);
}

// Provides main() with an application object, which fonts need. Since the class with Q_OBJECT is
// defined in this .cpp, its moc output has to be included after it.
QTEST_MAIN(TstSamplePixels)
#include "tst_sample_pixels.moc"
