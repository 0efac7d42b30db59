#pragma once
// The texts the city lists take from the work file rather than from their query: the year labels of the
// column headers (from the title page's price point) and the use-name conversion (the print texts that the
// memo-price print dialog keeps for the rows of the use-division master).
#include <QString>
#include <array>

namespace doza {

// Era name and era year (no leading zero) of an era date plus nYears, the era being the one in force at the
// shifted date; both empty when the era is unknown.
struct EraYear {
    QString era;
    int year = 0;
};
EraYear Wareki_AddYears(const QString &era, int year, int month, int day, int nYears);

// The price point of the title page (row 1 of 主テーブル in the work folder's "SI_01.MDB").
struct PricePoint {
    bool found = false;
    QString era;
    int year = 0;
    int month = 0;
};
PricePoint ReadPricePoint(const QString &workFolder);

// Era name + era year as two digits of the price point shifted by nYears ("令和08"); empty without the title row.
QString SI_01_EraYear(const PricePoint &p, int nYears);
// nType 1: one year on, 2: two years back, as era name + year + "年度" ("令和9年度"); empty without the title row,
// for a year 0 and for any other nType.
QString SI_01_get(const PricePoint &p, int nType);

// The use-name conversion: row n (1 to 50) holds the master's item and the print text entered for it.
struct CityUseNames {
    std::array<QString, 50> item;
    std::array<QString, 50> print;
};
// Print texts from the work folder's "Vovov.ini" (section "SI_prn_03", keys "vaSpread3_01" to "vaSpread3_50"),
// items from the use-division master (simt_002) of the lot master folder.
CityUseNames LoadCityUseNames(const QString &workFolder);
// The print text of the first row whose item is the value (also when that text is empty); the value itself when
// no row has it. An empty value stays empty: rows without a master item stand for nothing.
QString Prn_Youto_Change(const CityUseNames &names, const QString &value);

} // namespace doza
