#pragma once
// What one page of the indirect-method card is drawn with: the dialog's options, the card that holds the case
// and the run's output. The dialog fills it for its own runs; other callers (the 2009 pages) set their own mode.
#include <QString>

namespace doza {

class CardBuffer;
struct S02CardOptions;

struct S02PageCall {
    const S02CardOptions *options = nullptr;
    CardBuffer *card = nullptr;
    int duplex = 0;            // 1: both sides
    bool *bStartDoc = nullptr; // true until the first page of the run; each page clears it
    QString crfrm;             // a form the caller names instead of the page's own (empty: the page's own)
    int mode = 0;              // 0 printer, 1 preview, 2 PDF
    int pdfQuality = 2;        // imNumber2(0)
    QString printerKey = QStringLiteral("Qv_SI_S02_P01");
};

} // namespace doza
