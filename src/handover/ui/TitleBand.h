#pragma once
// The top band of the exchange screens: an icon and the screen's title in bold; the caller adds what else the
// band holds, then the stretch.
#include <QString>

class QHBoxLayout;
class QLabel;
class QWidget;

namespace doza {

struct TitleBand {
    QWidget *panel = nullptr; // SSTitlePanel
    QLabel *icon = nullptr;   // Picture1
    QLabel *title = nullptr;  // Label3
    QHBoxLayout *row = nullptr;
};

TitleBand MakeTitleBand(QWidget *form, const QString &title);

} // namespace doza
