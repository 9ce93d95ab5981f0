#pragma once

#include "platform/busy_pointer.h"
#include "platform/control_array.h"
#include "platform/label.h"
#include "platform/picture_box.h"

namespace samples {

// Applies `change` to every sample under the busy pointer, in index order,
// and repaints the ones in view once at the end.
template <class Change>
void changeEverySample(platform::PictureBox &panel,
                       const platform::ControlArray<platform::Label> &samples, Change &&change)
{
    platform::BusyPointer busy;
    // After the busy pointer's events have run: nothing may scroll during a batch.
    platform::LabelHost::Batch batch(panel);
    samples.forEachRow(change);
}

} // namespace samples
