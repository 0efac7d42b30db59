/*
 * Updates master databases in three ways: whole-file upgrades handed to UpgradeDatabasesBelow,
 * missing columns added by addMissingFields, and row numbers filled in by numberRows. The last two
 * pass over a file that cannot be opened without reporting it, while an exception closes the
 * database and goes on to the caller. Row numbering records finished files by fingerprint, so that
 * a later run need not open them again. The class and code-width functions are plain lookups on a
 * file name or a master number and touch no file.
 */
#include "storage/MasterRefresh.h"

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "platform/fs/DirList.h"
#include "platform/fs/FsPath.h"
#include "platform/text/VbText.h"
#include "storage/SchemaVersion.h"
#include "storage/TemplateCopies.h"
#include "storage/UpgradeEngine.h"

namespace doza {

namespace {

// Empty until SetAppraiserCleanup stores a function. RefreshMstFromKihon tests it first, because
// calling an empty std::function throws.
std::function<void()> g_appraiserCleanup;

// The number in the three characters from the fifth on; 0 when they are not a number.
int numberAfterPrefix(const QString &upper)
{
    bool ok = false;
    // "MST_003_13.MDB" yields "003" and so 3. The number must fill three places: "MST_12.MDB"
    // yields "12.", which does not convert, and so 0.
    const int n = upper.mid(4, 3).trimmed().toInt(&ok);
    return ok ? n : 0;
}

struct WidthGroup {
    int width;
    std::initializer_list<int> numbers; // a pair {a, -b} stands for the range a to b
};

// Each row lists the master numbers that share one code width. The start of a range is itself an
// entry, so {10, 36, -38, 60} covers 10, 36, 37, 38 and 60. MasterCodeWidth takes the first row
// that matches, so a number entered in two rows would get the upper one's width.
const WidthGroup kWidths[] = {
    {4, {200}},
    {6, {64, 67, 68}},
    {12, {54}},
    {14, {24, 58, 77}},
    {16, {26, 51, 59, 65, 66, 76, 96}},
    {18, {10, 36, -38, 60}},
    {20, {2, 14, -18, 20, 23, 25, 27, 30, 75}},
    {22, {53}},
    {24, {1, 13, 39, 50, 69, 80}},
    {26, {35, 70, -74}},
    {28, {19, 28, 29, 52}},
    {30, {11, 31, 212}},
    {32, {22}},
    {34, {79}},
    {36, {8, 9, 40, 56, 61, 83}},
    {40, {5, 6, 42, 78, 84, 85, 201, 204, -206, 208, -210}},
    {44, {41, 43, 57}},
    {46, {82}},
    {48, {46, 48, 49}},
    {50, {4, 55, 211}},
    {54, {44}},
    {60, {3, 7, 33, 34}},
    {64, {47, 62, 81}},
    {70, {32, 202}},
    {80, {45}},
    {100, {12, 21, 63, 97}},
    {120, {207}},
};

bool inGroup(const WidthGroup &g, int n)
{
    int previous = 0;
    for (int v : g.numbers) {
        // A negative entry covers the numbers above the entry before it up to its own absolute
        // value. It must therefore directly follow the positive start of its range.
        if (v < 0 ? (n > previous && n <= -v) : n == v)
            return true;
        previous = v;
    }
    return false;
}

// The files of the folder that exist are brought up to the required layout.
void upgradeAllPresent(long folderCode, std::initializer_list<const char *> names, const QString &required)
{
    QStringList files;
    for (const char *name : names)
        files << QString::fromLatin1(name);
    UpgradeDatabasesBelow(folderCode, files, required);
}

// Adds to one table those of the given fields it lacks and leaves existing fields alone, whatever
// their type or size. A second run finds nothing to add.
void addMissingFields(const QString &path, const QString &table, const std::vector<FieldDef> &fields)
{
    const QString file = ResolvePath(path);
    if (!FileExists(file))
        return;
    Database db;
    if (!DB_Open(db, file))
        return;
    try {
        // The definition is read once, before the first addition. Two entries of the same name in
        // the list would both count as missing, so names must not repeat.
        const TableDef def = db.GetTableDef(table);
        for (const FieldDef &f : fields)
            if (!def.field(f.name))
                db.AddField(table, f);
    } catch (...) {
        DB_Close(db);
        throw;
    }
    DB_Close(db);
}

// A master that has its row numbers keeps them: while it is unchanged since then it is not opened again.
// `checked` gets the file's fingerprint when it was found numbered and left unchanged.
void numberRows(const QString &path, const QString &table, std::vector<std::pair<QString, QString>> &checked)
{
    const QString folder = PathParentPart(path);
    const QString name = PathNamePart(path);
    // Taken before the file is opened, so that the comparison at the end shows whether this run
    // changed it.
    const QString fingerprint = FileFingerprint(path);
    // A copy of a template this start made is in the current layout, which numbers its rows.
    if (IsUnchangedTemplateCopy(ResolvePath(path))) {
        checked.emplace_back(name, fingerprint);
        return;
    }
    if (FileUnchangedSinceChecked(folder, name, "RowsChecked", fingerprint))
        return;
    Database db;
    if (!DB_Open(db, path))
        return;
    try {
        const QString rowNo = QStringLiteral("行番号");
        // The presence of the column is the only sign that a file has been numbered. Column, index
        // and numbers therefore go into one transaction: a column left behind with half its rows
        // numbered would never be completed.
        if (!db.GetTableDef(table).field(rowNo)) {
            db.BeginTrans();
            db.AddField(table, FieldDef::Of(rowNo, DbType::Double));
            db.CreateIndex(table, {QStringLiteral("IDX2"), {rowNo, QStringLiteral("タイトル")}, false, false});
            Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
            // The numbers follow the order of IDX1: the first row in that order gets 1, the next
            // 2, and so on.
            rs.SetIndex(QStringLiteral("IDX1"));
            double n = 0;
            for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
                rs.Edit();
                rs.SetValue(rowNo, ++n);
                rs.Update();
            }
            rs.Close();
            db.CommitTrans();
        }
    } catch (...) {
        // The exception may come before BeginTrans, for instance from reading the table
        // definition, so the rollback depends on an open transaction.
        if (db.IsOpen() && db.TransactionDepth() > 0)
            db.Rollback();
        DB_Close(db);
        throw;
    }
    DB_Close(db);
    // A file that was numbered just now has a new fingerprint and is not recorded. The next run
    // opens it once more, finds the column and records it then.
    if (FileFingerprint(path) == fingerprint)
        checked.emplace_back(name, fingerprint);
}

void numberRowsInFolder(const QString &folder, const QString &table, std::initializer_list<const char *> patterns)
{
    if (folder.isEmpty() || !FolderExists(folder))
        return;
    const QString base = AddBackslash(folder);
    // The files found numbered are recorded in one rewrite of the stamp file (also when one fails), not one each.
    struct Record {
        // Must be spelled as numberRows derives it from a file's path, since the stamps are looked
        // up again under that folder. Hence the detour through PathParentPart with a dummy file
        // name.
        QString folder; // as each file's path names it
        std::vector<std::pair<QString, QString>> checked;
        ~Record() { RecordFilesChecked(folder, "RowsChecked", checked); }
    } record{PathParentPart(base + QStringLiteral("x")), {}};
    for (const QString &name : DirEntries(base + QStringLiteral("*"))) {
        // Names are compared in upper case, so the patterns passed in must be in upper case too.
        const QString upper = name.toUpper();
        for (const char *p : patterns) {
            if (WildcardMatch(upper, QLatin1String(p))) {
                numberRows(base + name, table, record.checked);
                // One matching pattern is enough; a name that fits two patterns is still handled
                // once.
                break;
            }
        }
    }
}

} // namespace

