#pragma once
// The rental case-card print (dialog "Qv_SI_S05_P01") without its window: the options record, the layouts of
// one case on A4 pages or as a card and its position map on one sheet, the runs of the card print frame and the
// one-file PDF of the master copy. The dialog window and the callers each own one printer.
#include <QString>
#include <functional>

#include "reports/cards/CardPrintFrame.h"
#include "reports/cards/s05/S05CardCall.h"
#include "reports/cards/s05/S05CardOptions.h"

namespace doza {

class CardBuffer;
class ReportPage;

// The rental drawers of the dialog.
enum class S05Layout {
    H28,        // PRN_01_1: the H28 card
    H23,        // PRN_01_3: the H23 own-style card
    H28Maru,    // PRN_01_4: the H28 card with ○ marks
    MapCurrent, // PRN_01_5: the position-map page
    MapOld,     // PRN_01_2: the position-map page of the old style
};
using S05Drawer = std::function<void(const S05DrawCall &)>;
// Replaces the drawer of a layout (tests, and the cards drawn elsewhere); returns the previous one.
S05Drawer SetS05CardDrawer(S05Layout layout, S05Drawer drawer);

// The forms of the one-sheet pages.
inline constexpr const char *kS05SheetH28MaruForm = "QvCRD_S5_1_A3M_H30CO.CRF";
inline constexpr const char *kS05SheetH28MaruOldForm = "QvCRD_S5_1_A3M_H30KO.CRF";

// The ○ card (S05CardMaru.cpp).
inline constexpr const char *kS05MaruForm = "QvCRD_S5_1_A4M_H30CO.crf";
void S05_PRN_01_4(const S05DrawCall &call);
// Hides the 73 circles of the ○ card.
void S05_PRN_01_4_Cla(ReportPage &page);
namespace s05 {
// Steps the rental drawers share.
// The lot text, with the municipality's print name before it when SSCheck1 asks (trailing blanks removed).
QString LocationText(const CardBuffer &card, const S05CardOptions &options);
} // namespace s05

// The position-map pages (S05MapPage.cpp).
inline constexpr const char *kS05MapForm = "QvCrd_S5_2_A4T_H27CO.crf";
inline constexpr const char *kS05MapOldForm = "QvCrd_S5_2_A4T_H27KO.crf";
void S05_PRN_01_5(const S05DrawCall &call);
void S05_PRN_01_2(const S05DrawCall &call);

class S05CardPrinter : public CardPrintRun {
public:
    S05CardPrinter() : CardPrintRun(kS05Frame) {}

    S05CardOptions options;

    bool HyokaPrn() const { return m_hyoka; }
    // A change reads the options again under the other prefix.
    void SetHyokaPrn(bool on);
    QString GetHyokaKey() const { return S05CardHyokaKey(m_hyoka); }
    void LoadPrintOptions() { LoadS05CardOptions(options, m_hyoka); }
    void SavePrintOptions() const { SaveS05CardOptions(options, m_hyoka); }

    // Copies below 1 are refused before any run.
    bool CopiesAccepted() const { return options.imNumber1 >= 1; }
    // Hands copies and PDF level to the frame and gives the run's duplex flag (the duplex box is cleared for a PDF).
    int PrepareRun(int mode);

    void PrintLayouts(CardBuffer &card, int duplex, bool &bStartDoc) override;
    // The master copy's PDF of the shown case (the duplex box as it stands).
    bool CreatePDF(const QString &fileName, CardBuffer &card);

private:
    S05DrawCall call(const CardBuffer &card, int duplex, bool bStartDoc, ReportPage *page) const;
    void printA4(const CardBuffer &card, int duplex, bool &bStartDoc);
    void printOneSheet(const CardBuffer &card, int duplex, bool &bStartDoc);
    bool m_hyoka = false;
};

} // namespace doza
