#pragma once
// "公的評価フォーマット作成": writes the ticked cases of one kind of the open work file into the exchange file
// of the national public-evaluation format in the work folder, then copies it to the chosen folder or drive
// once per copy asked for. Five steps: the kind, the cases, the destination, the start, the check of the file.
#include <array>

#include "backup/wizards/ui/WizardFrame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolBar;

namespace doza {

class AppraiserPick;
class CaseCheckPage;
class GridModel;
class SpreadWidget;

class KAN_WizPub01 : public WizardFrame {
    Q_OBJECT
public:
    explicit KAN_WizPub01(QWidget *parent = nullptr);
    ~KAN_WizPub01() override;

    // Kind option 0 (transaction cases) or 4 (rental cases); modal.
    Q_INVOKABLE void Disp(int nOption);
    // What Disp does before the wizard is shown.
    void Open(int nOption);

    // SelectedCount: the ticked rows of the list.
    int MAIN_BAN();
    // The stop request, confirmed by the user: true ends the writer.
    bool CheckAbortRequest() { return AskBreak(); }
    // The kind from the options: CaseKindCode, CaseKindName, CaseDbPath, the display orders.
    void SelectCaseKind();
    // A click on a kind option.
    void ChangeCaseKind();
    // Every case of the kind, sorted (entering step 2, "再表示").
    void LOAD_DATA();
    void SortCaseList();
    // "抽出".
    void cmdSelect_Click();
    // 0 "全On", 1 "全Off", 2 "再表示", 5 "評価員On", 8 "採用On", 9 "反転".
    void CSCmdBtn1_Click(int index);
    // The current row of the list moved from one row to another.
    void ListRowChanged(int rowLeft, int rowEntered);
    // A click on the tick cell of a row, with the keyboard modifiers held.
    void ListTickClick(int row, Qt::KeyboardModifiers modifiers);
    // The folder viewer (cmdExp(0) and "フォルダ表示").
    void ShowDestinationFolder();
    // The toolbar: "ID_戻る" closes; other tools do nothing.
    void DoToolCommand(const QString &id);
    // The writer of the kind and what it needs; false when nothing was started.
    bool CreatePublicFiles();
    // The check of the work folder's case file into the check list (step 5, "チェック開始").
    void MAIN_Check();
    bool Check_Break() { return AskBreak(); }
    void Check_Msg_IN(const QString &text);
    void Check_Msg_IN_Err();

    GridModel &list() const;
    int CaseKindCode() const { return m_kindCode; }
    QString CaseKindName() const { return m_kindName; }
    QString CaseDbPath() const { return m_caseDb; }
    int SelectedCount() const { return m_selected; }

    // Step 1.
    std::array<QRadioButton *, 5> SSOption1{}; // 0 and 4 only
    std::array<QLabel *, 2> Label4{};
    // Step 2.
    QComboBox *Combo1;
    SpreadWidget *vaSpread1;
    std::array<QPushButton *, 10> CSCmdBtn1{}; // 0, 1, 2, 5, 8 and 9
    QPushButton *cmdSelect;
    QPushButton *cmdPrintSpd;
    std::array<QLineEdit *, 2> ImNumber1{}; // 0 the prefecture code, 1 the copies
    QLineEdit *ImText1_0;                   // the appraiser name
    AppraiserPick *pick;                    // their pick list
    // Step 3.
    QLineEdit *ImTxtDrive;
    QPushButton *Command1;
    QPushButton *cmdExp_0;
    QCheckBox *SSCheck5;
    // Step 4.
    QWidget *sspTools;
    QPushButton *CSCmdBtn2_5;
    // Step 5: the check list vaSpread3 with its commands.
    CaseCheckPage *checkPage;
    // The open work file's title (hidden).
    QLineEdit *ImText2_0;
    QToolBar *SSActiveToolBars1;

protected:
    bool CheckWizardStep(int step) override;
    void enteringStep(int step) override;
    bool leavingStep(int step) override;
    QString completionText() const override;
    void REST_START() override;
    void showEvent(QShowEvent *event) override;
    void closing() override;

private:
    // A run that found no case database in the work folder: the status line and a box say which file was not made.
    bool nothingMade(const QString &workFolder, const QString &caseDbName, int kind);
    QString columnsSection() const;
    void showTicks();
    void markAppraiserRows();

    int m_kindCode = 0;
    QString m_kindName;
    QString m_caseDb;
    int m_selected = 0;
    int m_rangeStart = 0;
    int m_rangeEnd = 0;
    bool m_firstActivation = false;
};

void RegisterKAN_WizPub01();

} // namespace doza
