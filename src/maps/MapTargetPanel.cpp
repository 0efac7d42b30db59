/*
 * Describes the property panel of the target layer and hands it to the shared layout function,
 * which fills the session's property grid. The row numbers given after the captions all refer to
 * positions in that list.
 */
#include "maps/MapDisplaySettings.h"
#include "maps/MapJs.h"
#include "maps/MapLoaders.h"
#include "maps/MapRowsCommon.h"
#include "maps/MapSession.h"

namespace doza {

bool TargetPanel_Setup(MapSession &s) {
    MapPanelLayout layout;
    // The first caption is row 1, the last row 38. Inserting or removing one shifts every row
    // number below. Some captions occur twice, such as 比準価格 in rows 8 and 12, so a caption alone
    // does not identify a row.
    layout.captions = {
        QStringLiteral("区分"),       QStringLiteral("番号"),       QStringLiteral("用途"),
        QStringLiteral("所在及び地番"), QStringLiteral("住居表示"),   QStringLiteral("緯度"),
        QStringLiteral("経度"),       QStringLiteral("比準価格"),   QStringLiteral("収益価格"),
        QStringLiteral("積算価格"),   QStringLiteral("規準価格"),   QStringLiteral("比準価格"),
        QStringLiteral("相続路線価"), QStringLiteral("標準価格"),   QStringLiteral("メモ標準"),
        QStringLiteral("個性率"),     QStringLiteral("㎡鑑定価格"), QStringLiteral("メモ鑑定"),
        QStringLiteral("総額"),       QStringLiteral("所有者名"),   QStringLiteral("地積"),
        QStringLiteral("近隣地域の範囲"), QStringLiteral("道路方位"), QStringLiteral("道路幅員"),
        QStringLiteral("道路種別"),   QStringLiteral("道路舗装"),   QStringLiteral("路線名"),
        QStringLiteral("最寄り駅"),   QStringLiteral("道路距離"),   QStringLiteral("直線距離"),
        QStringLiteral("最寄バス停"), QStringLiteral("道路距離"),   QStringLiteral("直線距離"),
        QStringLiteral("形状"),       QStringLiteral("形状比"),     QStringLiteral("間口"),
        QStringLiteral("奥行"),       QStringLiteral("接面関係"),
    };
    layout.section = kLayerTarget;
    layout.untickable = {1, 2, 6, 7};
    layout.hidden = {27}; // 路線名: kept with its key and value, never shown
    layout.multiLine = 22;
    // メモ標準, メモ鑑定, 標準価格, ㎡鑑定価格
    layout.redRow = Map_PriceRow(ReadMapLabelItems().targetPrice, {{1, 15}, {2, 18}, {3, 14}, {4, 17}});
    return Map_LayoutPanel(s.prop, layout);
}

} // namespace doza
