#pragma once
// The area-difference balance review screens: "SI_OPT_010" 地域格差バランス検討表(取引事例) for transaction cases
// and its twin "SI_OPT_011" 地域格差バランス検討表(間接事例) for indirect-method cases (SI_OPT_011.h). Three tabs:
// the published-level prices of the cases, the target area-difference list, and the choice of lots.
#include <QWidget>
#include <array>
#include <map>

#include "reports/appraisal/SitePrintProgress.h"
#include "reports/arealists/BalanceReview.h"

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace doza {

class SpreadWidget;

class BalanceScreen : public QWidget {
    Q_OBJECT
public:
    BalanceReview &review() { return m_review; }
    QString formName() const { return BalanceFormName(m_review.kind()); }

    Q_INVOKABLE void Disp();
    // The buttons CSCmdBtn1 by index, the toolbar by tool id, the tabs SSCommand1 by index.
    void command(int index);
    void RunTool(const QString &toolId);
    void ShowTab(int index);
    // The print of the ticked target rows in the mode.
    void PRN_MAIN(int mode);
    // A mouse button released over the case grid: with Shift held and the tick column current, ticks the rows
    // from the row last left down to the row entered.
    void CaseGridMouseUp(Qt::KeyboardModifiers modifiers);
    QAction *tool(const QString &toolId) const;

    std::array<QPushButton *, 3> SSCommand1{};
    std::array<QWidget *, 3> SSPanel1{};
    std::array<SpreadWidget *, 3> vaSpread1{};
    QGroupBox *Frame1 = nullptr;
    QLineEdit *imNumber1_0 = nullptr;
    std::map<int, QPushButton *> CSCmdBtn1;
    std::map<int, QLabel *> Label1;
    QLabel *Label3 = nullptr;
    QFrame *TopLine = nullptr;
    QLabel *Text1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;

protected:
    BalanceScreen(BalanceKind kind, QWidget *parent);
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The land-kind rates of the transaction screen (button 8).
    virtual void RunKindRates() {}

private:
    void build();
    QWidget *buildCasePage();
    QWidget *buildTargetPage();
    QWidget *buildLotPage();
    QPushButton *button(int index, const char *caption, QWidget *parent);
    void showProgress();

    BalanceReview m_review;
    SitePrintProgress m_progress;
    int m_rowLeft = 0;
    int m_rowEntered = 0;
};

class SI_OPT_010 : public BalanceScreen {
    Q_OBJECT
public:
    explicit SI_OPT_010(QWidget *parent = nullptr);

protected:
    void RunKindRates() override;
};

void RegisterSI_OPT_010();

} // namespace doza
