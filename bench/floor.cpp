// The least any Qt font viewer must do before its window is up: start Qt, ask
// for the font families, and show an empty window of Glyphora's size.
#include <QApplication>
#include <QFontDatabase>
#include <QScreen>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList families = QFontDatabase::families();
    QWidget window;
    window.setWindowTitle(QStringLiteral("floor: %1 families").arg(families.size()));
    window.resize(576, 385);
    QRect frame = window.frameGeometry();
    frame.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    window.move(frame.topLeft());
    window.show();
    return app.exec();
}
