#pragma once
// The scratch database of the city lists ("TempCSV.mdb" in the work folder, alive while the list screen is
// open) and the tables one list build reaches through it: each other file is attached for the build and each
// table it needs is named by its local name (a view of the attached table), so that one query joins tables of
// several files. The files are let go again when the build ends, so that the screens can open them between
// builds.
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/db/Database.h"

namespace doza {

inline const QString kCityScratchFile = QStringLiteral("TempCSV.mdb");

// Moves an old scratch file to the trash, makes it anew with the Japanese collation and opens it through the
// opener. False when it cannot be made or opened (the slot is then left closed).
bool Create_TempCSV(Database &scratch, const QString &workFolder);
// Closes the scratch database and moves its file to the trash.
void Drop_TempCSV(Database &scratch, const QString &workFolder);

// A table of another file under a local name.
struct CityLinkSource {
    QString local;  // the name the query uses
    QString path;   // the file
    QString table;  // its table
    bool withPassword = true; // false: attached without a password (the city master)
};

// The local names of one build; everything it made is dropped and every file detached when it ends.
class CityLinkScope {
public:
    explicit CityLinkScope(Database &scratch);
    ~CityLinkScope();
    CityLinkScope(const CityLinkScope &) = delete;
    CityLinkScope &operator=(const CityLinkScope &) = delete;

    // Makes the local name. A file is attached once for all its tables; past the engine's limit of attached
    // files a table is copied into the scratch database instead. False (and the name left missing, so that a
    // query naming it fails) when the file or its table cannot be reached.
    bool link(const CityLinkSource &source);
    bool has(const QString &local) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace doza
