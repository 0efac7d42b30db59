/*
 * Stores and finds the points of the map search, such as stations, bus stops and facilities, in
 * one database file per group of kinds. Two files are in play for each kind: our own, which is
 * read and written, and the point-map program's, which is only read. Searches and duplicate checks
 * join both, while saving and deleting touch only our own. A point travels as a PointMapRecord
 * between the files and the rows of the grid; its code is 0 until it has been saved.
 * CarryWorkFolderPoints moves points from older files into our own and can be repeated.
 */
#include "maps/PointMapDb.h"

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/EraMaster.h"
#include "common/Paths.h"
#include "grid/GridModel.h"
#include "platform/db/ForeignMdb.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/registry/SettingsStore.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace doza {

namespace {

const QString kTable = QStringLiteral("マスタ");

// Opens the kind's file, runs `use` and closes it on every path; false on any failure.
template <class Use> bool withFile(const QString &path, Use &&use) {
    // Turns database exceptions into false, for callers that only need to know whether it worked.
    // ReadPointsInBox calls WithOpenDatabase directly because its errors are meant to reach the
    // caller.
    try {
        return WithOpenDatabase(path, std::forward<Use>(use));
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace

QString PointMapProgramFolder() {
    // The folder comes from the program's stored settings, with a fixed default when nothing is
    // stored.
    return GetSetting(QStringLiteral("Vestrel"), QStringLiteral("VaRizadIdu"), QStringLiteral("AppPath"),
                      QStringLiteral("C:\\Vestrel\\VaRizadIdu"));
}

// An empty result means that there is no work folder to use; the path functions below pass the
// emptiness on.
QString WorkFolderPointFolder() {
    // Without a work file the folder would be that of file number 0000, which nobody opens.
    if (workFile().glFileNo <= 0 || folders().gszDataPath.isEmpty())
        return QString();
    return AddBackslash(WorkFolderPath()) + QStringLiteral("PointMap");
}

bool CheckPointFolder(const QString &folder) {
    if (!folder.isEmpty())
        return true;
    MsgBox(QStringLiteral("VaRizadIduの場所を指定してください！"), vbExclamation);
    return false;
}

// Maps a kind to the program's file name, empty for an unknown kind. Three kinds share PM_004.MDB,
// so whoever reads that file has to look at 大分類 to tell them apart.
QString PointMapDbFileName(const QString &kind) {
    if (kind == u"駅")
        return QStringLiteral("PM_001.MDB");
    if (kind == u"バス停")
        return QStringLiteral("PM_002.MDB");
    if (kind == u"公共施設")
        return QStringLiteral("PM_003.MDB");
    if (kind == u"商業施設" || kind == u"圏域の中心" || kind == u"幹線道路")
        return QStringLiteral("PM_004.MDB");
    if (kind == u"その他")
        return QStringLiteral("PM_005.MDB");
    return {};
}

QString OwnPointDbFileName(const QString &kind) {
    // Position 6 is just before the dot: "PM_001.MDB" becomes "PM_001_DOZA.MDB". This works
    // because all names above have the same length up to the dot. The different name lets both
    // files lie in the same DATA folder.
    QString name = PointMapDbFileName(kind);
    return name.isEmpty() ? name : name.insert(6, QStringLiteral("_DOZA"));
}

namespace {

// An unknown kind or a missing folder gives an empty path, which the readers treat like a file
// that does not exist.
QString inData(const QString &folder, const QString &name) {
    return name.isEmpty() || folder.isEmpty() ? QString() : AddBackslash(folder) + QStringLiteral("DATA/") + name;
}

// "DATA" of the folder, made when missing; false after telling the user when it cannot be (a folder that is
// not absolute would land beside the current folder, so it counts as one that cannot be made).
bool makeDataFolder(const QString &folder, bool tell) {
    const QString data = AddBackslash(folder) + QStringLiteral("DATA");
    // The test for an absolute path comes first, so no folder is created for a relative one.
    if (QDir::isAbsolutePath(NativeSeparators(folder)) && (FolderExists(data) || MakeFolderTree(data)))
        return true;
    if (tell)
        MsgBox(data + QStringLiteral("が作成できないため保存できません！"), vbCritical);
    return false;
}

} // namespace

QString PointMapDbPath(const QString &folder, const QString &kind) { return inData(folder, OwnPointDbFileName(kind)); }

QString ProgramPointDbPath(const QString &folder, const QString &kind) {
    return inData(folder, PointMapDbFileName(kind));
}

// True means that the file is there afterwards. An existing one is not opened or checked, so its
// table is taken as it is.
bool CreatePointDb(const QString &path) {
    if (FileExists(path))
        return true;
    // Declared outside the try block so that the handler can still close it.
    Database db;
    try {
        db = Database::CreateDatabase(path, DbLocale::Japanese);
        TableDef t;
        t.name = kTable;
        const auto text = [](const char *name) { return FieldDef::Text(QString::fromUtf8(name), kPointTextChars, true); };
        const auto of = [](const char *name, DbType type) { return FieldDef::Of(QString::fromUtf8(name), type); };
        t.fields = {of("F_CODE", DbType::Double),   of("行番号", DbType::Double),  text("大分類"),
                    text("小分類"),                 text("内容"),                  text("内容2"),
                    text("転送内容"),               text("所在"),                  of("緯度", DbType::Double),
                    of("経度", DbType::Double),     of("規定チェック", DbType::Integer), of("県コード", DbType::Double),
                    text("県名"),                   of("市区町村コード", DbType::Double), text("市区町村名")};
        db.CreateTableDef(t);
        // SavePointRecord seeks by this index, so its name and its single field F_CODE are relied
        // on there.
        db.CreateIndex(kTable, {QStringLiteral("IDX1"), {QStringLiteral("F_CODE")}, true, true});
        // Covers the six fields by which PointExists looks for a duplicate.
        db.CreateIndex(kTable, {QStringLiteral("IDX2"),
                                {QStringLiteral("県コード"), QStringLiteral("市区町村コード"), QStringLiteral("大分類"),
                                 QStringLiteral("小分類"), QStringLiteral("内容"), QStringLiteral("内容2")},
                                false,
                                false});
        // Closing is part of the attempt: when it throws, the file is removed like any other
        // half-made one.
        DB_Close(db);
        return true;
    } catch (const std::exception &) {
        // The file must be closed before it can be deleted below.
        if (db.IsOpen())
            db.Close();
        KillIfExists(path); // no half-made file for the next attempt
        return false;
    }
}

double NextPointCode(const QString &path) {
    if (path.isEmpty() || !FileExists(path))
        return 1;
    double top = 0;
    if (!withFile(path, [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("SELECT MAX(F_CODE) AS AF_MAX FROM マスタ"),
                                            RecordsetType::Snapshot);
            // MAX over an empty table still returns a row, holding Null; Nz_Num makes that 0 and
            // the first code 1. With 41 as the highest code the result is 42.
            if (!rs.IsEOF())
                top = Nz_Num(rs.Value(QStringLiteral("AF_MAX")));
            rs.Close();
        }))
        return 1;
    return top + 1;
}

// `leaveOut` is the code of the point being edited, which would otherwise be found as its own
// duplicate; 0 leaves nothing out. Location and coordinates are not compared, so two points of the
// same name in one municipality collide even when they lie apart.
bool PointExists(const QString &path, const QString &kind, const PointMapRecord &p, double leaveOut) {
    if (kind.isEmpty() || path.isEmpty() || !FileExists(path))
        return false;
    bool found = false;
    withFile(path, [&](Database &db) {
        QString sql = QStringLiteral("SELECT F_CODE FROM マスタ WHERE 県コード = ? AND 市区町村コード = ? AND 大分類 = ? "
                                     "AND 小分類 = ? AND 内容 = ? AND 内容2 = ?");
        QVariantList params{p.prefCode, p.cityCode, kind, p.line, p.name, p.name2};
        // The condition and its value are added together, because the placeholders are filled by
        // position.
        if (leaveOut != 0) {
            sql += QStringLiteral(" AND F_CODE <> ?");
            params << leaveOut;
        }
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
        found = !rs.IsEOF();
        rs.Close();
    });
    return found;
}

// The steps run in a fixed order: folder, file, code, names, record. The caller's point is changed
// only at the very end and only in its code, so after a failure it can be saved again unchanged.
bool SavePointRecord(const QString &folder, const QString &kind, PointMapRecord &p) {
    if (!CheckPointFolder(folder) || !makeDataFolder(folder, true))
        return false;
    const QString path = PointMapDbPath(folder, kind);
    if (!FileExists(path) && !CreatePointDb(path)) {
        MsgBox(QStringLiteral("[") + path + QStringLiteral("] ファイルが作成できません！"), vbCritical);
        return false;
    }
    // Work goes on in a copy; a code drawn for an attempt that fails must not stay with the
    // caller's point.
    PointMapRecord point = p;
    // Code 0 marks a new point. Any other code names the record to overwrite.
    if (point.code == 0)
        point.code = NextPointCode(path);
    // Names of the code masters are read before the file is held; a missing master leaves its name empty. One that
    // is there but cannot be read fails the save as the file's own errors do: no point is stored without its names,
    // and the entries stay for the next attempt.
    QString prefName, cityName;
    try {
        if (Mst002_Read(point.prefCode, prefName) == MstRead::Refused ||
            Mst003_Read(point.prefCode, point.cityCode, cityName, QStringLiteral("印刷内容")) == MstRead::Refused)
            return false;
    } catch (const std::exception &) {
        return false;
    }
    const bool ok = withFile(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(kTable, RecordsetType::Table);
        // Seek works on the current index, so it has to be chosen first.
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), point.code);
        // A code that is not in the file, new or no longer there, adds a record under that code.
        if (rs.NoMatch()) {
            rs.AddNew();
            // Only a new record gets row number 0. Editing leaves the stored number, and with it
            // the point's place in the sorted lists.
            rs.SetValue(QStringLiteral("行番号"), 0);
        } else {
            rs.Edit();
        }
        rs.SetValue(QStringLiteral("F_CODE"), point.code);
        rs.SetValue(QStringLiteral("県コード"), point.prefCode);
        rs.SetValue(QStringLiteral("市区町村コード"), point.cityCode);
        rs.SetValue(QStringLiteral("県名"), prefName);
        rs.SetValue(QStringLiteral("市区町村名"), cityName);
        rs.SetValue(QStringLiteral("所在"), point.location);
        rs.SetValue(QStringLiteral("大分類"), kind);
        rs.SetValue(QStringLiteral("小分類"), point.line);
        rs.SetValue(QStringLiteral("内容"), point.name);
        rs.SetValue(QStringLiteral("内容2"), point.name2);
        // 転送内容 is filled with the name and follows it on each save.
        rs.SetValue(QStringLiteral("転送内容"), point.name);
        rs.SetValue(QStringLiteral("緯度"), point.lat);
        rs.SetValue(QStringLiteral("経度"), point.lon);
        rs.SetValue(QStringLiteral("規定チェック"), 0);
        rs.Update();
        rs.Close();
    });
    // From here on the caller's point carries its code, so saving it again edits the same record.
    if (ok)
        p.code = point.code;
    return ok;
}

