#include "storage/CaseTableMigrations.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QVariantList>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include "common/AddressText.h"
#include "common/DbOpener.h"
#include "common/EraMaster.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/DbCore.h"
#include "platform/fs/FsPath.h"
#include "storage/CaseKinds.h"
#include "storage/SchemaText.h"
#include "storage/SchemaVersion.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

CaseMigrationLookups defaultLookups() {
    return {Mst001_CodeByName, AddressTownPart};
}

CaseMigrationLookups &lookups() {
    static CaseMigrationLookups l = defaultLookups();
    return l;
}

// Opens an existing file for one migration; false when the file is missing or the opener refused it.
bool OpenExisting(Database &db, const QString &path) {
    const QString p = ResolvePath(NativeSeparators(path));
    if (!FileExists(p))
        return false;
    return DB_Open(db, p);
}

// Runs the work on the open file in one transaction and closes it whatever happens.
template <class F> void MigrateAndClose(Database &db, F &&work) {
    try {
        db.BeginTrans();
        try {
            work();
            db.CommitTrans();
        } catch (...) {
            try {
                db.Rollback();
            } catch (...) {
            }
            throw;
        }
    } catch (...) {
        DB_Close(db);
        throw;
    }
    DB_Close(db);
}

// False when the file was missing or could not be opened, so nothing ran.
template <class F> bool Migrate(const QString &path, F &&work) {
    Database db;
    if (!OpenExisting(db, path))
        return false;
    MigrateAndClose(db, [&] { work(db); });
    return true;
}

QString FolderFile(const QString &folder, const QString &fileName) {
    return NativeSeparators(folder) + QLatin1Char('/') + fileName;
}

// Appends the fields of the layout that their table lacks, in the layout's order; returns how many.
int AddMissingFields(Database &db, const QString &layout) {
    int added = 0;
    for (const TableDef &wanted : ParseSchemaText(layout)) {
        const TableDef have = db.GetTableDef(wanted.name);
        for (const FieldDef &f : wanted.fields) {
            if (!have.field(f.name)) {
                db.AddField(wanted.name, f);
                ++added;
            }
        }
    }
    return added;
}

// ---- Layouts found current while a CaseLayoutCheckScope lives.

// What tells that a file still has the layout it was checked with: the file itself, its schema version (any
// layout change raises it) and its DDL text (a new file in the same place may start at the same version).
struct CheckedLayout {
    dev_t dev = 0;
    ino_t ino = 0;
    int schemaVersion = -1;
    QByteArray ddl;

    bool operator==(const CheckedLayout &o) const {
        return dev == o.dev && ino == o.ino && schemaVersion == o.schemaVersion && ddl == o.ddl;
    }
};

// A file found current, and how it lay then: while no write went through the database layer and the file's stamp
// is the same, it is answered without opening it (the file of a batch run is held by its kept connection, so its
// layout changes only through this process).
struct CheckedFile {
    CheckedLayout layout;
    QString resolved;
    FileStamp stamp;
    quint64 writes = 0;
};

int g_layoutScopes = 0;

QHash<QString, CheckedFile> &checkedLayouts() {
    static QHash<QString, CheckedFile> checked;
    return checked;
}

bool stampOfFile(const QString &path, FileStamp &stamp) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    stamp = StampOf(st);
    return true;
}

// True when the file was found current and neither it nor anything written through the database layer moved
// since: only a path spelt as the file lies is answered so (a case-insensitive match could give way to a new file).
bool stillChecked(const QString &memoKey, const QString &path) {
    const auto it = checkedLayouts().constFind(memoKey);
    if (it == checkedLayouts().cend() || it->writes != Database::WriteSerial() || it->resolved != path)
        return false;
    FileStamp now;
    return stampOfFile(it->resolved, now) && now == it->stamp;
}

