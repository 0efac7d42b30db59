/*
 * Fills the case list beside the transaction card, one grid row per case, and reads case keys back
 * out of it. FillTransactionCaseList picks the way by mode: one joined query for 0 and 1, shared
 * searches for 2 and 7, and for 3 to 6 a query yielding keys, whose rows a CaseReader completes
 * through appendCase and fillRow. Columns 2 and 3 hold the key, so the row lookups depend on both
 * row writers filling them alike. Redrawing is off during a fill and then put back as it was
 * found. The map check works on the card, not on the list.
 */
#include "cases/transaction/TransactionCaseList.h"

#include "cases/CaseCardSession.h"
#include "cases/CaseMasterCommon.h"
#include "cases/datalist/ListSheets.h"
#include "cases/search/CaseReader.h"
#include "cases/search/TransactionSearch.h"
#include "cases/select/AdoptedCases.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/LandType.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "lots/LotKey.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "storage/CaseKinds.h"

namespace doza {

namespace {

// The SQL texts below spell out 取引宅地１ and 取引宅地２ instead of using these names, so a renamed table
// has to be changed there too.
const QString kHeader = QString::fromUtf8(kCaseKindT01.header);
const QString kValues = QString::fromUtf8(kCaseKindT01.values);
const QString kCodes = QString::fromUtf8(kCaseKindT01.codes);

// One case into columns 2 to 7 of a list row.
void fillRow(GridModel &grid, CaseReader &c, int row) {
    grid.SetText(2, row, c.key().kanri1);
    grid.SetText(3, row, CaseKeyNumberText(c.key().kanri2));
    grid.SetText(4, row, c.number(QStringLiteral("事例区分公開")) == 9 ? QStringLiteral("秘") : QString());
    grid.SetText(5, row, c.text(QStringLiteral("事例番号")));
    // Column 6 is left blank when the case has no such value. KanriBangou_Kensaku reads the same
    // value as 頁番号 1, 値番号 4, so the two must change together.
    if (const std::optional<double> no = c.V(1, 4))
        grid.SetText(6, row, CaseKeyNumberText(*no));
    grid.SetText(7, row, c.text(QStringLiteral("評価員")));
}

// The reader is moved to the key first, because fillRow takes every column from the reader's
// current case. The row is added before it is written, and rows count from 1, so the new MaxRows
// is its number.
void appendCase(GridModel &grid, CaseReader &c, const CaseKey &key) {
    c.setKey(key);
    grid.SetMaxRows(grid.MaxRows() + 1);
    fillRow(grid, c, grid.MaxRows());
}

// The cases with every value row of the duplicate test by price data: 取引価格 (1, 13), 公簿 (1, 8), 実測 (1, 9)
// and the registration-cause date (1, 24 to 26); texts without a value count as empty.
QString priceDataRows() {
    // NULL texts become empty because the later join compares with "=", which is not true for two
    // NULLs: cases that both lack a location would otherwise not match.
    QString sql = QStringLiteral("SELECT h.管理１ AS 管理１, h.管理２ AS 管理２, COALESCE(h.所在地番, '') AS 所在地番, "
                                 "COALESCE(h.取引和暦, '') AS 取引和暦");
    QString joins;
    const std::pair<const char *, int> items[] = {{"取引価格", 13}, {"公簿", 8}, {"実測", 9},
                                                  {"年", 24},       {"月", 25},  {"日", 26}};
    int n = 0;
    for (const auto &[name, item] : items) {
        // Each item gets its own join of the value table, v1 for 取引価格 up to v6 for 日. Being inner
        // joins, they drop a case that lacks one of the six value rows.
        const QString alias = QStringLiteral("v%1").arg(++n);
        sql += QStringLiteral(", %1.値 AS %2").arg(alias, QString::fromUtf8(name));
        joins += QStringLiteral(" INNER JOIN 取引宅地２ AS %1 ON %1.管理１ = h.管理１ AND %1.管理２ = h.管理２ AND "
                                "%1.頁番号 = 1 AND %1.値番号 = %2")
                     .arg(alias)
                     .arg(item);
    }
    return sql + QStringLiteral(" FROM 取引宅地１ AS h") + joins;
}

// The keys of the rows of `rows` whose combination of `columns` occurs in more than one row.
QString duplicatesOf(const QString &rows, const QStringList &columns) {
    QStringList on;
    for (const QString &c : columns)
        on << QStringLiteral("q.%1 = d.%1").arg(c);
    const QString list = columns.join(QStringLiteral(", "));
    // The grouped subquery keeps the combinations that occur more than once, and joining back
    // recovers the keys of all their rows. With 公簿/実測 of 100/98, 100/98 and 120/98, the group
    // 100/98 counts 2, so the first two cases are listed and the third is not.
    return QStringLiteral("SELECT q.管理１, q.管理２ FROM (%1) AS q INNER JOIN (SELECT %2 FROM (%1) GROUP BY %2 "
                          "HAVING COUNT(*) > 1) AS d ON %3 ORDER BY q.管理１, q.管理２")
        .arg(rows, list, on.join(QStringLiteral(" AND ")));
}

// Takes 1 to 3, which are list modes 4 to 6 less 3.
QString duplicateSql(int mode) {
    if (mode == 1)
        return duplicatesOf(priceDataRows(),
                            {QStringLiteral("所在地番"), QStringLiteral("取引価格"), QStringLiteral("公簿"),
                             QStringLiteral("実測"), QStringLiteral("取引和暦"), QStringLiteral("年"),
                             QStringLiteral("月"), QStringLiteral("日")});
    // This test needs texts of the header table alone, so cases without value rows take part as
    // well.
    if (mode == 2)
        return duplicatesOf(QStringLiteral("SELECT 管理１, 管理２, COALESCE(所在地番, '') AS 所在地番, COALESCE(地番, "
                                           "'') AS 地番 FROM 取引宅地１"),
                            {QStringLiteral("所在地番"), QStringLiteral("地番")});
    // Although two areas are compared, the rows come from priceDataRows, so a case needs all six
    // value rows to be considered.
    return duplicatesOf(priceDataRows(), {QStringLiteral("公簿"), QStringLiteral("実測")});
}

// Modes 3 to 6: the cases found, in key order, each written by the list's filler.
void fillByQuery(const QString &path, int mode, GridModel &grid) {
    WithOpenDatabase(path, [&](Database &db) {
        CaseReader reader(db, kHeader, kValues, kCodes);
        if (mode == 3) {
            Recordset rs = db.OpenRecordset(
                QStringLiteral("SELECT 管理１, 管理２, 土地の種別 FROM 取引宅地１ ORDER BY 管理１, 管理２"),
                RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext()) {
                // A case with a blank land type is passed over before its code is read, so it is
                // not reported as invalid.
                if (Trim(Nz_Str(rs.Value(2))).isEmpty())
                    continue;
                reader.setKey({Nz_Str(rs.Value(0)), Nz_Num(rs.Value(1))});
                const std::optional<double> code = reader.T(1, 11);
                // A missing code is checked as an empty text. A result other than 0 puts the case
                // on the list.
                if (Shubetu_Check(code ? CStr(*code) : QString(), QStringLiteral("取引宅地")) != 0)
                    appendCase(grid, reader, reader.key());
            }
            return;
        }
        Recordset rs = db.OpenRecordset(duplicateSql(mode - 3), RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext())
            appendCase(grid, reader, {Nz_Str(rs.Value(0)), Nz_Num(rs.Value(1))});
    });
}

} // namespace

void SetupTransactionCaseList(GridModel &grid) {
    // The full layout comes first, as the narrowing works on its columns. The 7 is the last column
    // the row writers fill.
    datalist::ZpfSetupSpd_T01(grid);
    NarrowCardCaseList(grid, 7);
}

void KanriBangou_Kensaku(const QString &path, const QString &keyText, GridModel &grid) {
    const bool redraw = grid.ReDraw();
    grid.SetReDraw(false);
    // Emptied before the database is opened, so no rows of an earlier search remain if the query
    // does not run.
    grid.SetMaxRows(0);
    WithOpenDatabase(path, [&](Database &db) {
        // The left join keeps cases without a case number. Its page and item conditions stand in
        // ON, since in WHERE they would remove exactly those cases.
        QString sql =
            QStringLiteral("SELECT h.管理１, h.管理２, h.事例区分公開, h.事例番号, v.値, h.評価員 FROM 取引宅地１ AS h"
                           " LEFT JOIN 取引宅地２ AS v ON v.管理１ = h.管理１ AND v.管理２ = h.管理２"
                           " AND v.頁番号 = 1 AND v.値番号 = 4");
        QVariantList params;
        // The key text is bound as a parameter, so quotes in it cannot break the statement.
        if (!keyText.isEmpty()) {
            sql += QStringLiteral(" WHERE h.管理１ = ?");
            params << keyText;
        }
        sql += QStringLiteral(" ORDER BY h.管理１, h.管理２");
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
        int row = 0;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            grid.SetMaxRows(++row);
            grid.SetText(2, row, Nz_Str(rs.Value(0)));
            grid.SetText(3, row, CaseKeyNumberText(Nz_Num(rs.Value(1))));
            grid.SetText(4, row, Nz_Num(rs.Value(2)) == 9 ? QStringLiteral("秘") : QString());
            grid.SetText(5, row, Nz_Str(rs.Value(3)));
            if (!rs.Value(4).isNull())
                grid.SetText(6, row, CaseKeyNumberText(Nz_Num(rs.Value(4))));
            grid.SetText(7, row, Nz_Str(rs.Value(5)));
        }
    });
    grid.SetReDraw(redraw);
}

