#pragma once
// The report review screen "評価書審査": the choice of check lists and their thresholds (kept in
// "PrintCheck.ini"), and the output of the ticked lists to the printer, the preview or a PDF file.
#include <QWidget>
#include <array>
#include <map>

#include "reports/checks/ReviewOptions.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QToolBar;

namespace doza {

class GridModel;

class SI_UT_003 : public QWidget {
    Q_OBJECT
public:
    explicit SI_UT_003(QWidget *parent = nullptr);
    ~SI_UT_003() override;

    // The main menu passes the work folder's path; the thresholds tab shows first.
    Q_INVOKABLE void Disp(const QString &path);

    void LoadReviewOptions();
    void SaveReviewOptions();
    void SetAllReviewChecks(bool on);
    // print and not pdf: the printer; print and pdf: the PDF file chosen before; not print: the preview.
    // False when nothing was ticked, a list could not be built or the output failed.
    bool RunReviewOutput(bool print, bool pdf);
    void SelectTab(int index);
    int selectedTab() const { return m_tab; }

    // The options as the inputs show them.
    ReviewOptions options() const;

    std::array<QPushButton *, 2> SSCommand1{}; // the tab buttons
    std::array<QWidget *, 2> SSPanel1{};       // thresholds, review
    std::array<QCheckBox *, kReviewListCount> Che{};
    std::map<int, QPushButton *> Cmd;      // 1 全てON, 2 全てOFF, 3 PDF出力, 4 印刷, 5 ﾌﾟﾚﾋﾞｭｰ
    std::map<int, QDoubleSpinBox *> ImNum; // 1 to 4, 11 to 14
    QLabel *PanSts = nullptr;
    QToolBar *SSActiveToolBars1 = nullptr;

    static const QString kFormName;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    QWidget *buildThresholdPanel();
    QWidget *buildReviewPanel();
    void RunTool(const QString &id);
    void setStatus(const QString &text);
    void onPrint();
    void onPreview();
    void onPdf();

    int m_tab = 0;
    bool m_activated = false;
    QString m_workPath;
    GridModel *m_work = nullptr; // scratch grid of the list builder
};

void RegisterSI_UT_003();

} // namespace doza
