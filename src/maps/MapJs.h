#pragma once
// The page calls of the map page contract, one wrapper per page function. Each builds the one-line call
// (texts single-quoted with quote and backslash escaped, numbers as decimal integers), runs it and gives true
// when it ran; on any failure it shows the standard error box and gives false.
#include <QString>

namespace doza {

class MapPageLink;

// The layer names, the page's line layer and the layer icons.
inline const QString kLayerTarget = QStringLiteral("対象地");
inline const QString kLayerOfficial = QStringLiteral("公示地");
inline const QString kLayerBenchmark = QStringLiteral("基準地");
inline const QString kLayerTransaction = QStringLiteral("取引事例");
inline const QString kLayerRental = QStringLiteral("賃貸事例");
inline const QString kLayerDistance = QStringLiteral("対象地までの距離");

// A text as a single-quoted script string.
QString MapJs_Quote(const QString &text);
// "#RRGGBB" of a system colour value (&HBBGGRR).
QString Map_ColorToHtml(long color);

bool MapJs_Call(MapPageLink *page, const QString &call);

bool MapJs_InitLayer(MapPageLink *page);
bool MapJs_ClearLayer(MapPageLink *page, const QString &layer);
bool MapJs_LoadLayer(MapPageLink *page, const QString &path, const QString &layer);
bool MapJs_AttachEventLayer(MapPageLink *page, const QString &screen);
bool MapJs_LayerRedraw(MapPageLink *page, const QString &layer);
bool MapJs_DisplayLayer(MapPageLink *page, const QString &layer, bool show);
bool MapJs_DisplayFeature(MapPageLink *page, const QString &layer, const QString &id, bool show);
bool MapJs_DeleteFeature(MapPageLink *page, const QString &layer, const QString &id);
bool MapJs_ActiveMarkerOn(MapPageLink *page, const QString &layer, const QString &id);
bool MapJs_ActiveMarkerOff(MapPageLink *page, const QString &layer, const QString &id);
bool MapJs_SetLabel(MapPageLink *page, const QString &layer, const QString &itemKey, bool show);

struct MapTextStyle {
    QString fontName;
    double size = 9;
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool underline = false;
    long textColor = 0; // &HBBGGRR
    long lineColor = 0; // lines only
};
bool MapJs_SetLabelProperty(MapPageLink *page, const MapTextStyle &style);
bool MapJs_SetLineProperty(MapPageLink *page, const MapTextStyle &style);
bool MapJs_RefreshProperty(MapPageLink *page);
// Kind 0 standard, 1 coloured ("250002"), 2 monotone ("Grey"), 3 blank ("Blank").
bool MapJs_ChgMap(MapPageLink *page, int kind);
bool MapJs_SetZoom(MapPageLink *page, int level);
bool MapJs_GetMapScale(MapPageLink *page);
bool MapJs_SetMapCenter(MapPageLink *page, const QString &latitude, const QString &longitude);
bool MapJs_AllMaerkerZoom(MapPageLink *page);
bool MapJs_ChgLatlon(MapPageLink *page, bool on);
bool MapJs_OpenMeasure(MapPageLink *page);
bool MapJs_CloseMeasure(MapPageLink *page);
bool MapJs_SetSakuzuBlock(MapPageLink *page, bool show);
bool MapJs_SetSearchBlock(MapPageLink *page, bool show);
bool MapJs_DrawLine(MapPageLink *page, const QString &lineLayer, const QString &fromLayer, const QString &fromId,
                    const QString &toLayer, const QString &toId);
bool MapJs_SetMove(MapPageLink *page, const QString &direction);
// Capture page only; errors are ignored.
bool MapJs_DispResize(MapPageLink *page, double width, double height);
bool MapJs_ZoomToScale(MapPageLink *page, int level);

} // namespace doza
