/*
 * Fills a correction-rate list from the assigned lots in the work folder's database and works out
 * the calculated cells of its rows. ImportRateList asks the user, lets Get_Data bring in the
 * points and then sorts. Get_Data matches points to list rows by ward, district and lot, writes
 * the key and point cells and calls RecalcRateRow, which picks the calculation for the kind. The
 * grid carries the state between these steps: numbers are kept as cell text, so a price has to be
 * in its cell before the row is recalculated.
 */
#include "reports/lists/RateListImport.h"

#include <QCollator>
#include <QDir>
#include <algorithm>
#include <cmath>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/Rounding.h"
#include "grid/GridModel.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/db/JetSql.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// Zero leaves the cell empty, and RateCell reads an empty cell back as 0, so the calculations need
// not tell the two apart.
void setNumber(GridModel &list, int col, int row, double v) {
    list.SetText(col, row, RateListCellText(v));
}

// Sets the standardization column from the total: empty without price and total, 100 for a priced row
// without correction.
double standardization(GridModel &list, int col, int totalCol, int row) {
    const double a = RateCell(list, kRateListPrice, row), r = RateCell(list, totalCol, row);
    double b = r;
    // With a price of 200000 and no total the rate is 100; with a total of 97 it is 97, whether or
    // not there is a price.
    if (r == 0)
        b = a == 0 ? 0 : 100;
    setNumber(list, col, row, b);
    return b;
}

// A lot rated 96 against the standard is brought up to it: 300000 * (100 / 96) = 312500. A rate of
// 0 gives 0, which avoids the division and ends as an empty cell.
double corrected(double price, double rate) {
    return rate == 0 ? 0 : RoundByMethodName(price * (100 / rate), 1);
}

// Goes through the text, so a null field counts as 0; a fraction is cut off, not rounded.
double wholeNumber(const QVariant &v) {
    return std::trunc(Val(v.toString()));
}

} // namespace

QString RateListKindName(RateListKind kind) {
    return kind == RateListKind::Official ? QStringLiteral("公示地") : QStringLiteral("基準地");
}

void keisan1(GridModel &list, int row) {
    const RateListLayout &l = RateListLayoutOf(RateListKind::Official);
    const double b = standardization(list, l.standardized, l.total(), row);
    setNumber(list, kRateListOfficialPrice, row, corrected(RateCell(list, kRateListPrice, row), b));
}

void keisan2(GridModel &list, int row) {
    const RateListLayout &l = RateListLayoutOf(RateListKind::Benchmark);
    const double c = standardization(list, l.standardized, l.total(), row);
    const double a = RateCell(list, kRateListPrice, row), bt = RateCell(list, kRateListTimePrice, row);
    // The time rate is price B as a percentage of price A: 200000 and 210000 give 105. Without
    // both prices it is 0, which also keeps A from dividing as zero.
    const double t = a != 0 && bt != 0 ? RoundValue(bt / a * 100, 1, -1) : 0;
    setNumber(list, kRateListTimeRate, row, t);
    setNumber(list, kRateListPriceA, row, corrected(a, c));
    setNumber(list, kRateListPriceB, row, corrected(bt, c));
}

void RecalcRateRow(GridModel &list, RateListKind kind, int row) {
    // Row 0 holds the captions and must not be calculated over.
    if (row < 1 || row > list.MaxRows())
        return;
    if (kind == RateListKind::Official)
        keisan1(list, row);
    else
        keisan2(list, row);
}

