#include "typeset/font_file_query.h"

#include <QFile>
#include <algorithm>
#include <thread>

namespace typeset {

namespace {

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

} // namespace

std::vector<FcFontSetPtr> queryFontFiles(const QStringList &paths)
{
    std::vector<FcFontSetPtr> sets(std::size_t(paths.size()));
    const auto work = [&](std::size_t first, std::size_t step) {
        for (std::size_t i = first; i < sets.size(); i += step)
            sets[i] = queryFile(paths[qsizetype(i)]);
    };
    // Opening each file is most of the cost, and it is the same on either CPU.
    const std::size_t threads =
        paths.size() < 16 ? 1 : std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 2);
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < threads; ++t)
        helpers.emplace_back(work, t, threads);
    work(0, threads);
    for (std::thread &helper : helpers)
        helper.join();
    return sets;
}

} // namespace typeset
