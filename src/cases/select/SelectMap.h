#pragma once
// The selection dialog's map: the station search that narrows the list to the target lot's nearest station
// before the map opens, the map settings and the map button's state. The web-map window itself is a screen
// of its own; while this build has none, the map button stays off and nothing opens.
#include <QString>
#include <functional>

#include "cases/select/SelectSearch.h"

namespace doza {

class GridModel;

// The case-kind flag the map window gets from the dialog: 4 for "取引宅地", 5 for "賃貸", 0 otherwise.
int SelectMapKindFlag(const QString &kind);

// MapButton's enabled state after the kind is prepared: "取引宅地" while the web-map switch is on, "賃貸" as it
// was; either only while this build has the map window.
bool SelectMapButtonEnabled(const QString &kind, const QString &mapSwitch, bool enabledBefore);

// "Map設定": the map display settings, modal, for the dialog; false (nothing opened) without that screen.
bool SelectMapSettingsAvailable();
bool OpenSelectMapSettings();

// Click of MapButton. In station mode (Check1(1) off, Check1(2) on) the list is replaced by the kind's search
// over the dialog's own condition sheet with the station restriction, the result grid's redraw off around it,
// and `afterSearch` (marks, sort, result page, count label) runs with the rows listed. Then the map window
// opens when this build has one. Returns the rows of the station search, or -1 when none ran.
int SelectMapButton_Click(const QString &kind, GridModel &result, SelectSearchInput input,
                          const std::function<void(int rows)> &afterSearch);

} // namespace doza
