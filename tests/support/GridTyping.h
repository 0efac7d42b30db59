#pragma once
// Entering a grid cell as the user does: the cell made active, its editor opened, the text typed key by key or
// handed over as one confirmed conversion, then Enter.
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "support/WidgetKeys.h"

namespace doza::test {

enum class Entry { Typed, Converted };

inline void EnterIntoCell(SpreadWidget *view, int col, int row, const QString &text, Entry how = Entry::Typed) {
    GridModel *g = view->grid();
    g->SetActiveCell(col, row);
    view->edit(g->index(row - 1, col - 1));
    auto *editor = qobject_cast<QLineEdit *>(view->activeEditor());
    ASSERT_NE(editor, nullptr) << col << "," << row;
    if (how == Entry::Typed)
        TypeInto(editor, text);
    else
        CommitInto(editor, text);
    PressEnter(editor);
    QCoreApplication::processEvents();
}

// True when the editor of the cell, once it has the focus, takes keys with the input method off.
inline bool CellEditorTakesKeysWithoutInputMethod(SpreadWidget *view, int col, int row) {
    view->setFocus();
    view->edit(view->grid()->index(row - 1, col - 1));
    QWidget *editor = view->activeEditor();
    if (!editor)
        return false;
    editor->setFocus();
    QApplication::processEvents();
    return !editor->testAttribute(Qt::WA_InputMethodEnabled);
}

} // namespace doza::test
