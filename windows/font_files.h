#pragma once

#include <QStringList>

namespace typeset {
class FontFamilies;
}

namespace windows {

// What opening font files gave: the families they added, and one line for each
// file that added nothing, as said on standard error.
struct OpenedFiles {
    QStringList families;
    QStringList problems;
};

// Adds the families of the font files named, and of those under the folders
// named, to `families`. Within a folder only fonts count: its other files are
// passed over without a word.
OpenedFiles openFontFiles(typeset::FontFamilies &families, const QStringList &paths);

} // namespace windows
