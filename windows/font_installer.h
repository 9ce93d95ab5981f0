#pragma once

#include <QObject>
#include <QStringList>

class QWidget;

namespace typeset {
class FontFamilies;
}

namespace windows {

struct InstallPlan;

// Installs the fonts of a row read from files into the user's font folder, and
// removes a family of the user's own, asking first where something would be
// replaced or removed. The engine's catalogue learns each change at once.
class FontInstaller : public QObject {
    Q_OBJECT
public:
    FontInstaller(typeset::FontFamilies &families, QWidget *window);

    // Whether a command can act on the row, and if not, why.
    struct Offer {
        bool enabled = false;
        QString why;
    };
    Offer installOffer(const QString &row) const;
    Offer removeOffer(const QString &row) const;
    // The rows read from files, sorted.
    QStringList notInstalled() const;

    // What a command changed, for the rows; `fault` says what went wrong.
    struct Change {
        // Rows whose faces now live elsewhere, as when installed.
        QStringList changed;
        // Rows that show no more: a family removed, or a file's row of an
        // installed family once its faces joined that family.
        QStringList gone;
        QStringList faults;
    };
    Change install(const QStringList &rows);
    Change remove(const QString &row);

private:
    enum class Answer { Replace, KeepBoth, Cancel };
    Answer askAboutClashes(const InstallPlan &plan);

    typeset::FontFamilies &families_;
    QWidget *window_;
};

} // namespace windows
