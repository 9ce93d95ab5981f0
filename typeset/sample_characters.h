#pragma once

#include <QStringView>
#include <vector>

namespace typeset {

// The characters a face needs glyphs for to draw `text`, each once, in order of
// value: white space, controls and default-ignorable characters (joiners,
// variation selectors, bidi marks) draw nothing and are left out.
std::vector<char32_t> charactersToDraw(QStringView text);

} // namespace typeset
