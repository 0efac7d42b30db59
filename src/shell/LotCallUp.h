#pragma once
// The hand-over of a lot chosen in the call-up list to the screen that opened the list.
#include <QObject>
#include <QPointer>
#include <QString>

namespace doza {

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
