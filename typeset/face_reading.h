#pragma once

#include "typeset/face_stream.h"

#include <QByteArray>
#include <QHash>
#include <memory>
#include <optional>

struct stat;

namespace typeset {

class FreeTypeLibrary;

// A file's size and modification time: what tells a face read earlier from one
// put in its place.
struct FileStamp {
    long long size = 0;
    long long seconds = 0;
    long nanoseconds = 0;
    static FileStamp of(const struct stat &status);
    // Nothing when the file is not there.
    static std::optional<FileStamp> of(const QByteArray &file);
    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

// The key of face `index` of `file`.
QByteArray faceKey(const QByteArray &file, int index);

// Faces opened only to read what they say of themselves, each from a descriptor
// of its own and closed when the reading is done. GUI thread only.
class FaceReader {
public:
    // A face open for reading; its file stays open as long as it does.
    class Opened {
    public:
        ~Opened();
        Opened(const Opened &) = delete;
        Opened &operator=(const Opened &) = delete;
        FT_Face face() const { return face_; }

    private:
        friend class FaceReader;
        Opened() = default;
        FaceStream stream_;
        FT_Face face_ = nullptr;
    };

    FaceReader();
    ~FaceReader();
    FaceReader(const FaceReader &) = delete;
    FaceReader &operator=(const FaceReader &) = delete;

    // Null when face `index` of `file` does not open.
    std::unique_ptr<Opened> open(const QByteArray &file, int index);
    // How many times a face was opened.
    int facesRead() const { return facesRead_; }

private:
    std::unique_ptr<FreeTypeLibrary> library_;
    int facesRead_ = 0;
};

// What was read of each face, for as long as its file keeps its stamp.
template <typename Value> class FaceMemo {
public:
    // What was read of face `key`, if its file still has `stamp`.
    std::optional<Value> find(const QByteArray &key, const FileStamp &stamp) const
    {
        const auto known = known_.constFind(key);
        if (known == known_.cend() || known->stamp != stamp)
            return std::nullopt;
        return known->value;
    }
    void insert(const QByteArray &key, const FileStamp &stamp, Value value)
    {
        known_.insert(key, Known{stamp, std::move(value)});
    }

private:
    struct Known {
        FileStamp stamp;
        Value value;
    };
    QHash<QByteArray, Known> known_;
};

} // namespace typeset
