// The correction pages 4 and 5 of the transaction card: the 建付 check box, the comparison button, the lists
// of the grids of standardization conditions and the card's public members used by the batch tools.
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "cases/TransactionCard.h"
#include "cases/calc/ui/SI_HYOJUN.h"
#include "cases/transaction/CorrectionPages.h"
#include "cases/transaction/ui/SI_T01.h"
#include "common/MasterLookups.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "grid/ui/frmListBox.h"
#include "settings/ChoiceMasters.h"

namespace doza {

void SI_T01::buildCorrectionPages() {
    // The box follows the user's release only: the calculation ticks it from 建付減価の補正 afterwards.
    disconnect(SSCheck_T01_4, &QCheckBox::toggled, this, nullptr);
    connect(SSCheck_T01_4, &QCheckBox::clicked, this, [this](bool ticked) {
        TatetsukeCheckChanged(card(), ticked);
        applyLooks();
    });

    SSCmdHjn_T01_4 = new QPushButton(QStringLiteral("比準計算"), SSPanel3);
    SSCmdHjn_T01_4->setObjectName(QStringLiteral("SSCmdHjn_T01_4_0"));
    static_cast<QHBoxLayout *>(SSPanel3->layout())->addWidget(SSCmdHjn_T01_4);
    connect(SSCmdHjn_T01_4, &QPushButton::clicked, this, [this] { openStandardization(); });

    m_hoseiList = new frmListBox(this);
    m_hoseiList->hide();
    for (int page : {4, 5})
        connect(factorGrid(page), &GridModel::activeCellChanged, this,
                [this, page](int col, int row) { hoseiGridMoved(page, col, row); });
}

void SI_T01::hoseiGridMoved(int page, int col, int row) {
    if (m_binding)
        return;
    RecalcCorrectionPage(card(), page);
    if (col < 1)
        return;
    mnListTab = page;
    m_hoseiList->hide();
    mnListIndex = 0;
    const HoseiGridList list = HoseiGridListFor(card(), page, col, row);
    if (list.listIndex == 0)
        return;
    mnListIndex = list.listIndex;
    auto *view = findChild<SpreadWidget *>(HoseiGridName(page));
    m_hoseiList->SetListColors(kCodeListBackColor, kMasterListTextColor);
    if (list.kind == HoseiGridList::Groups) {
        m_hoseiList->SetPos(view, false, col, row, 1000, 2000, false);
        m_hoseiList->Clear(QString());
        for (const QString &g : list.groups)
            m_hoseiList->AddItem(g);
        m_hoseiList->Show();
    } else if (list.kind == HoseiGridList::Contents) {
        m_hoseiList->Clear(QString());
        m_hoseiList->SetPos(view, false, col, row, 2500, 3000, false);
        m_hoseiList->Show();
        QString master = list.master;
        try {
            Mst_FillPickListInto(*m_hoseiList, objectName(), master, 7, 30);
        } catch (...) {
            // A master that cannot be read leaves the list empty.
        }
    }
}

void SI_T01::openStandardization() {
    if (m_hoseiList)
        m_hoseiList->hide();
    {
        SI_HYOJUN dialog(this);
        dialog.Disp(this, card());
    }
    RecalcCorrectionPage(card(), 4);
    applyLooks();
}

int SI_T01::CopySoroKakaku(int formNo) {
    const bool active = QApplication::activeWindow() == window() && isActiveWindow();
    const int page = doza::CopySoroKakaku(card(), formNo, active);
    applyLooks();
    return page;
}

void SI_T01::DeleteHoseiRow(int row) {
    if (row < 1 || row > card().lastDataRow(HoseiGridName(4)))
        return;
    // The cursor goes to the row without the list or the recalculation of a user's move.
    ++m_binding;
    factorGrid(4)->SetActiveCell(factorGrid(4)->ActiveCol() < 1 ? 1 : factorGrid(4)->ActiveCol(), row);
    --m_binding;
    doza::DeleteHoseiRow(card(), row);
    applyLooks();
}

} // namespace doza
