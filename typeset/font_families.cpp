#include "typeset/font_families.h"

#include "typeset/font_file_query.h"
#include "typeset/fontconfig_pattern.h"

#include <QFile>
#include <QFileInfo>

#include <QStringDecoder>
#include <algorithm>
#include <climits>
#include <tuple>

namespace typeset {

namespace {

bool boolOf(const FcPattern *p, const char *object, bool fallback)
{
    FcBool value;
    return FcPatternGetBool(p, object, 0, &value) == FcResultMatch ? value != FcFalse : fallback;
}

int intOf(const FcPattern *p, const char *object, int fallback)
{
    int value;
    return FcPatternGetInteger(p, object, 0, &value) == FcResultMatch ? value : fallback;
}

// Weights of variable faces are ranges, or doubles once a request has pinned them.
double weightOf(const FcPattern *p)
{
    double value;
    if (FcPatternGetDouble(p, FC_WEIGHT, 0, &value) == FcResultMatch)
        return value;
    FcRange *range;
    double begin, end;
    if (FcPatternGetRange(p, FC_WEIGHT, 0, &range) == FcResultMatch &&
        FcRangeGetDouble(range, &begin, &end))
        return end;
    return intOf(p, FC_WEIGHT, FC_WEIGHT_REGULAR);
}

FaceRendering renderingOf(const FcPattern *p)
{
    FaceRendering r;
    r.antialias = boolOf(p, FC_ANTIALIAS, true);
    const bool hinting = boolOf(p, FC_HINTING, true);
    switch (intOf(p, FC_HINT_STYLE, FC_HINT_FULL)) {
    case FC_HINT_NONE:
        r.hinting = FaceRendering::Hinting::None;
        break;
    case FC_HINT_SLIGHT:
        r.hinting = FaceRendering::Hinting::Slight;
        break;
    case FC_HINT_MEDIUM:
        r.hinting = FaceRendering::Hinting::Medium;
        break;
    default:
        r.hinting = FaceRendering::Hinting::Full;
    }
    if (!hinting)
        r.hinting = FaceRendering::Hinting::None;
    r.autohint = boolOf(p, FC_AUTOHINT, false);
    r.embeddedBitmap = boolOf(p, FC_EMBEDDED_BITMAP, true);
    r.embolden = boolOf(p, FC_EMBOLDEN, false);
    FcMatrix *m;
    if (FcPatternGetMatrix(p, FC_MATRIX, 0, &m) == FcResultMatch) {
        r.matrix[0] = m->xx;
        r.matrix[1] = m->xy;
        r.matrix[2] = m->yx;
        r.matrix[3] = m->yy;
    }
    return r;
}

// Reads a face's family names, keeping those in the language that suits the user
// best. A catalogue holds many names but few languages, so each language is
// ranked once.
class FamilyNames {
public:
    FamilyNames();
    QStringList of(const FcPattern *face);

private:
    int rank(const FcChar8 *language);

