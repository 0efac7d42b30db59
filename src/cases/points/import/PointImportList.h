#pragma once
// The import list of the two point imports: one row per source point with its tick, point number, price
// time, price and municipality (and, for the yearly files, its coordinates), and the conditions of a listing
// as the screens' inputs hold them.
#include <QDate>
#include <QString>
#include <vector>

namespace doza {

class GridModel;

enum PointImportColumn : int {
    kImportMark = 1,    // "印": "1" ticked, "0" not
    kImportName = 2,    // the name part of the point number
    kImportNo1 = 3,     // empty for 0
    kImportNo2 = 4,     // empty for 0
    kImportEra = 5,     // era name of the price time
    kImportEraYear = 6, // its era year
    kImportMonth = 7,   // its month
    kImportPrice = 8,   // price
    kImportDate = 9,    // the price time as "gee/mm/dd"
    kImportCityName = 10,
    kImportCityCode = 11,
    kImportLatitude = 12, // the yearly files only
    kImportLongitude = 13,
};

struct PointImportRow {
    QString name;
    double no1 = 0;
    double no2 = 0;
    QDate priceDate; // invalid: columns 5 to 9 stay empty
    double price = 0;
    QString cityName;
    double cityCode = 0;
    double latitude = 0;
    double longitude = 0;
    // As read back from the list (columns 5 to 7).
    QString eraName;
    double eraYear = 0;
    double month = 0;
};

// Eleven columns with their headers, or thirteen with the coordinates; no rows.
void SetupPointImportList(GridModel &grid, bool withCoordinates);
void AppendPointImportRow(GridModel &grid, const PointImportRow &row);
PointImportRow ReadPointImportRow(const GridModel &grid, int row);
// The ticked rows, first to last.
std::vector<int> TickedImportRows(const GridModel &grid);

// The screens' inputs: municipality code (number input 0), era code and era year (number inputs 1 and 2).
struct PointImportConditions {
    QString kind; // "公示地" or "基準地"
    double cityCode = 0;
    double eraCode = 0;
    double eraYear = 0;
};
// Era code plus era year.
int PointImportYear(const PointImportConditions &c);
// That year's 1 January ("公示地") or 1 July ("基準地"); invalid for another kind or year.
QDate PointImportPriceDate(const PointImportConditions &c);

// "ファイル名を指定して下さい！", "対象データは存在しません！", "取り込むファイルが存在しません！",
// "処理は終了しました".
QString PointImportNoFileText();
QString PointImportNoDataText();
QString PointImportMissingFileText();
QString PointImportDoneText();

} // namespace doza
