#include "storage/TemplateTableRefresh.h"

#include <algorithm>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/ListValues.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/Version.h"
#include "platform/fs/FsPath.h"
#include "platform/text/VbText.h"
#include "storage/ComparisonTableDbs.h"
#include "storage/LotDbFixes.h"
#include "storage/SchemaVersion.h"
#include "storage/UpgradeEngine.h"

namespace doza {

namespace {

const QString kRows = QStringLiteral("サブテーブル1");
const QString kHead = QStringLiteral("主テーブル");
const QString kArea = QStringLiteral("用途区域");
const QString kStyle = QStringLiteral("書式名");
const QString kRowNo = QStringLiteral("行番号");
const QString kItem = QStringLiteral("比準項目");
const QString kMethod = QStringLiteral("比準方法");
const QString kName = QStringLiteral("項目名");
const QString kFileTypeName = QStringLiteral("ﾌｧｲﾙﾀｲﾌﾟ");
// The key under which the item-name check keeps the file it found done.
constexpr char kYou3NamesChecked[] = "ItemNamesChecked";
// Item rows of one group in the current layout.
constexpr int kCurrentRows = 83;

QString kihonFolder(const QString &folder)
{
    return folder.isEmpty() ? AddBackslash(folders().gszDataPath) + QStringLiteral("KIHON/") : AddBackslash(folder);
}

QString stampIni(const QString &base) { return ResolvePath(base + QStringLiteral("QvSystem.ini")); }

QString readStamp(const QString &base)
{
    return ReadIni(QStringLiteral("ﾊﾞｰｼﾞｮﾝ"), QStringLiteral("Data\\kihon"), stampIni(base));
}

void writeStamp(const QString &base)
{
    const ProgramVersionInfo v = ProgramVersion();
    WriteIni(QStringLiteral("ﾊﾞｰｼﾞｮﾝ"), QStringLiteral("Data\\kihon"), stampIni(base),
             VersionKeyText(v.major, v.minor, v.revision));
}

// Closes both on the way out, also when a step throws.
struct OpenPair {
    Database a;
    Database b;
    ~OpenPair()
    {
        for (Database *db : {&a, &b}) {
            if (db->IsOpen() && db->TransactionDepth() > 0)
                db->Rollback();
            DB_Close(*db);
        }
    }
};

void convertGroups(Database &old, Database &file)
{
    Recordset src = old.OpenRecordset(kRows, RecordsetType::Table);
    src.SetIndex(QStringLiteral("IDX1"));
    Recordset dst = file.OpenRecordset(kRows, RecordsetType::Table);
    bool marked = false;
    QString area;
    QString style;
    for (src.MoveFirst(); !src.IsEOF(); src.MoveNext()) {
        const QString a = Nz_Str(src.Value(kArea));
        const QString s = Nz_Str(src.Value(kStyle));
        const int row = static_cast<int>(Nz_Num(src.Value(kRowNo)));
        if (a != area || s != style) {
            area = a;
            style = s;
            marked = false;
        }
        if (row == 0) {
            marked = Nz_Num(src.Value(kItem)) < kCurrentRows;
            if (marked)
                file.Execute(QStringLiteral("DELETE FROM サブテーブル1 WHERE 用途区域 = ? AND 書式名 = ?"), {a, s});
        }
        if (!marked)
            continue;
        const int newRow = MapFactorRowNo(row, 1);
        if (newRow == -1)
            continue;
        dst.AddNew();
        dst.SetValue(kArea, a);
        dst.SetValue(kStyle, s);
        dst.SetValue(kRowNo, newRow);
        dst.SetValue(kItem, newRow == 0 ? QString::number(kCurrentRows) : Nz_Str(src.Value(kItem)));
        dst.SetValue(kMethod, Nz_Str(src.Value(kMethod)));
        dst.SetValue(kName, newRow == 73 ? QStringLiteral("【その他条件】") : Nz_Str(src.Value(kName)));
        dst.Update();
    }
}

void copyPair(Database &you3, Database &you4, const QVariant &area, const QVariant &style, const QVariant &areaNo)
{
    const QVariantList key{area, style};
    you4.Execute(QStringLiteral("DELETE FROM 主テーブル WHERE 用途区域 = ? AND 書式名 = ?"), key);
    you4.Execute(QStringLiteral("DELETE FROM サブテーブル1 WHERE 用途区域 = ? AND 書式名 = ?"), key);
    Recordset head = you4.OpenRecordset(kHead, RecordsetType::Table);
    head.AddNew();
    head.SetValue(kArea, area);
    head.SetValue(kStyle, style);
    head.SetValue(QStringLiteral("用途区域番号"), areaNo);
    head.Update();
    head.Close();

    Recordset rows = you3.OpenRecordset(
        QStringLiteral("SELECT 用途区域, 書式名, 行番号, 比準項目, 比準方法, 項目名 FROM サブテーブル1 "
                       "WHERE 用途区域 = ? AND 書式名 = ?"),
        RecordsetType::Snapshot, key);
    Recordset dst = you4.OpenRecordset(kRows, RecordsetType::Table);
    for (; !rows.IsEOF(); rows.MoveNext()) {
        dst.AddNew();
        for (const QString &f : {kArea, kStyle, kRowNo, kItem, kMethod, kName})
            dst.SetValue(f, rows.Value(f));
        dst.Update();
    }
}

std::function<void()> &settingsReload()
{
    static std::function<void()> reload;
    return reload;
}

void reloadSettings()
{
    if (settingsReload())
        settingsReload()();
}

FactorSetDefaults &factorSetDefaults()
{
    static FactorSetDefaults defaults;
    return defaults;
}

// The default links of a pair's rows, each written only when there is one.
void writeDefaultLinks(Database &you4, const QVariant &area, const QVariant &style, const FactorSetLinks &links)
{
    Recordset rs = you4.OpenRecordset(kRows, RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    static const char16_t *const fields[] = {u"標宅項目", u"取引項目", u"間接項目", u"造成項目", u"公基項目"};
    const int rows = std::min(kCurrentRows, static_cast<int>(links.size()) - 1);
    for (int i = 1; i <= rows; ++i) {
        const std::array<QString, 5> &row = links[i];
        if (std::all_of(row.begin(), row.end(), [](const QString &v) { return v.isEmpty(); }))
            continue;
        rs.Seek(QStringLiteral("="), QVariantList{area, style, i});
        if (rs.NoMatch())
            continue;
        rs.Edit();
        for (int k = 0; k < 5; ++k)
            if (!row[k].isEmpty())
                rs.SetValue(QString::fromUtf16(fields[k]), row[k]);
        rs.Update();
    }
}

// An empty stamp: a folder in the current layout, which gets the program's version. In the data folder's "KIHON"
// the stamp is the template installer's as well: written here before the templates are in (a first start stopped
// half-way), it would make the installer find the folder done and leave it unfilled.
void freshFolder(const QString &base)
{
    const QString kihon = kihonFolder(QString());
    if (!EqualsIgnoreCase(ResolvePath(AddBackslash(NativeSeparators(base))),
                          ResolvePath(AddBackslash(NativeSeparators(kihon)))))
        writeStamp(base);
    reloadSettings();
}

// True when the folder's stamp says it has still to be converted, being below the key.
bool convertsBelow(const QString &base, const char *key)
{
    const QString stamp = readStamp(base);
    if (stamp.isEmpty()) {
        freshFolder(base);
        return false;
    }
    return stamp < QLatin1String(key);
}

// Copies every pair of SI_YOU_3 into the new SI_YOU_4 with its default links; false when a file would not open.
bool fillFactorItemSet(const QString &base, const QString &you3, const QString &you4)
{
    OpenPair dbs;
    if (!DB_Open(dbs.a, you3) || !DB_Open(dbs.b, you4))
        return false;
    Recordset heads = dbs.a.OpenRecordset(kHead, RecordsetType::Table);
    heads.SetIndex(QStringLiteral("IDX1"));
    for (heads.MoveFirst(); !heads.IsEOF(); heads.MoveNext()) {
        const QVariant area = heads.Value(kArea);
        const QVariant style = heads.Value(kStyle);
        dbs.b.BeginTrans();
        copyPair(dbs.a, dbs.b, area, style, heads.Value(QStringLiteral("用途区域番号")));
        dbs.b.CommitTrans();
        // The arrays are read from the file itself, which the loader opens on its own.
        DB_Close(dbs.b);
        const FactorSetLinks links =
            factorSetDefaults() ? factorSetDefaults()(base, Nz_Str(area), Nz_Str(style)) : FactorSetLinks();
        if (!DB_Open(dbs.b, you4))
            return false;
        writeDefaultLinks(dbs.b, area, style, links);
    }
    return true;
}

// Gives the rows their item names and marks the file done, in one transaction; false when it cannot be opened.
bool addItemNames(const QString &path)
{
    OpenPair dbs;
    Database &db = dbs.a;
    if (!DB_Open(db, path))
        return false;
    db.BeginTrans();
    if (!db.GetTableDef(kRows).field(kName))
        db.AddField(kRows, FieldDef::Text(kName, 100));
    db.Execute(QStringLiteral("UPDATE サブテーブル1 SET 項目名 = CASE 行番号 WHEN 32 THEN ? WHEN 43 THEN ? "
                              "WHEN 54 THEN ? WHEN 65 THEN ? ELSE '' END"),
               {QStringLiteral("【街路条件その他】"), QStringLiteral("【交通接近条件その他】"),
                QStringLiteral("【環境条件その他】"), QStringLiteral("【行政的条件その他】")});
    if (!db.HasProperty(kFileTypeName))
        db.CreateProperty(kFileTypeName, QStringLiteral("SI_YOU3"));
    db.SetProperty(kFileTypeName, QStringLiteral("SI_YOU3"));
    db.CommitTrans();
    return true;
}

} // namespace

void AddItemNameToKihonYou3()
{
    const QString path = ResolvePath(AddBackslash(folders().gszDataPath) + QStringLiteral("KIHON/SI_YOU_3.MDB"));
    if (!FileExists(path))
        return;
    // Every start asks; a file found done and unchanged since is not opened again.
    const QString folder = PathParentPart(path);
    const QString name = PathNamePart(path);
    const QString fingerprint = ResolvedFileFingerprint(path);
    if (FileUnchangedSinceChecked(folder, name, kYou3NamesChecked, fingerprint))
        return;
    if (Db_GetFileType(path) == QLatin1String("SI_YOU3")) {
        RecordFileChecked(folder, name, kYou3NamesChecked, fingerprint);
        return;
    }
    if (addItemNames(path))
        RecordFileChecked(folder, name, kYou3NamesChecked, ResolvedFileFingerprint(path));
}


void RefreshYou3FromKihon(const QString &folder)
{
    const QString base = kihonFolder(folder);
    if (!convertsBelow(base, "200700080001"))
        return;
    const QString file = ResolvePath(base + QStringLiteral("SI_YOU_3.MDB"));
    if (!FileExists(file))
        return;
    const QString copy = base + QStringLiteral("SI_YOU_3_OLD.MDB");
    KillIfExists(ResolvePath(copy));
    if (!CopyFileSafe(file, copy))
        throw DbError::make(dberr::CannotOpen, copy);
    {
        OpenPair dbs;
        if (!DB_Open(dbs.a, copy) || !DB_Open(dbs.b, file))
            return;
        // One transaction: a failure leaves the file as it was, and the stamp unwritten.
        dbs.b.BeginTrans();
        convertGroups(dbs.a, dbs.b);
        dbs.b.CommitTrans();
    }
    writeStamp(base);
    reloadSettings();
}

void RefreshYou34FromKihon(const QString &folder)
{
    const QString base = kihonFolder(folder);
    if (!convertsBelow(base, "201600060023"))
        return;
    const QString you3 = ResolvePath(base + QStringLiteral("SI_YOU_3.MDB"));
    if (!FileExists(you3) || FileExists(ResolvePath(base + QStringLiteral("SI_YOU_4.MDB"))))
        return;
    const QString you4 = base + QStringLiteral("SI_YOU_4.MDB");
    CreateDb_SI_YOU_4(QStringLiteral("SI_YOU_4"), 0, you4);
    // A set left half made would stop every later refresh, the pairs it lacks never coming: it goes again.
    bool complete = false;
    try {
        complete = fillFactorItemSet(base, you3, you4);
    } catch (...) {
        KillIfExists(ResolvePath(you4));
        throw;
    }
    if (!complete) {
        KillIfExists(ResolvePath(you4));
        return;
    }
    writeStamp(base);
    reloadSettings();
}

void FixCoverageWordInFolder(const QString &folder, int mode)
{
    static const std::pair<const char *, const char *> kFiles[] = {
        {"SI_HJN.MDB", "20190531"},   {"SI_YOU_1.MDB", "20190531"}, {"SI_YOU_3.MDB", "20190531"},
        {"SI_YOU_4.MDB", "20190531"}, {"SI_12.MDB", "20190716"},    {"SI_HOSEI.MDB", "20190531"},
        {"SI_T01.MDB", "20190531"},   {"SI_KOUJI.MDB", "20190716"}, {"SI_KIJUN.MDB", "20190716"},
        {"SI_OPT_9.MDB", "20190716"},
    };
    const QString base = AddBackslash(folder);
    for (const auto &[name, date] : kFiles)
        if (IsFilePath(ResolvePath(base + QLatin1String(name))))
            FixCoverageWord(folder, QLatin1String(name), QLatin1String(date), mode);
}

void SetFactorSetDefaults(FactorSetDefaults defaults)
{
    factorSetDefaults() = std::move(defaults);
}

void SetSettingsReload(std::function<void()> reload)
{
    settingsReload() = std::move(reload);
}

} // namespace doza
