#pragma once

#include "typeset/character_map.h"
#include "typeset/sample_painter.h"
#include "windows/character_search.h"

#include <QFutureWatcher>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTimer;
class QToolButton;

namespace windows {

class CharacterGrid;
class CharacterGridModel;
class CharacterCellDelegate;

// The character the details show, large, drawn by the engine in the face.
class CharacterPreview : public QWidget {
    Q_OBJECT
public:
    CharacterPreview(typeset::SamplePainter &engine, QWidget *parent);
    void show(const QString &family, typeset::SampleStyle style, std::optional<char32_t> code);
    void setTypeSettings(const typeset::TypeSettings &settings);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    typeset::SamplePainter &engine_;
    QString family_;
    typeset::SampleStyle style_;
    typeset::TypeSettings settings_;
    std::optional<char32_t> code_;
};

// Every character of one face in a grid under its Unicode blocks, the one
// selected told of in full, found by name, code point or pasted text. It holds
// the face it was shown until showFamily() is called again.
class CharactersWindow : public QWidget {
    Q_OBJECT
public:
    CharactersWindow(QWidget *parent, typeset::SamplePainter &engine);
    ~CharactersWindow() override;

    // Shows every character of the face `family` is drawn in, in `style`, with
    // the engine's type settings; the search and the cell size stay.
    void showFamily(const QString &family, typeset::SampleStyle style);
    QString family() const { return family_; }
    // The character selected; nothing when no cell is.
    std::optional<char32_t> currentCharacter() const;

    // The axes and features the cells are drawn with, as the rows are.
    void setTypeSettings(const typeset::TypeSettings &settings);
    // The pixel size the rows draw at: the faces of a family left at that size stay open.
    std::function<double()> rowsPixelSize;

public slots:
    // Draws the cells again, after the type settings changed.
    void refresh();

signals:
    // Double-click, Enter or "Append to Sample": the character to add to the sample text.
    void appendToSample(const QString &text);
    // "Show Fonts With This Character": the characters to narrow the list to.
    void showFontsWith(const QString &characters);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class CopyForm { Character, CodePoint, HtmlEntity, Name };
    void buildControls();
    QAction *addCommand(const QString &name, const QString &text, const QKeySequence &keys);
    void startSearch();
    void searchFinished();
    void fill();
    void showDetails();
    void copy(CopyForm form);
    void zoom(int steps);

    typeset::SamplePainter &engine_;
    QString family_;
    typeset::SampleStyle style_;
    typeset::TypeSettings settings_;
    std::shared_ptr<const typeset::CharacterMap> map_;
    // How many characters of each Unicode block the face has.
    std::vector<int> blockCounts_;
    long noBlockCount_ = 0;
    std::optional<CharacterSearch> search_;
    QFutureWatcher<CharacterSearch> searching_;
    int searchGeneration_ = 0;
    bool faceLost_ = false;

    CharacterGridModel *model_ = nullptr;
    CharacterGrid *grid_ = nullptr;
    CharacterCellDelegate *delegate_ = nullptr;
    CharacterPreview *preview_ = nullptr;
    QLineEdit *txtSearch_ = nullptr;
    QLabel *lblFound_ = nullptr;
    QSpinBox *spnCellSize_ = nullptr;
    QCheckBox *chkWholeBlocks_ = nullptr;
    QLabel *lblFace_ = nullptr;
    QLabel *lblCodePoint_ = nullptr;
    QLabel *lblName_ = nullptr;
    QLabel *lblBlock_ = nullptr;
    QLabel *lblScript_ = nullptr;
    QLabel *lblCategory_ = nullptr;
    QLabel *lblGlyph_ = nullptr;
    QLabel *lblAdvance_ = nullptr;
    QTimer *searchDelay_ = nullptr;
    // The characters the search names one by one, by text or code point.
    QString asked_;
    QToolButton *btnShowFontsWithAsked_ = nullptr;
    std::vector<QAction *> cellCommands_;
};

// Opens the characters of `family` beside the main window, or shows them in the
// one already open: there is one at most, a child of `mainWindow` named "characters".
CharactersWindow *showCharacters(QWidget *mainWindow, typeset::SamplePainter &engine,
                                 const QString &family, typeset::SampleStyle style);

} // namespace windows
