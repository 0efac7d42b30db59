/*
 * Runs the point search window through Qt's meta-object system, by form, method and property
 * names, so the window's class need not be known here.
 */
#include "maps/ui/PointSearch.h"

#include <QWidget>

#include "controls/FormHelpers.h"
#include "platform/text/VbText.h"

namespace doza {

std::optional<PointSearchChoice> ShowPointSearch(const PointSearchQuery &q) {
    // Held so that the choice can be read after its modal search.
    FormHold search(NewFormInstance(QStringLiteral("frmPointMap1")));
    if (!search)
        return std::nullopt;
    int result = 0;
    // The direct connection returns only after ShowSearch has ended. If the call cannot be made,
    // result stays 0 and no choice is returned.
    QMetaObject::invokeMethod(search.get(), "ShowSearch", Qt::DirectConnection, Q_RETURN_ARG(int, result),
                              Q_ARG(QString, q.kind), Q_ARG(double, q.prefecture), Q_ARG(double, q.city),
                              Q_ARG(QString, q.address), Q_ARG(double, q.latitude), Q_ARG(double, q.longitude),
                              Q_ARG(int, q.facilityMode), Q_ARG(int, 0));
    std::optional<PointSearchChoice> choice;
    // Only -1 counts as a choice; the distances are read as text and converted by Val.
    if (result == -1 && search)
        choice = PointSearchChoice{
            search->property("SelectName").toString(), search->property("SelectRosen").toString(),
            Val(search->property("SelectDKyori").toString()), Val(search->property("SelectCKyori").toString())};
    return choice;
}

} // namespace doza
