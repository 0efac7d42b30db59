// The property panel of a transaction-case row.
#include "grid/ClaSpread.h"
#include "maps/MapDisplaySettings.h"
#include "maps/MapCaseRowsCommon.h"
#include "maps/MapJs.h"
#include "maps/MapLoaders.h"
#include "maps/MapSession.h"

namespace doza {

namespace {

constexpr const char16_t *kCaptions[] = {
    u"区分",     u"番号",       u"用途",           u"所在及び地番", u"住居表示", u"緯度",         u"経度",
    u"取引時点", u"取引価格",   u"更地補正後価格", u"事情補正",     u"時点補正", u"建付減価補正", u"標準化補正",
    u"推定価格", u"地域格差",   u"査定価格",       u"相続路線価",   u"所有者名", u"規模",         u"地域の特性",
    u"道路方位", u"道路幅員",   u"道路種類",       u"道路舗装",     u"道路名称", u"最寄り駅",     u"道路距離",
    u"直線距離", u"最寄バス停", u"道路距離",       u"直線距離",     u"形状",     u"間口",         u"奥行",
    u"接面状況", u"地積",       u"類型",           u"買主",
};
static_assert(std::size(kCaptions) == 39);

constexpr int kAreaDifferenceRow = 16;
constexpr int kAssessedPriceRow = 17;
constexpr int kAreaCharacterRow = 21;

} // namespace

bool ToriJireiPanel_Setup(MapSession &s) {
    try {
        MapPanel_Layout(s, kLayerTransaction, kCaptions, {1, 2, 6, 7}, 13);
        // No loader of these callers fills the slot's area difference and corrected price.
        if (s.caller == u"KAN_JireiSelect" || s.caller == u"KAN_JireiIchiran" || s.caller == u"SI_T01") {
            MapPanel_HideRow(s, kAssessedPriceRow);
            MapPanel_HideRow(s, kAreaDifferenceRow);
        }
        s.prop.SetTypeEditMultiLine(GridBlock(MapPropCol::kValue, kAreaCharacterRow), true);
        MapPanel_RedCaption(
            s, ReadMapLabelItems().casePrice,
            {{6, 10}, {7, 15}, {8, kAssessedPriceRow}});
        return true;
    } catch (const ClaSpreadError &) {
        return false;
    }
}

} // namespace doza
