#pragma once
// The map display settings of the work folder ("QvMapSetting.ini"): label and line styles, the label items
// of each layer, the page size and the case range.
#include <QString>

namespace doza {

struct MapTextStyle;

// "QvMapSetting.ini" of the open work folder.
QString MapSettingFile();

void GetLabelProperty(MapTextStyle &style);
void GetLineProperty(MapTextStyle &style);
// Rows per page of the map list: TORI_COUNT of [ToriJireiSetting], 30 when below 1.
int MapPageSize();
// ± minutes of latitude and longitude around the target lot (TORI_KYOURI), 0.5 when it reads 0.
double MapCaseRangeMinutes();

// The label items the layer writer puts on the markers. A missing file gives the defaults; in an existing
// file every key reads as a number (empty = 0), only the two rental keys fall back when empty.
struct MapLabelItems {
    bool targetNo = true;
    int targetPrice = 1; // 1 メモ標準, 2 メモ鑑定, 3 標準価格, 4 ㎡鑑定価格, other none
    bool hideRoadPrice = false;
    bool caseNo = true;
    bool caseType = true;
    bool caseScale = true;
    bool caseDate = true;
    bool caseBuyer = true;
    int casePrice = 6; // 6 更地補正後価格, 7 推定価格, 8 査定価格
    bool pointNo = true;
    int pointPrice = 10; // 10 price, 11 査定価格
    bool rentalNo = true;
    int rentalPrice = 13; // 13 実質賃料, 14 支払賃料
};
MapLabelItems ReadMapLabelItems();

// The whole record as the settings dialog shows and saves it. A price index of 0 means no option is chosen
// (a stored value outside its group); saving then leaves that key as it is.
struct MapSettingRecord {
    QString labelFont;
    double labelSize = 12;
    bool labelBold = true;
    long labelColor = 0x8000FF;
    QString lineFont;
    double lineSize = 12;
    bool lineBold = false;
    long lineTextColor = 0x8000FF;
    long lineColor = 0x8000;
    double caseRange = 0.5;
    double caseCount = 30;
    bool targetNo = true;
    int targetPrice = 1;
    bool hideRoadPrice = false;
    bool caseNo = true;
    int casePrice = 6;
    bool caseType = true;
    bool caseScale = true;
    bool caseDate = true;
    bool caseBuyer = true;
    bool pointNo = true;
    int pointPrice = 10;
    bool rentalNo = true;
    int rentalPrice = 13;
};
// Reads the record with the dialog's defaults (a missing or empty key takes its default; a stored price
// outside its group gives 0).
MapSettingRecord LoadMapSettingRecord();
// Writes every key in the dialog's order; false when the file cannot be written.
bool SaveMapSettingRecord(const MapSettingRecord &record);

} // namespace doza
