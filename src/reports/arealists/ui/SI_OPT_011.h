#pragma once
// The indirect-method twin of the balance review screen: "SI_OPT_011" 地域格差バランス検討表(間接事例).
#include "reports/arealists/ui/SI_OPT_010.h"

namespace doza {

class SI_OPT_011 : public BalanceScreen {
    Q_OBJECT
public:
    explicit SI_OPT_011(QWidget *parent = nullptr);
};

void RegisterSI_OPT_011();

} // namespace doza
