#pragma once
// The price list screen "価格一覧表": every lot of the work file with its memo prices and the prices of its
// approaches, sorted simply or by stored keys, ticked for printing, and the door to the lot screens.
#include <QWidget>
#include <array>

#include "appraisal/pricelist/PriceListView.h"
#include "grid/GridModel.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace doza {

class SpreadWidget;

class SI_13 : public QWidget {
    Q_OBJECT
public:
    static const QString kFormName;

    explicit SI_13(QWidget *parent = nullptr);

    Q_INVOKABLE void Disp(const QString &lotName = QString(), double lotNo1 = 0, double lotNo2 = 0);
    void RunTool(const QString &toolId);
    void MenuTabClick(int index);
    // "並べ替え開始" and the sort at display.
    void SortNow();
    // "高度並べ替え(&H)...".
    void AdvancedSortSetup();
    QAction *tool(const QString &toolId) const;
    GridModel &list() { return m_list; }

    std::array<QPushButton *, 8> MenuTab{};
    std::array<QRadioButton *, 2> Option2{};
    std::array<QComboBox *, 2> Combo1{};
    std::array<QPushButton *, 4> SSCommand1{};
    QLabel *NowName = nullptr;
    QLineEdit *ImText1_0 = nullptr;
    std::array<QLineEdit *, 2> ImNumber1{};
    SpreadWidget *vaSpread1 = nullptr;
    QLabel *StatusBar1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void modeChosen(int mode);
    void cellEntered(int col, int row);
    PriceListSort currentSort() const;
    LotKey municipality() const;

    GridModel m_list;
    bool m_returnToMenu = true;
};

void RegisterSI_13();

} // namespace doza
