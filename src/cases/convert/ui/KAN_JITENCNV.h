#pragma once
// "時点修正率一括変換": the price point to which the ticked cases' time-correction rates are recalculated and
// whether their monthly rates stay or are replaced by one rate first.
#include <array>

#include "cases/convert/ConvertDialogs.h"
#include "cases/convert/ui/ConvertDialogBase.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace doza {

class KAN_JITENCNV : public ConvertDialogBase {
    Q_OBJECT
public:
    explicit KAN_JITENCNV(QWidget *parent = nullptr);
    ~KAN_JITENCNV() override; // writes the check-box memory

    // szKubun "固定" takes the price point from the open work file; the title names the case kind.
    Q_INVOKABLE bool Disp(const QString &szKubun, const QString &szTitle);
    // The fields as they stand.
    TimeRateChoice choice() const;

    QLineEdit *ImText1 = nullptr;                // era (tag: era number)
    std::array<QDoubleSpinBox *, 3> ImNumber1{}; // year, month, monthly rate
    std::array<QRadioButton *, 2> Option1{};
    QCheckBox *Check1 = nullptr;

    // Fills the fields for "固定" from the title record; nothing for another kubun or a missing record.
    void Load_Kakakujiten(const QString &szKubun);

protected:
    bool enterPressed(QWidget *input) override;

private:
    void ok();
};

} // namespace doza
