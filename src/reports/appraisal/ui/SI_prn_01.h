#pragma once
// The report print dialog 評価書印刷: the sites of the work file with a tick per report page, the page numbers,
// the printing options, the summary, check-list and adopted-case tabs and the output commands. The controls are
// bound to the dialog's ReportPrintState, which the print run and the page drawers read.
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "reports/appraisal/ReportPrintState.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolBar;

namespace doza {

class AdoptedCaseTab;
class SpreadWidget;

class SI_prn_01 : public QWidget {
    Q_OBJECT
public:
    explicit SI_prn_01(QWidget *parent = nullptr);
    ~SI_prn_01() override;

    // (caller, 標準宅地番号, 番号１, 番号２, bPreview[, preset page titles]): the caller is its form name or the
    // form itself; bPreview -1 (or true) previews the ticked pages as soon as the dialog is shown.
    Q_INVOKABLE void Disp(const QVariantList &args);
    void Disp(const QString &caller, const QString &lotNo, double lotNo1, double lotNo2, int bPreview);

    ReportPrintState &state() { return m_state; }
    void Tool_Command(const QString &id);
    QAction *tool(const QString &id) const;
    void Disp_KeisanSet();
    // False when there is no site to list and the dialog closes.
    bool Disp_Reload();
    void SelectTab(int index);
    int currentTab() const { return m_tab; }
    AdoptedCaseTab &caseTab() { return *m_caseTab; }

    // Buttons of the tabs.
    void AllOn(bool on);     // 全ON / 全OFF
    void ColumnsOn(bool on); // 列選択On / 列選択OFF
    void SavePages();        // 保存
    void LoadPages();        // 呼出
    void ClearPages();       // クリア
    void RecalculatePages(); // 再計算
    void Redisplay();        // 再表示
    void PrintCheckList();   // リスト印刷
    void FitCheckColumn();   // the check list's column shows its messages whole
    // Summary tab: 総括表印刷開始 (0), 総括表プレビュー (1), PDF出力 (2, after the file has been chosen).
    void SummaryPrint(int mode);
    void GroupRegister(); // ｸﾞﾙｰﾌﾟ登録
    void GroupChosen(const QString &group);
    void SiteGridClick(int col, int row);

    // Controls by the dialog's names.
    std::map<int, QCheckBox *> Check;        // Check1..Check18
    std::vector<QRadioButton *> Option1;     // 0 整理番号, 1 標準宅地番号
    std::vector<QRadioButton *> Option2;     // 0 ゴシック体, 1 明朝体
    std::vector<QRadioButton *> Option3;     // 0 印字なし, 1 正本, 2 副本
    std::vector<QRadioButton *> OptH24_TATE; // 0 "20行", 1 "10行"
    std::vector<QLineEdit *> ImText1;        // 0 the title
    QSpinBox *ImNumber1_0 = nullptr;         // summary pages from
    QSpinBox *ImNumber1_1 = nullptr;         // summary pages to
    QSpinBox *ImNumber1_2 = nullptr;         // summary pages ("まで（最大")
    QComboBox *ComboGroup = nullptr;         // print group of the summary sheet
    QGroupBox *fraRows = nullptr;            // the rows option OptH24_TATE
    SpreadWidget *vaSpread3 = nullptr;       // summary list
    SpreadWidget *vaSpread4 = nullptr;       // print list
    QComboBox *Cbo1 = nullptr;
    QComboBox *Combo1 = nullptr;
    std::vector<QPushButton *> SSCommand1; // tab buttons 0..5
    std::vector<QWidget *> SSPanel1;       // panels 0..5
    SpreadWidget *vaSpread1 = nullptr;
    SpreadWidget *vaSpread2 = nullptr;
    SpreadWidget *vaSpread5 = nullptr;
    SpreadWidget *ssCheck = nullptr;
    QToolBar *HyokaBar = nullptr;
    QToolBar *JireiBar = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblStyle = nullptr;     // "総括表設定："
    QLabel *lblPageStyle = nullptr; // "頁番号設定："
    QLabel *lblStation = nullptr;   // the Tokyo station-word label
    QLabel *lblAppraiserNo = nullptr;
    QLabel *lblTokyoNote = nullptr;
    QLabel *lblTitleCaption = nullptr; // "タイトル"
    QGroupBox *fraPageNo = nullptr;    // 評価書の頁番号
    QGroupBox *fraOrder = nullptr;     // 順番
    QGroupBox *fraFont = nullptr;      // 鑑定士名フォント
    QGroupBox *fraStamp = nullptr;     // 表紙（様式1）スタンプ
    QPushButton *cmdRedisplay = nullptr;
    QLabel *statusLine = nullptr;
    QProgressBar *ProgressBar1 = nullptr; // the run's progress

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildForm();
    QWidget *buildPrintTab();
    QWidget *buildPageTab();
    QWidget *buildDetailTab();
    QWidget *buildSummaryTab();
    QWidget *buildCheckTab();
    QWidget *buildCaseTab();
    void buildTools();
    void optionsToControls();
    void controlsToOptions();
    void paintOption(QWidget *control, bool chosen, bool isCheck);
    void checkClicked(int n);
    void applyStyle();
    void applyPageFrame();
    void activatePreview();
    void reopenCaller();
    void runCommand(const QString &id);
    void syncSummary();
    void showAppraiserNumber();
    void showProgress();

    ReportPrintState m_state;
    std::map<QString, QAction *> m_tools;
    QMenu *m_checkMenu = nullptr;
    int m_tab = 0;
    bool m_syncing = false;
    bool m_closing = false;
    GridModel m_caseGrid;
    std::unique_ptr<AdoptedCaseTab> m_caseTab;
};

void RegisterSI_prn_01();

} // namespace doza
