#pragma once
// The direct-method case-card print dialog "Qv_SI_S01_P01" (収益事例カード（直接法）印刷): which of the two sheets
// print, duplex and two kept checks, over its printer. Opened from the case data list it prints the ticked rows,
// from the direct-method card the shown case as its database holds it.
#include <vector>

#include "reports/cards/s01/S01CardPrinter.h"
#include "reports/cards/ui/CardPrintDialog.h"

class QGroupBox;

namespace doza {

class Qv_SI_S01_P01 : public CardPrintDialog {
    Q_OBJECT
public:
    explicit Qv_SI_S01_P01(QWidget *caller = nullptr, QWidget *parent = nullptr);

    Q_INVOKABLE void Disp() { CardPrintDialog::Disp(); }
    S01CardPrinter &printer() { return m_printer; }

    // Option controls by the form's names.
    std::vector<QRadioButton *> SSOption1, SSOption2;
    QCheckBox *Check1 = nullptr;

protected:
    void showOptions() override;
    void readOptions() override;
    void saveOptions() override;
    QString caseCaption() const override;

private:
    void build();

    S01CardPrinter m_printer;
};

void RegisterQv_SI_S01_P01();

} // namespace doza
