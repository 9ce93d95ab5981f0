/*
 * Keeps named collections of font families on disk and answers which families each holds. An
 * index, collections.txt, holds one compact JSON line per collection, with either a numeric id,
 * whose families are in collections/<id>.txt, or the conditions of a smart collection. read()
 * parses the index into entries_ and lines_, and the methods that change the index call it again
 * before they return, so pointers from find() last only until then. Member lists are opened on
 * first use, and a change to one drops the cached union that inAny() answers from. Import and
 * export carry a single collection as a JSON file, and what is read from outside is checked field
 * by field.
 */
#include "rows/collections.h"

#include "rows/shortlist.h"
#include "typeset/face_class.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace rows {

namespace {

// Marks an exported file: the exporters write it with the value 1, and importFrom refuses a file
// where it is anything else.
constexpr auto kFormatKey = "glyphoraCollection";
// A smart collection's line holds its conditions, and the characters field
// alone may take 1,000 characters escaped six times over.
constexpr int kLongestLine = 8000;
// The largest number a file is named by, so the name stays short and a number
// read from the index can name no other file.
constexpr qint64 kLargestId = 0x7fffffff;

// The JSON keys of the yes-or-no conditions, in the same order as the member pointers in flagOf:
// entry i of one belongs to entry i of the other, so a new flag goes at the same place in both. A
// changed spelling would make conditions already kept under the old key read as unset.
const char *const kFlags[] = {"drawsSample",    "monospace",       "variable",    "colour",
                              "realItalic",     "hasFeatures",     "shortlisted", "hasCharacters",
                              "installedTwice", "openedFromFiles", "familyView"};

// Maps an index into kFlags to the member it stands for, which lets writing and reading share one
// loop. The index is not checked, so callers stay below the size of kFlags.
bool Conditions::*flagOf(int i)
{
    static bool Conditions::*const flags[] = {
        &Conditions::drawsSample,     &Conditions::monospace,     &Conditions::variable,
        &Conditions::colour,          &Conditions::realItalic,    &Conditions::hasFeatures,
        &Conditions::shortlisted,     &Conditions::hasCharacters, &Conditions::installedTwice,
        &Conditions::openedFromFiles, &Conditions::familyView};
    return flags[i];
}

// The ends of the weight and width ranges, each with its value when unset.
struct RangeEnd {
    int Conditions::*member;
    // A value equal to this is left out when writing, and a missing key leaves the default when
    // reading.
    int unset;
};
const std::pair<const char *, RangeEnd> (&rangeEnds())[4]
{
    static const std::pair<const char *, RangeEnd> ends[] = {
        {"lightest", {&Conditions::lightest, 0}},
        {"boldest", {&Conditions::boldest, Conditions::kLastClass}},
        {"narrowest", {&Conditions::narrowest, 0}},
        {"widest", {&Conditions::widest, Conditions::kLastClass}}};
    return ends;
}

// Takes 3 or 3.0, but not 3.5, the string "3" or a missing key. The bound of a million is tested
// on the double, before toInt has to fit the number into an int.
std::optional<int> wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble() || value.toDouble() != std::floor(value.toDouble()) ||
        std::abs(value.toDouble()) > 1e6)
        return std::nullopt;
    return value.toInt();
}

// Looks at UTF-16 units one by one, so a character beyond U+FFFF, such as an emoji, counts as
// refused because it is stored as two surrogates. Format characters are refused too: they are
// invisible, and two names could differ while looking the same.
bool hasControls(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c.isSurrogate() ||
               c.category() == QChar::Other_Format;
    });
}

// A family read from a file not trusted: what the shortlist itself would keep.
bool isFamily(const QJsonValue &value)
{
    const QString family = value.toString();
    // Unlike a collection's name, a family name may hold format characters.
    return value.isString() && !family.trimmed().isEmpty() &&
           family.size() <= Shortlist::kLongestName &&
           std::none_of(family.begin(), family.end(), [](QChar c) {
               return c.category() == QChar::Other_Control || c.isSurrogate();
           });
}

