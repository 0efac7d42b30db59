#pragma once
// The indirect-method case list print dialog (収益事例カード（間接法） 一覧印刷): 8 cases to an A4 page; it stays open
// after a preview.
#include "reports/cards/lists/ui/CaseListPrintDialog.h"

namespace doza {

class Qv_SI_S02_P02 : public CaseListPrintDialog {
    Q_OBJECT
public:
    explicit Qv_SI_S02_P02(QWidget *caller = nullptr, QWidget *parent = nullptr);
};

void RegisterQv_SI_S02_P02();

} // namespace doza
