#pragma once
// The rental case-card print dialog "Qv_SI_S05_P01" (【印刷】 収益事例カード（賃貸事例）  印刷): the H28 card (plain or
// with ○ marks), the H23 own-style card and the position map, on A4 pages or a card and its map on one sheet.
// The master copy keeps it loaded and calls CreatePDF once per copied case.
#include <vector>

#include "reports/cards/s05/S05CardPrinter.h"
#include "reports/cards/ui/CardPrintDialog.h"

class QComboBox;
class QRadioButton;

namespace doza {

class Qv_SI_S05_P01 : public CardPrintDialog {
    Q_OBJECT
public:
    explicit Qv_SI_S05_P01(QWidget *caller = nullptr, QWidget *parent = nullptr);

    // The case the rental card shows into the file, with the options as they stand, without the open question.
    bool CreatePDF(const QString &fileName);
    bool HyokaPrn() const { return m_printer.HyokaPrn(); }
    void SetHyokaPrn(bool on);
    QString GetHyokaKey() const { return m_printer.GetHyokaKey(); }
    S05CardPrinter &printer() { return m_printer; }

    // Controls by the form's names: SSOption1 holds indexes 0 to 3 (the H28 frame and the map frame).
    std::vector<QRadioButton *> SSOption1, SSOption3, SSOption5, SSOptPaperSize;
    std::vector<QComboBox *> Cbo;

protected:
    void showOptions() override;
    void readOptions() override;
    void saveOptions() override;
    bool checkBeforePrint() override;

private:
    void buildOptions();
    // Enables the one-sheet paper options only for the map with exactly one card; else "A4" is chosen.
    void applyPaperRule();

    S05CardPrinter m_printer;
};

void RegisterQv_SI_S05_P01();

} // namespace doza
