#pragma once
// The column layout that every case list follows (titles, cell types, widths, frozen key columns, hidden sort
// keys), the layout dispatch by kind and the location text of a list row.
#include <QString>
#include <algorithm>
#include <array>
#include <span>
#include <type_traits>

namespace doza {

class CaseReader;
class GridModel;

enum class ListCell { Mark, Text, Number, Check };

// One list column: a text cell of at most maxLen characters (right-aligned when `right`, centred when
// `centre`), a number cell with its maximum and minimum texts, decimals and thousands separator, or a check box
// without text (centred when `centre`). A width of 0 keeps the grid's default width.
struct ListColumn {
    const char16_t *title;
    ListCell type;
    double width;
    int maxLen = 0;
    const char *max = nullptr;
    const char *min = nullptr;
    int decimals = 0;
    bool separator = false;
    bool right = false;
    bool centre = false;
};

// A date column's width: a whole 「2025/06/01」 with the cell's margins.
inline constexpr double kListDateWidth = 9.5;

// Columns that the case lists share: the mark, the case key (管理 and its number; the number half of 事例 has
// the same cell), the appraiser and the municipality, the survey date, and the hidden sort keys and code
// that end every list.
inline constexpr ListColumn kListMark{u"印", ListCell::Mark, 3};
inline constexpr ListColumn kListKanri{u"管　理", ListCell::Text, 18, 40};
inline constexpr ListColumn kListNumber{u"番号", ListCell::Number, 6, 0, "999999", "-999999"};
inline constexpr ListColumn kListAppraiser{u"評価員名", ListCell::Text, 4, 20};
inline constexpr ListColumn kListCity{u"市区町村ｺｰﾄﾞ", ListCell::Number, 4, 0, "999", "-999"};
inline constexpr ListColumn kListSurveyDate{
    u"調査年月日", ListCell::Text, kListDateWidth, 10, nullptr, nullptr, 0, false, true};
inline constexpr ListColumn kListSortKanri{u"ｿｰﾄ管理番号", ListCell::Text, 10, 128};
inline constexpr ListColumn kListSortJirei{u"ｿｰﾄ事例番号", ListCell::Text, 10, 128};
inline constexpr ListColumn kListSortPlace{u"ｿｰﾄ所在", ListCell::Text, 10, 128};
inline constexpr ListColumn kListAppraiserCode{u"評価員ｺｰﾄﾞ", ListCell::Number, 4, 0, "99999999", "0"};
// Columns that several kinds' lists repeat as they stand.
inline constexpr ListColumn kListCase{u"事　例", ListCell::Text, 16, 20};
inline constexpr ListColumn kListLocation{u"所在及び地番", ListCell::Text, 26, 60};
inline constexpr ListColumn kListLandType{u"土地の種別", ListCell::Text, 14, 20};
inline constexpr ListColumn kListAreaClass{u"区域区分", ListCell::Text, 10, 18};
inline constexpr ListColumn kListZone{u"用途地区", ListCell::Text, 6, 6};
inline constexpr ListColumn kListStation{u"最寄駅名", ListCell::Text, 10, 20};
inline constexpr ListColumn kListBusStop{u"最寄バス停", ListCell::Text, 10, 20};
inline constexpr ListColumn kListRoadWidth{u"幅員", ListCell::Number, 4, 0, "999.9", "-999.9", 1};
inline constexpr ListColumn kListDistance{u"道路距離m", ListCell::Number, 5, 0, "99999", "-99999", 0, true};

// The columns that begin the lists of most kinds, as CaseListRow::leading and the location fill them.
inline constexpr std::array<ListColumn, 8> kListLeading{kListMark,   kListKanri,     kListNumber, kListCase,
                                                        kListNumber, kListAppraiser, kListCity,   kListLocation};

// One layout of single columns and runs of columns (arrays), in their order.
namespace listcolumns {
template <class Part> struct PartSize : std::integral_constant<std::size_t, 1> {};
template <std::size_t N> struct PartSize<std::array<ListColumn, N>> : std::integral_constant<std::size_t, N> {};
} // namespace listcolumns
template <class... Parts> constexpr auto ListColumns(const Parts &...parts) {
    std::array<ListColumn, (listcolumns::PartSize<Parts>::value + ...)> all{};
    std::size_t i = 0;
    const auto put = [&](const auto &part) {
        if constexpr (std::is_same_v<std::decay_t<decltype(part)>, ListColumn>)
            all[i++] = part;
        else
            for (const ListColumn &c : part)
                all[i++] = c;
    };
    (put(parts), ...);
    return all;
}

// Cell shapes the lists share under several titles: amounts in yen, corrections and rates in percent, dates.
constexpr ListColumn PriceColumn(const char16_t *title) {
    return {title, ListCell::Number, 8, 0, "999999999", "-999999999", 0, true};
}
constexpr ListColumn PercentColumn(const char16_t *title) {
    return {title, ListCell::Number, 4, 0, "999.9", "-999.9", 1};
}
constexpr ListColumn RateColumn(const char16_t *title) {
    return {title, ListCell::Number, 6.5, 0, "999.99", "-999.99", 2};
}
constexpr ListColumn DateColumn(const char16_t *title, double width = kListDateWidth) {
    return {title, ListCell::Text, width, 10, nullptr, nullptr, 0, false, true};
}

// Runs of columns that several lists repeat in the same order: the nearest station and bus stop with their
// distances, then the hidden sort keys and appraiser code that end the list.
inline constexpr std::array<ListColumn, 4> kListNearest{kListStation, kListDistance, kListBusStop, kListDistance};
inline constexpr std::array<ListColumn, 4> kListSortTail{kListSortKanri, kListSortJirei, kListSortPlace,
                                                         kListAppraiserCode};
// The corrections that the priced lists begin with (事情補正, 月率変動率, 時点修正率).
inline constexpr std::array<ListColumn, 3> kListTimeCorrections{PercentColumn(u"事情補正"), RateColumn(u"月率変動率"),
                                                                PercentColumn(u"時点修正率")};
// The transaction prices and their two dates.
inline constexpr std::array<ListColumn, 5> kListTradePrices{PriceColumn(u"推定価格"), PriceColumn(u"取引価格"),
                                                            PriceColumn(u"補正後価格"), kListSurveyDate,
                                                            DateColumn(u"取引時点")};

// The land columns of the transaction lists (土地の種別 to 幅員).
inline constexpr std::array<ListColumn, 6> kListTransactionLand{
    kListLandType, {u"類型", ListCell::Text, 8, 12}, {u"現況地目", ListCell::Text, 8, 16}, kListAreaClass, kListZone,
    kListRoadWidth};
// The building (土地の種別 to 契約面積) and the contract terms (方位 to 賃貸形式) of the rental lists.
inline constexpr std::array<ListColumn, 5> kListRentalBuilding{
    kListLandType,
    {u"構造", ListCell::Text, 8, 12},
    kListRoadWidth,
    {u"延床面積", ListCell::Number, 10, 0, "99999999.99", "-99999999.99", 2, true},
    {u"契約面積", ListCell::Number, 10, 0, "99999999.99", "-99999999.99", 2, true}};
inline constexpr std::array<ListColumn, 4> kListRentalTerms{{{u"方位", ListCell::Text, 6, 6},
                                                             {u"間取り", ListCell::Text, 6, 16},
                                                             {u"用途", ListCell::Text, 10, 10},
                                                             {u"賃貸形式", ListCell::Text, 10, 10}}};

// Lays the grid out with the columns (column 1 = the first entry) and hides the last `hidden` columns. The
// list is left without rows.
void ApplyCaseListLayout(GridModel &grid, std::span<const ListColumn> columns, int hidden);

// The location text of a list row: the text as given.
QString Mst_PrintText(bool flag, double prefCode, double cityCode, const QString &location);

// A text padded with half-width blanks and cut to exactly n characters (the sort-key parts).
QString PadText(const QString &text, int n);

// One plain cell of a list row: a header field by name, the value item V(page, n) or the code T(page, n).
struct ListCellSource {
    enum From { Field, Item, Code };
    int col;
    From from;
    const char16_t *field = nullptr;
    int page = 0, n = 0;
};
constexpr ListCellSource FieldCell(int col, const char16_t *name) {
    return {col, ListCellSource::Field, name};
}
constexpr ListCellSource ItemCell(int col, int page, int n) {
    return {col, ListCellSource::Item, nullptr, page, n};
}
constexpr ListCellSource CodeCell(int col, int page, int n) {
    return {col, ListCellSource::Code, nullptr, page, n};
}

// One case written into one list row: value items only when the case has them (a missing item leaves its
// cell as it was), header fields only when it has its header row.
class CaseListRow {
public:
    CaseListRow(GridModel &list, CaseReader &reader, int row);

