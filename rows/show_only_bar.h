#pragma once

#include "rows/row_filter.h"

#include <QFrame>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QMenu;
class QScrollArea;

namespace rows {

// The strip above the rows that narrows them to the fonts that fit: a few
// facts to tick and a script to choose. With conditions on and the strip put
// away, it shrinks to the count and "Show All", so a narrowed list never passes
// for the whole one.
class ShowOnlyBar : public QFrame {
    Q_OBJECT
public:
    explicit ShowOnlyBar(QWidget *parent);

    // Everything but the name, which the find field gives.
    Conditions conditions() const;
    // Turns every condition off, without a signal.
    void clear();
    // The script entries, with how many rows support each.
    void setScriptCounts(const std::vector<int> &counts);
    // Ticks "Has the characters" with these in its field, without a signal.
    void setCharacters(const QString &characters);
    // "51 of 1,547 fonts", and "checking 12 more" while some are not known yet.
    void setCount(int shown, int total, int checking = 0);
    // "5 of 7 on the shortlist are installed" under the count, while some are not.
    void setShortlistCount(int installed, int listed);
    // "38 of 1,582 fonts have ő": the characters the count is said of, or none.
    void setCountedCharacters(const QString &characters);
    // Opened whole, or shrunk to the count.
    void setOpen(bool open);
    // The height below the top controls that the rows and strips share, and a
    // row's pitch there, in pixels: they bound how tall the open bar grows.
    void setRoom(int room, int rowPitch);
    QSize sizeHint() const override;
    bool isOpen() const { return open_; }
    void focusFirst();
    // Rows that cannot draw the text show their own script's sample; remembered.
    bool ownSamples() const;

    // Collections: the "Collection" choice, the shortlist first, then each
    // collection by name with whether it is smart; the choice stays by name.
    void setCollections(const std::vector<std::pair<QString, bool>> &collections);
    // Sets the boxes and choices to these conditions, as a smart collection
    // re-applies them, and says it changed.
    void applyConditions(const Conditions &conditions);

signals:
    void ownSamplesToggled(bool on);
    void changed();
    void showAll();
    void closed();
    void escaped();
    // Its height may have changed, with the interface font or its count.
    void layoutChanged();
    // Collections: what the Collections menu asks for, and a smart one chosen.
    void saveAsCollection();
    void renameCollection(const QString &name);
    void deleteCollection(const QString &name);
    void exportCollection(const QString &name);
    void importCollection();
    void smartCollectionChosen(const QString &name);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    std::vector<QCheckBox *> conditionBoxes() const;
    QWidget *buildViewLine();
    QWidget *buildChoices();
    void setReadingOrder();
    int mostHeight() const;
    // All but the count's line, scrolled when the room is short.
    QWidget *body_;
    QScrollArea *scroll_;
    int room_ = 0;
    int rowPitch_ = 0;

    // The language choice, and whether near misses show.
    void addLanguageChoice();
    void fillLanguages();
    void languageConditions(Conditions &conditions) const;
    void clearLanguage();
    void showLanguageChoice(bool open);
    QComboBox *language_;
    QCheckBox *nearMisses_;
    // The family view, remembered between runs, and the weight and width ranges.
    void buildFamilyControls();
    void showRanges();
    void familyConditions(Conditions &conditions) const;
    void clearFamilyControls();
    QCheckBox *familyView_;
    QToolButton *ranges_;
    QComboBox *lightest_;
    QComboBox *boldest_;
    QComboBox *narrowest_;
    QComboBox *widest_;

    QWidget *conditionsRow_;
    QCheckBox *drawsSample_;
    QCheckBox *monospace_;
    QCheckBox *variable_;
    QCheckBox *colour_;
    QCheckBox *realItalic_;
    QCheckBox *hasFeatures_;
    QCheckBox *shortlisted_;
    QCheckBox *hasCharacters_;
    QLineEdit *characters_;
    QCheckBox *installedTwice_;
    QCheckBox *openedFromFiles_;
    QLabel *scriptLabel_;
    QComboBox *script_;
    QLabel *count_;
    int shortlistInstalled_ = 0;
    int shortlistListed_ = 0;
    QString countedCharacters_;
    QPushButton *showAll_;
    QToolButton *close_;
    bool open_ = false;
    // The class of design chosen, and own samples.
    QComboBox *faceClass_ = nullptr;
    QCheckBox *ownSamples_ = nullptr;

    // Collections.
    void buildCollectionChoice();
    void fillCollectionsMenu();
    QString chosenCollection() const;
    QComboBox *collection_ = nullptr;
    QToolButton *collectionsButton_ = nullptr;
    QMenu *collectionsMenu_ = nullptr;
    std::vector<std::pair<QString, bool>> collections_;
};

} // namespace rows
