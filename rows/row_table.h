#pragma once

#include "model/font_list.h"
#include "platform/control_array.h"
#include "platform/label.h"

#include <QList>
#include <vector>

namespace platform {
class ListBox;
class PictureBox;
class VScrollBar;
} // namespace platform

namespace model {
class SampleState;
}

namespace rows {

// The rows as labels: for each family of the list, its tag and its sample. The
// only code that knows where a row is in the control arrays.
class RowTable {
public:
    struct Row {
        model::RowId id;
        platform::Label *tag;
        platform::Label *sample;
        // Its place among the rows as built, which skip none: its top is this
        // many pitches down.
        int slot;
        // Whether it was built to show.
        bool visible;
        // Its family is gone, as when its files were removed: it never shows again.
        bool retired = false;
        // The label that stands for the row: its tag, or its sample without one.
        const platform::Label &any() const { return tag ? *tag : *sample; }
    };

    RowTable(platform::ListBox *lstFonts, platform::PictureBox *picHolder,
             platform::ControlArray<platform::Label> *lblFontItem,
             platform::ControlArray<platform::Label> *lblFontLabel, model::FontList &families,
             const model::SampleState &sample);

    void listFonts(platform::VScrollBar &VScroll);
    // The rows as built, read from their labels the first time they are asked for.
    const std::vector<Row> &rows();
    const std::vector<Row> &rows() const { return rows_; }
    // How many pitches the rows as built take, counting those that failed to load.
    int slotCount() const { return slots_; }
    // How many families the list holds, whether or not their rows loaded.
    int listed() const;
    // Rows for the families the list took at these places, `pitch` high; where
    // each went among the rows, in order. A row whose labels cannot be loaded
    // is left out, as when the rows are built.
    std::vector<std::size_t> add(const QList<int> &places, float pitch);

    // The row of this id or of this label, or -1. The panel holds the rows'
    // labels in the order of the rows.
    int find(model::RowId id) const;
    int find(const platform::Label &label) const;
    QString family(std::size_t row) const;
    const platform::Label &sampleTemplate() const { return (*lblFontItem_)[0]; }
    const platform::Label &tagTemplate() const { return (*lblFontLabel_)[0]; }
    bool isSample(const platform::Label &label) const;
    bool isTag(const platform::Label &label) const;
    // Every tag of this family's rows: a family listed twice shows twice.
    void repaintTags(const QString &family) const;
    // Every tag, as when the shortlist changed on disk.
    void repaintAllTags() const;
    // The rows of this family show no more; false when it has none.
    bool retire(const QString &family);
    // How many rows have not been retired.
    int liveCount() const { return int(rows_.size()) - retired_; }
    bool anyRetired() const { return retired_ > 0; }

private:
    platform::ListBox *lstFonts_;
    platform::PictureBox *picHolder_;
    platform::ControlArray<platform::Label> *lblFontItem_;
    platform::ControlArray<platform::Label> *lblFontLabel_;
    model::FontList &families_;
    const model::SampleState &sample_;
    std::vector<Row> rows_;
    int slots_ = 0;
    int retired_ = 0;
    bool captured_ = false;
};

} // namespace rows