// A FIFO or device named for import is never opened, as reading it could wait for good.
std::optional<QByteArray> readSmallFile(const QString &path, QString *error)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    // stat follows symbolic links, so a link to a regular file passes, while a directory or a
    // missing path is turned away here.
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        *error = Collections::tr("not a regular file", "why a file was not imported");
        return std::nullopt;
    }
    if (st.st_size > Collections::kLargestImport) {
        *error = Collections::tr("larger than %1 bytes", "why a file was not imported")
                     .arg(Collections::kLargestImport);
        return std::nullopt;
    }
    // The path may lead elsewhere by now, so the type is checked again on the open descriptor.
    // O_NONBLOCK keeps the open itself from waiting should a FIFO have taken the file's place.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    QFile file;
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        // Once QFile has opened the descriptor it closes it itself, through AutoCloseHandle;
        // before that, closing it falls to this function.
        if (fd >= 0 && !file.isOpen())
            ::close(fd);
        *error = Collections::tr("cannot be read", "why a file was not imported");
        return std::nullopt;
    }
    // Asks for one byte past the limit, so a file that grew after its size was checked is noticed
    // instead of being cut short unseen.
    QByteArray bytes = file.read(Collections::kLargestImport + 1);
    if (bytes.size() > Collections::kLargestImport) {
        *error = Collections::tr("larger than %1 bytes", "why a file was not imported")
                     .arg(Collections::kLargestImport);
        return std::nullopt;
    }
    return bytes;
}

} // namespace

Collections::Collections(QString folder)
    : folder_(std::move(folder)),
      index_(std::make_unique<Shortlist>(folder_ + QLatin1String("/collections.txt"),
                                         Shortlist::Kind::Collections, kLongestLine))
{
    // Reads the index again before passing the news on, so a listener that asks at once gets the
    // new entries.
    index_->changed = [this] {
        read();
        if (changed)
            changed();
    };
    read();
}

Collections::~Collections() = default;

QString Collections::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

// The one test for names, used on new names, on those read from the index and on those in imported
// files. Length counts UTF-16 units.
bool Collections::isName(const QString &name)
{
    return !name.trimmed().isEmpty() && name.size() <= kLongestName && !hasControls(name);
}

// Rebuilds the entries from the index lines. A line that does not parse or breaks a rule is
// skipped here but not taken out of the index. Pointers got from find() earlier are no longer
// valid afterwards.
void Collections::read()
{
    inAny_.reset();
    entries_.clear();
    lines_.clear();
    for (const QString &line : index_->families()) {
        QJsonParseError parsed;
        const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &parsed);
        if (parsed.error != QJsonParseError::NoError || !document.isObject())
            continue;
        const QJsonObject object = document.object();
        Entry entry;
        entry.name = object.value(QLatin1String("name")).toString();
        // Of two lines with the same name the first wins, as names are how collections are looked
        // up.
        if (!isName(entry.name) || lines_.count(entry.name))
            continue;
        const QJsonValue id = object.value(QLatin1String("id"));
        const QJsonValue smart = object.value(QLatin1String("smart"));
        if (id.isDouble()) {
            const double number = id.toDouble();
            // Keeps the number within what kLargestId allows as a file name: 0, 2.5 and 2147483648
            // are dropped. Zero must stay out, since remove() takes an id of 0 to mean there is no
            // member file.
            if (number < 1 || number > double(kLargestId) || number != std::floor(number))
                continue;
            entry.id = qint64(number);
        } else if (smart.isObject()) {
            entry.conditions = conditionsFromJson(smart.toObject());
        } else {
            continue;
        }
        // The exact text is kept because the index finds an entry by its line; writing the object
        // out afresh might not give the same string.
        lines_[entry.name] = line;
        entries_.push_back(std::move(entry));
    }
}

// Null when there is no such collection. The pointer is into entries_, so copy what is needed from
// it before calling read().
const Collections::Entry *Collections::find(const QString &name) const
{
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const Entry &entry) { return entry.name == name; });
    return found == entries_.end() ? nullptr : &*found;
}

