/*
 * Turns the inputs of a RegisterRecord, addressed by number and text indexes, into checks, notes
 * and search requests, mostly from constant tables. The depth functions form one chain:
 * DepthDistrictColumn and DepthBandRow pick a cell, SetupDepthTable fills and paints the grid, and
 * CheckDepth marks the cell and reads its rate back from the grid, so the setup has to come first.
 * No function keeps state of its own between calls. Kuma_Soutei alone changes the record, and
 * LotDrawingNames alone opens a database.
 */
#include "lots/RegisterChecks.h"

#include <QUrl>
#include <cmath>

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/Rounding.h"
#include "exchange/DrawingRecords.h"
#include "grid/GridModel.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

struct AssumedRow {
    const char16_t *district;
    // The values stand in the order frontage, depth, area, and the area is the product of the
    // other two: {12.5, 16, 200} is 12.5 m by 16 m, 200 ㎡.
    AssumedStandardLot lot;
};
constexpr AssumedRow kAssumed[] = {
    {u"繁華街地区", {10, 16, 160}},      {u"高度商業地区Ⅱ", {15, 18, 270}}, {u"普通商業地区", {15, 18, 270}},
    {u"併用住宅地区", {15, 18, 270}},    {u"高級住宅地区", {15, 20, 300}},  {u"普通住宅地区", {12.5, 16, 200}},
    {u"中小工場地区", {37.5, 40, 1500}}, {u"集団地区", {15, 20, 300}},
};

// Rates by row (1 to 29), columns 2 to 8.
constexpr double kDepthRates[kDepthRows][7] = {
    {0.80, 0.90, 0.90, 0.90, 0.90, 0.85, 0.85}, {0.80, 0.92, 0.92, 0.92, 0.92, 0.90, 0.90},
    {0.84, 0.94, 0.95, 0.95, 0.95, 0.93, 0.93}, {0.88, 0.96, 0.97, 0.97, 0.97, 0.95, 0.95},
    {0.90, 0.98, 0.99, 0.99, 1.00, 0.96, 0.96}, {0.91, 0.99, 1.00, 1.00, 1.00, 0.97, 0.97},
    {0.92, 1.00, 1.00, 1.00, 1.00, 0.98, 0.98}, {0.93, 1.00, 1.00, 1.00, 1.00, 0.99, 0.99},
    {0.94, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00}, {0.95, 1.00, 1.00, 1.00, 0.97, 1.00, 1.00},
    {0.96, 1.00, 0.98, 1.00, 0.95, 1.00, 1.00}, {0.97, 1.00, 0.96, 0.97, 0.93, 1.00, 1.00},
    {0.98, 1.00, 0.94, 0.95, 0.92, 1.00, 1.00}, {0.99, 1.00, 0.92, 0.93, 0.91, 1.00, 1.00},
    {1.00, 1.00, 0.90, 0.91, 0.90, 1.00, 1.00}, {1.00, 0.99, 0.88, 0.89, 0.89, 1.00, 1.00},
    {1.00, 0.98, 0.87, 0.88, 0.88, 1.00, 1.00}, {1.00, 0.97, 0.86, 0.87, 0.87, 1.00, 1.00},
    {1.00, 0.96, 0.85, 0.86, 0.86, 0.99, 1.00}, {1.00, 0.95, 0.84, 0.85, 0.85, 0.98, 1.00},
    {1.00, 0.94, 0.83, 0.84, 0.84, 0.97, 1.00}, {1.00, 0.93, 0.82, 0.83, 0.83, 0.96, 1.00},
    {1.00, 0.92, 0.81, 0.82, 0.83, 0.96, 1.00}, {1.00, 0.90, 0.80, 0.81, 0.82, 0.93, 1.00},
    {1.00, 0.88, 0.80, 0.80, 0.82, 0.93, 1.00}, {1.00, 0.86, 0.80, 0.80, 0.81, 0.90, 1.00},
    {0.99, 0.84, 0.80, 0.80, 0.81, 0.90, 1.00}, {0.97, 0.82, 0.80, 0.80, 0.81, 0.90, 1.00},
    {0.95, 0.80, 0.80, 0.80, 0.80, 0.90, 1.00},
};

