#pragma once
// "事例コードメンテナンス": the case code masters of the case-master folder in a list on the left, the entries
// of the one shown in a grid on the right, and for the per-prefecture masters the prefecture above the grid.
// What the grid shows is saved when another master or prefecture is chosen, before backup, restore and the CD
// import, and when the window closes; there is no save command.
#include <QDialog>
#include <QMap>

#include "controls/FocusOrder.h"
#include "settings/CaseCodeMasters.h"

class QAction;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QToolBar;

namespace doza {

class SpreadWidget;

class KAN_MST1 : public QDialog {
    Q_OBJECT
public:
    explicit KAN_MST1(QWidget *parent = nullptr);

    // Opens the screen modally: line 4 on the appraisers, any other line on the eras.
    Q_INVOKABLE void Disp(int line);
    // What Disp does before it shows the window.
    void Open(int line);
    // Saves the master shown and shows master n (1 to 5 and 9).
    void SwitchMaster(int n);
    // A toolbar or menu command by its tool ID; unknown IDs do nothing.
    void ToolClick(const QString &id);
    // Enter in the prefecture code: a changed code gets its name, and a per-prefecture master is loaded again
    // for the code.
    void PrefEntered();
    // Writes the grid into the file of the master and prefecture it was loaded from.
    void kan_mst1_put();
    // Loads master no into the grid (fromBasic: from the basic master, the title left as it is).
    void kan_mst1_get(int no, bool fromBasic = false);

    // The lookup master of a code field: the standard-site prefecture master for field 0, none otherwise.
    void mst_name(int index);
    QString LookupMaster() const { return m_lookupMaster; }
    // The name field of a code field: 0.
    int KAN_ListInNo(int index) const { return index == 0 ? 0 : -1; }
    // After Enter in the prefecture code: to the name field when the code is 0, else it stays.
    void KAN_SetFocus(const QString &controlName, int index, int keyCode);

    // The prefecture code's events (key codes as the keyboard gives them: 13 Enter, 33 Page Up, 34 Page Down).
    void ImNumber1_GotFocus(int index);
    void ImNumber1_KeyDown(int index, int keyCode);
    // Double-click on the current row of the prefecture list.
    void List1_DblClick();
    // 参照(&R), 取込開始 and 国土交通省CD読込.
    void CsCmdRefer_Click();
    void CSCmdBtn1_Click(int index);
    void Command1_Click(int index);

    int CurrentMaster() const { return m_shown.no; }
    int PrefCode() const;
    // The master and prefecture whose file the grid holds.
    const CaseMasterGrid &Shown() const { return m_shown; }
    SpreadWidget *vaSpread1() const { return m_list; }
    SpreadWidget *vaSpread2() const { return m_grid; }
    QLineEdit *ImNumber1(int i) const { return i == 0 ? m_prefCode : nullptr; }
    QLineEdit *ImText1(int i) const { return i == 0 ? m_prefName : nullptr; }
    QLineEdit *ImTxtPath() const { return m_path; }
    QListWidget *List1() const { return m_prefList; }
    QWidget *PrefPanel() const { return m_prefPanel; }
    QGroupBox *SiblingFrame() const { return m_frame; }
    QPushButton *CsCmdRefer() const { return m_refer; }
    QPushButton *CSCmdBtn1(int i) const { return i == 0 ? m_import : nullptr; }
    QPushButton *Command1(int i) const { return i == 0 ? m_disc : nullptr; }
    QAction *Tool(const QString &id) const { return m_tools.value(id); }

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTools();
    void showMasterPanels(int n);
    void reloadActive();
    void reloadPerPrefecture();
    void backup();
    void restore();
    void baseReload();
    void siblingImport();
    int activeRow() const;

    SpreadWidget *m_list;
    SpreadWidget *m_grid;
    QToolBar *m_toolBar;
    QMap<QString, QAction *> m_tools;
    QMenu *m_sortMenu;
    QWidget *m_prefPanel;
    QLineEdit *m_prefCode;
    QLineEdit *m_prefName;
    QListWidget *m_prefList;
    QGroupBox *m_frame;
    QLineEdit *m_path;
    QPushButton *m_refer;
    QPushButton *m_import;
    QPushButton *m_disc;
    ClsIME m_ime;
    QString m_lookupMaster;
    // The master and prefecture whose file the grid holds (no 0: nothing loaded yet, nothing to save).
    CaseMasterGrid m_shown;
    double m_prefOnFocus = 0;
    bool m_loading = false;
    bool m_closed = false;
};

// Puts the screen into the form registry.
void RegisterKAN_MST1();

} // namespace doza
