#pragma once
// The check that a bench's two sides wrote the same file: on a difference it prints the first line that differs
// and both sizes, so the ratio is never taken over different work.
#include <QByteArray>
#include <QList>
#include <cstdio>

#include "platform/text/Cp932.h"

namespace doza::bench {

inline bool SameBytes(const QByteArray &system, const QByteArray &raw, qsizetype lines) {
    if (system == raw && system.count("\r\n") == lines)
        return true;
    const QList<QByteArray> a = system.split('\n'), b = raw.split('\n');
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) {
            std::fprintf(stderr, "line %lld differs:\n%s\n%s\n", qint64(i + 1), qPrintable(FromCp932(a[i])),
                         qPrintable(FromCp932(b[i])));
            break;
        }
    std::fprintf(stderr, "the two sides wrote different files (%lld and %lld bytes, %lld lines)\n",
                 qint64(system.size()), qint64(raw.size()), qint64(system.count("\r\n")));
    return false;
}

} // namespace doza::bench
