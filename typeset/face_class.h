#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace typeset {

class FaceReader;

// What kind of design a face is, for the Show only bar; monospace is a fact of
// its own, as a face is monospaced and also serif or sans serif.
enum class FaceClass : std::uint8_t {
    Unclassified,
    Serif,
    SansSerif,
    SlabSerif,
    Script,
    Display,
    Symbols,
};
constexpr int kFaceClassCount = int(FaceClass::Symbols) + 1;

// The class of each face file, read from what the face says of itself (PANOSE,
// the OS/2 family class, a symbol cmap) or, where it says nothing, measured
// from the outlines of I, l, H and o. Each face is read once and kept in a
// small cache file with its file's size and time, and with its folder's time:
// the faces of a folder whose time has not changed are trusted as they are, as
// fontconfig trusts its own cache, so a file rewritten in place keeps its class
// until something in its folder is added, removed or replaced. GUI thread only.
class FaceClasses {
public:
    // `cacheFile` empty keeps what is read for the run only.
    explicit FaceClasses(QString cacheFile);
    ~FaceClasses();
    FaceClasses(const FaceClasses &) = delete;
    FaceClasses &operator=(const FaceClasses &) = delete;

    // The one kept for the run, with its file under $XDG_CACHE_HOME/glyphora.
    static FaceClasses &ofTheRun();
    static QString defaultCacheFile();

    // What a face says of its class, if anything, and what its outlines show.
    struct Read {
        std::optional<FaceClass> said;
        FaceClass measured = FaceClass::Unclassified;
        FaceClass faceClass() const { return said.value_or(measured); }
        friend bool operator==(const Read &, const Read &) = default;
    };
    // What was read of face `index` of `file`, when it is known without
    // opening it; nothing when it must be read.
    std::optional<Read> known(const QByteArray &file, int index);
    // The same, reading the face when it is not known; Unclassified when it does not open.
    Read classOf(const QByteArray &file, int index);
    // Writes what was read since the cache file was loaded, if anything.
    void save();
    // How many times a face was opened to answer.
    int facesRead() const;

private:
    struct Folder;
    struct Folders;
    void load();
    static std::optional<Folders> readCache(const QString &cacheFile);
    void merge(Folders theirs);
    // The folder's faces, checked against the folder's time on the first ask of
    // the run; null when the folder is not there.
    Folder *checked(const QByteArray &folder);
    Read read(const QByteArray &file, int index);

    QString cacheFile_;
    bool loaded_ = false;
    bool changed_ = false;
    std::unique_ptr<FaceReader> reader_;
    std::unique_ptr<Folders> folders_;
};

} // namespace typeset
