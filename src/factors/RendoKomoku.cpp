/*
 * Holds, for each of the five subject kinds, a fixed table that leads from a linked item name to
 * its condition group, the field that stores its value and two numbers telling where that value
 * sits. clsRendoKomoku keeps a view of one table, chosen by setKomokuType, and FieldName, FormPage
 * and CtlIndex all reach their entry through entry and positionOf. Items can be asked for by name
 * or by position counted from 1, so the order within a table matters as much as its names. The
 * case tables are joined at compile time from shared runs.
 */
#include "factors/RendoKomoku.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/text/VbNumeric.h"

namespace doza {

namespace {

// The field names often differ from the item names, as "道路系統" does for "道路の系統・連続性", so one cannot
// stand in for the other. Each item has a field of its own, and both numbers are 0 throughout.
constexpr RendoKomokuItem kStandardLot[] = {
    {u"方位", u"街路条件", u"道路方位", 0, 0},
    {u"道路幅員", u"街路条件", u"道路幅員", 0, 0},
    {u"道路舗装", u"街路条件", u"道路舗装", 0, 0},
    {u"道路種別", u"街路条件", u"道路種別", 0, 0},
    {u"道路路線名", u"街路条件", u"路線名", 0, 0},
    {u"道路の系統・連続性", u"街路条件", u"道路系統", 0, 0},
    {u"側道方位", u"街路条件", u"側道方位", 0, 0},
    {u"側道状況", u"街路条件", u"側道状況", 0, 0},
    {u"街路その他", u"街路条件", u"街路その他1", 0, 0},
    {u"最寄り駅幹線名", u"交通条件", u"最寄幹線", 0, 0},
    {u"最寄り駅名", u"交通条件", u"最寄駅", 0, 0},
    {u"最寄り駅への距離", u"交通条件", u"最寄駅m", 0, 0},
    {u"最寄りバス停名", u"交通条件", u"最寄バス停", 0, 0},
    {u"最寄りバス停への距離", u"交通条件", u"最寄バス停m", 0, 0},
    {u"圏域の中心名", u"交通条件", u"圏域中心", 0, 0},
    {u"圏域の中心への距離", u"交通条件", u"圏域中心m", 0, 0},
    {u"商業中心名", u"交通条件", u"商業中心", 0, 0},
    {u"商業中心への距離", u"交通条件", u"商業中心m", 0, 0},
    {u"幹線道路名", u"交通条件", u"幹線道路", 0, 0},
    {u"幹線道路への距離", u"交通条件", u"幹線道路m", 0, 0},
    {u"交通その他名", u"交通条件", u"交通その他1", 0, 0},
    {u"交通その他距離", u"交通条件", u"交通その他1m", 0, 0},
    {u"交通その他2名", u"交通条件", u"交通その他2", 0, 0},
    {u"交通その他2距離", u"交通条件", u"交通その他2m", 0, 0},
    {u"交通その他3名", u"交通条件", u"交通その他3", 0, 0},
    {u"交通その他3距離", u"交通条件", u"交通その他3m", 0, 0},
    {u"交通その他4名", u"交通条件", u"交通その他4", 0, 0},
    {u"交通その他4距離", u"交通条件", u"交通その他4m", 0, 0},
    {u"交通その他5名", u"交通条件", u"交通その他5", 0, 0},
    {u"交通その他5距離", u"交通条件", u"交通その他5m", 0, 0},
    {u"上水道", u"環境条件", u"上水道", 0, 0},
    {u"下水道", u"環境条件", u"下水道", 0, 0},
    {u"都市ガス", u"環境条件", u"都市ガス", 0, 0},
    {u"公害嫌悪施設の影響", u"環境条件", u"公害嫌悪", 0, 0},
    {u"公害嫌悪施設名", u"環境条件", u"施設名", 0, 0},
    {u"自然的状態", u"環境条件", u"自然的状態", 0, 0},
    {u"地域の種別", u"環境条件", u"地域の種別", 0, 0},
    {u"営業の種別", u"環境条件", u"営業種別", 0, 0},
    {u"土地区画整理事業等", u"環境条件", u"土地区画", 0, 0},
    {u"環境その他", u"環境条件", u"環境その他1", 0, 0},
    {u"区域", u"行政条件", u"区域", 0, 0},
    {u"用途地域", u"行政条件", u"用途地域", 0, 0},
    {u"指定建蔽率", u"行政条件", u"指定建ぺい率", 0, 0},
    {u"指定容積率", u"行政条件", u"指定容積率", 0, 0},
    {u"基準容積率", u"行政条件", u"基準容積率", 0, 0},
    {u"防火規制", u"行政条件", u"防火規制", 0, 0},
    {u"行政その他", u"行政条件", u"行政その他1", 0, 0},
    {u"特例的容積率", u"行政条件", u"特例的容積率", 0, 0},
};

// Concatenates lists at compile time: the case kinds share runs of items with the same place of value.
template <size_t... N> constexpr auto Join(const std::array<RendoKomokuItem, N> &...parts) {
    // The result is as long as all the parts together. The fold runs from left to right and moves
    // the write position on after each copy, so the parts follow one another in argument order:
    // parts of 6 and 35 items give 41, with the second starting at index 6.
    std::array<RendoKomokuItem, (N + ...)> out{};
    size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), out.begin() + at), at += N), ...);
    return out;
}