bool FillTransactionCaseList(const QString &path, const QString &mode, const QString &keyText,
                             const GridModel &conditions, GridModel &grid) {
    // Just a one-character digit counts as a mode: an empty setting or "12" gives -1, and 8 and 9
    // fail the range check. Either way the grid is untouched.
    const int m = mode.size() == 1 && mode[0].isDigit() ? mode.toInt() : -1;
    if (m < 0 || m > 7)
        return false;
    // Returns before the redraw handling below, because KanriBangou_Kensaku does its own.
    if (m <= 1) {
        KanriBangou_Kensaku(path, keyText, grid);
        return true;
    }
    const bool redraw = grid.ReDraw();
    grid.SetReDraw(false);
    if (m == 2) {
        CaseSearchPlan plan = TransactionSearchPlan(kHeader, kValues, kCodes);
        // The search gets the same row writer as the other modes, which keeps the key in columns 2
        // and 3.
        plan.fillRow = fillRow;
        RunCaseSearch(path, conditions, grid, plan);
    } else if (m == 7) {
        grid.SetMaxRows(0);
        Jirei_Kensaku_SaiyoJirei({QStringLiteral("取引宅地"), path, kHeader, kValues, kCodes, fillRow}, grid);
    } else if (FileExists(path)) {
        grid.SetMaxRows(0);
        fillByQuery(path, m, grid);
        // Reached when the file exists; an empty duplicate listing stays silent.
        if (m == 3 && grid.MaxRows() < 1) {
            Beep();
            MsgBox(QStringLiteral("対象データが存在しません！"), vbExclamation);
        }
    } else if (m != 3) {
        grid.SetMaxRows(0); // the duplicate listings empty the list first; the land-type check leaves it
    }
    grid.SetReDraw(redraw);
    return true;
}

