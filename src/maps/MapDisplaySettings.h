#pragma once
// The map display settings of the work folder ("QvMapSetting.ini"): label and line styles, the label items
// of each layer, the page size and the case range.
#include <QString>

namespace doza {

struct MapTextStyle;

void GetLabelProperty(MapTextStyle &style);
void GetLineProperty(MapTextStyle &style);
// Rows per page of the map list: TORI_COUNT of [ToriJireiSetting], 30 when below 1.
int MapPageSize();

} // namespace doza
