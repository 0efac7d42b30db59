#pragma once
// One archive a test hands to a reader, and the refusal it expects.
#include <QByteArray>
#include <QString>

#include "platform/archive/ZipArchive.h"

namespace doza::test {

struct RefusedArchive {
    const char *what;
    QByteArray bytes;
    ZipErrorKind kind;
    QString message;
};

} // namespace doza::test
