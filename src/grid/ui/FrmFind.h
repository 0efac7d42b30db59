#pragma once
// The find dialog of the grid screens ("検索"): a search text, the area (active column or whole grid), the
// direction and exact match. Each "次を検索(&O)" calls back the screen that opened it, which searches its
// own grid. The options are kept in "QvSystem.ini" of a folder the caller names and written when the
// dialog is unloaded (destroyed).
#include "grid/ui/ResultDialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace doza {

class FrmFind;

// What a screen that opens the find dialog offers.
class FindCaller {
public:
    virtual ~FindCaller() = default;
    // Reads the dialog's four properties, searches from the cell after the active one and makes the first
    // hit active (or tells the user that nothing was found).
    virtual void SearchValue(FrmFind &dialog) = 0;
    // Prepares the grid to show its selection while the dialog is open.
    virtual void DispHighlightBar() = 0;
};

class FrmFind : public ResultDialog {
    Q_OBJECT
public:
    explicit FrmFind(QWidget *parent = nullptr);
    ~FrmFind() override;

    // Shows the dialog modally; 1 after a search, 2 after "閉じる(&Q)" (the close box leaves it as it was).
    // A non-empty title replaces the caption "検索".
    int Disp(FindCaller *obFrm, const QString &folder, const QString &title);

    QString SearchString() const;
    int SearchDirect() const; // 0 up, 1 down; 0 when none is chosen
    int SearchArea() const;   // 0 the active column, 1 the whole grid; 0 when none is chosen
    int MatchJyoken() const;  // 1 exact match

    QLineEdit *ImTxt(int index) const { return index == 0 ? m_imTxt : nullptr; }
    QComboBox *Cbo(int index) const { return index == 0 ? m_cboArea : (index == 1 ? m_cboDirect : nullptr); }
    QCheckBox *Chk(int index) const { return index == 0 ? m_chk : nullptr; }
    QPushButton *cmdOK() const { return m_ok; }
    QPushButton *cmdCancel() const { return m_cancel; }

protected:
    void onFirstShown() override;

private:
    QString optionsFile() const;
    void saveOptions();

    QLineEdit *m_imTxt;
    QComboBox *m_cboArea;
    QComboBox *m_cboDirect;
    QCheckBox *m_chk;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    FindCaller *m_caller = nullptr;
    QString m_folder;
    bool m_shown = false;
};

} // namespace doza
