#pragma once
// Small pieces of screen logic that every case card shares: the heading of the open case, the selection of a
// list item by its code, the "その他" rule between a choice and its free text, and the check of a card's
// correction-contents grid (columns 1 condition group, 2 code, 3 item, 4 other-content text, 5 value).
#include <QString>
#include <span>

#include "cases/CardBuffer.h"
#include "cases/CaseCardStore.h"
#include "controls/ListHelpers.h"

namespace doza {

// The caption of LabelTop (and for "SI_S01" and "SI_S02" the text ImText2(0)) from the key and the case
// number of the card; any other form name does nothing.
void Card_SetTopLabel(CardBuffer &card, const QString &formName, const CaseKey &key);

// Selects the first item whose first `codeBytes` bytes, trailing blanks removed, equal the code with trailing
// blanks removed; no such item leaves nothing selected.
void List_SelectByCode(ListControl control, const QString &code, int codeBytes);

// Shows the warning label `label` when a choice is "その他" and the other-content text is empty, or the text is
// filled and no choice is "その他"; hides it otherwise.
void SonotaWarnLabel(CardBuffer &card, const CardAddress &label, const QString &otherText, const QString &choice1,
                     const QString &choice2 = {}, const QString &choice3 = {});

// Unlocks the other-content cell of the row when its item is "その他", else locks it and empties it.
void HoseiGrid_SonotaCell(CardBuffer &card, const QString &grid, int row);

// The first problem of the correction-contents grid, or the empty text.
QString HoseiGrid_CheckText(const CardBuffer &card, const QString &grid);

// Shows the first problem of the grid in the label, or hides the label.
void ShowHoseiCheckLabel(CardBuffer &card, const QString &grid, const CardAddress &label);

// The price line at the bottom of an income card: "収益価格= 123,456,789円 （ 12,300円／㎡）".
QString IncomePriceLine(double price, double perSquareMetre);

// The input's text without the blanks Trim removes.
QString Card_Trimmed(const CardBuffer &card, const QString &array, int index);
// The input's number as the whole number the date and code checks take.
qint32 Card_Whole(const CardBuffer &card, const QString &array, int index);
// Whether the index list holds `v`.
bool IndexListed(std::span<const int> list, int v);

// The municipality's print name (印刷内容 of the prefecture's municipality master), trailing blanks removed;
// empty for a code of 0 or a master that cannot be read (told once while it keeps failing).
QString Card_MunicipalityPrintName(double prefecture, double municipality);
// Puts that name of the card's prefecture and municipality (`numberArray` 2 and 3) into `label`, index 0.
void Card_ShowMunicipalityName(CardBuffer &card, const QString &numberArray, const QString &label);

} // namespace doza
