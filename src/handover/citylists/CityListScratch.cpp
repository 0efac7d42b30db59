/*
 * Makes and discards the scratch database of the list screen, and gives tables of other database
 * files local names inside it for the length of one build. Create_TempCSV has to come first, since
 * a link scope works on the open connection it leaves behind. The scope attaches files, lays
 * temporary views over their tables and falls back to copies when the attachments run out. What it
 * made is recorded in its Impl, and the destructor undoes it from those lists. Engine errors
 * caught on the way come back as false.
 */
#include "handover/citylists/CityListScratch.h"

#include <QHash>

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "platform/db/DbError.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/db/JetSql.h"
#include "platform/fs/FsPath.h"

namespace doza {

namespace {

// The engine attaches at most ten files to one connection; one place stays free for the copies.
constexpr int kMaxAttached = 10;

QString scratchPath(const QString &workFolder) {
    return AddBackslash(workFolder) + kCityScratchFile;
}

void trash(const QString &path) {
    if (!FileExists(path))
        return;
    // The work folder's connections stay open after a close: the file's own goes with the file.
    ReleaseKeptDatabase(path);
    ShellDelete(path, kShellDeleteFlags);
}

} // namespace

bool Create_TempCSV(Database &scratch, const QString &workFolder) {
    const QString path = scratchPath(workFolder);
    // The old file has to leave the path before CreateDatabase uses it; trash does nothing when
    // there is none.
    trash(path);
    try {
        Database made = Database::CreateDatabase(path, DbLocale::Japanese);
        made.Close();
    } catch (const DbError &) {
        return false;
    }
    return DB_Open(scratch, path);
}

void Drop_TempCSV(Database &scratch, const QString &workFolder) {
    if (scratch.IsOpen())
        DB_Close(scratch);
    trash(scratchPath(workFolder));
}

// An alias, view or copy is listed only once it has been made, so the destructor deals with what
// exists. The helpers turn DbError into false, which lets link choose its next step without
// handling exceptions.
struct CityLinkScope::Impl {
    Database &db;
    QHash<QString, QString> aliasOfFile; // resolved path -> attached alias
    QStringList aliases;
    QStringList views;
    QStringList copies;

    explicit Impl(Database &scratch) : db(scratch) {}

    bool exec(const QString &sql) {
        try {
            db.Execute(sql);
            return true;
        } catch (const DbError &) {
            return false;
        }
    }
    bool attach(const QString &path, const QString &alias, bool withPassword) {
        try {
            db.Attach(path, alias, withPassword ? PasswordOfCode(DB_CheckPassword(path)) : QString());
            return true;
        } catch (const DbError &) {
            return false;
        }
    }
    // Opens the name with a filter no row meets, which tests the table without fetching data. A
    // view can be created over a table that does not exist, so CREATE VIEW alone proves nothing.
    bool readable(const QString &local) {
        try {
            db.OpenRecordset(QStringLiteral("SELECT * FROM temp.[%1] WHERE 1 = 0").arg(local),
                             RecordsetType::Snapshot)
                .Close();
            return true;
        } catch (const DbError &) {
            return false;
        }
    }
};

CityLinkScope::CityLinkScope(Database &scratch) : d(std::make_unique<Impl>(scratch)) {}

CityLinkScope::~CityLinkScope() {
    // Views go before the detaching, so that none is left naming an alias that is gone. A failed
    // drop or detach is passed over and the rest still runs.
    for (const QString &v : d->views)
        d->exec(QStringLiteral("DROP VIEW IF EXISTS temp.[%1]").arg(v));
    for (const QString &t : d->copies)
        d->exec(QStringLiteral("DROP TABLE IF EXISTS temp.[%1]").arg(t));
    for (const QString &a : d->aliases) {
        try {
            d->db.Detach(a);
        } catch (const DbError &) {
        }
    }
}

bool CityLinkScope::has(const QString &local) const {
    const QString folded = FoldName(local);
    for (const QStringList *names : {&d->views, &d->copies})
        for (const QString &n : *names)
            if (FoldName(n) == folded)
                return true;
    return false;
}

bool CityLinkScope::link(const CityLinkSource &s) {
    // A repeated local name keeps its first source; the new path and table are not looked at.
    if (has(s.local))
        return true;
    if (!FileExists(s.path))
        return false;
    const QString file = ResolvePath(s.path);
    QString alias = d->aliasOfFile.value(file);
    // With the limit at 10, the aliases city_link1 to city_link9 can be given out. A tenth file
    // keeps an empty alias and goes on to the copy below, while a further table of an attached
    // file still gets a view.
    if (alias.isEmpty() && d->aliases.size() < kMaxAttached - 1) {
        alias = QStringLiteral("city_link%1").arg(d->aliases.size() + 1);
        if (!d->attach(file, alias, s.withPassword))
            return false;
        d->aliases << alias;
        d->aliasOfFile.insert(file, alias);
    }
    if (!alias.isEmpty()) {
        if (!d->exec(QStringLiteral("CREATE VIEW temp.[%1] AS SELECT * FROM [%2].[%3]").arg(s.local, alias, s.table)))
            return false;
        d->views << s.local;
        if (d->readable(s.local))
            return true;
        // The name must not count as linked, but the file stays attached for its other tables.
        d->exec(QStringLiteral("DROP VIEW IF EXISTS temp.[%1]").arg(s.local));
        d->views.removeLast();
        return false;
    }
    // No room for another file: the table is copied while its file is attached for a moment.
    const QString spare = QStringLiteral("city_copy");
    if (!d->attach(file, spare, s.withPassword))
        return false;
    const bool copied =
        d->exec(QStringLiteral("CREATE TABLE temp.[%1] AS SELECT * FROM [%2].[%3]").arg(s.local, spare, s.table));
    // The spare alias is freed after a failed copy too, so that the next one can use it. The copy
    // lives in temp and outlasts the detaching, which a view would not.
    try {
        d->db.Detach(spare);
    } catch (const DbError &) {
    }
    if (copied)
        d->copies << s.local;
    return copied;
}

} // namespace doza
