#pragma once

#include <QString>
#include <functional>

class QAction;

namespace rows {

// The window's commands that the row menu offers, each acting on the current
// row. The window makes and owns them; its keys trigger the same ones.
struct RowCommands {
    QAction *copyName = nullptr;
    QAction *copyCss = nullptr;
    QAction *copyPattern = nullptr;
    QAction *copyPath = nullptr;
    QAction *details = nullptr;
    QAction *characters = nullptr;
    QAction *shortlist = nullptr;
    QAction *showOnly = nullptr;
    QAction *typeSettings = nullptr;
    QAction *install = nullptr;
    QAction *installAll = nullptr;
    QAction *remove = nullptr;
    // Sets the commands' state for the row of this family before its menu shows.
    std::function<void(const QString &family)> prepare;
};

} // namespace rows
