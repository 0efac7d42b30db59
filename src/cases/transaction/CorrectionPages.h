#pragma once
// Pages 4 and 5 of the transaction card, the corrections from the transaction price to the estimated price of
// residential land (page 4) and of land in transition (page 5): what their inputs, check box and grid of
// standardization conditions do to the card record. The numbers themselves come from Keisan_Card_T01.
#include <QString>
#include <QStringList>

#include "cases/CardBuffer.h"

namespace doza {

inline constexpr int kHoseiGridRows = 12;
inline constexpr int kHoseiGridCols = 5;

// "vaSpread_T01_4" or "vaSpread_T01_5".
QString HoseiGridName(int page);
// "SI_T01_4" or "SI_T01_5".
QString CorrectionPageTag(int page);
// The page that the card's 土地の種別 selects: 5 for land in transition, else 4.
int CorrectionPageOfCard(const CardBuffer &card);

// Recomputes the card for a change on the page.
void RecalcCorrectionPage(CardBuffer &card, int page);
// The time-adjustment candidate of the page (the settings' automatic mode); nothing while a case loads.
void JitenSyuuseiOfPage(CardBuffer &card, int page);
// A changed input of page 4 or 5 (ImN_T01_<page> or the era ImT_T01_<page>(5)): the monthly rates and the price
// level's date recompute the page's candidate while the card is the active screen, and every change rechecks
// the era warnings. Other inputs are ignored.
void CorrectionInputChanged(CardBuffer &card, const CardAddress &input, bool cardActive);

// Copies road price ① of page 1 into the price level of page formNo (4, 5, or 0 = the page of the land type):
// era and its code, year, month 1, price, 補正率 1.25; then the time adjustment when `cardActive`, and the
// card's calculation. Any other formNo does nothing; returns the page written, 0 for none.
int CopySoroKakaku(CardBuffer &card, int formNo, bool cardActive);
// The question before the copy: "令和5年 1月 123,000円/㎡を複写しても良いですか？".
QString CopySoroKakakuQuestion(const CardBuffer &card);

// The 建付 check box of page 4 was released: ticked means no 建付減価 correction (0), else 100.
void TatetsukeCheckChanged(CardBuffer &card, bool ticked);

// Deletes row `row` (1..12) of the page's grid: the rows below move up (text columns as they are, a 0 in the
// number columns 2 and 5 becoming an empty cell), row 12 empties and the page is recomputed. When `ask`,
// "n行目を削除しても良いですか？" (OK/Cancel) comes first. Returns whether the row went.
bool HoseiGridDeleteRow(CardBuffer &card, int page, int row, bool ask);
// Inserts an empty row at `row` (1..12) of the page's grid: rows row..11 move one down (row 12's content is lost,
// cells moved as by the deletion) and the page is recomputed. "n行目に行を挿入しても良いですか？" (OK/Cancel) comes
// first. Returns whether the row went in.
bool HoseiGridInsertRow(CardBuffer &card, int page, int row);
// The batch tools' deletion on page 4: rows outside the filled part are ignored, nothing is asked.
bool DeleteHoseiRow(CardBuffer &card, int row);

// The pick list of a grid cell that became active.
struct HoseiGridList {
    enum Kind { None, Groups, Contents };
    Kind kind = None;   // None: the list is only hidden
    int listIndex = 0;  // mnListIndex: 101 groups, 102 contents
    QStringList groups; // Groups: the page's condition groups
    QString master;     // Contents: the group's code master (list type 7, 30 bytes)
};
HoseiGridList HoseiGridListFor(const CardBuffer &card, int page, int col, int row);

// The condition groups of the page, in their order, and the code master of one (empty when the page has no
// such group).
QStringList HoseiGroupsOf(int page);
QString HoseiGroupMaster(int page, const QString &group);

// The era master the 価格年 era input ImT_T01_<page>(5) offers (list type 2, 4 bytes a line).
QString CorrectionEraMaster();
// A double-click on the era input: the era and its code are emptied.
void ClearCorrectionEra(CardBuffer &card, int page);

// The number input that follows `index` on the page when Enter is pressed; -1 for the page button of the
// next page (MenuButton 4 after page 4, MenuButton 0 after page 5).
int CorrectionPageNextInput(int page, int index);

} // namespace doza