// Runs the case kinds share (the card layouts agree there on the value numbers too).
constexpr auto kCaseStreet = std::to_array<RendoKomokuItem>({
    {u"街路方位", u"街路条件", u"街路方位", 0, 0},
    {u"道路幅員", u"街路条件", u"値", 2, 0},
    {u"歩道の状態", u"街路条件", u"歩道の状態", 0, 0},
    {u"舗装の状態", u"街路条件", u"舗装の状態", 0, 0},
    {u"街路種類", u"街路条件", u"街路種類", 0, 0},
    {u"道路名", u"街路条件", u"道路名", 0, 0},
});

// Shared by the transaction and indirect lists only. The distances all name the field "値", so the
// field alone does not identify them; the pair of numbers does, for example 2, 2 for the station
// and 2, 4 for the bus stop. A change here moves both lists.
constexpr auto kCaseStreetAndAccess = std::to_array<RendoKomokuItem>({
    {u"系統連続性", u"街路条件", u"系統連続性", 0, 0},
    {u"特定道路までの距離", u"街路条件", u"値", 2, 1},
    {u"最寄り駅線", u"交通条件", u"最寄り駅線", 0, 0},
    {u"最寄り駅", u"交通条件", u"最寄り駅", 0, 0},
    {u"最寄り駅方位", u"交通条件", u"最寄り駅方位", 0, 0},
    {u"最寄り駅への距離", u"交通条件", u"値", 2, 2},
    {u"最寄りバス停", u"交通条件", u"最寄りバス停", 0, 0},
    {u"最寄りバス停方位", u"交通条件", u"最寄りバス停方位", 0, 0},
    {u"最寄りバス停への距離", u"交通条件", u"値", 2, 4},
    {u"最寄り公共施設", u"交通条件", u"最寄り公共施設", 0, 0},
    {u"最寄り公共施設への距離", u"交通条件", u"値", 2, 6},
    {u"最寄り商業施設", u"交通条件", u"最寄り商業施設", 0, 0},
    {u"最寄り商業施設への距離", u"交通条件", u"値", 2, 7},
    {u"最寄りその他", u"交通条件", u"最寄りその他", 0, 0},
    {u"最寄りその他への距離", u"交通条件", u"値", 2, 8},
});

// The four ratios share the field "値" and are told apart by their second number, 18 to 21.
// Development cases hold the same items under other numbers and therefore do not use this run.
constexpr auto kCaseZoning = std::to_array<RendoKomokuItem>({
    {u"区域区分", u"行政条件", u"区域区分", 0, 0},
    {u"主たる用途地域", u"行政条件", u"主たる用途地域", 0, 0},
    {u"地域地区1", u"行政条件", u"地域地区1", 0, 0},
    {u"指定建蔽率", u"行政条件", u"値", 3, 18},
    {u"基準建蔽率", u"行政条件", u"値", 3, 19},
    {u"指定容積率", u"行政条件", u"値", 3, 20},
    {u"基準容積率", u"行政条件", u"値", 3, 21},
});

