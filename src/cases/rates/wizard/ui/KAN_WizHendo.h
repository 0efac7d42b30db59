#pragma once
// "月率変動率と時点修正率を一括で計算します": gives the ticked transaction cases of the case data list their
// monthly fluctuation rate and time-correction rate from the rate masters in three steps (the master per
// municipality and land type, a pre-check, the update with its check list) and saves them.
#include <QDialog>
#include <array>

#include "grid/GridModel.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace doza {

class SpreadWidget;
struct BatchTally;

class KAN_WizHendo : public QDialog {
    Q_OBJECT
public:
    explicit KAN_WizHendo(QWidget *parent = nullptr);
    ~KAN_WizHendo() override;

    // Builds the pages from the ticked cases of the data list and shows the wizard modally; true when an update
    // run saved at least one case.
    Q_INVOKABLE bool Disp(const QString &szJireiKubun);
    // What Disp does before it shows the wizard.
    void Open(const QString &szJireiKubun);

    void Wiz_Step(int page);
    bool Wiz_Check(int page);
    int CurrentStep() const { return m_step; }
    bool result() const { return m_result; }
    bool running() const { return m_running; }

    // The price point from the work file's title record (a month of 0 becomes 1).
    void Load_Kakakujiten();
    // The rate-master screen for a row of the area list (0: none).
    void OpenMaster(int row);
    // 事前チェック開始 (false) and 更新開始 (true, after its checks and the question).
    void RunCheck();
    void CmdOK_Click();
    // 印刷開始 (0), プレビュー (1), PDF出力 (2).
    void PrintCheckList(int mode);
    // A check-list line; the first one of a run shows STEP 3.
    void AddCheckLine(const QString &text);

    GridModel &areas() { return m_areas; }   // vaSpread1
    GridModel &checks() { return m_checks; } // vaSpread3

    SpreadWidget *vaSpread1 = nullptr;
    SpreadWidget *vaSpread3 = nullptr;
    std::array<QWidget *, 3> PanWiz{};
    std::array<QLabel *, 11> Label1{};
    QLabel *lblJitenCalcMode = nullptr;
    QCheckBox *Check1 = nullptr; // index 0
    QLineEdit *ImText1 = nullptr; // index 0: era, tag the era number
    std::array<QDoubleSpinBox *, 2> ImNumber1{};
    std::array<QPushButton *, 12> CSCmdBtn1{}; // 0, 6, 7, 10, 11
    QPushButton *CmdOK = nullptr;
    QPushButton *cmdBreak = nullptr;
    QWidget *PanCtl = nullptr;
    QPushButton *CmdBack = nullptr;
    QPushButton *CmdNext = nullptr;
    QPushButton *CmdCancel = nullptr;
    QLineEdit *ImText2 = nullptr; // index 1: the status line

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void run(bool update);
    bool breakCheck();
    void saveMemory();

    GridModel m_areas;
    GridModel m_checks;
    QString m_kind;
    int m_step = 0;
    bool m_stopRequest = false;
    bool m_stopped = false;
    bool m_result = false;
    bool m_running = false;
    bool m_memorySaved = false;
};

// The form factory and the data list's command ID_月率変動率一括代入.
void RegisterKAN_WizHendo();

} // namespace doza