// False when the open file's layout cannot be told (then it is checked as usual). The two statements stay in the
// connection's pool: a batch run asks at every card.
bool layoutOf(Database &db, CheckedLayout &out) {
    DbCore *core = db.core();
    if (!core || !core->db)
        return false;
    struct stat st {};
    if (::stat(QFile::encodeName(db.Name()).constData(), &st) != 0)
        return false;
    out.dev = st.st_dev;
    out.ino = st.st_ino;
    static const SqlText versionSql(QStringLiteral("PRAGMA main.schema_version"));
    static const SqlText ddlSql(QStringLiteral("SELECT sql FROM main.sqlite_master ORDER BY rowid"));
    sqlite3_stmt *s = nullptr;
    try {
        s = core->acquire(versionSql);
        if (sqlite3_step(s) == SQLITE_ROW)
            out.schemaVersion = sqlite3_column_int(s, 0);
        core->release(std::exchange(s, nullptr));
        if (out.schemaVersion < 0)
            return false;
        s = core->acquire(ddlSql);
        while (sqlite3_step(s) == SQLITE_ROW) {
            out.ddl.append(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)), sqlite3_column_bytes(s, 0));
            out.ddl += '\0';
        }
        core->release(std::exchange(s, nullptr));
    } catch (const DbError &) {
        core->release(s);
        return false;
    }
    return true;
}

// --- value tables: one row per (管理1, 管理2, 頁番号, 値番号) ---

struct CaseKey {
    QVariant kanri1;
    QVariant kanri2;
};

const char *const kValueWhere = " WHERE 管理1 = ? AND 管理2 = ? AND 頁番号 = ? AND 値番号 = ?";

double ReadValue(Database &db, const QString &table, const CaseKey &k, double page, double no) {
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT 値 FROM %1").arg(table) + U(kValueWhere),
                                    RecordsetType::Snapshot, {k.kanri1, k.kanri2, page, no});
    const double v = rs.IsEOF() ? 0 : Nz_Num(rs.Value(0));
    rs.Close();
    return v;
}

// Writes the value, adding its row when the case has none.
void WriteValue(Database &db, const QString &table, const CaseKey &k, double page, double no, double value) {
    if (db.Execute(QStringLiteral("UPDATE %1 SET 値 = ?").arg(table) + U(kValueWhere),
                   {value, k.kanri1, k.kanri2, page, no}) > 0)
        return;
    db.Execute(QStringLiteral("INSERT INTO %1 (管理1, 管理2, 頁番号, 値番号, 値) VALUES (?, ?, ?, ?, ?)").arg(table),
               {k.kanri1, k.kanri2, page, no, value});
}

void MoveValue(Database &db, const QString &table, const CaseKey &k, double from, double to) {
    const double v = ReadValue(db, table, k, 1, from);
    WriteValue(db, table, k, 1, to, v);
    WriteValue(db, table, k, 1, from, 0);
}

bool StampReached(const QString &folder, const QString &fileName, const QString &stamp) {
    return ReadSchemaStamp(NativeSeparators(folder), fileName) >= stamp;
}

// The later header fields of the indirect-method cases.
const char *const kTokyoFieldsS02 = R"(
table 間接法１
印刷所在 | Text(60) | | allowed
rivuvi住宅地 | Text(10) | | allowed
rivuvi商業地 | Text(10) | | allowed
rivuvi工業地 | Text(10) | | allowed
rivuvi混在 | Text(10) | | allowed
rivuvi見込地 | Text(10) | | allowed
rivuvi種別その他 | Text(20) | | allowed
rivuvi建築価格総額 | Double | 0 |
rivuvi建築価格単価 | Double | 0 |
rivuvi街路接面 | Double | 0 |
rivuvi街路対面 | Double | 0 |
rivuvi都心との接近性 | Text(28) | | allowed
rivuvi都心との接近性時間 | Text(10) | | allowed
rivuvi都心との接近性距離 | Double | 0 |
rivuvi公共施設との接近性 | Memo | | allowed
rivuvi下水道 | Text(10) | | allowed
rivuvi周囲の状況 | Memo | | allowed
rivuvi行政その他 | Text(30) | | allowed
rivuvi標準的使用 | Memo | | allowed
rivuvi最有効使用 | Memo | | allowed
rivuvi近隣地域の範囲 | Memo | | allowed
rivuvi近隣東 | Double | 0 |
rivuvi近隣西 | Double | 0 |
rivuvi近隣南 | Double | 0 |
rivuvi近隣北 | Double | 0 |
rivuvi備考 | Memo | | allowed
rivuvi附帯施設等 | Text(24) | | allowed
rivuvi特例容積率 | Double | 0 |
)";

const char *const kTokyoFarFieldS01 = R"(
table 直接法１
rivuvi特例容積率 | Double | 0 |
)";

