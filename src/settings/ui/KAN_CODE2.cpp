#include "settings/ui/KAN_CODE2.h"

#include "controls/FormHelpers.h"
#include "settings/ListKeepers.h"

namespace doza {

namespace {
const QString kFormName = QStringLiteral("KAN_CODE2");
} // namespace

KAN_CODE2::KAN_CODE2(QWidget *parent)
    : UnifiedCodeScreen(UnifiedCodeSet::Factor, kFormName, QString::fromUtf16(kFactorCodeScreenCaption),
                        parent) {}

void RegisterKAN_CODE2() {
    RegisterFormFactory(kFormName, [] { return SingleUnifiedCodeScreen(kFormName, [] { return new KAN_CODE2; }); });
}

} // namespace doza
