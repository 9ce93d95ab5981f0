#include "rows/font_rows.h"

#include "rows/show_only_bar.h"

#include <QSet>

namespace rows {

bool FontRows::isShortlisted(const QString &family) const
{
    return shortlist_.contains(family);
}

void FontRows::setShortlisted(const QString &family, bool on)
{
    if (on == shortlist_.contains(family))
        return;
    shortlist_.set(family, on);
    // Every row of that name: a family listed twice shows twice.
    lblFontLabel->forEachRow([&](const platform::Label &tag) {
        if (tag.caption() == family && tag.container())
            tag.container()->labelChanged(tag, tag.pixelRect(), tag.isVisible());
    });
    if (applied_.shortlisted)
        narrow();
}

// Another program changed the list: any tag may have gained or lost its mark.
void FontRows::onShortlistChanged()
{
    lblFontLabel->forEachRow([&](const platform::Label &tag) {
        if (tag.container())
            tag.container()->labelChanged(tag, tag.pixelRect(), tag.isVisible());
    });
    if (applied_.shortlisted)
        narrow();
}

// Families no longer installed stay on the shortlist, and the count says how
// many of it there are rows for.
void FontRows::narrowToShortlist(bool on, std::vector<bool> &shown)
{
    if (!on) {
        showOnlyBar_->setShortlistCount(0, 0);
        return;
    }
    QSet<QString> installed;
    for (std::size_t i = 0; i < builtRows_.size(); ++i) {
        const platform::Label *tag = builtRows_[i].tag;
        const bool listed = tag && shortlist_.contains(tag->caption());
        if (listed)
            installed.insert(tag->caption());
        shown[i] = shown[i] && listed;
    }
    showOnlyBar_->setShortlistCount(int(installed.size()), int(shortlist_.families().size()));
}

} // namespace rows
