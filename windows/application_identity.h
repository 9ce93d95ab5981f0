#pragma once

#include <QIcon>
#include <QStringList>
#include <optional>

namespace windows {

// Gives Qt and the desktop the program's name, version and desktop entry. Safe
// to call before the application object exists.
void setApplicationIdentity();

// The icon at every size linked in; only the main window wears it.
QIcon programIcon();

// Answers --help and --version and refuses any other option, all before any
// window could open. Returns the exit status when the program should stop
// there; otherwise the font files and folders named are put in `files`.
std::optional<int> answerCommandLine(const QStringList &arguments, QStringList *files = nullptr);

} // namespace windows
