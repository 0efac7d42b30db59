#pragma once
// The time-correction rate table "時点修正率計算表": the area fluctuation-rate table of the work file
// ("SI_JITEN.MDB", "SI_JITEN2.MDB") and the two ways of turning it into the time correction of one period:
// one monthly rate over the whole period (method 1), or the period split at yearly, half-yearly or quarterly
// boundaries with the rate of each part's year and season, the parts' factors multiplied (method 2).
// This is the dialog's working record; the form binds its controls to it.
#include <QString>
#include <array>

#include "common/TimeCorrection.h"
#include "grid/GridModel.h"

namespace doza {

class CardBuffer;
class Database;

inline constexpr int kRateTableRows = 50;
inline constexpr int kRateTableCols = 24;
inline constexpr int kRateAreaNameChars = 20; // 地域名 of the rate tables
inline constexpr int kPeriodCols = 12; // period columns; column 13 holds the totals
inline constexpr int kPeriodTotalCol = 13;

// Rows of the period grid.
enum PeriodRow : int { kPeriodFrom = 1, kPeriodTo = 2, kPeriodMonths = 3, kPeriodRate = 4, kPeriodFactor = 5 };

// Interval of the split: ImNumber1 options 0, 1, 2.
enum RateInterval : int { kIntervalNone = 0, kIntervalYear = 1, kIntervalHalf = 2, kIntervalQuarter = 3 };

// First rate-grid column of year block y (1 to 3): 上半期; +1 下半期, +2 年間 (月), +3..+6 the quarters.
constexpr int RateYearBase(int y) {
    return 4 + 7 * (y - 1);
}

// The caption of a rate-grid column.
QString RateColumnCaption(int col);

// Months of one part of a split period: each date reduced to its month, moved on when the day is 16 or later
// (February counts as any other month). 0 when a date is not a valid date.
int SplitPeriodMonths(int fromYear, int fromMonth, int fromDay, int toYear, int toMonth, int toDay);

// The card inputs that receive the monthly rate and the time correction for a caller name; an empty array
// name receives nothing.
struct RateTableTarget {
    const char *caller;
    const char *rateArray;
    int rateIndex;
    const char *correctionArray;
    int correctionIndex;
};
const RateTableTarget *RateTableTargetOf(const QString &callerName);

// Inputs 0 to 6 of both rate tables (start year, month, day, end year, month, day, monthly rate) from the
// period the calling card has set.
template <std::size_t N> void TakePeriodInputs(std::array<double, N> &inputs) {
    static_assert(N >= 7);
    const TimeCorrectionPeriod &p = timeCorrectionPeriod();
    inputs[0] = p.gdJitenFromYear;
    inputs[1] = p.gdJitenFromMonth;
    inputs[2] = p.gdJitenFromDay;
    inputs[3] = p.gdJitenToYear;
    inputs[4] = p.gdJitenToMonth;
    inputs[5] = p.gdJitenToDay;
    inputs[6] = p.gdJitenGetsuritu;
}

// The area rows of table 時点修正率表 (行, 地域名, 年間, 月率), the same in the standard-lot part's
// "SI_JITEN.MDB" and the case part's "KAN_JITEN.MDB": rows 1 to `rows` into columns 1 to 3 of the grid (a rate of
// 0 as an empty cell), and the grid's rows back, each added when missing (names cut to 地域名's 20 characters).
void ReadAreaRates(Database &db, GridModel &rates, int rows);
void WriteAreaRates(Database &db, const GridModel &rates, int rows);

class RateTableRecord {
public:
    RateTableRecord();

    // ImNumber1(0..11): start (year, month, day), end (year, month, day), 月率変動率, 月数, 時点修正率, the
    // three table years.
    std::array<double, 12> ImNumber1{};
    std::array<bool, 2> Check1{};  // "上・下半期表示しない", "四半期表示しない"
    std::array<bool, 3> Option1{}; // "1年間隔", "半年間隔", "四半期間隔"
    QString priceCaption;          // SSPanel3: the work file's price point
    int result = 2;                // 1 once written back to the card

    GridModel rates;   // vaSpread1: 50 areas × 24 columns
    GridModel periods; // vaSpread2: 13 columns × 5 rows

    // Everything before the dialog shows: the databases made when missing, the options, the period values,
    // the stored table, the price point, the split by the chosen interval and the sums.
    void Open();
    // Every way of closing: the table and the options are stored.
    void Close();

    void DATA_CLA();
    void LOAD_JITEN();
    // Both databases in one go: either both take the table or, after the error box, neither does.
    bool SAVE_JITEN();
    void SI_01_jiten();
    void keisan_date(int interval);
    void KEISAN();
    // Hides the half-year and quarter columns the check boxes turn off.
    void Disp_Hendow();

    // The interval of the option that is on (kIntervalNone when none).
    int Interval() const;
    void LoadOptions();
    void SaveOptions() const;

    // A double-click on the rate grid: row `row`'s monthly rate into method 1 and its seasonal rates into the
    // period grid. Nothing for the area-name column or outside the data rows.
    void TakeRatesOfRow(int col, int row);
    // Enter in the rate grid: the monthly rate of the row from its annual rate.
    void AnnualToMonthly(int row);
    // An interval option chosen: re-split and take the rates of the active row again.
    void ChooseInterval(int interval);
    // The rows of the rate grid that hold data ("変動率表").
    int LastDataRow() const { return rates.DataRowCnt(); }

    // The write-back buttons: method 2 first carries its totals into method 1. Writes the monthly rate and
    // the time correction into the card inputs the caller name selects and sets the result to 1.
    void WriteBack(bool method2, CardBuffer *card, const QString &callerName);

private:
    // The rate-grid cell of a period starting in `year` and `month` of row `row`; 0 when no table year matches.
    int RateColumnFor(int year, int month) const;
};

} // namespace doza
