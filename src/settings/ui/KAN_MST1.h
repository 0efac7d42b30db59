#pragma once
// "事例コードメンテナンス": the case code masters of the case-master folder in a list on the left, the entries
// of the one shown in a grid on the right, and for the per-prefecture masters the prefecture above the grid.
// What the grid shows is saved when another master or prefecture is chosen, before backup, restore and the CD
// import, and when the window closes; there is no save command.
#include "settings/CaseCodeMasters.h"
#include "settings/ui/CodeMasterScreen.h"

namespace doza {

class KAN_MST1 : public CodeMasterScreen {
    Q_OBJECT
public:
    explicit KAN_MST1(QWidget *parent = nullptr);

    // Opens the screen modally: line 4 on the appraisers, any other line on the eras.
    Q_INVOKABLE void Disp(int line);
    // What Disp does before it shows the window.
    void Open(int line);
    // Saves the master shown and shows master n (1 to 5 and 9).
    void SwitchMaster(int n);
    // Enter in the prefecture code: a changed code gets its name, and a per-prefecture master is loaded again
    // for the code.
    void PrefEntered();
    // Writes the grid into the file of the master and prefecture it was loaded from.
    void kan_mst1_put();
    // Loads master no into the grid (fromBasic: from the basic master, the title left as it is).
    void kan_mst1_get(int no, bool fromBasic = false);

    // The name field of a code field: 0.
    int KAN_ListInNo(int index) const { return index == 0 ? 0 : -1; }
    // After Enter in the prefecture code: to the name field when the code is 0, else it stays.
    void KAN_SetFocus(const QString &controlName, int index, int keyCode);

    void ToolClick(const QString &id) override;
    void ImNumber1_GotFocus(int index) override;
    void ImNumber1_KeyDown(int index, int keyCode) override;
    void List1_DblClick() override;
    // 取込開始 and 国土交通省CD読込.
    void CSCmdBtn1_Click(int index) override;
    void Command1_Click(int index) override;

    int CurrentMaster() const { return m_shown.no; }
    // The master and prefecture whose file the grid holds.
    const CaseMasterGrid &Shown() const { return m_shown; }
    QGroupBox *SiblingFrame() const { return m_frame; }

protected:
    void saveShown() override { kan_mst1_put(); }

private:
    void buildTools();
    void showMasterPanels(int n);
    void reloadActive();
    void reloadPerPrefecture();
    void backup() override;
    void restore() override;
    void baseReload() override;
    void siblingImport();
    int activeRow() const;

    // The master and prefecture whose file the grid holds (no 0: nothing loaded yet, nothing to save).
    CaseMasterGrid m_shown;
};

// Puts the screen into the form registry.
void RegisterKAN_MST1();

} // namespace doza
