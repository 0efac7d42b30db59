/*
 * Builds a hidden list owned by the screen; a double click hands the item's row, not the item, to
 * the callback inside RunGuarded.
 */
#include "settings/ui/ListWidgetBox.h"

#include "controls/ToolBars.h"

namespace doza {

QListWidget *NewOwnPickList(QWidget *screen, const std::function<void(int row)> &chosen) {
    auto *list = new QListWidget(screen);
    list->setObjectName(QStringLiteral("List1"));
    list->hide();
    list->installEventFilter(screen);
    QObject::connect(list, &QListWidget::itemDoubleClicked, screen,
                     [list, chosen](QListWidgetItem *item) { RunGuarded([&] { chosen(list->row(item)); }); });
    return list;
}

} // namespace doza