bool DeletePointRecord(const QString &path, const QString &kind, double code) {
    // Having nothing to delete counts as success: a point without a code was never stored in our
    // file.
    if (code == 0 || kind.isEmpty() || path.isEmpty() || !FileExists(path))
        return true;
    return withFile(path, [&](Database &db) {
        // The code alone picks the record; the kind is only tested for being empty above.
        db.Execute(QStringLiteral("DELETE FROM マスタ WHERE F_CODE = ?"), {code});
    });
}

QString DuplicateMessage(const QString &kind) {
    if (kind == u"駅")
        return QStringLiteral("同一の駅名は登録出来ません。\n駅名2に区分を入力してください。\n（例）北口／南口");
    if (kind == u"バス停")
        return QStringLiteral("同一のバス停は登録出来ません。\nバス停2に区分を入力してください。\n（例）上り／下り");
    // Serves every kind other than the two above, including an unknown one.
    return QStringLiteral("同一の施設名は登録出来ません。\n施設名2に区分を入力してください。\n（例）北口／南口");
}

namespace {

// One record of "マスタ" through `get` (field name -> value, Null for empty).
template <class Get> PointMapRecord recordFrom(Get &&get) {
    // Shared by both sources: a recordset of our own file and a map read from the program's.
    // `fromProgram` keeps its default here and is set by ReadProgramPoints.
    PointMapRecord p;
    p.code = Nz_Num(get(QStringLiteral("F_CODE")));
    p.rowNo = Nz_Num(get(QStringLiteral("行番号")));
    p.kind = Nz_Str(get(QStringLiteral("大分類")));
    p.line = Nz_Str(get(QStringLiteral("小分類")));
    p.name = Nz_Str(get(QStringLiteral("内容")));
    p.name2 = Nz_Str(get(QStringLiteral("内容2")));
    p.location = Nz_Str(get(QStringLiteral("所在")));
    p.lat = Nz_Num(get(QStringLiteral("緯度")));
    p.lon = Nz_Num(get(QStringLiteral("経度")));
    p.prefCode = Nz_Num(get(QStringLiteral("県コード")));
    p.cityCode = Nz_Num(get(QStringLiteral("市区町村コード")));
    return p;
}

// Takes the bounds in either order, as the query in ReadPointsInBox does.
bool between(double v, double a, double b) { return v >= std::min(a, b) && v <= std::max(a, b); }

// The same fields as in the PointExists query except the kind, which KindPointExists compares
// itself. If one of the two changes, the other must follow.
bool sameNames(const PointMapRecord &a, const PointMapRecord &b) {
    return a.prefCode == b.prefCode && a.cityCode == b.cityCode && a.line == b.line && a.name == b.name &&
           a.name2 == b.name2;
}

} // namespace

