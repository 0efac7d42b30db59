#pragma once
// The options of the rental case-card print dialog "Qv_SI_S05_P01" as one record, by the dialog's control
// names: what the dialog shows and keeps in "Vovov.ini" (section "Qv_SI_S05_P01"; the two map credits in the
// sections "S05_位_MAP_SINSEI_NO" / "S05_地_MAP_SINSEI_NO" under keys prefixed "HYOKA_" while the dialog serves
// the appraisal report), and what the card drawers read. Option groups hold the index of the chosen option.
#include <QString>

#include "reports/cards/s05/S05CardCall.h"

namespace doza {

struct S05CardOptions {
    // [H28様式] 賃貸事例: 0 "印刷する", 1 "印刷しない".
    int SSOption1 = 0;
    bool SSCheck12 = true;  // ○付け様式（標準）: the ○ card; also chooses the one-sheet form
    bool SSCheck8 = false;  // 【事例番号】を印刷する。 (H28 cards and the map page)
    bool SSCheck14 = false; // 整理番号を印刷しない (H28 cards)
    bool SSCheck18 = false; // 作成者の印刷をしない (H28 cards)
    // [H23様式] 賃貸事例（オリジナル）: 0 "印刷する", 1 "印刷しない".
    int SSOption3 = 1;
    bool SSCheck7 = false;  // 事例番号・整理番号の印刷をしない (H23 card)
    bool SSCheck10 = false; // kept, read by no layout
    // [H23様式] 事例位置図: 2 "印刷する", 3 "印刷しない" (the INI key "SSOption1-2").
    int SSOption1_2 = 2;
    bool SSCheck6 = false;  // 旧様式(H23公示): the old map page; also chooses the one-sheet form
    bool SSCheck13 = false; // 整理番号を印刷しない (map page)
    bool SSCheck17 = false; // 作成者を印刷しない (map page)
    bool SSCheck9 = false;  // kept, read by no layout
    // 0 "A4", 1 "B4(ｶｰﾄﾞ・位置図を1頁)", 2 "A3(ｶｰﾄﾞ・位置図を1頁)", 3 "A4(ｶｰﾄﾞ・位置図を1頁)".
    int SSOptPaperSize = 0;
    int SSOption5 = 0;      // ○ラベル印字: 0 none, 1 『焼』, 2 『再』
    QString Cbo0, Cbo1;     // the credit texts of the position map and the topographic map
    bool SSCheck11 = false; // 位置図に印刷する (credit)
    bool SSCheck20 = false; // 地形図に印刷する (credit)
    bool SSCheck1 = true;   // 市区町村名＋所在地で印刷する
    bool SSCheck2 = false;  // 両面印刷する
    bool SSCheck3 = true;   // 位置図も印刷する
    bool SSCheck4 = false;  // corrections in place of the remarks
    bool SSCheck5 = false;  // kept, read by no layout (秘/Ｑ follow the case class)
    bool SSCheck15 = false; // 縮尺を印刷しない
    int imNumber1 = 1;      // copies; 1 at every load, not kept
    int imNumber2 = 2;      // PDF image quality 0 to 4

    bool PrintsH28() const { return SSOption1 == 0; }
    bool PrintsH23() const { return SSOption3 == 0; }
    bool PrintsMap() const { return SSOption1_2 == 2; }
    // The one-sheet paper options may be chosen: the map and exactly one of the two cards print.
    bool OneSheetAllowed() const;
    // The paper-size rule after a print option changed: without one-sheet paper "A4" is chosen.
    void ApplyPaperRule();
};

// "HYOKA_" while the dialog serves the appraisal report, else "".
QString S05CardHyokaKey(bool hyokaPrn);
// Reads the options as the dialog loads them (the check boxes of the first group only once "SSCheck1" has
// been saved, each of the others only when its own key has a value; copies 1; PDF level 2 when not saved).
void LoadS05CardOptions(S05CardOptions &options, bool hyokaPrn, const QString &iniFile = QString());
void SaveS05CardOptions(const S05CardOptions &options, bool hyokaPrn, const QString &iniFile = QString());

} // namespace doza
