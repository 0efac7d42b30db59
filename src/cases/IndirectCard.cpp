/*
 * Describes the indirect-method card as data and gives it a clear and a session. The tables tie
 * control arrays and indexes to header fields, value rows, code rows and grid cells;
 * IndirectCardKind bundles them with the names from kCaseKindS02, and the session is made from
 * that one description. SetUpSession adds the calculation, which runs for a save and not after a
 * load, and the price line built at the end. The maps and the clear ranges are separate lists, so
 * an input added to the card has to be entered in both.
 */
#include "cases/IndirectCard.h"

#include "cases/calc/IndirectCalc.h"
#include "storage/CaseKinds.h"

namespace doza {

namespace {

// 宅地区分: 標準地 1, 基準地 2, 一般 3. 規模区分: 公簿 1, 実測 2 (実測 wins when both are on).
constexpr CardOptions kLotClass{3, {0, 1, 2}, {1, 2, 3}};
constexpr CardOptions kScaleClass{2, {0, 1}, {1, 2}};

// Header 間接法１ in the order of its fields.
constexpr CardFieldItem kHeader[] = {
    {"SSOption_S02_1", 0, "宅地区分", CardConv::Options, false, 0, 0, 0, &kLotClass},
    {"SSOption_S02_3", 0, "規模区分", CardConv::Options, false, 0, 0, 0, &kScaleClass},
    {"ImT_S02_1", 1, "KEY和暦", CardConv::Trimmed},
    {"ImT_S02_1", 2, "事例番号", CardConv::Trimmed},
    {"ImT_S02_1", 3, "評価員", CardConv::Trimmed},
    {"ImT_S02_1", 4, "分科会", CardConv::Trimmed},
    {"ImT_S02_1", 5, "調査和暦", CardConv::Trimmed},
    {"ImT_S02_1", 6, "所在地番", CardConv::Trimmed},
    {"ImT_S02_1", 7, "住居表示", CardConv::Trimmed},
    {"ImT_S02_1", 8, "仮換地", CardConv::Trimmed},
    {"ImT_S02_1", 9, "所有者", CardConv::Trimmed},
    {"ImT_S02_1", 10, "土地の種別", CardConv::Trimmed},
    {"ImT_S02_1", 11, "建築和暦", CardConv::Trimmed},
    {"ImT_S02_1", 12, "構造", CardConv::Trimmed},
    {"ImT_S02_1", 13, "その他構造", CardConv::Trimmed},
    {"ImT_S02_1", 14, "用途", CardConv::Trimmed},
    {"ImT_S02_1", 15, "入居状況", CardConv::Trimmed},
    {"ImT_S02_1", 16, "適応状況", CardConv::Trimmed},
    {"ImT_S02_1", 17, "事情の有無", CardConv::Trimmed},
    {"ImT_S02_1", 18, "事情の内容", CardConv::Trimmed},
    {"ImT_S02_1", 19, "契約当事者", CardConv::Trimmed},
    {"ImT_S02_1", 20, "自己取扱", CardConv::Trimmed},
    {"ImT_S02_1", 21, "その他収集源", CardConv::Trimmed},
    {"ImT_S02_1", 22, "付近標準地", CardConv::Trimmed},
    {"ImT_S02_1", 23, "付近基準地", CardConv::Trimmed},
    {"ImT_S02_1", 24, "資料の確認", CardConv::Trimmed},
    {"ImT_S02_1", 25, "付近の目標物", CardConv::Trimmed},
    {"ImT_S02_1", 26, "契約貸主", CardConv::Trimmed},
    {"ImT_S02_1", 27, "契約借主", CardConv::Trimmed},
    {"ImT_S02_1", 28, "郵便検索", CardConv::Trimmed},
    {"ImT_S02_1", 29, "郵便番号", CardConv::Trimmed},
    {"ImT_S02_1", 30, "印刷所在", CardConv::Trimmed},
    {"ImT_S02_2", 0, "地域の特性", CardConv::Trimmed},
    {"ImT_S02_2", 1, "街路方位", CardConv::Trimmed},
    {"SSCheck_S02_2", 0, "街路接面道路", CardConv::Check},
    {"ImT_S02_2", 2, "街路駅前区分", CardConv::Trimmed},
    {"ImT_S02_2", 3, "歩道の状態", CardConv::Trimmed},
    {"ImT_S02_2", 4, "舗装の状態", CardConv::Trimmed},
    {"ImT_S02_2", 5, "街路種類", CardConv::Trimmed},
    {"ImT_S02_2", 6, "道路名", CardConv::Trimmed},
    {"ImT_S02_2", 7, "系統連続性", CardConv::Trimmed},
    {"ImT_S02_2", 8, "最寄り駅線", CardConv::Trimmed},
    {"ImT_S02_2", 9, "最寄り駅", CardConv::Trimmed},
    {"ImT_S02_2", 10, "最寄り駅方位", CardConv::Trimmed},
    {"ImT_S02_2", 11, "最寄り駅近接区分", CardConv::Trimmed},
    {"ImT_S02_2", 12, "最寄りバス停", CardConv::Trimmed},
    {"ImT_S02_2", 13, "最寄りバス停方位", CardConv::Trimmed},
    {"ImT_S02_2", 14, "最寄り公共施設", CardConv::Trimmed},
    {"ImT_S02_2", 15, "最寄り商業施設", CardConv::Trimmed},
    {"ImT_S02_2", 16, "最寄りその他", CardConv::Trimmed},
    {"ImT_S02_2", 17, "日照通風等", CardConv::Trimmed},
    {"ImT_S02_2", 18, "地質地盤地勢等", CardConv::Trimmed},
    {"ImT_S02_2", 19, "嫌悪施設", CardConv::Trimmed},
    {"ImT_S02_2", 20, "隣接不動産", CardConv::Trimmed},
    {"ImT_S02_2", 21, "水道", CardConv::Trimmed},
    {"ImT_S02_2", 22, "ガス", CardConv::Trimmed},
    {"ImT_S02_2", 23, "下水道", CardConv::Trimmed},
    {"ImT_S02_2", 24, "環境その他", CardConv::Trimmed},
    {"ImT_S02_3", 0, "高低差", CardConv::Trimmed},
    {"ImT_S02_3", 1, "傾斜度", CardConv::Trimmed},
    {"ImT_S02_3", 2, "傾斜向", CardConv::Trimmed},
    {"ImT_S02_3", 3, "形状", CardConv::Trimmed},
    {"ImT_S02_3", 4, "接面状況", CardConv::Trimmed},
    {"ImT_S02_3", 5, "接面方位１", CardConv::Trimmed},
    {"ImT_S02_3", 6, "接面舗装１", CardConv::Trimmed},
    {"ImT_S02_3", 7, "接面方位２", CardConv::Trimmed},
    {"ImT_S02_3", 8, "接面舗装２", CardConv::Trimmed},
    {"ImT_S02_3", 9, "接面方位３", CardConv::Trimmed},
    {"ImT_S02_3", 10, "接面舗装３", CardConv::Trimmed},
    {"ImT_S02_3", 11, "セットバック", CardConv::Trimmed},
    {"ImT_S02_3", 12, "画地その他", CardConv::Trimmed},
    {"ImT_S02_3", 13, "区域区分", CardConv::Trimmed},
    {"ImT_S02_3", 14, "主たる用途地域", CardConv::Trimmed},
    {"ImT_S02_3", 15, "地域地区１", CardConv::Trimmed},
    {"ImT_S02_3", 16, "その他の時１", CardConv::Trimmed},
    {"ImT_S02_3", 17, "地域地区高度１", CardConv::Trimmed},
    {"ImT_S02_3", 18, "地域地区２", CardConv::Trimmed},
    {"ImT_S02_3", 19, "その他の時２", CardConv::Trimmed},
    {"ImT_S02_3", 20, "地域地区高度２", CardConv::Trimmed},
    {"ImT_S02_3", 21, "地域地区３", CardConv::Trimmed},
    {"ImT_S02_3", 22, "その他の時３", CardConv::Trimmed},
    {"ImT_S02_3", 23, "地域地区高度３", CardConv::Trimmed},
    {"ImT_S02_3", 24, "防火地域", CardConv::Trimmed},
    {"ImT_S02_3", 25, "備考", CardConv::Trimmed},
    {"ImT_S02_4", 0, "その他収入", CardConv::Trimmed},
    {"ImT_S02_4", 1, "期間和暦１", CardConv::Trimmed},
    {"ImT_S02_4", 2, "期間和暦２", CardConv::Trimmed},
    {"ImT_S02_4", 3, "支払時期", CardConv::Trimmed},
    {"ImT_S02_6", 0, "公租公課", CardConv::Trimmed},
    {"ImT_S02_6", 1, "貸倒れ準備金", CardConv::Trimmed},
    {"ImT_S02_6", 2, "その他費用", CardConv::Trimmed},
    {"ImT_S02_7", 0, "その他特記事項", CardConv::Trimmed},
};

// 算出区分１..７: the 区分 column of the income rows, kept in the header.
constexpr CardGridTextItem kHeaderCells[] = {
    {"vaSpread_S02_4", 2, "算出区分", CardConv::Trimmed, 7},
};

// The three text columns of the correction grid, 12 rows each. The other two columns, 2 and 5, are
// numbers and are mapped in kGrids, so the five columns are split between the two tables without
// overlap.
constexpr CardGridTextItem kCorrectionCells[] = {
    {"vaSpread_S02_8", 1, "標準条件", CardConv::AsStored, 12},
    {"vaSpread_S02_8", 3, "標準内容", CardConv::AsStored, 12},
    {"vaSpread_S02_8", 4, "標準その他内容", CardConv::Trimmed, 12},
};

// Input 0 of page 1 is the key number and has no row.
constexpr CardValueRange kValues[] = {
    {1, 1, 22, "ImN_S02_1"}, {2, 0, 9, "ImN_S02_2"},  {3, 0, 23, "ImN_S02_3"}, {4, 0, 22, "ImN_S02_4"},
    {5, 0, 18, "ImN_S02_5"}, {6, 0, 25, "ImN_S02_6"}, {7, 0, 10, "ImN_S02_7"}, {8, 0, 12, "ImN_S02_8"},
};

// Page 4: column 1 ticks the 基準階 (the totals row's tick is written, never read back), column 2 is the header's
// 算出区分, the rest numbers. Page 8: columns 1, 3 and 4 are the correction texts.
constexpr CardGridRange kGrids[] = {
    {4, "vaSpread_S02_4", 8, 13, CardCols({3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}), GridValueNumber100, 0, CardCols({1}),
     7},
    {8, "vaSpread_S02_8", 12, 5, CardCols({2, 5}), GridValueNumber100},
};

// Page, then the first and last index of the text inputs that carry a code. Page 1 stops at 29
// although the header goes on to input 30 (印刷所在), and the texts of pages 6 and 7 have no range, so
// those inputs are kept as text alone.
constexpr CardCodeRange kCodes[] = {
    {1, 1, 29},
    {2, 0, 24},
    {3, 0, 25},
    {4, 0, 3},
};

// The clear in its own order; the options, the check box and the grids go between these ranges. The two
// postcode inputs keep their own input format.
constexpr CardClearRange kClearPage1[] = {
    {"ImN_S02_1", 1, 22, CardClear::Number},
    {"ImT_S02_1", 1, 27, CardClear::Text},
    {"ImT_S02_1", 28, 29, CardClear::TextKeepFormat},
    {"ImT_S02_1", 30, 30, CardClear::Text},
};
// Applied after the 宅地区分 options have been switched off. The check box SSCheck_S02_2 is in no
// range, so the clear resets it separately right after this table.
constexpr CardClearRange kClearPage2[] = {
    {"ImN_S02_2", 0, 9, CardClear::Number},
    {"ImT_S02_2", 0, 24, CardClear::Text},
};
// The 規模区分 options and the page 4 grid are reset between this table and the next one.
constexpr CardClearRange kClearPage3[] = {
    {"ImN_S02_3", 0, 23, CardClear::Number},
    {"ImT_S02_3", 0, 25, CardClear::Text},
};
// No option, check box or grid has to be reset between these pages, so one call covers all four.
// The page 4 grid is emptied before this table is applied and the page 8 grid after it.
constexpr CardClearRange kClearPages4To7[] = {
    {"ImN_S02_4", 0, 22, CardClear::Number}, {"ImT_S02_4", 0, 3, CardClear::Text},
    {"ImN_S02_5", 0, 18, CardClear::Number}, {"ImN_S02_6", 0, 25, CardClear::Number},
    {"ImT_S02_6", 0, 2, CardClear::Text},    {"ImN_S02_7", 0, 10, CardClear::Number},
    {"ImT_S02_7", 0, 0, CardClear::Text},
};
// The range includes inputs 3 and 5, which the clear sets to 100 afterwards.
constexpr CardClearRange kClearPage8[] = {
    {"ImN_S02_8", 0, 12, CardClear::Number},
};

// Installs the hooks of this card's session. They work on the card handed to them and capture
// nothing, so they hold no state that could go stale between two cases.
void SetUpSession(CaseCardSession &s) {
    // The load shows the stored values as they are; a save stores them recomputed.
    s.recalc = [](CardBuffer &card, bool) { Keisan_Card_S02(card); };
    // Keeps the hook above from running on a load. A stored figure that differs from what the
    // calculation would give therefore stays visible until the case is saved.
    s.recalcAfterLoad = false;
    s.finish = [](CardBuffer &card) { card.setText("Label5", 0, IndirectIncomePriceLine(card)); };
}

} // namespace

// Works from page 1 to page 8, resetting options, check box and grids between the input ranges,
// and writes the fixed starting values last. The order matters where a range and a later single
// write touch the same input: inputs 3 and 5 of page 8 and input 11 of page 1 are cleared with
// their range first. The ranges of ImN_S02_1 and ImT_S02_1 start at 1, which is what leaves the
// key inputs alone.
void ClearIndirectCard(CardBuffer &card) {
    card.setText("LabelTop", 0, QString());
    card.setText("ImText2", 0, QString());
    card.clearCodes();
    ClearCardInputs(card, kClearPage1);
    // All three options go off. By kLotClass, option 0, 1 or 2 being on would mean code 1, 2 or 3.
    for (int i = 0; i < 3; ++i)
        card.setNumber("SSOption_S02_1", i, 0);
    ClearCardInputs(card, kClearPage2);
    card.setNumber("SSCheck_S02_2", 0, 0);
    ClearCardInputs(card, kClearPage3);
    card.setNumber("SSOption_S02_3", 0, 0);
    // Option 0 off and option 1 on is code 2 of kScaleClass, so both halves have to be written.
    card.setNumber("SSOption_S02_3", 1, 1);
    ClearCardGrid(card, QStringLiteral("vaSpread_S02_4"), 8, 13);
    ClearCardInputs(card, kClearPages4To7);
    ClearCardGrid(card, QStringLiteral("vaSpread_S02_8"), 12, 5);
    ClearCardInputs(card, kClearPage8);
    // Has to follow the range clear just above, which covers inputs 0 to 12 and would wipe out the
    // 100.
    card.setNumber("ImN_S02_8", 3, 100);
    card.setNumber("ImN_S02_8", 5, 100);
    card.setNumber("ImN_S02_1", 11, 0);
    // Label5 and the label below it are in none of the maps, so they are emptied by name;
    // otherwise the text of the previous case would stay on an empty card.
    card.setText("Label5", 0, QString());
    card.setText("Label_KYouseki_S02_3", 0, QString());
}

// The initialisers are positional and must follow the member order of CardKind. The empty braces
// after kHeader stand for the correction fields: this card has correction cells but no single
// correction fields. The object is static, so the returned reference stays valid for the whole run
// and each call returns the same one.
const CardKind &IndirectCardKind() {
    static constexpr CardKind kind{kCaseKindS02.name,
                                   kCaseKindS02.cardFile,
                                   kCaseKindS02.keyText,
                                   kCaseKindS02.keyNumber,
                                   kCaseKindS02.header,
                                   kCaseKindS02.correction,
                                   kCaseKindS02.values,
                                   kCaseKindS02.codes,
                                   kHeader,
                                   {},
                                   kCorrectionCells,
                                   kValues,
                                   kGrids,
                                   kCodes,
                                   ClearIndirectCard,
                                   kHeaderCells,
                                   nullptr,
                                   CardFolder::WorkFolder,
                                   "CRD_S02.MDB",
                                   true,
                                   CardQuestion::OneLineYesNo};
    return kind;
}

// The kind says what is stored and where; SetUpSession says what is computed and shown around it.
CaseCardSession &indirectCardSession() {
    return CardSessionOf(IndirectCardKind(), SetUpSession);
}

} // namespace doza
