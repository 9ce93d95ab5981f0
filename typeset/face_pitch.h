#pragma once

#include <QByteArray>
#include <memory>

namespace typeset {

class FaceReader;
template <typename Value> class FaceMemo;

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
    int facesRead() const;

private:
    bool read(const QByteArray &file, int index);

    std::unique_ptr<FaceReader> reader_;
    std::unique_ptr<FaceMemo<bool>> known_;
};

} // namespace typeset
