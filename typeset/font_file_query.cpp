#include "typeset/font_file_query.h"

#include "typeset/font_file_check.h"
#include "typeset/fontconfig_cache.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>

namespace typeset {

namespace {

// Fewer files of a folder are read faster one by one than by scanning it all.
constexpr qsizetype kFolderCacheFrom = 16;

FcFontSetPtr queryFile(const QString &path)
{
    const QByteArray file = QFile::encodeName(path);
    // FreeType's open of a FIFO waits for a writer, and a WOFF is inflated whole.
    if (checkFontFile(file) != FileFault::None)
        return nullptr;
    FcFontSetPtr set(FcFontSetCreate());
    int faces = 0;
    // -1 asks for every face and every named instance; each call has a FreeType
    // library of its own, so two threads can query at once.
    FcFreeTypeQueryAll(reinterpret_cast<const FcChar8 *>(file.constData()), -1, nullptr, &faces,
                       set.get());
    if (set->nfont == 0)
        return nullptr;
    return set;
}

// The cache layout checked is that of fontconfig 2.13 and 2.14; another
// version's caches are not read at all.
bool cacheFormatKnown()
{
    const int version = FcGetVersion();
    return version >= 21300 && version < 21500;
}

// fontconfig's scan of a folder opens every file in it with FreeType, without
// asking what it is: one FIFO would hold it for good.
bool folderSafeToScan(const QString &folder)
{
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        if (entry.isDir())
            continue;
        const FileFault fault = checkFontFile(QFile::encodeName(entry.filePath()));
        if (fault == FileFault::NotRegular || fault == FileFault::Inflates)
            return false;
    }
    return true;
}

// The folder's cache as fontconfig keeps it, once a damaged one is gone: as
// written the last time if the folder has not changed since, otherwise scanned
// and written now, when scanning it is safe.
FcCache *loadFolderCache(FcConfig *config, const QByteArray &dir)
{
    if (!cacheFormatKnown())
        return nullptr;
    removeUnsoundCaches(config, dir);
    const auto *name = reinterpret_cast<const FcChar8 *>(dir.constData());
    FcCache *cache = FcDirCacheLoad(name, config, nullptr);
    if (!cache) {
        if (!folderSafeToScan(QFile::decodeName(dir)))
            return nullptr;
        cache = FcDirCacheRead(name, FcTrue, config);
    }
    if (!cache)
        return nullptr;
    // Checked again as loaded: fontconfig may have found it under another name,
    // or just written it, but a cache never goes unchecked.
    const char *bytes = reinterpret_cast<const char *>(cache);
    intptr_t size = 0;
    std::memcpy(&size, bytes + 8, sizeof size);
    if (!cacheIsSound(QByteArrayView(bytes, size))) {
        FcDirCacheUnload(cache);
        return nullptr;
    }
    return cache;
}

// The faces fontconfig's cache of a folder holds for the files asked for, in
// their sets. The cache is written the first time, so a folder opened again
// costs what installed fonts cost; 10,000 generated fonts read from their files
// took 4.2 times the start-up of the same fonts installed.
void readFolderCache(FcConfig *config, const QString &folder,
                     const QHash<QByteArray, std::size_t> &wanted, std::vector<FcFontSetPtr> &sets)
{
    FcCache *cache = loadFolderCache(config, QFile::encodeName(folder));
    if (!cache)
        return;
    const FcFontSetPtr faces(FcCacheCopySet(cache));
    for (int i = 0; faces && i < faces->nfont; ++i) {
        FcChar8 *file;
        if (FcPatternGetString(faces->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        const auto at = wanted.constFind(QByteArray(reinterpret_cast<const char *>(file)));
        if (at == wanted.cend())
            continue;
        FcFontSetPtr &set = sets[*at];
        if (!set)
            set.reset(FcFontSetCreate());
        FcPatternReference(faces->fonts[i]);
        FcFontSetAdd(set.get(), faces->fonts[i]);
    }
    FcDirCacheUnload(cache);
}

} // namespace

std::vector<FcFontSetPtr> queryFontFiles(FcConfig *config, const QStringList &paths,
                                         const std::function<bool(qsizetype)> &goOn)
{
    std::vector<FcFontSetPtr> sets(std::size_t(paths.size()));
    // Many files of one folder come from its cache; the others, and any file the
    // cache does not hold, are queried one by one.
    QHash<QString, QHash<QByteArray, std::size_t>> byFolder;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QFileInfo file(paths[i]);
        byFolder[file.absolutePath()].insert(QFile::encodeName(file.absoluteFilePath()),
                                             std::size_t(i));
    }
    for (auto folder = byFolder.cbegin(); folder != byFolder.cend(); ++folder) {
        if (folder.value().size() >= kFolderCacheFrom)
            readFolderCache(config, folder.key(), folder.value(), sets);
    }
    std::vector<std::size_t> left;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        if (!sets[i])
            left.push_back(i);
    }
    std::atomic<qsizetype> done = qsizetype(paths.size() - left.size());
    std::atomic<bool> stopped = goOn && !goOn(done);
    const auto work = [&](std::size_t first, std::size_t step) {
        for (std::size_t i = first; i < left.size() && !stopped; i += step) {
            sets[left[i]] = queryFile(paths[qsizetype(left[i])]);
            if (goOn && !goOn(++done))
                stopped = true;
        }
    };
    // Opening each file is most of the cost, and it is the same on either CPU.
    const std::size_t threads =
        left.size() < 16 ? 1 : std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 2);
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < threads; ++t)
        helpers.emplace_back(work, t, threads);
    work(0, threads);
    for (std::thread &helper : helpers)
        helper.join();
    return sets;
}

} // namespace typeset
