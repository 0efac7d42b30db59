/*
 * Each listing empties the grid, finds the kind's record and case database, opens it through
 * onDatabase and writes rows with fillRow, adding the location text itself. The result is read
 * back from the grid, so a refusal gives 0 and a failure halfway gives the rows reached so far.
 * CaseMap_ListAdopted starts from the adopted keys and looks each up in the case table, while the
 * other two start from a query. CaseMap_ListOf and CaseMap_PutDrawings pass keys and drawing names
 * between grid rows and the store's list, row 1 being list entry 0.
 */
#include "cases/drawings/CaseDrawingLists.h"

#include <QCollator>
#include <QDir>
#include <QList>
#include <algorithm>
#include <numeric>
#include <optional>

#include "cases/search/UsedBy.h"
#include "common/CaseDbLocation.h"
#include "common/DbOpener.h"
#include "common/EraMaster.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/ReportingErrors.h"
#include "grid/GridModel.h"
#include "platform/db/DbError.h"
#include "platform/db/JetSql.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "storage/CaseKinds.h"

namespace doza {

namespace {

const QString kNoData = QStringLiteral("対象データが存在しません！");
const QString kChooseKind = QStringLiteral("事例の種類を選択してください！");
const QString kT01 = QStringLiteral("取引(宅地・見込地)");
const QString kT02 = QStringLiteral("取引(林地)");

// The kinds a listing takes; the case-card listing leaves out 取引(林地).
const CaseDrawingKind *listedKind(const QString &kindText, bool forest) {
    const CaseDrawingKind *kind = CaseDrawingKindByName(kindText);
    // An excluded 取引(林地) is turned into a null kind here so that it meets the same prompt as an
    // unknown kind name.
    if (kind && !forest && kindText == kT02)
        kind = nullptr;
    if (!kind)
        MsgBox(kChooseKind, vbInformation);
    return kind;
}

// The kind's case database; its absence is told and gives the empty text.
QString caseDatabase(const CaseDrawingKind &kind) {
    const QString path = ResolvePath(QDir(JireiDB_Folder()).filePath(CaseKindText(kind.row->workFile)));
    if (FileExists(path))
        return path;
    const QString nl = QStringLiteral("\r\n");
    MsgBox(QStringLiteral("事例マスタのデータが存在しません！") + nl + QStringLiteral("先にマスタの管理番号を入力してから") +
               nl + QStringLiteral("図面設定を行なってください。") + nl,
           vbInformation);
    return QString();
}

// The kind and its case database, or null after the message of what is missing.
const CaseDrawingKind *kindWithDatabase(const QString &kindText, bool forest, QString &path) {
    const CaseDrawingKind *kind = listedKind(kindText, forest);
    if (!kind)
        return nullptr;
    path = caseDatabase(*kind);
    return path.isEmpty() ? nullptr : kind;
}

// Looks up one item of a case in the value table by the four-part key of 管理１, 管理２, page and item.
// The recordset must come from openIndexed. A missing row gives nullopt rather than 0, so a caller
// can leave the cell blank or choose its own default.
std::optional<double> seekValue(Recordset &rs, const QString &k1, double k2, int page, int item) {
    rs.Seek(QStringLiteral("="), QVariantList{k1, k2, page, item});
    if (rs.NoMatch())
        return std::nullopt;
    return Nz_Num(rs.Value(QStringLiteral("値")));
}

// Seek works only on a table-type recordset with a current index, so both are settled here before
// the recordset is handed out. The value table is sought by four key parts, the header table by
// two.
Recordset openIndexed(Database &db, const char *table) {
    Recordset rs = db.OpenRecordset(QString::fromUtf8(table), RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    return rs;
}

QString text(Recordset &header, const char *field) {
    return Nz_Str(FieldValueNz(header, QString::fromUtf8(field)));
}

// The columns every listing fills from the header row and the value table; the location is the caller's.
void fillRow(GridModel &g, int row, const CaseDrawingKind &kind, Recordset &header, Recordset &values,
             bool coordinates) {
    // The key is taken from the header row itself, so the value lookups below belong to the same
    // case as the texts in this row.
    const QString k1 = Nz_Str(header.Value(QStringLiteral("管理１")));
    const double k2 = Nz_Num(header.Value(QStringLiteral("管理２")));
    g.SetText(CaseMapCol::Kanri1, row, k1);
    g.SetText(CaseMapCol::Kanri2, row, CStr(k2));
    g.SetText(CaseMapCol::CaseNo, row, text(header, "事例番号"));
    g.SetText(CaseMapCol::Appraiser, row, text(header, "評価員"));
    // Coordinates are filled for 取引(宅地・見込地) alone, and only if the caller asks. Latitude is item
    // 25 and longitude item 24 of page 3; 35.5 would be shown as 35.5000000. Either one missing
    // leaves just its own cell blank.
    if (coordinates && QStringView(kind.name) == kT01) {
        if (const auto lat = seekValue(values, k1, k2, 3, 25))
            g.SetText(CaseMapCol::Latitude, row, VbFormat(*lat, QStringLiteral("#0.0000000")));
        if (const auto lon = seekValue(values, k1, k2, 3, 24))
            g.SetText(CaseMapCol::Longitude, row, VbFormat(*lon, QStringLiteral("#0.0000000")));
    }
    if (const auto n = seekValue(values, k1, k2, 1, 4))
        g.SetText(CaseMapCol::CaseNo2, row, CStr(*n));
}

// Joins 所在地番 and, on request, 地番 with nothing between them.
QString location(Recordset &header, bool withLotNo) {
    QString s = text(header, "所在地番");
    if (withLotNo)
        s += text(header, "地番");
    return s;
}

void emptyGrid(GridModel &g) {
    // An empty list is left alone: a block of rows 1 to 0 would reach the caption row.
    if (g.MaxRows() >= 1)
        g.ClearText(GridBlock(1, 1, g.MaxCols(), g.MaxRows()));
    g.SetMaxRows(0);
}

// Runs a listing on the open case database; a database failure is told and leaves what was listed.
template <class Fn> void onDatabase(const QString &path, Fn &&fn) {
    // A return inside fn ends only the work on the database; the listing then goes on to its own
    // return of the row count.
    try {
        WithOpenDatabase(path, [&](Database &db) { fn(db); });
    } catch (const DbError &e) {
        ShowErrorBox(e, path);
    }
}

} // namespace

void LayOutCaseMapGrid(GridModel &g) {
    struct Column {
        const char16_t *caption;
        double width;
    };
    // The entries stand in the order of CaseMapCol, one place lower: column 4 (Location) reads
    // entry 3, 位置図 with width 16. A column added or moved in the enum has to be added or moved
    // here too.
    static constexpr Column kColumns[CaseMapCol::Count] = {
        {u"印", 4},          {u"管　理", 8},      {u"番号", 5},         {u"位置図", 16},     {u"地形図", 16},
        {u"事　　例", 8},    {u"番号", 5},        {u"所在及び地番", 30}, {u"作成者", 10},     {u"緯度", 12},
        {u"経度", 12},       {u"位置図縮尺", 8},  {u"地形図縮尺", 8},
    };
    g.SetMaxCols(CaseMapCol::Count);
    g.SetMaxRows(0);
    for (int c = 1; c <= CaseMapCol::Count; ++c) {
        const GridBlock block(c, kGridAll);
        g.SetText(c, 0, QString::fromUtf16(kColumns[c - 1].caption));
        g.SetColWidth(c, kColumns[c - 1].width);
        g.SetCellType(block, c == CaseMapCol::Tick ? kCellTypeCheckBox : kCellTypeEdit);
        // The tick and the two drawing columns stay unlocked; the other ten are locked. The locks
        // are set per column, before protection is switched on for the whole grid.
        g.SetLock(block, c != CaseMapCol::Tick && c != CaseMapCol::Location && c != CaseMapCol::Terrain);
    }
    g.SetProtect(true);
}

int CaseMap_ListAll(GridModel &g, const QString &kindText, const QString &appraiser) {
    emptyGrid(g);
    QString path;
    const CaseDrawingKind *kind = kindWithDatabase(kindText, true, path);
    if (!kind)
        return 0;
    const QString name = appraiser.trimmed();
    const QString header = CaseKindText(kind->row->header);
    // The table name comes from the kind's own record and can be put into the text, whereas the
    // appraiser's name is typed input and goes in as a parameter.
    QString sql = QStringLiteral("SELECT * FROM [%1]").arg(header);
    QVariantList params;
    if (!name.isEmpty()) {
        sql += QStringLiteral(" WHERE 評価員 = ?");
        params << name;
    }
    sql += QStringLiteral(" ORDER BY 管理１, 管理２");
    onDatabase(path, [&](Database &db) {
        int count = 0;
        // The first pass only counts, so that the grid can be sized once and an empty result can
        // be told before the value table is opened.
        for (Recordset c = db.OpenRecordset(sql, RecordsetType::Snapshot, params); !c.IsEOF(); c.MoveNext())
            ++count;
        if (count == 0) {
            Beep();
            MsgBox(kNoData, vbExclamation);
            return;
        }
        Recordset values = openIndexed(db, kind->row->values);
        g.SetMaxRows(count);
        // The counting recordset has run to its end, so the same query is opened again. The row <=
        // count test keeps the filling inside the sized grid should the second result be longer.
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
        for (int row = 1; !rs.IsEOF() && row <= count; rs.MoveNext(), ++row) {
            fillRow(g, row, *kind, rs, values, true);
            g.SetText(CaseMapCol::Address, row, location(rs, false));
        }
    });
    return g.MaxRows();
}

// The kind is checked with forest false, so 取引(林地) is refused here although the other two listings
// accept it.
int CaseMap_ListCase(GridModel &g, const QString &kindText, const QString &kanri1, double kanri2) {
    emptyGrid(g);
    QString path;
    const CaseDrawingKind *kind = kindWithDatabase(kindText, false, path);
    if (!kind)
        return 0;
    onDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT * FROM [%1] WHERE 管理１ = ? AND 管理２ = ?").arg(CaseKindText(kind->row->header)),
            RecordsetType::Snapshot, {kanri1, kanri2});
        if (rs.IsEOF()) {
            Beep();
            MsgBox(kNoData, vbExclamation);
            return;
        }
        Recordset values = openIndexed(db, kind->row->values);
        g.SetMaxRows(1);
        fillRow(g, 1, *kind, rs, values, true);
        const QString k1 = Nz_Str(rs.Value(QStringLiteral("管理１")));
        const double k2 = Nz_Num(rs.Value(QStringLiteral("管理２")));
        // Prefecture and municipality codes are items 2 and 3 of page 1. A missing one counts as
        // 0, and prefecture 0 skips the master lookup and leaves its name empty.
        const double pref = seekValue(values, k1, k2, 1, 2).value_or(0);
        const double city = seekValue(values, k1, k2, 1, 3).value_or(0);
        QString prefName;
        // A missing master only shortens the location; one that cannot be read shortens it too, and says so.
        if (pref != 0)
            reportingErrors([&] { prefName = Mst002_Text(pref); }, PrefectureMasterPath());
        g.SetText(CaseMapCol::Address, 1,
                  prefName + CodePrintText(1, pref, city, location(rs, QStringView(kind->name) == kT01)));
    });
    return g.MaxRows();
}

