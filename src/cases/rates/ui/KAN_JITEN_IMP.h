#pragma once
// "ファイル復元" of the time-correction rate table: lists the rows of "KAN_JITEN.ini" in a chosen folder and
// merges the ticked ones into the table by area name; the table stores them when it closes.
#include <QDialog>
#include <array>
#include <vector>

#include "cases/rates/RateExchange.h"
#include "cases/rates/ui/RateExchangeFrame.h"
#include "grid/GridModel.h"

class QPushButton;

namespace doza {

class SpreadWidget;

class KAN_JITEN_IMP : public QDialog {
    Q_OBJECT
public:
    // rates: the grid of the open rate table.
    explicit KAN_JITEN_IMP(GridModel &rates, QWidget *parent = nullptr);

    void Disp();
    // "表示".
    void ShowFile();
    // "復元開始".
    void Restore();

    RateExchangeFrame frame;
    std::array<QPushButton *, 2> Command1{}; // "全印On", "全印Oｆｆ"
    QPushButton *CSCmdBtn1_4 = nullptr;       // "表示"
    GridModel grid;                           // vaSpread1: tick, 地域名, 年間変動率, 月率変動率
    SpreadWidget *vaSpread1 = nullptr;

protected:
    void done(int result) override;

private:
    GridModel &m_rates;
    std::vector<TimeRateRow> m_rows;
};

} // namespace doza
