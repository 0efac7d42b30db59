#include "common/IgnoringErrors.h"
#include "platform/text/VbText.h"
#include "reports/cards/CardPageTools.h"
#include "reports/cards/t01/T01Card2027.h"
#include "reports/output/PageDrawing.h"

#include <span>

namespace doza {

namespace {

struct Choice {
    const char *word;
    const char *object;
};

constexpr Choice kLandKinds[] = {
    {"住宅地（高級）", "土地の種別_高級"},
    {"住宅地（共同）", "土地の種別_共同"},
    {"住宅地（戸建）", "土地の種別_戸建"},
    {"住宅地（混在）", "土地の種別_混在"},
    {"住宅地（農家）", "土地の種別_農家"},
    {"住宅地（別荘その他）", "土地の種別_別荘その他"},
    {"商業地（高度）", "土地の種別_高度"},
    {"商業地（オフィス街）", "土地の種別_オフィス街"},
    {"商業地（準高度）", "土地の種別_準高度"},
    {"商業地（普通）", "土地の種別_普通"},
    {"商業地（近隣）", "土地の種別_近隣"},
    {"商業地（路線）", "土地の種別_路線"},
    {"工業地（工場）", "土地の種別_工場"},
    {"工業地（家内）", "土地の種別_家内"},
    {"工業地（流通業務）", "土地の種別_流通業務"},
    {"宅地見込地", "土地の種別_宅地見込地"},
    {"その他", "土地の種別_その他"},
};

// Kinds of earlier card styles have no preprinted word: the kind is written, spaced to stand centred in the
// fixed-width ring 土地の種別TXT_M.
constexpr Choice kOlderLandKinds[] = {
    {"住宅地（優良）", "(   住宅地（   　　　優良　   　　）   )"},
    {"住宅地（準優良）", "(   住宅地（   　　準優良　   　　）   )"},
    {"住宅地（標準）", "(   住宅地（   　　　標準   　　　）   )"},
    {"住宅地（その他）", "(   住宅地（   　　その他　   　　）   )"},
    {"商業地（一般高度）", "(   商業地（   　　一般高度　   　）   )"},
    {"商業地（業務高度）", "(   商業地（   　　業務高度　   　）   )"},
    {"商業地（複合高度）", "(   商業地（   　　複合高度　  　 ）   )"},
    {"工業地（工業）", "(   工業地（   　　　工業　   　　）   )"},
    {"工業地（大工業）", "(   工業地（   　　大工業　   　　）   )"},
    {"工業地（中工業）", "(   工業地（   　　中工業　   　　）   )"},
    {"工業地（小工業）", "(   工業地（   　　小工業　   　　）   )"},
    {"宅地見込地（森林）", "(   　　　　  宅地見込地（森林）   　  )"},
    {"林地", "(　　　　　　　　　　林地　　　　　　　)"},
    {"現況林地", "(　　　　　　　　　現況林地　　　　　　)"},
};

constexpr Choice kTypes[] = {
    {"更地", "類型_更地"},
    {"底地", "類型_底地"},
    {"借地権", "類型_借地権"},
    {"建付地", "類型_建付地"},
    {"貸家建付地", "類型_貸家建付地"},
    {"区分地上権", "類型_区分地上権"},
    {"敷地利用権", "類型_敷地利用権"},
};
constexpr Choice kStructures[] = {
    {"ＳＲＣ", "構造_ＳＲＣ"}, {"ＲＣ", "構造_ＲＣ"}, {"Ｓ", "構造_Ｓ"},
    {"Ｗ", "構造_Ｗ"},         {"Ｂ", "構造_Ｂ"},     {"ＬＳ", "構造_ＬＳ"},
};
constexpr Choice kCircumstances[] = {{"無", "事情の有無_無"}, {"有", "事情の有無_有"}};
constexpr Choice kCircumstanceKinds[] = {
    {"買進み", "事情の内容_買進み"},
    {"売急ぎ", "事情の内容_売急ぎ"},
    {"限定価格", "事情の内容_限定価格"},
};
constexpr Choice kContractors[] = {
    {"売主", "契約当事者_売主"},
    {"買主", "契約当事者_買主"},
    {"仲介者", "契約当事者_仲介者"},
    {"立会人", "契約当事者_立会人"},
};
constexpr Choice kSelfHandled[] = {{"自己物件", "自己取扱_自己物件"}, {"仲介物件", "自己取扱_仲介物件"}};
constexpr Choice kSellers[] = {
    {"個人", "売主_個人"},
    {"法人", "売主_法人"},
    {"不動産業者", "売主_不動産業者"},
    {"公共団体等", "売主_公共団体等"},
};
constexpr Choice kBuyers[] = {
    {"個人", "買主_個人"},
    {"法人", "買主_法人"},
    {"不動産業者", "買主_不動産業者"},
    {"公共団体等", "買主_公共団体等"},
};
constexpr Choice kSidewalks[] = {{"有", "歩道の状態_有"}, {"無", "歩道の状態_無"}};
constexpr Choice kPavings[] = {
    {"アスファルト", "舗装の状態_アスファルト"},
    {"コンクリート", "舗装の状態_コンクリート"},
    {"未舗装", "舗装の状態_未舗装"},
    {"他", "舗装の状態_他"},
};
constexpr Choice kContinuities[] = {
    {"優", "系統連続性_優"},
    {"劣", "系統連続性_劣"},
    {"普通", "系統連続性_普通"},
    {"行止り", "系統連続性_行止り"},
    {"行き止まり", "系統連続性_行止り"},
    {"階段", "系統連続性_階段"},
};
constexpr Choice kProximities[] = {{"近接", "近接区分_近接"}, {"駅前広場接面", "近接区分_駅前広場接面"}};
constexpr Choice kSunlight[] = {{"優", "日照_優"}, {"劣", "日照_劣"}, {"普通", "日照_普通"}};
constexpr Choice kSoil[] = {{"優", "地質_優"}, {"劣", "地質_劣"}, {"普通", "地質_普通"}};
constexpr Choice kWater[] = {
    {"水道", "水道_水道"},
    {"専用水道", "水道_専用水道"},
    {"引込可", "水道_引込可"},
    {"無", "水道_無"},
};
constexpr Choice kGas[] = {
    {"都市ガス", "ガス_有"}, {"簡易ガス", "ガス_有"}, {"有", "ガス_有"}, {"引込可", "ガス_引込可"}, {"無", "ガス_無"},
};
constexpr Choice kSewer[] = {
    {"処理区域内", "公共下水道_処理区域内"},
    {"処理区域外", "公共下水道_処理区域外"},
    {"無", "公共下水道_無"},
};
constexpr Choice kHeightDiffs[] = {{"高", "高低差_高"}, {"低", "高低差_低"}, {"等高", "高低差_等高"}};
constexpr Choice kSlopes[] = {{"有", "傾斜度_有"}, {"無", "傾斜度_無"}};
constexpr Choice kShapes[] = {
    {"正方形", "形状_正方形"}, {"ほぼ正方形", "形状_ほぼ正方形"},
    {"長方形", "形状_長方形"}, {"ほぼ長方形", "形状_ほぼ長方形"},
    {"台形", "形状_台形"},     {"ほぼ台形", "形状_ほぼ台形"},
    {"不整形", "形状_不整形"}, {"ほぼ整形", "形状_ほぼ整形"},
    {"袋地等", "形状_袋地等"},
};
constexpr Choice kSetbacks[] = {{"有", "セットバック_有"}, {"無", "セットバック_無"}};
constexpr Choice kFrontages[] = {
    {"角地", "接面状況_角地"},         {"準角地", "接面状況_準角地"}, {"二方路", "接面状況_二方路"},
    {"三方路", "接面状況_三方路"},     {"四方路", "接面状況_四方路"}, {"中間画地", "接面状況_中間画地"},
    {"無道路地", "接面状況_無道路地"},
};
constexpr Choice kPaving1[] = {{"舗装", "接面状況_舗装1"}, {"未舗装", "接面状況_未舗装1"}};
constexpr Choice kPaving2[] = {{"舗装", "接面状況_舗装2"}, {"未舗装", "接面状況_未舗装2"}};
constexpr Choice kPaving3[] = {{"舗装", "接面状況_舗装3"}, {"未舗装", "接面状況_未舗装3"}};
constexpr Choice kAreaDivisions[] = {
    {"市街化区域", "区域区分_市街化区域"},         {"市街化調整区域", "区域区分_市街化調整区域"},
    {"非線引区域", "区域区分_非線引区域"},         {"非線引都市計画区域", "区域区分_非線引区域"},
    {"未線引都市計画区域", "区域区分_非線引区域"}, {"準都計", "区域区分_準都計"},
    {"準都市計画区域", "区域区分_準都計"},         {"都計外", "区域区分_都計外"},
    {"都市計画区域外", "区域区分_都計外"},
};
constexpr Choice kZonings[] = {
    {"１低専", "用途地域_１低専"}, {"２低専", "用途地域_２低専"}, {"１中専", "用途地域_１中専"},
    {"２中専", "用途地域_２中専"}, {"１住居", "用途地域_１住居"}, {"２住居", "用途地域_２住居"},
    {"準住居", "用途地域_準住居"}, {"近商", "用途地域_近商"},     {"商業", "用途地域_商業"},
    {"工専", "用途地域_工専"},     {"工業", "用途地域_工業"},     {"準工", "用途地域_準工"},
    {"田園住", "用途地域_田園住"},
};
constexpr Choice kFireZones[] = {
    {"防火", "防火"}, {"準防火", "準防火"}, {"準防", "準防火"}, {"無", "無指定"}, {"無指定", "無指定"},
};

struct Group {
    T01MarkGroup id;
    std::span<const Choice> choices;
    bool trimBoth = false; // the kind and the type are compared without leading blanks as well
};

constexpr Group kGroups[] = {
    {T01MarkGroup::LandKind, kLandKinds, true},
    {T01MarkGroup::Type, kTypes, true},
    {T01MarkGroup::Structure, kStructures},
    {T01MarkGroup::Circumstance, kCircumstances},
    {T01MarkGroup::CircumstanceKind, kCircumstanceKinds},
    {T01MarkGroup::Contractor, kContractors},
    {T01MarkGroup::SelfHandled, kSelfHandled},
    {T01MarkGroup::Seller, kSellers},
    {T01MarkGroup::Buyer, kBuyers},
    {T01MarkGroup::Sidewalk, kSidewalks},
    {T01MarkGroup::Paving, kPavings},
    {T01MarkGroup::Continuity, kContinuities},
    {T01MarkGroup::Proximity, kProximities},
    {T01MarkGroup::Sunlight, kSunlight},
    {T01MarkGroup::Soil, kSoil},
    {T01MarkGroup::Water, kWater},
    {T01MarkGroup::Gas, kGas},
    {T01MarkGroup::Sewer, kSewer},
    {T01MarkGroup::HeightDiff, kHeightDiffs},
    {T01MarkGroup::Slope, kSlopes},
    {T01MarkGroup::Shape, kShapes},
    {T01MarkGroup::Setback, kSetbacks},
    {T01MarkGroup::Frontage, kFrontages},
    {T01MarkGroup::Paving1, kPaving1},
    {T01MarkGroup::Paving2, kPaving2},
    {T01MarkGroup::Paving3, kPaving3},
    {T01MarkGroup::AreaDivision, kAreaDivisions},
    {T01MarkGroup::Zoning, kZonings},
    {T01MarkGroup::FireZone, kFireZones},
};

// Marks the reset hides besides the groups' words: the road's two marks (shown beside their labels), the ring of
// the older land kinds, and two words of the form that no case circles.
constexpr const char *kOtherMarks[] = {"前面道路_接面道路なし", "前面道路_駅前広場", "土地の種別TXT_M", "高低差_高低差",
                                       "用途地域_記載無し"};

const Group &GroupOf(T01MarkGroup id) {
    for (const Group &g : kGroups)
        if (g.id == id)
            return g;
    return kGroups[0];
}

} // namespace

QStringList T01Card2027MarkObjects() {
    QStringList names;
    for (const Group &g : kGroups)
        for (const Choice &c : g.choices)
            if (!names.contains(QString::fromUtf8(c.object)))
                names << QString::fromUtf8(c.object);
    for (const char *name : kOtherMarks)
        names << QString::fromUtf8(name);
    return names;
}

void HideT01Card2027Marks(ReportPage &page) {
    for (const QString &name : T01Card2027MarkObjects())
        ignoringErrors(name, [&] { SetObjVisible(page, name, false); });
}

bool ShowT01Mark(ReportPage &page, T01MarkGroup id, const QString &text) {
    const Group &group = GroupOf(id);
    const QString word = group.trimBoth ? Trim(text) : RTrimBlanks(text);
    for (const Choice &c : group.choices)
        if (word == QString::fromUtf8(c.word)) {
            SetObjVisible(page, QString::fromUtf8(c.object), true);
            return true;
        }
    if (id == T01MarkGroup::LandKind)
        for (const Choice &c : kOlderLandKinds)
            if (word == QString::fromUtf8(c.word)) {
                SetObjText(page, QStringLiteral("土地の種別TXT"), QString::fromUtf8(c.object));
                SetObjVisible(page, QStringLiteral("土地の種別TXT_M"), true);
                return true;
            }
    return false;
}

} // namespace doza
