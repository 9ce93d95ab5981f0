#include "windows/interface_font_size.h"

#include "windows/caption_fit.h"
#include "windows/frm_glyphora.h"
#include "windows/frm_glyphora_description.h"
#include "windows/frm_glyphora_splash.h"

#include <QApplication>
#include <QEvent>

namespace windows {

void fitInterfaceFontToCaptions()
{
    const QFont font = QApplication::font();
    const QFont fitted = captionFittingFont(
        font, {{FrmGlyphora::staticMetaObject.className(), kFrmGlyphoraControls},
               {FrmGlyphoraSplash::staticMetaObject.className(), kFrmGlyphoraSplashControls}});
    if (fitted != font)
        QApplication::setFont(fitted);
}

CaptionFitting::CaptionFitting(QObject *parent) : QObject(parent)
{
    fitInterfaceFontToCaptions();
    QApplication::instance()->installEventFilter(this);
}

CaptionFitting::~CaptionFitting() = default;

bool CaptionFitting::eventFilter(QObject *watched, QEvent *event)
{
    // Our own setFont sends the event again; a fitted font would be left as it
    // is, but it need not be measured twice.
    if (watched == QApplication::instance() && event->type() == QEvent::ApplicationFontChange &&
        !fitting_) {
        fitting_ = true;
        fitInterfaceFontToCaptions();
        fitting_ = false;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace windows
