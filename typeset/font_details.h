#pragma once

#include "typeset/type_settings.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace typeset {

class FontFamilies;

// Everything a face's file says of itself that a person may want to look up.
struct FaceDetails {
    struct Axis {
        Tag tag;
        // Ours where the axis is one we know, else the face's own name for it.
        QString name;
        double minimum;
        double defaultValue;
        double maximum;
    };
    QString style;
    QString file;
    int index = 0;
    // "TrueType", "CFF", "Type 1" or "Bitmap", then "variable" and "colour"
    // where they apply, e.g. "TrueType, variable".
    QString format;
    bool variable = false;
    bool colour = false;
    // Name table IDs 5, 8, 9 and 13; the manufacturer falls back to fontconfig's foundry.
    QString version;
    QString manufacturer;
    QString designer;
    QString licence;
    // fontconfig's, from the OS/2 vendor or the font's own properties.
    QString foundry;
    // -1 when the file could not be read.
    int glyphCount = -1;
    // fontconfig's language codes, sorted.
    QStringList languages;
    // From GSUB and GPOS together, sorted, each once.
    std::vector<Tag> scripts;
    std::vector<Tag> features;
    std::vector<Axis> axes;
    QStringList instances;
    // What could not be read, in words for the reader.
    QStringList problems;
};

// A family's faces are read a page at a time, so a collection of thousands of
// faces costs no more to look at than a page of them.
constexpr int kFacesAPage = 20;

struct FamilyDetails {
    QString family;
    // The faces read: the family's from `firstFace` on, kFacesAPage at most.
    std::vector<FaceDetails> faces;
    int firstFace = 0;
    // All the faces the family has, read or not.
    int faceCount = 0;
};

// Reads the files of `family`'s faces from `first` on, and only those. A file
// that is missing, cut short or no font gives what could be read and a
// problem saying why.
FamilyDetails readFamilyDetails(const FontFamilies &families, const QString &family, int first = 0);
// One face of a file, as fontconfig has not listed it: what the file alone says.
FaceDetails readFaceFile(const QString &file, int index);

} // namespace typeset
