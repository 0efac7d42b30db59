#pragma once
// Schema stamps: "Vovov.ini" beside a database, section = its file name, key "Ver", an eight-digit date
// compared as text. Creation routines stamp the program version; the upgrade engine stamps the date its
// caller required.
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace doza {

// The program version as an eight-digit stamp: major "0000", minor and revision "00".
QString ProgramVersionStamp();

// Folder of a folder code: -1 lot masters, -2 lot sentences, -3 case masters, 0 the data folder, n the work
// folder of work file n.
QString SchemaFolder(long folderCode);

QString ReadSchemaStamp(const QString &folder, const QString &fileName);
// The stamps of several files of one folder, in their order, from one read of its stamp file.
QStringList ReadSchemaStamps(const QString &folder, const QStringList &fileNames);
bool WriteSchemaStamp(const QString &folder, const QString &fileName, const QString &stamp);
// The same stamp for several files of one folder, in one rewrite of its stamp file.
bool WriteSchemaStamps(const QString &folder, const QStringList &fileNames, const QString &stamp);

// Writes the program version as the stamp of a file of work file number (0 = the data folder).
void WriteSchemaVersion(long fileNo, const QString &fileName);

// While one lives, WriteSchemaVersion writes nothing: a file rebuilt for its upgrade keeps its old stamp until
// the new file is in place, so that a run stopped half-way never counts the old file as current.
class SchemaVersionWritesHeld {
public:
    SchemaVersionWritesHeld();
    ~SchemaVersionWritesHeld();
    SchemaVersionWritesHeld(const SchemaVersionWritesHeld &) = delete;
    SchemaVersionWritesHeld &operator=(const SchemaVersionWritesHeld &) = delete;
};

// Checks and fixes that depend on a file alone and only change what is still missing need not read the file
// again while it is as it was when they last found nothing to do. Its size and modification time are kept
// beside its schema stamp, under a key naming the check.
QString FileFingerprint(const QString &path); // empty when the file cannot be read
QString ResolvedFileFingerprint(const QString &resolvedPath); // the same for a path spelt as on the disk
bool FileUnchangedSinceChecked(const QString &folder, const QString &fileName, const char *checkKey,
                               const QString &fingerprint);
void RecordFileChecked(const QString &folder, const QString &fileName, const char *checkKey,
                       const QString &fingerprint);
// The same for several files of one folder (file name, fingerprint), in one rewrite of its stamp file.
void RecordFilesChecked(const QString &folder, const char *checkKey,
                        const std::vector<std::pair<QString, QString>> &fingerprints);

// Older releases wrote twelve digits (four per part); keeps bytes 1-4, 7-8 and 11-12.
void ConvertOldStamp(const QString &folder, const QString &section, const QString &key);
void ConvertOldStamps(const QString &folder);

} // namespace doza
