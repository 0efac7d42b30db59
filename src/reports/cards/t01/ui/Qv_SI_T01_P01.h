#pragma once
// The transaction case-card print dialog "Qv_SI_T01_P01" (取引事例カード（宅地・見込地）  印刷): its option controls
// over the options record of its printer. Opened from the case data list it prints the ticked rows, from the
// transaction card the shown case; the appraisal report opens it in report mode (HyokaPrn) for its own options.
#include <QString>
#include <vector>

#include "reports/cards/t01/T01CardPrinter.h"
#include "reports/cards/ui/CardPrintDialog.h"

class QComboBox;
class QGroupBox;
class QLabel;

namespace doza {

class Qv_SI_T01_P01 : public CardPrintDialog {
    Q_OBJECT
public:
    explicit Qv_SI_T01_P01(QWidget *caller = nullptr, QWidget *parent = nullptr);

    Q_INVOKABLE void Disp(int nWizMode, int nModal) { CardPrintDialog::Disp(nWizMode, nModal); }
    // The appraisal report's opening: report mode first, then Disp.
    Q_INVOKABLE void Disp(int nWizMode, int nModal, bool hyokaPrn);
    Q_INVOKABLE void Disp() { CardPrintDialog::Disp(); }

    bool HyokaPrn() const { return m_printer.HyokaPrn(); }
    // A change reads every option again under the other prefix.
    void SetHyokaPrn(bool on);
    QString GetHyokaKey() const { return m_printer.GetHyokaKey(); }
    void SetPRNT_KBN(int mode) { m_printer.SetPRNT_KBN(mode); }
    // The shown case into that file with the current options, without the open question.
    bool CreatePDF(const QString &fileName);
    T01CardPrinter &printer() { return m_printer; }

    // Option controls by the form's names.
    std::vector<QRadioButton *> SSOption1, SSOption2, SSOption3, SSOption4, SSOption5, SSOption6, Option1,
        SSOptPaperSize;
    std::vector<QComboBox *> Cbo;
    QGroupBox *FraH28 = nullptr, *FraH23 = nullptr, *FraRecord = nullptr, *FraMap = nullptr, *FraCard3 = nullptr,
              *FraLabel = nullptr, *FraParty = nullptr, *FraPaper = nullptr, *FraCredit = nullptr;
    QLabel *PanelErr = nullptr, *PanelErr2 = nullptr;

protected:
    void showOptions() override;
    void readOptions() override;
    void saveOptions() override;
    int runDuplex(int mode) override;

private:
    void build();
    void layoutClicked();
    void refreshPanels();
    void showStyleVariant();

    T01CardPrinter m_printer;
};

void RegisterQv_SI_T01_P01();

} // namespace doza
