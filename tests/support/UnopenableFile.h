#pragma once
// A file that is there but that even root cannot open for reading: a write-only kernel attribute. Empty when
// the machine offers none (the caller skips).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace doza::test {

inline QString UnopenableFile() {
    QStringList candidates{QStringLiteral("/sys/bus/pci/rescan")};
    for (const QFileInfo &bus : QDir(QStringLiteral("/sys/bus")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        candidates << bus.filePath() + QStringLiteral("/drivers_probe");
    for (const QString &path : candidates) {
        QFile file(path);
        if (QFileInfo(path).isFile() && !file.open(QIODevice::ReadOnly))
            return path;
    }
    return QString();
}

} // namespace doza::test
