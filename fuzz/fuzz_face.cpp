#include "typeset/character_map.h"
#include "typeset/face_choice.h"
#include "typeset/font_details.h"
#include "typeset/fontconfig_cache.h"
#include "typeset/glyph_drawing.h"
#include "typeset/open_face.h"
#include "typeset/shaping.h"
#include "typeset/type_settings.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);

namespace {

using typeset::FaceRendering;

// An input is a face file followed by this many bytes that say how to draw it,
// so the seed faces stay whole and a mutation can change either part alone.
constexpr size_t kSettingsBytes = 6;

struct Settings {
    FaceRendering rendering;
    int index = 0;
    double pixelSize = 16;
    bool syntheticBold = false;
    bool syntheticItalic = false;
    bool underline = false;
    // Axes and features set as the type settings set them, from bits the
    // rendering leaves free: 0 none, 1 every axis far below its range, 2 far
    // above, 3 at a value inside the usual ranges.
    int axes = 0;
    bool smallCapitals = false;
    bool kerningOff = false;
    bool stylisticSet = false;
};

// fontconfig's own oblique, a mirror, a quarter turn, a squash and a matrix that
// flattens every outline: transforms a configuration can ask for.
constexpr std::array<std::array<double, 4>, 6> kMatrices = {{
    {1, 0, 0, 1},
    {1, 0.2, 0, 1},
    {-1, 0, 0, 1},
    {0, -1, 1, 0},
    {2, 0, 0, 0.5},
    {0, 0, 0, 0},
}};
// 16 is a 12 point row on a 96 dpi screen; the rest are hidpi, tiny and huge.
constexpr std::array<double, 6> kPixelSizes = {16, 12.5, 32, 1, 7, 120};

Settings readSettings(const uint8_t *bytes)
{
    Settings s;
    const uint8_t flags = bytes[0];
    s.rendering.antialias = flags & 1;
    s.rendering.autohint = flags & 2;
    s.rendering.embeddedBitmap = flags & 4;
    s.rendering.embolden = flags & 8;
    s.syntheticBold = flags & 16;
    s.syntheticItalic = flags & 32;
    s.underline = flags & 64;
    s.rendering.hinting = FaceRendering::Hinting(bytes[1] & 3);
    const auto &matrix = kMatrices[bytes[2] % kMatrices.size()];
    std::copy(matrix.begin(), matrix.end(), s.rendering.matrix);
    s.pixelSize = kPixelSizes[bytes[3] % kPixelSizes.size()];
    // A face of a collection, or a named instance of a variable face in the high bits.
    s.index = (bytes[4] & 3) | ((bytes[5] & 3) << 16);
    s.axes = (bytes[4] >> 2) & 3;
    s.smallCapitals = bytes[4] & 16;
    s.kerningOff = bytes[4] & 32;
    s.stylisticSet = bytes[4] & 64;
    return s;
}

std::vector<uint32_t> codePoints(std::u32string_view text)
{
    return std::vector<uint32_t>(text.begin(), text.end());
}

// Latin with ligatures and kerning pairs, Arabic, Devanagari, emoji sequences,
// stacked combining marks, and a line that mixes directions.
const std::vector<std::vector<uint32_t>> &texts()
{
    static const std::vector<std::vector<uint32_t>> made = {
        codePoints(U"The quick brown fox, ffi AVATAR To. 0123"),
        codePoints(U"\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645"),
        codePoints(U"\u0928\u092e\u0938\u094d\u0924\u0947 \u0915\u094d\u0937 \u0926\u0941"),
        codePoints(U"\U0001F600\U0001F44D\U0001F3FD\U0001F468\u200D\U0001F469\u200D\U0001F467"
                   U"\U0001F1E9\U0001F1EA"),
        codePoints(U"e\u0301 n\u0303 q\u0323\u0300\u0301 u\u0308\u0301\u0327 \u25cc\u0310"),
        codePoints(U"abc \u05d0\u05d1\u05d2 (123) \u0627\u0628 def"),
    };
    return made;
}

struct Scratch {
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<typeset::FreeTypeLibrary> library;
};

Scratch *scratch = nullptr;

// Draws every text the way a row does, in black and in a translucent colour,
// and measures it unbounded the way caption fitting does.
void drawTexts(typeset::OpenFace &face, const Settings &settings,
               const std::vector<hb_feature_t> &features = {})
{
    constexpr int kLineWidth = 480;
    const int lineHeight = int(std::ceil(settings.pixelSize * 1.5)) + 2;
    const std::array<QColor, 2> colours = {QColor(Qt::black), QColor(200, 30, 90, 160)};
    for (const std::vector<uint32_t> &text : texts()) {
        std::vector<typeset::PlacedGlyph> glyphs;
        const double width = typeset::shape(face, text, kLineWidth, glyphs, features);
        for (const QColor &colour : colours) {
            QImage line(kLineWidth, lineHeight, QImage::Format_ARGB32_Premultiplied);
            line.fill(Qt::transparent);
            typeset::drawGlyphs(line, face, glyphs, std::round(face.ascent()), colour,
                                settings.underline ? width : 0);
        }
        std::vector<typeset::PlacedGlyph> unbounded;
        typeset::shape(face, text, std::numeric_limits<double>::max(), unbounded, features);
    }
}

typeset::TypeSettings typeSettings(const Settings &settings)
{
    using typeset::makeTag;
    typeset::TypeSettings type;
    constexpr std::array<float, 4> kValues = {0, -1e6f, 1e6f, 300};
    if (settings.axes != 0) {
        for (const typeset::Tag axis :
             {makeTag("ital"), makeTag("opsz"), makeTag("slnt"), makeTag("wdth"), makeTag("wght")})
            type.axes.push_back({axis, kValues[std::size_t(settings.axes)]});
        type.opticalSizeFollows = true;
    }
    if (settings.kerningOff)
        type.features.push_back({makeTag("kern"), false});
    if (settings.smallCapitals)
        type.features.push_back({makeTag("smcp"), true});
    if (settings.stylisticSet)
        type.features.push_back({makeTag("ss01"), true});
    return type;
}

// What the type settings do to a face: its axes and features read, the face
// moved to the instance they ask for and opened there afresh, and drawn with
// the features.
void drawSet(typeset::OpenFace &face, const typeset::FaceChoice &choice, const Settings &settings)
{
    const typeset::TypeSettings type = typeSettings(settings);
    if (type.isDefault())
        return;
    const typeset::FaceDesign design = face.design();
    const std::vector<hb_feature_t> features = typeset::shapingFeatures(type);
    const typeset::Instance instance =
        typeset::instanceFor(design, type, settings.pixelSize * 0.75);
    if (!instance.isEmpty()) {
        if (std::unique_ptr<typeset::OpenFace> opened = typeset::OpenFace::open(
                scratch->library->get(), choice, settings.pixelSize, instance))
            drawTexts(*opened, settings, features);
        if (!face.setInstance(instance, settings.pixelSize))
            return;
    }
    drawTexts(face, settings, features);
}

// The same bytes as a folder cache: one the check passes must be one fontconfig
// loads and reads without leaving it. The cache lives in memory, not on disk.
void readAsFolderCache(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!typeset::cacheIsSound(bytes))
        return;
    const int fd = memfd_create("cache", MFD_CLOEXEC);
    struct stat st;
    if (fd < 0 || write(fd, data, size) != ssize_t(size) || fstat(fd, &st) != 0)
        std::abort();
    const QByteArray path = "/proc/self/fd/" + QByteArray::number(fd);
    FcCache *cache = FcDirCacheLoadFile(reinterpret_cast<const FcChar8 *>(path.constData()), &st);
    if (cache) {
        FcFontSet *set = FcCacheCopySet(cache);
        for (int i = 0; set && i < set->nfont; ++i) {
            FcChar8 *name;
            for (int n = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, n, &name) == FcResultMatch;
                 ++n) {
            }
            FcCharSet *characters;
            if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &characters) == FcResultMatch)
                FcCharSetCount(characters);
            FcLangSet *languages;
            if (FcPatternGetLangSet(set->fonts[i], FC_LANG, 0, &languages) == FcResultMatch)
                FcStrSetDestroy(FcLangSetGetLangs(languages));
            std::free(FcNameUnparse(set->fonts[i]));
        }
        if (set)
            FcFontSetDestroy(set);
        FcDirCacheUnload(cache);
    }
    close(fd);
}

} // namespace

