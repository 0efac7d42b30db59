#pragma once
// The options of the transaction case-card print dialog "Qv_SI_T01_P01" as one record, by the dialog's control
// names: what the dialog shows and stores in "Vovov.ini" (section "Qv_SI_T01_P01", keys prefixed "HYOKA_" while
// the dialog serves the appraisal report), and what the card drawers read. Option groups hold the index of the
// chosen option (0 "印刷する", 1 "印刷しない"); checks are bools.
#include <QString>
#include <QStringList>

namespace doza {

inline constexpr const char *kT01CardDialog = "Qv_SI_T01_P01";

struct TransactionCardOptions {
    // [H28様式] 取引事例カード: the 2027 card, ○ style or plain.
    int SSOption1 = 0;
    bool SSCheck13 = true; // ○付け様式（標準）
    bool SSCheck8 = false; // 右上に【管理番号】を印刷する。 (old-style card)
    // [H23様式] 取引事例カードオリジナル: the H23 card.
    int SSOption3 = 1;
    bool SSCheck10 = false; // kept, read by no layout
    bool SSCheck7 = false;  // 事例番号・整理番号を印刷をしない
    bool SSCheck6 = false;  // 所有者の印刷をしない
    // 取引事例調書 (group hidden): the record sheet.
    int SSOption4 = 1;
    bool SSCheck11 = false; // key line on the record sheet
    // [H23様式] 事例位置図: the position-map page.
    int SSOption2 = 0;
    bool SSCheck16 = false; // numbers left blank on the map page
    bool SSCheck17 = false; // kept, read by no layout
    bool SSCheck9 = false;  // kept, read by no layout
    // 取引事例カード of style variant 3 (not kept).
    int SSOption6 = 0;
    bool SSCheck15 = false; // key line on that card
    int SSOption5 = 0;      // ○ラベル印字: 0 none, 1 『焼』, 2 『再』
    int Option1 = 0;        // parties: 0 all, 1 not for 【個人】, 2 none
    // 0 "A4", 1 "B4(ｶｰﾄﾞ・位置図を1頁)", 2 "A3(ｶｰﾄﾞ・位置図を1頁)", 3 "A4(ｶｰﾄﾞ・位置図を1頁)".
    int SSOptPaperSize = 0;
    bool SSCheck1 = true;   // 市区町村名＋所在地で印刷する
    bool SSCheck22 = true;  // 地番・住居表示・仮換地番号・その他特記事項４は印刷しない
    bool SSCheck2 = false;  // 事例区分により、『秘』を印字する
    bool SSCheck3 = false;  // 特記事項に補正の内容を印字する
    bool SSCheck14 = false; // 計算式は印刷しない
    bool SSCheck21 = false; // 価格水準の計算式を印字する（１枚目）
    bool SSCheck18 = false; // 更地価格補正がなくても、類型が゛底地・借地権の場合印刷する。
    bool SSCheck5 = false;  // 位置図も印刷する
    bool SSCheck19 = false; // 縮尺を印刷しない
    bool SSCheck12 = false; // credit on the position map
    bool SSCheck20 = false; // credit on the topographic map
    QString Cbo0, Cbo1;     // the two credit texts
    bool SSCheck4 = false;  // 両面印刷する
    int imNumber1 = 1;      // copies; 1 at every load, not kept
    int imNumber2 = 2;      // PDF image quality 0 to 4
    int PRNT_KBN = 0;       // the print mode the drawers use: 0 printer, 1 preview, 2 PDF

    // The "印刷する" option of that group is chosen ("SSOption1", "SSOption2", ...).
    bool Prints(const QString &group) const;
};

// "HYOKA_" while the dialog serves the appraisal report, else "".
QString T01HyokaKey(bool hyokaPrn);
// The INI sections of the two credit texts.
QString T01LocationCreditSection();
QString T01TerrainCreditSection();

// Reads the saved options under the prefix onto the record as the dialog loads them: a key that is missing (or
// an index outside its group) leaves the record's value; 秘, the corrections and the formulas start unticked,
// copies 1, the PDF level "2" when not saved. `styleVariant` 3 also reads SSCheck15. The one-sheet papers fall
// back to "A4" when the layouts do not allow them.
void LoadTransactionCardOptions(TransactionCardOptions &options, bool hyokaPrn, int styleVariant,
                                const QString &iniFile = QString());
// The options of a freshly opened dialog: the unprefixed set, SSCheck22 ticked again unless style variant 3,
// then (serving the report) the "HYOKA_" set read over it.
TransactionCardOptions OpenTransactionCardOptions(bool hyokaPrn, int styleVariant, const QString &iniFile = QString());
// Writes every kept option under the prefix (checks "-1"/"0", groups by index; SSOption6 and copies not kept).
void SaveTransactionCardOptions(const TransactionCardOptions &options, bool hyokaPrn,
                                const QString &iniFile = QString());

// The credit text of the licensed map data: the work file's text setting 0, else the installation's
// "Maker"/"MapPermission"; empty when neither is configured (never a built-in text).
QString ConfiguredMapCredit();
// The entries of both credit lists: the two public credits and the configured one (left out while empty).
QStringList T01CreditChoices();

// Card and map on one sheet needs the position map and exactly one of the H28 card, the H23 card and the
// record sheet.
bool OneSheetPaperAllowed(const TransactionCardOptions &options);
// After a layout change: a one-sheet paper that is no longer allowed falls back to "A4".
void ApplyLayoutInterplay(TransactionCardOptions &options);
// The print's duplex: cleared for PDF and unless both the H28 card and the position map print. Returns 1 or 0.
int T01RunDuplex(TransactionCardOptions &options, int mode);
// The sheet's paper of the one-sheet choice ("B4", "A3", "A4"); empty for plain A4 pages.
QString T01SheetPaper(int paperOption);
// The report's label of the chosen paper, " 【両面印刷】" added for duplex.
QString T01PaperLabel(const TransactionCardOptions &options);

} // namespace doza
