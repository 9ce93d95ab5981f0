/*
 * Walks the bytes of a fontconfig folder cache to tell whether the offsets, counts and strings it
 * follows from the header stay inside them, and deletes cache files that fail. cacheIsSound
 * settles the size first, then CacheReader goes from the header to the font set, its patterns,
 * their value lists and values; the first failed check ends the walk with false. The reader
 * borrows the bytes, which must outlive it. removeUnsoundCaches puts files on disk through the
 * same check, so it has to run before fontconfig loads them.
 */
#include "typeset/fontconfig_cache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cstdint>
#include <cstring>

namespace typeset {

namespace {

// The layout of a cache of fontconfig's format 8 on a 64-bit machine, from the
// start of the cache (an offset) through its font set to each pattern's values.
// Pointers within it are offsets from the structure holding them, with the low
// bit set; plain offsets are from the structure too.
constexpr quint32 kMagicMapped = 0xFC02FC04;
// A cache held in allocated memory carries this mark instead of the mapped one, so checking a
// loaded cache needs both.
constexpr quint32 kMagicAllocated = 0xFC02FC05;
constexpr int kVersion = 8;
constexpr std::size_t kCacheHeader = 64;
constexpr std::size_t kSetSize = 16;
constexpr std::size_t kPatternSize = 24;
constexpr std::size_t kElementSize = 16;
constexpr std::size_t kValueListSize = 32;
constexpr std::size_t kCharSetSize = 24;
constexpr std::size_t kLeafSize = 32;
constexpr std::size_t kLangSetHead = 12;
// fontconfig knows about 60 objects and 250 languages; more is damage.
constexpr int kObjectsMost = 1024;
constexpr quint32 kLangMapMost = 64;
constexpr int kConstantRef = -1;
// A cache of 10,000 generated faces took 4 MB; a larger one is read no further.
constexpr qint64 kCacheBytesMost = qint64(256) << 20;

// Each structure must pass holds() before its fields are loaded, because load() tests no bounds; a
// new check has to keep that order.
class CacheReader {
public:
    CacheReader(const char *base, std::size_t size) : base_(base), size_(size) {}

    // Copies the bytes out because not every offset is checked for alignment, and reading through
    // a cast pointer would be undefined there.
    template <typename T> static T load(const char *p)
    {
        T value;
        std::memcpy(&value, p, sizeof value);
        return value;
    }

    // Loads header fields without holds(): the last one ends at byte 48, and cacheIsSound has
    // already required kCacheHeader bytes.
    bool sound() const
    {
        if (load<quint32>(base_) != kMagicMapped && load<quint32>(base_) != kMagicAllocated)
            return false;
        if (load<int>(base_ + 4) != kVersion)
            return false;
        // Folder names are paths, which may be in any encoding, so only their terminator is
        // checked.
        if (!string(at(base_, load<intptr_t>(base_ + 16)), false))
            return false;
        const char *dirs = at(base_, load<intptr_t>(base_ + 24));
        const int dirCount = load<int>(base_ + 32);
        if (dirCount < 0 || !holds(dirs, std::size_t(dirCount) * sizeof(intptr_t)))
            return false;
        for (int i = 0; i < dirCount; ++i) {
            // Each entry counts from the start of this array, not of the cache: an entry of 80
            // means the byte at dirs + 80.
            if (!string(at(dirs, load<intptr_t>(dirs + i * sizeof(intptr_t))), false))
                return false;
        }
        const char *set = at(base_, load<intptr_t>(base_ + 40));
        if (!aligned(set) || !holds(set, kSetSize))
            return false;
        const int fonts = load<int>(set);
        // From here on pointers are tagged; both the list and the patterns it names count from the
        // set.
        const char *list = encoded(set, load<intptr_t>(set + 8));
        if (fonts < 0 || !list || !holds(list, std::size_t(fonts) * sizeof(intptr_t)))
            return false;
        for (int i = 0; i < fonts; ++i) {
            if (!pattern(encoded(set, load<intptr_t>(list + i * sizeof(intptr_t)))))
                return false;
        }
        return true;
    }

private:
    bool holds(const char *p, std::size_t length) const
    {
        // Compares with the room left instead of adding, so a huge length cannot wrap: with size
        // 100 and p at 96, a length of 8 exceeds the 4 left and fails.
        return p && p >= base_ && std::size_t(p - base_) <= size_ &&
               length <= size_ - std::size_t(p - base_);
    }
    // fontconfig reads the cache where it maps it, on a page boundary.
    bool aligned(const char *p) const { return (p - base_) % 8 == 0; }
    // Null where the offset leaves the cache's own span of addresses.
    const char *at(const char *from, intptr_t offset) const
    {
        const intptr_t start = from - base_;
        // Tested as integers before any pointer is formed. With size 1000 and start 200, offsets
        // -200 to 800 pass; 800 gives the end itself, where nothing can be read, so callers still
        // need holds().
        if (offset < -start || offset > intptr_t(size_) - start)
            return nullptr;
        return from + offset;
    }
    // A pointer as a cache holds it: an offset with the low bit set, or null.
    const char *encoded(const char *from, intptr_t value) const
    {
        if (!(value & 1))
            return nullptr;
        // A value of 41 leads 40 bytes past `from`.
        return at(from, value & ~intptr_t(1));
    }

