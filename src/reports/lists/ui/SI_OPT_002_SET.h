#pragma once
// The income check settings dialog "設定" (収益還元法適用数値検討): the ranges of each use, kept in the work
// folder with initial values in the template folder, and the income check of the caller's cases.
#include <QDialog>
#include <QVariantList>
#include <array>

#include "grid/GridModel.h"
#include "reports/lists/IncomeCheck.h"
#include "reports/lists/IncomeCheckRanges.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace doza {

class SpreadWidget;
class frmListBox;

class SI_OPT_002_SET : public QDialog {
    Q_OBJECT
public:
    explicit SI_OPT_002_SET(QWidget *parent = nullptr);
    ~SI_OPT_002_SET() override;

    // (caller, use hint) from the menu; (caller, use hint, IncomeCheckSource) from the income list;
    // (caller, use hint, 管理１, 管理２) from the case card. Shows the dialog modally; 1 after a save-and-close,
    // else 2.
    Q_INVOKABLE int Disp(const QVariantList &arguments);
    // Steps before the modal show: caller, use list, the hinted use.
    void Prepare(const IncomeCheckSource &source, const QString &useHint);

    // The commands of the toolbar and menus by tool ID, and the buttons.
    void ToolClick(const QString &id);
    void ShowPage(int page);
    // Picks a use as the use list does; false when the current use could not be saved.
    bool SelectUse(const QString &use);
    // "チェック開始": fromFooter switches to the check page first.
    void StartCheck(bool fromFooter);
    // "印刷" on the check page.
    void PrintCheckList();
    // "印刷" on the settings page.
    void PrintDialogCopy();
    // One line into the check list.
    void Check_Msg_IN(const QString &text);
    // Enter in a grid.
    void StepToNextInput(RangeGrid grid);
    // The pick list for the rent grid's new active cell; the pick of a line.
    void ShowCodePickList(int col, int row);
    void ApplyCodePick(const QString &line);

    int resultCode() const { return m_result; }
    IncomeCheckSettings &settings() { return m_settings; }

    GridModel checkList;
    QComboBox *cboUse;
    std::array<QPushButton *, 2> cmdTab; // "　設定値", "　 チェック"
    QStackedWidget *pages;
    QScrollArea *scrSettings;
    SpreadWidget *spdRent;
    SpreadWidget *spdLife;
    SpreadWidget *spdCost;
    SpreadWidget *spdCheck;
    QPushButton *cmdPrintCopy;  // settings page "印刷"
    QPushButton *cmdCheckPage;  // check page "チェック開始"
    QPushButton *cmdPrintCheck; // check page "印刷"
    QPushButton *cmdCheck;      // footer "チェック開始"
    QPushButton *cmdClose;      // "閉じる"
    QLabel *lblProgress;
    QProgressBar *Meter;
    frmListBox *pickList;

protected:
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void buildMenus(QVBoxLayout *root);
    void closeSaving();
    void openFilesScreen(const QString &name);
    void showUse(const QString &use);
    SpreadWidget *view(RangeGrid grid) const;

    IncomeCheckSettings m_settings;
    IncomeCheckSource m_source;
    int m_result = 2;
    int m_pickColumn = 0;
};

// Registers the dialog "SI_OPT_002_SET" by name.
void RegisterSI_OPT_002_SET();

} // namespace doza
