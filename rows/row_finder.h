#pragma once

#include "model/font_list.h"

#include <functional>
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
    RowFinder(RowTable &table, const RowLayout &layout, Narrowing &narrowing, Scroller &scroller,
              FindField *findField);

    void show();
    void find();
    void findAgain(int direction);
    void close();
    // Other rows show, or rows were added: the matches are counted again
    // among them, and the row found stays found while it shows.
    void recount();

    // The name a row's tag shows for its own, which is found as well.
    std::function<QString(const QString &row)> shownName;
    // Told the row a search went to, or -1 when it went to none.
    std::function<void(int row)> wentTo;

private:
    void markFound(const platform::Label *tag);
    // The rows shown whose names hold the text, and how many more Show only hides.
    void collectMatches(const QString &text);
    bool matches(const QString &row, const QString &text) const;
    void showCount();

    RowTable &table_;
    const RowLayout &layout_;
    Narrowing &narrowing_;
    Scroller &scroller_;
    FindField *findField_;
    struct FoundRow {
        int place; // among the rows
        const platform::Label *tag;
    };
    // The rows whose names hold the find field's text, in order.
    std::vector<FoundRow> matches_;
    int hiddenMatches_ = 0;
    // The row the last search went to, by id, since rows added move the others.
    model::RowId foundId_ = -1;
    platform::Label *markedTag_ = nullptr;
};

} // namespace rows