const char *const kDirectUseFields = R"(
table 直接法１
for n = 1..7
  収益用途{n:w} | Text(24) | | allowed
end
共益費の算出根拠 | Text(64) | | allowed
貸倒損失の算出根拠 | Text(46) | | allowed
)";

const char *const kDirectCoverageField = R"(
table 直接法１
rivuvi指定建ぺい率 | Double | 0 |
)";

// The folder upgrade stamps SI_S01 with this date right after the renumbering; a file stamped with it has
// the current numbering whatever its page 3 holds.
const char *const kDirectRenumberedStamp = "20190517";

// Moves page 3 values of 直接法２ in every block b = 100..800 from b+hi down to b+lo up by `step`, the
// highest first so no move lands on a number still to be moved.
void ShiftPage3(Database &db, int hi, int lo, int step) {
    for (int b = 100; b <= 800; b += 100) {
        for (int n = hi; n >= lo; --n)
            db.Execute(U("UPDATE 直接法２ SET 値番号 = ? WHERE 頁番号 = 3 AND 値番号 = ?"), {b + n + step, b + n});
    }
}

} // namespace

void SetCaseMigrationLookups(CaseMigrationLookups l) {
    lookups() = (l.eraCodeByName && l.townPart) ? std::move(l) : defaultLookups();
}

// --- transaction and land-development cases ---

namespace {

// The kinds whose cards add the postcode fields, with what each adds before and after them.
struct PostcodeFieldsKind {
    const char *code;
    const char *before;
    const char *after;
};
constexpr PostcodeFieldsKind kPostcodeFieldsKinds[] = {
    {"T01", "", "特記事項 | Text(100) | | allowed\n"},
    {"T02", "", ""},
    // The indirect card writes its print location too; a file of an older layout has no field for it, and
    // without one no card could be saved.
    {"S02", "印刷所在 | Text(60) | | allowed\n", ""},
    {"Z01", "", ""},
};

} // namespace

void AddPostcodeFields(const QString &path, const QString &kind) {
    // In a batch run a file found current stays so until its layout changes: one check per file and run, and
    // none while nothing was written since.
    const bool batch = g_layoutScopes > 0;
    const QString given = NativeSeparators(path);
    const QString memoKey = given + QLatin1Char('|') + kind;
    if (batch && stillChecked(memoKey, given))
        return;
    Database db;
    if (!OpenExisting(db, path))
        return;
    const QString resolved = db.Name();
    // Taken before the layout is read: a change after it shows in either.
    const quint64 writes = Database::WriteSerial();
    FileStamp stamp;
    CheckedLayout before;
    const bool known = batch && stampOfFile(resolved, stamp) && layoutOf(db, before);
    if (known) {
        const auto it = checkedLayouts().find(memoKey);
        if (it != checkedLayouts().end() && it->layout == before && it->resolved == resolved) {
            DB_Close(db);
            it->stamp = stamp;
            it->writes = writes;
            return;
        }
    }
    int added = 0;
    MigrateAndClose(db, [&] {
        const PostcodeFieldsKind *k = nullptr;
        for (const PostcodeFieldsKind &p : kPostcodeFieldsKinds)
            if (kind == QLatin1String(p.code))
                k = &p;
        if (!k)
            throw DbError::make(dberr::ItemNotFound, kind);
        const QString layout = U("table ") + CaseKindText(FindCaseKindByCode(kind)->header) + U("\n") + U(k->before) +
                               U("郵便検索 | Text(6) | | allowed\n郵便番号 | Text(7) | | allowed\n") + U(k->after);
        added = AddMissingFields(db, layout);
    });
    // A file that needed fields is checked once more next time, as its layout changed.
    if (known && added == 0)
        checkedLayouts().insert(memoKey, CheckedFile{std::move(before), resolved, stamp, writes});
}

CaseLayoutCheckScope::CaseLayoutCheckScope() {
    ++g_layoutScopes;
}

CaseLayoutCheckScope::~CaseLayoutCheckScope() {
    if (--g_layoutScopes == 0)
        checkedLayouts().clear();
}

