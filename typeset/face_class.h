#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

struct stat;

namespace typeset {

class FreeTypeLibrary;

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
// small cache file, trusted only for files of the same size and time. GUI thread only.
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
    int facesRead() const { return facesRead_; }

private:
    struct Known {
        long long size = 0;
        long long seconds = 0;
        long nanoseconds = 0;
        Read read;
    };
    void load();
    std::optional<QHash<QByteArray, Known>> readCache() const;
    // stat() of a file, through the last folder asked about: a catalogue's files
    // come folder by folder, and the path walk was most of a warm read.
    bool status(const QByteArray &file, struct stat *status);
    Read read(const QByteArray &file, int index);

    QString cacheFile_;
    bool loaded_ = false;
    bool changed_ = false;
    std::unique_ptr<FreeTypeLibrary> library_;
    QHash<QByteArray, Known> known_;
    int facesRead_ = 0;
    QByteArray folder_;
    int folderDescriptor_ = -1;
};

} // namespace typeset
