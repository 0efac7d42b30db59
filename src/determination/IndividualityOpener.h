#pragma once
// The screens that open the individuality-rate screen SI_12 (SI_09, SI_11, SI_14). The opener sets the lot
// (approachContext().si12LotNo...) and puts itself into goDialogCaller(); SI_12 saves when it closes, or at
// once in a batch run, and hands the decided rate back through this interface.
#include <QString>

namespace doza {

class IndividualityOpener {
public:
    virtual ~IndividualityOpener() = default;
    // The opener's form name ("SI_09", "SI_11", "SI_14").
    virtual QString OpenerName() const = 0;
    // SI_11 lends its use district (ImText1(1), ImNumber1(2)); other openers leave SI_12 to the register's.
    virtual bool OpenerUseDistrict(QString &text, double &number) const {
        (void)text;
        (void)number;
        return false;
    }
    // The decided individuality rate of the lot SI_12 was opened on: the opener writes it back and
    // recomputes its prices.
    virtual void TakeIndividualityRate(double rate) = 0;
};

} // namespace doza
