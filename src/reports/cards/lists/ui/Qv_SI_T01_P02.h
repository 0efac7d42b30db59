#pragma once
// The transaction case list print dialog (取引事例カード（宅地・見込地）一覧印刷): the style 宅地 or 宅地見込地 (not
// saved: every opening starts with 宅地) and the paper pick the form, the rows per page and the row drawer.
#include "reports/cards/lists/ui/CaseListPrintDialog.h"

namespace doza {

class Qv_SI_T01_P02 : public CaseListPrintDialog {
    Q_OBJECT
public:
    explicit Qv_SI_T01_P02(QWidget *caller = nullptr, QWidget *parent = nullptr);

    std::map<int, QRadioButton *> SSOption1; // 0 宅地, 1 宅地見込地

protected:
    void readControls() override;
};

void RegisterQv_SI_T01_P02();

} // namespace doza
