#pragma once
// The choice words of the ○ case cards with the circle each word shows, for the items whose words and circles are
// the same on every card that prints them. Where a later card adds words, they stand at the end and an older card
// takes the leading part (std::span(table).first(n)). A card whose words or circles differ keeps a table of its own.
#include <span>

namespace doza {

struct MarkChoice {
    const char *word;
    const char *object; // the circle; "|" between two objects shown together
};

namespace marks {

inline constexpr MarkChoice kStructure[] = {
    {"ＳＲＣ", "構造_ＳＲＣ"}, {"ＲＣ", "構造_ＲＣ"}, {"Ｓ", "構造_Ｓ"},
    {"Ｗ", "構造_Ｗ"},         {"Ｂ", "構造_Ｂ"},     {"ＬＳ", "構造_ＬＳ"},
};
inline constexpr MarkChoice kPresence[] = {{"無", "事情の有無_無"}, {"有", "事情の有無_有"}};
inline constexpr MarkChoice kCircumstanceKinds[] = {
    {"買進み", "事情の内容_買進み"},
    {"売急ぎ", "事情の内容_売急ぎ"},
    {"限定価格", "事情の内容_限定価格"},
};
inline constexpr MarkChoice kOwnHandling[] = {{"自己物件", "自己取扱_自己物件"}, {"仲介物件", "自己取扱_仲介物件"}};
inline constexpr MarkChoice kSidewalk[] = {{"有", "歩道の状態_有"}, {"無", "歩道の状態_無"}};
inline constexpr MarkChoice kPaving[] = {
    {"アスファルト", "舗装の状態_アスファルト"},
    {"コンクリート", "舗装の状態_コンクリート"},
    {"未舗装", "舗装の状態_未舗装"},
    {"他", "舗装の状態_他"},
};
inline constexpr MarkChoice kContinuity[] = {
    {"良", "系統連続性_良"},     {"否", "系統連続性_否"},
    {"普通", "系統連続性_普通"}, {"行き止まり", "系統連続性_行き止まり"},
    {"階段", "系統連続性_階段"},
};
inline constexpr MarkChoice kProximity[] = {{"近接", "近接区分_近接"}, {"駅前広場接面", "近接区分_駅前広場接面"}};
inline constexpr MarkChoice kSunlight[] = {{"良", "日照_良"}, {"否", "日照_否"}, {"普通", "日照_普通"}};
inline constexpr MarkChoice kGround[] = {{"良", "地質_良"}, {"否", "地質_否"}, {"普通", "地質_普通"}};
inline constexpr MarkChoice kWater[] = {
    {"水道", "水道_水道"},
    {"専用水道", "水道_専用水道"},
    {"引込可", "水道_引込可"},
    {"無", "水道_無"},
};
// Town gas and bottled gas share the circle "有".
inline constexpr MarkChoice kGas[] = {
    {"都市ガス", "ガス_有"}, {"簡易ガス", "ガス_有"}, {"有", "ガス_有"}, {"引込可", "ガス_引込可"}, {"無", "ガス_無"},
};
inline constexpr MarkChoice kSewerage[] = {
    {"処理区域内", "公共下水道_処理区域内"},
    {"処理区域外", "公共下水道_処理区域外"},
    {"無", "公共下水道_無"},
};
inline constexpr MarkChoice kSlope[] = {{"有", "傾斜度_有"}, {"無", "傾斜度_無"}};
inline constexpr MarkChoice kShape[] = {
    {"正方形", "形状_正方形"}, {"ほぼ正方形", "形状_ほぼ正方形"},
    {"長方形", "形状_長方形"}, {"ほぼ長方形", "形状_ほぼ長方形"},
    {"台形", "形状_台形"},     {"ほぼ台形", "形状_ほぼ台形"},
    {"不整形", "形状_不整形"}, {"ほぼ整形", "形状_ほぼ整形"},
    {"袋地等", "形状_袋地等"},
};
inline constexpr MarkChoice kFrontage[] = {
    {"角地", "接面状況_角地"},         {"準角地", "接面状況_準角地"}, {"二方路", "接面状況_二方路"},
    {"三方路", "接面状況_三方路"},     {"四方路", "接面状況_四方路"}, {"中間画地", "接面状況_中間画地"},
    {"無道路地", "接面状況_無道路地"},
};
inline constexpr MarkChoice kPaving1[] = {{"舗装", "接面状況_舗装1"}, {"未舗装", "接面状況_未舗装1"}};
inline constexpr MarkChoice kPaving2[] = {{"舗装", "接面状況_舗装2"}, {"未舗装", "接面状況_未舗装2"}};
inline constexpr MarkChoice kPaving3[] = {{"舗装", "接面状況_舗装3"}, {"未舗装", "接面状況_未舗装3"}};
inline constexpr MarkChoice kSetBack[] = {{"有", "セットバック_有"}, {"無", "セットバック_無"}};
// The spellings of a division the cases carry, to the form's five circles.
inline constexpr MarkChoice kAreaDivision[] = {
    {"市街化区域", "区域区分_市街化区域"},         {"市街化調整区域", "区域区分_市街化調整区域"},
    {"非線引区域", "区域区分_非線引区域"},         {"非線引都市計画区域", "区域区分_非線引区域"},
    {"未線引都市計画区域", "区域区分_非線引区域"}, {"準都計", "区域区分_準都計"},
    {"準都市計画区域", "区域区分_準都計"},         {"都計外", "区域区分_都計外"},
    {"都市計画区域外", "区域区分_都計外"},
};
// The twelve districts, then 田園住 (not on the indirect-method card).
inline constexpr MarkChoice kUseDistrict[] = {
    {"１低専", "用途地域_１低専"}, {"２低専", "用途地域_２低専"}, {"１中専", "用途地域_１中専"},
    {"２中専", "用途地域_２中専"}, {"１住居", "用途地域_１住居"}, {"２住居", "用途地域_２住居"},
    {"準住居", "用途地域_準住居"}, {"近商", "用途地域_近商"},     {"商業", "用途地域_商業"},
    {"工専", "用途地域_工専"},     {"工業", "用途地域_工業"},     {"準工", "用途地域_準工"},
    {"田園住", "用途地域_田園住"},
};
inline constexpr MarkChoice kFireDistrict[] = {
    {"防火", "防火地域_防火"}, {"準防火", "防火地域_準防火"}, {"準防", "防火地域_準防火"},
    {"無", "防火地域_無指定"}, {"無指定", "防火地域_無指定"},
};

} // namespace marks

} // namespace doza
