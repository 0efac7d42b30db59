#include "settings/ui/KAN_CODE1.h"

#include "controls/FormHelpers.h"
#include "settings/ListKeepers.h"

namespace doza {

namespace {
const QString kFormName = QStringLiteral("KAN_CODE1");
} // namespace

KAN_CODE1::KAN_CODE1(QWidget *parent)
    : UnifiedCodeScreen(UnifiedCodeSet::General, kFormName, QString::fromUtf16(kGeneralCodeScreenCaption),
                        parent) {}

void RegisterKAN_CODE1() {
    RegisterFormFactory(kFormName, [] { return SingleUnifiedCodeScreen(kFormName, [] { return new KAN_CODE1; }); });
}

} // namespace doza
