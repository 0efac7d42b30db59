#pragma once
// The lots offered by the call-up list: the parent lots of the open work file with the prices of their
// price-summary rows, and the hand-over of a chosen lot to the screen that opened the list.
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <vector>

namespace doza {

struct LotCallUpRow {
    QString lotNo;                  // 標準宅地番号
    double lotNo1 = 0;              // 標準宅地番号１
    double lotNo2 = 0;              // 標準宅地番号２
    bool hasPrices = false;         // a price-summary row was found
    std::array<double, 8> prices{}; // 比準, 収益, 積算, 公示, 基準, 標準, 鑑定価格, 総額
};

// The price-summary fields in the order of the list's price columns.
const std::array<const char *, 8> &LotCallUpPriceFields();

// SI_00_load without the grid. parentsWithPlacedChildren: the caller is a difference screen, which lists
// each parent that has a child with 位置 above 0 once; otherwise every parent lot. Both in 位置 order.
// Empty when "SI_04.mdb" is missing or cannot be opened.
std::vector<LotCallUpRow> LoadLotCallUpRows(bool parentsWithPlacedChildren);

// The form that opened the list: the caller sets it to itself before Disp and clears it afterwards.
QPointer<QObject> &goDialogCaller();

// True when the list opened from this screen lists only parents with placed children.
bool IsLotDifferenceScreen(const QString &formName);

// A screen that can take a lot from the call-up list: the lot number into its key inputs, then its own
// loader.
class LotCallUpTarget {
public:
    virtual ~LotCallUpTarget() = default;
    virtual void SetCalledLot(const QString &lotNo, double lotNo1, double lotNo2) = 0;
    virtual void LoadCalledLot() = 0;
};

} // namespace doza
