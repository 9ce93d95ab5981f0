#pragma once

#include "typeset/face_choice.h"

#include <QString>

namespace typeset {

// A face as a style sheet names it: `font-family: "Noto Sans";`.
QString cssFontFamily(const QString &family);
// A face as fontconfig's tools take it, `Noto Sans:style=Bold`, escaped as
// fontconfig escapes it. What the face only fakes is asked for too.
QString fontconfigPattern(const QString &family, const FaceChoice &choice);

} // namespace typeset
