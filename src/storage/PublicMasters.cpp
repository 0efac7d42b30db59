#include "storage/PublicMasters.h"

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/PublicCodes.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsPath.h"

#include <QStringList>

namespace doza {

namespace {

enum class Facts { Eras, Prefectures };
enum class Folder { CaseMaster, LotCode };

struct PublicMaster {
    const char *file;
    Folder folder;
    const char *table;
    const char *nameField;
    Facts facts;
};

constexpr PublicMaster kPublicMasters[] = {
    {"MST_001.MDB", Folder::CaseMaster, "マスタ", "内容", Facts::Eras},
    {"MST_002.MDB", Folder::CaseMaster, "マスタ", "内容", Facts::Prefectures},
    {"sicd_001.MDB", Folder::LotCode, "主テーブル", "項目１", Facts::Eras},
    {"sicd_002.MDB", Folder::LotCode, "主テーブル", "項目１", Facts::Prefectures},
};

const PublicMaster *masterOf(const QString &path) {
    const QString name = PathNamePart(path);
    for (const PublicMaster &m : kPublicMasters)
        if (name.compare(QLatin1String(m.file), Qt::CaseInsensitive) == 0)
            return &m;
    return nullptr;
}

bool fill(Database &db, const PublicMaster &m) {
    const QString table = QString::fromUtf8(m.table);
    Recordset count = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM ") + table, RecordsetType::Snapshot);
    const bool empty = count.Value(0).toLongLong() == 0;
    count.Close();
    if (!empty)
        return false;
    const QString insert = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (行番号, コード, ") +
                           QString::fromUtf8(m.nameField) + QStringLiteral(") VALUES (?, ?, ?)");
    db.BeginTrans();
    try {
        double row = 0;
        if (m.facts == Facts::Eras) {
            for (const EraFact &era : kEraFacts) {
                ++row;
                db.Execute(insert, {row, double(EraCode(era)), QString::fromUtf16(era.name)});
            }
        } else {
            for (const char16_t *name : kPrefectureNames) {
                ++row;
                db.Execute(insert, {row, row, QString::fromUtf16(name)});
            }
        }
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
    return true;
}

// Appends the built-in eras whose name no row has, after the last row; the rows already there stay.
bool addMissingEras(Database &db, const PublicMaster &m) {
    const QString table = QString::fromUtf8(m.table);
    const QString nameField = QString::fromUtf8(m.nameField);
    QStringList names;
    double lastRow = 0;
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT 行番号, ") + nameField + QStringLiteral(" FROM ") + table,
                                    RecordsetType::Snapshot);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        lastRow = qMax(lastRow, rs.Value(0).toDouble());
        names << rs.Value(1).toString().trimmed();
    }
    rs.Close();
    const QString insert = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (行番号, コード, ") + nameField +
                           QStringLiteral(") VALUES (?, ?, ?)");
    bool added = false;
    db.BeginTrans();
    try {
        for (const EraFact &era : kEraFacts) {
            const QString name = QString::fromUtf16(era.name);
            if (names.contains(name))
                continue;
            db.Execute(insert, {++lastRow, double(EraCode(era)), name});
            added = true;
        }
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
    return added;
}

} // namespace

bool FillPublicMaster(const QString &path) {
    const PublicMaster *m = masterOf(path);
    if (!m)
        return false;
    bool filled = false;
    WithOpenDatabase(path, [&](Database &db) { filled = fill(db, *m); });
    return filled;
}

bool IsEraMasterName(const QString &fileName) {
    const PublicMaster *m = masterOf(fileName);
    return m && m->facts == Facts::Eras;
}

bool AddMissingEras(const QString &path) {
    const PublicMaster *m = masterOf(path);
    if (!m || m->facts != Facts::Eras || !FileExists(path))
        return false;
    // Opened directly: a file that is no database is the caller's to replace, without an error box.
    Database db = Database::OpenDatabase(path);
    const bool added = addMissingEras(db, *m);
    db.Close();
    return added;
}

void FillPublicMasters() {
    for (const PublicMaster &m : kPublicMasters) {
        const QString folder = m.folder == Folder::CaseMaster ? folders().gszCaseMasterPath : folders().gszLotCodePath;
        if (folder.isEmpty())
            continue;
        const QString path = ResolvePath(AddBackslash(folder) + QLatin1String(m.file));
        try {
            FillPublicMaster(path);
        } catch (const DbError &) {
            // A damaged master stays as it is: its codes can still be typed by hand.
        }
    }
}

} // namespace doza
