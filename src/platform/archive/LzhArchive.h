#pragma once
// LZH archives (the decrypted archives of the older checking-system discs), read only. Entry names are
// stored as CP932 bytes and converted; names inside the program use "/" between folders. The results are
// those of the ZIP reader (ZipArchive.h).
#include <QIODevice>
#include <QString>
#include <QStringList>

#include "platform/archive/ZipArchive.h"

namespace doza {

// Extracts every entry into the folder (made when missing), keeping the stored folders and overwriting
// existing files. A name that is absolute or climbs out of the folder (SafeZipEntryPath) refuses the whole
// archive; so do two file entries of one name (one would replace the other), a broken or cut header, an entry
// whose data is short, long or fails its CRC-16, a packing method this reader does not unpack (Unsupported), and
// an entry stating more than the room left or the ratio of ArchiveBounds.h allow (checked
// before it is unpacked); entries stating more in all than the whole archive's bound unpack none of them. Entries
// unpack under temporary names and replace their files only when all are whole: a failure leaves no file of the archive
// behind. The message says what failed and names the entry (or the archive, as shownName when one is given). `written`
// receives the full paths of the files written.
ZipResult ExtractLzhArchive(const QString &archivePath, const QString &targetFolder, QStringList *written = nullptr,
                            const QString &shownName = QString());

// Reads the whole archive from its start as ExtractLzhArchive does and writes nothing: every name, length,
// ratio and CRC-16 checked. shownName names the archive in messages.
ZipResult VerifyLzhArchive(QIODevice &archive, const QString &shownName);

// The CRC-16 the format keeps per entry (polynomial 0x8005, reflected, starting at 0), continued from crc.
quint16 LzhCrc16(const char *data, qsizetype size, quint16 crc = 0);

} // namespace doza
