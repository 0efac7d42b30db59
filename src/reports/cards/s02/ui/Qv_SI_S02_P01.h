#pragma once
// The indirect-method case-card print dialog "Qv_SI_S02_P01" (収益事例カード（間接法）  印刷): its option controls over
// the options record of its printer. Opened from the case data list it prints the ticked rows, from the
// indirect-method card "SI_S02" the shown case. The options go to "Vovov.ini" whenever it unloads.
#include <vector>

#include "reports/cards/s02/S02CardPrinter.h"
#include "reports/cards/ui/CardPrintDialog.h"

namespace doza {

class Qv_SI_S02_P01 : public CardPrintDialog {
    Q_OBJECT
public:
    explicit Qv_SI_S02_P01(QWidget *caller = nullptr, QWidget *parent = nullptr);

    // Shows the dialog modally.
    Q_INVOKABLE void Disp() { CardPrintDialog::Disp(); }

    S02CardPrinter &printer() { return m_printer; }

    // Option controls by the form's names (the checks are in SSCheck).
    std::vector<QRadioButton *> SSOption1, SSOption2, SSOption3, SSOption4;

protected:
    int runDuplex(int mode) override; // the indirect card's duplex rule
    void showOptions() override;
    void readOptions() override;
    void saveOptions() override;

private:
    void build();

    S02CardPrinter m_printer;
};

void RegisterQv_SI_S02_P01();

} // namespace doza
