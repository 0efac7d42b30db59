#include "reports/cards/t01/T01CardPrinter.h"

#include "common/PrinterSettings.h"
#include "common/SettingsRecord.h"
#include "reports/cards/t01/T01CardDispatch.h"

namespace doza {

int T01StyleVariant() {
    return gtSettings().SummaryStyleNo;
}

T01CardPrinter::T01CardPrinter(bool hyokaPrn) : CardPrintRun(kT01Frame), m_hyoka(hyokaPrn) {
    options = OpenTransactionCardOptions(m_hyoka, T01StyleVariant());
}

void T01CardPrinter::SetHyokaPrn(bool on) {
    if (on == m_hyoka)
        return;
    m_hyoka = on;
    LoadOptions();
}

void T01CardPrinter::LoadOptions() {
    LoadTransactionCardOptions(options, m_hyoka, T01StyleVariant());
}

void T01CardPrinter::SaveOptions() const {
    SaveTransactionCardOptions(options, m_hyoka);
}

void T01CardPrinter::SetPRNT_KBN(int mode) {
    options.PRNT_KBN = mode;
    state.mode = mode;
}

void T01CardPrinter::PrintLayouts(CardBuffer &card, int duplex, bool &bStartDoc) {
    const QString key = QString::fromLatin1(kT01CardDialog);
    if (bStartDoc) {
        // The dialog's paper, scale and shifts for the pages of this run.
        QString paper;
        int size = 100;
        PaperScaleFont(key, paper, size);
    }
    options.PRNT_KBN = state.mode;
    options.imNumber2 = state.pdfQuality;
    T01LayoutContext context;
    context.mode = state.mode;
    context.styleVariant = T01StyleVariant();
    context.printerKey = key;
    PrintT01Layouts(options, card, duplex, bStartDoc, context);
}

bool T01CardPrinter::CreatePDF(const QString &fileName, CardBuffer &card) {
    state.pdfQuality = options.imNumber2;
    state.copies = options.imNumber1;
    const int duplex = options.SSCheck4 ? 1 : 0;
    return CardPrintRun::CreatePDF(fileName, card, duplex);
}

} // namespace doza