// Differs from kCaseStreet in order and by one item more. Position 2 is "歩道の状態" here but "道路幅員" in
// the indirect and development lists, so a position must not be carried over from one kind to
// another.
constexpr auto kTransactionStreet = std::to_array<RendoKomokuItem>({
    {u"街路方位", u"街路条件", u"街路方位", 0, 0},
    {u"歩道の状態", u"街路条件", u"歩道の状態", 0, 0},
    {u"舗装の状態", u"街路条件", u"舗装の状態", 0, 0},
    {u"街路種類", u"街路条件", u"街路種類", 0, 0},
    {u"道路名", u"街路条件", u"道路名", 0, 0},
    {u"道路幅員", u"街路条件", u"値", 2, 0},
    {u"標準的画地街路幅員", u"街路条件", u"標準的画地街路幅員", 0, 0},
});

// Where an item name begins with J, that letter is part of the key callers have to pass, while the
// field is named without it: "J最寄圏域中心名" reads "最寄圏域中心名". The numbers of the distances do not
// follow the order of the entries (11, 10, 12), so they cannot be worked out from the position.
constexpr auto kTransactionOthers = std::to_array<RendoKomokuItem>({
    {u"J最寄圏域中心名", u"交通条件", u"最寄圏域中心名", 0, 0},
    {u"J最寄り圏域中心への距離", u"交通条件", u"値", 2, 11},
    {u"J最寄商業中心名", u"交通条件", u"最寄商業中心名", 0, 0},
    {u"J最寄り商業中心への距離", u"交通条件", u"値", 2, 10},
    {u"J最寄幹線道路名", u"交通条件", u"最寄幹線道路名", 0, 0},
    {u"J最寄り幹線道路への距離", u"交通条件", u"値", 2, 12},
    {u"J接近条件条件その他１", u"交通条件", u"接近条件条件その他１", 0, 0},
    {u"J交通その他１への距離", u"交通条件", u"値", 2, 13},
    {u"J接近条件条件その他２", u"交通条件", u"接近条件条件その他２", 0, 0},
    {u"J交通その他２への距離", u"交通条件", u"値", 2, 14},
    {u"J接近条件条件その他３", u"交通条件", u"接近条件条件その他３", 0, 0},
    {u"J交通その他３への距離", u"交通条件", u"値", 2, 15},
    {u"日照通風等", u"環境条件", u"日照通風等", 0, 0},
    {u"地質地盤地勢等", u"環境条件", u"地質地盤地勢等", 0, 0},
    {u"土地の種別", u"環境条件", u"土地の種別", 0, 0},
    {u"隣接不動産", u"環境条件", u"隣接不動産", 0, 0},
    {u"水道", u"環境条件", u"水道", 0, 0},
    {u"ガス", u"環境条件", u"ガス", 0, 0},
    {u"下水道", u"環境条件", u"下水道", 0, 0},
    {u"嫌悪施設", u"環境条件", u"嫌悪施設", 0, 0},
    {u"嫌悪施設への距離", u"環境条件", u"値", 2, 9},
    {u"J危険嫌悪施設有無", u"環境条件", u"危険嫌悪施設有無", 0, 0},
});

constexpr auto kTransactionLast = std::to_array<RendoKomokuItem>({
    {u"rivuvi特例容積率", u"行政条件", u"rivuvi特例容積率", 0, 0},
    {u"防火地域", u"行政条件", u"防火地域", 0, 0},
    {u"用途区分", u"行政条件", u"用途区分", 0, 0},
});

// The runs have 7, 15, 22, 7 and 3 items, which makes 54 positions. An item added to an early run
// shifts the position of everything behind it, though not the result of a lookup by name.
constexpr auto kTransaction =
    Join(kTransactionStreet, kCaseStreetAndAccess, kTransactionOthers, kCaseZoning, kTransactionLast);

// Much the same items as in the transaction list but in another order, with "環境条件その他" added and
// the J item left out. "嫌悪施設への距離" keeps the numbers 2, 9 it has there.
constexpr auto kIndirectEnvironment = std::to_array<RendoKomokuItem>({
    {u"日照通風等", u"環境条件", u"日照通風等", 0, 0},
    {u"地質地盤地勢等", u"環境条件", u"地質地盤地勢等", 0, 0},
    {u"土地の種別", u"環境条件", u"土地の種別", 0, 0},
    {u"嫌悪施設", u"環境条件", u"嫌悪施設", 0, 0},
    {u"嫌悪施設への距離", u"環境条件", u"値", 2, 9},
    {u"隣接不動産", u"環境条件", u"隣接不動産", 0, 0},
    {u"水道", u"環境条件", u"水道", 0, 0},
    {u"ガス", u"環境条件", u"ガス", 0, 0},
    {u"下水道", u"環境条件", u"下水道", 0, 0},
    {u"環境条件その他", u"環境条件", u"環境条件その他", 0, 0},
});

