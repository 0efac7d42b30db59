#pragma once
// "ファイル復元" of the rate table: shows the rows of "SI_JITEN.ini" in a chosen folder and puts the marked
// ones into the rate grid, which stores them when the rate table closes.
#include <QDialog>
#include <array>
#include <vector>

#include "cases/calc/RateTableCopy.h"
#include "grid/GridModel.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace doza {

class SpreadWidget;

class SI_JITEN_IMP : public QDialog {
    Q_OBJECT
public:
    // rates: the rate grid of the open rate table.
    explicit SI_JITEN_IMP(GridModel &rates, QWidget *parent = nullptr);

    void Disp();
    // "表示".
    void ShowFile();
    // "復元開始".
    void Restore();

    std::array<QLineEdit *, 1> ImText1{};
    std::array<QPushButton *, 1> cmdTool1{};
    std::array<QPushButton *, 1> cmdExp{};
    std::array<QPushButton *, 2> Command1{}; // "全印On", "全印Oｆｆ"
    // 0 "復元開始", 1 "キャンセル", 4 "表示" (2 and 3 unused).
    std::array<QPushButton *, 5> CSCmdBtn1{};
    GridModel grid; // vaSpread1: the mark, 地域名 and the 23 rates of each row of the file
    SpreadWidget *vaSpread1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;
    QLabel *Text1 = nullptr;

protected:
    void done(int result) override;

private:
    GridModel &m_rates;
    std::vector<RateCopyRow> m_rows;
};

} // namespace doza
