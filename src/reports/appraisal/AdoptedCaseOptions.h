#pragma once
// The card options the adopted-case print of the report print dialog uses: the transaction case-card dialog's
// options in report mode (keys "HYOKA_" + the control name of section "Qv_SI_T01_P01" in the program folder's
// "Vovov.ini"), read as the hidden dialog has them when the report opens it.
#include <QString>

#include "reports/cards/t01/T01CardOptions.h"

namespace doza {

inline constexpr const char *kCardPrintForm = kT01CardDialog;

// The report-mode options as a freshly loaded dialog in report mode holds them.
TransactionCardOptions ReadCardPrintOptions(const QString &iniFile = QString());

// The paper label of the adopted-case tab, read from the saved keys "HYOKA_SSOptPaperSize" and "HYOKA_SSCheck4":
// paper value 3 "A4(ｶｰﾄﾞ・位置図を1頁)", 1 "B4(ｶｰﾄﾞ・位置図を1頁)", 2 "A3(ｶｰﾄﾞ・位置図を1頁)", any other "A4";
// " 【両面印刷】" added when duplex is on.
QString CardPaperLabel(const QString &iniFile = QString());

} // namespace doza
