#pragma once
// The memo-price input screen "メモ価格入力": every lot of the work file's municipality in one grid with
// its memo prices, the ten free items and their settings. The state and the commands are MemoPriceEditor's.
#include <QWidget>
#include <array>
#include <functional>

#include "appraisal/memo/MemoPriceEditor.h"
#include "settings/ui/ListWidgetBox.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;

namespace doza {

class FloatingListGuard;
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
    QListWidget *List1 = nullptr; // the municipality code's pick list

    // The code master of the pick list of input `index`: the work file's municipalities for input 0.
    static QString mst_name(int index);
    // The municipality code input took the focus: its value is remembered and its pick list shown.
    void CodeFocused();
    // A row of the pick list chosen: its code and name go into the input and the name box.
    void pr_fmListBox_ListEnter(int row);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void lineColor(int row);
    void cellStatus(int col, int row);
    void municipalityEntered();
    void listPage(int keyCode);
    void syncControls();

    MemoPriceEditor m_editor;
    bool m_loading = false;
    ListWidgetBox m_listBox{List1};
    FloatingListGuard *m_listGuard = nullptr;
    QString m_listPath;      // the master of the open pick list; empty when none is open
    QString m_focusCode;     // the code input's value when it took the focus
};

void RegisterSI_03();

} // namespace doza
