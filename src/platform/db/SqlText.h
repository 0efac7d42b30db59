#pragma once
#include <QByteArray>
#include <QString>
#include <cstddef>

namespace doza {

// A statement text as the pool looks it up: its UTF-8 bytes and their hash made once, so a text kept with a
// layout is found again without converting or hashing it.
struct SqlText {
    QByteArray utf8;
    size_t hash = 0;

    SqlText() = default;
    explicit SqlText(const QString &sql);
    bool isEmpty() const { return utf8.isEmpty(); }
};

} // namespace doza