void FixTradeDateEra_T01(const QString &path, const QString &kanri1, double kanri2) {
    Migrate(path, [&](Database &db) {
        const bool all = kanri1.isEmpty() && kanri2 == 0;
        QString sql = U("SELECT 管理1, 管理2, 取引時点 FROM 取引宅地１");
        QVariantList params;
        if (!all) {
            sql += U(" WHERE 管理1 = ? AND 管理2 = ?");
            params = {kanri1, kanri2};
        }
        std::vector<CaseKey> cases;
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            if (Nz_Str(rs.Value(2)) != U("登記原因日"))
                cases.push_back({rs.Value(0), rs.Value(1)});
        }
        rs.Close();
        const QString t2 = U("取引宅地２");
        const QString t3 = U("取引宅地３");
        for (const CaseKey &k : cases) {
            db.Execute(U("UPDATE 取引宅地１ SET 契約日和暦 = 取引和暦, 取引和暦 = '' WHERE 管理1 = ? AND 管理2 = ?"),
                       {k.kanri1, k.kanri2});
            MoveValue(db, t2, k, 24, 38);
            MoveValue(db, t2, k, 25, 37);
            MoveValue(db, t2, k, 26, 39);
            MoveValue(db, t3, k, 20, 41);
        }
    });
}

void FixContractEraCode_T01(const QString &folder, const QString &fileName, const QString &requiredStamp) {
    if (!FileExists(ResolvePath(FolderFile(folder, fileName))) || StampReached(folder, fileName, requiredStamp))
        return;
    const bool ran = Migrate(FolderFile(folder, fileName), [&](Database &db) {
        struct Row {
            CaseKey key;
            QString era;
        };
        std::vector<Row> rows;
        Recordset rs = db.OpenRecordset(U("SELECT h.管理1, h.管理2, h.契約日和暦 FROM 取引宅地１ AS h"
                                          " INNER JOIN 取引宅地３ AS v ON v.管理1 = h.管理1 AND v.管理2 = h.管理2"
                                          " WHERE h.契約日和暦 <> '' AND v.頁番号 = 1 AND v.値番号 = 41 AND v.値 = 0"),
                                        RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext())
            rows.push_back({{rs.Value(0), rs.Value(1)}, Nz_Str(rs.Value(2))});
        rs.Close();
        for (const Row &r : rows)
            WriteValue(db, U("取引宅地３"), r.key, 1, 41, static_cast<double>(lookups().eraCodeByName(r.era)));
    });
    if (ran)
        WriteSchemaStamp(NativeSeparators(folder), fileName, requiredStamp);
}

void FixGradeTexts_T01(const QString &path) {
    Migrate(path, [&](Database &db) {
        for (const char *field : {"系統連続性", "日照通風等", "地質地盤地勢等"}) {
            const QString sql = QStringLiteral("UPDATE 取引宅地１ SET %1 = ? WHERE %1 = ?").arg(U(field));
            db.Execute(sql, {U("優"), U("良")});
            db.Execute(sql, {U("劣"), U("否")});
        }
    });
}

void SplitLotNumber_T01(const QString &path) {
    if (!FileExists(ResolvePath(NativeSeparators(path))))
        return;
    Migrate(path, [&](Database &db) {
        Recordset rs =
            db.OpenRecordset(U("SELECT 管理1, 管理2, 所在地番, 地番 FROM 取引宅地１"), RecordsetType::Dynaset);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString whole = Nz_Str(rs.Value(U("所在地番")));
            const QString town = lookups().townPart(whole);
            // A location that is all town part is left as it stands, 地番 included.
            if (town == whole)
                continue;
            rs.Edit();
            rs.SetValue(U("所在地番"), town);
            // Blanks behind the town part are no lot number: 地番 keeps the one it holds.
            if (const QString rest = whole.mid(town.size()); whole.startsWith(town) && !rest.trimmed().isEmpty())
                rs.SetValue(U("地番"), rest);
            rs.Update();
        }
        rs.Close();
    });
}