std::vector<PointMapRecord> ReadPointsInBox(const QString &path, double lat1, double lat2, double lon1, double lon2,
                                            bool sameCityOnly, double prefCode, double cityCode, bool *ok) {
    std::vector<PointMapRecord> points;
    // Set to true before the file is looked for, so a missing file reads as "no points" and not as
    // a failure.
    if (ok)
        *ok = true;
    if (path.isEmpty() || !FileExists(path))
        return points;
    // A file the opener refused has been reported by it; a failing read is the search's error to show.
    const bool read = WithOpenDatabase(path, [&](Database &db) {
        // Points without a name are left out.
        QString sql = QStringLiteral("SELECT * FROM マスタ WHERE 内容 <> '' AND 緯度 BETWEEN ? AND ? AND 経度 BETWEEN ? AND ?");
        // BETWEEN finds nothing when its lower bound is the larger one, so the corners are sorted
        // first; 35.7 and 35.6 become 35.6 and 35.7.
        QVariantList params{std::min(lat1, lat2), std::max(lat1, lat2), std::min(lon1, lon2), std::max(lon1, lon2)};
        if (sameCityOnly) {
            sql += QStringLiteral(" AND 県コード = ? AND 市区町村コード = ?");
            params << prefCode << cityCode;
        }
        sql += QStringLiteral(" ORDER BY 行番号");
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
        for (; !rs.IsEOF(); rs.MoveNext())
            points.push_back(recordFrom([&](const QString &f) { return rs.Value(f); }));
        rs.Close();
    });
    // False when the file could not be opened. An exception from the query leaves this function
    // before the line is reached.
    if (ok)
        *ok = read;
    return points;
}