// fontconfig loses 3,366 bytes loading its configuration, once, whatever is
// done with it after; loading, reading and unloading caches loses no more.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    scratch = new Scratch;
    if (!scratch->dir.isValid() ||
        !(scratch->library = std::make_unique<typeset::FreeTypeLibrary>())->get())
        std::abort();
    scratch->path = scratch->dir.filePath(QStringLiteral("face"));
    // Loaded before the first input, so that input is not blamed for it.
    FcInit();
    // libFuzzer leaves through exit(); the folder goes with it.
    std::atexit([] { delete scratch; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < kSettingsBytes)
        return 0;
    const size_t faceBytes = size - kSettingsBytes;
    {
        QFile file(scratch->path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char *>(data), qint64(faceBytes)) !=
                qint64(faceBytes))
            std::abort();
    }
    const Settings settings = readSettings(data + faceBytes);
    typeset::FaceChoice choice;
    choice.file = QFile::encodeName(scratch->path);
    choice.index = settings.index;
    choice.rendering = settings.rendering;
    choice.syntheticBold = settings.syntheticBold;
    choice.syntheticItalic = settings.syntheticItalic;
    std::unique_ptr<typeset::OpenFace> face =
        typeset::OpenFace::open(scratch->library->get(), choice, settings.pixelSize);
    if (face) {
        drawTexts(*face, settings);
        // What the Characters window reads: the cmap, and a glyph's facts at each end of it.
        const typeset::CharacterMap map = typeset::readCharacterMap(*face);
        if (!map.characters.empty()) {
            typeset::readGlyphFacts(*face, map.characters.front().code);
            typeset::readGlyphFacts(*face, map.characters.back().code);
        }
        drawSet(*face, choice, settings);
    }
    // What Font Details reads of the file: its names, tables, axes and layout.
    typeset::readFaceFile(scratch->path, settings.index);
    readAsFolderCache(data, faceBytes);
    return 0;
}

// Mutates either the face or its settings, never both at once: a byte flip in a
// megabyte face would otherwise almost never reach the settings.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize, unsigned seed)
{
    if (size < kSettingsBytes || maxSize < kSettingsBytes * 2)
        return LLVMFuzzerMutate(data, size, maxSize);
    uint8_t settings[kSettingsBytes];
    std::memcpy(settings, data + size - kSettingsBytes, kSettingsBytes);
    if (seed % 4 == 0) {
        settings[(seed / 4) % kSettingsBytes] ^= uint8_t(1u << ((seed / 32) % 8));
        std::memcpy(data + size - kSettingsBytes, settings, kSettingsBytes);
        return size;
    }
    const size_t faceBytes =
        LLVMFuzzerMutate(data, size - kSettingsBytes, maxSize - kSettingsBytes);
    std::memcpy(data + faceBytes, settings, kSettingsBytes);
    return faceBytes + kSettingsBytes;
}
