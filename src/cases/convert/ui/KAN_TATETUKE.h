#pragma once
// "建付減価一括変換": which of two rules the list applies to the building-attached reduction of the ticked cases
// of the type 貸家建付地. The choice is remembered in "Vovov.ini" (TateOpt) from one opening to the next.
#include <array>

#include "cases/convert/ui/ConvertDialogBase.h"

class QRadioButton;

namespace doza {

class KAN_TATETUKE : public ConvertDialogBase {
    Q_OBJECT
public:
    explicit KAN_TATETUKE(QWidget *parent = nullptr);
    ~KAN_TATETUKE() override; // writes TateOpt back, after OK and キャンセル alike

    Q_INVOKABLE bool Disp();
    // 1 when the second option is chosen, else 0; setting 1 chooses the second option, anything else the first.
    qint16 TateOpt() const;
    void TateOpt(int value);

    std::array<QRadioButton *, 2> Option1{};

protected:
    QWidget *firstInput() const override;
};

} // namespace doza
