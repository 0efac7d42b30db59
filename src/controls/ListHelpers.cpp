/*
 * Puts combo boxes and list widgets behind one interface and builds the selection, paging and
 * filling helpers on it. A ListControl call goes to whichever pointer was set at construction;
 * with both null, reads give -1, 0 or empty text and writes do nothing. It does not own the
 * widget, so a copy passed by value acts on the same box.
 */
#include "controls/ListHelpers.h"

#include <QComboBox>
#include <QKeyEvent>
#include <algorithm>
#include <QListWidget>

#include "platform/text/VbText.h"

namespace doza {

int ListControl::listIndex() const {
    if (m_combo)
        return m_combo->currentIndex();
    return m_list ? m_list->currentRow() : -1;
}

void ListControl::setListIndex(int index) {
    if (m_combo) {
        m_combo->setCurrentIndex(index);
    } else if (m_list) {
        // listIndex reads the current row, not the selection, so both are reset for an index out
        // of range.
        if (index < 0 || index >= m_list->count()) {
            m_list->clearSelection();
            m_list->setCurrentRow(-1);
        } else {
            m_list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        }
    }
}

int ListControl::listCount() const {
    if (m_combo)
        return m_combo->count();
    return m_list ? m_list->count() : 0;
}

QString ListControl::list(int index) const {
    if (m_combo)
        return m_combo->itemText(index);
    if (m_list) {
        const QListWidgetItem *item = m_list->item(index);
        return item ? item->text() : QString();
    }
    return {};
}

qint32 ListControl::itemData(int index) const {
    if (m_combo)
        return m_combo->itemData(index).toInt();
    if (m_list) {
        const QListWidgetItem *item = m_list->item(index);
        return item ? item->data(Qt::UserRole).toInt() : 0;
    }
    return 0;
}

void ListControl::clear() {
    if (m_combo)
        m_combo->clear();
    else if (m_list)
        m_list->clear();
}

void ListControl::addItem(const QString &text, qint32 data) {
    if (m_combo) {
        m_combo->addItem(text, data);
    } else if (m_list) {
        // The data is set before the list takes ownership of the item, so whoever is told of the
        // new row can already read it.
        auto *item = new QListWidgetItem(text);
        item->setData(Qt::UserRole, data);
        m_list->addItem(item);
    }
}

qint32 ListRecordNo(QListWidget *list, int row) {
    return row >= 0 && list && row < list->count() ? ListControl(list).itemData(row) : 0;
}

void ListPageRow(QListWidget *list, int keyCode, int step) {
    if (!list || list->count() == 0)
        return;
    // Without a current row, paging counts from row 0. With 25 rows and a step of 10, PageUp goes
    // from row 20 to 24 and PageDown from row 4 to 0.
    const int at = std::max(0, list->currentRow());
    if (keyCode == 33)
        list->setCurrentRow(std::min(list->count() - 1, at + step));
    else if (keyCode == 34)
        list->setCurrentRow(std::max(0, at - step));
}

int PickListKeyCode(const QEvent *event) {
    if (event->type() != QEvent::KeyPress)
        return 0;
    switch (static_cast<const QKeyEvent *>(event)->key()) {
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    default:
        return 0;
    }
}

// An item whose data is 0 gives the same result as no selection; listIndex tells them apart.
qint32 ListSelectedItemData(ListControl control) {
    const int i = control.listIndex();
    return i < 0 ? 0 : control.itemData(i);
}

QString ListSelectedText2(ListControl control) {
    const int i = control.listIndex();
    return i < 0 ? QString() : control.list(i);
}

void Combo_SelectText2(ListControl control, const QString &text) {
    // A combo box already on the match still passes through -1, so its index change is signalled
    // twice.
    control.setListIndex(-1);
    for (int i = 0; i < control.listCount(); ++i) {
        if (control.list(i) == text) {
            control.setListIndex(i);
            return;
        }
    }
}

void Combo_SelectItemData(ListControl control, const QString &numberText) {
    control.setListIndex(-1);
    if (numberText.isEmpty())
        return;
    const double wanted = Val(numberText);
    for (int i = 0; i < control.listCount(); ++i) {
        // Compared as doubles, so 2.5 matches no item instead of being cut to 2.
        if (control.itemData(i) == wanted) {
            control.setListIndex(i);
            return;
        }
    }
}

namespace {

void fillOptions(ListControl control, QString (*text)(int)) {
    control.clear();
    // The codes 0 and 1 are added in order to an emptied box, so each row index equals its code.
    for (int code = 0; code <= 1; ++code)
        control.addItem(text(code), code);
}

} // namespace

void FillSearchAreaCombo(ListControl control) {
    fillOptions(control, &SearchAreaText);
}

void FillSearchDirectCombo(ListControl control) {
    fillOptions(control, &SearchDirectText);
}

} // namespace doza
