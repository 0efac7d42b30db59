#pragma once
// The lot-setting screen "評価宅地設定（親子設定）": which register lots are evaluated and how they hang
// together as parents and children. The form binds its two grids and buttons to LotTreeEditor, which keeps
// the state and writes SI_04.MDB.
#include <QVariantList>
#include <QWidget>
#include <array>
#include <functional>

#include "lots/LotTreeEdit.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace doza {

class SpreadWidget;

class SI_04 : public QWidget {
    Q_OBJECT
public:
    explicit SI_04(QWidget *parent = nullptr);

    Q_INVOKABLE void Disp();

    LotTreeEditor &editor() { return m_editor; }
    // Runs a tool by ID as the toolbar and the popup menu do.
    void RunTool(const QString &toolId);
    // Shows a tab: 0 親子設定, 1 宅地選択.
    void SelectTab(int index);
    QAction *tool(const QString &toolId) const;

    // What closing the screen shows again (the main menu); set by the program's screen registry.
    static void SetReturnToMenu(std::function<void()> show);

    std::array<QPushButton *, 2> SSCommand1{};
    std::array<QWidget *, 2> SSPanel1{};
    std::array<QPushButton *, 3> CSCmdBtn1{}; // 1 全ON, 2 全OFF
    SpreadWidget *vaSpread1 = nullptr;        // unset lots
    SpreadWidget *vaSpread2 = nullptr;        // the tree
    QLabel *Label1_3 = nullptr;
    QMenu *popup = nullptr; // "ID_編集"

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void followEditor();
    void unsetClicked(int row);
    void placeMassLabel();

    LotTreeEditor m_editor;
    int m_lastUnsetRow = 0;
    bool m_refusing = false;
    QLabel *m_massNote = nullptr;  // Label1(2)
    QLabel *m_massLabel = nullptr; // Label1(5), over the blank of Label1(2)
};

void RegisterSI_04();

} // namespace doza
