/*
 * Finds which of five floor rows covers the standard floor, for the card being edited or for a
 * case stored in the database. Both entry points gather the same data, five FloorRow records and
 * the floor numbers above and below ground, and pass them to KijunKaiRow, which holds the whole
 * rule. Only the source differs: card controls, or the header and value tables.
 */
#include "cases/DirectFloors.h"

#include <cmath>

#include "cases/CardBuffer.h"
#include "cases/CaseCardStore.h"
#include "common/CaseDbLocation.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "lots/LotKey.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

constexpr int kFloorRows = 5;

// Floor numbers compare as whole numbers, halves going to the even one.
long Floor(double v) {
    return long(std::nearbyint(v));
}

// Zero tests on the values as given; the floors compared are whole numbers.
bool Covers(const FloorRow &row, long target) {
    if (row.low == 0 && row.high == 0)
        return false;
    // One bound alone names a single floor: low 3 and high 0 covers floor 3 only. With both given,
    // a reversed range such as 5 to 2 covers nothing.
    if (row.low == 0 || row.high == 0)
        return target == Floor(row.low != 0 ? row.low : row.high);
    return Floor(row.low) <= target && target <= Floor(row.high);
}

// n must be 0 to 9; 3 gives U+FF13, so the field read below is 算出区分３.
QString FullWidthDigit(int n) {
    return QString(QChar(0xFF10 + n));
}

} // namespace

int KijunKaiRow(double above, double below, std::span<const FloorRow> rows) {
    if ((above != 0) == (below != 0))
        return 0;
    const bool basement = below != 0;
    const long target = Floor(basement ? below : above);
    int found = 0;
    for (int i = 0; i < int(rows.size()) && i < kFloorRows; ++i) {
        const QString &kubun = rows[i].kubun;
        if (kubun == QStringLiteral("塔屋") || kubun == QStringLiteral("駐車"))
            continue;
        if ((kubun == QStringLiteral("地下")) != basement)
            continue;
        // No break here: if rows 2 and 4 both cover floor 3, the result is 4.
        if (Covers(rows[i], target))
            found = i + 1;
    }
    return found;
}

int S01_FindKijunKai(const CardBuffer &card) {
    static const QString grid = QStringLiteral("vaSpread_S01_3");
    FloorRow rows[kFloorRows];
    for (int r = 1; r <= kFloorRows; ++r)
        rows[r - 1] = {Trim(card.cell(grid, 2, r)), CellNumber(card.cell(grid, 3, r)),
                       CellNumber(card.cell(grid, 4, r))};
    return KijunKaiRow(card.number(QStringLiteral("ImN_S01_2"), 44), card.number(QStringLiteral("ImN_S01_2"), 45),
                       rows);
}

int S01_ReadSanshutsuKubun(const QString &kanri1, double kanri2) {
    int found = 0;
    try {
        WithOpenDatabase(JireiDB_Path(QStringLiteral("S01.MDB")), [&](Database &db) {
            Recordset header = db.OpenRecordset(QStringLiteral("直接法１"), RecordsetType::Table);
            header.SetIndex(QStringLiteral("IDX1"));
            header.Seek(QStringLiteral("="), {kanri1, kanri2});
            // Leaves only the lambda; found stays 0, so a missing case gives 0.
            if (header.NoMatch())
                return;
            Recordset values = db.OpenRecordset(QStringLiteral("直接法２"), RecordsetType::Table);
            // Floor values are numbered 100 * row + column: row 2 takes its low from 203 and its
            // high from 204 on page 3.
            auto value = [&](int page, int no) { return Nz_Num(SeekValueRow(values, kanri1, kanri2, page, no)); };
            FloorRow rows[kFloorRows];
            for (int r = 1; r <= kFloorRows; ++r)
                rows[r - 1] = {RTrimBlanks(Nz_Str(header.Value(QStringLiteral("算出区分") + FullWidthDigit(r)))),
                               value(3, 100 * r + 3), value(3, 100 * r + 4)};
            found = KijunKaiRow(value(2, 44), value(2, 45), rows);
        });
    } catch (...) {
        // The finder reports nothing: an unreadable case names no standard floor.
        return 0;
    }
    return found;
}

} // namespace doza
