#pragma once
// "再評価ナビ": leads the appraiser through the preparation of the open work file for a new valuation year,
// step by step; each step page opens other screens or runs an operation on the ticked lots of its register
// grid. The processing choice and the done ticks are kept in the work folder's "SI_Navi.Ini".
#include <QWidget>
#include <array>

#include "grid/GridModel.h"
#include "lots/preparation/PreparationWizard.h"
#include "settings/ChoiceMasters.h"
#include "settings/ui/ListWidgetBox.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolBar;

namespace doza {

class SpreadWidget;

class SI_WizFile : public QWidget {
    Q_OBJECT
public:
    static const QString kFormName;
    explicit SI_WizFile(QWidget *parent = nullptr);
    ~SI_WizFile() override;

    // Shows the wizard modeless at the first open step not yet done; nothing while a screen it opened is up.
    Q_INVOKABLE void Disp();
    // The municipality code master into the shared master path (index 0); the empty text for any other.
    void mst_name(int index);
    // The complete deletion of the ticked lots; the grid is reloaded when lots were deleted.
    void DEL_SI_02();

    void ShowStep(int n);
    void CmdNext_Click();
    void CmdBack_Click();
    // 0 "処理済み全ON", 1 "処理済み全OFF".
    void cmdCheck_Click(int index);
    void SSOption1_Click(int index);
    // The step buttons by index.
    void CSCmdBtn2_Click(int index);
    // 0 "全On", 1 "全Off".
    void CSCmdBtn1_Click(int index);
    void LoadRegisterGrid();
    void GridClicked(int col, int row);
    // Every activation of the window: the grid reloaded.
    void Form_Activate();
    // City boxes and code list.
    void NumberFocused();
    void NumberEntered();
    void ListChosen(int row);
    void ListPageKey(int keyCode);

    int CurrentStep() const { return m_step; }
    bool StepEnabled(int i) const { return m_enabled[size_t(i)]; }
    bool ReentryGuard() const { return m_reentry; }
    QColor MarkerColor(int i) const;
    NaviProgress Progress() const;

    GridModel grid; // vaSpread1

    std::array<QWidget *, kWizardSteps> Shape1{};
    std::array<QLabel *, kWizardSteps> lblStep{};
    std::array<QCheckBox *, kWizardSteps> chkStep{};
    std::array<QWidget *, kWizardSteps> PanWiz{};
    std::array<QRadioButton *, 2> SSOption1{};
    std::array<QPushButton *, 15> CSCmdBtn2{};
    std::array<QPushButton *, 2> CSCmdBtn1{};
    std::array<QPushButton *, 2> cmdCheck{};
    QPushButton *cmdDisplay = nullptr; // 表示
    QPushButton *cmdClose = nullptr;   // 閉じる(&C)
    QPushButton *CmdBack = nullptr;
    QPushButton *CmdNext = nullptr;
    QPushButton *CmdCancel = nullptr;
    QLabel *sspStepPos = nullptr;
    QLabel *LabelMsg1 = nullptr;
    QLineEdit *ImNumber1_0 = nullptr;
    QLineEdit *ImText1_0 = nullptr;
    QListWidget *List1 = nullptr;
    ListWidgetBox m_listBox{List1}; // List1 as the master fillers use it
    SpreadWidget *vaSpread1 = nullptr;
    QToolBar *SSActiveToolBars1 = nullptr;
    QWidget *SSPanel3_0 = nullptr;
    QWidget *sspLeft = nullptr;
    QWidget *PanCtl = nullptr;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    QWidget *buildPage(int i);
    void buildStep5(QWidget *page, class QVBoxLayout *box);
    void ApplyProcessingChoice();
    void LayoutWizard();
    void setMarker(int i, QColor back, QColor text, bool bold);
    double cityNo() const;
    void openScreen(const QString &name, const QVariantList &args, bool modal = false);

    int m_step = 0;
    WizardSteps m_enabled{};
    std::array<QColor, kWizardSteps> m_markers;
    bool m_reentry = false;
    bool m_stepShown = false;
    int m_listOwner = -1;
    QString m_listPath;
    bool m_closed = false;
};

void RegisterSI_WizFile();

} // namespace doza
