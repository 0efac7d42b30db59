#include "lots/LotRecalc.h"

#include "lots/LotTransaction.h"

namespace doza {

void LotRecalcAll(QObject *messageScreen, const LotKey &key, int titleCheck) {
    Q_UNUSED(messageScreen);
    Q_UNUSED(titleCheck);
    if (key.IsEmpty())
        return;
    LotTransaction save;
    // The approach records join this chain as they are built; the price summary closes it.
    save.Commit();
}

} // namespace doza
