#pragma once
// Waits on a map page's answers in its form "Form".
#include <QString>

namespace doza {

class MapPageLink;

// Waits until the page has filled "boxLat", "boxLon" and "boxsts": up to 21 polls, each after 11 rounds of
// letting pending events run and sleeping 30 ms; it stops early once latitude and longitude are set and the
// status is empty. Then empties the three fields and gives true, also when the polls ran out (with what was
// read last). A field the page does not have shows the standard error box, empties the fields and gives
// false.
bool Map_WaitFormValues(MapPageLink &page, QString &latitude, QString &longitude, QString &status);

} // namespace doza
