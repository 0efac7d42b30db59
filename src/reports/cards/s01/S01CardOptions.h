#pragma once
// The options of the direct-method card print (dialog "Qv_SI_S01_P01"): which of the two sheets print, duplex,
// and two checks that are kept but read by neither sheet.
#include <QString>

namespace doza {

struct S01CardOptions {
    bool SSOption1 = true; // 0 "印刷する" the income sheet (not stored: every opening prints it)
    bool SSOption2 = true; // 0 "印刷する" the expense and capitalization sheet (not stored)
    bool SSCheck2 = false; // "両面印刷する(両面印刷可能なﾌﾟﾘﾝﾀに限る)"
    bool SSCheck5 = false; // "『秘』を印字する"
    bool Check1 = false;   // "所在と評価員名を印刷する"
};

// Section "Qv_SI_S01_P01" of "Vovov.ini" (the default file): "SSCheck2", "SSCheck5" as "-1"/"0", "Check1" as
// "1"/"0". Loading restores the three keys; the two sheet choices always start on "印刷する".
void LoadS01CardOptions(S01CardOptions &options, const QString &iniFile = QString());
void SaveS01CardOptions(const S01CardOptions &options, const QString &iniFile = QString());

} // namespace doza
