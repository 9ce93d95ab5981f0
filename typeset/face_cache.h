#pragma once

#include "typeset/face_choice.h"

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QHashFunctions>
#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>

namespace typeset {

class FaceFile;
class FreeTypeLibrary;
class OpenFace;
struct FaceDesign;

// A face file at one size and instance, drawn one way: what tells open faces apart.
struct FaceKey {
    FaceChoice choice;
    double pixelSize = 0;
    // FreeType's design coordinates, packed; empty for the face as it opens.
    QByteArray instance;

    friend bool operator==(const FaceKey &a, const FaceKey &b)
    {
        const FaceRendering &r = a.choice.rendering, &s = b.choice.rendering;
        return a.choice.file == b.choice.file && a.choice.index == b.choice.index &&
               a.pixelSize == b.pixelSize && a.instance == b.instance &&
               r.antialias == s.antialias && r.hinting == s.hinting && r.autohint == s.autohint &&
               r.embeddedBitmap == s.embeddedBitmap &&
               (r.embolden || a.choice.syntheticBold) == (s.embolden || b.choice.syntheticBold) &&
               a.choice.syntheticItalic == b.choice.syntheticItalic &&
               std::equal(r.matrix, r.matrix + 4, s.matrix);
    }
    friend size_t qHash(const FaceKey &key, size_t seed = 0)
    {
        return qHashMulti(seed, key.choice.file, key.choice.index, key.pixelSize, key.instance);
    }
};

// The faces drawn lately, least recently used closed first, and the files that
// would not open. The sizes of one file at one instance share its open face,
// which closes with the last of them.
class FaceCache {
public:
    explicit FaceCache(std::size_t capacity);
    ~FaceCache();
    FaceCache(const FaceCache &) = delete;
    FaceCache &operator=(const FaceCache &) = delete;

    // The face open for this choice at this size and instance (of FreeType's
    // design coordinates, packed; empty for the face as it opens); null when it
    // does not open, or when its file changed since (it is closed then). The face
    // stays open until a later call closes it. Each instance is opened as a file of its own.
    OpenFace *face(const FaceChoice &choice, double pixelSize, const QByteArray &instance = {});
    // Whether the face is open, without counting as a use of it.
    bool holds(const FaceChoice &choice, double pixelSize, const QByteArray &instance = {}) const
    {
        return faces_.contains(FaceKey{choice, pixelSize, instance});
    }
    // What the face offers to be set with, read from it open, or opened for the
    // purpose and closed again; nothing when it does not open.
    std::optional<FaceDesign> design(const FaceChoice &choice, double pixelSize);
    // Closes every size and instance of the face file but those at
    // `keptPixelSize`, as when what drew it has moved on while something else
    // still draws it at that size; the next draw opens it again.
    void close(const QByteArray &file, int index, double keptPixelSize = -1);
    std::size_t openFaces() const { return std::size_t(faces_.size()); }
    // The files open for them: one for all the sizes of a file at one instance.
    std::size_t openFiles() const;
    // The faces kept open: as many as asked, or fewer when the process's limit on
    // open files leaves room for fewer.
    std::size_t capacity() const;

private:
    // The face open at the instance drawn before, moved to this key's; null
    // when there is none.
    OpenFace *takeOver(const FaceKey &key);
    // The size asked for, drawn from its file's open face when another size
    // holds it, else from the file opened anew.
    std::unique_ptr<OpenFace> open(const FaceKey &key);
    // The bytes of the files closed since this was last asked, their entries cleared.
    qint64 closedFileBytes();
    // Gives malloc's free blocks back once enough faces or files have closed.
    void trimWhenDue(int facesClosed);

    struct FileKey {
        QByteArray file;
        int index;
        QByteArray instance;
        friend bool operator==(const FileKey &, const FileKey &) = default;
        friend size_t qHash(const FileKey &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.file, key.index, key.instance);
        }
    };

    std::unique_ptr<FreeTypeLibrary> library_;
    std::size_t asked_;
    QCache<FaceKey, OpenFace> faces_;
    struct FileHeld {
        std::weak_ptr<FaceFile> file;
        qint64 bytes = 0;
    };
    // The files the faces above were drawn from; an entry outlives its file until
    // the next face opened clears the lapsed ones.
    QHash<FileKey, FileHeld> files_;
    // By face as it opens: the instance it was last opened at. Every row draws
    // one instance of a face at a time, so the one before is taken over for the
    // next, as a slider moves, rather than a face opened again.
    QHash<FaceKey, QByteArray> lastInstance_;
    static constexpr qsizetype kInstancesRemembered = 4096;
    // Files that would not open, with the size and time they had: tried again only once changed.
    QCache<FaceKey, QByteArray> failed_{4096};
    static constexpr int kClosedPerTrim = 16;
    // A CJK file of 16 MB leaves 2.6 MiB of tables behind it, in blocks malloc
    // keeps: files this large in all, closed, are given back at once.
    static constexpr qint64 kClosedBytesPerTrim = 8 << 20;
    int closedSinceTrim_ = 0;
    qint64 closedBytesSinceTrim_ = 0;
};

} // namespace typeset
