#include "shell/LotCallUp.h"

namespace doza {

QPointer<QObject> &goDialogCaller() {
    static QPointer<QObject> caller;
    return caller;
}

bool IsLotDifferenceScreen(const QString &formName) {
    return formName.compare(QLatin1String("SI_11"), Qt::CaseInsensitive) == 0 ||
           formName.compare(QLatin1String("SI_14"), Qt::CaseInsensitive) == 0;
}

} // namespace doza
