#pragma once
// The effective rent and yield table (実質賃料－利回り表) of the work file: up to ten reference rows by area
// name, kept in "CHIN3.MDB" of the case store. The direct-method and the rental case cards pick one row of it.
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace doza {

// One row of the table, as the callers take it.
struct YieldRow {
    QString area;             // 地域名
    double r = 0;             // 運用利回り
    double n = 0;             // 償却期間
    double depositMonths = 0; // 保証金月数
    double keyMonths = 0;     // 権利金月数
    double basicRate = 0;     // 基本利率
};

// The picker: shows the table modally over `owner` (the rental card hides the month and rate columns) and
// returns the row whose 代入 was pressed, nothing when the table was closed. The table's edits are kept
// either way.
using YieldPicker = std::function<std::optional<YieldRow>(QWidget *owner, bool rentalCaller)>;
void SetYieldPicker(YieldPicker picker);
// Runs the picker; nothing when none is set.
std::optional<YieldRow> PickYieldRow(QWidget *owner, bool rentalCaller);

} // namespace doza
