#pragma once
// "ＣＤ取込ウィザード": imports one prefecture's municipalities, appraisers and sections from the checking-system
// disc straight into the case code masters and the standard-site code masters, in three steps (kind and
// format, source folder, start) and one run over the ticked kinds.
#include <QDialog>
#include <array>

#include "settings/CodeMasterEditor.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace doza {

class KAN_WizMST1 : public QDialog {
    Q_OBJECT
public:
    explicit KAN_WizMST1(QWidget *parent = nullptr);

    // prefCode 0: the prefecture of the general settings; kind 3, 4 or 5 ticks that master alone, any
    // other value every kind.
    Q_INVOKABLE void Disp(double prefCode, int kind);
    // What Disp does before it shows the wizard (the prefecture is filled when it is shown).
    void Open(double prefCode, int kind);

    void Wiz_Step(int step);
    bool Wiz_Check(int step);
    // 開始: the checks, then the run.
    void CmdOK_Click();
    // The run over the ticked kinds.
    void cnv_main();
    // Lets pending events through; true when a stop was asked for and confirmed.
    bool Wiz_BreakCheck();

    // The prefecture pick: filled from the case prefecture master and shown when the code gets the focus;
    // a double-click takes the entry.
    void ImNumber1_GotFocus();
    void ImNumber1_Enter();
    void List1_DblClick();
    // 参照.
    void CsCmdRefer_Click();

    int CurrentStep() const { return m_step; }
    double PrefCode() const;

    // The kind boxes by index (3 and 4 are not used).
    std::array<QCheckBox *, 7> Check1{};
    std::array<QRadioButton *, 2> Option1{};
    std::array<QWidget *, 3> PanWiz{};
    QLineEdit *imTextPass;
    QLineEdit *ImNumber1_0;
    QLineEdit *ImText1_0;
    QListWidget *List1;
    QLineEdit *ImTxtPath;
    QPushButton *CsCmdRefer;
    QLabel *Label1_0; // the archive name during the run
    QLabel *lblGuide; // the instructions of step 1
    QPushButton *CmdOK;
    QPushButton *cmdBreak;
    QWidget *PanCtl;
    QLineEdit *ImText2_1; // status
    QPushButton *CmdCancel;
    QPushButton *CmdBack;
    QPushButton *CmdNext;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Wiz_Init();
    void fillPrefecture();
    bool runKind(int box);
    void saveKind(int box, const CodeGridRows &rows);

    double m_prefArg = 0;
    int m_step = 0;
    double m_prefOnFocus = 0;
    bool m_stop = false;
    bool m_stopped = false;
    bool m_prefFilled = false;
    bool m_closed = false;
};

// Puts the wizard into the form registry.
void RegisterKAN_WizMST1();

} // namespace doza
