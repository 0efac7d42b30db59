#pragma once
// The print dialog of the comparison-table list: prints the ticked tables to the printer, the preview or a
// PDF file.
#include <array>

#include "appraisal/tables/ui/TablePrintDialog.h"

class QCheckBox;

namespace doza {

class GridModel;

class SI_HJN_P01 : public TablePrintDialog {
    Q_OBJECT
public:
    // list: the grid of the table list (tick in column 1, the key in columns 2 to 5).
    explicit SI_HJN_P01(GridModel &list, QWidget *owner = nullptr);

    void Disp();
    void PRN_MAIN(int mode) override;

    std::array<QCheckBox *, 3> Check1{};

private:
    void Paint(QCheckBox *box);

    GridModel &m_list;
};

} // namespace doza