// Opens the member list on first use and keeps it for later calls. The list is held by pointer, so
// the reference stays good as other lists are added, until remove() erases this one.
Shortlist &Collections::members(qint64 id) const
{
    std::unique_ptr<Shortlist> &list = members_[id];
    if (!list) {
        list = std::make_unique<Shortlist>(folder_ + QStringLiteral("/collections/%1.txt").arg(id),
                                           Shortlist::Kind::Collection);
        // A changed member list leaves the index as it was, so only the gathered set is dropped
        // and no read() is needed.
        list->changed = [this] {
            inAny_.reset();
            if (changed)
                changed();
        };
    }
    return *list;
}

// False for an unknown collection and for a smart one, which has conditions and no member list.
bool Collections::contains(const QString &collection, const QString &family) const
{
    const Entry *entry = find(collection);
    return entry && !entry->smart() && members(entry->id).contains(family);
}

// Asked for every tag painted: the families of every collection are gathered
// once, and again only after a collection changed.
bool Collections::inAny(const QString &family) const
{
    // Unset means not gathered yet, which differs from gathered and empty: with no collections at
    // all, the set is still built only once.
    if (!inAny_) {
        inAny_.emplace();
        for (const Entry &entry : entries_) {
            if (!entry.smart())
                for (const QString &name : members(entry.id).families())
                    inAny_->insert(name);
        }
    }
    return inAny_->contains(family);
}

QStringList Collections::families(const QString &collection) const
{
    const Entry *entry = find(collection);
    return entry && !entry->smart() ? members(entry->id).families() : QStringList();
}

// Does nothing for an unknown or a smart collection.
void Collections::set(const QString &collection, const QString &family, bool on)
{
    if (const Entry *entry = find(collection); entry && !entry->smart())
        members(entry->id).set(family, on);
}

QString Collections::lineOf(const QString &name) const
{
    const auto found = lines_.find(name);
    return found == lines_.end() ? QString() : found->second;
}

// Adds an index line for a new collection; both create methods end here. It refuses a bad or taken
// name and a line longer than the index was set up to take.
bool Collections::add(const QString &name, const QJsonObject &line)
{
    if (!isName(name) || find(name))
        return false;
    const QString text = QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact));
    if (text.size() > kLongestLine)
        return false;
    index_->set(text, true);
    // The index is read back at once, and finding the name in it decides the result, so a line
    // that was not kept, or that read() would skip, counts as failure.
    read();
    return find(name);
}

bool Collections::create(const QString &name)
{
    // A random number, so two programs making collections at once pick different files.
    const qint64 id = 1 + qint64(QRandomGenerator::global()->bounded(quint32(kLargestId)));
    // bounded() gives 0 up to kLargestId - 1, so the id runs from 1 to kLargestId, just the range
    // read() accepts.
    return add(name, QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("id"), id}});
}

bool Collections::createSmart(const QString &name, const Conditions &conditions)
{
    return add(name, QJsonObject{{QStringLiteral("name"), name},
                                 {QStringLiteral("smart"), conditionsToJson(conditions)}});
}

// Changes only the name within the kept line, so the id stays and the member file goes on
// belonging to the collection. Renaming to the present name returns false, as that name is taken.
bool Collections::rename(const QString &from, const QString &to)
{
    if (!isName(to) || find(to) || !find(from))
        return false;
    QJsonObject object = QJsonDocument::fromJson(lineOf(from).toUtf8()).object();
    object.insert(QStringLiteral("name"), to);
    const QString text = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    const bool done = index_->replace(lineOf(from), text);
    read();
    return done;
}

void Collections::remove(const QString &name)
{
    const Entry *entry = find(name);
    if (!entry)
        return;
    // Copied first, because read() below clears the entries that entry points into.
    const qint64 id = entry->id;
    index_->set(lineOf(name), false);
    read();
    if (id != 0) {
        // The open list goes together with its file, so its families do not linger in memory under
        // this id. A smart collection has neither.
        members_.erase(id);
        QFile::remove(folder_ + QStringLiteral("/collections/%1.txt").arg(id));
    }
}

