#include "platform/find_field.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "platform/v_scroll_bar.h"
#include "windows/frm_glyphora.h"

#include <algorithm>
#include <vector>

namespace windows {

namespace {

// The rows' tags whose names hold `text`, ignoring case, as places among the rows.
std::vector<int> matchingRows(const platform::ControlArray<platform::Label> &tags,
                              const QString &text)
{
    std::vector<int> rows;
    if (text.isEmpty())
        return rows;
    int row = 0;
    tags.forEachRow([&](const platform::Label &tag) {
        if (tag.caption().contains(text, Qt::CaseInsensitive))
            rows.push_back(row);
        ++row;
    });
    return rows;
}

const platform::Label *tagAt(const platform::ControlArray<platform::Label> &tags, int row)
{
    const platform::Label *found = nullptr;
    int place = 0;
    tags.forEachRow([&](const platform::Label &tag) {
        if (place++ == row)
            found = &tag;
    });
    return found;
}

} // namespace

void FrmGlyphora::showFind()
{
    const QRect viewport = picMainHolder->geometry().adjusted(1, 1, -1 - VScroll->width(), -1);
    findField_->popUp(viewport);
}

// Each change of the text starts again from the first row.
void FrmGlyphora::findFont()
{
    foundRow_ = -1;
    findAgain(1);
}

// Goes to the next match after the last one found, or before it, and wraps round.
void FrmGlyphora::findAgain(int direction)
{
    const std::vector<int> rows = matchingRows(*lblFontLabel, findField_->text());
    if (rows.empty()) {
        findField_->showResult(0, 0);
        return;
    }
    auto at = std::upper_bound(rows.begin(), rows.end(), foundRow_);
    if (direction < 0)
        at = std::lower_bound(rows.begin(), rows.end(), foundRow_);
    if (direction > 0)
        at = at == rows.end() ? rows.begin() : at;
    else
        at = at == rows.begin() ? rows.end() - 1 : at - 1;
    foundRow_ = *at;
    findField_->showResult(int(at - rows.begin()) + 1, int(rows.size()));
    if (const platform::Label *tag = tagAt(*lblFontLabel, foundRow_))
        scrollRowToTop(*tag);
}

void FrmGlyphora::closeFind()
{
    txtPreviewtext->setFocus(Qt::OtherFocusReason);
}

} // namespace windows
