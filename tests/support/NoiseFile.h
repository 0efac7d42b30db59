#pragma once
// A database file overwritten with random bytes: the damaged file of the tests.
#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

namespace doza::test {

// Replaces the file by `size` bytes drawn from `seed`; false when it cannot be written.
inline bool WriteNoiseFile(const QString &path, int size = 8192, quint32 seed = 1) {
    QByteArray noise(size, '\0');
    QRandomGenerator gen(seed);
    for (char &c : noise)
        c = static_cast<char>(gen.bounded(256));
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(noise) == noise.size();
}

} // namespace doza::test
