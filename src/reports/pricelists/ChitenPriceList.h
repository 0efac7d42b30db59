#pragma once
// The price list of the points assigned to one appraiser (Tokyo format): six points a page on
// "SI_opt_13_CHITEN.crf", titled "鑑定見込価格一覧表" or "鑑定価格一覧表", read from the point list of the
// screen "SI_OPT_13_CHITEN" and its title values as they stand. The screen is left unchanged.
#include <QString>

namespace doza {

class GridModel;

inline const QString kChitenPriceListScreen = QStringLiteral("SI_OPT_13_CHITEN");

// The columns of the point list that the print reads (column 2 the tick).
namespace chiten_list {
enum Col : int {
    Tick = 2,
    Ward = 8,
    UseDistrict = 10,
    LotNo = 11,
    Town = 17,
    Chome = 18,
    Banchi = 19,
    Go = 20,
    Kind = 27,
    StandardPrice = 39,
    AppraisedPrice = 40,
    Frontage = 46,
    Depth = 47,
};
}

// What the screen shows above its list.
struct ChitenPriceListTitle {
    QString screenName = kChitenPriceListScreen; // its print settings in "QvPrinter.ini"
    QString eraName;                             // ImText1(1): the era of the price point
    double eraYear = 0;                          // ImNumber1(0)
    double appraiserCode = 0;                    // ImNumber1(2)
    QString appraiserName;                       // ImText1(0)
    bool expectedPrices = false;                 // Option1(0) 鑑定見込価格一覧表 (else Option1(1))
    bool nameByHand = false;                     // Check1(0) 評価員名は印刷時に手書きする
    bool duplex = false;                         // Check12
};

// The text of a frontage or depth by the settings' frontage and depth display.
QString ChitenFrontDepthText(double metres);

// H21_ChitenPriceList: the ticked rows of the list (value 1 in column 2) in list order, in mode 0 printer,
// 1 preview or 2 PDF (the path already in gszPdfPath). A missing form prints nothing, silently; with no ticked
// row no job is begun.
void H21_ChitenPriceList(const GridModel &list, const ChitenPriceListTitle &title, int mode);

} // namespace doza
