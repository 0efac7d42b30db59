// The time-correction rate list's header inputs: the pick lists of the 提出先 and era codes, Enter and the
// page keys, the registration of a 提出先 (keypad "+"), and Enter in the list's grid.
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <algorithm>

#include "common/Paths.h"
#include "controls/ListHelpers.h"
#include "controls/ToolBars.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "platform/text/VbText.h"
#include "reports/lists/ui/SI_OPT_006.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "settings/ui/MasterPickList.h"
#include "settings/ui/frmListBox.h"

namespace doza {

using namespace time_rate_list;

QString SI_OPT_006::mst_name(int index) {
    if (index == 0)
        m_master = LotMasterPath(39);
    else if (index % 4 == 1 && index <= 25)
        m_master = LotCodePath(LotCodeEra, 0);
    else
        m_master.clear();
    return m_master;
}

void SI_OPT_006::hideList() {
    if (m_pick)
        m_pick->hide();
    m_listIndex = -1;
}

void SI_OPT_006::numberFocused(int index) {
    m_focusValue = Val(ImNumber1[size_t(index)]->text());
    hideList();
    if (!m_pick)
        return;
    m_pick->SetPos(ImNumber1[size_t(index)], false, 0, 0, 0, 0, true);
    const QString path = mst_name(index);
    if (path.isEmpty() || !FileExists(path))
        return; // typed by hand
    m_pick->ScreenWidth(this, 3000);
    m_pick->ScreenHeight(this, 3000);
    if (ShowMasterPickList(*m_pick, this, path, index != 0))
        m_listIndex = index;
}

namespace {

// Era-name box of an era-code input (1, 5, 9, ... 25).
int EraNameBox(int index) {
    return index == 1 ? 2 : (index + 3) / 4 + 1;
}

} // namespace

void SI_OPT_006::numberEntered(int i) {
    const double code = Val(ImNumber1[size_t(i)]->text());
    if (m_listIndex == i && m_pick && m_pick->isVisible() && !m_master.isEmpty() && code != m_focusValue) {
        if (i == 0)
            ImText1[0]->setText(LotMaster_Lookup(m_master, code));
        else
            ImText1[size_t(EraNameBox(i))]->setText(LotCode_Lookup(m_master, code, QStringLiteral("IDX2")));
    }
    if (i == 0)
        ImText1[0]->setFocus();
    else if (i % 4 == 1 && i <= 25)
        ImText1[size_t(EraNameBox(i))]->setFocus();
    else if (i != 28 && i != 30)
        ImNumber1[size_t(i + 1)]->setFocus();
}

void SI_OPT_006::pr_fmListBox_ListEnter(const QString &) {
    const int index = m_listIndex;
    const int row = m_pick ? ListRecordNo(m_pick->List1(), m_pick->List1()->currentRow()) : 0;
    hideList();
    if (index < 0 || row < 1)
        return;
    if (index == 0) {
        const QString item = LotMaster_Lookup(m_master, row);
        ImNumber1[0]->setText(QString::number(row));
        ImText1[0]->setText(item);
        ImText1[1]->setFocus();
        return;
    }
    double code = 0;
    QString name;
    LotCode_LookupOut(m_master, row, QStringLiteral("IDX1"), code, name);
    ImNumber1[size_t(index)]->setText(code == 0 ? QString() : CStr(code));
    ImText1[size_t(EraNameBox(index))]->setText(name);
    ImNumber1[size_t(index + 1)]->setFocus();
}

bool SI_OPT_006::eventFilter(QObject *watched, QEvent *event) {
    for (int i = 0; i <= 28; ++i) {
        if (watched != ImNumber1[size_t(i)])
            continue;
        if (event->type() == QEvent::FocusIn)
            RunGuarded([&] { numberFocused(i); });
        else if (event->type() == QEvent::KeyPress && m_listIndex == i && m_pick && m_pick->isVisible()) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Page Up moves the pick list 30 rows down, Page Down 30 rows up.
            QListWidget *list = m_pick->List1();
            if ((key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown) && list->count() > 0) {
                const int step = key->key() == Qt::Key_PageUp ? 30 : -30;
                list->setCurrentRow(std::clamp(list->currentRow() + step, 0, list->count() - 1));
                return true;
            }
            // The keypad's "+" in the 提出先 code: the name typed next is registered under the code.
            if (i == 0 && key->key() == Qt::Key_Plus && (key->modifiers() & Qt::KeypadModifier)) {
                if (Val(ImNumber1[0]->text()) != 0) {
                    m_registering = true;
                    ImText1[0]->setFocus();
                }
                return true;
            }
        }
        return QWidget::eventFilter(watched, event);
    }
    if (watched == ImText1[0] && event->type() == QEvent::FocusOut && m_registering &&
        static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        m_registering = false;
        RunGuarded([&] { LotMaster_AddItem(mst_name(0), Val(ImNumber1[0]->text()), ImText1[0]->text()); });
    }
    if (event->type() == QEvent::FocusIn)
        for (QLineEdit *t : ImText1)
            if (watched == t)
                hideList();
    return QWidget::eventFilter(watched, event);
}

bool SI_OPT_006::event(QEvent *event) {
    // Leaving the screen hides the pick list; the list itself taking the activation does not.
    if (event->type() == QEvent::WindowDeactivate)
        QTimer::singleShot(0, this, [this] {
            if (m_pick && !isActiveWindow() && QApplication::activeWindow() != m_pick)
                hideList();
        });
    return QWidget::event(event);
}

void SI_OPT_006::gridCellEntered(int col) {
    // Enter moves down in the rate and price columns of ① to ③ and keeps the cell elsewhere.
    m_grid->SetEditEnterAction(col >= Rate1 && col <= Rate1 + 5 ? kEnterDown : kEnterNone);
}

} // namespace doza
