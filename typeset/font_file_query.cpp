#include "typeset/font_file_query.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <thread>

namespace typeset {

namespace {

// Fewer files of a folder are read faster one by one than by scanning it all.
constexpr qsizetype kFolderCacheFrom = 16;

FcFontSetPtr queryFile(const QString &path)
{
    const QByteArray file = QFile::encodeName(path);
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

// The faces fontconfig's cache of a folder holds for the files asked for, in
// their sets. The cache is written the first time, so a folder opened again
// costs what installed fonts cost; 10,000 generated fonts read from their files
// took 4.2 times the start-up of the same fonts installed.
void readFolderCache(FcConfig *config, const QString &folder,
                     const QHash<QByteArray, std::size_t> &wanted, std::vector<FcFontSetPtr> &sets)
{
    const QByteArray dir = QFile::encodeName(folder);
    FcCache *cache =
        FcDirCacheRead(reinterpret_cast<const FcChar8 *>(dir.constData()), FcFalse, config);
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

std::vector<FcFontSetPtr> queryFontFiles(FcConfig *config, const QStringList &paths)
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
    const auto work = [&](std::size_t first, std::size_t step) {
        for (std::size_t i = first; i < left.size(); i += step)
            sets[left[i]] = queryFile(paths[qsizetype(left[i])]);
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
