#pragma once

#include <QByteArray>
#include <QTest>

// Skips a case for want of a font, a fixture, a tool or a display. The words
// it starts with are what CTest looks for to report the test as skipped
// rather than passed (see tests/CMakeLists.txt).
#define GLYPHORA_CANNOT_RUN_HERE(reason)                                                           \
    QSKIP(QByteArray("cannot run here: ").append(reason).constData())
