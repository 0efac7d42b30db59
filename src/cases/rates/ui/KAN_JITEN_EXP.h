#pragma once
// "ファイル複写" of the time-correction rate table: writes the table's rows to "KAN_JITEN.ini" and copies it
// into a chosen folder.
#include <QDialog>

#include "cases/rates/ui/RateExchangeFrame.h"

namespace doza {

class GridModel;

class KAN_JITEN_EXP : public QDialog {
    Q_OBJECT
public:
    // rates: the grid of the open rate table.
    explicit KAN_JITEN_EXP(const GridModel &rates, QWidget *parent = nullptr);

    void Disp();
    // "複写開始".
    void Copy();

    RateExchangeFrame frame;

protected:
    void done(int result) override;

private:
    const GridModel &m_rates;
};

} // namespace doza
