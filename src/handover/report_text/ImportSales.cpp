// The sales-comparison record (SI_05.MDB) of an imported report, with the area-factor rows of its slots (and
// of the published points' slots in SI_08.MDB) and the choice of the cases' date.
#include "handover/report_text/ImportStores.h"

#include <cmath>

#include "common/SettingsRecord.h"
#include "exchange/report/ReportTextRecord.h"
#include "handover/report_text/ImportRows.h"
#include "lots/ChildLotCopy.h"
#include "lots/PriceSummary.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbVariant.h"
#include "storage/SalesComparisonDb.h"

namespace doza {

namespace {

using K = ColumnKind;

// Indexed by slot number less one, so slot 1 is "ａ" and slot 5 is "ｅ". The full-width letters are
// part of the record's column names, and SI_05_put passes the same letter on to
// StoreTransactionCase.
constexpr const char16_t *kSlotLetters[] = {u"ａ", u"ｂ", u"ｃ", u"ｄ", u"ｅ"};

// The slot fields (number n appended) from the slot's columns ("事例" + letter in front). 所在№n and 和暦№n
// are not written.
constexpr ColumnField kSlotFields[] = {
    {u"－管理番号1", u"管理", K::Text},
    {u"－管理番号2", u"番号", K::Number},
    {u"－所在", u"所在", K::Text},
    {u"－取引価格", u"取引価格", K::Number},
    {u"－事情補正", u"事情補正", K::Number},
    {u"－時点修正", u"時点修正", K::Number},
    {u"－建付減価", u"建付減価", K::Number},
    {u"－建付チェック", u"建付印", K::Number},
    {u"－標準化補正", u"標準補正", K::Number},
    {u"－推定価格", u"推定価格", K::Number},
    {u"－地域要因", u"地域格差", K::Number},
    {u"－地域チェック", u"地域印", K::Number},
    {u"－補正後価格", u"補正後価格", K::Number},
    {u"－目標格差", u"目標格差", K::Number},
};

// The date of the case: columns after "－" + the date kind.
constexpr ColumnField kSlotDate[] = {
    {u"(和暦)", u"和暦", K::Text},
    {u"(和暦年)", u"年", K::Number},
    {u"(月)", u"月", K::Number},
};

// The area by the size class: registered (1) or surveyed (2) area, less the private road.
constexpr const char16_t *kAreaByClass[] = {u"－地積公簿", u"－地積実測"};

// Grid row r belongs to the record columns ending in r, so rows count from 1 to 83. The store and
// SalesStoreColumns share this bound, which keeps the listed columns equal to the ones read.
constexpr int kAreaFactorRows = 83;

// The content column of the breakdown grid (№ 2) of each slot; the difference lies in the next column.
struct AreaFactorSlot {
    int slot;
    const char16_t *prefix;
    // Four times the slot number: slot 3 has its contents in column 12 and its differences in
    // column 13, slot 8 has them in 32 and 33.
    int contentColumn;
};
constexpr AreaFactorSlot kAreaFactorSlots[] = {
    {1, u"事例ａ", 4},  {2, u"事例ｂ", 8}, {3, u"事例ｃ", 12}, {4, u"事例ｄ", 16},
    {5, u"事例ｅ", 20}, {8, u"公示", 32},  {9, u"基準", 36},
};
// A double because it serves both as part of the row key and as the value written to №.
constexpr double kAreaFactorGrid = 2;

QString S(const char16_t *text) {
    return QString::fromUtf16(text);
}

// Null for a number without an entry, such as 6 or 7; StoreAreaFactorRows then writes nothing.
const AreaFactorSlot *FindAreaFactorSlot(int slot) {
    for (const AreaFactorSlot &s : kAreaFactorSlots)
        if (s.slot == slot)
            return &s;
    return nullptr;
}

double Number(const ClsTVovovFmt2024 &rec, const QString &column) {
    return Nz_Num(rec.COLDATA(column));
}

// Fills the fields of case n in the row the caller has open for editing; the caller also does the
// Update. n must be 1 to 5, as it indexes kSlotLetters. For n = 2, the column "事例ｂ－取引価格" goes to
// the field "取引価格2".
void WriteSlot(Recordset &rs, const ClsTVovovFmt2024 &rec, int n, const QString &dateKind) {
    const QString columns = QStringLiteral("事例") + S(kSlotLetters[n - 1]);
    const QString number = QString::number(n);
    WriteColumns(rs, rec, kSlotFields, {columns, {}, {}, number});
    // With n = 1 and the kind "契約日", the column "事例ａ－契約日(和暦年)" goes to the field "年1".
    WriteColumns(rs, rec, kSlotDate, {columns + QStringLiteral("－") + dateKind, {}, {}, number});
    const double sizeClass = Number(rec, columns + QStringLiteral("－規模区分"));
    // Any class other than 1 or 2 names no area column, so 地積n is not written at all.
    if (sizeClass == 1 || sizeClass == 2) {
        // Class 1 takes index 0, the registered area. The rounding removes the binary remainder of
        // the subtraction: 0.3 less 0.1 gives 0.19999999999999998, which is stored as 0.2.
        const double area = Number(rec, columns + S(kAreaByClass[int(sizeClass) - 1])) -
                            Number(rec, columns + QStringLiteral("－地積うち私道"));
        // The area columns are currency values: their difference is exact to four decimals.
        rs.SetValue(QStringLiteral("地積") + number, std::round(area * 10000.0) / 10000.0);
    }
}

} // namespace

// Slot ａ alone decides, and SI_05_put uses the answer for all five slots. The contract date counts
// only when era, year, month and day are all filled: with a day of 0, every slot takes its 登記原因日
// columns, even one whose own contract date is complete.
QString CaseDateKind(const ImportLot &lot) {
    const QString date = QStringLiteral("事例ａ－契約日");
    const bool contract = !Nz_Str(lot.rec.COLDATA(date + QStringLiteral("(和暦)"))).isEmpty() &&
                          Number(lot.rec, date + QStringLiteral("(和暦年)")) != 0 &&
                          Number(lot.rec, date + QStringLiteral("(月)")) != 0 &&
                          Number(lot.rec, date + QStringLiteral("(日)")) != 0;
    return contract ? QStringLiteral("契約日") : QStringLiteral("登記原因日");
}

// The caller opens the database that belongs to the slot. A lot without a key, an unlisted slot or
// a closed database returns quietly; errors after that point are thrown.
void StoreAreaFactorRows(ImportLot &lot, Database &db, int slot) {
    const AreaFactorSlot *s = FindAreaFactorSlot(slot);
    if (HasNoLotKey(lot.key) || !s || !db.IsOpen())
        return;
    // A failing row is thrown: the lot is not kept with part of its breakdown.
    Recordset differences = db.OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table);
    Recordset contents = db.OpenRecordset(QStringLiteral("サブテーブル２"), RecordsetType::Table);
    const QString prefix = S(s->prefix);
    // Writes one cell as a row keyed by lot, grid, column and row. An existing row is edited, so
    // importing the same lot again replaces its cells instead of adding duplicates.
    const auto put = [&](Recordset &rs, int column, int row, const QVariant &value) {
        EditOrAddRow(rs, lot.key, {kAreaFactorGrid, double(column), double(row)});
        rs.SetValue(QStringLiteral("№"), kAreaFactorGrid);
        rs.SetValue(QStringLiteral("列"), double(column));
        rs.SetValue(QStringLiteral("行"), double(row));
        rs.SetValue(QStringLiteral("値"), value);
        rs.Update();
    };
    // Each pass writes one row to each table, whatever the record holds. For slot 1 and r = 7, the
    // difference goes to column 5 and the content to column 4, both in row 7.
    for (int r = 1; r <= kAreaFactorRows; ++r) {
        const QString n = QString::number(r);
        put(differences, s->contentColumn + 1, r,
            ColumnValue(lot.rec, prefix + QStringLiteral("－地域格差内訳格差") + n, K::Number));
        put(contents, s->contentColumn, r,
            ColumnValue(lot.rec, prefix + QStringLiteral("－地域格差内訳内容") + n, K::Text));
    }
    differences.Close();
    contents.Close();
}

