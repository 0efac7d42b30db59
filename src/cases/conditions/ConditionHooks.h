#pragma once
// What a kind does by its own procedures where the condition tables cannot say it: each hook is named after the
// procedure whose special case it keeps.
#include <QString>
#include <optional>

#include "cases/conditions/ConditionRows.h"

namespace doza {

// 直接法: the list of row 6 follows the site class chosen in row 5.
bool Mst_Disp_S01_SiteNumber(const ConditionKind &k, const GridModel &g, int col, int row,
                             std::optional<PickRequest> &request);
// 公示地 / 基準地: the lists come from the point database; row 4 lists its distinct 番号.
bool Mst_Disp_K01_FromPoints(const ConditionKind &k, const GridModel &g, int col, int row,
                             std::optional<PickRequest> &request);

// 賃貸: the floor rows 10 to 12 keep four fields each.
std::optional<QString> Save_INI_S05_Floors(const GridModel &g, const CondRow &row);
bool Disp_INI_S05_Floors(GridModel &g, const CondRow &row, const QString &value);

// 造成: 素地の取得価格 comes back as its texts.
bool Disp_INI_Z01_RawPrice(GridModel &g, const CondRow &row, const QString &value);

// 公示地 / 基準地: row 4 keeps every position, empties included.
std::optional<QString> Save_INI_K01_Numbers(const GridModel &g, const CondRow &row);
bool Disp_INI_K01_Numbers(GridModel &g, const CondRow &row, const QString &value);

} // namespace doza