// Rows 5 to 29 of each district column that the base colours paint (the rest of those rows is white).
struct RateOneBlock {
    int col, firstRow, lastRow;
};
// Each block is the run of rows whose rate is 1.00: column 2 reaches 1.00 in row 15 and falls to
// 0.99 in row 27, hence 15 to 26. A changed rate needs its block changed too, as the colours are
// not worked out from the rates.
constexpr RateOneBlock kRateOneBlocks[] = {{2, 15, 26}, {3, 7, 15}, {4, 6, 10}, {5, 6, 11},
                                           {6, 5, 9},   {7, 9, 18}, {8, 9, 29}};

constexpr long kWhite = VbRgb(255, 255, 255);

QString rateText(double rate) {
    return QString::number(rate, 'f', 2);
}

} // namespace

AssumedStandardLot AssumedStandardLotOf(const QString &district) {
    const QString d = Trim(district);
    for (const AssumedRow &row : kAssumed)
        if (d == QString::fromUtf16(row.district))
            return row.lot;
    return {};
}

void Kuma_Soutei(RegisterRecord &record) {
    const AssumedStandardLot lot = AssumedStandardLotOf(record.Text(54));
    // The comparison comes first, so an input that already holds the value raises no question; a
    // No leaves it as it was. Inputs 9 and 58 both take the area but are asked separately, so one
    // can change without the other.
    auto offer = [&](int input, double value, const QString &question) {
        if (record.Number(input) != value && MsgBox(question, vbYesNo | vbQuestion) == vbYes)
            record.SetNumber(input, value);
    };
    // A 0 stands for a district without an assumed lot; without this test the user would be
    // offered 0 as the new value.
    if (lot.area != 0) {
        const QString area = VbFormat(lot.area, QStringLiteral("###,##0"));
        offer(9, lot.area,
              QStringLiteral("地積が【想定標準宅地】と違います。") + area + QStringLiteral("㎡に変更しますか？"));
        offer(58, lot.area,
              QStringLiteral("規模が【想定標準宅地】と違います。") + area + QStringLiteral("㎡に変更しますか？"));
    }
    if (lot.frontage != 0)
        offer(59, lot.frontage,
              QStringLiteral("間口が【想定標準宅地】と違います。") + VbFormat(lot.frontage, QStringLiteral("##0.0")) +
                  QStringLiteral("mに変更しますか？"));
    if (lot.depth != 0)
        offer(60, lot.depth,
              QStringLiteral("奥行が【想定標準宅地】と違います。") + VbFormat(lot.depth, QStringLiteral("##0.0")) +
                  QStringLiteral("mに変更しますか？"));
}

// The column numbers have to agree with the headings in SetupDepthTable and the columns of
// kDepthRates. A text such as 集団地区 gives 0, which CheckDepth takes as no column.
int DepthDistrictColumn(const QString &district) {
    const QString d = Trim(district);
    if (d == u"高度商業地区Ⅰ")
        return 2;
    if (d == u"高度商業地区Ⅱ")
        return 3;
    if (d == u"繁華街地区")
        return 4;
    if (d == u"普通商業地区" || d == u"併用住宅地区")
        return 5;
    if (d == u"普通住宅地区" || d == u"家内工業地区")
        return 6;
    if (d == u"中小工場地区")
        return 7;
    if (d == u"大工場地区")
        return 8;
    return 0;
}

int DepthBandRow(double depth) {
    if (depth < 4)
        return 1;
    if (depth < 16)
        return int(std::floor((depth - 4) / 2)) + 2; // 2 m bands: 4 to under 6 is row 2
    // Tested ahead of the 4 m formula, which runs past the table for greater depths: 120 would
    // come out as row 34.
    if (depth >= 100)
        return kDepthRows;
    return int(std::floor((depth - 16) / 4)) + 8; // 4 m bands: 16 to under 20 is row 8
}

QString DepthBandLabel(int row) {
    if (row <= 1)
        return QStringLiteral("4未満");
    if (row >= kDepthRows)
        return QStringLiteral("100以上");
    // Reverses DepthBandRow: row 5 gives 4 + 3 × 2 = 10 to 12, row 16 gives 16 + 8 × 4 = 48 to 52.
    // The band widths and the split after row 7 have to change in both functions together.
    const int from = row <= 7 ? 4 + (row - 2) * 2 : 16 + (row - 8) * 4;
    const int to = row <= 7 ? from + 2 : from + 4;
    // A one-digit bound is padded with a full-width blank so the bands line up.
    return QString::number(from) + QStringLiteral("以上 ") + (to < 10 ? QStringLiteral("　") : QString()) +
           QString::number(to) + QStringLiteral("未満");
}

