#include "bench_support.h"

#include "platform/screen.h"

namespace bench {

QStringList installedFamilies(int count)
{
    const QStringList installed = platform::SystemFontCatalogue().families();
    QStringList names;
    names.reserve(count);
    for (int i = 0; !installed.isEmpty() && names.size() < count; ++i)
        names << installed.at(i % installed.size());
    return names;
}

std::unique_ptr<windows::FrmGlyphora> loadWindow(const QStringList &fonts)
{
    platform::Screen::instance().setCatalogue(
        std::make_unique<platform::FixedFontCatalogue>(fonts));
    return platform::Form::create<windows::FrmGlyphora>();
}

} // namespace bench