// Returns all points of the kind's file, with no filter by area, name or 大分類. For the shared
// PM_004.MDB that includes the other two kinds, so callers narrow the list themselves.
std::vector<PointMapRecord> ReadProgramPoints(const QString &folder, const QString &kind) {
    std::vector<PointMapRecord> points;
    const QString path = ProgramPointDbPath(folder, kind);
    if (path.isEmpty() || !FileExists(path))
        return points;
    const QString file = ResolvePath(path);
    std::vector<QVariantMap> rows;
    // Only an Access file is the point-map program's; the reader never writes to it.
    if (!IsAccessFile(file) || !foreignMdb().ReadTable(file, kTable, rows))
        return points;
    for (const QVariantMap &row : rows) {
        PointMapRecord p = recordFrom([&](const QString &f) { return row.value(f); });
        // The mark travels to the grid through CopyPointToRow and shows that the point belongs to
        // the other file.
        p.fromProgram = true;
        points.push_back(p);
    }
    return points;
}

std::vector<PointMapRecord> ReadKindPoints(const QString &folder, const QString &kind, double lat1, double lat2,
                                           double lon1, double lon2, bool sameCityOnly, double prefCode,
                                           double cityCode, bool *ok) {
    // `ok` speaks for our own file only; the program's file adds its points or adds none.
    std::vector<PointMapRecord> points = ReadPointsInBox(PointMapDbPath(folder, kind), lat1, lat2, lon1, lon2,
                                                         sameCityOnly, prefCode, cityCode, ok);
    // The program's file is read whole, so the conditions of the query in ReadPointsInBox are
    // repeated here by hand: a name, the box and, when asked for, the municipality.
    for (const PointMapRecord &p : ReadProgramPoints(folder, kind))
        if (!p.name.isEmpty() && between(p.lat, lat1, lat2) && between(p.lon, lon1, lon2) &&
            (!sameCityOnly || (p.prefCode == prefCode && p.cityCode == cityCode)))
            points.push_back(p);
    // Both lists are merged by row number. The sort is stable, so with equal numbers our own
    // points stay ahead of the program's; points saved here for the first time have number 0 and
    // come before positive ones.
    std::stable_sort(points.begin(), points.end(),
                     [](const PointMapRecord &a, const PointMapRecord &b) { return a.rowNo < b.rowNo; });
    return points;
}

