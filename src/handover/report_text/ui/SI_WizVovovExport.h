#pragma once
// "固定資産評価書フォーマット出力": the lots of the open work file, of which the ticked ones are written with
// their whole appraisal reports into one report-text file (ExportAppraisalReports). Modeless.
#include <QPointer>
#include <QVariantList>
#include <QWidget>
#include <array>

#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "handover/report_text/ExportLotList.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolBar;

namespace doza {

class SpreadWidget;

class SI_WizVovovExport : public QWidget {
    Q_OBJECT
public:
    static const QString kFormName;
    explicit SI_WizVovovExport(QWidget *parent = nullptr);
    ~SI_WizVovovExport() override;

    // (calling form): the title data read, the screen shown, the lots listed.
    Q_INVOKABLE void Disp(const QVariantList &args = {});
    void InitExportScreen();
    void DATA_HyotakuNo();
    // 2 "TXT出力開始", 3 "ジャンプ".
    void Command1_Click(int index);
    void ExportToolbarCommand(const QString &id);
    void GridClicked(int col, int row);
    bool Running() const { return m_running; }

    GridModel lots; // ssHyotaku
    ClaSpread spread;

    std::array<QLineEdit *, 4> ImText1{};
    std::array<QLineEdit *, 3> ImNumber1{};
    std::array<QCheckBox *, 1> Check1{};
    std::array<QPushButton *, 4> Command1{};
    QLineEdit *imNumber2 = nullptr;
    SpreadWidget *ssHyotaku = nullptr;
    QLabel *ImText2_1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;
    QToolBar *SSActiveToolBars1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void setUpGrid();
    void runExport();

    QPointer<QObject> m_caller;
    ExportTitle m_title;
    int m_prefCode = 0;
    bool m_running = false;
};

void RegisterSI_WizVovovExport();

} // namespace doza