// Columns count from 2 and rows from 1, so both are shifted to reach the array: column 6, row 5
// reads kDepthRates[4][4], 1.00. The bounds test keeps a column of 0 from DepthDistrictColumn out
// of the array.
double DepthRate(int col, int row) {
    if (col < kDepthDistrictFirstCol || col > kDepthDistrictLastCol || row < 1 || row > kDepthRows)
        return 0;
    return kDepthRates[row - 1][col - kDepthDistrictFirstCol];
}

// Row 0 holds the headings and column 1 the band labels, so a grid cell has the same column and
// row as DepthRate's arguments; CheckDepth depends on that.
void SetupDepthTable(GridModel &grid) {
    grid.SetMaxCols(kDepthDistrictLastCol);
    grid.SetMaxRows(kDepthRows);
    // Two heading lines where the districts share a column or a name with its number.
    const char16_t *heads[] = {u"高度商業地区\nⅠ", u"高度商業地区\nⅡ", u"繁華街地区",   u"普通商業地区\n併用住宅地区",
                               u"普通住宅地区\n家内工業地区", u"中小工場地区", u"大工場地区"};
    grid.SetText(1, 0, QStringLiteral("奥行距離(m)"));
    for (int c = kDepthDistrictFirstCol; c <= kDepthDistrictLastCol; ++c)
        grid.SetText(c, 0, QString::fromUtf16(heads[c - kDepthDistrictFirstCol]));
    for (int r = 1; r <= kDepthRows; ++r) {
        grid.SetText(1, r, DepthBandLabel(r));
        for (int c = kDepthDistrictFirstCol; c <= kDepthDistrictLastCol; ++c)
            grid.SetText(c, r, rateText(DepthRate(c, r)));
    }
    grid.WidenColToText(1); // the band labels show whole
    grid.SetLock(GridBlock(1, 1, kDepthDistrictLastCol, kDepthRows), true);
    PaintDepthTableBase(grid);
}

void PaintDepthTableBase(GridModel &grid) {
    // White goes over the whole table first, which also wipes the mark of an earlier check;
    // painted after the blocks it would cover them.
    grid.SetBackColor(GridBlock(1, 1, kDepthDistrictLastCol, kDepthRows), kWhite);
    for (const RateOneBlock &b : kRateOneBlocks)
        grid.SetBackColor(GridBlock(b.col, b.firstRow, b.col, b.lastRow), kDepthRateOneColour);
}

QString TaxUseCaption(const QString &district) {
    return QStringLiteral("課税用途：") + Trim(district);
}

// With 普通住宅地区 and a depth of 30 m the cell is column 6, row 11, whose 0.95 sets the warning; at 18
// m it is row 8 with 1.00 and no warning.
DepthCheckResult CheckDepth(GridModel &grid, const QString &district, double depth) {
    PaintDepthTableBase(grid);
    DepthCheckResult result;
    result.col = DepthDistrictColumn(district);
    result.row = DepthBandRow(depth);
    // Without a district column the band label in column 1 is marked instead, while result.col
    // stays 0 so the caller can tell.
    const int col = result.col == 0 ? 1 : result.col;
    grid.SetActiveCell(col, result.row);
    grid.SetBackColor(GridBlock(col, result.row), kDepthMarkColour);
    // Reads the text in the grid, not kDepthRates. Without the test on result.col the band label
    // would be read as a number, give 0 and raise the warning.
    result.warning = result.col != 0 && grid.GetText(col, result.row).toDouble() != 1;
    return result;
}

