#pragma once
// The rental case list print dialog (収益事例カード（賃貸事例） 一覧印刷): 16 cases to an A4 page or 21 to a B4 page.
#include "reports/cards/lists/ui/CaseListPrintDialog.h"

namespace doza {

class Qv_SI_S05_P02 : public CaseListPrintDialog {
    Q_OBJECT
public:
    explicit Qv_SI_S05_P02(QWidget *caller = nullptr, QWidget *parent = nullptr);
};

void RegisterQv_SI_S05_P02();

} // namespace doza
