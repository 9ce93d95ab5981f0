#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

namespace typeset {
class FontFamilies;
}

namespace windows {

// What opening font files gave: the families they added, and one line for each
// file that added nothing, as said on standard error. Past a few files with
// the same fault, one line counts them.
struct OpenedFiles {
    QStringList families;
    QStringList problems;
};

// Adds the families of the font files named, and of those under the folders
// named, to `families`. A folder's files that are no font are counted, one
// line a folder; any other fault is said for its file, as for a FIFO, socket or
// device, which is never opened, or a WOFF refused for what it would inflate to.
OpenedFiles openFontFiles(typeset::FontFamilies &families, const QStringList &paths);

// The path of a dropped file: a file: URL with no host or "localhost", which
// names this machine as well (RFC 8089). Nothing for any other URL.
std::optional<QString> localPath(const QUrl &url);

// Opens font files as openFontFiles() does, reading them on a thread of its own
// so the window keeps answering; files dropped while it reads wait their turn.
class FontFileReader : public QObject {
    Q_OBJECT
public:
    FontFileReader(std::shared_ptr<typeset::FontFamilies> families, QObject *parent);
    ~FontFileReader() override;

    void open(const QStringList &paths);
    bool reading() const { return reader_.joinable(); }

signals:
    // How far the reading is, as a line for the note strip; empty once done.
    void progressed(const QString &line);
    // On the interface thread, with the families added to the list already.
    void opened(const windows::OpenedFiles &opened);

private:
    struct Job;
    void startNext();
    void finish(const std::shared_ptr<Job> &job);

    std::shared_ptr<typeset::FontFamilies> families_;
    QList<QStringList> waiting_;
    std::thread reader_;
    std::atomic<bool> stopping_ = false;
};

} // namespace windows