QString RoadDistanceGuidance(const RegisterRecord &record, const QString &printStyle) {
    if (printStyle == u"2027rivuvi様式")
        return {};
    struct Distance {
        int input;
        const char16_t *label;
    };
    constexpr Distance distances[] = {{20, u"<最寄り駅>"},       {22, u"<最寄りバス停>"}, {24, u"<圏域の中心>"},
                                      {26, u"<商業中心接近性>"}, {28, u"<幹線道路距離>"}, {30, u"<その他>"}};
    QStringList broken;
    for (const Distance &d : distances) {
        const double value = record.Number(d.input);
        // A distance breaks the rule when RoundTwoDigits would change it; the stored value is only
        // compared, not corrected.
        if (RoundTwoDigits(value) != value)
            broken << QString::fromUtf16(d.label);
    }
    if (broken.isEmpty())
        return {};
    QStringList lines{QStringLiteral("※地価公示の場合")};
    lines << broken << QStringList{QStringLiteral("対象地の鉄道その他の"),     QStringLiteral("主要な交通施設との"),
                                   QStringLiteral("接近の状況の道路距離は、"), QStringLiteral("50m以上-100m未満上1桁"),
                                   QStringLiteral("　(2桁目を四捨五入)"),      QStringLiteral("100m以上-上2桁"),
                                   QStringLiteral("　(3桁目を四捨五入)"),      QStringLiteral("を入力してください！")};
    return lines.join(kCrLf);
}

QString IrregularShapeNote(const RegisterRecord &record, double prefectureCode) {
    if (prefectureCode != 8)
        return {};
    const double area = RoundValue(record.Number(59) * record.Number(60), 1, -2, 0);
    const double scale = record.Number(58);
    // A missing frontage, depth or area hides the note, and the division below never meets a 0.
    if (area == 0 || scale == 0)
        return {};
    // The share of the frontage × depth rectangle that the lot does not fill: 20 × 25 = 500
    // against an area of 425 gives 75 / 500 × 100 = 15, thus 不整形地. An area larger than the
    // rectangle counts as a positive share too, and exactly 10 is already 不整形地.
    const double ratio = std::fabs(RoundValue((area - scale) / area * 100, 1, -1, 0));
    return QStringLiteral("※蔭地割合") + VbFormat(ratio, QStringLiteral("#,##0.0")) +
           (ratio < 10 ? QStringLiteral("％＝整形地") : QStringLiteral("％＝不整形地"));
}

// An area input followed by a frontage and a depth. Bases 0 and 1 share 49 and 50 and differ in
// the area, 9 or 47; basis 2 uses the separate set 58 to 60.
std::vector<int> IncomeAreaInputs(int areaBasis) {
    switch (areaBasis) {
    case 0:
        return {9, 49, 50};
    case 1:
        return {47, 49, 50};
    case 2:
        return {58, 59, 60};
    default:
        return {};
    }
}

QSize RemarkBoxSize(int textIndex, const QString &printStyle) {
    struct Size {
        int index;
        QSize wide, other;
    };
    static const Size sizes[] = {
        {9, {8115, 465}, {3735, 855}},  {17, {5670, 465}, {3720, 675}}, {24, {5670, 465}, {3765, 675}},
        {34, {5670, 465}, {3765, 675}}, {39, {5670, 675}, {4815, 675}}, {45, {8130, 465}, {4815, 675}},
        {52, {8130, 465}, {4815, 675}},
    };
    const bool wide = printStyle == u"2027rivuvi様式" || printStyle == u"2027標準様式" || printStyle == u"2021農地様式";
    for (const Size &s : sizes)
        if (s.index == textIndex)
            return wide ? s.wide : s.other;
    return {};
}

QStringList FarmlandChoices() {
    return {QStringLiteral("田"), QStringLiteral("畑"), QStringLiteral("林")};
}

