#pragma once

#include <vector>

namespace platform {
class Label;
}

namespace rows {

class FindField;
class Narrowing;
class RowLayout;
class RowTable;
class Scroller;

// Find: goes to the rows whose names hold the field's text, one after another,
// or has narrowing keep only those.
class RowFinder {
public:
    RowFinder(RowTable &table, RowLayout &layout, Narrowing &narrowing, Scroller &scroller,
              FindField *findField);

    void show();
    void find();
    void findAgain(int direction);
    void close();
    // What it found is by row, and every row past a new one moved.
    void rowsAdded();

private:
    void markFound(const platform::Label *tag);

    RowTable &table_;
    RowLayout &layout_;
    Narrowing &narrowing_;
    Scroller &scroller_;
    FindField *findField_;
    struct FoundRow {
        int place; // among the rows
        const platform::Label *tag;
    };
    // The rows whose names hold the find field's text, in order.
    std::vector<FoundRow> matches_;
    // The place of the row the last search went to.
    int foundRow_ = -1;
    platform::Label *markedTag_ = nullptr;
};

} // namespace rows
