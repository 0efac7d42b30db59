#pragma once
// One call of a rental case-card drawer: the case on the card it is given, drawn on its own A4 page or onto the
// one-sheet page of its caller. The rental dialog's run, and later the master copy, make these calls, each with
// its options record and printer-settings key.
#include <QString>

namespace doza {

class CardBuffer;
class ReportPage;
struct S05CardOptions;

inline constexpr const char *kS05CardDialog = "Qv_SI_S05_P01";

struct S05DrawCall {
    const S05CardOptions *options = nullptr;
    const CardBuffer *card = nullptr; // the case to draw
    int duplex = 0;                   // 1: both sides
    bool bStartDoc = false;           // the run's begin-job flag (the card pages ask for the job themselves)
    ReportPage *crfrm = nullptr;      // none: the drawer opens and closes its own page
    int mode = 0;                     // 0 printer, 1 preview, 2 PDF
    int pdfQuality = 2;               // imNumber2(0)
    QString printerKey = QString::fromLatin1(kS05CardDialog); // "QvPrinter.ini" key of the page opens
};

} // namespace doza
