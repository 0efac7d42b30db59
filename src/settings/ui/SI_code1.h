#pragma once
// "固評コード": the five code masters in a list on the left, the entries of the one shown in a grid on the
// right, and above the grid the prefecture of the per-prefecture kinds and the take-over from the appraisal
// system. What the grid shows is saved when another kind or prefecture is chosen and when the window closes.
#include <QVector>

#include "settings/ChoiceMasters.h"
#include "settings/CodeMasterEditor.h"
#include "settings/ui/CodeMasterScreen.h"

namespace doza {

class SI_code1 : public CodeMasterScreen, public ListBoxOwner {
    Q_OBJECT
public:
    explicit SI_code1(QWidget *parent = nullptr);

    // Opens the editor modally: n = 4 on the appraisers, anything else on kind 1.
    Q_INVOKABLE void Disp(int n);
    // What Disp does before it shows the window.
    void Open(int n);
    // Saves the kind shown and shows kind k (1 to 5).
    void SwitchKind(int kind);
    void ToolClick(const QString &id) override;

    // Takes the prefecture's list of the kind (3 or 4) over from the appraisal system into the grid.
    Q_INVOKABLE void kan_mst1_get(int kind);
    // The name box of a code input (0 for 0, -1 for none).
    int SI_ListInNo(int index) const { return index == 0 ? 0 : -1; }
    // After Enter in the prefecture input: to the code grid when the input holds a code other than 0.
    void SI_SetFocus(const QString &controlName, int index, int keyCode);

    void ImNumber1_GotFocus(int index) override;
    void ImNumber1_KeyDown(int index, int keyCode) override;
    void List1_DblClick() override;
    // The take-over button and the disc import.
    void CSCmdBtn1_Click(int index) override;
    void Command1_Click(int index) override;

    // The grid as rows of cell texts, and the reverse (the disc import fills the grid this way).
    CodeGridRows GridRows() const;
    void SetGridRows(const CodeGridRows &rows);
    // Writes the grid into the file of the kind and prefecture it shows.
    void SaveGrid();

    int CurrentKind() const { return m_kind; }
    QGroupBox *Frame2() const { return m_frame; }

    // The prefecture list as the code-master filler sees it.
    void ClearList() override;
    void AddListItem(const QString &text, qint32 rowNo) override;
    void HideList() override;
    void SetListBackColor(QRgb color) override;

protected:
    void saveShown() override { SaveGrid(); }
    void showEvent(QShowEvent *event) override;

private:
    void setupGrid();
    void loadKind(int mode);
    void showKindPanels();
    void sortRows(int last, const std::vector<CodeRowSortKey> &keys);
    void baseReload() override;
    void clearPersonalData();
    void backup() override;
    void restore() override;
    void prefEntered();
    bool perPrefecture() const;

    int m_kind = 1;
    // The kind and prefecture whose file the grid holds (kind 0: nothing loaded yet, nothing to save).
    int m_gridKind = 0;
    int m_gridPref = 0;
};

// Puts the editor into the form registry (it also registers itself when its file is linked in).
void RegisterSI_code1();

} // namespace doza
