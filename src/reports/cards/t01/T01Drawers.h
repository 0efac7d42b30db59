#pragma once
// The card drawers of the transaction case-card print: each draws one layout of the case on the card it is
// given, on its own A4 page(s) or onto the one-sheet page of its caller. They are called by the dialog's run, by
// the adopted-case print of the appraisal report and by the 2009 report pages, each with its own options record
// and printer-settings key.
#include <QString>

namespace doza {

class CardBuffer;
class ReportPage;
struct TransactionCardOptions;

struct T01CardCall {
    const TransactionCardOptions *options = nullptr;
    const CardBuffer *card = nullptr; // the case to draw
    int duplex = 0;                   // 1: both sides
    bool bStartDoc = false;           // the page opened first begins the print job
    ReportPage *crfrm = nullptr;      // none: the drawer opens and closes its own page(s)
    QString text;                     // PRN_01_6: the site number text; PRN_01_2: the one-sheet form's name or ""
    int mode = 0;                     // 0 printer, 1 preview, 2 PDF
    int pdfQuality = 2;
    QString printerKey = QStringLiteral("Qv_SI_T01_P01"); // "QvPrinter.ini" key of the page opens
};

void PRN_01_1(const T01CardCall &call);   // old-style card
void PRN_01_2(const T01CardCall &call);   // position-map page
void PRN_01_3(const T01CardCall &call);   // H30 CO card
void PRN_01_4(const T01CardCall &call);   // case record sheet
void PRN_01_5(const T01CardCall &call);   // 2027 card without ○ marks
void PRN_01_5_M(const T01CardCall &call); // 2027 card with ○ marks
void PRN_01_6(const T01CardCall &call);   // report-supplement card (style variant 3)

// Shared drawer steps of the dialog.
// A party's name as the parties option (Option1) allows: 1 leaves out a 【個人】 attribute's name, 2 every name.
QString PartyNameForPrint(const QString &name, const QString &attribute, int option1);
// The other text when the text is exactly "その他", else the text.
QString OtherKindText(const QString &text, const QString &other);

} // namespace doza
