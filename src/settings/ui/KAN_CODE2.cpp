#include "settings/ui/KAN_CODE2.h"

#include "controls/FormHelpers.h"

namespace doza {

namespace {
const QString kFormName = QStringLiteral("KAN_CODE2");
} // namespace

KAN_CODE2::KAN_CODE2(QWidget *parent)
    : UnifiedCodeScreen(UnifiedCodeSet::Factor, kFormName, QStringLiteral("国土交通省　統一コードメンテナンス(要因)"),
                        parent) {}

void RegisterKAN_CODE2() {
    RegisterFormFactory(kFormName, [] { return SingleUnifiedCodeScreen(kFormName, [] { return new KAN_CODE2; }); });
}

} // namespace doza