bool KindPointExists(const QString &folder, const QString &kind, const PointMapRecord &point, double leaveOut) {
    // Our own file is asked first by query, and the program's file is read only when nothing was
    // found there.
    if (PointExists(PointMapDbPath(folder, kind), kind, point, leaveOut))
        return true;
    if (kind.isEmpty())
        return false;
    // The leave-out number is one of our own file's: every point of the program's file counts.
    const std::vector<PointMapRecord> theirs = ReadProgramPoints(folder, kind);
    // The kind has to be compared as well, because the program's PM_004.MDB mixes three of them.
    return std::any_of(theirs.begin(), theirs.end(),
                       [&](const PointMapRecord &p) { return p.kind == kind && sameNames(p, point); });
}

// Moves points saved under the program's file names into our own files and returns how many were
// written. Each kind's file stands alone: one that cannot be read or written is skipped, keeps its
// name and is tried again on a later call.
int CarryWorkFolderPoints(const QString &fromFolder, const QString &toFolder) {
    if (fromFolder.isEmpty() || toFolder.isEmpty())
        return 0;
    int written = 0;
    // One kind per file: PM_004.MDB holds three kinds, told apart by 大分類, and is carried whole.
    for (const char *kind : {"駅", "バス停", "公共施設", "商業施設", "その他"}) {
        // The source has the plain name, such as PM_001.MDB, and the target below the one with
        // "_DOZA".
        const QString from = inData(fromFolder, PointMapDbFileName(QString::fromUtf8(kind)));
        if (!FileExists(from) || IsAccessFile(ResolvePath(from)))
            continue; // an Access file there was never ours
        // No message is shown here, unlike when the user saves a point.
        if (!makeDataFolder(toFolder, false))
            return written; // no folder to carry into yet: the next opening tries again
        const QString to = PointMapDbPath(toFolder, QString::fromUtf8(kind));
        // The rows are read completely and the source is closed before the target is opened, so
        // only one of the two files is open at a time.
        std::vector<QVariantMap> rows;
        try {
            if (!WithOpenDatabase(from, [&](Database &db) {
                    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM マスタ ORDER BY 行番号, F_CODE"),
                                                    RecordsetType::Snapshot);
                    for (; !rs.IsEOF(); rs.MoveNext()) {
                        QVariantMap row;
                        // Null texts become empty and Null numbers become 0. The search for an
                        // already carried point depends on it, since in SQL a Null never equals
                        // anything.
                        for (const char *f : {"大分類", "小分類", "内容", "内容2", "転送内容", "所在", "県名",
                                              "市区町村名"})
                            row.insert(QString::fromUtf8(f), Nz_Str(rs.Value(QString::fromUtf8(f))));
                        for (const char *f : {"行番号", "緯度", "経度", "規定チェック", "県コード", "市区町村コード"})
                            row.insert(QString::fromUtf8(f), Nz_Num(rs.Value(QString::fromUtf8(f))));
                        rows.push_back(row);
                    }
                    rs.Close();
                }) ||
                !CreatePointDb(to))
                continue;
            // Carried points get new codes from the target's sequence, because their old ones may
            // be taken there. The code rises only with an insert: with 7 as the highest, three new
            // points get 8, 9 and 10 however many rows were skipped between them.
            double code = NextPointCode(to);
            int carried = 0;
            if (!WithOpenDatabase(to, [&](Database &db) {
                    // The order must match the placeholders of the SELECT below, as the values are
                    // bound by position.
                    static const QStringList names{QStringLiteral("大分類"),   QStringLiteral("県コード"),
                                                   QStringLiteral("市区町村コード"), QStringLiteral("小分類"),
                                                   QStringLiteral("内容"),     QStringLiteral("内容2"),
                                                   QStringLiteral("所在"),     QStringLiteral("緯度"),
                                                   QStringLiteral("経度")};
                    for (const QVariantMap &row : rows) {
                        // The same point written by a carry cut short before is not written again.
                        QVariantList same;
                        for (const QString &n : names)
                            same << row.value(n);
                        // Asked anew for each row, so two identical rows within the old file are
                        // also written only once.
                        Recordset rs = db.OpenRecordset(
                            QStringLiteral("SELECT F_CODE FROM マスタ WHERE 大分類 = ? AND 県コード = ? AND 市区町村コード = ? "
                                           "AND 小分類 = ? AND 内容 = ? AND 内容2 = ? AND 所在 = ? AND 緯度 = ? AND 経度 = ?"),
                            RecordsetType::Snapshot, same);
                        const bool there = !rs.IsEOF();
                        rs.Close();
                        if (there)
                            continue;
                        db.Execute(QStringLiteral("INSERT INTO マスタ (F_CODE, 行番号, 大分類, 小分類, 内容, 内容2, 転送内容, "
                                                  "所在, 緯度, 経度, 規定チェック, 県コード, 県名, 市区町村コード, 市区町村名) "
                                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                   {code++, row.value(QStringLiteral("行番号")), row.value(QStringLiteral("大分類")),
                                    row.value(QStringLiteral("小分類")), row.value(QStringLiteral("内容")),
                                    row.value(QStringLiteral("内容2")), row.value(QStringLiteral("転送内容")),
                                    row.value(QStringLiteral("所在")), row.value(QStringLiteral("緯度")),
                                    row.value(QStringLiteral("経度")), row.value(QStringLiteral("規定チェック")),
                                    row.value(QStringLiteral("県コード")), row.value(QStringLiteral("県名")),
                                    row.value(QStringLiteral("市区町村コード")), row.value(QStringLiteral("市区町村名"))});
                        ++carried;
                    }
                }))
                continue;
            // Counted only after the whole file went through; rows written before an error are not
            // in the result.
            written += carried;
        } catch (const std::exception &) {
            continue; // left for the next opening; what was written is not written twice then
        }
        // Carried: the old file stays under a name no later opening carries.
        const QString resolved = ResolvePath(from);
        // Done only after all rows are in the target. If the rename fails, for example because the
        // new name is already taken, the file is found again next time and the check for identical
        // points keeps its rows from being written twice.
        if (QFile::rename(resolved, resolved + QStringLiteral(".carried")))
            NoteEntryChanged(resolved);
    }
    return written;
}