void FixGasField(const QString &folder, const QString &fileName, bool useStamp) {
    static const char *const kStamp = "20190716";
    if (!FileExists(ResolvePath(FolderFile(folder, fileName))))
        return;
    if (useStamp && StampReached(folder, fileName, U(kStamp)))
        return;
    const QString upper = fileName.toUpper();
    QString header, values;
    int valueNo = 0;
    if (upper.endsWith(QLatin1String("T01.MDB"))) {
        header = U("取引宅地１");
        values = U("取引宅地３");
        valueNo = 21;
    } else if (upper.endsWith(QLatin1String("Z01.MDB"))) {
        header = U("造成１");
        values = U("造成３");
        valueNo = 20;
    } else {
        throw DbError::make(dberr::ItemNotFound, fileName);
    }
    const bool ran = Migrate(FolderFile(folder, fileName), [&](Database &db) {
        // A prefix test on the text itself: the collation must not widen what counts as city gas.
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT ガス FROM %1").arg(header), RecordsetType::Dynaset);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString gas = Nz_Str(rs.Value(0));
            if (!gas.startsWith(U("都市ガス")) && !gas.startsWith(U("簡易ガス")))
                continue;
            rs.Edit();
            rs.SetValue(0, U("有"));
            rs.Update();
        }
        rs.Close();
        db.Execute(QStringLiteral("UPDATE %1 SET 値 = 1 WHERE 頁番号 = 2 AND 値番号 = ? AND 値 = 2").arg(values),
                   {valueNo});
    });
    if (ran && useStamp)
        WriteSchemaStamp(NativeSeparators(folder), fileName, U(kStamp));
}

void FixEraFields_T01(const QString &folder, const QString &fileName, bool useStamp) {
    static const char *const kStamp = "20191125";
    if (!FileExists(ResolvePath(FolderFile(folder, fileName))))
        return;
    if (useStamp && StampReached(folder, fileName, U(kStamp)))
        return;
    struct EraOffset {
        const char *era;
        int offset;
    };
    static const EraOffset eras[] = {{"", 0}, {"令和", 2018}, {"平成", 1988}};
    struct EraField {
        const char *field;
        int page;
        int valueNo;
    };
    static const EraField fields[] = {
        {"路線価和暦1", 1, 42}, {"路線価和暦2", 1, 43},   {"路線価和暦3", 1, 44},
        {"路線価和暦", 4, 5},   {"路線価和暦見込", 5, 5},
    };
    const bool ran = Migrate(FolderFile(folder, fileName), [&](Database &db) {
        for (const EraOffset &e : eras) {
            for (const EraField &f : fields) {
                // Only existing value rows change; a null era field equals no era text.
                const QString sql =
                    QStringLiteral(
                        "UPDATE 取引宅地３ SET 値 = ? WHERE 頁番号 = ? AND 値番号 = ? AND EXISTS (SELECT 1 "
                        "FROM 取引宅地１ AS h WHERE h.管理1 = 取引宅地３.管理1 AND h.管理2 = 取引宅地３.管理2 "
                        "AND h.%1 = ?)")
                        .arg(U(f.field));
                db.Execute(sql, {e.offset, f.page, f.valueNo, U(e.era)});
            }
        }
    });
    if (ran && useStamp)
        WriteSchemaStamp(NativeSeparators(folder), fileName, U(kStamp));
}

// --- income cases ---

void AddTokyoFields_S02(const QString &path) {
    Migrate(path, [&](Database &db) { AddMissingFields(db, U(kTokyoFieldsS02)); });
}

void AddTokyoFarField_S01(const QString &path) {
    Migrate(path, [&](Database &db) { AddMissingFields(db, U(kTokyoFarFieldS01)); });
}

void UpgradeDirectTables_S01(const QString &path) {
    const QFileInfo file(ResolvePath(NativeSeparators(path)));
    Migrate(path, [&](Database &db) {
        if (!db.GetTableDef(U("直接法１")).field(U("収益用途１"))) {
            AddMissingFields(db, U(kDirectUseFields));
            db.Execute(U("UPDATE 直接法１ SET 貸倒損失の算出根拠 = 貸倒れ準備金"));
            ShiftPage3(db, 13, 7, 2);
            ShiftPage3(db, 6, 5, 1);
        } else if (!StampReached(file.path(), file.fileName(), U(kDirectRenumberedStamp))) {
            Recordset rs = db.OpenRecordset(U("SELECT count(*) as F_CNT "
                                              " From 直接法２"
                                              " WHERE ((直接法２.頁番号)=3) AND ((直接法２.値番号)=815)"),
                                            RecordsetType::Snapshot);
            const double count = Nz_Num(rs.Value(U("F_CNT")));
            rs.Close();
            if (count == 0)
                ShiftPage3(db, 14, 8, 1);
        }
        AddMissingFields(db, U(kDirectCoverageField));
    });
}

} // namespace doza
