#pragma once

#include "typeset/character_map.h"

#include <QString>

namespace typeset {

// The sample a face draws of its own main script: Qt's sample of the first of
// its writing systems, in Qt's order, whose every letter the face has; or,
// for a face of no such script, the first characters it maps. Empty for a
// face that maps nothing that draws.
QString ownSampleOf(const CharacterMap &map);

} // namespace typeset
