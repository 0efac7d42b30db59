#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcutEvent>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

#include "controls/OpenEditors.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "support/GridTyping.h"
#include "support/WidgetKeys.h"

namespace doza {
namespace open_editors_test {

// A screen as they are built: a grid with a frozen column, a plain table and a spin box, a toolbar tool, a
// button and a shortcut that each read what the inputs hold, and a close that reads them too.
class Screen : public QWidget {
public:
    Screen() {
        auto *layout = new QVBoxLayout(this);
        auto *bar = new QToolBar(this);
        tool = bar->addAction(QStringLiteral("保存"));
        QObject::connect(tool, &QAction::triggered, this, [this] { read(); });
        layout->addWidget(bar);
        grid = new SpreadWidget(this);
        grid->grid()->SetMaxCols(3);
        grid->grid()->SetMaxRows(3);
        grid->grid()->SetColsFrozen(1);
        layout->addWidget(grid);
        table = new QTableWidget(2, 2, this);
        layout->addWidget(table);
        spin = new QSpinBox(this);
        spin->setRange(0, 999);
        spin->setKeyboardTracking(false);
        layout->addWidget(spin);
        button = new QPushButton(QStringLiteral("計算"), this);
        QObject::connect(button, &QPushButton::clicked, this, [this] { read(); });
        layout->addWidget(button);
        shortcut = new QAction(this);
        shortcut->setShortcut(QKeySequence(Qt::Key_F5));
        addAction(shortcut);
        QObject::connect(shortcut, &QAction::triggered, this, [this] { read(); });
        resize(600, 500);
    }
    QToolButton *toolButton() const {
        return qobject_cast<QToolButton *>(static_cast<QToolBar *>(layout()->itemAt(0)->widget())->widgetForAction(tool));
    }
    void read() {
        seen = QStringList{grid->grid()->GetText(1, 1), grid->grid()->GetText(2, 1),
                           table->item(0, 0) ? table->item(0, 0)->text() : QString(), QString::number(spin->value())};
    }

    SpreadWidget *grid;
    QTableWidget *table;
    QSpinBox *spin;
    QPushButton *button;
    QAction *tool;
    QAction *shortcut;
    QStringList seen;

protected:
    void closeEvent(QCloseEvent *event) override {
        read();
        QWidget::closeEvent(event);
    }
};

// Opens an editor in the grid and in the table and types into each, leaving both open.
void TypeEverywhere(Screen &s) {
    test::TypeIntoCell(s.grid, 2, 1, QStringLiteral("台原"));
    s.table->setItem(0, 0, new QTableWidgetItem);
    s.table->setCurrentCell(0, 0);
    s.table->editItem(s.table->item(0, 0));
    auto *editor = qobject_cast<QLineEdit *>(s.table->indexWidget(s.table->currentIndex()));
    ASSERT_NE(editor, nullptr);
    test::TypeInto(editor, QStringLiteral("長町"));
}

// Every way the user starts a command or closes the screen takes what is still being typed first: the grid's cell
// (its frozen part ended by the grid itself), a plain table's cell and a spin box's text.
TEST(OpenEditors, EveryCommandAndTheCloseTakeWhatIsStillBeingTyped) {
    const std::vector<std::pair<const char *, std::function<void(Screen &)>>> ways{
        {"toolbar tool", [](Screen &s) { test::ClickAsUser(s.toolButton()); }},
        {"button", [](Screen &s) { test::ClickAsUser(s.button); }},
        {"shortcut",
         [](Screen &s) {
             QShortcutEvent event(QKeySequence(Qt::Key_F5), 0);
             QCoreApplication::sendEvent(s.shortcut, &event);
         }},
        {"menu by the keyboard",
         [](Screen &s) {
             QMenu menu(&s);
             menu.addAction(s.tool);
             menu.popup(s.mapToGlobal(QPoint(10, 10)));
             menu.setActiveAction(s.tool);
             test::PressKey(&menu, Qt::Key_Return);
         }},
        {"close", [](Screen &s) { s.close(); }},
    };
    for (const auto &[name, trigger] : ways) {
        Screen s;
        s.show();
        TypeEverywhere(s);
        trigger(s);
        EXPECT_EQ(s.seen, (QStringList{"", "台原", "長町", "0"})) << name;
        EXPECT_EQ(s.grid->activeEditor(), nullptr) << name;
    }
    // The frozen column's own editor, and a spin box being typed, before a toolbar tool.
    Screen s;
    s.show();
    s.activateWindow();
    test::TypeIntoCell(s.grid, 1, 2, QStringLiteral("凍結"));
    test::ClickAsUser(s.toolButton());
    EXPECT_EQ(s.grid->grid()->GetText(1, 2), "凍結");
    s.spin->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), s.spin);
    {
        test::TypeInto(s.spin->findChild<QLineEdit *>(), QStringLiteral("42"));
        EXPECT_EQ(s.spin->value(), 0);
        test::ClickAsUser(s.toolButton());
        EXPECT_EQ(s.seen.value(3), "42");
    }
}

// What belongs to the edit does not end it: a press on the grid's own scroll bar, a menu dropped from the editor.
TEST(OpenEditors, APressWithinTheGridLeavesItsEditorOpen) {
    Screen s;
    s.show();
    test::TypeIntoCell(s.grid, 2, 1, QStringLiteral("台原"));
    test::ClickAsUser(s.grid->verticalScrollBar());
    EXPECT_NE(s.grid->activeEditor(), nullptr);
    EXPECT_EQ(s.grid->grid()->GetText(2, 1), "");
    EndOpenEditors(&s);
    EXPECT_EQ(s.grid->activeEditor(), nullptr);
    EXPECT_EQ(s.grid->grid()->GetText(2, 1), "台原");
}

} // namespace open_editors_test
} // namespace doza
