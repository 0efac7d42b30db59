/*
 * Fills the renumbering grid from a case database, after LayOutKeyChangeGrid has set the columns
 * that the clearing and the sort rely on. ListKeyChangeCases runs one query for the keys, while
 * ListAdoptedCases walks the keys reported by Jirei_UsedByLots. Both open the kind's tables
 * through CaseTables, look up the details of each key by index and finish with the same sort in
 * the grid. A database error is shown in a box and ends the listing, and the rows filled up to
 * then stay in the grid.
 */
#include "cases/renumber/KeyChangeList.h"

#include <QList>

#include "cases/conditions/ConditionRows.h"
#include "cases/renumber/KeyChangeKinds.h"
#include "cases/search/CaseListLayout.h"
#include "cases/search/UsedBy.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/RecordHelpers.h"
#include "common/ReportingErrors.h"
#include "grid/GridModel.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/DefaultInfo.h"
#include "storage/CaseKinds.h"

namespace doza {

namespace {

const QString kNoData = QStringLiteral("対象データが存在しません！");

bool isKind(const KeyChangeKind *kind, const char16_t *word) {
    return kind && QStringView(kind->word) == word;
}

// The three tables of a case database, each on its index IDX1.
struct CaseTables {
    Recordset header, value, third;
    // The header table is always opened, the value and third tables only when `values` is true.
    // Code that reads those two has to be reached only with a CaseTables built that way.
    CaseTables(Database &db, const KeyChangeKind &kind, bool values) {
        header = open(db, kind.row->header);
        if (values) {
            value = open(db, kind.row->values);
            third = open(db, kind.row->codes);
        }
    }
    static Recordset open(Database &db, const char *table) {
        Recordset rs = db.OpenRecordset(QString::fromUtf8(table), RecordsetType::Table);
        // The seeks below pass their key parts in the order of this index, so it is selected as
        // soon as the table is open.
        rs.SetIndex(QStringLiteral("IDX1"));
        return rs;
    }
    // Leaves the header on the record found, and text() reads from that record. It therefore has
    // to succeed before text() is called, and a seek to another key changes what text() gives.
    bool seekHeader(const QString &k1, double k2) {
        header.Seek(QStringLiteral("="), QVariantList{k1, k2});
        return !header.NoMatch();
    }
    QString text(const char *field) { return Nz_Str(FieldValueNz(header, QString::fromUtf8(field))); }
};

// The value of a value row, or nothing when the row is missing.
std::optional<double> seekValue(Recordset &rs, const QString &k1, double k2, int page, int item) {
    rs.Seek(QStringLiteral("="), QVariantList{k1, k2, page, item});
    // A missing row is told apart from a stored 0, so that the caller can leave the cell empty.
    if (rs.NoMatch())
        return std::nullopt;
    return Nz_Num(rs.Value(QStringLiteral("値")));
}

// The value-row columns every kind shares: municipal code, area-division code and appraiser number.
struct RowCodes {
    double pref = 0, city = 0;
};
// Returns the prefecture and city codes as well as writing them, because the location text is
// built from the same two numbers. In the grid they become one five-digit code: 1 and 202 give
// "01202".
RowCodes fillCodes(GridModel &g, int row, const KeyChangeKind &kind, CaseTables &t, const QString &k1, double k2) {
    RowCodes c;
    c.pref = Jirei_SeekValue(t.value, k1, k2, 1, 2);
    c.city = Jirei_SeekValue(t.value, k1, k2, 1, 3);
    g.SetText(KeyCol::Municipal, row, VbFormat(c.pref, QStringLiteral("00")) + VbFormat(c.city, QStringLiteral("000")));
    // The position of this code differs by kind: page 3, value 13 for 取引宅地, but page 1, value 9
    // for 直接法. It comes from the kind table for that reason, while the appraiser number is read at
    // 1/3 for every kind.
    g.SetText(KeyCol::AreaCode, row,
              VbFormat(Jirei_SeekValue(t.third, k1, k2, kind.areaPage, kind.areaValue), QStringLiteral("0")));
    g.SetText(KeyCol::AppraiserNo, row, VbFormat(Jirei_SeekValue(t.third, k1, k2, 1, 3), QStringLiteral("00000")));
    return c;
}

// Kensaku_SetRow: one row from the case's header and value rows; the row stays empty without a header row.
void fillRow(GridModel &g, int row, const KeyChangeKind &kind, CaseTables &t, QString k1, double k2) {
    if (!t.seekHeader(k1, k2))
        return;
    // The key is read back from the record found, so the grid and the value lookups that follow
    // use it as the database stores it, not as the caller wrote it.
    k1 = Nz_Str(t.header.Value(QStringLiteral("管理１")));
    k2 = Nz_Num(t.header.Value(QStringLiteral("管理２")));
    g.SetText(KeyCol::CurKey1, row, k1);
    g.SetText(KeyCol::CurKey2, row, CStr(k2));
    const bool direct = isKind(&kind, u"直接法");
    // For 間接法 only the current key is filled here. ListAdoptedCases opens no value tables for this
    // kind, so going on to the codes would read tables that are not open. The full listing uses
    // fillIndirectRow instead.
    if (isKind(&kind, u"間接法"))
        return;
    if (!direct) {
        g.SetText(KeyCol::CurCase, row, t.text("事例番号"));
        // Without a value row 1/4 the number cell stays empty instead of showing 0.
        if (const auto n = seekValue(t.value, k1, k2, 1, 4))
            g.SetText(KeyCol::CurCaseNo, row, CStr(*n));
    }
    const RowCodes c = fillCodes(g, row, kind, t, k1, k2);
    // 取引林地 is listed as 取引宅地 is.
    const bool transaction = isKind(&kind, u"取引宅地") || isKind(&kind, u"取引林地");
    if (!direct) {
        QString location = t.text("所在地番");
        if (transaction)
            location += t.text("地番");
        g.SetText(KeyCol::Location, row, Mst_PrintText(true, c.pref, c.city, location));
    }
    g.SetText(KeyCol::Area, row, t.text("区域区分"));
    g.SetText(KeyCol::Appraiser, row, t.text("評価員"));
    if (transaction)
        g.SetText(KeyCol::Kana, row, t.text("所在地番カナ"));
}

// KensakuS02: the row from the query's record; the header columns only when the case's header row is found.
void fillIndirectRow(GridModel &g, int row, const KeyChangeKind &kind, CaseTables &t, Recordset &q) {
    const QString k1 = Nz_Str(q.Value(0));
    const double k2 = Nz_Num(q.Value(1));
    g.SetText(KeyCol::CurKey1, row, k1);
    g.SetText(KeyCol::CurKey2, row, CStr(k2));
    g.SetText(KeyCol::CurCase, row, Nz_Str(q.Value(2)));
    g.SetText(KeyCol::CurCaseNo, row, CStr(Nz_Num(q.Value(5))));
    const RowCodes c = fillCodes(g, row, kind, t, k1, k2);
    if (t.seekHeader(k1, k2)) {
        g.SetText(KeyCol::Location, row, Mst_PrintText(true, c.pref, c.city, t.text("所在地番")));
        g.SetText(KeyCol::Area, row, t.text("区域区分"));
        g.SetText(KeyCol::Appraiser, row, t.text("評価員"));
    }
}

void clearGrid(GridModel &g) {
    // Without rows the block would turn round onto the caption row.
    if (g.MaxRows() > 0)
        g.ClearText(GridBlock(0, 1, g.MaxCols(), g.MaxRows()));
    g.SetMaxRows(0);
}

// 管理１ as the database orders it, as the listing query reads it.
void sortByKey(GridModel &g) {
    if (g.MaxRows() > 0)
        g.Sort(GridBlock(1, 1, g.MaxCols(), g.MaxRows()), kSortByRow,
               {{KeyCol::CurKey1, kSortAscending}, {KeyCol::CurKey2, kSortAscending}}, kTextOrderJapanese);
}

// The listing query: one record per case with the value row 1/4 (every case for 直接法), ordered by key.
QString listQuery(const KeyChangeKind &kind, bool oneKey) {
    // Table names cannot be bound as parameters, so they are put into the text from the kind
    // table; the 管理１ searched for is bound. With `oneKey` the statement holds exactly one "?", and
    // the caller has to pass exactly one parameter.
    const QString h = CaseKindText(kind.row->header);
    const QString v = CaseKindText(kind.row->values);
    const QString join =
        QStringLiteral(" FROM [%1] AS H LEFT JOIN [%2] AS V ON H.管理１ = V.管理１ AND H.管理２ = V.管理２").arg(h, v);
    const QString where = oneKey ? QStringLiteral(" WHERE H.管理１ = ?") : QString();
    // A 直接法 card is listed without a case number. The join yields one record per value row, and
    // the grouping folds these back into one per key.
    if (isKind(&kind, u"直接法"))
        return QStringLiteral("SELECT H.管理１, H.管理２") + join + where +
               QStringLiteral(" GROUP BY H.管理１, H.管理２ ORDER BY H.管理１, H.管理２");
    // The HAVING also drops a case that has no value row 1/4, since the nulls the LEFT JOIN gives
    // it fail the test.
    return QStringLiteral("SELECT H.管理１, H.管理２, H.事例番号, V.頁番号, V.値番号, V.値") + join + where +
           QStringLiteral(" GROUP BY H.管理１, H.管理２, H.事例番号, V.頁番号, V.値番号, V.値"
                          " HAVING V.頁番号 = 1 AND V.値番号 = 4 ORDER BY H.管理１, H.管理２");
}

int listCases(GridModel &g, const KeyChangeKind &kind, const QString &dbPath, const QString &kanri1,
              bool appraiserOnly) {
    clearGrid(g);
    const bool indirect = isKind(&kind, u"間接法");
    bool noRecords = false;
    try {
        WithOpenDatabase(dbPath, [&](Database &db) {
            CaseTables t(db, kind, true);
            const QVariantList params = kanri1.isEmpty() ? QVariantList{} : QVariantList{kanri1};
            Recordset q = db.OpenRecordset(listQuery(kind, !kanri1.isEmpty()), RecordsetType::Snapshot, params);
            if (q.IsEOF()) {
                noRecords = true;
                return;
            }
            if (indirect) {
                // The record count of a snapshot is complete only once its last record has been
                // visited, hence the trip to the end and back. With the count known, the rows are
                // created in one go, as each record becomes a row here.
                q.MoveLast();
                g.SetMaxRows(int(q.RecordCount()));
                q.MoveFirst();
                for (int row = 1; !q.IsEOF(); q.MoveNext(), ++row)
                    fillIndirectRow(g, row, kind, t, q);
                return;
            }
            const double appraiser = defaultInfo().gdSetteiAppraiserCode;
            for (; !q.IsEOF(); q.MoveNext()) {
                const QString k1 = Nz_Str(q.Value(0));
                const double k2 = Nz_Num(q.Value(1));
                // The appraiser is tested before a grid row is added, so a case left out leaves no
                // blank row. That is also why the rows grow one by one here: the number of records
                // is not the number of rows.
                if (appraiserOnly && Jirei_SeekValue(t.third, k1, k2, 1, 3) != appraiser)
                    continue;
                const int row = g.MaxRows() + 1;
                g.SetMaxRows(row);
                fillRow(g, row, kind, t, k1, k2);
            }
        });
    } catch (const DbError &e) {
        // Only the error is shown here; `noRecords` stays false, so a failed query is not also
        // reported as a lack of data.
        ShowErrorBox(e, dbPath);
    }
    // Told after the database work has ended, so that the table recordsets and the query are gone
    // before the message box waits for the user.
    if (noRecords) {
        g.SetMaxRows(0);
        g.SetActiveCell(0, 0);
        MsgBox(kNoData, vbExclamation);
    }
    return g.MaxRows();
}

} // namespace

void LayOutKeyChangeGrid(GridModel &g, const KeyChangeKind *kind) {
    struct Column {
        const char16_t *caption;
        int type;
        int maxLen;
        double min, max;
        double width;
    };
    // One entry for each KeyCol column in the same order: entry c - 1 describes column c, so the
    // two change together. A maxLen of 0 sets no limit, and min and max are read for the float
    // columns only. The current numbers reach down to -999999, the new ones start at 0.
    static constexpr Column kColumns[KeyCol::Count] = {
        {u"印", kCellTypeCheckBox, 0, 0, 0, 4},
        {u"現在の管理", kCellTypeEdit, 40, 0, 0, 14},
        {u"番号", kCellTypeFloat, 0, -999999, 999999, 8},
        {u"現在の事例(スキーム)", kCellTypeEdit, 20, 0, 0, 16},
        {u"番号", kCellTypeFloat, 0, -999999, 999999, 8},
        {u"複写", kCellTypeButton, 0, 0, 0, 5},
        {u"変更する管理", kCellTypeEdit, 40, 0, 0, 14},
        {u"番号", kCellTypeFloat, 0, 0, 999999, 8},
        {u"変更する事例(スキーム)", kCellTypeEdit, 20, 0, 0, 16},
        {u"番号", kCellTypeFloat, 0, 0, 999999, 8},
        {u"消去", kCellTypeButton, 0, 0, 0, 5},
        {u"市区町村", kCellTypeEdit, 0, 0, 0, 8},
        {u"所在及び地番", kCellTypeEdit, 200, 0, 0, 30},
        {u"区域区分コード", kCellTypeEdit, 0, 0, 0, 12},
        {u"区域区分", kCellTypeEdit, 0, 0, 0, 10},
        {u"評価員番号", kCellTypeEdit, 0, 0, 0, 10},
        {u"評価員", kCellTypeEdit, 0, 0, 0, 12},
        {u"所在地番カナ", kCellTypeEdit, 200, 0, 0, 24},
    };
    g.SetMaxCols(KeyCol::Count);
    g.SetMaxRows(0);
    for (int c = 1; c <= KeyCol::Count; ++c) {
        const Column &col = kColumns[c - 1];
        // Each format is set on the whole column, since the grid has no rows yet at this point;
        // the listings add them later.
        const GridBlock block(c, kGridAll);
        g.SetText(c, 0, QString::fromUtf16(col.caption));
        g.SetColWidth(c, col.width);
        g.SetCellType(block, col.type);
        if (col.maxLen > 0)
            g.SetTypeMaxEditLen(block, col.maxLen);
        if (col.type == kCellTypeFloat) {
            g.SetTypeFloatDecimalPlaces(block, 0);
            g.SetTypeFloatMin(block, col.min);
            g.SetTypeFloatMax(block, col.max);
        }
    }
    g.SetTypeButtonText(GridBlock(KeyCol::Copy, kGridAll), QStringLiteral("→"));
    g.SetTypeButtonText(GridBlock(KeyCol::Clear, kGridAll), QStringLiteral("消去"));
    // Only the mark and the new cells are the user's; the rest shows the stored case.
    g.SetProtect(true);
    // Everything is locked first and the exceptions opened afterwards; the other way round this
    // line would lock them again. The block from Copy to Clear covers columns 6 to 11, that is the
    // two buttons and the four new cells between them.
    g.SetLock(GridBlock(kGridAll, kGridAll), true);
    g.SetLock(GridBlock(KeyCol::Mark, kGridAll), false);
    g.SetLock(GridBlock(KeyCol::Copy, kGridAll, KeyCol::Clear, kGridAll), false);
    // fillRow writes none of these four columns for 直接法, so they would only stand empty.
    if (isKind(kind, u"直接法"))
        for (int c : {KeyCol::CurCase, KeyCol::CurCaseNo, KeyCol::Location, KeyCol::Kana})
            g.SetColHidden(c, true);
}

// Only the visibility changes. Texts already entered in the two columns stay in the grid and can
// still be read from it.
void ShowKeyChangeCaseNumbers(GridModel &g, bool shown) {
    g.SetColHidden(KeyCol::NewCase, !shown);
    g.SetColHidden(KeyCol::NewCaseNo, !shown);
}

int ListKeyChangeCases(GridModel &g, const KeyChangeKind *kind, const QString &dbPath, const QString &kanri1,
                       bool appraiserOnly) {
    clearGrid(g);
    // `appraiserOnly` is switched off for 間接法, whose listing sizes the grid from the record count
    // and has no place to leave a case out. Without a kind or a path the grid simply stays empty.
    if (kind && !dbPath.isEmpty())
        listCases(g, *kind, dbPath, kanri1, appraiserOnly && !isKind(kind, u"間接法"));
    // The query is already ordered by key, but the grid sort applies its own text order, the same
    // as for the adopted cases, so both listings come out alike.
    sortByKey(g);
    g.SetActiveCell(1, 1);
    return g.MaxRows();
}

int ListAdoptedCases(GridModel &g, const KeyChangeKind *kind, const QString &dbPath) {
    g.SetMaxRows(0);
    QStringList texts;
    QList<qint32> numbers;
    if (Jirei_UsedByLots(kind ? QString::fromUtf16(kind->word) : QString(), texts, numbers) == 0) {
        MsgBox(kNoData, vbExclamation);
        return 0;
    }
    if (!FileExists(dbPath)) {
        MsgBox(QStringLiteral("事例マスタのデータが存在しません！") + QStringLiteral("\r\n"), vbInformation);
        return 0;
    }
    try {
        WithOpenDatabase(dbPath, [&](Database &db) {
            // fillRow needs only the header for 間接法, so the value and third tables are left closed
            // for it.
            CaseTables t(db, *kind, !isKind(kind, u"間接法") && !isKind(kind, u"取引林地"));
            for (int i = 0; i < texts.size(); ++i) {
                // `texts` and `numbers` run in parallel, one key per index. A key that a lot names
                // but that has no header row in this database is passed over and takes no grid
                // row.
                if (!t.seekHeader(texts[i], double(numbers[i])))
                    continue;
                const int row = g.MaxRows() + 1;
                g.SetMaxRows(row);
                fillRow(g, row, *kind, t, texts[i], double(numbers[i]));
            }
        });
    } catch (const DbError &e) {
        ShowErrorBox(e, dbPath);
    }
    sortByKey(g);
    return g.MaxRows();
}

QStringList KeyChangeHeaderValues(const QString &dbPath, const QString &headerTable, const QString &field) {
    // The list opens with the input: a file that keeps failing is told once, and offers nothing.
    static ToldOnce told;
    QStringList values;
    // The assignment happens only after a complete read, so a read that throws leaves `values`
    // empty and never half filled.
    told.run([&] { values = CaseFieldValues(dbPath, headerTable, field); }, dbPath);
    return values;
}

} // namespace doza
