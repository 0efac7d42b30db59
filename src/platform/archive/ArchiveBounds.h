#pragma once
// How far the archive readers of this folder let one entry unpack, before any byte of it is written: into the
// free room of the target (what the entries before it take counted), and, above 64 MiB, to at most 256 times
// its packed size. Real files of this system stay well inside; a small archive stating gigabytes does not.
// The whole of one archive is bounded too, so that many entries each inside the bound do not add up to a bomb:
// at most 512 MiB plus 256 times the archive's size. The floor is added rather than taken as the larger, so that
// an entry stored as it is never breaks the bound.
// The LZH writer stores an entry that would pack tighter than either bound, so every set it writes unpacks.
#include <QString>
#include <QtGlobal>

namespace doza {

inline constexpr qint64 kArchiveRatioFloor = qint64(64) << 20;
inline constexpr qint64 kArchiveMaxRatio = 256;

inline bool ArchiveRatioAllowed(qint64 unpacked, qint64 packed) {
    return unpacked <= kArchiveRatioFloor || unpacked / kArchiveMaxRatio <= packed;
}

inline constexpr qint64 kArchiveTotalFloor = qint64(512) << 20;

// The bytes one archive of archiveBytes may unpack to in all.
qint64 ArchiveTotalLimit(qint64 archiveBytes);
inline bool ArchiveTotalAllowed(qint64 unpacked, qint64 archiveBytes) {
    return unpacked <= ArchiveTotalLimit(archiveBytes);
}
// Tests: the floor of the whole-archive bound (0 or less = kArchiveTotalFloor).
void SetArchiveTotalFloorForTests(qint64 bytes);

// Free bytes at a folder as extraction counts them (-1 = cannot be told); SetZipRoomForTests sets its own.
qint64 ArchiveRoomAt(const QString &folder);

// The text of a byte count in MB, rounded up.
inline QString ArchiveMegabytes(qint64 bytes) {
    return QString::number((bytes + (1 << 20) - 1) >> 20) + QStringLiteral("MB");
}

// The refusal of an archive that would unpack to at least `unpacked` bytes in all.
QString ArchiveTotalRefusal(qint64 unpacked, const QString &archive);

} // namespace doza
