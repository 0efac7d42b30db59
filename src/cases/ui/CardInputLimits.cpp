/*
 * Caps the text that a card's inputs and grid cells take at what their stored fields hold.
 * LimitCardInputs passes the binder's line edits, except those marked as numbers, to
 * LimitCardInput, then limits the bound grids.
 */
#include "cases/ui/CardInputLimits.h"

#include <QLineEdit>

#include "cases/CardFieldSizes.h"
#include "cases/ui/CardFormBinder.h"
#include "controls/InputLimit.h"
#include "grid/GridModel.h"

namespace doza {

void LimitCardInput(QLineEdit *box, const CardKind &kind, const CardAddress &a, int byteLimit) {
    TextLimit limit{CardTextFieldChars(kind, a), byteLimit};
    // A limit set on the box earlier is merged with this one instead of being dropped.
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
    // Grids the binder does not hold are passed over.
    for (auto items : {kind.headerCells, kind.correctionCells})
        for (const CardGridTextItem &it : items)
            if (GridModel *g = binder.boundGrid(QString::fromUtf8(it.grid)))
                LimitCardGridTexts(*g, kind, QString::fromUtf8(it.grid));
}

} // namespace doza
