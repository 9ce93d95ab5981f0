#pragma once

#include <QIcon>
#include <QStringList>
#include <optional>

namespace windows {

// Gives Qt and the desktop the program's name, version and desktop entry. Safe
// to call before the application object exists.
void setApplicationIdentity();

// Loads Qt's own translation and the program's for the user's languages, as
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG give them. Call once the application
// exists and before any window; under English or C only the plural forms load.
void useTranslations();

// The icon at every size linked in; only the main window wears it.
QIcon programIcon();

// Answers --help and --version and refuses any other option, all before any
// window could open. Returns the exit status when the program should stop
// there; otherwise the font files and folders named are put in `files`, and
// the program's name and Qt's options alone in `qtArguments`, for QApplication.
// An argument that looks like an option but names a file or folder that exists
// is a file, as the shell's `*` gives; so is everything after `--`.
// `newWindow` says whether --new-window keeps the files from a running window.
std::optional<int> answerCommandLine(const QStringList &arguments, QStringList *files = nullptr,
                                     QStringList *qtArguments = nullptr, bool *newWindow = nullptr);

} // namespace windows