    bool string(const char *p, bool utf8) const
    {
        if (!holds(p, 1))
            return false;
        // The search stops at the end of the cache, so an unterminated string fails instead of
        // being read past it.
        const void *end = std::memchr(p, 0, size_ - std::size_t(p - base_));
        if (!end || !utf8)
            return end != nullptr;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // Decoding happens on conversion to QString, so hasError() means nothing without this
        // variable. Being stateless, the decoder counts a sequence cut short at the end as an
        // error.
        const QString text = decoder(QByteArrayView(p, static_cast<const char *>(end)));
        return !decoder.hasError();
    }

    bool pattern(const char *p) const
    {
        if (!aligned(p) || !holds(p, kPatternSize) || load<int>(p + 16) != kConstantRef)
            return false;
        const int count = load<int>(p);
        const char *elements = at(p, load<intptr_t>(p + 8));
        if (count < 0 || count > kObjectsMost || !aligned(elements) ||
            !holds(elements, std::size_t(count) * kElementSize))
            return false;
        for (int i = 0; i < count; ++i) {
            const char *element = elements + i * kElementSize;
            const int object = load<int>(element);
            if (object <= 0 || object > kObjectsMost)
                return false;
            const intptr_t values = load<intptr_t>(element + 8);
            // Zero is an element without values and passes; anything else must be a tagged
            // pointer, counted from the element.
            if (values != 0 && !valueList(encoded(element, values)))
                return false;
        }
        return true;
    }

    // Each list runs forward through the cache, so a loop cannot be made of it.
    bool valueList(const char *list) const
    {
        while (list) {
            // The link to the next entry fills the first 8 bytes, and the value starts after it.
            if (!aligned(list) || !holds(list, kValueListSize) || !value(list + 8))
                return false;
            const intptr_t next = load<intptr_t>(list);
            if (next == 0)
                return true;
            const char *following = encoded(list, next);
            // Also catches a null from encoded(). A list at 200 with a link of 33 goes on at 232;
            // a link back to 200 or before fails.
            if (following <= list)
                return false;
            list = following;
        }
        return false;
    }

