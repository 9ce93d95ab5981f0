// Starts a program and reports how long it takes until its centred 576x385
// window shows on the X server: with its first font row painted ("rows"), or
// filled with its background ("window", for the floor program).
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTextStream>
#include <QThread>
#include <QWidget>

namespace {

// The same colour as the style sheet in main(), with full alpha; the two must change together or
// the wait for the backdrop never ends.
constexpr QRgb kBackdrop = 0xff336699;

QImage grab(const QRect &rect)
{
    // RGB32 pixels read back with alpha 0xff, which lets countPixels() compare them exactly with
    // opaque constants.
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

int countPixels(const QImage &image, QRgb color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == color ? 1 : 0;
    return n;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() < 2 || (args[0] != "rows" && args[0] != "window")) {
        QTextStream(stderr) << "usage: startup_probe rows|window PROGRAM [ARGS...]\n";
        return 2;
    }
    const bool waitForRows = args.takeFirst() == "rows";
    const QString program = args.takeFirst();

    // A backdrop of a known colour, so nothing but the program's window can match.
    QWidget backdrop;
    backdrop.setStyleSheet(QStringLiteral("background: #336699"));
    backdrop.setGeometry(QGuiApplication::primaryScreen()->geometry());
    backdrop.show();
    QRect window(0, 0, 576, 385);
    window.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    // Both areas assume the program centres itself as computed here. On a 1920x1080 screen with
    // nothing reserved, the window's corner is (672, 347), so the rows strip starts at (674, 381).
    const QRect probe = waitForRows ? QRect(window.topLeft() + QPoint(2, 34), QSize(113, 17))
                                    : QRect(window.center() - QPoint(10, 10), QSize(20, 20));
    for (;;) {
        app.processEvents();
        if (countPixels(grab(probe), kBackdrop) == probe.width() * probe.height())
            break;
        QThread::msleep(5);
    }

    QProcess child;
    // Only the child's errors pass through, which keeps its output away from the figure printed on
    // stdout.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer elapsed;
    // Started before the child, so launching the process counts too.
    elapsed.start();
    child.start(program, args);
    bool shown = false;
    // Gives up after a minute, or as soon as the child exits.
    while (!shown && elapsed.elapsed() < 60000 && child.state() != QProcess::NotRunning) {
        QThread::msleep(2);
        const QImage image = grab(probe);
        const int area = image.width() * image.height();
        // Rows count as painted once over half the strip is pure black: 961 of 113 x 17 = 1921
        // pixels at one image pixel per unit. The other mode wants one even colour that is not the
        // backdrop's.
        if (waitForRows)
            shown = countPixels(image, 0xff000000) > area / 2;
        else
            shown = countPixels(image, image.pixel(0, 0)) == area && image.pixel(0, 0) != kBackdrop;
    }
    // Read before the kill, so shutting the child down adds nothing.
    const qint64 ms = elapsed.elapsed();
    child.kill();
    child.waitForFinished();
    if (!shown) {
        QTextStream(stderr) << "the window never showed\n";
        return 1;
    }
    QTextStream(stdout) << ms << '\n';
    return 0;
}