// The adopted keys are gathered before the database is looked for, so a kind without adopted cases
// ends here even if its database is missing. The message is given only for a known kind, which
// avoids a second one after the lookup's own.
int CaseMap_ListAdopted(GridModel &g, const QString &kindText) {
    emptyGrid(g);
    QStringList texts;
    QList<qint32> numbers;
    // The lookup tells a kind it does not know itself.
    if (Jirei_UsedByLots(kindText, texts, numbers) == 0) {
        if (CaseDrawingKindByName(kindText))
            MsgBox(kNoData, vbExclamation);
        return 0;
    }
    QString path;
    const CaseDrawingKind *kind = kindWithDatabase(kindText, true, path);
    if (!kind)
        return 0;
    // By key, 管理１ as the database orders it (the list of all cases reads it so), the number as a number.
    std::vector<int> order(size_t(texts.size()));
    // texts and numbers are parallel lists, so an index list is sorted and both stay as they are.
    // Keys (B, 1) and (A, 2) start as order 0, 1 and end as 1, 0. Equal keys keep the order of the
    // lookup.
    std::iota(order.begin(), order.end(), 0);
    const QCollator &collator = JapaneseCollator();
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = collator.compare(texts[a], texts[b]);
        return c != 0 ? c < 0 : numbers[a] < numbers[b];
    });
    onDatabase(path, [&](Database &db) {
        Recordset header = openIndexed(db, kind->row->header);
        Recordset values = openIndexed(db, kind->row->values);
        const bool lotNo = QStringView(kind->name) == kT01 || QStringView(kind->name) == kT02;
        for (int i : order) {
            // An adopted key without a row in the case table is skipped. The grid therefore grows
            // by one row per case found, which leaves no blank rows between them.
            header.Seek(QStringLiteral("="), QVariantList{texts[i], double(numbers[i])});
            if (header.NoMatch())
                continue;
            const int row = g.MaxRows() + 1;
            g.SetMaxRows(row);
            // Latitude and longitude are not asked for, so those columns stay blank in this
            // listing.
            fillRow(g, row, *kind, header, values, false);
            g.SetText(CaseMapCol::Address, row, location(header, lotNo));
        }
    });
    return g.MaxRows();
}

