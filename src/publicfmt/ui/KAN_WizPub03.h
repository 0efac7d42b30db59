#pragma once
// "履歴管理情報作成ウィザード": the viewing history of the transaction cases that the work file's standard lots
// adopt, written into "KOTEI_RIREKI.txt" of the work folder and copied to a chosen folder or drive. The user
// is the appraiser of the title page: he may tick only the cases he viewed himself or that nobody viewed.
#include <map>

#include "backup/wizards/ui/WizardFrame.h"

class QCloseEvent;
class QShowEvent;
class QToolBar;

namespace doza {

class CaseCheckPage;
class GridModel;
class RowRangeTick;
class SpreadWidget;

class KAN_WizPub03 : public WizardFrame {
    Q_OBJECT
public:
    static constexpr const char *kFormName = "KAN_WizPub03";

    explicit KAN_WizPub03(QWidget *parent = nullptr);
    ~KAN_WizPub03() override;

    // Modal; returns when the wizard closes.
    Q_INVOKABLE void Disp();
    // What Disp does before it shows the wizard.
    void Open();

    GridModel &list() const;
    // The Shift range of ticks over the list.
    RowRangeTick *rangeTick() const { return m_range; }
    QString workFolder() const;
    double appraiserNo() const;

    // The history list refilled, then the rows with a viewing-log number ticked.
    void LOAD_DATA();
    // 0 全On, 1 全Off, 5 評価員On, 10 ログ番号On.
    void CSCmdBtn1_Click(int index);
    // A click on the tick of a row: toggled, unless it would tick a row viewed by another appraiser.
    void ToggleListTick(int row);
    void cmdPrintSpd_Click();
    // The folder and drive viewer on the destination (cmdExp(0), フォルダ表示).
    void cmdExp_Click();
    // SelectedCount = the ticked rows.
    int MAIN_BAN();
    bool CreateHistoryFile();
    // The check of the work folder's case file into the check list (step 4, "チェック開始").
    void MAIN_Check();
    bool Check_Break() { return AskBreak(); }
    void Check_Msg_IN(const QString &text);
    void Check_Msg_IN_Err();
    void SetHistoryKind() { CaseKindCode = 20; }

    SpreadWidget *vaSpread1;
    std::map<int, QPushButton *> CSCmdBtn1;
    QPushButton *cmdPrintSpd;
    QLineEdit *ImNumber1_0; // the settings' prefecture code (hidden)
    QLineEdit *ImNumber1_1; // 作成部数
    QLineEdit *ImNumber1_2; // the title page's appraiser number
    QLineEdit *ImText1_0;   // the title page's appraiser name
    QLineEdit *ImText2_0;   // the work file's title
    QLineEdit *ImTxtDrive;
    QPushButton *Command1;
    QPushButton *cmdExp_0;
    QWidget *sspTools;
    QPushButton *CSCmdBtn2_5;
    QLabel *lblFileName;
    // Step 4: the check list vaSpread2 with its commands.
    CaseCheckPage *checkPage;
    QToolBar *SSActiveToolBars1;

    int SelectedCount = 0;
    int CaseKindCode = 0;

protected:
    bool CheckWizardStep(int step) override;
    void enteringStep(int step) override;
    bool leavingStep(int step) override;
    void REST_START() override;
    QString completionText() const override;
    void showEvent(QShowEvent *event) override;
    void closing() override;

private:
    void SI_01_get();

    RowRangeTick *m_range = nullptr;
    bool m_firstActivation = false;
    bool m_failed = false; // the last run's writer failed
};

void RegisterKAN_WizPub03();

} // namespace doza