    // The user's languages, most wanted first, as fontconfig reads them from
    // FC_LANG, LC_ALL, LC_CTYPE or LANG; one set each, so fontconfig compares.
    std::vector<FcLangSetPtr> user_;
    QHash<QByteArray, int> ranks_;
    // Qt's plain decoding drops a leading byte-order mark, which would merge two
    // families that fontconfig keeps apart.
    QStringDecoder utf8_{QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                     QStringConverter::Flag::ConvertInitialBom};
};

FamilyNames::FamilyNames()
{
    const FcStrSetPtr wanted(FcGetDefaultLangs());
    FcStrList *list = FcStrListCreate(wanted.get());
    while (const FcChar8 *language = FcStrListNext(list)) {
        user_.emplace_back(FcLangSetCreate());
        FcLangSetAdd(user_.back().get(), language);
    }
    FcStrListDone(list);
}

// Lowest best: the user's own languages in order, an exact match before another
// territory's; then English or no language; then any other.
int FamilyNames::rank(const FcChar8 *language)
{
    const QByteArray tag(language ? reinterpret_cast<const char *>(language) : "");
    if (const auto known = ranks_.constFind(tag); known != ranks_.cend())
        return *known;
    const int count = int(user_.size());
    int rank = 2 * count + 1;
    if (tag.isEmpty() || tag == "und" || tag == "en" || tag.startsWith("en-"))
        rank = 2 * count;
    for (int i = count - 1; i >= 0; --i) {
        const FcLangResult result = FcLangSetHasLang(
            user_[std::size_t(i)].get(), reinterpret_cast<const FcChar8 *>(tag.constData()));
        if (result != FcLangDifferentLang)
            rank = 2 * i + (result == FcLangEqual ? 0 : 1);
    }
    ranks_.insert(tag, rank);
    return rank;
}

// A face that carries its family name in several languages gets a row under the
// best of them only; names of equal rank, such as "DejaVu Sans" and "DejaVu Sans
// Condensed", each keep theirs.
QStringList FamilyNames::of(const FcPattern *face)
{
    QStringList names;
    int best = INT_MAX;
    FcChar8 *name;
    for (int n = 0; FcPatternGetString(face, FC_FAMILY, n, &name) == FcResultMatch; ++n) {
        FcChar8 *language = nullptr;
        if (FcPatternGetString(face, FC_FAMILYLANG, n, &language) != FcResultMatch)
            language = nullptr;
        const int rank = this->rank(language);
        if (rank > best)
            continue;
        if (rank < best)
            names.clear();
        best = rank;
        const QString decoded = utf8_.decode(reinterpret_cast<const char *>(name));
        if (!names.contains(decoded))
            names << decoded;
    }
    return names;
}

// The style a face is listed under, as fontconfig compares styles: without
// letter case or blanks. A bitmap face's strikes of other sizes are other faces.
QString styleKeyOf(const FcPattern *p)
{
    FcChar8 *style;
    QString key;
    if (FcPatternGetString(p, FC_STYLE, 0, &style) == FcResultMatch)
        key = QString::fromUtf8(reinterpret_cast<const char *>(style))
                  .toCaseFolded()
                  .remove(QLatin1Char(' '));
    double pixels;
    if (!boolOf(p, FC_SCALABLE, true) &&
        FcPatternGetDouble(p, FC_PIXEL_SIZE, 0, &pixels) == FcResultMatch)
        key += QStringLiteral(" %1px").arg(pixels);
    return key;
}

QByteArray fileNameOf(const FcPattern *p)
{
    FcChar8 *file;
    if (FcPatternGetString(p, FC_FILE, 0, &file) != FcResultMatch)
        return {};
    return QByteArray(reinterpret_cast<const char *>(file));
}

// By style, the faces of a family's set whose style another file has too.
std::vector<std::vector<const FcPattern *>> stylesInSeveralFiles(const FcFontSet *set)
{
    std::vector<std::pair<QString, std::vector<const FcPattern *>>> styles;
    for (int i = 0; set && i < set->nfont; ++i) {
        const FcPattern *face = set->fonts[i];
        const QString key = styleKeyOf(face);
        auto same = std::find_if(styles.begin(), styles.end(),
                                 [&](const auto &style) { return style.first == key; });
        if (same == styles.end())
            styles.push_back({key, {face}});
        else
            same->second.push_back(face);
    }
    std::vector<std::vector<const FcPattern *>> several;
    for (auto &[key, faces] : styles) {
        const QByteArray first = fileNameOf(faces.front());
        if (std::any_of(faces.begin(), faces.end(),
                        [&](const FcPattern *face) { return fileNameOf(face) != first; }))
            several.push_back(std::move(faces));
    }
    return several;
}

// The named instances of a variable face may carry names of their own, such as
// "UX Test Mono VF Medium" beside "UX Test Mono VF": the face and its instances
// are one row, under the first name of its first fixed pattern.
QHash<int, QString> variableFaceNames(const FcFontSet *set, FamilyNames &familyNames)
{
    QSet<int> variable;
    for (int f = 0; f < set->nfont; ++f) {
        if (boolOf(set->fonts[f], FC_VARIABLE, false))
            variable.insert(intOf(set->fonts[f], FC_INDEX, 0) & 0xffff);
    }
    QHash<int, QString> names;
    for (int pass = 0; pass < 2; ++pass) {
        for (int f = 0; f < set->nfont; ++f) {
            const FcPattern *face = set->fonts[f];
            const int index = intOf(face, FC_INDEX, 0) & 0xffff;
            if (!variable.contains(index) || names.contains(index) ||
                (pass == 0 && boolOf(face, FC_VARIABLE, false)))
                continue;
            if (const QStringList of = familyNames.of(face); !of.isEmpty())
                names.insert(index, of.first());
        }
    }
    return names;
}

} // namespace

FontFamilies::FontFamilies()
{
    config_ = FcConfigReference(nullptr);
    load();
}

FontFamilies::FontFamilies(const QString &configFile)
{
    config_ = FcConfigCreate();
    const QByteArray path = configFile.toLocal8Bit();
    if (!FcConfigParseAndLoad(config_, reinterpret_cast<const FcChar8 *>(path.constData()),
                              FcTrue) ||
        !FcConfigBuildFonts(config_))
        return;
    load();
}

FontFamilies::~FontFamilies()
{
    for (FcFontSet *set : std::as_const(faces_))
        FcFontSetDestroy(set);
    for (const std::vector<FcPattern *> &faces : std::as_const(variableFaces_)) {
        for (FcPattern *face : faces)
            FcPatternDestroy(face);
    }
    FcConfigDestroy(config_);
}

void FontFamilies::load()
{
    // The configuration's own sets hold every face it accepted, as FcFontList
    // would list them; taking them as they are spares copying every pattern.
    QHash<QString, std::vector<FcPattern *>> byFamily;
    FamilyNames familyNames;
    for (const FcSetName which : {FcSetSystem, FcSetApplication}) {
        const FcFontSet *listed = FcConfigGetFonts(config_, which);
        for (int i = 0; listed && i < listed->nfont; ++i) {
            FcPattern *face = listed->fonts[i];
            for (const QString &name : familyNames.of(face))
                byFamily[name].push_back(face);
        }
    }
    for (auto it = byFamily.cbegin(); it != byFamily.cend(); ++it)
        addFamily(it.key(), it.value());
}

void FontFamilies::addFamily(const QString &family, const std::vector<FcPattern *> &faces)
{
    // A variable font is listed whole and as its named instances; the instances
    // are what a user picks from, the whole font only stands in when alone.
    bool hasFixed = false;
    bool hasVariable = false;
    for (FcPattern *face : faces) {
        const bool variable = boolOf(face, FC_VARIABLE, false);
        hasFixed = hasFixed || !variable;
        hasVariable = hasVariable || variable;
    }
    if (hasVariable)
        withVariableFace_.insert(family);
    FcFontSet *&set = faces_[family];
    if (!set)
        set = FcFontSetCreate();
    for (FcPattern *face : faces) {
        if (hasFixed && boolOf(face, FC_VARIABLE, false)) {
            FcPatternReference(face);
            variableFaces_[family].push_back(face);
            continue;
        }
        FcPatternReference(face);
        FcFontSetAdd(set, face);
    }
}

struct FontFamilies::FilesRead {
    QStringList paths;
    std::vector<FcFontSetPtr> sets;
};

std::shared_ptr<FontFamilies::FilesRead>
FontFamilies::readFiles(const QStringList &paths, const std::function<bool(qsizetype)> &goOn) const
{
    auto read = std::make_shared<FilesRead>();
    for (const QString &path : paths)
        read->paths << QFileInfo(path).absoluteFilePath();
    read->sets = queryFontFiles(config_, read->paths, goOn);
    return read;
}

std::vector<FontFamilies::FileFamilies> FontFamilies::addFiles(const QStringList &paths)
{
    return addFiles(*readFiles(paths, {}));
}

std::vector<FontFamilies::FileFamilies> FontFamilies::addFiles(const FilesRead &read)
{
    std::vector<FileFamilies> results;
    for (const QString &path : read.paths)
        results.push_back({path, false, {}});
    const std::vector<FcFontSetPtr> &sets = read.sets;
    FamilyNames familyNames;
    for (std::size_t i = 0; i < results.size(); ++i) {
        FileFamilies &result = results[i];
        const FcFontSet *set = sets[i].get();
        result.isFont = set != nullptr;
        if (!set || filesRead_.contains(result.path))
            continue;
        filesRead_.insert(result.path);
        const QHash<int, QString> variableNames = variableFaceNames(set, familyNames);
        QHash<QString, std::vector<FcPattern *>> byFamily;
        QStringList order;
        for (int f = 0; f < set->nfont; ++f) {
            FcPattern *face = set->fonts[f];
            const auto variable = variableNames.constFind(intOf(face, FC_INDEX, 0) & 0xffff);
            const QStringList names =
                variable != variableNames.cend() ? QStringList{*variable} : familyNames.of(face);
            for (const QString &name : names) {
                if (!byFamily.contains(name))
                    order << name;
                byFamily[name].push_back(face);
            }
        }
        for (const QString &name : std::as_const(order)) {
            const bool installed = faces_.contains(name) && !fileOf_.contains(name);
            const QString row = installed ? fileRowName(name) : name;
            // An installed family that happens to carry the file row's name keeps it.
            if (installed && faces_.contains(row) && !fileOf_.contains(row))
                continue;
            // A second file of a family read before, such as its bold, joins its row.
            if (!fileOf_.contains(row)) {
                fileOf_.insert(row, result.path);
                if (installed)
                    realName_.insert(row, name);
                result.added << row;
            }
            addFamily(row, byFamily.value(name));
        }
    }
    return results;
}

QString FontFamilies::fileRowName(const QString &family)
{
    return family + QStringLiteral(" \u2014 file");
}

QString FontFamilies::shownName(const QString &row) const
{
    const auto real = realName_.constFind(row);
    if (real == realName_.cend())
        return row;
    return tr("%1 \u2014 file", "a row of a font read from a file, beside the installed one")
        .arg(*real);
}

QStringList FontFamilies::filesOf(const QString &family) const
{
    QStringList files;
    for (const ListedFace &face : listedFaces(family)) {
        const QString file = QFile::decodeName(face.file);
        if (!files.contains(file))
            files << file;
    }
    return files;
}

namespace {

// Drops the faces of these files from the set, in place; false when none is left.
bool dropFaces(FcFontSet *set, const QSet<QByteArray> &files)
{
    int kept = 0;
    for (int i = 0; i < set->nfont; ++i) {
        if (files.contains(fileNameOf(set->fonts[i])))
            FcPatternDestroy(set->fonts[i]);
        else
            set->fonts[kept++] = set->fonts[i];
    }
    set->nfont = kept;
    return kept > 0;
}

} // namespace

FontFamilies::Installed FontFamilies::filesInstalled(const QList<QPair<QString, QString>> &copies,
                                                     const QStringList &replaced)
{
    QHash<QByteArray, QByteArray> to;
    for (const auto &[from, copy] : copies)
        to.insert(QFile::encodeName(from), QFile::encodeName(copy));
    QSet<QByteArray> gone;
    for (const QString &file : replaced)
        gone.insert(QFile::encodeName(file));
    // A replaced face gives way in every installed family that lists it: the
    // family it clashed with, and the others its faces there name.
    const QStringList rows = fileOf_.keys();
    if (!gone.isEmpty()) {
        QStringList near;
        for (const QString &row : rows)
            near << familyName(row);
        for (const QString &row : rowsListing(gone, near)) {
            if (!fileOf_.contains(row))
                dropFaces(faces_.value(row), gone);
        }
    }
    Installed result;
    for (const QString &row : rows) {
        FcFontSet *set = faces_.value(row);
        bool all = set && set->nfont > 0;
        for (int i = 0; all && i < set->nfont; ++i)
            all = to.contains(fileNameOf(set->fonts[i]));
        if (!all)
            continue;
        const QString family = familyName(row);
        FcFontSet *&installed = faces_[family];
        if (!installed)
            installed = FcFontSetCreate();
        // The faces as they were read, but for the file they now live in.
        std::vector<FcPattern *> moved;
        for (int i = 0; i < set->nfont; ++i) {
            FcPattern *face = FcPatternDuplicate(set->fonts[i]);
            const QByteArray file = to.value(fileNameOf(face));
            FcPatternDel(face, FC_FILE);
            FcPatternAddString(face, FC_FILE, reinterpret_cast<const FcChar8 *>(file.constData()));
            moved.push_back(face);
        }
        FcFontSetDestroy(set);
        faces_.remove(row);
        fileOf_.remove(row);
        realName_.remove(row);
        if (row == family)
            faces_.insert(family, FcFontSetCreate());
        FcFontSet *target = faces_.value(family);
        for (FcPattern *face : moved)
            FcFontSetAdd(target, face);
        if (withVariableFace_.contains(row))
            withVariableFace_.insert(family);
        for (FcPattern *face : variableFaces_.take(row))
            variableFaces_[family].push_back(face);
        (row == family ? result.installed : result.joined) << row;
    }
    // fontconfig's own lists, which other parts ask, learn the copies now.
    for (const auto &[from, copy] : copies) {
        const QByteArray file = QFile::encodeName(copy);
        FcConfigAppFontAddFile(config_, reinterpret_cast<const FcChar8 *>(file.constData()));
    }
    return result;
}

QStringList FontFamilies::filesRemoved(const QStringList &files, const QString &row)
{
    QSet<QByteArray> gone;
    for (const QString &file : files)
        gone.insert(QFile::encodeName(file));
    QStringList empty;
    if (gone.isEmpty())
        return empty;
    for (const QString &listing :
         rowsListing(gone, row.isEmpty() ? QStringList() : QStringList{row})) {
        if (auto variable = variableFaces_.find(listing); variable != variableFaces_.end()) {
            std::erase_if(variable.value(), [&](FcPattern *face) {
                const bool drop = gone.contains(fileNameOf(face));
                if (drop)
                    FcPatternDestroy(face);
                return drop;
            });
        }
        const auto it = faces_.find(listing);
        if (it == faces_.end() || dropFaces(it.value(), gone))
            continue;
        empty << listing;
        FcFontSetDestroy(it.value());
        fileOf_.remove(listing);
        realName_.remove(listing);
        withVariableFace_.remove(listing);
        faces_.erase(it);
    }
    return empty;
}

QStringList FontFamilies::rowsListing(const QSet<QByteArray> &files, const QStringList &near) const
{
    QSet<QString> rows(fileOf_.keyBegin(), fileOf_.keyEnd());
    QSet<QByteArray> found;
    FamilyNames familyNames;
    for (const QString &row : near) {
        const FcFontSet *set = faces_.value(row);
        for (int i = 0; set && i < set->nfont; ++i) {
            const QByteArray file = fileNameOf(set->fonts[i]);
            if (!files.contains(file))
                continue;
            found.insert(file);
            rows.insert(row);
            for (const QString &name : familyNames.of(set->fonts[i])) {
                if (faces_.contains(name))
                    rows.insert(name);
            }
        }
    }
    if (found.size() < files.size())
        return faces_.keys();
    return QStringList(rows.cbegin(), rows.cend());
}

QStringList FontFamilies::fontFolders() const
{
    QStringList folders;
    FcStrList *list = FcConfigGetConfigDirs(config_);
    while (const FcChar8 *dir = FcStrListNext(list))
        folders << QFile::decodeName(reinterpret_cast<const char *>(dir));
    FcStrListDone(list);
    return folders;
}

QStringList FontFamilies::names() const
{
    return faces_.keys();
}

std::optional<FaceChoice> FontFamilies::choose(const QString &family, bool bold, bool italic,
                                               double pixelSize) const
{
    return chooseNearest(family, bold, italic, pixelSize, {});
}

std::optional<FaceChoice> FontFamilies::chooseNearest(const QString &family, bool bold, bool italic,
                                                      double pixelSize, Nearest nearest) const
{
    // A variable face takes the weight and width as axis values instead.
    if (withVariableFace_.contains(family))
        nearest = {};
    FcFontSet *set = faces_.value(family);
    if (!set || set->nfont == 0)
        return std::nullopt;
    FcPatternPtr request(FcPatternCreate());
    const QByteArray name = familyName(family).toUtf8();
    FcPatternAddString(request.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.data()));
    if (nearest.weight >= 0)
        FcPatternAddDouble(request.get(), FC_WEIGHT, FcWeightFromOpenTypeDouble(nearest.weight));
    else
        FcPatternAddInteger(request.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    if (nearest.width >= 0)
        FcPatternAddDouble(request.get(), FC_WIDTH, nearest.width);
    FcPatternAddInteger(request.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddDouble(request.get(), FC_PIXEL_SIZE, pixelSize);
    FcConfigSubstitute(config_, request.get(), FcMatchPattern);
    FcDefaultSubstitute(request.get());
    FcResult result;
    // FcFontSetMatch also runs FcFontRenderPrepare on the face it picks.
    FcPatternPtr match(FcFontSetMatch(config_, &set, 1, request.get(), &result));
    if (!match)
        return std::nullopt;
    FcChar8 *file;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return std::nullopt;
    FaceChoice choice;
    choice.file = QByteArray(reinterpret_cast<const char *>(file));
    if (FcChar8 * style; FcPatternGetString(match.get(), FC_STYLE, 0, &style) == FcResultMatch)
        choice.style = QByteArray(reinterpret_cast<const char *>(style));
    choice.index = intOf(match.get(), FC_INDEX, 0);
    choice.rendering = renderingOf(match.get());
    // A weight asked for is the face's own, however light: Bold adds nothing to it.
    choice.syntheticBold = bold && nearest.weight < 0 && !choice.rendering.embolden &&
                           weightOf(match.get()) < FC_WEIGHT_DEMIBOLD;
    choice.syntheticItalic = italic && !choice.rendering.transformed() &&
                             intOf(match.get(), FC_SLANT, FC_SLANT_ROMAN) == FC_SLANT_ROMAN;
    return choice;
}

std::vector<FontFamilies::ListedFace> FontFamilies::listedFaces(const QString &family) const
{
    std::vector<ListedFace> listed;
    // Where each face of a file is in `listed`: a collection may have thousands.
    QHash<QPair<QByteArray, int>, std::size_t> place;
    const FcFontSet *set = faces_.value(family);
    for (int i = 0; set && i < set->nfont; ++i) {
        const FcPattern *p = set->fonts[i];
        FcChar8 *text;
        if (FcPatternGetString(p, FC_FILE, 0, &text) != FcResultMatch)
            continue;
        ListedFace face;
        face.file = reinterpret_cast<const char *>(text);
        const int index = intOf(p, FC_INDEX, 0);
        // Named instances share the face in the low 16 bits; the whole variable
        // face, without an instance, speaks for them.
        face.index = index & 0xffff;
        const auto same = place.constFind({face.file, face.index});
        if (same != place.cend() && (index >> 16) != 0)
            continue;
        if (FcPatternGetString(p, FC_STYLE, 0, &text) == FcResultMatch)
            face.style = QString::fromUtf8(reinterpret_cast<const char *>(text));
        if (FcPatternGetString(p, FC_FOUNDRY, 0, &text) == FcResultMatch)
            face.foundry = QString::fromUtf8(reinterpret_cast<const char *>(text));
        face.colour = boolOf(p, FC_COLOR, false);
        face.order = {intOf(p, FC_SLANT, FC_SLANT_ROMAN), weightOf(p), intOf(p, FC_WIDTH, 100)};
        FcLangSet *languages;
        if (FcPatternGetLangSet(p, FC_LANG, 0, &languages) == FcResultMatch) {
            const FcStrSetPtr codes(FcLangSetGetLangs(languages));
            FcStrList *list = FcStrListCreate(codes.get());
            while (const FcChar8 *code = FcStrListNext(list))
                face.languages << QString::fromUtf8(reinterpret_cast<const char *>(code));
            FcStrListDone(list);
            face.languages.sort();
        }
        if (same != place.cend()) {
            listed[*same] = std::move(face);
        } else {
            place.insert({face.file, face.index}, listed.size());
            listed.push_back(std::move(face));
        }
    }
    // Upright before italic, light before bold, narrow before wide, as a
    // type sample lists them.
    std::sort(listed.begin(), listed.end(), [](const ListedFace &a, const ListedFace &b) {
        return std::tie(a.order, a.file, a.index) < std::tie(b.order, b.file, b.index);
    });
    return listed;
}

} // namespace typeset

namespace typeset {

bool FontFamilies::isInstalledMoreThanOnce(const QString &family) const
{
    return !fileOf_.contains(family) && !stylesInSeveralFiles(faces_.value(family)).empty();
}

std::vector<FontFamilies::InstalledStyle>
FontFamilies::installedMoreThanOnce(const QString &family) const
{
    std::vector<InstalledStyle> styles;
    if (fileOf_.contains(family))
        return styles;
    const QByteArray name = family.toUtf8();
    for (const std::vector<const FcPattern *> &faces : stylesInSeveralFiles(faces_.value(family))) {
        InstalledStyle style;
        FcChar8 *text = nullptr;
        if (FcPatternGetString(faces.front(), FC_STYLE, 0, &text) != FcResultMatch)
            text = nullptr;
        else
            style.style = QString::fromUtf8(reinterpret_cast<const char *>(text));
        // What an application asking for this face gets, over every installed font:
        // 4.3 ms at 20,000 fonts, paid only for a family installed twice.
        FcPatternPtr request(FcPatternCreate());
        FcPatternAddString(request.get(), FC_FAMILY,
                           reinterpret_cast<const FcChar8 *>(name.constData()));
        if (text)
            FcPatternAddString(request.get(), FC_STYLE, text);
        FcConfigSubstitute(config_, request.get(), FcMatchPattern);
        FcDefaultSubstitute(request.get());
        FcResult result;
        const FcPatternPtr match(FcFontMatch(config_, request.get(), &result));
        const QByteArray givenFile = match ? fileNameOf(match.get()) : QByteArray();
        const int givenIndex = match ? intOf(match.get(), FC_INDEX, 0) : -1;
        for (const FcPattern *face : faces) {
            InstalledCopy copy;
            copy.file = fileNameOf(face);
            copy.index = intOf(face, FC_INDEX, 0);
            // fontconfig says 0 for a face whose file names no version, such as BDF.
            if (int version;
                FcPatternGetInteger(face, FC_FONTVERSION, 0, &version) == FcResultMatch &&
                version > 0)
                copy.version = QString::number(version / 65536.0, 'f', 3);
            copy.given = copy.file == givenFile && copy.index == givenIndex;
            const bool listed = std::any_of(
                style.copies.begin(), style.copies.end(), [&](const InstalledCopy &other) {
                    return other.file == copy.file && other.index == copy.index;
                });
            if (!listed)
                style.copies.push_back(std::move(copy));
        }
        styles.push_back(std::move(style));
    }
    return styles;
}

} // namespace typeset

namespace typeset {

QHash<QString, QString> FontFamilies::typographicFamilies() const
{
    QHash<QString, QString> folds;
    FamilyNames familyNames;
    for (auto it = faces_.cbegin(); it != faces_.cend(); ++it) {
        const QString &row = it.key();
        const FcFontSet *set = it.value();
        const QString name = familyName(row);
        // Every face of the row must name the same other family first.
        QString into;
        bool agrees = set && set->nfont > 0;
        for (int i = 0; agrees && i < set->nfont; ++i) {
            const QString first = familyNames.of(set->fonts[i]).value(0);
            agrees = !first.isEmpty() && first != name && (into.isEmpty() || first == into);
            into = first;
        }
        if (!agrees)
            continue;
        // A file's faces fold into the file's own row of the family, never an installed one.
        const bool fromFile = fileOf_.contains(row);
        const QString target = fromFile && realName_.contains(row) ? fileRowName(into) : into;
        if (faces_.contains(target) && fileOf_.contains(target) == fromFile)
            folds.insert(row, target);
    }
    return folds;
}

QStringList FontFamilies::styles(const QString &family) const
{
    // Named instances are the styles of a variable face, so the set is read as it is.
    std::vector<std::pair<std::tuple<int, double, int>, QString>> listed;
    QSet<QString> seen;
    const FcFontSet *set = faces_.value(family);
    for (int i = 0; set && i < set->nfont; ++i) {
        const FcPattern *p = set->fonts[i];
        FcChar8 *text;
        const QString style = FcPatternGetString(p, FC_STYLE, 0, &text) == FcResultMatch
                                  ? QString::fromUtf8(reinterpret_cast<const char *>(text))
                                  : QString();
        if (seen.contains(style))
            continue;
        seen.insert(style);
        listed.push_back(
            {{intOf(p, FC_SLANT, FC_SLANT_ROMAN), weightOf(p), intOf(p, FC_WIDTH, 100)}, style});
    }
    std::stable_sort(listed.begin(), listed.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList styles;
    for (const auto &[order, style] : listed)
        styles << style;
    return styles;
}

} // namespace typeset