constexpr auto kIndirectLast = std::to_array<RendoKomokuItem>({
    {u"防火地域", u"行政条件", u"防火地域", 0, 0},
});

// The first run has 6 items, so "系統連続性" is position 7 here and position 8 in the transaction list.
// The list has 39 positions in all.
constexpr auto kIndirect = Join(kCaseStreet, kCaseStreetAndAccess, kIndirectEnvironment, kCaseZoning, kIndirectLast);

// Written out in full because the numbers differ from the shared runs. There is no "特定道路までの距離",
// and the distances after it stand one lower: the station is 2, 1 instead of 2, 2 and the bus stop
// 2, 3 instead of 2, 4. The ratios are 11 to 14 instead of 18 to 21.
constexpr auto kDevelopmentOthers = std::to_array<RendoKomokuItem>({
    {u"系統連続性", u"街路条件", u"系統連続性", 0, 0},
    {u"最寄り駅線", u"交通条件", u"最寄り駅線", 0, 0},
    {u"最寄り駅", u"交通条件", u"最寄り駅", 0, 0},
    {u"最寄り駅方位", u"交通条件", u"最寄り駅方位", 0, 0},
    {u"最寄り駅への距離", u"交通条件", u"値", 2, 1},
    {u"最寄りバス停", u"交通条件", u"最寄りバス停", 0, 0},
    {u"最寄りバス停方位", u"交通条件", u"最寄りバス停方位", 0, 0},
    {u"最寄りバス停への距離", u"交通条件", u"値", 2, 3},
    {u"最寄り公共施設", u"交通条件", u"最寄り公共施設", 0, 0},
    {u"最寄り公共施設への距離", u"交通条件", u"値", 2, 5},
    {u"最寄り商業施設", u"交通条件", u"最寄り商業施設", 0, 0},
    {u"最寄り商業施設への距離", u"交通条件", u"値", 2, 6},
    {u"最寄りその他", u"交通条件", u"最寄りその他", 0, 0},
    {u"最寄りその他への距離", u"交通条件", u"値", 2, 7},
    {u"日照通風等", u"環境条件", u"日照通風等", 0, 0},
    {u"地質地盤地勢等", u"環境条件", u"地質地盤地勢等", 0, 0},
    {u"土地の種別", u"環境条件", u"土地の種別", 0, 0},
    {u"眺望景観等", u"環境条件", u"眺望景観等", 0, 0},
    {u"隣接不動産", u"環境条件", u"隣接不動産", 0, 0},
    {u"水道", u"環境条件", u"水道", 0, 0},
    {u"ガス", u"環境条件", u"ガス", 0, 0},
    {u"下水道", u"環境条件", u"下水道", 0, 0},
    {u"周辺地域の状況", u"環境条件", u"周辺地域の状況", 0, 0},
    {u"市街化進行の程度", u"環境条件", u"市街化進行の程度", 0, 0},
    {u"嫌悪施設", u"環境条件", u"嫌悪施設", 0, 0},
    {u"嫌悪施設への距離", u"環境条件", u"値", 2, 8},
    {u"環境条件その他", u"環境条件", u"環境条件その他", 0, 0},
    {u"区域区分", u"行政条件", u"区域区分", 0, 0},
    {u"主たる用途地域", u"行政条件", u"主たる用途地域", 0, 0},
    {u"地域地区1", u"行政条件", u"地域地区1", 0, 0},
    {u"指定建蔽率", u"行政条件", u"値", 3, 11},
    {u"基準建蔽率", u"行政条件", u"値", 3, 12},
    {u"指定容積率", u"行政条件", u"値", 3, 13},
    {u"基準容積率", u"行政条件", u"値", 3, 14},
    {u"防火地域", u"行政条件", u"防火地域", 0, 0},
});

