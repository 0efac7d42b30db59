#include "maps/PointSearchState.h"

#include "platform/msgbox/MsgBox.h"
#include "platform/net/WebServers.h"

namespace doza {

bool MakeRouteOptions(const PointSearchOptions &o, MapRouteOptions &route) {
    const QString noPriority = QStringLiteral("優先経路を選択して下さい。");
    route = MapRouteOptions{};
    if (o.walk) {
        switch (o.priority) {
        case RoutePriority::Distance: route.psc = 0; break;
        case RoutePriority::Time: route.psc = 1; break;
        case RoutePriority::Easy: route.psc = 3; break;
        case RoutePriority::Roofed: route.psc = 5; break;
        case RoutePriority::None:
            MsgBox(noPriority, vbExclamation);
            return false;
        }
        return true;
    }
    if (!o.car) {
        MsgBox(QStringLiteral("移動手段を選択して下さい。"), vbExclamation);
        return false;
    }
    route.byCar = true;
    route.noTollRoads = o.noToll;
    route.preferStraight = o.straightRoads;
    if (o.priority == RoutePriority::Distance)
        route.dtf = 0;
    else if (o.priority == RoutePriority::Time)
        route.dtf = 1;
    else {
        MsgBox(noPriority, vbExclamation);
        return false;
    }
    return true;
}

bool PointSearchState::serverReady() const {
    return services.serverReady ? services.serverReady() : !MapServerAddress().isEmpty();
}

void PointSearchState::ShowStatus(const QString &message) {
    if (view.navigate)
        view.navigate(QString::fromUtf8(kMapWhitePage) + message);
}

} // namespace doza
