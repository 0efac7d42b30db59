/*
 * Hands the correction screen's results back to the approach screen that opened it, and moves
 * balance values between the case lists and database files. Data_OUT chooses the transfer by the
 * caller's name, fills that screen's fields and then runs its calculation. The GET_MIKOMI
 * functions load the columns from which the hints are worked out, Hosei_PublishedLevelChanged
 * keeps price and rate in step after an edit, and PutBalanceValues stores both. Database steps run
 * inside ignoringErrors, so a failure there does not stop the screen.
 */
#include "determination/CorrectionHandBack.h"

#include "approach/ApproachScreen.h"
#include "approach/CorrectionGrid.h"
#include "approach/CostApproach.h"
#include "approach/IncomeApproach.h"
#include "approach/PointApproach.h"
#include "approach/SalesComparison.h"
#include "common/DbOpener.h"
#include "common/IgnoringErrors.h"
#include "common/Paths.h"
#include "common/Rounding.h"
#include "determination/CorrectionCommands.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

const QString kNumber = QStringLiteral("ImNumber1");
const QString kCheck = QStringLiteral("Check1");
const QString kText = QStringLiteral("ImText1");

double cell(const GridModel &grid, int col, int row) {
    return Val(grid.GetText(col, row));
}

// The mark sits in the first column of a case block, in the row where the difference columns hold
// their totals; any nonzero number counts as on.
bool markOn(const CorrectionScreen &hosei, int col) {
    return cell(hosei.factor, col, kAreaMarkRow) != 0;
}

QString balanceTable() {
    return U("地域格差バランス検討");
}

// The balance row of a case key, page 1 and the value number; the statement binds every part.
const QString &balanceWhere() {
    static const QString w = U(" WHERE 管理番号１ = ? AND 管理番号２ = ? AND 頁番号 = 1 AND 値番号 = ?");
    return w;
}

// Reads 値 of (key, 1, valueNo) into the cell when the row exists.
void readBalance(Database &db, GridModel &list, int row, int valueNo, int col) {
    // The key comes from columns 1 and 2 of the list row. When no record matches, the cell keeps
    // what it held; a record with an empty 値 writes 0.
    ignoringErrors([&] {
        Recordset rs = db.OpenRecordset(U("SELECT 値 FROM ") + balanceTable() + balanceWhere(), RecordsetType::Snapshot,
                                        {list.GetText(1, row), Val(list.GetText(2, row)), valueNo});
        if (!rs.IsEOF())
            list.SetText(col, row, CStr(Val(rs.Value(0).toString())));
        rs.Close();
    });
}

} // namespace

void Data_OUT(CorrectionScreen &hosei, ApproachScreen *caller) {
    if (!caller)
        return;
    const QString &name = caller->name;
    if (name == u"SI_05") {
        // The fields must be filled before the calculation, which would otherwise work with the
        // previous figures. The other three branches keep the same order.
        DATA_OUT_T01(hosei, *caller);
        Keisan_SI_05(*caller);
    } else if (name == u"SI_06") {
        DATA_OUT_S02(hosei, *caller);
        Keisan_SI_06(*caller);
    } else if (name == u"SI_07") {
        DATA_OUT_Z01(hosei, *caller);
        Keisan_SI_07(*caller);
    } else if (name == u"SI_08") {
        DATA_OUT_K01(hosei, *caller);
        Keisan_SI_08(*caller);
    }
}

void DATA_OUT_T01(const CorrectionScreen &hosei, ApproachScreen &caller) {
    struct Row {
        int area, check, price, markCol;
    };
    // Entries follow the list rows, not the control numbers: row 4 uses 71, 7 and 73 while row 5
    // uses 59, 9 and 61, so sorting them would swap the two spare cases.
    static constexpr Row kRows[5] = {{14, 1, 15, 4}, {28, 3, 29, 8}, {42, 5, 43, 12}, {71, 7, 73, 16}, {59, 9, 61, 20}};
    const GridModel &list = hosei.cases[CorrectionScreen::kSalesList];
    for (int r = 1; r <= 5; ++r) {
        const Row &t = kRows[r - 1];
        const double area = cell(list, 9, r);
        caller.setNumber(t.area, area);
        // A case without an area difference counts as marked.
        caller.setChecked(kCheck, t.check, area == 0 || markOn(hosei, t.markCol));
        caller.setNumber(t.price, cell(list, 10, r));
    }
    caller.setNumber(45, hosei.controls.number(kNumber, 0));
}

