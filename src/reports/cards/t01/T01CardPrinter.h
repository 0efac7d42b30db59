#pragma once
// The transaction case-card print "Qv_SI_T01_P01" without its window: the options record under its prefix and
// the frame's runs, each case printed through the one layout dispatch. The card dialog owns one; so does every
// caller that keeps the dialog's options without showing it.
#include "reports/cards/CardPrintFrame.h"
#include "reports/cards/t01/T01CardOptions.h"

namespace doza {

class T01CardPrinter : public CardPrintRun {
public:
    // Loads the options as a freshly opened dialog has them.
    explicit T01CardPrinter(bool hyokaPrn = false);

    TransactionCardOptions options;

    bool HyokaPrn() const { return m_hyoka; }
    // A change saves nothing and reads the options again under the other prefix; the same value changes nothing.
    void SetHyokaPrn(bool on);
    QString GetHyokaKey() const { return T01HyokaKey(m_hyoka); }
    void LoadOptions();
    void SaveOptions() const;
    // The print mode the drawers use (the report sets its own).
    void SetPRNT_KBN(int mode);

    void PrintLayouts(CardBuffer &card, int duplex, bool &bStartDoc) override;
    // The shown case into that PDF file, with the duplex box, without the open question.
    bool CreatePDF(const QString &fileName, CardBuffer &card);

private:
    bool m_hyoka = false;
};

// The style variant the dialog tells apart (3, else the others).
int T01StyleVariant();

} // namespace doza
