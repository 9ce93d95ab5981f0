#pragma once

#include <QFrame>

class QLabel;

namespace windows {

// A strip along the bottom of the rows for what the program has to tell, such
// as a file it could not open. Hidden while there is nothing to say.
class NoteStrip : public QFrame {
    Q_OBJECT
public:
    explicit NoteStrip(QWidget *parent);

    // Adds lines to what it says, and shows.
    void addNotes(const QStringList &notes);
    // A line above the notes saying how far some work is; empty takes it away.
    void setProgress(const QString &line);
    QString text() const;

private:
    void showLines();

    QLabel *text_;
    QStringList notes_;
    QString progress_;
};

} // namespace windows