// Only the street run is shared with the indirect list; the two agree in positions 1 to 7 and part
// at position 8.
constexpr auto kDevelopment = Join(kCaseStreet, kDevelopmentOthers);

// The bracketed names are full-width here, unlike those in the factor-item groups, and have to be
// passed that way. The first number is 0 throughout and the second differs for each item without
// following the list order: the station name has 33 and the station distance after it 9.
constexpr RendoKomokuItem kPoint[] = {
    {u"道路幅員", u"街路条件", u"道路幅員", 0, 3},
    {u"舗装の有無", u"街路条件", u"舗装の有無", 0, 4},
    {u"道路の種別", u"街路条件", u"道路の種別", 0, 5},
    {u"道路の系統・連続性", u"街路条件", u"道路の系統・連続性", 0, 6},
    {u"街路その他", u"街路条件", u"街路その他", 0, 7},
    {u"最寄り駅路線名", u"交通条件", u"最寄り駅路線名", 0, 39},
    {u"最寄り駅名", u"交通条件", u"最寄り駅名", 0, 33},
    {u"最寄り駅への距離", u"交通条件", u"最寄り駅への距離", 0, 9},
    {u"最寄りバス停名", u"交通条件", u"最寄りバス停名", 0, 34},
    {u"最寄りバス停への距離", u"交通条件", u"最寄りバス停への距離", 0, 10},
    {u"圏域の中心名", u"交通条件", u"圏域の中心名", 0, 35},
    {u"圏域の中心（住）", u"交通条件", u"圏域の中心（住）", 0, 11},
    {u"商業中心名", u"交通条件", u"商業中心名", 0, 36},
    {u"商業中心への接近性（商）", u"交通条件", u"商業中心への接近性（商）", 0, 12},
    {u"幹線道路名", u"交通条件", u"幹線道路名", 0, 37},
    {u"幹線道路への距離（工）", u"交通条件", u"幹線道路への距離（工）", 0, 13},
    {u"交通その他名", u"交通条件", u"交通その他名", 0, 38},
    {u"交通その他", u"交通条件", u"交通その他", 0, 14},
    {u"交通その他２名", u"交通条件", u"交通その他２名", 0, 40},
    {u"交通その他２", u"交通条件", u"交通その他２", 0, 41},
    {u"交通その他３名", u"交通条件", u"交通その他３名", 0, 42},
    {u"交通その他３", u"交通条件", u"交通その他３", 0, 43},
    {u"交通その他名４", u"交通条件", u"交通その他４名", 0, 44},
    {u"交通その他４", u"交通条件", u"交通その他４", 0, 45},
    {u"交通その他５名", u"交通条件", u"交通その他５名", 0, 46},
    {u"交通その他５", u"交通条件", u"交通その他５", 0, 47},
    {u"上水道", u"環境条件", u"上水道", 0, 16},
    {u"下水道", u"環境条件", u"下水道", 0, 17},
    {u"都市ガス", u"環境条件", u"都市ガス", 0, 18},
    {u"公害嫌悪施設の影響（住）", u"環境条件", u"公害嫌悪施設の影響（住）", 0, 19},
    {u"自然的状態（住）", u"環境条件", u"自然的状態（住）", 0, 20},
    {u"地域の種別（商）", u"環境条件", u"地域の種別（商）", 0, 21},
    {u"土地区画整理事業等", u"環境条件", u"土地区画整理事業等", 0, 22},
    {u"環境その他", u"環境条件", u"環境その他", 0, 23},
    {u"区域", u"行政条件", u"区域", 0, 25},
    {u"用途地域", u"行政条件", u"用途地域", 0, 26},
    {u"指定建蔽率", u"行政条件", u"指定建ぺい率", 0, 27},
    {u"指定容積率", u"行政条件", u"指定容積率", 0, 28},
    {u"基準容積率", u"行政条件", u"基準容積率", 0, 29},
    {u"防火規制", u"行政条件", u"防火規制", 0, 30},
    {u"行政その他", u"行政条件", u"行政その他", 0, 31},
};

} // namespace

