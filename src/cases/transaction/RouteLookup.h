#pragma once
// The route and nearest-place lookups of page 2 of the transaction card: the driving route from the case's
// position to a named place on the web map in the user's browser, and the places the point-map search
// chooses written back into the card.
#include <QString>

#include "maps/PointSearch.h"

namespace doza {

class CardBuffer;

// Route buttons: 0 Cmd_Eki, 1 Cmd_Bus, 2 Cmd_Pulic, 3 Cmd_Busi, 4 Cmd_Etc, 5 to 10 cmdGoogle(0) to (5).
inline constexpr int kRouteButtons = 11;

// What a route button does: the message that stops it (information icon), or the address to open.
struct RouteLookupRequest {
    QString message;
    QString address;
};
// prefectureName and cityPrintName: the names of the card's 県ｺｰﾄﾞ and 市区町村ｺｰﾄﾞ; routePage: the web map page.
RouteLookupRequest TransactionRoute(int button, const CardBuffer &card, const QString &prefectureName,
                                    const QString &cityPrintName, const QString &routePage);
// Runs the route button on the card: its message, or the route opened in the browser.
void OpenTransactionRoute(int button, const CardBuffer &card);

// The nearest-place search behind cmdPointMap(i), 0 to 10.
struct NearestSearchTarget {
    const char *kind; // the search kind of the point-map window
    int facilityMode;
    int nameInput;     // ImT_T01_2
    int roadInput;     // ImN_T01_2
    int straightInput; // ImN_T01_2; -1 none
    int lineInput;     // ImT_T01_2; -1 none
};
const NearestSearchTarget *TransactionNearestTarget(int button);
// The message that stops a nearest search before the window opens (exclamation icon); empty when it may open.
QString TransactionNearestRefusal(const CardBuffer &card);
// The search window's question for the target: the case's place (所在地番 followed directly by 地番) and
// position with the target's kind and facility mode.
PointSearchQuery TransactionNearestQuery(const NearestSearchTarget &target, const CardBuffer &card);
void ApplyNearestChoice(const NearestSearchTarget &target, const PointSearchChoice &choice, CardBuffer &card);

} // namespace doza