    // Pointers count from the value itself, not from its list entry. Plain numbers lie in place
    // and need no following; an unknown type fails, as nothing tells what its pointer leads to.
    bool value(const char *v) const
    {
        const intptr_t pointer = load<intptr_t>(v + 8);
        switch (load<int>(v)) {
        case FcTypeVoid:
        case FcTypeInteger:
        case FcTypeDouble:
        case FcTypeBool:
            return true;
        case FcTypeString:
            return string(encoded(v, pointer), true);
        case FcTypeMatrix:
            return holds(encoded(v, pointer), 4 * sizeof(double));
        case FcTypeRange:
            return holds(encoded(v, pointer), 2 * sizeof(double));
        case FcTypeCharSet:
            return charSet(encoded(v, pointer));
        case FcTypeLangSet:
            return langSet(encoded(v, pointer));
        default:
            return false;
        }
    }

    bool charSet(const char *c) const
    {
        if (!aligned(c) || !holds(c, kCharSetSize) || load<int>(c) != kConstantRef)
            return false;
        const int count = load<int>(c + 4);
        const char *leaves = at(c, load<intptr_t>(c + 8));
        const char *numbers = at(c, load<intptr_t>(c + 16));
        if (count < 0 || count > 0x10000 || !holds(leaves, std::size_t(count) * sizeof(intptr_t)) ||
            !holds(numbers, std::size_t(count) * sizeof(quint16)))
            return false;
        for (int i = 0; i < count; ++i) {
            // Leaf offsets are untagged and count from the leaves array, not from the character
            // set.
            if (!holds(at(leaves, load<intptr_t>(leaves + i * sizeof(intptr_t))), kLeafSize))
                return false;
        }
        return true;
    }

    bool langSet(const char *l) const
    {
        // A pointer would stand in the first 8 bytes; it must be null because it is not followed
        // here.
        if (!holds(l, kLangSetHead) || load<intptr_t>(l) != 0)
            return false;
        const quint32 words = load<quint32>(l + 8);
        // 250 languages at a bit each fill 8 words, well under the limit, which also keeps the
        // product small.
        return words <= kLangMapMost && holds(l + kLangSetHead, words * sizeof(quint32));
    }

    const char *base_;
    std::size_t size_;
};

} // namespace

bool cacheIsSound(QByteArrayView bytes)
{
    static_assert(sizeof(intptr_t) == 8, "the cache layout read is a 64-bit one");
    if (bytes.size() < qsizetype(kCacheHeader))
        return false;
    const char *base = bytes.data();
    // A file cut short or with bytes added fails here. Once this holds, the reader's bounds are
    // those of the whole cache.
    if (CacheReader::load<intptr_t>(base + 8) != bytes.size())
        return false;
    return CacheReader(base, std::size_t(bytes.size())).sound();
}

// `folder` must be spelt as fontconfig spells it, since its exact bytes are hashed. Files that
// cannot be opened are left in place.
void removeUnsoundCaches(FcConfig *config, const QByteArray &folder)
{
    // fontconfig names a folder's cache by the MD5 of its path, or by the UUID a
    // .uuid file in it holds.
    QStringList names{
        QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Md5).toHex())};
    QFile uuid(QFile::decodeName(folder + "/.uuid"));
    // A UUID written as text is 36 characters long.
    if (QFileInfo(uuid).isFile() && uuid.open(QIODevice::ReadOnly))
        names << QString::fromLatin1(uuid.read(36)).trimmed();
    FcStrList *cacheFolders = FcConfigGetCacheDirs(config);
    while (const FcChar8 *cacheFolder = FcStrListNext(cacheFolders)) {
        const QDir where(QFile::decodeName(reinterpret_cast<const char *>(cacheFolder)));
        for (const QString &name : std::as_const(names)) {
            QFile cache(where.filePath(name + QStringLiteral("-le64.cache-8")));
            if (!QFileInfo(cache).isFile() || !cache.open(QIODevice::ReadOnly))
                continue;
            // A file above the limit is read only in part, so its recorded size no longer matches
            // and it is removed as unsound.
            const QByteArray bytes = cache.read(kCacheBytesMost);
            cache.close();
            if (!cacheIsSound(bytes))
                cache.remove();
        }
    }
    FcStrListDone(cacheFolders);
}

} // namespace typeset
