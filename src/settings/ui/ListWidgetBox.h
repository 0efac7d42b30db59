#pragma once
// A screen's own list box (a QListWidget) as the master fillers use it: cleared, filled, hidden and coloured,
// white text on the master's colour.
#include <QColor>
#include <QListWidget>
#include <functional>

#include "controls/ListHelpers.h"
#include "settings/ChoiceMasters.h"
#include "settings/ui/ListEmptyHint.h"

namespace doza {

class ListWidgetBox : public ListBoxOwner {
public:
    // The screen's member that holds its list; the screen may build the list after this box is made.
    explicit ListWidgetBox(QListWidget *const &list) : m_list(list) {}

    void ClearList() override { m_list->clear(); }
    void AddListItem(const QString &text, qint32 rowNo) override { ListControl(m_list).addItem(text, rowNo); }
    void HideList() override { m_list->hide(); }
    void SetListBackColor(QRgb color) override {
        m_list->setStyleSheet(QStringLiteral("background-color: %1; color: white;").arg(QColor(color).name()));
    }
    void ShowEmptyHint(const QString &hint) override { ShowListEmptyHint(m_list, hint); }

private:
    QListWidget *const &m_list;
};

// A screen's own pick list "List1", hidden until it is filled and placed, its keys going through the screen's
// event filter: a double click takes a row (`chosen` with its position, guarded as a command), a single click only
// selects it, so that a click meant for what the list covers never becomes a value.
QListWidget *NewOwnPickList(QWidget *screen, const std::function<void(int row)> &chosen);

} // namespace doza
