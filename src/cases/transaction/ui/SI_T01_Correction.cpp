// The correction pages 4 and 5 of the transaction card: the 建付 check box, the comparison button, the lists
// of the grids of standardization conditions and the card's public members used by the batch tools.
#include <QCheckBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "cases/TransactionCard.h"
#include "cases/calc/ui/SI_HYOJUN.h"
#include "cases/transaction/CorrectionPages.h"
#include "cases/transaction/ui/SI_T01.h"
#include "storage/MasterLookups.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "settings/ui/frmListBox.h"
#include "settings/ChoiceMasters.h"

namespace doza {

namespace {

// Routes the events of one input to the page's rules; true swallows the event. The inputs outlive the card's
// members while the form is destroyed: once `alive` has gone, nothing is routed.
class InputEvents : public QObject {
public:
    InputEvents(QObject *parent, std::weak_ptr<bool> alive, std::function<bool(QEvent *)> f)
        : QObject(parent), m_alive(std::move(alive)), m_f(std::move(f)) {}
    bool eventFilter(QObject *, QEvent *event) override { return !m_alive.expired() && m_f(event); }

private:
    std::weak_ptr<bool> m_alive;
    std::function<bool(QEvent *)> m_f;
};

bool IsEnter(QEvent *event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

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

    for (int page : {4, 5}) {
        connect(factorGrid(page), &GridModel::activeCellChanged, this,
                [this, page](int col, int row) { hoseiGridMoved(page, col, row); });
        routeCorrectionInputs(page);
    }
}

void SI_T01::routeCorrectionInputs(int page) {
    const QString numbers = QStringLiteral("ImN_T01_%1").arg(page);
    if (QLineEdit *era = input(QStringLiteral("ImT_T01_%1").arg(page), 5)) {
        era->installEventFilter(new InputEvents(era, m_correctionAlive, [this, page, numbers](QEvent *event) {
            if (event->type() == QEvent::FocusIn) {
                // Back in the era whose list it serves, the list stays as it is: shown, or closed by the user.
                if (!(listOwner().tab == page && listOwner().index[page] == 5))
                    showEraList(page);
            } else if (event->type() == QEvent::FocusOut) {
                const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
                if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                    eraLeftLater({QStringLiteral("ImT_T01_%1").arg(page), 5});
            } else if (event->type() == QEvent::MouseButtonDblClick) {
                ClearCorrectionEra(card(), page);
                showEraList(page);
                return true;
            } else if (IsEnter(event)) {
                if (QLineEdit *year = input(numbers, 14))
                    year->setFocus();
                return true;
            }
            return false;
        }));
    }
    for (const TransactionCardItem &item : TransactionCardItems()) {
        QLineEdit *e = QString::fromUtf8(item.array) == numbers ? input(numbers, item.index) : nullptr;
        if (!e)
            continue;
        const int index = item.index;
        e->installEventFilter(new InputEvents(e, m_correctionAlive, [this, page, numbers, index](QEvent *event) {
            switch (event->type()) {
            case QEvent::FocusIn:
            case QEvent::MouseButtonPress:
                ZpfListBoxHide();
                return false;
            case QEvent::FocusOut:
                RecalcCorrectionPage(card(), page);
                return false;
            default:
                break;
            }
            if (!IsEnter(event))
                return false;
            RecalcCorrectionPage(card(), page);
            const int next = CorrectionPageNextInput(page, index);
            if (next < 0)
                MenuButton[page == 4 ? 4 : 0]->setFocus();
            else if (QLineEdit *target = input(numbers, next))
                target->setFocus();
            return true;
        }));
    }
}

void SI_T01::showEraList(int page) {
    listOwner().tab = page;
    listOwner().index[page] = 5;
    listBox()->hide();
    listBox()->SetPos(input(QStringLiteral("ImT_T01_%1").arg(page), 5), false, 0, 0, 0, 0, false);
    listBox()->SetListColors(kCodeListBackColor, kMasterListTextColor);
    QString master = CorrectionEraMaster();
    try {
        Mst_FillPickListInto(*listBox(), objectName(), master, 2, 4);
    } catch (...) {
        // An era master that cannot be read leaves the list empty.
    }
    listBox()->Show();
}

void SI_T01::hoseiGridMoved(int page, int col, int row) {
    if (m_binding)
        return;
    RecalcCorrectionPage(card(), page);
    if (col < 1)
        return;
    ZpfListBoxHide();
    listOwner().tab = page;
    const HoseiGridList list = HoseiGridListFor(card(), page, col, row);
    if (list.listIndex == 0)
        return;
    listOwner().index[page] = list.listIndex;
    auto *view = findChild<SpreadWidget *>(HoseiGridName(page));
    listBox()->SetListColors(kCodeListBackColor, kMasterListTextColor);
    if (list.kind == HoseiGridList::Groups) {
        listBox()->SizeAndPlaceAtCell(this, 2000, 1000, view, false, col, row);
        listBox()->Clear(QString());
        for (const QString &g : list.groups)
            listBox()->AddItem(g);
        listBox()->Show();
    } else if (list.kind == HoseiGridList::Contents) {
        listBox()->Clear(QString());
        listBox()->SizeAndPlaceAtCell(this, 3000, 2500, view, false, col, row);
        listBox()->Show();
        QString master = list.master;
        try {
            Mst_FillPickListInto(*listBox(), objectName(), master, 7, 30);
        } catch (...) {
            // A master that cannot be read leaves the list empty.
        }
    }
}

void SI_T01::openStandardization() {
    ZpfListBoxHide();
    {
        SI_HYOJUN dialog(this);
        dialog.Disp(this, card());
    }
    RecalcCorrectionPage(card(), 4);
    applyLooks();
}

int SI_T01::CopySoroKakaku(int formNo) {
    const int page = doza::CopySoroKakaku(card(), formNo, isActiveCard());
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