// A plain collection is saved as its list of families, a smart one as its conditions, not as the
// families that meet them now. On failure error is written through, so it must not be null.
bool Collections::exportTo(const QString &name, const QString &path, QString *error) const
{
    const Entry *entry = find(name);
    if (!entry) {
        *error = tr("no such collection", "why a collection was not exported");
        return false;
    }
    if (!entry->smart())
        return exportFamilies(name, members(entry->id).families(), path, error);
    const QJsonObject object{{QLatin1String(kFormatKey), 1},
                             {QStringLiteral("name"), name},
                             {QStringLiteral("smart"), conditionsToJson(entry->conditions)}};
    return writeJson(object, path, error);
}

// Needs no kept collection: the name and families given are written as they are, in the form
// importFrom reads.
bool Collections::exportFamilies(const QString &name, const QStringList &families,
                                 const QString &path, QString *error)
{
    const QJsonObject object{{QLatin1String(kFormatKey), 1},
                             {QStringLiteral("name"), name},
                             {QStringLiteral("families"), QJsonArray::fromStringList(families)}};
    return writeJson(object, path, error);
}

bool Collections::writeJson(const QJsonObject &object, const QString &path, QString *error)
{
    // QSaveFile writes beside the target and puts the new file in place only at commit, so a
    // failed or short write leaves a file already at the path as it was.
    QSaveFile file(path);
    const QByteArray bytes = QJsonDocument(object).toJson();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

// Makes a new collection from a saved file and returns the name it got, which may differ from the
// one in the file. Existing collections are never merged into or replaced.
std::optional<QString> Collections::importFrom(const QString &path, QString *error)
{
    const std::optional<QByteArray> bytes = readSmallFile(path, error);
    if (!bytes)
        return std::nullopt;
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &parsed);
    const QJsonObject object = document.object();
    if (parsed.error != QJsonParseError::NoError || !document.isObject() ||
        object.value(QLatin1String(kFormatKey)).toInt() != 1) {
        *error = tr("not a collection saved by Glyphora", "why a file was not imported");
        return std::nullopt;
    }
    QString base = object.value(QLatin1String("name")).toString();
    // Falls back from the name in the file to the file's own name, then to a fixed word, so a bad
    // name alone does not stop the import.
    if (!isName(base))
        base = QFileInfo(path).completeBaseName().left(kLongestName);
    if (!isName(base))
        base = tr("Imported", "the name of a collection imported without one");
    QString name = base;
    // With "Serif" and "Serif 2" taken, the import becomes "Serif 3".
    for (int n = 2; find(name); ++n)
        name = QStringLiteral("%1 %2").arg(base).arg(n);
    if (const QJsonValue smart = object.value(QLatin1String("smart")); smart.isObject()) {
        if (!createSmart(name, conditionsFromJson(smart.toObject()))) {
            *error = tr("the collection could not be kept", "why a file was not imported");
            return std::nullopt;
        }
        return name;
    }
    const QJsonValue families = object.value(QLatin1String("families"));
    // The list is checked before create() runs, so a file without one leaves no empty collection
    // behind.
    if (!families.isArray() || !create(name)) {
        *error = families.isArray()
                     ? tr("the collection could not be kept", "why a file was not imported")
                     : tr("it lists no families", "why a file was not imported");
        return std::nullopt;
    }
    QStringList kept;
    // Entries that are not usable family names are passed over, and the rest are still imported.
    for (const QJsonValue &family : families.toArray()) {
        if (isFamily(family))
            kept.append(family.toString());
    }
    // find() cannot be null here: create() returned true only because it had found the name.
    members(find(name)->id).add(kept);
    return name;
}

