#pragma once
// "固評コード": the five code masters in a list on the left, the entries of the one shown in a grid on the
// right, and above the grid the prefecture of the per-prefecture kinds and the take-over from the appraisal
// system. What the grid shows is saved when another kind or prefecture is chosen and when the window closes.
#include <QDialog>
#include <QMap>
#include <QVector>

#include "controls/FocusOrder.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasterEditor.h"

class QAction;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QToolBar;

namespace doza {

class SpreadWidget;

class SI_code1 : public QDialog, public ListBoxOwner {
    Q_OBJECT
public:
    explicit SI_code1(QWidget *parent = nullptr);

    // Opens the editor modally: n = 4 on the appraisers, anything else on kind 1.
    Q_INVOKABLE void Disp(int n);
    // What Disp does before it shows the window.
    void Open(int n);
    // Saves the kind shown and shows kind k (1 to 5).
    void SwitchKind(int kind);
    // A toolbar or menu command by its tool ID; unknown IDs do nothing.
    void ToolClick(const QString &id);

    // Takes the prefecture's list of the kind (3 or 4) over from the appraisal system into the grid.
    Q_INVOKABLE void kan_mst1_get(int kind);
    // The lookup master of a code input: the prefecture master for input 0, none otherwise.
    void mst_name(int index);
    QString LookupMaster() const { return m_lookupMaster; }
    // The name box of a code input (0 for 0, -1 for none).
    int SI_ListInNo(int index) const { return index == 0 ? 0 : -1; }
    // After Enter in the prefecture input: to the code grid when the input holds a code other than 0.
    void SI_SetFocus(const QString &controlName, int index, int keyCode);

    // The prefecture input's events (key codes as the keyboard gives them: 13 Enter, 33 Page Up, 34 Page Down).
    void ImNumber1_GotFocus(int index);
    void ImNumber1_KeyDown(int index, int keyCode);
    // Double-click on the current entry of the prefecture list.
    void List1_DblClick();
    // The take-over button, the folder browser and the disc import.
    void CSCmdBtn1_Click(int index);
    void CsCmdRefer_Click();
    void Command1_Click(int index);

    // The grid as rows of cell texts, and the reverse (the disc import fills the grid this way).
    CodeGridRows GridRows() const;
    void SetGridRows(const CodeGridRows &rows);
    // Writes the grid into the file of the kind and prefecture it shows.
    void SaveGrid();

    int CurrentKind() const { return m_kind; }
    int PrefCode() const;
    SpreadWidget *vaSpread1() const { return m_list; }
    SpreadWidget *vaSpread2() const { return m_grid; }
    QLineEdit *ImNumber1(int i) const { return i == 0 ? m_prefCode : nullptr; }
    QLineEdit *ImText1(int i) const { return i == 0 ? m_prefName : nullptr; }
    QListWidget *List1() const { return m_prefList; }
    QWidget *PrefPanel() const { return m_prefPanel; }
    QGroupBox *Frame2() const { return m_frame2; }
    QLineEdit *ImTxtPath() const { return m_path; }
    QPushButton *CsCmdRefer() const { return m_refer; }
    QPushButton *CSCmdBtn1(int i) const { return i == 0 ? m_import : nullptr; }
    QPushButton *Command1(int i) const { return i == 0 ? m_disc : nullptr; }
    QAction *Tool(const QString &id) const { return m_tools.value(id); }

    // The prefecture list as the code-master filler sees it.
    void ClearList() override;
    void AddListItem(const QString &text) override;
    void HideList() override;
    void SetListBackColor(QRgb color) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupGrid();
    void loadKind(int mode);
    void showKindPanels();
    void sortRows(int last, const std::vector<CodeRowSortKey> &keys);
    void insertRow();
    void deleteRows();
    void baseReload();
    void clearPersonalData();
    void backup();
    void restore();
    void prefEntered();
    bool perPrefecture() const;

    SpreadWidget *m_list;
    SpreadWidget *m_grid;
    QToolBar *m_toolBar;
    QMap<QString, QAction *> m_tools;
    QMenu *m_sortMenu;
    QWidget *m_prefPanel;
    QLineEdit *m_prefCode;
    QLineEdit *m_prefName;
    QListWidget *m_prefList;
    QGroupBox *m_frame2;
    QLineEdit *m_path;
    QPushButton *m_refer;
    QPushButton *m_import;
    QPushButton *m_disc;
    ClsIME m_ime;
    QString m_lookupMaster;
    int m_kind = 1;
    // The kind and prefecture whose file the grid holds (kind 0: nothing loaded yet, nothing to save).
    int m_gridKind = 0;
    int m_gridPref = 0;
    double m_prefOnFocus = 0;
    bool m_loading = false;
    bool m_closed = false;
};

// Puts the editor into the form registry (it also registers itself when its file is linked in).
void RegisterSI_code1();

} // namespace doza
