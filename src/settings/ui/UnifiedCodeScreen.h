#pragma once
// What the two unified code screens share: the lists on the left, the codes of the list shown on the right
// (50 rows of code, 内容, 鑑定評価書等 and 官報公示), and the notice that these are the ministry's codes. The
// screens open without waiting; the list shown is saved when another list is chosen and when the screen
// closes. The twins differ only in their caption, their lists and the file of a list.
#include <QDialog>
#include <QMap>
#include <functional>

#include "controls/FocusOrder.h"
#include "settings/unifiedcodes/UnifiedCodeLists.h"

class QAction;
class QMenuBar;
class QToolBar;

namespace doza {

class GridModel;
class SpreadWidget;

class UnifiedCodeScreen : public QDialog {
    Q_OBJECT
public:
    ~UnifiedCodeScreen() override;

    // Shows the list of a row in the code grid; basic reads the basic master's copy instead of the user's
    // file (a copy that cannot be read leaves the grid as it is).
    void kan_code_get(int listNo, bool basic);
    // Writes the code grid into the user's file of that list.
    void kan_code_put(int listNo);
    // Makes the unified code folder and the list's file when missing.
    void kan_code_init(int listNo);
    // The first activation: list 1 shown, the focus on the code grid (once).
    void Form_Activate();
    // A toolbar or menu command by its tool ID; unknown IDs do nothing.
    void ToolClick(const QString &id);

    // The list the user last moved to (0 until the first move), and the list the code grid holds.
    int CurrentList() const { return m_listNo; }
    int ShownList() const { return m_shown; }
    SpreadWidget *vaSpread1() const { return m_list; }
    SpreadWidget *vaSpread2() const { return m_grid; }
    QAction *Tool(const QString &id) const { return m_tools.value(id); }
    QMenuBar *MenuBar() const { return m_menuBar; }

protected:
    UnifiedCodeScreen(UnifiedCodeSet set, const QString &formName, const QString &caption, QWidget *parent);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void setUpListGrid();
    void listRowChosen(int row);
    int listRows() const;

    UnifiedCodeSet m_set;
    QString m_caption;
    SpreadWidget *m_list;
    SpreadWidget *m_grid;
    QToolBar *m_toolBar;
    QMenuBar *m_menuBar;
    QMap<QString, QAction *> m_tools;
    ClsIME m_ime;
    int m_listNo = 0;
    int m_shown = 0;
    bool m_activated = false;
    bool m_loading = false;
    bool m_closed = false;
};

// The screen of that name when one is loaded, brought to the front; else a new one from `make`. Each twin
// is one window: opening it again shows the one already open.
QWidget *SingleUnifiedCodeScreen(const QString &formName, const std::function<QWidget *()> &make);

} // namespace doza
