#pragma once
// The options of the indirect-method case-card print dialog "Qv_SI_S02_P01" as one record, by the dialog's
// control names. The four page groups (0 "印刷する", 1 "印刷しない") are not kept: every load sets them to print.
// The eleven checks live in "Vovov.ini", section "Qv_SI_S02_P01", once they have been saved.
#include <QString>

namespace doza {

inline constexpr const char *kS02CardDialog = "Qv_SI_S02_P01";

struct S02CardOptions {
    int SSOption1 = 0;      // page 1
    bool SSCheck13 = true;  // ○付け様式
    bool SSCheck8 = false;  // 右上に【管理番号】を印刷する。 (page 1)
    int SSOption2 = 0;      // page 2
    bool SSCheck9 = false;  // the key on page 2
    int SSOption3 = 0;      // page 3
    bool SSCheck10 = false; // the key on page 3
    int SSOption4 = 0;      // page 4
    bool SSCheck11 = false; // the key on page 4
    bool SSCheck1 = true;   // 市区町村名＋所在地で印刷する
    bool SSCheck2 = false;  // 両面印刷する
    bool SSCheck3 = false;  // 位置図も印刷する
    bool SSCheck4 = true;   // 特記事項に補正の内容を印字する
    bool SSCheck5 = true;   // 『秘』を印字する
    bool SSCheck12 = false; // 許諾番号も印刷する
};

// The checks as the dialog loads them: only when "SSCheck1" has been saved (not empty), each then from its key
// (a missing key reads clear); the page groups always print. The file is "Vovov.ini" of the program folder when
// empty.
void LoadS02CardOptions(S02CardOptions &options, const QString &iniFile = QString());
// The eleven checks as "-1" or "0".
void SaveS02CardOptions(const S02CardOptions &options, const QString &iniFile = QString());

// Two-sided printing only when all four pages print: otherwise SSCheck2 is cleared. The run's duplex flag.
int S02RunDuplex(S02CardOptions &options);

} // namespace doza