void DATA_OUT_S02(const CorrectionScreen &hosei, ApproachScreen &caller) {
    const GridModel &list = hosei.cases[CorrectionScreen::kIncomeList];
    // Columns 3 to 7 land in numbers 15 to 19. Column 7 is the decided total that
    // IncomeCorrectedPrices wrote, and its price in column 8 follows as number 20.
    for (int col = 3; col <= 7; ++col)
        caller.setNumber(12 + col, cell(list, col, 1));
    caller.setChecked(kCheck, 0, markOn(hosei, 24));
    caller.setNumber(20, cell(list, 8, 1));
}

void DATA_OUT_Z01(const CorrectionScreen &hosei, ApproachScreen &caller) {
    const GridModel &list = hosei.cases[CorrectionScreen::kCostList];
    caller.setNumber(16, cell(list, 3, 1));
    // Columns 4 and 5 hold the decided total and corrected price from DevelopmentCorrectedPrices,
    // so that function has to run before the hand-back.
    caller.setNumber(17, cell(list, 4, 1));
    caller.setChecked(kCheck, 0, markOn(hosei, 28));
    caller.setNumber(18, cell(list, 5, 1));
}

void DATA_OUT_K01(const CorrectionScreen &hosei, ApproachScreen &caller) {
    struct Point {
        int row;
        int firstNumber; // columns 6, 7, 8 go to this and the next two
        int check, markCol, price;
        int firstName;  // ImText1 of pair 1
        int firstValue; // ImNumber1 of pair 1; the pairs step by 2
        int decided;
    };
    // The mark is read from the block's first column, 32 or 36, and the subtotals from the decided
    // column beside it, 33 or 37.
    static constexpr Point kPoints[2] = {{1, 9, 0, 32, 12, 13, 34, 33}, {2, 50, 1, 36, 53, 30, 75, 37}};
    static const char *const kGroupNames[5] = {"街路条件", "交通接近条件", "環境条件", "行政条件", "その他条件"};
    const GridModel &list = hosei.cases[CorrectionScreen::kPointList];
    for (const Point &p : kPoints) {
        for (int k = 0; k < 3; ++k)
            caller.setNumber(p.firstNumber + k, cell(list, 6 + k, p.row));
        caller.setChecked(kCheck, p.check, markOn(hosei, p.markCol));
        caller.setNumber(p.price, cell(list, 9, p.row));
        // The nonzero subtotals fill the pairs from the first without gaps; その他 always goes to pair 5.
        QString names[5];
        double values[5] = {0, 0, 0, 0, 0};
        int next = 0;
        for (int g = 0; g < 5; ++g) {
            const double v = cell(hosei.factor, p.decided, kGroupRows[g]);
            if (v == 0)
                continue;
            // With 交通接近 2, 行政 -1, その他 3 and the rest 0, the pairs 1, 2 and 5 are filled and 3 and
            // 4 stay empty. At most four groups advance next, so it cannot run into pair 5.
            const int pair = g == 4 ? 4 : next++;
            names[pair] = U(kGroupNames[g]);
            values[pair] = v;
        }
        // All five pairs are written, empty ones too, so that nothing from an earlier hand-back
        // remains. For point 1 the values go to numbers 34, 36, 38, 40 and 42.
        for (int k = 0; k < 5; ++k) {
            caller.setText(p.firstName + k, names[k]);
            caller.setNumber(p.firstValue + 2 * k, values[k]);
        }
    }
}

