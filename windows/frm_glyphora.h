#pragma once

#include "platform/form.h"

#include <memory>
#include <vector>

class QContextMenuEvent;
class QHelpEvent;
class QKeyEvent;

namespace platform {
class CheckBox;
class ColorDialog;
class CommandButton;
class FindField;
class Label;
class ListBox;
class PictureBox;
class TextBox;
class VScrollBar;
} // namespace platform

namespace windows {

class FrmGlyphoraSplash;

// The main window: the sample controls across the top and, below them, one
// row per display font. The handler bodies live beside their subject, in
// rows/ (building and scrolling the rows) and samples/ (the sample controls).
class FrmGlyphora : public platform::Form {
    Q_OBJECT
public:
    FrmGlyphora();
    ~FrmGlyphora() override;

    platform::CommandButton *cmdBackround;
    platform::ColorDialog *cDialog;
    platform::CommandButton *cmdFontColor;
    platform::ListBox *lstFonts;
    platform::CheckBox *chkUnderline;
    platform::CheckBox *chkItalic;
    platform::CheckBox *chkBold;
    platform::TextBox *txtPreviewtext;
    platform::PictureBox *picMainHolder;
    platform::VScrollBar *VScroll;
    platform::PictureBox *picHolder;
    platform::ControlArray<platform::Label> *lblFontItem;
    platform::ControlArray<platform::Label> *lblFontLabel;
    platform::Label *lblSTD;

    FrmGlyphoraSplash *splash() const { return splash_.get(); }

protected:
    void formLoad() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void listFonts();
    void adjustScrolls();
    void fitScrollPage();
    double stepTwips() const;
    double viewportTwips() const;
    bool scrollByKey(const QKeyEvent &key);
    void scrollRowToTop(const platform::Label &tag);
    void scrollLastRowIntoView();

    void showFind();
    void findFont();
    void findAgain(int direction);
    void closeFind();

    // The full name of the font whose row is at `point` on the panel, or empty.
    QString fontNameAt(const QPoint &point) const;
    void showRowToolTip(const QHelpEvent &event);
    void showRowMenu(const QContextMenuEvent &event);

    void chkBoldClick();
    void chkItalicClick();
    void chkUnderlineClick();
    void txtPreviewtextChange();
    void cmdBackroundClick();
    void cmdFontColorClick();
    void vScrollChange();
    void vScrollScroll();

    std::unique_ptr<FrmGlyphoraSplash> splash_;
    platform::FindField *findField_;
    struct FoundRow {
        int place; // among the rows, which skip any that failed to load
        const platform::Label *tag;
    };
    // The rows whose names hold the find field's text, in order.
    std::vector<FoundRow> matches_;
    // The place of the row the last search went to.
    int foundRow_ = -1;
};

} // namespace windows
