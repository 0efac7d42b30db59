#pragma once
// The time-correction rate table "時点修正率計算表" of the transaction card: one monthly rate over the period
// between the case's date and the price date, and the work file's table of up to 50 areas with their annual
// and monthly rates ("KAN_JITEN.MDB"). This is the screen's working record; the form binds its controls to it.
#include <QString>
#include <array>

#include "cases/calc/RateTable.h"
#include "grid/GridModel.h"

namespace doza {

class CardBuffer;

inline constexpr int kTimeRateRows = 50;
inline constexpr int kTimeRateCols = 3; // 地域名, 年間, 月率
inline constexpr int kTimeRateNameChars = kRateAreaNameChars;
inline const QString kTimeRateDbName = QStringLiteral("KAN_JITEN.MDB");

// Months between the two year-month-day triples by the card's rule (a day of 16 or later, 15 or later in
// February, counts as the next month); 0 when a year or month cannot make a date. The days may be anything.
int TimeRateMonths(double fromYear, double fromMonth, double fromDay, double toYear, double toMonth, double toDay);

class TimeRateTableRecord {
public:
    TimeRateTableRecord();

    // ImNumber1(0..8): start (year, month, day), end (year, month, day), 月率変動率, 月数, 時点修正率.
    std::array<double, 9> ImNumber1{};
    bool cautionShown = false; // SSPanel3
    QString caution;
    GridModel rates; // vaSpread1: 50 areas × (地域名, 年間変動率, 月率変動率)

    // Everything before the screen shows: the database made when missing, the price-year check, the period
    // of the card, the stored table and the rate.
    void Open();
    // Every way of closing: the table is stored (not when it could not be read, so a damaged file keeps
    // what it holds).
    void Close();

    void DATA_CLA();
    void LOAD_SI_01();
    bool LOAD_JITEN();
    bool SAVE_JITEN();
    void KEISAN();

    // A cell changed: the monthly rate of `row` from its annual rate, unless that is 0.
    void AnnualToMonthly(int row);
    // A double-click: the monthly rate of the row into the calculation; nothing on column 1 or a header.
    void AdoptRow(int col, int row);
    // The row commands, with their questions; false when nothing changed.
    bool InsertRow(int row);
    bool DeleteRow(int row);
    int LastDataRow() const { return rates.DataRowCnt(); }

    // "事例カードへ代入": the monthly rate and the rate into the block the caller name selects.
    void WriteBack(CardBuffer *card, const QString &callerName) const;

private:
    bool m_loaded = false;
};

} // namespace doza