// Fills every cell of the row that describes the point except its code; SavePointRow enters that
// one after a save.
void CopyPointToRow(GridModel &grid, int row, const PointMapRecord &p) {
    grid.SetText(PointCol::Item, row, p.fromProgram ? QString::fromUtf8(kProgramPointTag) : QString());
    grid.SetText(PointCol::Pref, row, CStr(p.prefCode));
    grid.SetText(PointCol::City, row, CStr(p.cityCode));
    grid.SetText(PointCol::Line, row, p.line);
    grid.SetText(PointCol::Name, row, p.name);
    grid.SetText(PointCol::Name2, row, p.name2);
    grid.SetText(PointCol::Address, row, p.location);
    grid.SetText(PointCol::Lat, row, CStr(p.lat));
    grid.SetText(PointCol::Lon, row, CStr(p.lon));
    grid.SetText(PointCol::Mark, row, QString::fromUtf8(kPointMark));
}

// The counterpart of CopyPointToRow. An empty code cell gives 0, which SavePointRecord takes as a
// new point. Kind and row number are not in the grid and keep their defaults; the kind is passed
// separately.
PointMapRecord PointFromRow(const GridModel &grid, int row) {
    PointMapRecord p;
    p.code = Nz_Num(grid.GetText(PointCol::FCode, row));
    p.prefCode = Nz_Num(grid.GetText(PointCol::Pref, row));
    p.cityCode = Nz_Num(grid.GetText(PointCol::City, row));
    p.line = grid.GetText(PointCol::Line, row);
    p.name = grid.GetText(PointCol::Name, row);
    p.name2 = grid.GetText(PointCol::Name2, row);
    p.location = grid.GetText(PointCol::Address, row);
    p.lat = Val(grid.GetText(PointCol::Lat, row));
    p.lon = Val(grid.GetText(PointCol::Lon, row));
    p.fromProgram = grid.GetText(PointCol::Item, row) == QString::fromUtf8(kProgramPointTag);
    return p;
}

bool SavePointRow(GridModel &grid, int row, const QString &folder, const QString &kind) {
    // A row outside the grid or a missing kind means that there is nothing to save, and that is
    // reported as success. Rows count from 1.
    if (row <= 0 || kind.isEmpty() || grid.MaxRows() < 1 || row > grid.MaxRows())
        return true;
    PointMapRecord p = PointFromRow(grid, row);
    if (!SavePointRecord(folder, kind, p))
        return false;
    // Writing the code back ties the row to its record: the next save of this row edits it and
    // adds no second one.
    grid.SetText(PointCol::FCode, row, CStr(p.code));
    return true;
}

} // namespace doza
