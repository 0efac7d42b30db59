#pragma once
// "CSV出力": the report data of every parent standard site of the open work file in a grid, written to a CSV
// file (CSV mode) or a workbook (Excel mode) for the appraiser to hand over. Opened from the report print
// dialog's toolbar, beside it (not modal); closing shows the dialog again.
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "platform/db/Database.h"
#include "reports/output/ReportDataGrid.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QToolBar;

namespace doza {

class GridModel;
class SpreadWidget;

// The answer of the output conditions dialog.
struct DataOutputAnswer {
    int result = 2; // 1 started
    QString appraiserNo;
    QString folder;
};
// Asks the output conditions for the screen (owner) in its mode (1 CSV, 0 workbook).
using DataOutputAsker = std::function<DataOutputAnswer(QObject *owner, int mode)>;

class FrmExcelOut : public QWidget {
    Q_OBJECT
public:
    explicit FrmExcelOut(QWidget *parent = nullptr);
    ~FrmExcelOut() override;

    // Prepares and shows the screen for the owner form, the work folder and the mode (0 Excel, 1 CSV).
    Q_INVOKABLE void Disp(QObject *owner, const QString &folder, int mode);

    // Replaces the output conditions dialog (the program installs it; tests answer it). Returns the previous.
    static DataOutputAsker SetOutputAsker(DataOutputAsker asker);

    // Buttons SSCommand1(i).
    void clickButton(int index);
    void ShowAppraisalReportData();
    // Button 0 (Excel mode): the tax bureau's layout, five rows per parent site.
    void ShowBureauSpecData();
    void WriteGridFile(const QString &appraiserNo, const QString &folder);

    GridModel *vaSpread1;
    SpreadWidget *spreadView;
    QLabel *Label1;
    QCheckBox *Check1_0;
    std::array<QPushButton *, 3> SSCommand1{};
    QToolBar *SSActiveToolBars1;

    int mode() const { return m_mode; }
    const ReportDataFolder &dataFolder() const { return m_folder; }
    bool tempOpen() const { return m_temp.IsOpen(); }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void paintButtons(int clicked);
    void unload();

    QPointer<QObject> m_owner;
    ReportDataFolder m_folder;
    int m_mode = 1;
    Database m_temp;
    bool m_unloaded = false;
};

void RegisterFrmExcelOut();

} // namespace doza
