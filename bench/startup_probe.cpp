// Starts a program and reports how long it takes until its centred 576x385
// window shows on the X server: with its first font row painted ("rows"), with
// a row's tag painted anywhere down the names ("tags", for a window that opens
// with a strip over the rows), or filled with its background ("window", for
// the floor program).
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

int countPixels(const QImage &image, QRgb color, int top = 0, int height = -1)
{
    int n = 0;
    const int bottom = height < 0 ? image.height() : top + height;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == color ? 1 : 0;
    return n;
}

// Whether a band of a tag's height, somewhere down the image, is mostly black.
bool holdsATag(const QImage &image, int tagHeight)
{
    for (int top = 0; top + tagHeight <= image.height(); top += tagHeight / 2)
        if (countPixels(image, 0xff000000, top, tagHeight) > image.width() * tagHeight / 2)
            return true;
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() < 2 || (args[0] != "rows" && args[0] != "tags" && args[0] != "window")) {
        QTextStream(stderr) << "usage: startup_probe rows|tags|window PROGRAM [ARGS...]\n";
        return 2;
    }
    const QString mode = args.takeFirst();
    const bool waitForRows = mode != "window";
    const bool anyTag = mode == "tags";
    const QString program = args.takeFirst();

    // A backdrop of a known colour, so nothing but the program's window can match.
    QWidget backdrop;
    backdrop.setStyleSheet(QStringLiteral("background: #336699"));
    backdrop.setGeometry(QGuiApplication::primaryScreen()->geometry());
    backdrop.show();
    QRect window(0, 0, 576, 385);
    window.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    constexpr int kTagHeight = 17;
    QRect probe = waitForRows ? QRect(window.topLeft() + QPoint(2, 34), QSize(113, kTagHeight))
                              : QRect(window.center() - QPoint(10, 10), QSize(20, 20));
    if (anyTag)
        probe.setBottom(window.bottom());
    for (;;) {
        app.processEvents();
        if (countPixels(grab(probe), kBackdrop) == probe.width() * probe.height())
            break;
        QThread::msleep(5);
    }

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer elapsed;
    elapsed.start();
    child.start(program, args);
    bool shown = false;
    while (!shown && elapsed.elapsed() < 60000 && child.state() != QProcess::NotRunning) {
        QThread::msleep(2);
        const QImage image = grab(probe);
        const int area = image.width() * image.height();
        if (anyTag)
            shown = holdsATag(image, kTagHeight);
        else if (waitForRows)
            shown = countPixels(image, 0xff000000) > area / 2;
        else
            shown = countPixels(image, image.pixel(0, 0)) == area && image.pixel(0, 0) != kBackdrop;
    }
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
