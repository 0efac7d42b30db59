#pragma once
// "協会フォマット作成ウィザード": the appraisers' association files "HYOUTAKU_10.TXT" to "HYOUTAKU_40.TXT" of the
// marked parent lots of the open work file, written into the work folder and copied to a chosen folder as often
// as asked. Four steps: the destination and copies, bulk or step by step, the marks, the start.
#include <map>

#include "backup/wizards/ui/WizardFrame.h"

class QCheckBox;
class QShowEvent;
class QToolBar;

namespace doza {

class AppraiserPick;
class GridModel;
class SpreadWidget;

class CSVout11 : public WizardFrame {
    Q_OBJECT
public:
    static constexpr const char *kFormName = "CSVout11";

    explicit CSVout11(QWidget *parent = nullptr);
    ~CSVout11() override;

    // Shows step 1, then the wizard modally; returns when it closes.
    Q_INVOKABLE void Disp();

    GridModel &lots() const;
    // 一括処理: step 4, then on Yes every lot marked and the run started.
    void ikkatu();
    // 0 全On, 1 全Off, 8 評価員On.
    void CSCmdBtn1_Click(int index);
    // MarkedCount = the marked rows.
    int MAIN_BAN();
    // The folder window of the destination (cmdExp(0), フォルダ表示).
    void ShowDestinationFolder();
    // The appraiser code of ImText1(0) (its Tag).
    QString appraiserCode() const { return m_appraiserTag; }

    // Step 1.
    QLineEdit *ImTxtDrive;
    QPushButton *Command1;
    QPushButton *cmdExp_0;
    QLineEdit *ImNumber1_1; // 作成部数
    // Step 2: 2 一括処理, 4 ステップ処理; step 4: 5 フォルダ表示.
    std::map<int, QPushButton *> CSCmdBtn2;
    // Step 3.
    SpreadWidget *ssHyotaku;
    QLineEdit *ImNumber1_0; // prefecture number of the appraiser master
    QLineEdit *ImText1_0;   // appraiser name
    AppraiserPick *pick;    // their pick list
    std::map<int, QPushButton *> CSCmdBtn1;
    // Step 4.
    QLabel *SSPanel3_0;
    QCheckBox *SSCheck1_0; // 項目名も出力する
    QWidget *sspTools;
    // Header and tools.
    QLabel *ImText2_0; // the open work file's title
    QToolBar *SSActiveToolBars1;

    int MarkedCount = 0;

protected:
    bool CheckWizardStep(int step) override;
    int StepOfCheck(int check) const override;
    void enteringStep(int step) override;
    QString completionText() const override;
    void REST_START() override;
    void showEvent(QShowEvent *event) override;
    void closing() override;

private:
    QString m_appraiserTag;
    bool m_firstActivation = false;
    bool m_failed = false; // the last run's files were not all made
    QString m_skippedNote;  // the lots the last run left out, told with its completion
};

void RegisterCSVout11();

} // namespace doza
