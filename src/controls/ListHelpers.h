#pragma once
// Shared operations on list boxes and combo boxes. Both kinds are reached through ListControl, which gives
// them the common members (ListIndex, ListCount, List, ItemData, Clear, AddItem); the item data lives in
// Qt::UserRole as a 32-bit integer.
#include <QString>

#include "common/ListValues.h"

class QComboBox;
class QEvent;
class QListWidget;

namespace doza {

class ListControl {
public:
    ListControl(QComboBox *combo) : m_combo(combo) {}
    ListControl(QListWidget *list) : m_list(list) {}

    bool isNull() const { return !m_combo && !m_list; }
    // -1 when nothing is selected.
    int listIndex() const;
    // -1 clears the selection.
    void setListIndex(int index);
    int listCount() const;
    QString list(int index) const;
    qint32 itemData(int index) const;
    void clear();
    void addItem(const QString &text, qint32 data = 0);

private:
    QComboBox *m_combo = nullptr;
    QListWidget *m_list = nullptr;
};

// The 行番号 of the master record a filler gave row `row` of a list (ListBoxOwner, PickListTarget): what a
// pick looks up, never the row's position. 0 for a row of another source or no row.
qint32 ListRecordNo(QListWidget *list, int row);

// PageUp (33) moves the current row of a pick list `step` rows towards its end, PageDown (34) towards its
// start, as the pick lists beside number inputs have always done; an empty list stays as it is.
void ListPageRow(QListWidget *list, int keyCode, int step);
// A key press as a number input with a pick list beside it takes it: 33 PageUp, 34 PageDown, 13 Enter;
// 0 for any other key or event.
int PickListKeyCode(const QEvent *event);

// Data of the selected item; 0 when nothing is selected.
qint32 ListSelectedItemData(ListControl control);
// Text of the selected item; empty when nothing is selected.
QString ListSelectedText2(ListControl control);
// Clears the selection, then selects the first item whose text equals the text exactly.
void Combo_SelectText2(ListControl control, const QString &text);
// Empty text: clears the selection. Otherwise selects the first item whose data equals the leading number
// of the text (0 for a non-number); no match leaves nothing selected.
void Combo_SelectItemData(ListControl control, const QString &numberText);

// Empties the box and adds the option texts of the find dialog with their codes as item data.
void FillSearchAreaCombo(ListControl control);
void FillSearchDirectCombo(ListControl control);

} // namespace doza