// Converts the shown number text back, so it relies on column 3 holding a text Nz_Num can read.
CaseKey TransactionListRowKey(const GridModel &grid, int row) {
    return {grid.GetText(2, row), Nz_Num(grid.GetText(3, row))};
}

// Rows start at 1, which leaves 0 free to mean that no row matches.
int FindTransactionListRow(const GridModel &grid, const CaseKey &key) {
    for (int row = 1; row <= grid.MaxRows(); ++row)
        if (TransactionListRowKey(grid, row) == key)
            return row;
    return 0;
}

QString TransactionListModeSetting() {
    return ReadIni(QStringLiteral("取引宅地_検索"), QStringLiteral("検索方法"));
}

bool TransactionMapAvailable(const CardBuffer &card, const QString &mapSwitch) {
    if (mapSwitch.isEmpty())
        return false;
    const CaseKey key{card.text("ImT_T01_1", 0), card.number("ImN_T01_1", 0)};
    if (key.IsEmpty())
        return false;
    // Both coordinates must be positive. If one is 0, the decision falls to the address test
    // below.
    if (card.number("ImN_T01_3", 24) > 0 && card.number("ImN_T01_3", 25) > 0)
        return true;
    // The prefecture alone is not enough: one of the two address texts must be filled too.
    return card.number("ImN_T01_1", 2) != 0 &&
           (!card.text("ImT_T01_1", 7).isEmpty() || !card.text("ImT_T01_1", 6).isEmpty());
}

} // namespace doza