// Label and group are found separately, so one can be set without the other: 43 and 44 belong to
// group 4 but have no label. Some labels serve two inputs, as 規模 does for 47 and 58.
ComparisonItem ComparisonItemOf(int i) {
    struct Label {
        int index;
        const char16_t *label;
    };
    static constexpr Label labels[] = {
        {11, u"道路幅員"},
        {12, u"舗装の有無"},
        {13, u"道路の種別"},
        {15, u"道路の系統・連続性"},
        {18, u"街路その他"},
        {20, u"最寄り駅への距離"},
        {22, u"最寄りバス停への距離"},
        {24, u"圏域の中心(住)"},
        {26, u"商業中心への接近性(商)"},
        {28, u"幹線道路への距離(工)"},
        {30, u"交通その他"},
        {31, u"上水道"},
        {32, u"下水道"},
        {33, u"都市ガス"},
        {34, u"公害嫌悪施設の影響(住)"},
        {36, u"自然的状態(住)"},
        {37, u"営業の種別(商)"},
        {38, u"土地区画整理事業等"},
        {39, u"環境その他"},
        {40, u"区域"},
        {41, u"用途地域"},
        {42, u"指定建ぺい率"},
        {45, u"防火規制"},
        {46, u"行政その他"},
        {47, u"規模"},
        {58, u"規模"},
        {48, u"形状"},
        {65, u"形状"},
        {49, u"間口"},
        {59, u"間口"},
        {50, u"奥行"},
        {60, u"奥行"},
        {55, u"接面関係"},
        {68, u"接面関係"},
        {56, u"画地その他"},
        {69, u"画地その他"},
        {75, u"高低差"},
        {76, u"高低差"},
    };
    ComparisonItem item;
    for (const Label &l : labels)
        if (l.index == i)
            item.label = QString::fromUtf16(l.label);
    auto in = [i](std::initializer_list<int> set) { return std::find(set.begin(), set.end(), i) != set.end(); };
    if (in({11, 12, 13, 15, 18}))
        item.group = 1;
    else if (in({20, 22, 24, 26, 28, 30}))
        item.group = 2;
    else if (in({31, 32, 33, 34, 36, 37, 38, 39}))
        item.group = 3;
    else if (i >= 40 && i <= 46)
        item.group = 4;
    else if (in({47, 48, 49, 50, 55, 56, 58, 59, 60, 65, 68, 69, 75, 76}))
        item.group = 5;
    // Indexed by item.group, so the order has to follow the group numbers; entry 0 keeps the name
    // empty for an input outside the groups.
    const char16_t *names[] = {u"", u"街路条件", u"交通条件", u"環境条件", u"行政条件", u"画地条件"};
    item.groupName = QString::fromUtf16(names[item.group]);
    return item;
}

// True for exactly the inputs to which ComparisonItemOf gives a group, 43 and 44 included. The two
// lists are written out separately, so an input added to one needs adding to the other.
bool HasComparisonFactor(int i) {
    return (i >= 11 && i <= 13) || i == 15 || i == 18 || i == 20 || i == 22 || i == 24 || i == 26 || i == 28 ||
           (i >= 30 && i <= 34) || (i >= 36 && i <= 50) || i == 55 || i == 56 || (i >= 58 && i <= 60) || i == 65 ||
           i == 68 || i == 69 || i == 75 || i == 76;
}

bool MapAvailable(const RegisterRecord &r, const QString &mapSwitch) {
    if (mapSwitch.isEmpty())
        return false;
    // All five have to be blank or 0 before the lot counts as not identified; one filled field is
    // enough to go on.
    if (r.Number(0) == 0 && r.Text(0).isEmpty() && r.Text(1).isEmpty() && r.Number(2) == 0 && r.Number(3) == 0)
        return false;
    // Both coordinates have to be above 0; failing that, either of the address texts 7 and 6 will
    // do.
    return (r.Number(87) > 0 && r.Number(88) > 0) || !r.Text(7).isEmpty() || !r.Text(6).isEmpty();
}

