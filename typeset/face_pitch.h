#pragma once

#include <QByteArray>
#include <QHash>
#include <memory>

namespace typeset {

class FreeTypeLibrary;

// Whether faces are fixed-pitch, read from the faces themselves: fontconfig says
// nothing of a face with a few glyphs of other widths, as most monospaced faces
// with box drawing, arrows or ideographs have. Each face is read once, and again
// only when its file changes. GUI thread only.
class FacePitch {
public:
    FacePitch();
    ~FacePitch();
    FacePitch(const FacePitch &) = delete;
    FacePitch &operator=(const FacePitch &) = delete;

    // The one kept for the run, which every list of facts asks.
    static FacePitch &ofTheRun();

    // Whether face `index` of `file` says it is fixed-pitch (the fixed-pitch flag
    // of its post table or Type 1 font information, or PANOSE's monospaced
    // proportion), or has one advance for every printable ASCII character;
    // false when it does not open.
    bool fixedPitch(const QByteArray &file, int index);
    // How many times a face was opened to answer.
    int facesRead() const { return facesRead_; }

private:
    // What was read of a face, and of its file then.
    struct Known {
        long long size = 0;
        long long seconds = 0;
        long nanoseconds = 0;
        bool fixed = false;
    };
    bool read(const QByteArray &file, int index);

    std::unique_ptr<FreeTypeLibrary> library_;
    QHash<QByteArray, Known> known_;
    int facesRead_ = 0;
};

} // namespace typeset
