#pragma once
// Entering a grid cell as the user does: the cell made active, its editor opened, the text typed key by key or
// handed over as one confirmed conversion, then Enter.
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <initializer_list>
#include <utility>
#include <gtest/gtest.h>

#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "support/WidgetKeys.h"

namespace doza::test {

enum class Entry { Typed, Converted };

// The text typed into the cell's editor, which is left open (no Enter yet); the editor, or null.
inline QLineEdit *TypeIntoCell(SpreadWidget *view, int col, int row, const QString &text, Entry how = Entry::Typed) {
    GridModel *g = view->grid();
    g->SetActiveCell(col, row);
    view->edit(g->index(row - 1, col - 1));
    auto *editor = qobject_cast<QLineEdit *>(view->activeEditor());
    EXPECT_NE(editor, nullptr) << col << "," << row;
    if (!editor)
        return nullptr;
    if (how == Entry::Typed)
        TypeInto(editor, text);
    else
        CommitInto(editor, text);
    return editor;
}

inline void EnterIntoCell(SpreadWidget *view, int col, int row, const QString &text, Entry how = Entry::Typed) {
    QLineEdit *editor = TypeIntoCell(view, col, row, text, how);
    ASSERT_NE(editor, nullptr);
    PressEnter(editor);
    QCoreApplication::processEvents();
}

// Enters the cells (column, text) of a row in turn, the last one typed and left open (no Enter yet).
inline void EnterRowLeavingLastOpen(SpreadWidget *view, int row,
                                    std::initializer_list<std::pair<int, QString>> cells) {
    int left = int(cells.size());
    for (const auto &[col, text] : cells) {
        if (--left > 0)
            EnterIntoCell(view, col, row, text);
        else
            TypeIntoCell(view, col, row, text);
    }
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
