#pragma once

namespace windows {

// Without a desktop theme, Qt names the interface font by a generic name such as
// "Sans Serif" that no font carries, and then looks for it by trying installed
// families in turn: a visible pause with thousands of families, and most of a
// minute with tens of thousands. This names the family fontconfig serves for it
// instead, the face Qt would end up with, so Qt finds it at once. It asks
// fontconfig alone, so Qt's own font list is still built only when first needed.
void useServedInterfaceFamily();

} // namespace windows
