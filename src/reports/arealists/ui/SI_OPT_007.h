#pragma once
// The adopted-case search "採用事例検索": transaction cases found by conditions (tab "検索条件") or listed in
// full, ticked in the case list, and the standard lots whose sales comparison adopts them (tab "データ一覧").
// Opened from the main menu with no lot, or from the sales-comparison screen for its lot; leaving goes back
// there.
#include <QWidget>
#include <array>
#include <map>

#include "common/ReportingErrors.h"
#include "grid/GridModel.h"
#include "reports/arealists/AdoptedCaseSearch.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSplitter;

namespace doza {

class SpreadWidget;
class frmListBox;

class SI_OPT_007 : public QWidget {
    Q_OBJECT
public:
    static const QString kFormName;

    explicit SI_OPT_007(QWidget *parent = nullptr);
    ~SI_OPT_007() override;

    // A non-empty lot number or a non-zero number is the lot mode.
    Q_INVOKABLE void Disp(const QString &lotNo = QString(), double lotNo1 = 0, double lotNo2 = 0);

    void DATA_KENSAKU();
    void DATA_LOAD();
    void Kensaku_SI_05(bool tellDone = true);
    void SPREAD_INIT();
    void kanri_get();
    void pr_fmListBox_ListEnter(const QString &line);
    void TOOL_COMMAND(const QString &toolId);

    // The tab buttons, the command buttons (4 検索開始, 7 抽出開始, 8 全表示, 9 条件クリア), the display order.
    void SSCommand1Click(int index);
    void CSCmdBtn1Click(int index);
    void Option1Click(int index);
    // The grids' mouse: a release with Shift alone on column 1 ticks the range of the last row change; a click
    // on the button of column 11 jumps to the lot.
    void CaseGridShiftRelease();
    void LotButtonClicked(int col, int row);

    adopted_case::CaseConditions conditions() const;
    bool lotMode() const;
    int currentTab() const { return m_tab; }
    QAction *tool(const QString &toolId) const;
    GridModel &cases() { return m_cases; }
    GridModel &lots() { return m_lots; }
    frmListBox *listBox() const { return m_pickList; }
    int listTarget() const { return m_listTarget; }

    std::array<QPushButton *, 2> SSCommand1{};
    std::array<QWidget *, 2> SSPanel1{};
    QSplitter *Spt = nullptr;
    QWidget *PanLeft = nullptr;
    QWidget *PanRight = nullptr;
    std::array<QRadioButton *, 2> Option1{};
    SpreadWidget *vaSpread1 = nullptr;
    SpreadWidget *vaSpread2 = nullptr;
    std::map<int, QPushButton *> CSCmdBtn1;
    std::array<QLineEdit *, 8> ImText1{};
    std::array<QLineEdit *, 4> ImNumber1{};

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    QWidget *buildListPanel();
    QWidget *buildConditionPanel();
    void selectTab(int index);
    void selectTabByCases();
    void clearConditions();
    void inputFocused(QWidget *input);
    void inputDoubleClicked(int textIndex);
    void enterPressed(QWidget *input);
    void showList(QWidget *input, int target);
    void hideList();
    void restoreLayout();
    void saveLayout();

    GridModel m_cases;
    GridModel m_lots;
    frmListBox *m_pickList = nullptr;
    int m_listTarget = -1; // a text input's index, or 100 + a number input's
    ToldOnce m_listRead;   // the 管理番号 list
    QString m_lotNo;
    double m_lotNo1 = 0, m_lotNo2 = 0;
    int m_tab = 0;
    int m_rowLeft = 0, m_rowEntered = 0;
    bool m_unloaded = false;
};

void RegisterSI_OPT_007();

} // namespace doza
