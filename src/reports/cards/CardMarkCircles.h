#pragma once
// The ○ objects a fresh card page shows and its drawer hides first, in runs that stand in the same order on more
// than one card kind's form. A card's hiding list joins these runs with the objects of its own.
#include <array>
#include <cstddef>

namespace doza {

// The names of the lists in the order given; a braced list of names may stand among them.
template <std::size_t... N>
constexpr std::array<const char *, (N + ...)> JoinMarkNames(const char *const (&...parts)[N]) {
    std::array<const char *, (N + ...)> out{};
    std::size_t at = 0;
    auto add = [&](const auto &part) {
        for (const char *name : part)
            out[at++] = name;
    };
    (add(parts), ...);
    return out;
}

namespace circles {

// 歩道の状態, the three pavings and the first four of 系統連続性.
inline constexpr const char *kRoad[] = {
    "歩道の状態_有", "歩道の状態_無", "舗装の状態_アスファルト", "舗装の状態_コンクリート", "舗装の状態_未舗装",
    "系統連続性_良", "系統連続性_否", "系統連続性_普通",         "系統連続性_行き止まり",
};
inline constexpr const char *kSunlightGround[] = {"日照_良", "日照_否", "日照_普通", "地質_良", "地質_否", "地質_普通"};
inline constexpr const char *kWaterSewerage[] = {
    "水道_水道",     "水道_専用水道", "水道_引込可", "水道_無", "公共下水道_処理区域内", "公共下水道_処理区域外",
    "公共下水道_無",
};
// 傾斜度, the eight shapes and the first two frontages.
inline constexpr const char *kSlopeShape[] = {
    "傾斜度_有", "傾斜度_無",     "形状_正方形", "形状_ほぼ正方形", "形状_長方形",   "形状_ほぼ長方形",
    "形状_台形", "形状_ほぼ台形", "形状_不整形", "形状_ほぼ整形",   "接面状況_角地", "接面状況_準角地",
};
// From 三方路 on, with the three side roads' pavings.
inline constexpr const char *kFrontageSides[] = {
    "接面状況_三方路", "接面状況_四方路",  "接面状況_中間画地", "接面状況_舗装1",   "接面状況_未舗装1",
    "接面状況_舗装2",  "接面状況_未舗装2", "接面状況_舗装3",    "接面状況_未舗装3",
};
// The five divisions and the districts up to 工業 (the cards part at 準工 and 田園住).
inline constexpr const char *kZoning[] = {
    "区域区分_市街化区域", "区域区分_市街化調整区域", "区域区分_非線引区域", "区域区分_準都計",
    "区域区分_都計外",     "用途地域_１低専",         "用途地域_２低専",     "用途地域_１中専",
    "用途地域_２中専",     "用途地域_１住居",         "用途地域_２住居",     "用途地域_準住居",
    "用途地域_近商",       "用途地域_商業",           "用途地域_工専",       "用途地域_工業",
};
inline constexpr const char *kFireDistrict[] = {"防火地域_防火", "防火地域_準防火", "防火地域_無指定"};

} // namespace circles

} // namespace doza