int MasterFileClass(const QString &fileName)
{
    const QString upper = fileName.toUpper();
    if (upper.startsWith(QLatin1String("SET_")))
        return 3;
    if (upper.startsWith(QLatin1String("YUU_")))
        return 4;
    if (!upper.startsWith(QLatin1String("MST_")))
        return 0;
    // A name without a readable number gives 0 here, passes the tests below and ends in class 2.
    const int n = numberAfterPrefix(upper);
    if (n == 105)
        return 0;
    if (n >= 1 && n <= 7)
        return 1;
    // Only the variants belong to class 1: "MST_008_1.MDB" gives 1, while plain "MST_008.MDB"
    // falls through to 2.
    if ((n == 8 || n == 9) && !upper.endsWith(QLatin1String("MST_008.MDB")) &&
        !upper.endsWith(QLatin1String("MST_009.MDB")))
        return 1;
    return 2;
}

int BasicMasterCodeWidth(int n)
{
    switch (n) {
    case 1:
        return 4;
    case 2:
        return 8;
    case 3:
    case 4:
    case 6:
    case 7:
        return 20;
    case 5:
        return 16;
    case 8:
        return 30;
    case 9:
        return 2;
    default:
        return 0;
    }
}

// Numbers without an entry give 0, so a caller must treat 0 as unknown and not as a length.
int MasterCodeWidth(int n)
{
    for (const WidthGroup &g : kWidths)
        if (inGroup(g, n))
            return g.width;
    return 0;
}

