#include "cases/select/ConditionSheets.h"

#include <span>

#include "cases/conditions/ConditionRows.h"
#include "grid/GridModel.h"

namespace doza {

namespace {

struct ConditionRow {
    const char16_t *title;
    const char16_t *from = nullptr;   // unit word of column 3
    const char16_t *to = nullptr;     // unit word of column 5
    const char16_t *middle = nullptr; // label of column 4 (floor rows)
};

// The rental grid as the selection dialog has always laid it out, until the rental kind has its own table.
constexpr ConditionRow kRentalRows[] = {
    {u"県ｺｰﾄﾞ"},
    {u"市区町村ｺｰﾄﾞ"},
    {u""},
    {u"評価員名"},
    {u"所在地"},
    {u"ﾋﾞﾙ・ｱﾊﾟｰﾄ名"},
    {u"調査年月日", u"から", u"まで"},
    {u"事例区分"},
    {u"契約内容等"},
    {u"階層", nullptr, nullptr, u"階～"},
    {u"", nullptr, nullptr, u"階～"},
    {u"", nullptr, nullptr, u"階～"},
    {u"賃貸時点", u"から", u"まで"},
    {u"実質賃料", u"円/㎡以上", u"円/㎡以下"},
    {u"支払賃料", u"円/㎡以上", u"円/㎡以下"},
    {u"事情補正", u"％以上", u"％以下"},
    {u"土地の種別"},
    {u"契約面積", u"㎡～", u"㎡まで"},
    {u"方位"},
    {u"間取り"},
    {u"賃貸用途"},
    {u"賃貸形式"},
    {u"全体建物・立地"},
    {u"構造"},
    {u"最寄り駅名"},
    {u"最寄バス停"},
    {u"建築時期", u"から", u"まで"},
    {u"幅員", u"ｍ～", u"ｍまで"},
};

void setLabel(GridModel &g, int col, int row, const char16_t *text) {
    if (!text)
        return;
    g.SetCellType(GridBlock(col, row), kCellTypeStaticText);
    g.SetText(col, row, QString::fromUtf16(text));
    g.SetLock(GridBlock(col, row), true);
}

} // namespace

int LayOutConditionGrid(GridModel &grid, const QString &kind) {
    if (const ConditionKind *k = ConditionKindByName(kind)) {
        LayOutKindGrid(grid, *k);
        return k->rows;
    }
    if (kind != u"賃貸")
        return 0;
    const std::span<const ConditionRow> rows = kRentalRows;
    grid.SetMaxRows(0);
    grid.SetMaxCols(6);
    grid.SetMaxRows(int(rows.size()));
    grid.SetText(1, 0, QStringLiteral("賃貸"));
    grid.SetColWidth(1, 20);
    grid.SetColsFrozen(1);
    for (int r = 1; r <= int(rows.size()); ++r) {
        const ConditionRow &row = rows[r - 1];
        setLabel(grid, 1, r, row.title);
        setLabel(grid, 3, r, row.from);
        setLabel(grid, 5, r, row.to);
        setLabel(grid, 4, r, row.middle);
    }
    // Row 1 holds the prefecture code only.
    grid.SetCellType(GridBlock(2, 1), kCellTypeFloat);
    grid.SetTypeFloatMin(GridBlock(2, 1), -99);
    grid.SetTypeFloatMax(GridBlock(2, 1), 99);
    grid.SetTypeFloatDecimalPlaces(GridBlock(2, 1), 0);
    grid.SetLock(GridBlock(3, 1, 5, 1), true);
    grid.SetBackColor(GridBlock(3, 1, 5, 1), 0xC0C0C0);
    return int(rows.size());
}

} // namespace doza
