// The property panel of a transaction-case row.
#include "maps/MapDisplaySettings.h"
#include "maps/MapJs.h"
#include "maps/MapLoaders.h"
#include "maps/MapRowsCommon.h"
#include "maps/MapSession.h"

namespace doza {

namespace {

// Panel rows count from 1 in the order of the captions: 地域格差 is the 16th and 査定価格 the 17th. A
// caption inserted before them shifts these constants and the row numbers written out below.
constexpr int kAreaDifferenceRow = 16;
constexpr int kAssessedPriceRow = 17;

} // namespace

// Describes the panel in a layout record and leaves the building to Map_LayoutPanel, whose result
// is returned. Only the hidden rows and the red row vary, the first with the caller and the second
// with the label settings.
bool ToriJireiPanel_Setup(MapSession &s) {
    MapPanelLayout layout;
    layout.captions = {
        QStringLiteral("区分"),       QStringLiteral("番号"),         QStringLiteral("用途"),
        QStringLiteral("所在及び地番"), QStringLiteral("住居表示"),     QStringLiteral("緯度"),
        QStringLiteral("経度"),       QStringLiteral("取引時点"),     QStringLiteral("取引価格"),
        QStringLiteral("更地補正後価格"), QStringLiteral("事情補正"),   QStringLiteral("時点補正"),
        QStringLiteral("建付減価補正"), QStringLiteral("標準化補正"),   QStringLiteral("推定価格"),
        QStringLiteral("地域格差"),   QStringLiteral("査定価格"),     QStringLiteral("相続路線価"),
        QStringLiteral("所有者名"),   QStringLiteral("規模"),         QStringLiteral("地域の特性"),
        QStringLiteral("道路方位"),   QStringLiteral("道路幅員"),     QStringLiteral("道路種類"),
        QStringLiteral("道路舗装"),   QStringLiteral("道路名称"),     QStringLiteral("最寄り駅"),
        QStringLiteral("道路距離"),   QStringLiteral("直線距離"),     QStringLiteral("最寄バス停"),
        QStringLiteral("道路距離"),   QStringLiteral("直線距離"),     QStringLiteral("形状"),
        QStringLiteral("間口"),       QStringLiteral("奥行"),         QStringLiteral("接面状況"),
        QStringLiteral("地積"),       QStringLiteral("類型"),         QStringLiteral("買主"),
    };
    layout.section = kLayerTransaction;
    // These rows are 区分, 番号, 緯度 and 経度.
    layout.untickable = {1, 2, 6, 7};
    // No loader of these callers fills the slot's area difference and corrected price.
    if (s.caller == u"KAN_JireiSelect" || s.caller == u"KAN_JireiIchiran" || s.caller == u"SI_T01")
        layout.hidden = {kAssessedPriceRow, kAreaDifferenceRow};
    layout.multiLine = 21; // 地域の特性
    // The pairs tie the setting's values 6, 7 and 8 to the price rows 更地補正後価格 (10), 推定価格 (15) and
    // 査定価格 (17).
    layout.redRow = Map_PriceRow(ReadMapLabelItems().casePrice, {{6, 10}, {7, 15}, {8, kAssessedPriceRow}});
    return Map_LayoutPanel(s.prop, layout);
}

} // namespace doza
