#pragma once
// How far the archive readers of this folder let one entry unpack, before any byte of it is written: into the
// free room of the target (what the entries before it take counted), and, above 64 MiB, to at most 256 times
// its packed size. Real files of this system stay well inside; a small archive stating gigabytes does not.
// The LZH writer stores an entry that would pack tighter, so every set it writes unpacks within the bound.
#include <QString>
#include <QtGlobal>

namespace doza {

inline constexpr qint64 kArchiveRatioFloor = qint64(64) << 20;
inline constexpr qint64 kArchiveMaxRatio = 256;

inline bool ArchiveRatioAllowed(qint64 unpacked, qint64 packed) {
    return unpacked <= kArchiveRatioFloor || unpacked / kArchiveMaxRatio <= packed;
}

// Free bytes at a folder as extraction counts them (-1 = cannot be told); SetZipRoomForTests sets its own.
qint64 ArchiveRoomAt(const QString &folder);

// The text of a byte count in MB, rounded up.
inline QString ArchiveMegabytes(qint64 bytes) {
    return QString::number((bytes + (1 << 20) - 1) >> 20) + QStringLiteral("MB");
}

} // namespace doza
