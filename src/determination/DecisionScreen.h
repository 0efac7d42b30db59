#pragma once
// What the determination screen (標準価格・鑑定評価額の決定) does beyond loading and saving its record: the
// record's values as the screen's controls hold them, the limits of its five texts, the price symbols, the
// focus order after Enter, the rounding notes, and the individuality breakdown's editing, copying, pick
// lists and breakdown text. Everything works on the decision record (DecisionEntry) without a window.
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

#include "factors/FactorLookup.h"

namespace doza {

class CardBuffer;
struct DecisionEntry;
struct IndividualityBlock;

// --- the record in the screen's controls ---

// ImText1(0..5), ImNumber1(0..8) and Check2 of the record into the controls, and back. ImText1(4) is the
// block's breakdown text.
void DecisionToControls(const DecisionEntry &entry, CardBuffer &controls);
void DecisionFromControls(const CardBuffer &controls, DecisionEntry &entry);

// --- texts ---

// The five texts by set: 0 市場の特性 ImText1(5), 1 標準価格文章 (1), 2 鑑定価格文章 (2), 3 個性率文章 (3),
// 4 その他の内訳 (4).
inline constexpr int kDecisionTextSets = 5;
int DecisionTextIndex(int set);
// The set of ImText1(index); -1 for any other input.
int DecisionTextSet(int textIndex);

struct DecisionTextLimits {
    int bytesPerLine = 0; // MOJI
    int lines = 0;        // GYO
    QString note;         // LabelMoji
    int maxLength = 0;    // bytes the input takes
    int widthTwips = 0;
    int heightTwips = 0;
    int fontSize = 9;
};
// The limits of a set under the summary style (StyleVariantName) and the font switch.
DecisionTextLimits DecisionTextLimitsFor(int set, int summaryStyleNo, bool largeFont);
// The over-limit message of a text ("文字数がオーバーしています。" / "行数がオーバーしています。"), empty when it fits.
QString DecisionTextMessage(const QString &text, const DecisionTextLimits &limits);

// The sentence master of a set ("sibn_015", "sibn_012", "sibn_013", "sibn_014"); empty for set 4.
QString DecisionSentenceMaster(int set);

// The text a price-symbol tool inserts ("＄Ｈ" for ID_標準価格 ...); empty for any other tool.
QString DecisionPriceSymbol(const QString &toolId);
// Only 市場の特性, 標準価格文章 and 鑑定価格文章 take price symbols.
bool TakesPriceSymbols(int textIndex);

// Where Enter moves the focus from ImNumber1(index) ("ImNumber1") or ImText1(index) ("ImText1"): the control
// and index, {"SSPanelTabTitle", 0} for the section-1 title, or the same control when the focus stays.
std::pair<QString, int> DecisionEnterNext(const QString &control, int index);

// --- settings-dependent parts ---

// Label_KAKAKU(category) for the price categories 1 標準価格, 2 鑑定評価額, 3 総額.
QString DecisionPriceNote(int category);
// Label_stCalcType1: the combination, digits and rounding words of 画地条件 (地域格差 in the Tokyo style).
QString DecisionCombinationNote();
// Whether the summary style is "2027rivuvi様式" (the Tokyo frame) and "H21rur様式" (the Kumamoto note).
bool DecisionTokyoStyle();
bool DecisionRurStyle();
// Label_OyakoBun(0) (市場の特性) and (1) (標準価格文章) under group evaluation.
QString ParentTextNote(int which);
// Whether a child lot may edit 市場の特性 (which 0) or 標準価格文章 (1).
bool ChildTextEditable(int which);

// Get_Joken: "画地条件" for grid rows 5 to 14, else empty.
QString Get_Joken(int row);
// The lookup of the breakdown grid (vaSpread2) of the shown lot.
LookupTarget DecisionLookupTarget(DecisionEntry &entry);

// --- the individuality breakdown ---

// The comparison-table lookup of one item row, or of every row; the screen's record brings it to the load.
void DecisionLookup(DecisionEntry &entry, std::optional<int> row = std::nullopt);
// A changed cell of vaSpread2 (or Enter on it): columns 5 to 8 look the row up and total the comparison
// column, 10 totals it, 9 totals the decided column. Rows above 4 only.
void DecisionBreakdownEdited(DecisionEntry &entry, int col, int row);
// Every comparison difference (column 10) into the decided column 9, then its total.
void Copy_Vovov(DecisionEntry &entry);
// Clears columns 9 and 10 and totals both.
void ClearDecisionDifferences(DecisionEntry &entry);
// Recomputes every item row's comparison difference and its total.
void RecalcDecisionDifferences(DecisionEntry &entry);

// The breakdown text of Uchiwake_Set; empty when no row has a rate.
QString DecisionBreakdownText(const IndividualityBlock &block, bool tokyo);
// Puts that text into the block; false (and the text kept) when there is nothing to put.
bool Uchiwake_Set(DecisionEntry &entry);

// The pick lists: 401 the Tokyo groups, 402 the items of a group, 201 the headings of a 画地条件 item's
// comparison table (empty when a file, the use district, the item's sheet row or a text table is missing).
QStringList TokyoGroupList();
QStringList TokyoItemList(const QString &group);
QStringList ConditionPickList(const QString &item, const QString &useDistrict, const QString &tableName);

} // namespace doza
