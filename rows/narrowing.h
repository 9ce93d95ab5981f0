#pragma once

#include "rows/row_filter.h"
#include "typeset/type_settings.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;

namespace platform {
class PictureBox;
}

namespace model {
class SampleState;
}

namespace typeset {
class FamilyFacts;
class SamplePainter;
} // namespace typeset

namespace rows {

class FindField;
class RowTable;
class Scroller;
class Shortlist;
class ShowOnlyBar;

// Which rows show: the conditions of the Show only bar and of the find field,
// the filter that tests them, the facts of each family, the shortlist, and the
// features read in the background. It never moves a row; it says what shows.
class Narrowing : public QObject {
    Q_OBJECT
public:
    Narrowing(RowTable &table, const Shortlist &shortlist, const model::SampleState &sample,
              typeset::SamplePainter &engine, ShowOnlyBar *showOnlyBar, FindField *findField,
              QLabel *noMatch, Scroller &scroller, platform::PictureBox *picHolder);
    ~Narrowing() override;

    // Opens the bar, with how many rows support each script.
    void showOnly();
    // Opens the bar with "Has the characters" set to these alone, and narrows.
    void showFontsWith(const QString &characters);
    // Chooses the rows again, for the conditions as they are now.
    void narrow();
    Conditions conditions() const;
    // The conditions the rows shown were chosen by.
    const Conditions &applied() const { return applied_; }
    // The bar's count, and "No font matches" when nothing shows.
    void updateBar(int shown);
    // What narrowing knew is by row, and every row past a new one moved.
    void rowsAdded();

    void sampleChanged();
    void styleChanged();
    void typeSettingsChanged();
    void shortlistChanged();
    // The bar chose another script: its sample replaces the text, unless the
    // user typed one. Returns the text to show, or nothing to keep it.
    std::optional<QString> scriptSample(const QString &text);
    void setStartupSample(const QString &text) { startupSample_ = text; }
    // While near misses of a language show, what a row's face lacks of it
    // ("Hungarian: ő ű missing"); empty for a face that covers it.
    QString languageNote(const QString &family);

    // Collections: the families of a collection, by the collection's name.
    std::function<QStringList(const QString &collection)> collectionFamilies;
    // A collection's families changed: while it narrows, the rows are chosen again.
    void collectionsChanged();

signals:
    // The rows to show, by row; as built when no condition is on.
    void chosen(const std::vector<bool> &shown, bool asBuilt);
    // More of the rows' features were read, and none of them shows yet.
    void countChanged();

private:
    void capture();
    QString countedCharacters() const;
    // While `on`, keeps only the shortlisted rows of `shown`, and counts the
    // families of the shortlist that have a row.
    void narrowToShortlist(bool on, std::vector<bool> &shown);
    // Whether a row's face has every feature turned on; unknown until read.
    std::optional<bool> hasFeaturesSet(std::size_t row) const;
    // The scripts of a sample's text, worked out once for the text every row shows.
    const std::vector<typeset::Tag> &scriptsOf(const QString &text) const;
    mutable QString scriptsText_;
    mutable std::vector<typeset::Tag> scripts_;
    void readPendingFeatures();
    // The families whose faces the class condition reads, a few a turn.
    void readPendingClasses();
    std::vector<int> classesPending_;
    QTimer classesTimer_;

    RowTable &table_;
    const Shortlist &shortlist_;
    const model::SampleState &sample_;
    typeset::SamplePainter &engine_;
    ShowOnlyBar *showOnlyBar_;
    FindField *findField_;
    QLabel *noMatch_;
    Scroller &scroller_;
    platform::PictureBox *picHolder_;
    std::unique_ptr<typeset::FamilyFacts> facts_;
    std::unique_ptr<RowFilter> filter_;
    Conditions applied_;
    // Rows whose features are read a few at a time, while the interface runs.
    std::vector<std::size_t> featuresPending_;
    QTimer featuresTimer_;
    // The sample at start-up, and the last one a script put in: a text the user
    // typed is never replaced.
    QString startupSample_;
    QString scriptSample_;
    int script_ = -1;
    // The language the sample was last chosen for, and each face's note by family.
    QString language_;
    QHash<QString, QString> languageNotes_;
    void forgetLanguageNotes(const Conditions &wanted);

    // Collections: keeps only the rows of `shown` in the collection, if one is named.
    void narrowToCollection(const QString &collection, std::vector<bool> &shown);
    // By row, whether the collection named is among them, and the shortlist's
    // rows with how many of its families have one; empty until asked.
    QString collectionName_;
    std::vector<bool> collectionMembers_;
    std::vector<bool> shortlisted_;
    int shortlistInstalled_ = 0;
};

} // namespace rows
