#pragma once
// The note over a screen's own list box while its master holds no row, naming the screen that keeps it (as the
// shared pick-list window shows it).
#include <QString>

class QListWidget;

namespace doza {

// Shows `hint` over `list` until the list gets rows or is cleared; an empty hint hides it. The note is the
// list's child "EmptyHint" and follows the list's size.
void ShowListEmptyHint(QListWidget *list, const QString &hint);
// Whether `list` shows no rows but the note.
bool ListShowsEmptyHint(const QListWidget *list);

} // namespace doza
