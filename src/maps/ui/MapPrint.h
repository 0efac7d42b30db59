#pragma once
// How the map window prints its page. The report engine lies on a higher floor, so it installs these at
// start-up; the window only captures the page's image and hands it on.
#include <QImage>
#include <QString>
#include <functional>

class QWidget;

namespace doza {

struct MapPrintHooks {
    // The print settings dialog for the form name; true when the user confirmed.
    std::function<bool(QWidget *owner, const QString &formName)> settings;
    // Outputs the page's image with the print settings of the form name; false when it failed (cancelling
    // is not a failure).
    std::function<bool(QWidget *owner, const QImage &image, const QString &formName)> print;
};
// Gives the previous hooks.
MapPrintHooks SetMapPrintHooks(MapPrintHooks hooks);
const MapPrintHooks &mapPrintHooks();

} // namespace doza
