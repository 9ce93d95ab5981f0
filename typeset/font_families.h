#pragma once

#include "typeset/face_choice.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

struct _FcConfig;
struct _FcPattern;
struct _FcFontSet;

namespace typeset {

// The families of the installed fonts, listed by fontconfig once. Choosing a face
// compares only the faces of the family asked for, so its cost does not grow
// with the number of fonts installed.
class FontFamilies {
    Q_DECLARE_TR_FUNCTIONS(typeset::FontFamilies)

public:
    // Over fontconfig's current configuration.
    FontFamilies();
    // Over the configuration in this file alone; no families if it does not load.
    explicit FontFamilies(const QString &configFile);
    ~FontFamilies();
    FontFamilies(const FontFamilies &) = delete;
    FontFamilies &operator=(const FontFamilies &) = delete;

    // Every family name once, in no particular order.
    QStringList names() const;
    bool contains(const QString &family) const { return faces_.contains(family); }
    // The face fontconfig prefers among the family's own faces, with its rendering
    // settings at `pixelSize`; nothing when no such family is listed.
    std::optional<FaceChoice> choose(const QString &family, bool bold, bool italic,
                                     double pixelSize) const;

    // A weight (OpenType's 1 to 1000) and a width (percent of normal) to match
    // among a family's static faces, as fontconfig matches FC_WEIGHT and FC_WIDTH;
    // a value below 0 is left to the style.
    struct Nearest {
        double weight = -1;
        double width = -1;
    };
    // The face nearest to `nearest` among the family's faces, where it has no
    // variable face; otherwise as choose() picks.
    std::optional<FaceChoice> chooseNearest(const QString &family, bool bold, bool italic,
                                            double pixelSize, Nearest nearest) const;
    bool hasVariableFace(const QString &family) const { return withVariableFace_.contains(family); }
    // Each row named by a legacy name of a typographic family that has a row of
    // its own, with that family's row: fontconfig lists a face's typographic
    // family (name IDs 16 or 21) before the legacy one (ID 1).
    QHash<QString, QString> typographicFamilies() const;
    // The family's styles, each once, in the order its faces are listed.
    QStringList styles(const QString &family) const;

    // A face as fontconfig lists it, with what fontconfig read of it at scan time.
    struct ListedFace {
        QByteArray file;
        int index = 0;
        QString style;
        QString foundry;
        // Sorted language codes.
        QStringList languages;
        bool colour = false;
        // Slant, weight and width, by which faces are listed.
        std::tuple<int, double, int> order;
    };
    // The family's faces, each face of a file once however many named instances
    // it has, in a stable order; none when no such family is listed.
    std::vector<ListedFace> listedFaces(const QString &family) const;
    // What reading one font file gave. A family that is installed already keeps
    // its installed faces; the file's faces of it are a family of their own,
    // named by fileRowName(), so the two can be compared.
    struct FileFamilies {
        QString path;
        bool isFont = false;
        // Families new to the list; a file read before adds none.
        QStringList added;
    };
    // Lists the faces of these files, every face of a collection, beside the
    // installed ones; the files are read two at a time.
    std::vector<FileFamilies> addFiles(const QStringList &paths);
    // The same in two steps: reading, which may run on another thread and stops
    // once `goOn`, told how many files are read, says so; and listing what was read.
    struct FilesRead;
    std::shared_ptr<FilesRead> readFiles(const QStringList &paths,
                                         const std::function<bool(qsizetype)> &goOn) const;
    std::vector<FileFamilies> addFiles(const FilesRead &read);
    // One file of a style that is installed in more than one.
    struct InstalledCopy {
        QByteArray file;
        int index = 0;
        // fontconfig's font version, the head table's revision: "2.037".
        QString version;
        // The one fontconfig gives applications that ask for the family and style.
        bool given = false;
    };
    struct InstalledStyle {
        QString style;
        std::vector<InstalledCopy> copies;
    };
    // The installed family's styles that more than one file has, each file
    // once, from what fontconfig read of them; none for a family read from files.
    std::vector<InstalledStyle> installedMoreThanOnce(const QString &family) const;
    // Whether there is any such style, without asking which copy fontconfig gives.
    bool isInstalledMoreThanOnce(const QString &family) const;
    // The file a family was read from, or empty for an installed family.
    QString fileOf(const QString &family) const { return fileOf_.value(family); }
    // Every family read from files, in no particular order.
    QStringList fileRows() const { return fileOf_.keys(); }
    // The name of the row for a file's faces of a family installed already.
    static QString fileRowName(const QString &family);
    // A row's name as the user reads it: a file row of an installed family
    // says "file" in the user's language, while the row keeps its own name.
    QString shownName(const QString &row) const;
    // The family a row's name stands for: itself, but for a file row of an
    // installed family.
    QString familyName(const QString &row) const { return realName_.value(row, row); }
    // Every file of the family's faces, each once, in the order listed.
    QStringList filesOf(const QString &family) const;

    // Files read from were copied (from, to) into the user's font folder, and
    // `replaced` files of installed faces gave way to them. The families read
    // from them become installed; a file row of an installed family joins it.
    struct Installed {
        // Rows now installed, as they were named.
        QStringList installed;
        // File rows whose faces joined the installed family of their name.
        QStringList joined;
    };
    Installed filesInstalled(const QList<QPair<QString, QString>> &copies,
                             const QStringList &replaced);
    // These files are gone: their faces are dropped, and the families left with
    // none are returned. `row` is the one they were removed from, where their
    // faces say which other rows list them.
    QStringList filesRemoved(const QStringList &files, const QString &row = {});
    // The font folders the configuration names, as it resolved them.
    QStringList fontFolders() const;

private:
    // The rows that may list `files`: the rows their faces in `near` are named
    // in, and every row read from files; every row when `near` lacks one.
    QStringList rowsListing(const QSet<QByteArray> &files, const QStringList &near) const;
    friend class FamilyFacts;
    void load();
    void addFamily(const QString &family, const std::vector<_FcPattern *> &faces);

    _FcConfig *config_ = nullptr;
    // Each family's faces, in fontconfig's own set so it can match over them.
    QHash<QString, _FcFontSet *> faces_;
    // The families with a variable face, which the sets above may leave out.
    QSet<QString> withVariableFace_;
    // Those whole variable faces, referenced: their weights and widths are ranges.
    QHash<QString, std::vector<_FcPattern *>> variableFaces_;
    QHash<QString, QString> fileOf_;
    QHash<QString, QString> realName_;
    QSet<QString> filesRead_;
};

} // namespace typeset
