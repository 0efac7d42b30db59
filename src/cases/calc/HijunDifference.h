#pragma once
// The factor difference of one item between a transaction case's lot (the subject) and the standard lot of
// its district (the reference), from the comparison tables of the open work file ("SI_HJN.MDB").
#include <QString>
#include <optional>

namespace doza {

class Database;
class GridModel;

struct HijunItem {
    QString youtoKuiki; // 用途区域
    QString tableName;  // 比準表名
    QString condition;  // 条件
    QString itemName;   // 項目名
    QString method;     // 比準方法
    QString subject;    // the case's content
    QString reference;  // the standard lot's content
};

// The difference in percent (the method words of the factor-item set, both widths): the matrix cell as stored, or the linear level difference or ratio rounded by
// the table's digits and rounding; 0 when the table, the method, the cell or the headings are missing.
double HijunKakusa(Database &hjn, const HijunItem &item);

// The standardization dialog's rows: 条件 (column 1), 項目名 (2), the case's content (4), the standard lot's
// content (5) and 比準方法 (8) give the difference written into 比準格差 (column 7), for `row` or for every
// row from 3 on. Without the comparison-table file the grid is left as it was.
void Keisan_HijunKakusa(GridModel &grid, const QString &youtoKuiki, const QString &tableName,
                        std::optional<int> row = std::nullopt);

} // namespace doza