// The spans point into constant tables that last for the whole program, so callers may keep them
// and need not free anything. An unknown kind gives an empty span.
std::span<const RendoKomokuItem> RendoKomokuList(int kind) {
    switch (kind) {
    case 0:
        return kStandardLot;
    case 1:
        return kTransaction;
    case 2:
        return kIndirect;
    case 3:
        return kDevelopment;
    case 4:
        return kPoint;
    default:
        return {};
    }
}

QString clsRendoKomoku::Joken_GAIRO() {
    return QStringLiteral("街路条件");
}
QString clsRendoKomoku::Joken_KOTSU() {
    return QStringLiteral("交通条件");
}
QString clsRendoKomoku::Joken_KANKYO() {
    return QStringLiteral("環境条件");
}
// No entry of the five tables carries this condition, so GetKomokuList returns the empty text for
// it; the same is true of Joken_SONOTA.
QString clsRendoKomoku::Joken_KAKUTI() {
    return QStringLiteral("画地条件");
}
QString clsRendoKomoku::Joken_GYOSEI() {
    return QStringLiteral("行政条件");
}
QString clsRendoKomoku::Joken_SONOTA() {
    return QStringLiteral("その他条件");
}

// Starts on the standard-lot table, so lookups work before a type has been set.
clsRendoKomoku::clsRendoKomoku() : m_list(kStandardLot) {}

// The number is stored whatever it is, but the table changes only for 0 to 4. After a type of 7,
// lookups still answer from the table chosen before.
void clsRendoKomoku::setKomokuType(qint32 nKomokuType) {
    m_type = nKomokuType;
    if (nKomokuType >= 0 && nKomokuType <= 4)
        m_list = RendoKomokuList(nKomokuType);
}

// Joins the matching names by tabs in table order. An empty condition takes the whole table, and
// then the n-th name is the item at position n; with a condition given, the order in the text no
// longer equals the position. An unknown condition gives the empty text.
QString clsRendoKomoku::GetKomokuList(const QString &szJoken) const {
    QStringList names;
    for (const RendoKomokuItem &item : m_list) {
        if (szJoken.isEmpty() || szJoken == QString::fromUtf16(item.joken))
            names << QString::fromUtf16(item.name);
    }
    return names.join(QChar(9));
}

// Returns the position counted from 1, with 0 for not found. Numeric text is always taken as a
// position and is not tried as a name afterwards, so "99" in a shorter list gives 0.
int clsRendoKomoku::positionOf(const QVariant &vIndexOrString) const {
    const QString text = vIndexOrString.toString();
    if (IsNumeric(text)) {
        // Halves round away from zero, so "2.5" asks for position 3, while "0.4" becomes 0 and is
        // refused. The range is tested on the double, before the cast, so a huge number is not
        // converted to int.
        const double position = std::round(CDblText(text).value_or(0));
        return position >= 1 && position <= Count() ? static_cast<int>(position) : 0;
    }
    // The comparison is exact in bracket width and kana form, and the empty text matches no entry.
    for (int i = 0; i < Count(); ++i) {
        if (text == QString::fromUtf16(m_list[i].name))
            return i + 1;
    }
    return 0;
}

// The pointer leads into the constant table, so it stays valid after a change of type but then
// belongs to the earlier kind. The position is lowered by one because the table is indexed from 0.
const RendoKomokuItem *clsRendoKomoku::entry(const QVariant &vIndexOrString) const {
    const int position = positionOf(vIndexOrString);
    return position > 0 ? &m_list[position - 1] : nullptr;
}

// Positions outside the list and unknown names give the empty text and zeros.
QString clsRendoKomoku::FieldName(const QVariant &vIndexOrString) const {
    const RendoKomokuItem *item = entry(vIndexOrString);
    return item ? QString::fromUtf16(item->field) : QString();
}

// A result of 0 does not show that the item is missing, since many entries store 0 themselves; an
// empty FieldName does show it, as each entry has a field.
qint16 clsRendoKomoku::FormPage(const QVariant &vIndexOrString) const {
    const RendoKomokuItem *item = entry(vIndexOrString);
    return item ? item->formPage : 0;
}

// Needed together with FieldName and FormPage for items stored in "値", which share that field with
// others of the same list.
qint16 clsRendoKomoku::CtlIndex(const QVariant &vIndexOrString) const {
    const RendoKomokuItem *item = entry(vIndexOrString);
    return item ? item->ctlIndex : 0;
}

} // namespace doza
