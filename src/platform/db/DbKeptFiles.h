#pragma once
// Connections kept open between uses, and table layouts remembered between opens.
#include <QString>
#include <memory>

namespace doza {

struct DbCore;

// While one lives (a long run that opens the same few files over and over), a closed handle's connection stays
// open, its lock held, and the next open of the same file with the same mode and password takes it over. A
// connection inside a transaction or with a file attached is closed as usual; any other open of the file (another
// mode, a new file in its place) closes the kept one first. The last scope to end closes them all but the open
// work file's.
class DbKeepOpenScope {
public:
    DbKeepOpenScope();
    ~DbKeepOpenScope();
    DbKeepOpenScope(const DbKeepOpenScope &) = delete;
    DbKeepOpenScope &operator=(const DbKeepOpenScope &) = delete;
};

// The databases of the open work file stay open between uses from their first open until the work file is closed:
// while `folder` is set, a closed handle's connection of a file in it (or below) is kept as under a
// DbKeepOpenScope. Setting another folder, or an empty one (the work file closed), closes the kept connections
// of the previous one. The files' locks are held meanwhile, so another process still finds them in use.
void KeepDatabasesOpenIn(const QString &folder);

// Closes the kept connection of that file, if any (before the file's lock is probed from outside this layer).
void ReleaseKeptDatabase(const QString &path);
// True when a kept connection holds the file's exclusive lock: no handle has it open, the next open takes it over.
bool IsKeptExclusively(const QString &path);

// Inside the database layer (paths resolved):

// The kept connection of the file when it was opened the same way and the file is unchanged since; any other kept
// connection of the file is closed first, so that the open finds the file free.
std::shared_ptr<DbCore> TakeKeptConnection(const QString &path, bool exclusive, bool readOnly,
                                           const QString &password);
// Closes the kept connections of the file: the one kept under its name and any kept under another name that holds
// the same file (renamed since it was kept). True when one was closed.
bool ReleaseKept(const QString &path);
// The layouts read at an earlier open of the file, when it is unchanged since.
void TakeKnownLayouts(DbCore &c);
// The password a kept connection of the file (resolved) was opened with, when one is kept and the file is unchanged
// since: the next open with it takes that connection over without reading the file's head.
bool KeptPassword(const QString &path, QString &password);
void ForgetLayouts(const QString &path);

} // namespace doza
