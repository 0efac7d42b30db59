#pragma once
// The rent-case difference table (賃貸事例格差計算表) of the direct-method card: compares the card's rental
// cases ａ, ｂ, ｃ with the planned building factor by factor and writes their trial rents back into the card.
#include <QString>
#include <array>
#include <functional>

#include "cases/DirectDiffSheet.h"
#include "grid/GridModel.h"

class QWidget;

namespace doza {

class CardBuffer;

// The opener: shows the table modally over `owner` on the direct-method card `directCard`; returns when it
// has closed (the card recomputes its page 2 afterwards).
using RentDiffTableOpener = std::function<void(QWidget *owner, CardBuffer &directCard)>;
void SetRentDiffTableOpener(RentDiffTableOpener opener);
// Runs the opener; does nothing when none is set.
void OpenRentDiffTable(QWidget *owner, CardBuffer &directCard);

// The table without a window, over the card it was opened on. `cases` is vaSpread1 (rows 1-3 = slots ａ-ｃ,
// 18 columns), `sheet.rows` vaSpread2 (31 factor rows; column 4 the subject, case j its content in 3j + 3
// and its difference in 3j + 4).
class RentDiffTable {
public:
    // Columns of `cases`.
    enum CaseCol {
        NameCol = 1,
        NumberCol = 2,
        BuildingCol = 3,
        UseCol = 4,
        EffectiveCol = 5,
        PaidCol = 6,
        CircumstanceCol = 7,
        TimeCol = 8,
        StandardCol = 9,
        BuildingIndexCol = 10,
        AreaIndexCol = 11,
        FloorIndexCol = 12,
        TrialEffectiveCol = 13,
        TrialPaidCol = 14,
        TransferCol = 15,
        Key1Col = 16,
        Key2Col = 17,
        NeighbourCol = 18,
        CaseCols = 18
    };
    static constexpr int kSubjectCol = DirectDiffSheet::kSubjectCol;
    static constexpr int kAreaHeadRow = 8; // its content cells are the neighbourhood check boxes
    static constexpr int kSheetCols = 14;
    static constexpr int ContentCol(int j) { return 3 * j + 3; }
    static constexpr int DiffCol(int j) { return 3 * j + 4; }

    explicit RentDiffTable(CardBuffer &card);

    CardBuffer &card;
    GridModel cases;                 // vaSpread1
    DirectDiffSheet sheet;           // vaSpread2 and the progress caption Label2
    std::array<double, 4> numbers{}; // ImNumber1(0..3): the two averages, the card's standard-floor rents
    QString floorCaption;            // Label1(5)
    int priceMonth = 7;
    int busy = 0;
    bool activated = false;

    // The steps of the first activation (later calls do nothing).
    void Activate();
    void Get_SI_01();
    void JIREI_SET();
    void GET_TAISHOU();
    void GET_JIREI();
    // Totals, indexes and trial rents of case j from its difference column `col`, then both averages.
    void KEISAN(int col, int j);
    void JIREI_OUT(int j, bool quiet);
    // The closing steps: the transfer question, then the save of every row.
    void Close();

    // Grid events.
    void SheetChanged(int col, int row);
    void SheetButtonClicked(int col, int row, bool windowVisible);
    void CaseClicked(int col, int row);
    // The input method is off in the difference columns.
    static bool ImeOpenFor(int col) { return col != 7 && col != 10 && col != 13; }

    bool RowHoldsCase(int j) const;
    bool SlotHoldsCase(int j) const; // the card's slot j - 1

private:
    void SetupGrids();
    DiffRowsKey SubjectKey() const;
    DiffRowsKey CaseKey(int j) const;
    template <class F> void ForEachKey(F &&f);
};

// Elapsed time from month m1 of year y1 to month m2 of year y2: "28年3ケ月", "1年", "5ケ月", "0", "-1年-2ケ月".
QString Keika_KEISAN(double y1, double m1, double y2, double m2);

} // namespace doza
