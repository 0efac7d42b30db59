#pragma once
// The register screen's checks and aids that are rules rather than widgets: the assumed standard lot, the
// depth-correction table, the road-distance and irregular-shape notes, the area inputs of the income
// setting, the remark-box sizes, the comparison-table item of an input, the map availability and the
// route search and nearest-point searches. The screen shows what these answer.
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "lots/LotKey.h"
#include "lots/RegisterItems.h"
#include "platform/net/WebServers.h"

namespace doza {

class GridModel;

// A colour in the screens' form 0x00BBGGRR.
constexpr long VbRgb(int r, int g, int b) {
    return long(r) | (long(g) << 8) | (long(b) << 16);
}

// --- assumed standard lot (style "H21rur様式") ---

struct AssumedStandardLot {
    double frontage = 0; // 間口 m
    double depth = 0;    // 奥行 m
    double area = 0;     // 地積 ㎡
};
// By the trimmed district text; all 0 for a district without one.
AssumedStandardLot AssumedStandardLotOf(const QString &district);
// Asks, item by item, whether the lot takes the assumed values of its district (ImText1(54)); Yes writes them.
void Kuma_Soutei(RegisterRecord &record);

// --- depth-correction table (fpSpread1) ---

inline constexpr int kDepthRows = 29;
inline constexpr int kDepthDistrictFirstCol = 2;
inline constexpr int kDepthDistrictLastCol = 8;
inline constexpr long kDepthMarkColour = VbRgb(255, 192, 192);
inline constexpr long kDepthRateOneColour = VbRgb(192, 255, 255);

// The table's column of a district (2 to 8); 0 for a text that names none.
int DepthDistrictColumn(const QString &district);
// The row of the depth's band (1 to 29).
int DepthBandRow(double depth);
// "4未満", "4以上 　6未満", …, "100以上".
QString DepthBandLabel(int row);
// The rate of a district column and row as the table holds it (0 outside).
double DepthRate(int col, int row);
// Two heading rows hidden from the row count; the table fills rows 1 to 29, columns 1 to 8.
void SetupDepthTable(GridModel &grid);
// ZpfOkuyukiCheck_Cla_BackColor.
void PaintDepthTableBase(GridModel &grid);

// What the depth check marks: the cell made active and coloured, and whether the warning "注意！" shows.
struct DepthCheckResult {
    int col = 0; // 0: no district column (the row's band label is marked)
    int row = 0;
    bool warning = false;
};
// Repaints the table, marks the cell of the district (trimmed) and depth and makes it the active cell.
DepthCheckResult CheckDepth(GridModel &grid, const QString &district, double depth);
// "課税用途：" + the trimmed district.
QString TaxUseCaption(const QString &district);

// --- notes beside the inputs ---

// The road-distance guidance of the record; empty when nothing breaks the rounding rule or in the style
// "2027rivuvi様式".
QString RoadDistanceGuidance(const RegisterRecord &record, const QString &printStyle);
// "※蔭地割合…" for a prefecture code of 8; empty when the note stays hidden.
QString IrregularShapeNote(const RegisterRecord &record, double prefectureCode);

// The number inputs marked for the income approach's area basis (0, 1 or 2); none for another value.
std::vector<int> IncomeAreaInputs(int areaBasis);
inline constexpr long kIncomeAreaColour = VbRgb(222, 253, 254);

// Width × height in twips of a remark input (ImText1 9, 17, 24, 34, 39, 45, 52) in a print style; an
// empty size for another input.
QSize RemarkBoxSize(int textIndex, const QString &printStyle);
// The 農地区分 list: "田", "畑", "林" (item data 0 to 2).
QStringList FarmlandChoices();

// --- comparison table of an input (Dsp_Hjn) ---

struct ComparisonItem {
    QString label;     // the item label; empty for an input without one
    int group = 0;     // 1 街路条件 … 5 画地条件, 0 none
    QString groupName; // empty with group 0
};
ComparisonItem ComparisonItemOf(int numberIndex);
// Inputs on which the tool ID_比準表表示 is offered.
bool HasComparisonFactor(int numberIndex);

// --- maps ---

// Whether the map window can be opened for the lot (map switch "On" or empty).
bool MapAvailable(const RegisterRecord &record, const QString &mapSwitch);

// A route search asked by the button CmdGMap(i): the message that stops it, or the address to open.
struct RouteSearchRequest {
    QString message;          // shown with the information icon; nothing opens
    QString address;          // the page to open in the browser
    bool webMapAtLot = false; // button 6: the outside web map at the lot rather than a route (no address)
};
// prefectureName and cityPrintName: the work file's prefecture and the municipality's 印刷内容;
// routePage: the service's address up to "/maps".
RouteSearchRequest RouteSearch(int button, const RegisterRecord &record, const QString &prefectureName,
                               const QString &cityPrintName, const QString &routePage);

// The nearest-point search behind button cmdPointMap(i) (0 to 9).
struct NearestPointSlot {
    const char *kind;
    int slot;
    int nameInput;     // ImText1
    int roadInput;     // ImNumber1
    int straightInput; // ImNumber1, -1 none
};
const NearestPointSlot *NearestPointSlotOf(int button);
// Byte limit of the station input ImText1(19), that of the station master's items.
inline constexpr int kStationNameBytes = 40;
// The station's name for the input: line + "線", station + "駅"; the station alone when that is too long.
QString NearestStationName(const QString &line, const QString &station, int byteLimit = kStationNameBytes);
// The stop of the nearest-point search before the window opens; empty when it may open.
QString NearestPointRefusal(const RegisterRecord &record, double prefectureCode);

// --- current-state drawings ---

// The four drawing file names of the lot (relative to the work folder) from "GenkyoMap.mdb" of the work
// folder; empty names when the file or the lot's row is missing.
std::array<QString, 4> LotDrawingNames(const QString &workFolder, const LotKey &key);

} // namespace doza
