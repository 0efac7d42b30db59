#pragma once
// The options and page call every page of the development case card takes, the helpers they share, and page 1 of
// the card in the plain style (造成事例カード): the case header, the site and its
// development figures, the raw land's purchase, the periods and the construction costs. The parts both styles of
// the page share are here too; the ○ style adds its circles (DevCardPage1Maru).
#include <QStringList>

#include <memory>
#include <span>

#include "reports/cards/CardPageTools.h"

namespace doza {

class CardBuffer;
class ReportPage;

inline constexpr const char *kDevCardPrintForm = "Qv_SI_Z01_P01";

struct DevCardPrintOptions {
    // Page choices: the chosen option of "印刷する" (0) / "印刷しない" (1); not saved.
    int SSOption1 = 0;      // [H23様式]　造成事例カード
    int SSOption2 = 0;      // [H23様式]　付帯費用の内訳～
    int SSOption3 = 0;      // [H23様式]　事例位置図
    bool SSCheck12 = true;  // page 1 ○付け様式
    bool SSCheck8 = false;  // page 1 【事例番号】を印刷する。
    bool SSCheck13 = true;  // page 2 ○付け様式
    bool SSCheck9 = false;  // page 2 右上に【管理番号】を印刷する。
    bool SSCheck10 = false; // page 3 【事例番号】を印刷する。
    bool SSCheck17 = false; // page 3 作成者を印刷しない。
    int SSOption5 = 0;      // ○ラベル印字: 0 none, 1 『焼』, 2 『再』
    bool SSCheck1 = true;   // 市区町村名＋所在地で印刷する
    bool SSCheck2 = false;  // 両面印刷する
    bool SSCheck3 = true;   // 位置図も印刷する
    bool SSCheck4 = false;  // 縮尺を印刷しない
    bool SSCheck5 = true;   // 事例区分により、『秘』を印字する
    bool SSCheck11 = false; // credit of Cbo(0) on the location drawing
    bool SSCheck20 = false; // credit of Cbo(1) on the topographic drawing
    QString Cbo0, Cbo1;
    int ImNumber1 = 1; // copies; 1 at every load, not saved
    int imNumber2 = 2; // PDF image compression level 0 to 4
    int mode = 0;      // print mode of the run: 0 printer, 1 preview, 2 PDF
};

// What a page drawer is given.
struct DevCardPageCall {
    const DevCardPrintOptions *options = nullptr;
    const CardBuffer *card = nullptr;
    int duplex = 0; // 1: both sides
};

// --- what the page drawers share ---

// Opens a card form of "Zav_U8" as a page of the run (offsets 500, 500, the dialog's printer settings, a begin
// request, the PDF level); none when the form cannot be opened.
std::unique_ptr<ReportPage> OpenDevCardPage(const QString &formFile, const DevCardPageCall &call);
// Outputs the page and lets pending events run.
void CloseDevCardPage(std::unique_ptr<ReportPage> &page, const DevCardPageCall &call);
// The field tables of the card pages (CardPageTools).
using DevRule = CardRule;
using DevField = CardField;
inline void FillDevFields(ReportPage &page, const CardBuffer &card, std::span<const DevField> fields) {
    FillCardFields(page, card, fields);
}
inline QStringList DevFieldNames(std::span<const DevField> fields) {
    return CardFieldNames(fields);
}

// The confidential mark (N_事例区分 "秘" and its circle 事例区分_秘), the case number or its strike line, and the
// five-digit municipality code; `suffix` "2" names page 3's objects (N2_事例区分, 事例区分_秘2, T2_事例番号1, …).
void FillDevCaseHeader(ReportPage &page, const CardBuffer &card, bool printCaseNumber, const QString &suffix);

// The management number "【 管理１ － 管理２ 】" at the top right of page 2 (both styles).
void DrawDevManagementNumber(ReportPage &page, const CardBuffer &card);

inline constexpr const char *kDevPage1Form = "QvCrd_Z1_1_A4T_H23KO.crf";

void PRN_01_1(const DevCardPageCall &call);

// The circled label "焼" / "再" of the ○ label option, or neither.
void SetMarkLabel(ReportPage &page, const DevCardPrintOptions &options);

// What both styles of page 1 fill alike: the ○ label, the confidential mark, the key and case number, the
// municipality code, the location, the plain fields, the cost grids and the standardization rate.
void FillDevPage1Shared(ReportPage &page, const DevCardPageCall &call);
// Every object the shared part may write or show; and all of the plain page's.
QStringList DevPage1SharedNames();
QStringList DevCardPage1Names();

// The cost grids of the card and their row counts (items, then the total rows).
inline constexpr const char *kDirectCostGrid = "vaSpread_Z01_4(0)";
inline constexpr const char *kIndirectCostGrid = "vaSpread_Z01_4(1)";
inline constexpr const char *kIncidentalCostGrid = "vaSpread_Z01_4(2)";
inline constexpr int kDirectCostRows = 14, kIndirectCostRows = 13, kIncidentalCostRows = 9;

// "#,###" of a grid cell.
QString DevCostText(const CardBuffer &card, const char *grid, int col, int row);

} // namespace doza
