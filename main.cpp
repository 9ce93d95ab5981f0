#include "windows/frm_glyphora.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    auto window = platform::Form::create<windows::FrmGlyphora>();
    return app.exec();
}
