#include "rows/font_rows.h"

#include "rows/find_field.h"

namespace rows {

FontRows::FontRows(const RowControls &controls, typeset::SamplePainter &samples, QWidget *window)
    : RowControls(controls), window_(window), samplePainter_(samples),
      findField_(new FindField(window))
{
    (*lblFontLabel)[0].setPainter(&tagPainter_);
    (*lblFontItem)[0].setPainter(&samplePainter_);
    QObject::connect(findField_, &FindField::searched, findField_, [this] { findFont(); });
    QObject::connect(findField_, &FindField::next, findField_, [this] { findAgain(1); });
    QObject::connect(findField_, &FindField::previous, findField_, [this] { findAgain(-1); });
    QObject::connect(findField_, &FindField::closed, findField_, [this] { closeFind(); });
}

} // namespace rows
