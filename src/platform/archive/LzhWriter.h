#pragma once
// Writes LZH archives: level-2 headers, entries packed with -lh5- (LZSS over an 8 KiB window with static
// Huffman blocks) or stored with -lh0- when packing does not make them smaller; CP932 names, CRC-16 per entry.
// The results are those of the ZIP reader (ZipArchive.h).
#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/archive/ZipArchive.h"

namespace doza {

// Called after each entry with the entries done and the count of entries.
using LzhProgress = std::function<void(int done, int total)>;

// Packs the files of `folder` named in `files` (plain file names, no folder part) into a new archive at
// archivePath, in the order given; the archive itself is skipped when it is listed. Each file is read and
// packed a chunk at a time, so its size does not count against memory. The archive is written as an unnamed
// file (AtomicFile.h) and put in place only when whole, replacing an older one; a failure or a kill leaves no
// archive and an older one as it was. Refused before anything is written: an empty list, a name holding
// "/" or "\", a name CP932 cannot hold, a missing file, a file of 4 GiB or more. A file that cannot be read
// is named in the message.
ZipResult CreateLzhArchive(const QString &archivePath, const QString &folder, const QStringList &files,
                           const LzhProgress &progress = {});
// The same into an open, empty file that can be read, written and sized (`out` is left after the end mark).
ZipResult WriteLzhArchive(QFileDevice &out, const QString &folder, const QStringList &files,
                          const LzhProgress &progress = {});

// Tests: the bytes read from a file at a time (0 = the default of 1 MiB).
void SetLzhChunkBytesForTests(qint64 bytes);

// The bytes packed with -lh5- (the data of an entry, without header).
QByteArray LzhPackLh5(const QByteArray &data);

} // namespace doza
