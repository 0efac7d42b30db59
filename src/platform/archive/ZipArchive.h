#pragma once
// ZIP archives as the receiving bodies' tools open them: entries encrypted with the traditional PKWARE
// scheme (ZipCrypto) under a password, entry names stored as raw CP932 bytes without the UTF-8 flag.
// Names inside the program use "/" between folders. Extraction never writes outside its target folder.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace doza {

enum class ZipErrorKind {
    None,
    NotFound,      // no archive at the path
    Damaged,       // not a ZIP archive, or its structure or data is broken
    WrongPassword, // an encrypted entry does not open with the password given (or none was given)
    UnsafeName,    // an entry name that is absolute or climbs out of the target folder (LZH: or repeats one)
    NoEntry,       // the archive has no entry of the name asked for
    Io,            // a file could not be read or written
    TooLarge,      // an entry unpacks to more than the size the archive states for it
    NoRoom,        // the target's disk has less free space than the archive's stated sizes
    Unsupported    // an entry packed or encrypted with a method this reader does not unpack
};

struct ZipResult {
    ZipErrorKind kind = ZipErrorKind::None;
    // A message for the user: what failed and the archive or entry it concerns; never the password.
    QString message;
    bool ok() const { return kind == ZipErrorKind::None; }
};

// One entry to write: the bytes of the file at filePath, or `data` when filePath is empty.
struct ZipSourceEntry {
    QString name;
    QString filePath;
    QByteArray data;
};

// Writes a new archive (an existing file is replaced only once the new one is complete). With a non-empty
// password every entry is encrypted with it. An archive without entries is not written (as the library does).
ZipResult WriteZipArchive(const QString &archivePath, const std::vector<ZipSourceEntry> &entries,
                          const QString &password);

// The entry names in archive order (folders end in "/").
ZipResult ListZipEntries(const QString &archivePath, QStringList &names);

// The content of one entry; names compare exactly, "\" counting as "/". With a password, an entry stored
// in the clear is refused as a wrong password; an entry yielding more than its stated size as TooLarge.
ZipResult ReadZipEntry(const QString &archivePath, const QString &name, const QString &password, QByteArray &data);

// Extracts every entry into the folder (made when missing), keeping the stored folders and overwriting
// existing files. Every name is checked before anything is written, so an archive with an unsafe name
// writes nothing; so are the room on the disk (against the stated sizes), the bounds of ArchiveBounds.h (each
// entry's and the whole archive's) and, with a password, that every file entry is encrypted. Entries unpack in chunks under temporary names and replace their files only
// when all are whole: a failure leaves no file of the archive behind. `written` receives the full paths of
// the files written.
ZipResult ExtractZipArchive(const QString &archivePath, const QString &targetFolder, const QString &password,
                            QStringList *written = nullptr);

// Tests: the free bytes extraction counts on at any target (negative = the disk's own figure).
void SetZipRoomForTests(qint64 bytes);

// An entry name as a relative path of "/"-separated parts, or the empty text when it is absolute, names a
// drive, holds ".." as a part or a character no file name may hold.
QString SafeZipEntryPath(const QString &name);

} // namespace doza