// Keeps one edit of the lot's main row pending from EditOrAddRow to Update, and sets the fields of
// all five slots in it. The date kind is settled before the loop because it is shared by the
// slots.
void SI_05_put(ImportLot &lot) {
    if (HasNoLotKey(lot.key))
        return;
    Database &db = OpenImportDatabase(lot, QStringLiteral("SI_05.MDB"), CreateDb_SI_05);
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    EditOrAddRow(rs, lot.key);
    const QString dateKind = CaseDateKind(lot);
    for (int n = 1; n <= 5; ++n) {
        WriteSlot(rs, lot.rec, n, dateKind);
        // The breakdown goes to other tables through recordsets of its own, so the pending edit of
        // rs is not disturbed.
        StoreAreaFactorRows(lot, db, n);
        StoreTransactionCase(lot, S(kSlotLetters[n - 1]));
    }
    rs.SetValue(QStringLiteral("比準価格"), ColumnValue(lot.rec, QStringLiteral("比準価格"), K::Number));
    rs.SetValue(QStringLiteral("理由"), ColumnValue(lot.rec, QStringLiteral("比準価格決定の理由の要旨"), K::Text));
    // Comes before Update, while rs still stands on the lot's row with the new values set.
    if (gtSettings().GroupEvaluation == 1)
        CopyToChildLots_SI05(db, rs);
    rs.Update();
    rs.Close();

    // UpdateLotSummary gets a copy, so lot.key stays as the file gave it for the stores that
    // follow.
    LotKey summaryKey = lot.key;
    UpdateLotSummary(QStringLiteral("SI_05"), summaryKey, Number(lot.rec, QStringLiteral("比準価格")));
}

