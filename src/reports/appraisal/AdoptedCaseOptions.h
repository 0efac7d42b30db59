#pragma once
// The report-mode options of the transaction case-card print dialog "Qv_SI_T01_P01" as one record, and the card
// drawers of that dialog installed by name. The adopted-case printing of the report print dialog reads the record
// (never the dialog's controls) and calls the drawers; the card dialog and its drawers are installed by the
// case-card printing module. The record is kept in the program folder's "Vovov.ini", section "Qv_SI_T01_P01",
// under keys that begin "HYOKA_".
#include <QString>
#include <functional>

#include "lots/LotKey.h"

namespace doza {

class CardBuffer;
class ReportPage;

inline constexpr const char *kCardPrintForm = "Qv_SI_T01_P01";

struct CardPrintOptions {
    // Option groups "印刷する" (index 0) / "印刷しない" (index 1): the chosen index.
    int SSOption6 = 0; // 取引事例カード (Tokyo style report-supplement card)
    int SSOption1 = 0; // [H28様式]　取引事例カード
    int SSOption3 = 1; // [H23様式]　取引事例カードオリジナル
    int SSOption4 = 1; // 取引事例調書
    int SSOption2 = 0; // [H23様式]　事例位置図
    int SSCheck13 = 0; // "○付け様式（標準）": non-zero ticked
    // 0 "A4", 1 "B4(ｶｰﾄﾞ・位置図を1頁)", 2 "A3(ｶｰﾄﾞ・位置図を1頁)", 3 "A4(ｶｰﾄﾞ・位置図を1頁)".
    int SSOptPaperSize = 0;
    int imNumber2 = 0; // PDF image-quality level, 0 high to 4 low
    int SSCheck4 = 0;  // "両面印刷する(両面印刷可能なﾌﾟﾘﾝﾀに限る)": non-zero ticked
    int PRNT_KBN = 0;  // output mode handed over by the report print dialog: 0 printer, 1 preview, 2 PDF

    // The "印刷する" button of the group is the chosen one ("SSOption6", "SSOption1", ...).
    bool Prints(const QString &group) const;
};

// The ini key of a report-mode option ("HYOKA_" + the control name).
QString GetHyokaKey(const QString &controlName);
// Reads the report-mode options; an absent or non-numeric value keeps the default, an index outside its group
// reads as the default.
CardPrintOptions ReadCardPrintOptions(const QString &iniFile = QString());
void WriteCardPrintOptions(const CardPrintOptions &options, const QString &iniFile = QString());

// The paper label of the adopted-case tab: paper value 3 "A4(ｶｰﾄﾞ・位置図を1頁)", 1 "B4(ｶｰﾄﾞ・位置図を1頁)",
// 2 "A3(ｶｰﾄﾞ・位置図を1頁)", any other "A4"; " 【両面印刷】" added when duplex is on.
QString CardPaperLabel(const CardPrintOptions &options);

// What a card drawer receives.
struct CardDrawCall {
    int duplex = 0;
    int bStartDoc = 0;           // -1: the first page drawn begins the print job
    ReportPage *crfrm = nullptr; // none: the drawer opens its own A4 form(s) as pages of the job
    QString text;                // PRN_01_6: the site number text; PRN_01_2: the combined form's name or ""
    int mode = 0;                // 0 printer, 1 preview, 2 PDF
    int pdfQuality = 0;          // imNumber2
    const CardPrintOptions *options = nullptr;
    CardBuffer *card = nullptr; // the case to draw
    LotKey site;                // the standard site being printed
};
using CardDrawer = std::function<void(const CardDrawCall &)>;

// Installs the drawer of that name ("PRN_01_6", "PRN_01_5_M", "PRN_01_5", "PRN_01_3", "PRN_01_4", "PRN_01_2"); an
// empty drawer removes it. Returns the previous one.
CardDrawer SetCardDrawer(const QString &name, CardDrawer drawer);
// The installed drawer, or an empty one.
CardDrawer CardDrawerOf(const QString &name);
void ResetCardDrawers();

} // namespace doza
