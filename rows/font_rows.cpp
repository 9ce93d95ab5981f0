#include "rows/font_rows.h"

#include "model/sample_state.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "rows/find_field.h"
#include "rows/scroller.h"
#include "rows/show_only_bar.h"
#include "typeset/family_facts.h"
#include "typeset/font_families.h"
#include "typeset/sample_painter.h"
#include "typeset/type_settings.h"

#include <QLabel>

namespace rows {

FontRows::FontRows(const RowControls &controls, model::FontList &families,
                   model::SampleState &sample, typeset::SamplePainter &samples, QWidget *window)
    : RowControls(controls), window_(window), samplePainter_(samples),
      findField_(new FindField(window)), engine_(samples), families_(families), sample_(sample),
      laidSize_(sample.size()), showOnlyBar_(new ShowOnlyBar(window)), noMatch_(new QLabel(window)),
      scroller_(std::make_unique<Scroller>(picMainHolder, picHolder, VScroll, showOnlyBar_,
                                           findField_, noMatch_)),
      sizeFlash_(new QLabel(window))
{
    tagPainter_.setShortlist(&shortlist_);
    (*lblFontLabel)[0].setPainter(&tagPainter_);
    (*lblFontItem)[0].setPainter(&samplePainter_);
    tagPainter_.isNotInstalled = [this](const QString &family) {
        return !engine_.families().fileOf(family).isEmpty();
    };
    picHolder->setDescriber(
        [this](const platform::Label &label) { return notInstalledNote(label); });
    QObject::connect(findField_, &FindField::searched, findField_, [this] { findFont(); });
    QObject::connect(findField_, &FindField::next, findField_, [this] { findAgain(1); });
    QObject::connect(findField_, &FindField::previous, findField_, [this] { findAgain(-1); });
    QObject::connect(findField_, &FindField::closed, findField_, [this] { closeFind(); });
    QObject::connect(findField_, &FindField::narrowingToggled, findField_, [this] { findFont(); });
    QObject::connect(showOnlyBar_, &ShowOnlyBar::changed, showOnlyBar_,
                     [this] { onShowOnlyChanged(); });
    QObject::connect(showOnlyBar_, &ShowOnlyBar::showAll, showOnlyBar_, [this] { showAll(); });
    QObject::connect(showOnlyBar_, &ShowOnlyBar::escaped, showOnlyBar_,
                     [this] { onShowOnlyEscaped(); });
    QObject::connect(showOnlyBar_, &ShowOnlyBar::closed, showOnlyBar_, [this] {
        showOnlyBar_->setOpen(false);
        updateShowOnlyBar();
        txtPreviewtext->setFocus(Qt::OtherFocusReason);
    });
    QObject::connect(showOnlyBar_, &ShowOnlyBar::layoutChanged, showOnlyBar_,
                     [this] { scroller_->layOutStrips(); });
    QObject::connect(findField_, &FindField::layoutChanged, findField_,
                     [this] { scroller_->layOutStrips(); });
    noMatch_->setObjectName(QStringLiteral("noMatch"));
    noMatch_->setText(QLabel::tr("No font matches"));
    noMatch_->setAlignment(Qt::AlignCenter);
    noMatch_->hide();

    sizeFlash_->setObjectName(QStringLiteral("sizeFlash"));
    sizeFlash_->setAutoFillBackground(true);
    sizeFlash_->setFrameShape(QFrame::StyledPanel);
    sizeFlash_->setMargin(8);
    sizeFlash_->setAttribute(Qt::WA_TransparentForMouseEvents);
    sizeFlash_->hide();
    sizeFlashTimer_.setSingleShot(true);
    sizeFlashTimer_.setInterval(900);
    QObject::connect(&sizeFlashTimer_, &QTimer::timeout, sizeFlash_, &QWidget::hide);
    featuresTimer_.setInterval(0);
    QObject::connect(&featuresTimer_, &QTimer::timeout, window, [this] { readPendingFeatures(); });
    // The engine is shared and outlives a window: it must not keep drawing with
    // the settings an earlier window left on it.
    typeSettingsChanged();
}

FontRows::~FontRows() = default;

QString FontRows::notInstalledNote(const platform::Label &label) const
{
    const QString family = label.hasOwnFont() ? label.fontName() : label.caption();
    const QString file = engine_.families().fileOf(family);
    if (file.isEmpty())
        return {};
    return QStringLiteral("Not installed: %1").arg(file);
}

} // namespace rows