// Names the record columns this file reads itself. It is built from the same tables as the writes,
// so a field added to kSlotFields or kSlotDate is listed without a change here.
QStringList SalesStoreColumns() {
    QStringList names{QStringLiteral("比準価格"), QStringLiteral("比準価格決定の理由の要旨")};
    for (const char16_t *letter : kSlotLetters) {
        const QString columns = QStringLiteral("事例") + S(letter);
        for (const ColumnField &m : kSlotFields)
            names << columns + S(m.column);
        // Both date kinds are listed, because which one is read depends on the record.
        for (const QString kind : {QStringLiteral("契約日"), QStringLiteral("登記原因日")})
            for (const ColumnField &m : kSlotDate)
                names << columns + QStringLiteral("－") + kind + S(m.column);
        // WriteSlot and CaseDateKind read these by literal name, outside the tables. Another
        // literal column used there has to be added here by hand.
        names << columns + QStringLiteral("－契約日(日)") << columns + QStringLiteral("－規模区分")
              << columns + S(kAreaByClass[0]) << columns + S(kAreaByClass[1])
              << columns + QStringLiteral("－地積うち私道");
    }
    // Covers 公示 and 基準 as well, since StoreAreaFactorRows serves them too: 7 slots with 83 rows of
    // two columns give 1162 names.
    for (const AreaFactorSlot &s : kAreaFactorSlots)
        for (int r = 1; r <= kAreaFactorRows; ++r)
            names << S(s.prefix) + QStringLiteral("－地域格差内訳格差") + QString::number(r)
                  << S(s.prefix) + QStringLiteral("－地域格差内訳内容") + QString::number(r);
    return names;
}

} // namespace doza
