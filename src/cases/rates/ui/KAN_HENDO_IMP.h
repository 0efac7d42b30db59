#pragma once
// "ファイル復元" of the fluctuation-rate masters: lists the rate-master files of a chosen folder and copies the
// ticked ones into the case-database folder.
#include <QDialog>
#include <array>

#include "cases/rates/ui/RateExchangeFrame.h"
#include "grid/GridModel.h"

class QPushButton;

namespace doza {

class SpreadWidget;

class KAN_HENDO_IMP : public QDialog {
    Q_OBJECT
public:
    explicit KAN_HENDO_IMP(QWidget *parent = nullptr);

    void Disp();
    // "表示".
    void ShowList();
    // "復元開始".
    void Restore();

    RateExchangeFrame frame;
    std::array<QPushButton *, 2> Command1{}; // "全印On", "全印Oｆｆ"
    QPushButton *CSCmdBtn1_4 = nullptr;       // "表示"
    GridModel grid; // vaSpread1: tick, prefecture code, municipality code, municipality name, area name
    SpreadWidget *vaSpread1 = nullptr;

protected:
    void done(int result) override;
};

} // namespace doza