// Takes every row, ticked or not, in grid order. Val turns the number column's text back into the
// numeric half of the key.
CaseDrawingList CaseMap_ListOf(const GridModel &g, const QString &listKind) {
    CaseDrawingList list;
    list.listKind = listKind;
    for (int r = 1; r <= g.MaxRows(); ++r)
        list.rows.push_back({g.GetText(CaseMapCol::Kanri1, r), Val(g.GetText(CaseMapCol::Kanri2, r)),
                             g.GetText(CaseMapCol::Location, r), g.GetText(CaseMapCol::Terrain, r)});
    return list;
}

// Rows are matched by position and the keys are not compared, so the list must be in the grid's
// present order. With 5 grid rows and 3 entries, rows 1 to 3 are written and rows 4 and 5 keep
// their names.
void CaseMap_PutDrawings(GridModel &g, const CaseDrawingList &list) {
    const int rows = std::min<int>(g.MaxRows(), int(list.rows.size()));
    for (int r = 1; r <= rows; ++r) {
        g.SetText(CaseMapCol::Location, r, list.rows[size_t(r - 1)].location);
        g.SetText(CaseMapCol::Terrain, r, list.rows[size_t(r - 1)].terrain);
    }
}

// From (5, 3) the step leads to (4, 4) across and to (5, 4) down; from (4, 3) across it leads to
// (5, 3). The grid's size is not known here, so the row returned can be one past the last.
CaseMapCell CaseMap_EnterStep(int col, int row, bool down) {
    if (col != CaseMapCol::Location && col != CaseMapCol::Terrain)
        return {col, row};
    if (down)
        return {col, row + 1};
    if (col == CaseMapCol::Location)
        return {CaseMapCol::Terrain, row};
    return {CaseMapCol::Location, row + 1};
}

} // namespace doza
