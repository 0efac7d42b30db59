#pragma once
// The allocation-method sheet of a transaction case (配分法【第一式】【第二式】): the working record behind the
// sheet window. It splits the transaction price of land with a building into the land as built on, the building
// and the rest. The grid (vaSpread1(0)) holds one item per row: row N is item ［N］, its value in column 3.
// The card keeps one sheet loaded with the case it shows; the card store loads, saves and clears it.
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "grid/ClaSpread.h"
#include "grid/GridModel.h"

namespace doza {

class CardBuffer;
struct T01EntryHooks;

// Colours of the sheet (0x00BBGGRR).
inline constexpr long kSarInputBack = 0xBBFFFF;   // input cells, FF FF BB
inline constexpr long kSarEnteredBack = 0xC0FFFF; // switched cells while entered by hand, FF FF C0
inline constexpr long kSarResultBack = 0xFFFFC8;  // result rows, C8 FF FF
inline constexpr long kSarWhite = 0xFFFFFF;
inline constexpr long kSarBlack = 0x000000;
inline constexpr long kSarBlue = 0xFF0000; // taken from the card, or computed while automatic
inline constexpr long kSarRed = 0x0000FF;  // computed

class AllocationSheet {
public:
    static constexpr int kRows = 49;
    static constexpr int kCols = 8;
    static constexpr int kValueCol = 3;
    static constexpr int kMemoCol = 8;

    // Laid out in the first formula, cleared; the era table is read from the case master.
    AllocationSheet();
    AllocationSheet(const AllocationSheet &) = delete;
    AllocationSheet &operator=(const AllocationSheet &) = delete;

    GridModel &grid() { return m_grid; }
    const GridModel &grid() const { return m_grid; }
    ClaSpread &spread() { return m_spread; }

    // ---- The controls beside the grid. Changes made here react as the user's would.
    // Option1: 0 なし, 1 上書き, 2 追加; -1 none selected.
    int remarksOption() const { return m_remarksOption; }
    void setRemarksOption(int option);
    // Check1(0) アンケート回答を記載.
    bool writeAnswers() const { return m_writeAnswers; }
    void setWriteAnswers(bool on);
    // Combo2(0) 現価率桁数 and Combo2(1) 金額単位: the selected item's text, empty when none. A text that is
    // not in the list selects nothing.
    static const QStringList &DigitItems();
    static const QStringList &UnitItems();
    QString presentDigits() const { return m_presentDigits; }
    void setPresentDigits(const QString &text);
    QString amountUnit() const { return m_amountUnit; }
    void setAmountUnit(const QString &text);
    // ImText1(2): the remarks text written into the card.
    QString remarks() const { return m_remarks; }
    void setRemarks(const QString &text) { m_remarks = text; }

    // ---- State.
    bool secondFormula() const { return m_second; }
    int rateRow() const { return m_second ? 43 : 41; }
    int presentRow() const { return m_second ? 44 : 42; }
    // False until the window has been active once: the present-value block keeps its values until then.
    bool activated() const { return m_activated; }
    // The window became active: from now on the present-value block is computed; recalculates.
    void Activate();

    // ---- Cells.
    double Num(int row) const { return NumAt(kValueCol, row); }
    double NumAt(int col, int row) const;
    void SetNum(int row, double value) { SetNumAt(kValueCol, row, value); }
    void SetNumAt(int col, int row, double value);
    // The choice of a row with one (7 in column 1; 18, 33, 39, 42, 44 in column 2); 0 for other rows.
    static int ChoiceCol(int row);
    QString Choice(int row) const;
    void SetChoice(int row, const QString &text);
    // Labels and buttons are neither cleared nor stored.
    bool IsLabelOrButton(int col, int row) const;

    // ---- Operations.
    // Lays the sheet out for a formula: caption, incidental-cost rows, the formula caption of row 45.
    void Set_SheetForm(bool secondFormula);
    QString Caption() const;
    // Empties the sheet and sets its cleared values.
    void ClearData();
    // Land area, floor area and the two dates from the card, then the recalculation.
    void GET_SI_T01(const CardBuffer &card);
    // The results into the card (事例カードへ代入) as typed values, so each runs the card's change rules (taxes,
    // unit prices, warnings), then `cardRecalc`.
    void PUT_SI_T01(CardBuffer &card, const T01EntryHooks &hooks);
    // Asks, then PUT_SI_T01; false when the user cancelled.
    bool AskAndPutIntoCard(CardBuffer &card, const T01EntryHooks &hooks);
    // "事例から金額読込": asks, then takes the case's prices; false when cancelled.
    bool Kingaku_Yomikomi(const CardBuffer &card);
    // "ｱﾝｹｰﾄ代入": the building cost from the questionnaire's building price without its tax.
    void Anketo_Dainyu();
    // "クリア": asks, then clears and takes the card's values again; false when cancelled.
    bool AskAndClear(const CardBuffer &card);
    // The user edited a cell: the partial steps of its row, then the recalculation.
    void CellEdited(int col, int row);
    // Where Enter moves the active cell from (col, row); none when it stays.
    std::optional<std::pair<int, int>> EnterTarget(int col, int row) const;

    // ---- Eras (MST_001.MDB): name and code, code > 0 in ascending order.
    void Gengo_List_Load();
    // The Gregorian year of an era year; 0 for a blank or unknown era.
    int Gengo_To_Year(const QString &era, double year) const { return EraYear(eras, era, year); }
    // The same on any era table (the master dialog keeps its own).
    static int EraYear(const std::vector<std::pair<QString, long>> &eras, const QString &era, double year);
    std::vector<std::pair<QString, long>> eras;

    // Set by the owners: the remarks text builder, and the card's own recalculation after the results went in.
    std::function<void(AllocationSheet &)> remarksBuilder;
    std::function<void(CardBuffer &)> cardRecalc;
    // Runs at the end of every clearing (the condition defaults).
    std::function<void(AllocationSheet &)> afterClear;

    // Rebuilds the remarks text (when a builder is set).
    void Make_Bikou();

private:
    void layOut();
    void setRowHidden(int row, bool hidden);

    GridModel m_grid;
    ClaSpread m_spread;
    int m_remarksOption = 0;
    bool m_writeAnswers = true;
    QString m_presentDigits;
    QString m_amountUnit;
    QString m_remarks;
    bool m_second = false;
    bool m_activated = false;
};

// The calculation of the sheet (AllocationCalc.cpp): the full pass after every change, the present-value block
// and the partial steps that an edited row needs first. Amounts round half away from zero to whole yen; the
// present-value rates to the digits the sheet's 現価率桁数 chooses.

// The full recalculation, in the sheet's order; never stops on a value it cannot use (0 divisors give 0).
void Keisan_SAR(AllocationSheet &sheet);
// Shows the present-value rates (rows 28 to 31, 33, 42, 44) with the decimals of a 現価率桁数 text.
void SetPresentValuePlaces(AllocationSheet &sheet, const QString &digits);
// Rows 27 to 33 (only once the sheet has been active; before that the values it holds are used).
void Keisan_Genkaritsu(AllocationSheet &sheet);
// ［6］ from ［5］ (amountRow 5) or ［8］ from ［7］ (amountRow 7): the tax within a tax-inclusive amount; then
// ［10］ = ［6］ + ［8］.
void RecalcTax(AllocationSheet &sheet, int amountRow);
// The steps an edit of a value in `row` needs before the full recalculation, then the recalculation.
void RecalcAfterEdit(AllocationSheet &sheet, int row);

} // namespace doza
