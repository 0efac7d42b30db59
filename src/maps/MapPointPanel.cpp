#include "maps/MapDisplaySettings.h"
#include "maps/MapJs.h"
#include "maps/MapLoaders.h"
#include "maps/MapRowsCommon.h"
#include "maps/MapSession.h"

namespace doza {

namespace {

// The views whose loaders leave the assessed price (list column 22) empty.
bool withoutAssessedPrice(const MapSession &s) {
    if (s.caller == QStringLiteral("SI_KJN") || s.caller == QStringLiteral("KAN_JireiIchiran"))
        return true;
    return s.caller == QStringLiteral("SI_08") && (s.flag == 1 || s.flag == 2);
}

} // namespace

bool PointPanel_Setup(MapSession &s) {
    MapPanelLayout layout;
    layout.captions = {
        QStringLiteral("区分"),     QStringLiteral("番号"),       QStringLiteral("用途"),
        QStringLiteral("所在及び地番"), QStringLiteral("住居表示"), QStringLiteral("緯度"),
        QStringLiteral("経度"),     QStringLiteral("価格時点"),   QStringLiteral("発表価格"),
        QStringLiteral("査定価格"), QStringLiteral("時点補正"),   QStringLiteral("標準化補正"),
        QStringLiteral("周辺の利用状況"), QStringLiteral("道路種類"), QStringLiteral("道路舗装"),
        QStringLiteral("最寄り駅"), QStringLiteral("道路距離"),   QStringLiteral("最寄バス停"),
        QStringLiteral("道路距離"), QStringLiteral("地積"),
    };
    // Both kinds of point share the one section.
    layout.section = kLayerOfficial;
    layout.untickable = {1, 2, 6, 7};
    if (withoutAssessedPrice(s))
        layout.hidden = {10};
    layout.multiLine = 13;
    layout.redRow = Map_PriceRow(ReadMapLabelItems().pointPrice, {{10, 9}, {11, 10}});
    return Map_LayoutPanel(s.prop, layout);
}

} // namespace doza
