#pragma once
// The list of the points assigned for appraisal ("SI_OPT_13.MDB", 種類区分 4): its 58-column grid, the load with
// the completions from the title municipality's register and the decision, and the write-back of the user's
// marks. The price list print reads columns 2, 8, 10, 11, 17 to 20, 27, 39, 40, 46 and 47 by number.
#include <QString>
#include <optional>

namespace doza {

class ClaSpread;

namespace point_list {
inline constexpr int kCols = 58;
inline constexpr int kFrozenCols = 7;
enum Col : int {
    Tick = 2,
    ShikuNo = 3, // the five key columns
    Shiku = 4,
    LotNo = 5,
    LotNo1 = 6,
    LotNo2 = 7,
    StandardPrice = 39,
    AppraisedPrice = 40,
    Frontage = 46,
    Depth = 47,
    StandardArea = 48,
    IndividualityRate = 49,
    Adjacent = 53, // 隣接 .. 主要5地点
    MainFive = 56,
    Corrected = 57, // 補正の有無
    Appraised = 58, // 評価の有無
};
} // namespace point_list

inline const QString kPointTableFile = QStringLiteral("SI_OPT_13.MDB");

// Column count 58, no rows, every column's kind, width, header, lock and colours, the first seven frozen.
void LayOutPointList(ClaSpread &grid);

// The appraisal points of the work folder's point table into the grid, one row each (修正内容 not beginning with
// "3", 種類区分 4), ordered by 市区町村№, 標準宅地, 番号1, 番号2. No value when the file is missing (the grid is
// left empty); otherwise the 評価員番号 of the first point, when there is one.
struct PointListLoad {
    bool fileFound = false;
    std::optional<double> firstAppraiserNo;
};
PointListLoad LoadPointRows(ClaSpread &grid);

// Standard area, frontage and depth from the register of municipality `shikuNo`; a zero keeps the point's value.
void CompleteFromRegister(ClaSpread &grid, double shikuNo);
// Standard price, individuality rate and appraised value from "SI_09.MDB"; a zero keeps the point's value.
void CompleteFromDecision(ClaSpread &grid);
// 補正の有無: "×" for a zero individuality rate, else empty.
void DeriveCorrectionMarks(ClaSpread &grid);

// Writes 隣接, 代表(住宅), 代表(商業), 主要5地点, 補正の有無 and 評価の有無 of every row back into its point, all
// rows in one transaction; rows whose point is gone are skipped. False when the file is missing or could not be
// opened.
bool SavePointMarks(ClaSpread &grid);

} // namespace doza
