/*
 * Stores source points as text rows of a grid and turns such rows back into records, with the
 * listing conditions' date and the shared messages beside it. The columns must be set up before
 * rows are added, because appending and reading both look at the column count to know whether
 * coordinates are present. A value survives the trip only as exactly as its cell text does.
 */
#include "cases/points/import/PointImportList.h"

#include "common/EraDate.h"
#include "grid/GridModel.h"
#include "lots/RegisterList.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// Showing 0 as an empty cell loses nothing, since Val reads an empty text back as 0.
QString numberText(double value) {
    return value == 0 ? QString() : CStr(value);
}

} // namespace

void SetupPointImportList(GridModel &grid, bool withCoordinates) {
    static const char16_t *const headers[] = {u"印",           u"宅　地", u"番",     u"号",       u"価格時点",
                                              u"年",           u"月",     u"価　格", u"価格時点", u"市区町村名",
                                              u"市区町村番号", u"緯度",   u"経度"};
    // The last column's number doubles as the column count: 13 with coordinates, 11 without, where
    // the last two headers go unused.
    const int cols = withCoordinates ? kImportLongitude : kImportCityCode;
    grid.SetMaxRows(0);
    grid.SetMaxCols(cols);
    for (int c = 1; c <= cols; ++c)
        grid.SetText(c, 0, QString::fromUtf16(headers[c - 1]));
    grid.SetCellType(GridBlock(kImportMark, kGridAll), kCellTypeCheckBox);
    // The list toggles its ticks itself (a click on the cell); nothing is typed into it.
    grid.SetLock(GridBlock(kImportMark, kGridAll, cols, kGridAll), true);
    for (int c : {kImportNo1, kImportNo2, kImportEraYear, kImportMonth, kImportPrice, kImportCityCode})
        grid.SetTypeHAlign(GridBlock(c, kGridAll), 1);
}

void AppendPointImportRow(GridModel &grid, const PointImportRow &row) {
    // The grid has to grow before the new row's cells are written.
    const int r = grid.MaxRows() + 1;
    grid.SetMaxRows(r);
    grid.SetText(kImportMark, r, QStringLiteral("0"));
    grid.SetText(kImportName, r, row.name);
    grid.SetText(kImportNo1, r, numberText(row.no1));
    grid.SetText(kImportNo2, r, numberText(row.no2));
    // Without a valid date the era, era year, month and full date cells stay empty; the price is
    // still written.
    if (row.priceDate.isValid()) {
        const QString date = row.priceDate.toString(QStringLiteral("yyyy/MM/dd"));
        grid.SetText(kImportEra, r, Format_Wareki(date, QStringLiteral("ggg")));
        // Going through Val drops a leading zero: "05" becomes 5 and is shown as "5".
        grid.SetText(kImportEraYear, r, CStr(Val(Format_Wareki(date, QStringLiteral("ee")))));
        grid.SetText(kImportMonth, r, CStr(row.priceDate.month()));
        grid.SetText(kImportDate, r, Format_Wareki(date, QStringLiteral("gee/mm/dd")));
    }
    grid.SetText(kImportPrice, r, CStr(row.price));
    grid.SetText(kImportCityName, r, row.cityName);
    grid.SetText(kImportCityCode, r, CStr(row.cityCode));
    if (grid.MaxCols() >= kImportLongitude) {
        grid.SetText(kImportLatitude, r, CStr(row.latitude));
        grid.SetText(kImportLongitude, r, CStr(row.longitude));
    }
}

PointImportRow ReadPointImportRow(const GridModel &grid, int r) {
    PointImportRow row;
    row.name = grid.GetText(kImportName, r);
    row.no1 = Val(grid.GetText(kImportNo1, r));
    row.no2 = Val(grid.GetText(kImportNo2, r));
    row.eraName = grid.GetText(kImportEra, r);
    row.eraYear = Val(grid.GetText(kImportEraYear, r));
    row.month = Val(grid.GetText(kImportMonth, r));
    row.price = Val(grid.GetText(kImportPrice, r));
    // The date comes from the full date cell, not from the era, year and month cells.
    // Kouki_ImportTicked puts it into its join key, so it must give back the very day that was
    // listed.
    row.priceDate = QDate::fromString(WarekiTextToSeireki(grid.GetText(kImportDate, r)), QStringLiteral("yyyyMMdd"));
    row.cityName = grid.GetText(kImportCityName, r);
    row.cityCode = Val(grid.GetText(kImportCityCode, r));
    if (grid.MaxCols() >= kImportLongitude) {
        row.latitude = Val(grid.GetText(kImportLatitude, r));
        row.longitude = Val(grid.GetText(kImportLongitude, r));
    }
    return row;
}

// Counts from 1, as row 0 holds the headers. The numbers hold only while no row is added or
// removed.
std::vector<int> TickedImportRows(const GridModel &grid) {
    std::vector<int> rows;
    for (int r = 1; r <= grid.MaxRows(); ++r)
        if (IsRowMarked(grid, r))
            rows.push_back(r);
    return rows;
}

int PointImportYear(const PointImportConditions &c) {
    // For example, era code 2018 and era year 5 give 2023.
    return int(c.eraCode + c.eraYear);
}

QDate PointImportPriceDate(const PointImportConditions &c) {
    // Month 0 marks an unknown kind and leads to an invalid date. A year of 0 is invalid too, as
    // QDate has no such year.
    const int month = c.kind == QStringLiteral("公示地") ? 1 : c.kind == QStringLiteral("基準地") ? 7 : 0;
    return month == 0 ? QDate() : QDate(PointImportYear(c), month, 1);
}

// Kouki_ListPoints also compares its source with this text, so the wording is part of a check and
// not just a message.
QString PointImportNoFileText() {
    return QStringLiteral("ファイル名を指定して下さい！");
}
QString PointImportNoDataText() {
    return QStringLiteral("対象データは存在しません！");
}
QString PointImportMissingFileText() {
    return QStringLiteral("取り込むファイルが存在しません！");
}
QString PointImportDoneText() {
    return QStringLiteral("処理は終了しました");
}

} // namespace doza
