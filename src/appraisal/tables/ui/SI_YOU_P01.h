#pragma once
// The print dialog of the factor-item set list: prints the ticked sets of the list's kind to the printer, the
// preview or a PDF file.
#include <array>

#include "appraisal/tables/ui/TablePrintDialog.h"

class QRadioButton;

namespace doza {

class GridModel;

class SI_YOU_P01 : public TablePrintDialog {
    Q_OBJECT
public:
    // list: the grid of the set list (tick in column 1, 用途区域 and 書式名 in columns 2 and 3); kind 1 to 4.
    // Without a list the dialog takes the grid and kind of the open set list when it opens.
    explicit SI_YOU_P01(GridModel *list = nullptr, int kind = 0, QWidget *owner = nullptr);

    Q_INVOKABLE void Disp();
    void PRN_MAIN(int mode) override;

    std::array<QRadioButton *, 2> Option1{}; // 印刷する, 印刷しない

protected:
    void changeEvent(QEvent *event) override;

private:
    void Paint();

    GridModel *m_list;
    int m_kind;
    bool m_printing = false;
};

void RegisterSI_YOU_P01();

} // namespace doza
