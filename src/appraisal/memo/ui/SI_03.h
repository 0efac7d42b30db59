#pragma once
// The memo-price input screen "メモ価格入力": every lot of the work file's municipality in one grid with
// its memo prices, the ten free items and their settings. The state and the commands are MemoPriceEditor's.
#include <QWidget>
#include <array>
#include <functional>

#include "appraisal/memo/MemoPriceEditor.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace doza {

class SpreadWidget;

class SI_03 : public QWidget {
    Q_OBJECT
public:
    explicit SI_03(QWidget *parent = nullptr);

    Q_INVOKABLE void Disp(const QString &lotName = QString(), double lotNo1 = 0, double lotNo2 = 0);

    MemoPriceEditor &editor() { return m_editor; }
    void RunTool(const QString &toolId);
    void SelectTab(int index);
    // Enter in the memo-price grid at the active cell.
    void EnterKey();
    // The free-sort set-up ("自由並替設定").
    void FreeSortSetup();
    QAction *tool(const QString &toolId) const;

    static void SetReturnToMenu(std::function<void()> show);

    QLineEdit *ImNumber1_0 = nullptr;
    QLineEdit *ImText1_0 = nullptr;
    std::array<QPushButton *, 2> SSCommand1{};
    std::array<QWidget *, 2> SSPanel1{};
    SpreadWidget *vaSpread1 = nullptr;
    SpreadWidget *vaSpread2_0 = nullptr;
    QComboBox *Combo1 = nullptr;
    QComboBox *Combo2 = nullptr;
    std::array<QRadioButton *, 3> Option1{};
    std::array<QPushButton *, 8> CSCmdBtn1{};
    std::array<QLineEdit *, 4> Text1{};
    QLabel *StatusBar1 = nullptr;
    QMenu *popup = nullptr; // ID_PopUp

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void lineColor(int row);
    void cellStatus(int col, int row);
    void municipalityEntered();
    void syncControls();

    MemoPriceEditor m_editor;
    bool m_loading = false;
};

void RegisterSI_03();

} // namespace doza
