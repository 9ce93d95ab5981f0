/*
 * Passes the list's scrolling calls straight to the scroller, which must exist before any of them
 * is made.
 */
#include "rows/font_rows.h"

#include "rows/scroller.h"

namespace rows {

void FontRows::adjustScrolls()
{
    scroller_->adjustScrolls();
}

void FontRows::fitScrollPage()
{
    scroller_->fitScrollPage();
}

bool FontRows::scrollByKey(const QKeyEvent &key)
{
    return scroller_->scrollByKey(key);
}

QRect FontRows::viewportRect() const
{
    return scroller_->viewportRect();
}

} // namespace rows
