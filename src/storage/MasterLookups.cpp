#include "storage/MasterLookups.h"

#include <algorithm>
#include <optional>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TextBytes.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbLike.h"
#include "platform/text/VbText.h"
#include "storage/CodeTableCache.h"
#include "storage/MasterDbs.h"

namespace doza {

namespace {

const QString kPickListName = QStringLiteral("frmListBox");
const QString kMasterTable = QStringLiteral("マスタ");
const QString kCodeTable = QStringLiteral("コード表");
const QString kTwoTabs = QStringLiteral("\t\t");
const QChar kTab = QLatin1Char('\t');

ListTargetFinder g_finder;

bool isPickListName(const QString &formName) {
    return formName.compare(kPickListName, Qt::CaseInsensitive) == 0;
}

QString field(const Recordset &rs, const QString &name) {
    return Nz_Str(rs.Value(name));
}

// The fixed captions of the case-number modes; empty for another mode.
QString caseMasterCaption(int mode) {
    switch (mode) {
    case 1000:
        return QStringLiteral("直接法マスタ");
    case 1010:
        return QStringLiteral("取引宅地マスタ");
    case 1020:
        return QStringLiteral("取引林地マスタ");
    case 2010:
        return QStringLiteral("直接マスタ");
    case 2020:
        return QStringLiteral("間接マスタ");
    case 2050:
        return QStringLiteral("賃貸マスタ");
    case 3010:
        return QStringLiteral("造成マスタ");
    default:
        return QString();
    }
}

// The case database and its header table of a case-number mode.
struct CaseNumberSource {
    const char *file;
    const char *table;
};

const CaseNumberSource *caseNumberSource(int mode) {
    static const CaseNumberSource t1010{"SI_T01.MDB", "取引宅地１"};
    static const CaseNumberSource t2010{"SI_S01.MDB", "直接法１"};
    static const CaseNumberSource t2020{"SI_S02.MDB", "間接法１"};
    static const CaseNumberSource t2050{"SI_S05.MDB", "賃貸事例１"};
    static const CaseNumberSource t3010{"SI_Z01.MDB", "造成１"};
    switch (mode) {
    case 1010:
        return &t1010;
    case 2010:
        return &t2010;
    case 2020:
        return &t2020;
    case 2050:
        return &t2050;
    case 3010:
        return &t3010;
    default:
        return nullptr;
    }
}

// Opens an existing file; false (nothing open) when it is missing or the opener refused it.
bool openExisting(Database &db, const QString &path) {
    return FileExists(path) && DB_Open(db, ResolvePath(path));
}

// Runs the walk and closes the database whatever happens; engine failures go on to the caller.
template <class F> void withDatabase(Database &db, F &&walk) {
    try {
        walk();
    } catch (...) {
        DB_Close(db);
        throw;
    }
    DB_Close(db);
}

// Rows 1 to the last row number of a table keyed by 行番号, up to the first row whose guard field is blank;
// missing row numbers are skipped.
template <class F> void numberedWalk(Database &db, const QString &table, const QString &guard, F &&onRow) {
    Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    double last = 0;
    if (!rs.IsEOF()) {
        rs.MoveLast();
        last = Nz_Num(rs.Value(QStringLiteral("行番号")));
    }
    for (double i = 1; i <= last; ++i) {
        rs.Seek(QStringLiteral("="), i);
        if (rs.NoMatch())
            continue;
        if (Trim(field(rs, guard)).isEmpty())
            break;
        onRow(rs);
    }
    rs.Close();
}

// Every row of a table in the order of its primary index.
template <class F> void indexWalk(Database &db, const QString &table, F &&onRow) {
    Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    for (; !rs.IsEOF(); rs.MoveNext())
        onRow(rs);
    rs.Close();
}

// A table name handed in by a screen goes into the SQL text only when it names a table of the file.
QString checkedTable(Database &db, const QString &name) {
    if (name.isEmpty() || name.contains(QLatin1Char(']')) || !db.HasTable(name))
        throw DbError::make(dberr::TableNotFound, name);
    return QLatin1Char('[') + name + QLatin1Char(']');
}

// 内容 of the first master row whose コード is the code, or of the row with that row number.
bool masterTextByCode(Database &master, double code, QString &text) {
    Recordset rs = master.OpenRecordset(QStringLiteral("SELECT 内容 FROM マスタ WHERE コード = ?"),
                                        RecordsetType::Snapshot, {code});
    const bool found = !rs.IsEOF();
    if (found)
        text = field(rs, QStringLiteral("内容"));
    rs.Close();
    return found;
}

bool masterTextByRow(Database &master, double row, QString &text) {
    Recordset rs = master.OpenRecordset(kMasterTable, RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    rs.Seek(QStringLiteral("="), row);
    const bool found = !rs.NoMatch();
    if (found)
        text = field(rs, QStringLiteral("内容"));
    rs.Close();
    return found;
}

// The distinct values of the first column of a query, in its order.
QVariantList distinctValues(Database &db, const QString &sql, const QVariantList &params = {}) {
    QVariantList out;
    Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
    for (; !rs.IsEOF(); rs.MoveNext())
        out << rs.Value(0);
    rs.Close();
    return out;
}

// Modes 0 to 9: lines from one master file.
void fillFromMaster(PickListTarget &target, bool pickListTarget, const QString &formName, const QString &path, int mode,
                    int width) {
    auto add = [&](const QString &line) { target.AddItem(line); };

    if (mode == 6 && pickListTarget)
        target.ShowFillterPanel();

    Database db;
    if (!openExisting(db, path)) {
        if (mode == 0 && pickListTarget)
            target.ShowBunkaPanel();
        return;
    }
    withDatabase(db, [&] {
        switch (mode) {
        case 0: {
            const bool bunka = pickListTarget && target.BunkaFilterChecked() && target.BunkaCode() != 0;
            Recordset rs = bunka ? db.OpenRecordset(QStringLiteral("SELECT * FROM マスタ WHERE 分科会コード = ? "
                                                                   "ORDER BY コード"),
                                                    RecordsetType::Snapshot, {target.BunkaCode()})
                                 : db.OpenRecordset(QStringLiteral("SELECT * FROM マスタ ORDER BY コード"),
                                                    RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext()) {
                const QString name = field(rs, QStringLiteral("評価員"));
                if (Trim(name).isEmpty())
                    continue;
                add(PickListCut(name, width) + PickListCut(field(rs, QStringLiteral("TEL")), 12) +
                    PickListCut(field(rs, QStringLiteral("住所")), 60) + kTwoTabs +
                    PickListCodeColumn(Nz_Num(rs.Value(QStringLiteral("コード")))));
            }
            rs.Close();
            break;
        }
        case 1:
        case 2:
            numberedWalk(db, kMasterTable, QStringLiteral("内容"), [&](Recordset &rs) {
                QString line = PickListCut(field(rs, QStringLiteral("内容")), width);
                if (mode == 2)
                    line += kTwoTabs + PickListCodeColumn(Nz_Num(rs.Value(QStringLiteral("コード"))));
                add(line);
            });
            break;
        case 3:
        case 4:
        case 5:
            numberedWalk(db, kCodeTable, QStringLiteral("内容"), [&](Recordset &rs) {
                const QString text = field(rs, QStringLiteral("内容"));
                const QString code = PickListCodeColumn(Nz_Num(rs.Value(QStringLiteral("コード"))));
                if (mode == 3)
                    add(PickListCut(text, width) + kTwoTabs + field(rs, QStringLiteral("官報公示")) + kTab + code);
                else
                    add(PickListCut(field(rs, mode == 4 ? QStringLiteral("官報公示") : QStringLiteral("評価書")),
                                    width) +
                        kTwoTabs + text + kTab + code);
            });
            break;
        case 6: {
            const bool hasReading = db.GetTableDef(kMasterTable).field(QStringLiteral("内容２")) != nullptr;
            const QString prefix =
                hasReading && formName.compare(QStringLiteral("KAN_JireiSearch"), Qt::CaseInsensitive) != 0
                    ? target.FilterText()
                    : QString();
            const QString order =
                hasReading ? QStringLiteral(" ORDER BY 内容２, 内容") : QStringLiteral(" ORDER BY 内容");
            // The extraction text is a literal prefix of the reading, bound as data.
            Recordset rs =
                prefix.isEmpty()
                    ? db.OpenRecordset(QStringLiteral("SELECT 内容 FROM マスタ") + order, RecordsetType::Snapshot)
                    : db.OpenRecordset(QStringLiteral("SELECT 内容 FROM マスタ WHERE 内容２ Like ?") + order,
                                       RecordsetType::Snapshot, {VbLikeEscape(prefix) + QLatin1Char('*')});
            for (; !rs.IsEOF(); rs.MoveNext())
                add(PickListCut(field(rs, QStringLiteral("内容")), width));
            rs.Close();
            break;
        }
        case 7:
            indexWalk(db, kCodeTable, [&](Recordset &rs) {
                const double code = Nz_Num(rs.Value(QStringLiteral("コード")));
                if (code != 0)
                    add(PickListCut(field(rs, QStringLiteral("内容")), width) + kTwoTabs + PickListCodeColumn(code));
            });
            break;
        case 8:
        case 9: {
            const QString number = mode == 8 ? QStringLiteral("標準地番号") : QStringLiteral("基準地番号");
            numberedWalk(db, kMasterTable, number, [&](Recordset &rs) { add(PickListCut(field(rs, number), width)); });
            break;
        }
        default:
            break;
        }
    });

    if (mode == 0 && pickListTarget)
        target.ShowBunkaPanel();
}

// Modes 21 to 24, 122 and 123: lines from a case database, named by the master where the mode says so.
void fillFromCases(PickListTarget &target, const QString &masterPath, int mode, int width, const QString &casePath,
                   const QString &headerTable, const QString &valueTable, double filterValue) {
    const bool needsMaster = mode >= 21 && mode <= 24;
    if (!FileExists(casePath) || (needsMaster && !FileExists(masterPath)))
        return;
    Database cases;
    if (!DB_Open(cases, ResolvePath(casePath)))
        return;
    QVariantList values;
    withDatabase(cases, [&] {
        switch (mode) {
        case 21:
            values = distinctValues(cases, QStringLiteral("SELECT DISTINCT 値 FROM %1 WHERE 頁番号 = 1 AND 値番号 = 2 "
                                                          "ORDER BY 値")
                                               .arg(checkedTable(cases, valueTable)));
            break;
        case 22:
            values = distinctValues(cases,
                                    QStringLiteral("SELECT DISTINCT a.値 FROM %1 AS a INNER JOIN %1 AS b ON "
                                                   "a.管理１ = b.管理１ AND a.管理２ = b.管理２ WHERE a.頁番号 = 1 AND "
                                                   "a.値番号 = 3 AND b.頁番号 = 1 AND b.値番号 = 2 AND b.値 = ? "
                                                   "ORDER BY a.値")
                                        .arg(checkedTable(cases, valueTable)),
                                    {filterValue});
            break;
        case 23:
            values = distinctValues(cases,
                                    QStringLiteral("SELECT DISTINCT h.評価員 FROM %1 AS h INNER JOIN %2 AS v ON "
                                                   "h.管理１ = v.管理１ AND h.管理２ = v.管理２ WHERE v.頁番号 = 1 AND "
                                                   "v.値番号 = 2 AND v.値 = ? ORDER BY h.評価員")
                                        .arg(checkedTable(cases, headerTable), checkedTable(cases, valueTable)),
                                    {filterValue});
            break;
        case 24:
            values = distinctValues(
                cases,
                QStringLiteral("SELECT DISTINCT 番号№ FROM %1 ORDER BY 番号№").arg(checkedTable(cases, headerTable)));
            break;
        case 122:
        case 123: {
            const QString column = mode == 122 ? QStringLiteral("最寄り駅") : QStringLiteral("最寄りバス停");
            values = distinctValues(
                cases,
                QStringLiteral("SELECT DISTINCT %1 FROM %2 ORDER BY %1").arg(column, checkedTable(cases, headerTable)));
            break;
        }
        default:
            break;
        }
    });

    if (mode == 23 || mode == 122 || mode == 123) {
        // A blank name is still a name; only an empty one (or Null) is left out.
        for (const QVariant &v : values) {
            const QString text = Nz_Str(v);
            if (!text.isEmpty())
                target.AddItem(text);
        }
        return;
    }

    // 21, 22 and 24 name each code by the master.
    Database master;
    if (!DB_Open(master, ResolvePath(masterPath)))
        return;
    withDatabase(master, [&] {
        for (const QVariant &v : values) {
            const double code = Nz_Num(v);
            if (code == 0)
                continue;
            QString text;
            const bool found = mode == 21 ? masterTextByRow(master, code, text) : masterTextByCode(master, code, text);
            if (found)
                target.AddItem(PickListCut(text, width) + kTwoTabs + PickListCodeColumn(code));
        }
    });
}

// Modes 1010 to 3010: the case numbers of one case database of the work folder. False when it is missing.
bool fillCaseNumbers(PickListTarget &target, const CaseNumberSource &source, QString &masterPath) {
    masterPath = AddBackslash(folders().gszDataPath) + VbFormat(workFile().glFileNo, QStringLiteral("0000")) +
                 QLatin1Char('/') + QString::fromUtf8(source.file);
    Database db;
    if (!FileExists(masterPath))
        return false;
    if (!DB_Open(db, ResolvePath(masterPath)))
        return true;
    withDatabase(db, [&] {
        Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT DISTINCT 管理１ FROM [%1] ORDER BY 管理１").arg(QString::fromUtf8(source.table)),
            RecordsetType::Dynaset);
        for (; !rs.IsEOF(); rs.MoveNext())
            target.AddItem(Nz_Str(rs.Value(0)));
        rs.Close();
    });
    return true;
}

// Mst_LookupByMode over the rows a code-table scope keeps: the same walks, from memory.
QString lookupInRows(const QString &path, int listMode, double code) {
    const QString tableName = listMode == 0 || listMode == 2 ? kMasterTable : kCodeTable;
    const std::shared_ptr<const CodeTable> table = ReadCodeTable(path, tableName);
    if (table->state == CodeTableState::Missing || table->state == CodeTableState::Unopenable)
        return QString();
    if (table->state == CodeTableState::NoTable)
        throw table->readError ? *table->readError : DbError::make(dberr::TableNotFound, tableName);
    if (!table->indexed) // as choosing the index fails on the file itself
        throw DbError::make(dberr::NotAnIndex, QStringLiteral("IDX1"));
    const std::vector<CodeTableRow> &rows = table->indexRows;
    QString result;
    switch (listMode) {
    case 0:
        for (const CodeTableRow &row : rows) {
            const QString name = Nz_Str(row.appraiser);
            if (!name.isEmpty() && Nz_Num(row.code) == code)
                result = name;
        }
        break;
    case 7:
        for (const CodeTableRow &row : rows) {
            const double c = Nz_Num(row.code);
            if (c != 0 && c == code)
                result = Nz_Str(row.name);
        }
        break;
    default: {
        // Row numbers 1 to the last one's, each row found by its number, up to the first blank 内容.
        const double last = rows.empty() ? 0 : Nz_Num(rows.back().rowNo);
        for (double i = 1; i <= last; ++i) {
            const auto it =
                std::find_if(rows.begin(), rows.end(), [&](const CodeTableRow &row) { return Nz_Num(row.rowNo) == i; });
            if (it == rows.end())
                continue;
            if (Trim(Nz_Str(it->name)).isEmpty())
                break;
            if (Nz_Num(it->code) == code)
                result = Nz_Str(listMode == 4 ? it->kanpo : listMode == 5 ? it->hyoka : it->name);
        }
        break;
    }
    }
    return result;
}

} // namespace

int LeadingDigits(const QString &text) {
    int n = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

ListTargetFinder SetListTargetFinder(ListTargetFinder finder) {
    ListTargetFinder previous = std::move(g_finder);
    g_finder = std::move(finder);
    return previous;
}

PickListTarget *FindListTarget(const QString &formName) {
    if (g_finder)
        return g_finder(formName);
    return isPickListName(formName) ? pickList().visibleList : nullptr;
}

QString PickListCut(const QString &text, int width) {
    return MidB_Ansi(text + QString(qMax(width, 0), QLatin1Char(' ')), 1, qMax(width, 0));
}

QString PickListCodeColumn(double code) {
    return (QStringLiteral("     ") + VbFormat(code, QStringLiteral("####0"))).right(5);
}

void Mst_FillPickList(QString &masterPath, qint16 listMode, qint16 width, const QString &formName,
                      const QString &caseDbPath, const QString &headerTable, const QString &valueTable,
                      double filterValue) {
    PickListTarget *target = FindListTarget(formName);
    if (!target)
        return;
    Mst_FillPickListInto(*target, formName, masterPath, listMode, width, caseDbPath, headerTable, valueTable,
                         filterValue);
}

void Mst_FillPickListInto(PickListTarget &target, const QString &formName, QString &masterPath, qint16 listMode,
                          qint16 width, const QString &caseDbPath, const QString &headerTable,
                          const QString &valueTable, double filterValue) {
    const bool pickListTarget = isPickListName(formName);
    if (pickListTarget) {
        target.SetMstInfo(masterPath, listMode, width);
        QString caption = Mst_ListTitle(masterPath, listMode);
        if (caption.isEmpty())
            caption = QStringLiteral("マスタ");
        target.Clear(caption); // also hides the filter panels
    } else {
        target.ClearList();
    }

    const int mode = listMode;
    if ((mode >= 0 && mode <= 9)) {
        fillFromMaster(target, pickListTarget, formName, masterPath, mode, width);
    } else if ((mode >= 21 && mode <= 24) || mode == 122 || mode == 123) {
        fillFromCases(target, masterPath, mode, width, caseDbPath, headerTable, valueTable, filterValue);
    } else if (const CaseNumberSource *source = caseNumberSource(mode)) {
        if (!fillCaseNumbers(target, *source, masterPath))
            return;
    }

    PickListState &shared = pickList();
    switch (mode) {
    case 0:
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
    case 8:
    case 9:
    case 21:
    case 22:
    case 23:
        shared.giPickListMasterKind = 2;
        break;
    case 1:
    case 6:
        shared.giPickListMasterKind = 3;
        break;
    default:
        break;
    }
    shared.gszPickListFile = masterPath;
    shared.gszPickListNo = QString::number(mode);
    shared.gszListParam2 = QString::number(width);
    shared.gszListParam3 = QString::number(LeadingDigits(masterPath.right(7).left(3)) - 7);
    if (formName == kPickListName)
        target.SetMstButtomEnablead();
}

QString Mst_ListTitle(const QString &path, int listMode) {
    if (path.isEmpty())
        return QString();
    const QString fixed = caseMasterCaption(listMode);
    if (!fixed.isEmpty())
        return fixed;
    const QString name = PathNamePart(path);
    QString kind;
    if (name.left(4).toLower() == QLatin1String("mst_")) {
        int n = LeadingDigits(name.mid(4, 3));
        if (n == 105)
            n = 8;
        kind = n > 8 ? QStringLiteral("マスタ") : QStringLiteral("県別マスタ");
    } else {
        kind = QStringLiteral("統一コード");
    }
    return kind + QStringLiteral(" － [") + QString(name).remove(QStringLiteral(".MDB")) + QLatin1Char(']');
}

QString Mst_LookupByMode(const QString &path, int listMode, int /*width*/, const QString &codeText) {
    if (Trim(codeText).isEmpty())
        return QString();
    const double code = Val(codeText);
    const bool known = listMode == 0 || (listMode >= 2 && listMode <= 5) || listMode == 7;
    if (!known)
        return QString();
    if (CodeTableCacheScope::Active())
        return lookupInRows(path, listMode, code);
    Database db;
    if (!openExisting(db, path))
        return QString();
    QString result;
    withDatabase(db, [&] {
        switch (listMode) {
        case 0:
            indexWalk(db, kMasterTable, [&](Recordset &rs) {
                const QString name = field(rs, QStringLiteral("評価員"));
                if (!name.isEmpty() && Nz_Num(rs.Value(QStringLiteral("コード"))) == code)
                    result = name;
            });
            break;
        case 7:
            indexWalk(db, kCodeTable, [&](Recordset &rs) {
                const double c = Nz_Num(rs.Value(QStringLiteral("コード")));
                if (c != 0 && c == code)
                    result = field(rs, QStringLiteral("内容"));
            });
            break;
        default: {
            const QString shown = listMode == 4   ? QStringLiteral("官報公示")
                                  : listMode == 5 ? QStringLiteral("評価書")
                                                  : QStringLiteral("内容");
            numberedWalk(db, listMode == 2 ? kMasterTable : kCodeTable, QStringLiteral("内容"), [&](Recordset &rs) {
                if (Nz_Num(rs.Value(QStringLiteral("コード"))) == code)
                    result = field(rs, shown);
            });
            break;
        }
        }
    });
    return result;
}

double Mst_CodeByText(const QString &path, int listMode, int /*width*/, const QString &text) {
    if (Trim(text).isEmpty())
        return 0;
    QString sql;
    QVariantList params{text};
    switch (listMode) {
    case 0:
        sql = QStringLiteral("SELECT コード FROM マスタ WHERE 評価員 = ?");
        break;
    case 2:
        sql = QStringLiteral("SELECT コード FROM マスタ WHERE 内容 = ?");
        break;
    case 3:
    case 5:
    case 7:
        sql = QStringLiteral("SELECT コード FROM コード表 WHERE 内容 = ?");
        break;
    case 4:
        sql = QStringLiteral("SELECT コード FROM コード表 WHERE 官報公示 = ? OR 内容 = ?");
        params << text;
        break;
    default:
        return 0;
    }
    Database db;
    if (!openExisting(db, path))
        return 0;
    double code = 0;
    withDatabase(db, [&] {
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
        if (!rs.IsEOF())
            code = Nz_Num(rs.Value(0));
        rs.Close();
    });
    return code;
}

void Mst_AddText(int width, const QString &text, const QVariant &) {
    if (Trim(text).isEmpty())
        return;
    const QString folder = folders().gszCaseMasterPath;
    if (!folder.isEmpty() && !FolderExists(folder))
        MakeFolderTree(folder);
    const QString path = pickList().gszMdbPath;
    Database db;
    if (!FileExists(path))
        Create_MasterDB(4, width, path, db);
    if (!DB_Open(db, ResolvePath(path)))
        return;
    withDatabase(db, [&] {
        const bool hasReading = db.GetTableDef(kMasterTable).field(QStringLiteral("内容２")) != nullptr;
        Recordset rs = db.OpenRecordset(kMasterTable, RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), text);
        if (rs.NoMatch()) {
            rs.AddNew();
            rs.SetValue(QStringLiteral("内容"), text);
            if (hasReading)
                rs.SetValue(QStringLiteral("内容２"), QString());
            rs.Update();
        }
        rs.Close();
    });
}

QString GetKanaReading(const QString &text, ReadingDictionary *dictionary) {
    if (text.isEmpty())
        return QString();
    const QString wide = ToWide(text).remove(QChar(0x3000));
    std::optional<ReadingDictionary> own;
    if (!dictionary)
        dictionary = &own.emplace();
    return dictionary->Reading(wide).value_or(QString());
}

std::unique_ptr<ReadingDictionary> OpenKanaReadings() {
    try {
        return std::make_unique<ReadingDictionary>();
    } catch (const ReadingSourceError &e) {
        MsgBox(QStringLiteral("カナの読みを取得できません。") + QStringLiteral("\r\n") +
                   QString::fromStdString(e.what()),
               vbExclamation);
        return nullptr;
    }
}

} // namespace doza
