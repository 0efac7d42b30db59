/*
 * Joins a filter sheet, its grid view and four buttons in a modal dialog. Disp keeps the caller
 * and the filter, fills the sheet and runs the dialog; confirm writes the sheet back, while each
 * grid change goes to UserChanged together with the live filter. Both pointers are borrowed and
 * stay set after Disp returns, so they must outlive any later change in the grid.
 */
#include "grid/ui/FrmFilter.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/WindowPos.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

FrmFilter::FrmFilter(QWidget *parent)
    : ResultDialog(parent), m_sheet(std::make_unique<FilterSheet>(&m_grid)), m_panHead(new QFrame(this)),
      m_panFoot(new QFrame(this)), m_spd(new SpreadWidget(this, &m_grid)) {
    setObjectName(QStringLiteral("FrmFilter"));
    setWindowTitle(QStringLiteral("絞込み"));
    m_cmd[4] = new QPushButton(QStringLiteral("条件全てｸﾘｱ(&C)"), m_panHead);
    m_cmd[0] = new QPushButton(QStringLiteral("ｶｰｿﾙ行条件ｸﾘｱ(&R)"), m_panHead);
    m_cmd[2] = new QPushButton(QStringLiteral("抽出開始(&O)"), m_panFoot);
    m_cmd[3] = new QPushButton(QStringLiteral("閉じる(&Q)"), m_panFoot);
    auto *head = new QHBoxLayout(m_panHead);
    head->addWidget(m_cmd[4]);
    head->addWidget(m_cmd[0]);
    head->addStretch();
    auto *foot = new QHBoxLayout(m_panFoot);
    foot->addStretch();
    foot->addWidget(m_cmd[2]);
    foot->addWidget(m_cmd[3]);
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(m_panHead);
    top->addWidget(m_spd, 1);
    top->addWidget(m_panFoot);
    // Slot 1 has no button and stays null. Without auto-default, Enter does not press a button
    // that merely has the focus or comes first.
    for (QPushButton *b : m_cmd)
        if (b)
            b->setAutoDefault(false);

    bindResultButtons(nullptr, m_cmd[3]);
    connect(m_cmd[2], &QPushButton::clicked, this, &FrmFilter::confirm);
    connect(m_cmd[0], &QPushButton::clicked, this, [this] { m_sheet->ClearRow(m_grid.ActiveRow()); });
    connect(m_cmd[4], &QPushButton::clicked, this, &FrmFilter::clearAll);
    connect(&m_grid, &GridModel::Change, this, [this](int col, int row) {
        if (!m_filter)
            return;
        m_sheet->UserChanged(col, row, *m_filter, [this](ClsFilter &f) {
            if (m_caller)
                m_caller->FilterShiReload(f);
        });
    });
    RestoreFormPosition(this);
}

FrmFilter::~FrmFilter() {
    SaveFormPosition(this);
}

// Counts from 1: CsCmd(3) is m_cmd[2], the start button, and CsCmd(2) is null because its slot is
// empty.
QPushButton *FrmFilter::CsCmd(int index) const {
    return index >= 1 && index <= 5 ? m_cmd[index - 1] : nullptr;
}

int FrmFilter::Disp(FilterCaller *obFrm, ClsFilter *obFilter) {
    m_caller = obFrm;
    m_filter = obFilter;
    setWindowTitle(QStringLiteral("絞込み"));
    // A null filter shows an empty one; confirm then still gives 1 but writes nothing back.
    m_sheet->Fill(obFilter ? *obFilter : ClsFilter());
    return runModal();
}

void FrmFilter::onFirstShown() {
    m_spd->setFocus();
    update();
}

void FrmFilter::clearAll() {
    if (MsgBox(QStringLiteral("条件を全てｸﾘｱします。よろしいですか？"), vbYesNo | vbQuestion | vbDefaultButton2) ==
        vbNo)
        return;
    m_sheet->ClearRow(kGridAll);
}

void FrmFilter::confirm() {
    m_result = 1;
    if (m_filter)
        m_sheet->WriteBack(*m_filter);
    hide();
}

} // namespace doza
