#pragma once
// The frame of the step wizards (three steps unless told otherwise): a header, one page per step headed "STEP n",
// 戻る / 次へ / ｷｬﾝｾﾙ in the navigation panel, and 開始, which checks every step in order and starts the run;
// during the run 開始 gives way to 中止, which only raises a stop request that the run picks up through
// AskBreak before each item.
#include <QDialog>
#include <QStringList>
#include <functional>
#include <vector>

class QCloseEvent;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace doza {

class WizardFrame : public QDialog {
    Q_OBJECT
public:
    // title: the window title before "　 Step n/N"; headings: the page labels, one per step.
    WizardFrame(const QString &formName, const QString &title, const QString &header, const QStringList &headings,
                QWidget *parent = nullptr);
    ~WizardFrame() override;

    int stepCount() const { return int(PanWiz.size()); }
    // Switches to the page (0 to stepCount() - 1): the title, the page shown, 戻る and 次へ; enteringStep runs first.
    void ShowWizardStep(int step);
    int currentStep() const { return m_step; }
    // 開始: the first incomplete step is shown; otherwise the run, between the button swap and the end message.
    void CmdOK_Click();
    // Lets pending events through; true when 中止 was pressed and the user confirmed the stop.
    bool AskBreak();
    // A run of its own beside the step run (a step's command): 開始 gives way to 中止 and the navigation is
    // locked while `work` runs, without the step checks and the end message. Nothing while a run is going.
    void RunStoppable(const std::function<void()> &work);
    bool stopRequested() const { return m_stop; }
    bool running() const { return m_running; }
    bool closed() const { return m_closed; }

    // The page's content area below its heading.
    QVBoxLayout *pageLayout(int step) const { return m_pageLayouts[size_t(step)]; }

    QLabel *lblHeader;
    std::vector<QWidget *> PanWiz;
    QWidget *PanCtl; // the navigation panel, disabled during a run
    QPushButton *CmdBack;
    QPushButton *CmdNext;
    QPushButton *CmdCancel;
    QPushButton *CmdOK;
    QPushButton *cmdBreak;
    QLineEdit *ImText2_1; // progress text
    QProgressBar *CSMeter1;

protected:
    // A push button of a step page that Enter does not press.
    QPushButton *StepButton(const QString &name, const char *caption);
    // True when the step is complete; otherwise shows the step's message and answers false.
    virtual bool CheckWizardStep(int step) = 0;
    // The page 開始 shows when the check of that index fails: the check's own step unless the wizard's
    // checks run in another order than its pages.
    virtual int StepOfCheck(int check) const { return check; }
    // Called before the page of the step is shown.
    virtual void enteringStep(int) {}
    // 次へ from the step: false keeps the wizard on it (the step has told why).
    virtual bool leavingStep(int) { return true; }
    // The end message of a run that was not stopped; none when empty.
    virtual QString completionText() const;
    // A stop raised by the run itself (a question answered with Cancel).
    void requestStop() { m_stop = true; }
    // The run; picks up the stop request through AskBreak.
    virtual void REST_START() = 0;

    void reject() override;
    // Refused during a run; the first close calls closing(), then the dialog ends.
    void closeEvent(QCloseEvent *event) override;
    // What the wizard keeps for its next opening, saved at its first close.
    virtual void closing() {}

private:
    QString m_title;
    std::vector<QVBoxLayout *> m_pageLayouts;
    int m_step = 0;
    bool m_stop = false;
    bool m_running = false;
    bool m_closed = false;
};

} // namespace doza
