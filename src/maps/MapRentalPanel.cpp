// The property panel of a rental-case row.
#include "grid/ClaSpread.h"
#include "maps/MapDisplaySettings.h"
#include "maps/MapCaseRowsCommon.h"
#include "maps/MapJs.h"
#include "maps/MapLoaders.h"
#include "maps/MapSession.h"

namespace doza {

namespace {

constexpr const char16_t *kCaptions[] = {
    u"区分",           u"番号",         u"用途",         u"所在及び地番", u"住居表示",     u"ビルアパート名",
    u"緯度",           u"経度",         u"調査年月日",   u"賃貸時点",     u"実質賃料",     u"支払賃料",
    u"事情補正",       u"月率変動率",   u"時点修正",     u"標準化補正",   u"建物格差修正", u"地域格差",
    u"基準階格差修正", u"査定実質賃料", u"査定支払賃料", u"土地の種別",   u"構造",         u"契約面積",
    u"方位",           u"間取り",       u"契約用途",     u"契約賃貸",     u"最寄駅名",     u"最寄りバス停",
    u"建築年月日",
};
static_assert(std::size(kCaptions) == 31);

} // namespace

bool RentalPanel_Setup(MapSession &s) {
    try {
        MapPanel_Layout(s, kLayerRental, kCaptions, {1, 2, 7, 8}, 15);
        // The direct-method slot's corrections exist only on rows of the direct-method card.
        if (s.caller != u"SI_S01") {
            for (int row = 17; row <= 21; ++row)
                MapPanel_HideRow(s, row);
        }
        MapPanel_RedCaption(
            s, ReadMapLabelItems().rentalPrice,
            {{13, 11}, {14, 12}});
        return true;
    } catch (const ClaSpreadError &) {
        return false;
    }
}

} // namespace doza
