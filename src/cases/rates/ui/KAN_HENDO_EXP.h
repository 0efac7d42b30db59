#pragma once
// "ファイル複写" of the fluctuation-rate masters: copies the file of every area ticked in the rate-master
// screen's area list into a chosen folder.
#include <QDialog>

#include "cases/rates/RateExchangeMasters.h"
#include "cases/rates/ui/RateExchangeFrame.h"

namespace doza {

class KAN_HENDO_EXP : public QDialog {
    Q_OBJECT
public:
    // areas: the area list of the open rate-master screen, its keys and municipality names.
    explicit KAN_HENDO_EXP(RateAreaSource areas, QWidget *parent = nullptr);

    void Disp();
    // "複写開始".
    void Copy();

    RateExchangeFrame frame;

protected:
    void done(int result) override;

private:
    RateAreaSource m_areas;
};

} // namespace doza
