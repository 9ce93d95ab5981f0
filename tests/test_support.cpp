#include "test_support.h"

#include "platform/screen.h"

namespace test {

std::unique_ptr<windows::FrmGlyphora> loadWindow(const QStringList &fonts)
{
    platform::Screen::instance().setCatalogue(
        std::make_unique<platform::FixedFontCatalogue>(fonts));
    return platform::Form::create<windows::FrmGlyphora>();
}

QStringList numberedFonts(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("Font %1").arg(i, 5, 10, QLatin1Char('0'));
    return names;
}

QStringList tagCaptions(const windows::FrmGlyphora &window)
{
    QStringList captions;
    window.lblFontLabel->forEachRow([&](const platform::Label &tag) { captions << tag.caption(); });
    return captions;
}

} // namespace test