    bool hasHeader() const { return m_hasHeader; }
    void set(int col, const QString &text);
    void item(int col, int page, int n); // V(page, n)
    void code(int col, int page, int n); // T(page, n)
    void field(int col, const char16_t *name);
    // The case key from the header row into `col` (管理１) and `col` + 1 (管理２).
    void key(int col);
    // Columns 2 to 7 that most case lists begin with: the key, 事例番号, V(1,4), 評価員, V(1,3).
    void leading();
    // Each cell from its source, as field, item and code write it.
    void cells(std::span<const ListCellSource> sources);

private:
    GridModel &m_list;
    CaseReader &m_reader;
    int m_row;
    bool m_hasHeader;
};

// A number of a sort key with leading zeros to `digits` places.
QString ZeroPadded(double value, int digits);

// The three hidden sort keys of a list row, from column `first` on: by management number (管理１ padded to 40,
// 管理２ "000000", municipality V(1,3) "000", location padded to 60), by case number (事例番号 padded to 20,
// V(1,4) "000000", municipality, location) and by place (municipality, location, 管理１, 管理２); a missing
// item counts as 0.
void WriteCaseSortKeys(GridModel &list, int row, int first, CaseReader &c, const QString &location);

// The location column of a case: its 所在地番 through Mst_PrintText, followed by its 地番 without the
// surrounding blanks when `withLot`.
QString ListLocationText(CaseReader &c, bool withLot);

} // namespace doza
