#include "windows/application_identity.h"

#include "version.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

namespace windows {

namespace {

void printLine(std::FILE *stream, const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stream);
}

} // namespace

void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(QString::fromLatin1(glyphora::kInternalName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(glyphora::kDisplayVersion));
    QGuiApplication::setApplicationDisplayName(QString::fromLatin1(glyphora::kProductName));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(glyphora::kDesktopId));
}

QIcon programIcon()
{
    QIcon icon;
    for (const QFileInfo &image : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files))
        icon.addFile(image.filePath());
    return icon;
}

std::optional<int> answerCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QString program = QString::fromLatin1(glyphora::kInternalName);

    QString error;
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        error =
            QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
    if (!error.isEmpty()) {
        printLine(stderr, QStringLiteral("%1: %2 Try '%1 --help'.").arg(program, error));
        return 2;
    }
    if (parser.isSet(help)) {
        printLine(stdout, QStringLiteral("%1. Usage: %2 [--help | --version]")
                              .arg(QString::fromLatin1(glyphora::kDescription), program));
        return 0;
    }
    if (parser.isSet(version)) {
        printLine(stdout,
                  QStringLiteral("%1 %2").arg(QString::fromLatin1(glyphora::kProductName),
                                              QString::fromLatin1(glyphora::kDisplayVersion)));
        return 0;
    }
    return std::nullopt;
}

} // namespace windows
