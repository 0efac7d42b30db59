// The property panel of a rental-case row.
#include "maps/MapDisplaySettings.h"
#include "maps/MapJs.h"
#include "maps/MapLoaders.h"
#include "maps/MapRowsCommon.h"
#include "maps/MapSession.h"

namespace doza {

bool RentalPanel_Setup(MapSession &s) {
    MapPanelLayout layout;
    layout.captions = {
        QStringLiteral("区分"),         QStringLiteral("番号"),         QStringLiteral("用途"),
        QStringLiteral("所在及び地番"), QStringLiteral("住居表示"),     QStringLiteral("ビルアパート名"),
        QStringLiteral("緯度"),         QStringLiteral("経度"),         QStringLiteral("調査年月日"),
        QStringLiteral("賃貸時点"),     QStringLiteral("実質賃料"),     QStringLiteral("支払賃料"),
        QStringLiteral("事情補正"),     QStringLiteral("月率変動率"),   QStringLiteral("時点修正"),
        QStringLiteral("標準化補正"),   QStringLiteral("建物格差修正"), QStringLiteral("地域格差"),
        QStringLiteral("基準階格差修正"), QStringLiteral("査定実質賃料"), QStringLiteral("査定支払賃料"),
        QStringLiteral("土地の種別"),   QStringLiteral("構造"),         QStringLiteral("契約面積"),
        QStringLiteral("方位"),         QStringLiteral("間取り"),       QStringLiteral("契約用途"),
        QStringLiteral("契約賃貸"),     QStringLiteral("最寄駅名"),     QStringLiteral("最寄りバス停"),
        QStringLiteral("建築年月日"),
    };
    layout.section = kLayerRental;
    layout.captionWidth = 15;
    layout.untickable = {1, 2, 7, 8};
    // The direct-method slot's corrections exist only on rows of the direct-method card.
    if (s.caller != u"SI_S01")
        layout.hidden = {17, 18, 19, 20, 21};
    layout.redRow = Map_PriceRow(ReadMapLabelItems().rentalPrice, {{13, 11}, {14, 12}});
    return Map_LayoutPanel(s.prop, layout);
}

} // namespace doza