// The two blocks are guarded separately, so a missing or unreadable SI_OPT_10.MDB does not keep
// the lot's price from being loaded.
void GET_MIKOMI10(CorrectionScreen &hosei, const LotKey &lot) {
    GridModel &list = hosei.cases[CorrectionScreen::kSalesList];
    ignoringErrors([&] {
        const QString path = LotFilePath(U("SI_OPT_10.MDB"));
        if (!FileExists(path))
            return;
        Database db;
        if (!DB_OpenReadOnly(db, path))
            return;
        for (int row = 1; row <= 5; ++row) {
            // Value 1 goes to column 16 and value 2 to column 25, the same pairing
            // PutBalanceValues uses for storing.
            readBalance(db, list, row, 1, 16);
            readBalance(db, list, row, 2, 25);
        }
        DB_Close(db);
    });
    ignoringErrors([&] {
        if (lot.IsEmpty())
            return;
        const QString path = LotFilePath(U("SI_00.MDB"));
        if (!FileExists(path))
            return;
        Database db;
        if (!DB_OpenReadOnly(db, path))
            return;
        // Stays 0 when the lot has no record; column 17 then holds 0 and SalesCorrectedPrices
        // writes no hint.
        double value = 0;
        Recordset rs = db.OpenRecordset(U("SELECT 個性率, 鑑定価格 FROM 主テーブル WHERE ") + LotKeyWhere(),
                                        RecordsetType::Snapshot, lot.Values());
        if (!rs.IsEOF()) {
            const double rate = Val(rs.Value(0).toString());
            const double price = Val(rs.Value(1).toString());
            // A rate of 0 counts as 100 percent. An appraised value of 90000 with a rate of 90
            // gives 100000.
            const double divisor = rate == 0 ? 1 : rate / 100;
            value = price == 0 ? 0 : RoundValue(price / divisor, 1, 0);
        }
        rs.Close();
        DB_Close(db);
        // All five rows get the same figure, because every sales case is compared with this one
        // lot.
        for (int row = 1; row <= 5; ++row)
            list.SetText(17, row, CStr(value));
    });
}

void GET_MIKOMI11(CorrectionScreen &hosei) {
    GridModel &list = hosei.cases[CorrectionScreen::kIncomeList];
    ignoringErrors([&] {
        const QString path = LotFilePath(U("SI_OPT_11.MDB"));
        if (!FileExists(path))
            return;
        Database db;
        if (!DB_OpenReadOnly(db, path))
            return;
        // The list may have fewer than three rows, hence the limit. IncomeCorrectedPrices reads
        // column 14 of row 1 as the divisor for its ratio.
        for (int row = 1; row <= std::min(3, list.MaxRows()); ++row)
            readBalance(db, list, row, 1, 14);
        DB_Close(db);
    });
}

void PutBalanceValues(const CorrectionScreen &hosei) {
    const GridModel &list = hosei.cases[CorrectionScreen::kSalesList];
    ignoringErrors([&] {
        const QString path = LotFilePath(U("SI_OPT_10.MDB"));
        if (!FileExists(path))
            return;
        Database db;
        if (!DB_Open(db, path))
            return;
        for (int row = 1; row <= 5; ++row) {
            for (const std::pair<int, int> &valueCol : {std::pair{1, 16}, std::pair{2, 25}}) {
                const int valueNo = valueCol.first; // captured below, so not a structured binding
                const int col = valueCol.second;
                // Only rows that exist are changed; the review screens make them.
                ignoringErrors([&] {
                    db.Execute(U("UPDATE ") + balanceTable() + U(" SET 値 = ?") + balanceWhere(),
                               {cell(list, col, row), list.GetText(1, row), cell(list, 2, row), valueNo});
                });
            }
        }
        DB_Close(db);
    });
}

void Hosei_PublishedLevelChanged(CorrectionScreen &hosei, int col, int row) {
    if (row < 1 || row > 5 || (col != 8 && col != 16 && col != 25))
        return;
    GridModel &list = hosei.cases[CorrectionScreen::kSalesList];
    // The rate is column 16 divided by column 8: 210000 over 200000 gives 1.05. If either is 0 the
    // cell is blanked, which also avoids the division.
    auto deriveRate = [&] {
        const double estimated = cell(list, 8, row);
        const double price = cell(list, 16, row);
        list.SetText(25, row, estimated == 0 || price == 0 ? QString() : CStr(RoundValue(price / estimated, 1, -4)));
    };
    if (col == 16) {
        ignoringErrors(deriveRate);
    } else if (col == 25) {
        // The entered rate first gives a price, and the second derivation then recalculates the
        // rate from the rounded price so that the two agree. The rate shown may therefore differ
        // slightly from the one entered.
        ignoringErrors([&] {
            const double estimated = cell(list, 8, row);
            const double rate = cell(list, 25, row);
            list.SetText(16, row, estimated == 0 || rate == 0 ? QString() : CStr(RoundValue(rate * estimated, 3, 0)));
        });
        ignoringErrors(deriveRate);
    }
    // List rows 4 and 5 belong to slots 8 and 9, so the row cannot serve as the slot number. The
    // recalculation also runs after a change in column 8, which leaves columns 16 and 25 as they
    // are.
    const int slot = kSalesCaseSlots[row - 1];
    ignoringErrors([&] { Hosei_Keisan(hosei, SlotInfo(slot)->column + kTableOffset, slot); });
}

} // namespace doza
