/*
 * Maps the stored fields and numbered values of a 造成 case to the card's inputs, and adds the steps
 * that belong to this card alone. The constant tables describe the layout, and DevelopmentCardKind
 * bundles them with the table names of kCaseKindZ01 and with ClearDevelopmentCard.
 * developmentCardSession passes that bundle and SetUpSession to CardSessionOf, which yields the
 * session that callers load and save through. The hooks set there keep page 1's time correction,
 * ImN_Z01_1(31), in step with page 5's, ImN_Z01_5(3).
 */
#include "cases/DevelopmentCard.h"

#include "cases/CaseMapPictures.h"
#include "cases/calc/DevelopmentCalc.h"
#include "storage/CaseKinds.h"

namespace doza {

namespace {

// 事例区分公開: 0 "0.公開", 9 "9.非公開"; Null shows as public.
constexpr CardOptions kPublic{2, {2, 3}, {0, 9}, true};

// Header 造成１, control by control.
constexpr CardFieldItem kHeader[] = {
    {"SSOption_Z01_1", 2, "事例区分公開", CardConv::Options, false, 0, 0, 0, &kPublic},
    {"ImT_Z01_1", 1, "KEY和暦", CardConv::Trimmed},
    {"ImT_Z01_1", 2, "事例番号", CardConv::Trimmed},
    {"ImT_Z01_1", 3, "評価員", CardConv::Trimmed},
    {"ImT_Z01_1", 4, "分科会", CardConv::Trimmed},
    {"ImT_Z01_1", 5, "調査和暦", CardConv::Trimmed},
    {"ImT_Z01_1", 6, "所在地番", CardConv::Trimmed},
    {"ImT_Z01_1", 7, "団体名", CardConv::Trimmed},
    {"ImT_Z01_1", 8, "土地の種別", CardConv::Trimmed},
    {"ImT_Z01_1", 9, "主要道路種類", CardConv::Trimmed},
    {"ImT_Z01_1", 10, "主要道路名", CardConv::Trimmed},
    {"ImT_Z01_1", 11, "利用の現況", CardConv::Trimmed},
    {"ImT_Z01_1", 12, "付近標準地", CardConv::Trimmed},
    {"ImT_Z01_1", 13, "付近基準地", CardConv::Trimmed},
    {"ImT_Z01_1", 14, "素地契約当事者", CardConv::Trimmed},
    {"ImT_Z01_1", 15, "素地その他収集源", CardConv::Trimmed},
    {"ImT_Z01_1", 16, "造成契約当事者", CardConv::Trimmed},
    {"ImT_Z01_1", 17, "造成その他収集源", CardConv::Trimmed},
    {"ImT_Z01_1", 18, "取引和暦１", CardConv::Trimmed},
    {"ImT_Z01_1", 19, "取引和暦２", CardConv::Trimmed},
    {"ImT_Z01_1", 20, "現況地目", CardConv::Trimmed},
    {"ImT_Z01_1", 21, "事情の有無", CardConv::Trimmed},
    {"ImT_Z01_1", 22, "事情の内容", CardConv::Trimmed},
    {"ImT_Z01_1", 23, "限定価格", CardConv::Trimmed},
    {"ImT_Z01_1", 24, "その他事情", CardConv::Trimmed},
    {"ImT_Z01_1", 25, "造成和暦１", CardConv::Trimmed},
    {"ImT_Z01_1", 26, "造成和暦２", CardConv::Trimmed},
    {"ImT_Z01_1", 27, "販売和暦１", CardConv::Trimmed},
    {"ImT_Z01_1", 28, "販売和暦２", CardConv::Trimmed},
    {"ImT_Z01_1", 29, "郵便検索", CardConv::Trimmed},
    {"ImT_Z01_1", 30, "郵便番号", CardConv::Trimmed},
    {"ImT_Z01_2", 0, "地域の特性", CardConv::Trimmed},
    {"ImT_Z01_2", 1, "街路方位", CardConv::Trimmed},
    {"ImT_Z01_2", 2, "歩道の状態", CardConv::Trimmed},
    {"ImT_Z01_2", 3, "舗装の状態", CardConv::Trimmed},
    {"ImT_Z01_2", 4, "街路種類", CardConv::Trimmed},
    {"ImT_Z01_2", 5, "道路名", CardConv::Trimmed},
    {"ImT_Z01_2", 6, "系統連続性", CardConv::Trimmed},
    {"ImT_Z01_2", 7, "最寄り駅線", CardConv::Trimmed},
    {"ImT_Z01_2", 8, "最寄り駅", CardConv::Trimmed},
    {"ImT_Z01_2", 9, "最寄り駅方位", CardConv::Trimmed},
    {"ImT_Z01_2", 10, "最寄りバス停", CardConv::Trimmed},
    {"ImT_Z01_2", 11, "最寄りバス停方位", CardConv::Trimmed},
    {"ImT_Z01_2", 12, "最寄り公共施設", CardConv::Trimmed},
    {"ImT_Z01_2", 13, "最寄り商業施設", CardConv::Trimmed},
    {"ImT_Z01_2", 14, "最寄りその他", CardConv::Trimmed},
    {"ImT_Z01_2", 15, "日照通風等", CardConv::Trimmed},
    {"ImT_Z01_2", 16, "地質地盤地勢等", CardConv::Trimmed},
    {"ImT_Z01_2", 17, "眺望景観等", CardConv::Trimmed},
    {"ImT_Z01_2", 18, "隣接不動産", CardConv::Trimmed},
    {"ImT_Z01_2", 19, "水道", CardConv::Trimmed},
    {"ImT_Z01_2", 20, "ガス", CardConv::Trimmed},
    {"ImT_Z01_2", 21, "下水道", CardConv::Trimmed},
    {"ImT_Z01_2", 22, "周辺地域の状況", CardConv::Trimmed},
    {"ImT_Z01_2", 23, "市街化進行の程度", CardConv::Trimmed},
    {"ImT_Z01_2", 24, "嫌悪施設", CardConv::Trimmed},
    {"ImT_Z01_2", 25, "環境その他", CardConv::Trimmed},
    {"ImT_Z01_3", 0, "高低差", CardConv::Trimmed},
    {"ImT_Z01_3", 1, "傾斜度", CardConv::Trimmed},
    {"ImT_Z01_3", 2, "傾斜向", CardConv::Trimmed},
    {"ImT_Z01_3", 3, "形状", CardConv::Trimmed},
    {"ImT_Z01_3", 4, "接面状況", CardConv::Trimmed},
    {"ImT_Z01_3", 5, "接面方位１", CardConv::Trimmed},
    {"ImT_Z01_3", 6, "接面舗装１", CardConv::Trimmed},
    {"ImT_Z01_3", 7, "接面方位２", CardConv::Trimmed},
    {"ImT_Z01_3", 8, "接面舗装２", CardConv::Trimmed},
    {"ImT_Z01_3", 9, "接面方位３", CardConv::Trimmed},
    {"ImT_Z01_3", 10, "接面舗装３", CardConv::Trimmed},
    {"ImT_Z01_3", 11, "画地その他", CardConv::Trimmed},
    {"ImT_Z01_3", 12, "区域区分", CardConv::Trimmed},
    {"ImT_Z01_3", 13, "主たる用途地域", CardConv::Trimmed},
    {"ImT_Z01_3", 14, "地域地区１", CardConv::Trimmed},
    {"ImT_Z01_3", 15, "その他の時１", CardConv::Trimmed},
    {"ImT_Z01_3", 16, "地域地区２", CardConv::Trimmed},
    {"ImT_Z01_3", 17, "その他の時２", CardConv::Trimmed},
    {"ImT_Z01_3", 18, "地域地区３", CardConv::Trimmed},
    {"ImT_Z01_3", 19, "その他の時３", CardConv::Trimmed},
    {"ImT_Z01_3", 20, "地域地区４", CardConv::Trimmed},
    {"ImT_Z01_3", 21, "その他の時４", CardConv::Trimmed},
    {"ImT_Z01_3", 22, "防火地域", CardConv::Trimmed},
    {"ImT_Z01_3", 23, "その他特記事項", CardConv::Trimmed},
    {"ImT_Z01_3", 24, "備考", CardConv::Trimmed},
    {"SSCheck_Z01_2", 0, "街路接面道路", CardConv::Check},
};

// These six texts stand on page 4 but are fields of the correction table, so they are kept apart
// from kHeader, whose fields belong to the header table.
constexpr CardFieldItem kCorrection[] = {
    {"ImT_Z01_4", 0, "造成標準内容１", CardConv::Trimmed}, {"ImT_Z01_4", 1, "造成標準内容２", CardConv::Trimmed},
    {"ImT_Z01_4", 2, "造成標準内容３", CardConv::Trimmed}, {"ImT_Z01_4", 3, "付帯標準内容１", CardConv::Trimmed},
    {"ImT_Z01_4", 4, "付帯標準内容２", CardConv::Trimmed}, {"ImT_Z01_4", 5, "付帯標準内容３", CardConv::Trimmed},
};

// The cost grids of page 4: item names in the rows above the totals; amounts in columns 2 and 3 of every row.
struct CostGrid {
    const char *name;
    // Stem of the header's field names for the item texts in column 1.
    const char *itemPrefix;
    // Rows 1 to itemRows have an item name of their own; the rows after them are totals with a
    // fixed caption.
    int itemRows;
    // The last total row: 14 against 12 item rows gives two total rows in the first grid, 13
    // against 9 gives four in the second.
    int lastRow;
};
// The tables below and the clear take their row counts from here, so a changed count has to be
// made only once. The order of the entries is the grid index, which also fixes the base in kGrids.
constexpr CostGrid kCostGrids[] = {
    {"vaSpread_Z01_4(0)", "直接項目", 12, 14},
    {"vaSpread_Z01_4(1)", "間接項目", 9, 13},
    {"vaSpread_Z01_4(2)", "付帯項目", 7, 9},
};

// The item names are texts and live in header fields, while the amounts beside them are numbered
// values read through kGrids.
constexpr CardGridTextItem kHeaderCells[] = {
    {kCostGrids[0].name, 1, kCostGrids[0].itemPrefix, CardConv::Trimmed, kCostGrids[0].itemRows},
    {kCostGrids[1].name, 1, kCostGrids[1].itemPrefix, CardConv::Trimmed, kCostGrids[1].itemRows},
    {kCostGrids[2].name, 1, kCostGrids[2].itemPrefix, CardConv::Trimmed, kCostGrids[2].itemRows},
};

// Each entry is page, first number, last number and input array. Page 4's inputs end at 15 and its
// grid cells start at 1012, so the two never share a number.
constexpr CardValueRange kValues[] = {
    {1, 1, 45, "ImN_Z01_1"}, {2, 0, 8, "ImN_Z01_2"},  {3, 0, 16, "ImN_Z01_3"},
    {4, 0, 15, "ImN_Z01_4"}, {5, 0, 16, "ImN_Z01_5"},
};

// Grid g's cell (row, column) is value number 1000 × (g + 1) + 10 × row + column of page 4.
template <int Base> constexpr int CostGridValueNumber(int row, int col) {
    // Row 9, column 3 of the second grid is 2000 + 90 + 3 = 2093. The factor 10 keeps cells apart
    // as long as the column has one digit. The base is a template argument because the grid table
    // takes a plain function of row and column.
    return Base + 10 * row + col;
}

constexpr unsigned kAmountCols = CardCols({2, 3});
// The bases 1000, 2000 and 3000 must stay with their grids: stored amounts are found by these
// numbers, so a swap would show one grid's costs in another. The highest number of the first grid
// is 1143, well below the second's base.
constexpr CardGridRange kGrids[] = {
    {4, kCostGrids[0].name, kCostGrids[0].lastRow, 3, kAmountCols, CostGridValueNumber<1000>, kAmountCols},
    {4, kCostGrids[1].name, kCostGrids[1].lastRow, 3, kAmountCols, CostGridValueNumber<2000>, kAmountCols},
    {4, kCostGrids[2].name, kCostGrids[2].lastRow, 3, kAmountCols, CostGridValueNumber<3000>, kAmountCols},
};

// Page, first and last index. The ranges are the same as those of the text inputs ImT_Z01_1 to
// ImT_Z01_3 in kHeader; a text input added there needs its range widened here and in the clear.
constexpr CardCodeRange kCodes[] = {{1, 1, 30}, {2, 0, 25}, {3, 0, 24}};

// The postcode inputs keep their own input format.
constexpr CardClearRange kClearPage1[] = {
    {"ImN_Z01_1", 1, 45, CardClear::Number},
    {"ImT_Z01_1", 1, 28, CardClear::Text},
    {"ImT_Z01_1", 29, 30, CardClear::TextKeepFormat},
};
constexpr CardClearRange kClearPage2[] = {
    {"ImN_Z01_2", 0, 8, CardClear::Number},
    {"ImT_Z01_2", 0, 25, CardClear::Text},
};
constexpr CardClearRange kClearPage3[] = {
    {"ImN_Z01_3", 0, 16, CardClear::Number},
    {"ImT_Z01_3", 0, 24, CardClear::Text},
};
// The numbers of page 5 include the three time corrections, which ClearDevelopmentCard therefore
// sets again afterwards.
constexpr CardClearRange kClearPages4And5[] = {
    {"ImN_Z01_4", 0, 15, CardClear::Number},
    {"ImT_Z01_4", 0, 5, CardClear::Text},
    {"ImN_Z01_5", 0, 16, CardClear::Number},
};

// The time corrections of page 5's three lines.
constexpr int kTimeCorrections[] = {3, 8, 13};

} // namespace

void ClearDevelopmentCard(CardBuffer &card) {
    card.setText("LabelTop", 0, QString());
    card.clearCodes();
    ClearCardInputs(card, kClearPage1);
    // Button 2 is the one kPublic stores as 0. Both buttons are set, so that a card showing
    // "9.非公開" does not end with two selected.
    card.setNumber("SSOption_Z01_1", 2, 1);
    card.setNumber("SSOption_Z01_1", 3, 0);
    ClearCardInputs(card, kClearPage2);
    card.setNumber("SSCheck_Z01_2", 0, 0);
    ClearCardInputs(card, kClearPage3);
    // Column 1 of the total rows and row 0 hold the grids' own captions.
    for (const CostGrid &g : kCostGrids) {
        const QString grid = QString::fromUtf8(g.name);
        // Two calls leave the captions alone: for the second grid the first clears rows 1 to 9 in
        // columns 1 to 3, the other rows 10 to 13 in columns 2 and 3.
        ClearCardGrid(card, grid, g.itemRows, 3);
        ClearCardGrid(card, grid, g.lastRow, 3, g.itemRows + 1, 2);
    }
    ClearCardInputs(card, kClearPages4And5);
    // This has to follow the clear of page 5, which covers indexes 3, 8 and 13 as well. The 100 at
    // index 3 counts as a set correction, so a new card's page 1 correction is replaced on save
    // unless page 5's is made 0.
    for (int no : kTimeCorrections)
        card.setNumber("ImN_Z01_5", no, 100);
    card.setText("Label_KYouseki_Z01_3", 0, QString());
}

const CardKind &DevelopmentCardKind() {
    // The initialisers go by position, so a member added to CardKind in the middle shifts
    // everything after it. Being static, the object outlives every caller that keeps the
    // reference.
    static constexpr CardKind kind{kCaseKindZ01.name,
                                   kCaseKindZ01.cardFile,
                                   kCaseKindZ01.keyText,
                                   kCaseKindZ01.keyNumber,
                                   kCaseKindZ01.header,
                                   kCaseKindZ01.correction,
                                   kCaseKindZ01.values,
                                   kCaseKindZ01.codes,
                                   kHeader,
                                   kCorrection,
                                   {},
                                   kValues,
                                   kGrids,
                                   kCodes,
                                   ClearDevelopmentCard,
                                   kHeaderCells,
                                   nullptr,
                                   CardFolder::WorkFolder,
                                   "CRD_Z01.MDB",
                                   true,
                                   CardQuestion::OneLine};
    return kind;
}

namespace {

// Page 1's time correction (31) follows page 5's while that one is set: the save stores it, recomputed.
void SetUpSession(CaseCardSession &s) {
    s.recalc = [](CardBuffer &card, bool) { Keisan_Card_Z01(card); };
    s.recalcAfterLoad = false;
    // For a key without a case this step does nothing.
    s.pictures = [](CardBuffer &card, const CaseKey &key, bool found) {
        if (found)
            Jirei_ShowPictures(card, QStringLiteral("SI_Z01"), key);
    };
    // The lambda is stored in the session it refers to, so the session must stay at its address
    // for as long as the hook can run.
    s.beforeWrite = [&s](CardBuffer &card) {
        // Zero means that page 5 gives no correction, and the value typed on page 1 is then saved
        // as it stands.
        const double corrected = card.number("ImN_Z01_5", 3);
        if (corrected == 0)
            return;
        // With 98 on page 5 and 100 on page 1, 98 is copied to ImN_Z01_1(31). The recalculation
        // has to come after the copy and before the write, or the case would be stored with
        // amounts worked out from the 100.
        card.setNumber("ImN_Z01_1", 31, corrected);
        if (s.recalc)
            s.recalc(card, true);
    };
    s.finish = Z01_FollowTimeCorrection;
}

} // namespace

void Z01_FollowTimeCorrection(CardBuffer &card) {
    // The comparison with 0 is the same as in the session's beforeWrite. Both must change
    // together, or the input could be open while its value is overwritten on save.
    card.setEnabled({"ImN_Z01_1", 31}, card.number("ImN_Z01_5", 3) == 0);
}

CaseCardSession &developmentCardSession() {
    return CardSessionOf(DevelopmentCardKind(), SetUpSession);
}

} // namespace doza