void RefreshSimtFromKihon(StatusSink *)
{
    upgradeAllPresent(-1,
                      {"simt_011.MDB", "simt_012.MDB", "simt_013.MDB", "simt_014.MDB", "simt_015.MDB", "simt_016.MDB"},
                      QStringLiteral("20251001"));
}

void SetAppraiserCleanup(std::function<void()> cleanup)
{
    g_appraiserCleanup = std::move(cleanup);
}

void RefreshMstFromKihon(StatusSink *)
{
    // These two masters are upgraded before the clean-up runs, and the longer list below only
    // after it. An exception in one step keeps the later ones from running.
    upgradeAllPresent(-3, {"MST_091.MDB", "MST_014.MDB"}, QStringLiteral("20190520"));
    // Personal contact data of other appraisers leaves the shipped masters once per file.
    if (g_appraiserCleanup)
        g_appraiserCleanup();
    upgradeAllPresent(-3,
                      {"MST_219.MDB", "MST_215.MDB", "MST_216.MDB", "MST_092.MDB", "MST_217.MDB", "MST_211.MDB",
                       "MST_212.MDB", "MST_213.MDB", "MST_022.MDB", "MST_023.MDB", "MST_024.MDB", "MST_025.MDB",
                       "MST_026.MDB"},
                      QStringLiteral("20251001"));
}

void UpgradeMst004Fields()
{
    const std::vector<FieldDef> fields = {
        FieldDef::Text(QStringLiteral("自宅住所"), 255),
        FieldDef::Text(QStringLiteral("鑑定士名カナ"), 255),
        FieldDef::Of(QStringLiteral("都道府県コード"), DbType::Double, 0),
        FieldDef::Of(QStringLiteral("分科会コード"), DbType::Double, 0),
        FieldDef::Text(QStringLiteral("FAX"), 255),
    };
    const QString base = AddBackslash(folders().gszCaseMasterPath);
    // One file per prefecture, with the number padded to two digits: 1 gives "Mst_004_01.MDB" and
    // 47 gives "Mst_004_47.MDB". Prefectures without a file are skipped.
    for (int p = 1; p <= 47; ++p)
        addMissingFields(base + QStringLiteral("Mst_004_%1.MDB").arg(p, 2, 10, QLatin1Char('0')),
                         QStringLiteral("マスタ"), fields);
}

void UpgradeSicd4Fields()
{
    const std::vector<FieldDef> fields = {
        FieldDef::Text(QStringLiteral("項目８"), 255),
        FieldDef::Text(QStringLiteral("項目６"), 255),
        FieldDef::Of(QStringLiteral("項目４"), DbType::Double, 0),
        FieldDef::Of(QStringLiteral("項目５"), DbType::Double, 0),
        FieldDef::Text(QStringLiteral("項目７"), 255),
    };
    const QString base = AddBackslash(folders().gszLotCodePath);
    // The padded prefecture number follows the 4 directly, so prefecture 1 is "sicd_401.MDB" and
    // 13 is "sicd_413.MDB".
    for (int p = 1; p <= 47; ++p)
        addMissingFields(base + QStringLiteral("sicd_4%1.MDB").arg(p, 2, 10, QLatin1Char('0')),
                         QStringLiteral("主テーブル"), fields);
}

void Upgrade_BunRowIndex()
{
    numberRowsInFolder(folders().gszCaseSentencePath, QStringLiteral("文章"), {"BUN_*.MDB"});
}

void Upgrade_BunSiRowIndex()
{
    // Both name patterns are searched in the same folder and must hold the same table, because one
    // table name serves the whole call.
    numberRowsInFolder(folders().gszLotSentencePath, QStringLiteral("主テーブル"), {"BUN_*.MDB", "SIBN_*.MDB"});
}

void Upgrade_BunTable() { Upgrade_BunRowIndex(); }
void Upgrade_BunMainTable() { Upgrade_BunSiRowIndex(); }

} // namespace doza
