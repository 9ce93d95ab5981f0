#pragma once

#include <QByteArray>

namespace typeset {

// How fontconfig wants a face drawn, after its rules have run on the request.
struct FaceRendering {
    enum class Hinting { None, Slight, Medium, Full };
    bool antialias = true;
    Hinting hinting = Hinting::Slight;
    bool autohint = false;
    bool embeddedBitmap = true;
    bool embolden = false;
    // fontconfig's transform (xx, xy, yx, yy), e.g. its own synthetic oblique.
    double matrix[4] = {1, 0, 0, 1};

    bool transformed() const
    {
        return matrix[0] != 1 || matrix[1] != 0 || matrix[2] != 0 || matrix[3] != 1;
    }
};

// One face file chosen for a family and style, and what must be faked on it.
struct FaceChoice {
    QByteArray file;
    // FC_STYLE, in UTF-8, as the face names its own style.
    QByteArray style;
    // FC_INDEX: face number in a collection, named instance in the high 16 bits.
    int index = 0;
    FaceRendering rendering;
    bool syntheticBold = false;
    bool syntheticItalic = false;
};

} // namespace typeset
