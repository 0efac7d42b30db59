#pragma once
// The older twin of the hand-over screen: the set as plain comma-separated texts of the variant "H27形式" or
// "H24形式", written into and read from the folders themselves.
#include "handover/set/ui/HandoverScreen.h"

namespace doza {

class SI_FD_H27 : public HandoverScreen {
    Q_OBJECT
public:
    static const QString kFormName;
    explicit SI_FD_H27(QWidget *parent = nullptr);
};

void RegisterSI_FD_H27();

} // namespace doza
