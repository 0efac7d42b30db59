#pragma once
// The area-difference breakdown list "地域格差内訳一覧表": the work file's lots with the layouts to print ticked
// per lot, printed all at once to the printer, the preview or a PDF file. The main menu opens it; closing it
// shows the menu again.
#include <QWidget>
#include <map>

#include "reports/appraisal/SitePrintProgress.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolBar;

namespace doza {

class GridModel;
class SpreadWidget;

class SI_OPT_003 : public QWidget {
    Q_OBJECT
public:
    explicit SI_OPT_003(QWidget *parent = nullptr);
    ~SI_OPT_003() override;

    // Shows the form, loads the settings and the list, puts the active cell at the top left.
    Q_INVOKABLE void Disp();
    void LOAD_DATA();
    // 0 printer, 1 preview, 2 PDF (gszPdfPath set before).
    void PRN_MAIN(int mode);
    // The toolbar's commands by tool id.
    void RunTool(const QString &id);
    // A click on a grid cell.
    void GridClick(int col, int row);
    // 4 選択列On, 5 選択列OFF: the check cells of the selected columns in every row.
    void CommandClick(int index);

    GridModel &grid() { return *m_grid; }

    SpreadWidget *vaSpread1 = nullptr;
    QToolBar *SSActiveToolBars1 = nullptr;
    std::map<int, QPushButton *> CSCmdBtn1;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Text1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;

    static const QString kFormName;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void showProgress();

    GridModel *m_grid = nullptr;
    SitePrintProgress m_progress;
};

void RegisterSI_OPT_003();

} // namespace doza