RouteSearchRequest RouteSearch(int button, const RegisterRecord &record, const QString &prefectureName,
                               const QString &cityPrintName, const QString &routePage) {
    RouteSearchRequest request;
    const double latitude = record.Number(87);
    const double longitude = record.Number(88);
    // Checked ahead of button 6, which thus needs the coordinates as well, and ahead of the
    // destination, so this message wins when both are missing.
    if (latitude == 0 || longitude == 0) {
        request.message = QStringLiteral("対象地の緯度経度を取得してください。");
        return request;
    }
    const QString start = CStr(latitude) + QLatin1Char(',') + CStr(longitude);
    // Button 6 is the outside web map at the lot, which the map pages open.
    if (button == 6) {
        request.webMapAtLot = true;
        return request;
    }
    struct Target {
        int button, input;
        const char16_t *missing;
        const char16_t *suffix;
    };
    static constexpr Target targets[] = {
        {0, 19, u"最寄り駅を入力してください。", u"駅"}, {1, 20, u"最寄りバス停を入力してください。", u"停"},
        {2, 21, u"圏域の中心を入力してください。", u""}, {3, 22, u"最寄り商業施設を入力してください。", u""},
        {4, 25, u"その他を入力してください。", u""},     {5, 23, u"幹線道路を入力してください。", u""},
        {7, 63, u"その他を入力してください。", u""},     {8, 64, u"その他を入力してください。", u""},
        {9, 65, u"その他を入力してください。", u""},     {10, 66, u"その他を入力してください。", u""},
    };
    for (const Target &t : targets) {
        if (t.button != button)
            continue;
        const QString text = record.Text(t.input);
        if (text.isEmpty()) {
            request.message = QString::fromUtf16(t.missing);
            return request;
        }
        // For button 0 with 新宿 in text input 19, 東京都 and 新宿区 give the destination 東京都新宿区 新宿駅.
        const QString destination =
            prefectureName + cityPrintName + QLatin1Char(' ') + text + QString::fromUtf16(t.suffix);
        request.address = RouteMapUrl(routePage, start, destination);
    }
    return request;
}

// The position in slots is the button number. Buttons 0 to 5 use the same name inputs as
// RouteSearch, but from 6 on the numbers differ by one: text input 63 is button 6 here and button
// 7 there. The pointer leads to static data, so it stays valid and is not to be freed.
const NearestPointSlot *NearestPointSlotOf(int button) {
    static constexpr NearestPointSlot slots[] = {
        {"駅", 0, 19, 20, 77},       {"バス停", 0, 20, 22, 78}, {"圏域の中心", 0, 21, 24, 79},
        {"商業施設", 0, 22, 26, 80}, {"その他", 0, 25, 30, -1}, {"幹線道路", 0, 23, 28, 81},
        {"その他", 2, 63, 89, -1},   {"その他", 3, 64, 91, -1}, {"その他", 4, 65, 93, -1},
        {"その他", 5, 66, 95, -1},
    };
    return button >= 0 && button < int(std::size(slots)) ? &slots[button] : nullptr;
}

QString NearestStationName(const QString &line, const QString &station, int byteLimit) {
    QString name;
    if (!line.isEmpty())
        name += line + QStringLiteral("線");
    if (!station.isEmpty())
        name += station + QStringLiteral("駅");
    // Counted in CP932 bytes, two for a kanji: a 14-kanji line and a 6-kanji station give 30 + 14
    // = 44, over 40, so only the station's 14 bytes stay. Without a station the line is kept at
    // its full length.
    if (Cp932ByteLength(name) > byteLimit && !station.isEmpty())
        name = station + QStringLiteral("駅");
    return name;
}

// Codes are tested before coordinates, so a record lacking both gets the message on the codes. A 0
// counts as not entered.
QString NearestPointRefusal(const RegisterRecord &record, double prefectureCode) {
    if (record.Number(0) == 0 || prefectureCode == 0)
        return QStringLiteral("対象地の県コードまたは市区町村コードが選択されていません！");
    if (record.Number(87) == 0 || record.Number(88) == 0)
        return QStringLiteral("対象地の緯度または経度が入力されていません！");
    return {};
}

std::array<QString, 4> LotDrawingNames(const QString &workFolder, const LotKey &key) {
    std::array<QString, 4> names;
    const QString path = ResolvePath(workFolder + QStringLiteral("/GenkyoMap.mdb"));
    if (!FileExists(path))
        return names;
    WithOpenDatabase(path, [&](Database &db) {
        ClsTHyotaku row;
        const QStringList keys = ClsTHyotaku::KeyNames();
        const QVariantList values = key.Values();
        // Names and values are paired by position, so LotKey::Values has to keep the order of
        // ClsTHyotaku::KeyNames.
        for (int i = 0; i < keys.size(); ++i)
            row.SetCOLDATA(keys[i], values[i]);
        // This leaves only the lambda; names is captured by reference and goes back still empty.
        if (!row.ReadKey1(db, keys))
            return;
        for (int i = 0; i < 4; ++i)
            names[i] = row.COLDATA(QStringLiteral("F_PIC_PATH%1").arg(i + 1, 2, 10, QLatin1Char('0'))).toString();
    });
    return names;
}

} // namespace doza
