// Search, list layout and row filler of the kind "造成".
#include "cases/search/CaseListLayout.h"
#include "cases/search/CaseReader.h"
#include "cases/search/CaseSearch.h"
#include "cases/search/KindSearches.h"
#include "cases/search/TransactionSearch.h"
#include "grid/GridModel.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

constexpr const char16_t *kSelected[] = {u"事例番号",     u"評価員",   u"所在地番",       u"団体名",    u"最寄り駅",
                                         u"最寄りバス停", u"区域区分", u"主たる用途地域", u"土地の種別"};

constexpr ConditionGroup kGroups[] = {
    {4, u"評価員"},
    {5, u"所在地番", TermForm::Contains},
    {6, u"団体名", TermForm::Contains},
    {9, u"土地の種別"},
    {25, u"区域区分"},
    {26, u"主たる用途地域"},
    {22, u"最寄り駅"},
    {23, u"最寄りバス停"},
    {8, u"事例区分公開", TermForm::PublicFlag},
    {27, u"防火地域", TermForm::BeginsWith},
};

constexpr int kMunicipalityRows[] = {2, 3};

enum Special { SurveyDate = 1 };

constexpr RangeRow kRanges[] = {
    {7, 0, 0, true, SurveyDate},
    {10, 1, 8},
    {11, 1, 9},
    {12, 1, 12},
    {14, 5, 0},
    {15, 5, 4},
    {16, 5, 9},
    {17, 5, 14},
    {18, 5, 16},
    {20, 2, 0},
};

constexpr ListColumn kColumns[] = {
    kListMark,
    kListKanri,
    kListNumber,
    {u"事　例", ListCell::Text, 14, 20},
    kListNumber,
    kListAppraiser,
    kListCity,
    {u"所在及び地番", ListCell::Text, 16, 60},
    {u"団体名", ListCell::Text, 10, 60},
    kListSurveyDate,
    {u"素地の取得価格(円/㎡)", ListCell::Number, 10, 0, "999999999999", "-999999999999", 0, true},
    {u"素地の補修正価格(円/㎡)", ListCell::Number, 10, 0, "999999999999", "-999999999999", 0, true},
    {u"造成後の補修正価格(円/㎡)", ListCell::Number, 10, 0, "999999999999", "-999999999999", 0, true},
    {u"付帯費用後の補修正価格(円/㎡)", ListCell::Number, 10, 0, "999999999999", "-999999999999", 0, true},
    {u"有効宅地化率で除した価格(円/㎡)", ListCell::Number, 10, 0, "999999999999", "-999999999999", 0, true},
    {u"土地の種別", ListCell::Text, 14, 20},
    {u"区域区分", ListCell::Text, 10, 18},
    {u"用途地区", ListCell::Text, 6, 6},
    {u"幅員", ListCell::Number, 4, 0, "999.9", "-999.9", 1},
    {u"造成全面積", ListCell::Number, 10, 0, "999999999999", "-999999999999", 0, true},
    {u"分譲可能面積", ListCell::Number, 10, 0, "999999999999", "-999999999999", 0, true},
    {u"区画数", ListCell::Number, 4, 0, "99999999", "-99999999", 0, true},
    {u"１画地平均面積", ListCell::Number, 10, 0, "999999999999", "-999999999999", 0, true},
    {u"最寄駅名", ListCell::Text, 10, 20},
    {u"道路距離m", ListCell::Number, 5, 0, "99999", "-99999", 0, true},
    {u"最寄バス停", ListCell::Text, 10, 20},
    {u"道路距離m", ListCell::Number, 5, 0, "99999", "-99999", 0, true},
    kListSortKanri,
    kListSortJirei,
    kListSortPlace,
    kListAppraiserCode,
};
static_assert(std::size(kColumns) == 31);

} // namespace

void Jirei_Search_Z01(const GridModel &conditions, GridModel &list) {
    RunEngineSearch(conditions, list,
                    {.selectedFields = kSelected,
                     .groups = kGroups,
                     .municipalityRows = kMunicipalityRows,
                     .ranges = kRanges,
                     .special = [](CaseReader &c, const RangeRow &) -> QVariant { return TransactionSurveyDateKey(c); },
                     .fillRow = Jirei_FillRow_Z01});
}

void Jirei_Layout_Z01(GridModel &grid) {
    ApplyCaseListLayout(grid, kColumns, 4);
}

void Jirei_FillRow_Z01(GridModel &list, CaseReader &c, int row) {
    // Callers hand only keys of 造成１; without the header row nothing is written, not a row of stray items.
    if (!c.hasHeader())
        return;
    const auto set = [&](int col, const QString &text) { list.SetText(col, row, text); };
    const auto text = [&](int col, const char16_t *field) { set(col, c.text(QString::fromUtf16(field))); };
    const auto item = [&](int col, int page, int n) {
        if (const auto v = c.V(page, n))
            set(col, CStr(*v));
    };
    text(2, u"管理１");
    set(3, CStr(c.number(QStringLiteral("管理２"))));
    text(4, u"事例番号");
    item(5, 1, 4);
    text(6, u"評価員");
    item(7, 1, 3);
    const QString location = ListLocationText(c, false);
    set(8, location);
    text(9, u"団体名");
    set(10, TransactionSurveyDateText(c));
    item(11, 5, 0);
    item(12, 5, 4);
    item(13, 5, 9);
    item(14, 5, 14);
    item(15, 5, 16);
    text(16, u"土地の種別");
    text(17, u"区域区分");
    text(18, u"主たる用途地域");
    item(19, 2, 0);
    item(20, 1, 8);
    item(21, 1, 9);
    item(22, 1, 10);
    item(23, 1, 12);
    text(24, u"最寄り駅");
    item(25, 2, 1);
    text(26, u"最寄りバス停");
    item(27, 2, 3);
    WriteCaseSortKeys(list, row, 28, c, location);
    if (const auto code = c.T(1, 3))
        set(31, CStr(*code));
}

} // namespace doza