// Writes only what differs from unset, so conditions with nothing set give an empty object, and
// conditionsFromJson fills the gaps with the defaults.
QJsonObject Collections::conditionsToJson(const Conditions &conditions)
{
    QJsonObject object;
    for (int i = 0; i < int(std::size(kFlags)); ++i) {
        if (conditions.*flagOf(i))
            object.insert(QLatin1String(kFlags[i]), true);
    }
    // Characters typed while their condition is off are not kept.
    if (conditions.hasCharacters)
        object.insert(QStringLiteral("characters"), conditions.characters);
    if (conditions.script >= 0)
        object.insert(QStringLiteral("script"), conditions.script);
    if (!conditions.collection.isEmpty())
        object.insert(QStringLiteral("collection"), conditions.collection);
    if (conditions.faceClass >= 0)
        object.insert(QStringLiteral("faceClass"), conditions.faceClass);
    if (!conditions.language.isEmpty())
        object.insert(QStringLiteral("language"), conditions.language);
    for (const auto &[key, end] : rangeEnds()) {
        // With lightest at 2 and the other ends unset, only "lightest": 2 is written.
        const int value = conditions.*end.member;
        if (value != end.unset)
            object.insert(QLatin1String(key), value);
    }
    return object;
}

// Serves both the index and imported files. Each field is checked by itself, and one that is
// missing or out of range keeps its default without spoiling the others.
Conditions Collections::conditionsFromJson(const QJsonObject &object)
{
    Conditions conditions;
    for (int i = 0; i < int(std::size(kFlags)); ++i) {
        const QJsonValue value = object.value(QLatin1String(kFlags[i]));
        if (value.isBool())
            conditions.*flagOf(i) = value.toBool();
    }
    const QJsonValue characters = object.value(QLatin1String("characters"));
    if (characters.isString() && characters.toString().size() <= 1000)
        conditions.characters = characters.toString();
    // The flag without any characters to look for would be a condition on nothing, so it is turned
    // off.
    if (conditions.characters.isEmpty())
        conditions.hasCharacters = false;
    const QJsonValue script = object.value(QLatin1String("script"));
    // Starts at Latin, which leaves out QFontDatabase::Any, and stops before WritingSystemsCount,
    // which is a count and not a script.
    if (script.isDouble() && script.toDouble() == std::floor(script.toDouble()) &&
        script.toInt() >= QFontDatabase::Latin &&
        script.toInt() < QFontDatabase::WritingSystemsCount)
        conditions.script = script.toInt();
    const QJsonValue collection = object.value(QLatin1String("collection"));
    if (collection.isString() && isName(collection.toString()))
        conditions.collection = collection.toString();
    const std::optional<int> faceClass = wholeNumber(object.value(QLatin1String("faceClass")));
    // The monospace class is a value of its own, so it is let through beside the range of ordinary
    // classes.
    if (faceClass && ((*faceClass >= 0 && *faceClass < typeset::kFaceClassCount) ||
                      *faceClass == Conditions::kMonospaceClass))
        conditions.faceClass = *faceClass;
    // A fontconfig language tag, such as "hu" or "zh-tw".
    const QJsonValue language = object.value(QLatin1String("language"));
    static const QRegularExpression tag(QStringLiteral("^[a-z]{2,3}(-[a-z0-9]{2,4})?$"));
    if (language.isString() && tag.match(language.toString()).hasMatch())
        conditions.language = language.toString();
    for (const auto &[key, end] : rangeEnds()) {
        const std::optional<int> value = wholeNumber(object.value(QLatin1String(key)));
        if (value && *value >= 0 && *value <= Conditions::kLastClass)
            conditions.*end.member = *value;
    }
    // Each end may be valid alone and still cross the other, as a lightest of 2 with a boldest of
    // 1, a range nothing could fall in. Either range crossing resets both, weight and width alike.
    if (conditions.lightest > conditions.boldest || conditions.narrowest > conditions.widest) {
        conditions.lightest = conditions.narrowest = 0;
        conditions.boldest = conditions.widest = Conditions::kLastClass;
    }
    return conditions;
}

} // namespace rows
