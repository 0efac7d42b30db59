#pragma once
// "月率変動率一括再計算": the price date to which the monthly rates of the ticked points are recomputed.
#include <array>

#include "cases/convert/ConvertDialogs.h"
#include "cases/convert/ui/ConvertDialogBase.h"

namespace doza {

class KAN_TUKIRITU : public ConvertDialogBase {
    Q_OBJECT
public:
    explicit KAN_TUKIRITU(QWidget *parent = nullptr);

    Q_INVOKABLE bool Disp();
    // The title record's price point into the fields; nothing when the file or its row is missing.
    void Load_Kakakujiten();
    PricePointChoice choice() const;

    QLineEdit *ImText1 = nullptr;                // era (tag: era code)
    std::array<QDoubleSpinBox *, 2> ImNumber1{}; // year, month

protected:
    bool enterPressed(QWidget *input) override;
};

} // namespace doza
