#pragma once
// The screen "オプション書式－試算価格早見表": every lot of the work file recomputed and shown with its trial
// prices, their ratios to the standard price, the points compared with and the appraised value; sorted simply
// or by stored keys, ticked and printed through the quick table's print dialog.
#include <QWidget>
#include <array>

#include "controls/FocusOrder.h"
#include "grid/GridModel.h"

class QAction;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace doza {

class SpreadWidget;
struct SimpleSortChoice;

class SI_OPT_14 : public QWidget {
    Q_OBJECT
public:
    static const QString kFormName;

    explicit SI_OPT_14(QWidget *parent = nullptr);

    Q_INVOKABLE void Disp();
    void RunTool(const QString &toolId);
    // "並べ替え開始" and the sort at display.
    void ApplySort();
    // "高度並べ替え(&H)...".
    void ShowAdvancedSort();
    QAction *tool(const QString &toolId) const;
    GridModel &table() { return m_table; }

    std::array<QRadioButton *, 2> Option2{};
    std::array<QComboBox *, 2> Combo1{};
    std::array<QPushButton *, 4> SSCommand1{};
    QWidget *SSPanel1 = nullptr;
    QLabel *Label2 = nullptr;
    SpreadWidget *vaSpread1 = nullptr;
    QLabel *StatusBar1 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void Disp_Init();
    void InitSortControls();
    void modeChosen();
    void cellEntered(int col, int row);
    void showProgress(int done, int total);
    SimpleSortChoice currentSort() const;

    GridModel m_table;
    ClsIME m_ime;
};

void RegisterSI_OPT_14();

} // namespace doza
