#pragma once
// What a rental card drawer is handed: the dialog's options, the case on the rental card, the run's flags and
// the page to draw on (none: the drawer opens and closes its own A4 page).
#include <QString>

namespace doza {

class CardBuffer;
class ReportPage;
struct S05CardOptions;

struct S05CardCall {
    const S05CardOptions *options = nullptr;
    const CardBuffer *card = nullptr; // the case to draw
    int duplex = 0;                   // 1: both sides
    bool bStartDoc = false;           // the page opened first begins the print job
    ReportPage *crfrm = nullptr;      // none: the drawer opens and closes its own page
    int mode = 0;                     // 0 printer, 1 preview, 2 PDF
    int pdfQuality = 2;
    QString printerKey = QStringLiteral("Qv_SI_S05_P01"); // "QvPrinter.ini" key of the page opens
};

} // namespace doza
