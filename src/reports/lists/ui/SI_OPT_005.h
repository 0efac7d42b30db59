#pragma once
// The replacement-forms screen "差し替え様式　印刷": parent lots are moved from the candidates into the
// replacement list, given page numbers and ticked, and printed in one of eleven form kinds. The main menu
// opens it; closing it keeps the list and the options and shows the menu again.
#include <QWidget>
#include <array>
#include <map>

#include "reports/appraisal/SitePrintProgress.h"
#include "reports/lists/ReplacementForms.h"

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolBar;

namespace doza {

class GridModel;
class SpreadWidget;

class SI_OPT_005 : public QWidget {
    Q_OBJECT
public:
    explicit SI_OPT_005(QWidget *parent = nullptr);
    ~SI_OPT_005() override;

    Q_INVOKABLE void Disp();
    void LOAD_DATA();
    void SAVE_DATA();
    // 0 printer, 1 preview, 2 PDF (gszPdfPath set before).
    void PRN_MAIN(int mode);
    void RunTool(const QString &id);
    // The buttons 2 to 9 by index.
    void CommandClick(int index);

    // The chosen kind (1 to 11) and the four options.
    ReplacementOptions options() const;

    GridModel &replacementList() { return *m_list; }
    GridModel &candidateList() { return *m_candidates; }
    GridModel &workList() { return *m_work; }

    SpreadWidget *vaSpread1 = nullptr; // replacement list
    SpreadWidget *vaSpread2 = nullptr; // candidates
    QToolBar *SSActiveToolBars1 = nullptr;
    std::map<int, QPushButton *> CSCmdBtn1;
    std::array<QRadioButton *, 11> Option1{};
    std::array<QCheckBox *, 5> Check{}; // Check1 to Check4 at 1 to 4
    QLineEdit *Text1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;

    static const QString kFormName;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    QWidget *buildLists();
    QWidget *buildOptions();
    void showProgress();
    void readOptions();
    void writeOptions() const;

    GridModel *m_list = nullptr;
    GridModel *m_candidates = nullptr;
    GridModel *m_work = nullptr; // vaSpread3: the lots a list kind prints
    SitePrintProgress m_progress;
};

void RegisterSI_OPT_005();

} // namespace doza