void Get_Data(GridModel &list, RateListKind kind) {
    const QString path = QDir(WorkFolderPath()).filePath(QStringLiteral("SI_OPT_13.MDB"));
    if (!FileExists(path)) {
        MsgBox(QStringLiteral("②評価対象地点取込にて、担当地点の取り込みを行ってください。"), vbInformation);
        return;
    }
    const bool official = kind == RateListKind::Official;
    WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT * FROM 主テーブル WHERE ") +
                (official ? QStringLiteral("種類区分 = 1 OR 種類区分 = 3") : QStringLiteral("種類区分 = 2")) +
                QStringLiteral(" ORDER BY 市区町村№, 標準宅地, 番号1, 番号2"),
            RecordsetType::Dynaset);
        if (rs.IsEOF()) {
            MsgBox(RateListKindName(kind) + QStringLiteral("の標準宅地が見つかりませんでした。"), vbInformation);
            return;
        }
        // Used rows are ticked first and unticked when a database point matches them, so a tick
        // that remains marks a row the database no longer has.
        for (int row = 1; row <= kRateListRows; ++row)
            if (RateRowUsed(list, row))
                list.SetText(kRateListMark, row, QStringLiteral("1"));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString ward = rs.Value(QStringLiteral("区名")).toString();
            const double district = wholeNumber(rs.Value(QStringLiteral("用途地区")));
            const double lot = wholeNumber(rs.Value(QStringLiteral("標準宅地番号")));
            int target = 0;
            for (int row = 1; row <= kRateListRows && target == 0; ++row) {
                if (!RateRowUsed(list, row)) {
                    target = row;
                } else if (list.GetText(kRateListWard, row) == ward &&
                           std::trunc(RateCell(list, kRateListDistrict, row)) == district &&
                           std::trunc(RateCell(list, kRateListLot, row)) == lot) {
                    target = row;
                    list.SetText(kRateListMark, row, QStringLiteral("0"));
                }
            }
            if (target == 0)
                continue; // no free row left among the 50: the point is left out
            list.SetText(kRateListWard, target, ward);
            list.SetText(kRateListDistrict, target, RateListCellText(district));
            list.SetText(kRateListLot, target, RateListCellText(lot));
            list.SetText(kRateListPointText, target, ward);
            // Padded behind, so that a short number leaves the second part empty.
            const QString padded =
                rs.Value(official ? QStringLiteral("公示地番号") : QStringLiteral("基準地番号")).toString() +
                QStringLiteral("    ");
            // The first character is the first part and the next three the second: "5012" gives 5
            // and 12, "5" gives 5 and an empty cell.
            list.SetText(kRateListPointNo1, target, RateListCellText(Val(padded.left(1))));
            list.SetText(kRateListPointNo2, target, RateListCellText(Val(padded.mid(1, 3))));
            // Only benchmark points bring a price along; an official row keeps the price already
            // in the list, and the recalculation below uses it.
            if (!official)
                list.SetText(kRateListPrice, target,
                             RateListCellText(rs.Value(QStringLiteral("基準地価格")).toDouble()));
            RecalcRateRow(list, kind, target);
        }
    });
    for (int row = 1; row <= kRateListRows; ++row) {
        if (Val(list.GetText(kRateListMark, row)) == 1) {
            MsgBox(QStringLiteral("印にチェックを入ってる行は削除されました。\r\n手動にて[行削除]を行ってください。"),
                   vbInformation);
            return;
        }
    }
}

// Works on a copy of the cell texts and writes whole rows back, so ticks, factors and conditions
// move with their lot. The sort is stable: rows with equal keys keep their order.
void SortRateList(GridModel &list) {
    struct Row {
        QStringList cells;
        QString ward;
        QCollatorSortKey wardKey; // as the import's query orders 標準宅地
        double district, lot;
    };
    std::vector<Row> rows;
    for (int r = 1; r <= kRateListRows; ++r) {
        const QString ward = list.GetText(kRateListWard, r);
        Row row{{}, ward, JapaneseCollator().sortKey(ward), RateCell(list, kRateListDistrict, r), RateCell(list, kRateListLot, r)};
        for (int c = 1; c <= list.MaxCols(); ++c)
            row.cells << list.GetText(c, r);
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
        // When just one of the two wards is empty, the row that has a ward comes first.
        if (a.ward.isEmpty() != b.ward.isEmpty())
            return b.ward.isEmpty();
        if (const int c = a.wardKey.compare(b.wardKey); c != 0)
            return c < 0;
        if (a.district != b.district)
            return a.district < b.district;
        return a.lot < b.lot;
    });
    for (int r = 1; r <= kRateListRows; ++r)
        for (int c = 1; c <= list.MaxCols(); ++c)
            list.SetText(c, r, rows[r - 1].cells[c - 1]);
}

void ImportRateList(GridModel &list, RateListKind kind) {
    if (MsgBox(RateListKindName(kind) + QStringLiteral("の内容を取り込んでも良いですか？"), vbYesNo | vbQuestion) ==
        vbYes)
        Get_Data(list, kind);
    SortRateList(list);
}

} // namespace doza
