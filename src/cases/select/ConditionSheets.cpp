#include "cases/select/ConditionSheets.h"

#include <span>

#include "grid/GridModel.h"

namespace doza {

namespace {

struct ConditionRow {
    const char16_t *title;
    const char16_t *from = nullptr;   // unit word of column 3
    const char16_t *to = nullptr;     // unit word of column 5
    bool selector = false;            // "を含む" / "を含まない" in column 6
    const char16_t *middle = nullptr; // label of column 4 (floor rows)
};

constexpr ConditionRow kTransactionRows[] = {
    {u"県ｺｰﾄﾞ"},
    {u"市区町村ｺｰﾄﾞ"},
    {u""},
    {u"評価員名"},
    {u"所在地"},
    {u"調査年月日", u"から", u"まで"},
    {u"事例区分"},
    {u"取引時点", u"から", u"まで"},
    {u"土地の種別"},
    {u"類型"},
    {u"現況地目"},
    {u"地積", u"㎡～", u"㎡まで"},
    {u"配分法の適用"},
    {u"取引当事者属性"},
    {u"取引当事者(売主のみ)", nullptr, nullptr, true},
    {u"取引当事者(買主のみ)", nullptr, nullptr, true},
    {u"価格等"},
    {u"取引価格", u"円/㎡以上", u"円/㎡以下"},
    {u"補正後価格", u"円/㎡以上", u"円/㎡以下"},
    {u"宅地推定価格", u"円/㎡以上", u"円/㎡以下"},
    {u"見込地推定価格", u"円/㎡以上", u"円/㎡以下"},
    {u"土地総額", u"円以上", u"円以下"},
    {u"取引総額", u"円以上", u"円以下"},
    {u"補正の内容"},
    {u"事情補正", u"％以上", u"％以下"},
    {u"建付減価率", u"以上", u"以下"},
    {u"標準化補正率", u"％以上", u"％以下"},
    {u"見込地標準化補正率", u"％以上", u"％以下"},
    {u"相続税路線価格", u"円/㎡以上", u"円/㎡以下"},
    {u"比準価格水準", u"円/㎡以上", u"円/㎡以下"},
    {u"価格比", u"以上", u"以下"},
    {u"見込地相続税路線価格", u"円/㎡以上", u"円/㎡以下"},
    {u"見込地比準価格水準", u"円/㎡以上", u"円/㎡以下"},
    {u"見込地価格比", u"以上", u"以下"},
    {u"街路条件"},
    {u"方位"},
    {u"幅員", u"ｍ～", u"ｍまで"},
    {u"道路の種類"},
    {u"交通・接近条件"},
    {u"最寄り駅名"},
    {u"最寄駅直線距離", u"ｍ～", u"ｍまで"},
    {u"最寄駅道路距離", u"ｍ～", u"ｍまで"},
    {u"最寄バス停"},
    {u"行政的条件"},
    {u"区域区分"},
    {u"用途地域"},
    {u"指定容積率", u"％以上", u"％以下"},
    {u"基準容積率", u"％以上", u"％以下"},
    {u"防火地域"},
    {u"画地条件"},
    {u"接面状況"},
    {u"間口", u"ｍ～", u"ｍまで"},
    {u"奥行", u"ｍ～", u"ｍまで"},
};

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
    {u"階層", nullptr, nullptr, false, u"階～"},
    {u"", nullptr, nullptr, false, u"階～"},
    {u"", nullptr, nullptr, false, u"階～"},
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
    std::span<const ConditionRow> rows;
    QString title;
    if (kind == u"取引宅地") {
        rows = kTransactionRows;
        title = QStringLiteral("取引(宅地)");
    } else if (kind == u"賃貸") {
        rows = kRentalRows;
        title = QStringLiteral("賃貸");
    } else {
        return 0;
    }
    grid.SetMaxRows(0);
    grid.SetMaxCols(6);
    grid.SetMaxRows(int(rows.size()));
    grid.SetText(1, 0, title);
    grid.SetColWidth(1, 20);
    grid.SetColsFrozen(1);
    for (int r = 1; r <= int(rows.size()); ++r) {
        const ConditionRow &row = rows[r - 1];
        setLabel(grid, 1, r, row.title);
        setLabel(grid, 3, r, row.from);
        setLabel(grid, 5, r, row.to);
        setLabel(grid, 4, r, row.middle);
        if (row.selector) {
            grid.SetCellType(GridBlock(6, r), kCellTypeComboBox);
            grid.SetTypeComboBoxList(GridBlock(6, r), QStringLiteral("を含む\tを含まない"));
            grid.SetText(6, r, QStringLiteral("を含む"));
        }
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
