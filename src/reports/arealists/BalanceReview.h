#pragma once
// The area-difference balance review without its window: the case list with the published-level price (B) the
// appraiser sets per case and its rate, kept in "SI_OPT_10.MDB" (transaction cases) or "SI_OPT_11.MDB"
// (indirect-method cases); the main lots to review; and the target list that sets, per lot and case, the area
// difference the case would need beside the one used in the approach. The target list is never stored.
#include <QString>

#include "grid/GridModel.h"
#include "lots/LotKey.h"

namespace doza {

enum class BalanceKind { Transaction, Indirect };

// Columns of the case grid (grid 0).
namespace balance_case {
inline constexpr int kTick = 1, kKanri1 = 2, kKanri2 = 3, kCaseName = 4, kCaseNo = 5, kAddress = 6, kLandKind = 7,
                     kAppraiser = 8, kA = 9, kB = 10, kRate = 11, kCols = 11;
}
// Columns of the lot grid (grid 1).
namespace balance_lot {
inline constexpr int kTick = 1, kLotNo = 2, kLotNo1 = 3, kLotNo2 = 4, kShikuNo = 5, kShiku = 6, kCols = 6;
}
// Columns of the target grid (grid 2) shared by both kinds; the others are in the .cpp by kind.
namespace balance_target {
inline constexpr int kTick = 1, kLotNo = 2, kLotNo1 = 3, kLotNo2 = 4, kKanri1 = 5, kKanri2 = 6, kA = 7, kB = 8, kC = 9,
                     kD = 10;
inline constexpr int kTransactionCols = 23, kIndirectCols = 24;
} // namespace balance_target

// The screen's form name, its store and the case database of a kind.
QString BalanceFormName(BalanceKind kind);
QString BalanceStoreFile(BalanceKind kind);

struct BalanceDbs;

class BalanceReview {
public:
    explicit BalanceReview(BalanceKind kind);
    BalanceReview(const BalanceReview &) = delete;
    BalanceReview &operator=(const BalanceReview &) = delete;

    BalanceKind kind() const { return m_kind; }
    bool transaction() const { return m_kind == BalanceKind::Transaction; }

    GridModel cases;   // grid 0
    GridModel lots;    // grid 1
    GridModel targets; // grid 2

    // The store in the work folder, made when missing.
    QString StorePath() const;
    void CreateStoreWhenMissing();

    // DATA_LOAD_T01 / DATA_LOAD_S02: the case grid from the case database.
    void LoadCases();
    // The stored B of every case row, every rate recomputed from A and B.
    void DATA_LOAD();
    // B and the rate of every case row into the store.
    void DATA_SAVE();
    // A case row after its column 10 (B) or 11 (rate) changed.
    void keisan1(int col, int row);
    // 計算開始: B of every ticked case row from A and the factor, after the question; nothing for 0.
    void MultiplyRate(double factor);
    // B of one case row from A and a factor, and the rate when A and B are both set (the land-kind run uses it).
    void ApplyFactor(int row, double factor);
    // The main lots, all ticked.
    void LOAD_SI_04();
    // The target list of the ticked lots (indirect: with every derived column).
    void keisan2();
    // F, G, H and I of every target row (transaction only).
    void KEISAN3();
    // 再計算.
    void Recalculate();

    static bool Ticked(const GridModel &grid, int row);
    static void SetTicks(GridModel &grid, bool on);

private:
    void setUpGrids();
    void appendTransactionRows(const LotKey &key, int lotRow, BalanceDbs &dbs);
    void appendIndirectRow(const LotKey &key, int lotRow, BalanceDbs &dbs);

    BalanceKind m_kind;
};

// The grey bottom border that closes a lot's rows in the target grid.
void SetLotBottomBorder(GridModel &grid, int row);

} // namespace doza
