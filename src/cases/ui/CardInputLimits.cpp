#include "cases/ui/CardInputLimits.h"

#include <QLineEdit>

#include "cases/CardFieldSizes.h"
#include "cases/ui/CardFormBinder.h"
#include "controls/InputLimit.h"

namespace doza {

void LimitCardInput(QLineEdit *box, const CardKind &kind, const CardAddress &a, int byteLimit) {
    TextLimit limit{CardTextFieldChars(kind, a), byteLimit};
    if (const auto *own = qobject_cast<const TextLimitValidator *>(box->validator()))
        limit = limit.within(own->limit());
    if (limit.any())
        LimitTextInput(box, limit);
}

void LimitCardInputs(const CardFormBinder &binder, const CardKind &kind) {
    for (const auto &[a, w] : binder.widgets()) {
        auto *box = qobject_cast<QLineEdit *>(w);
        // Number inputs keep their own validator; they are stored as value rows.
        if (box && !box->property("cardNumber").toBool())
            LimitCardInput(box, kind, a);
    }
}

} // namespace doza
