/*
 * Describes the rental case card as data and gives it a clear and a session. The tables map
 * controls to header fields, value rows and code rows, RentalCardKind bundles them with the names
 * from kCaseKindS05, and the session is made from that description plus two hooks, one for the
 * calculation and one for the pictures. The association items are shared with the transaction
 * card: they are mapped here, but their reset is ClearAssociationItems of that card.
 */
#include "cases/RentalCard.h"

#include "cases/CaseMapPictures.h"
#include "cases/TransactionCard.h"
#include "cases/calc/RentalCalc.h"
#include "storage/CaseKinds.h"

namespace doza {

namespace {

// 事例区分公開: 0 協会公開, 1 ネット公開, 9 非公開; a case without it shows 協会公開.
constexpr CardOptions kPublication{3, {2, 3, 4}, {0, 1, 9}, true};

// Header 賃貸事例１ in the table's order. 所在地番カナ has two inputs; the association item is written last and
// is the one stored.
constexpr CardFieldItem kHeader[] = {
    {"ImT_S05_1", 1, "KEY和暦", CardConv::Trimmed},
    {"ImT_S05_1", 2, "事例番号", CardConv::Trimmed},
    {"ImT_S05_1", 3, "評価員", CardConv::Trimmed},
    {"ImT_S05_1", 4, "分科会", CardConv::Trimmed},
    {"ImT_S05_1", 5, "調査和暦", CardConv::Trimmed},
    {"ImT_S05_1", 6, "郵便検索", CardConv::Trimmed},
    {"ImT_S05_1", 7, "郵便番号", CardConv::Trimmed},
    {"ImT_S05_1", 8, "所在地番", CardConv::Trimmed},
    {"ImT_S05_1", 9, "住居表示", CardConv::Trimmed},
    {"ImT_S05_1", 10, "ビルアパート名", CardConv::Trimmed},
    {"ImT_S05_1", 11, "付近目標物", CardConv::Trimmed},
    {"ImT_S05_1", 12, "土地の種別", CardConv::Trimmed},
    {"ImT_S05_1", 13, "階層１", CardConv::Trimmed},
    {"ImT_S05_1", 14, "階層２", CardConv::Trimmed},
    {"ImT_S05_1", 15, "方位", CardConv::Trimmed},
    {"ImT_S05_1", 16, "間取り", CardConv::Trimmed},
    {"ImT_S05_1", 17, "賃貸和暦", CardConv::Trimmed},
    {"ImT_S05_1", 18, "契約用途", CardConv::Trimmed},
    {"ImT_S05_1", 19, "契約用途他", CardConv::Trimmed},
    {"ImT_S05_1", 20, "契約賃貸", CardConv::Trimmed},
    {"ImT_S05_1", 21, "契約賃貸他", CardConv::Trimmed},
    {"ImT_S05_1", 22, "契約内装", CardConv::Trimmed},
    {"ImT_S05_1", 23, "契約内装他", CardConv::Trimmed},
    {"ImT_S05_1", 24, "水道", CardConv::Trimmed},
    {"ImT_S05_1", 25, "ガス", CardConv::Trimmed},
    {"ImT_S05_1", 26, "下水道", CardConv::Trimmed},
    {"ImT_S05_1", 27, "設備他", CardConv::Trimmed},
    {"ImT_S05_1", 28, "事情の有無", CardConv::Trimmed},
    {"ImT_S05_1", 29, "事情の内容", CardConv::Trimmed},
    {"ImT_S05_2", 0, "建物用途", CardConv::Trimmed},
    {"ImT_S05_2", 1, "品等", CardConv::Trimmed},
    {"ImT_S05_2", 2, "構造", CardConv::Trimmed},
    {"ImT_S05_2", 3, "その他構造", CardConv::Trimmed},
    {"ImT_S05_2", 4, "建築和暦", CardConv::Trimmed},
    {"ImT_S05_2", 5, "建築区分", CardConv::Trimmed},
    {"ImT_S05_2", 6, "駅前区分", CardConv::Trimmed},
    {"ImT_S05_2", 7, "接面状況", CardConv::Trimmed},
    {"ImT_S05_2", 8, "最寄り駅線", CardConv::Trimmed},
    {"ImT_S05_2", 9, "最寄り駅", CardConv::Trimmed},
    {"ImT_S05_2", 10, "最寄り駅方位", CardConv::Trimmed},
    {"ImT_S05_2", 11, "最寄りバス停", CardConv::Trimmed},
    {"ImT_S05_2", 12, "最寄りバス停方位", CardConv::Trimmed},
    {"ImT_S05_2", 13, "自然環境", CardConv::Trimmed},
    {"ImT_S05_2", 14, "周辺利用状況", CardConv::Trimmed},
    {"ImT_S05_2", 15, "区域区分", CardConv::Trimmed},
    {"ImT_S05_2", 16, "用途地域", CardConv::Trimmed},
    {"ImT_S05_2", 17, "付近標準地", CardConv::Trimmed},
    {"ImT_S05_2", 18, "付近基準地", CardConv::Trimmed},
    {"ImT_S05_2", 19, "特記事項", CardConv::Wrapped, false, 0, 472},
    {"ImT_S05_2", 20, "備考", CardConv::AsStored},
    {"SSOption1", 0, "事例区分", CardConv::CaseClass, false, 1},
    {"ImT_S05_1", 37, "所在地番カナ", CardConv::Trimmed},
    {"ImText1", 0, "所在地番カナ", CardConv::AsStored},
    {"ImNumber1", 21, "緯度", CardConv::Number},
    {"ImNumber1", 0, "経度", CardConv::Number},
    {"SSCheck1", 0, "公開サイン", CardConv::Check},
    {"SSOption_S05_1", 2, "事例区分公開", CardConv::Options, false, 0, 0, 0, &kPublication},
    {"ImT_S05_1", 30, "共益費との関係", CardConv::AsStored},
    {"ImT_S05_1", 31, "駐車場料金との関係", CardConv::AsStored},
    {"ImT_S05_1", 32, "賃料水準", CardConv::AsStored},
    {"ImT_S05_1", 33, "契約形態", CardConv::AsStored},
    {"ImT_S05_1", 34, "ＯＡフロアー", CardConv::AsStored},
    {"ImT_S05_1", 35, "オートロック", CardConv::AsStored},
    {"ImT_S05_1", 36, "ＥＶ", CardConv::AsStored},
};

// Page, first and last input, control array. Page 1 starts at 1 and so leaves out the key input.
// On page 2 the range goes on to 24 while the clear stops at 22: the drawing scales 23 and 24 are
// stored with a case but survive a clear.
constexpr CardValueRange kValues[] = {
    {1, 1, 32, "ImN_S05_1"},
    {2, 0, 24, "ImN_S05_2"},
    {3, 0, 5, "ImN_S05_3"},
};

// Text input 0 of page 2 carries no code: its row is read but never written.
constexpr CardCodeRange kCodes[] = {
    {1, 1, 36},
    {2, 0, 19, 1},
};

// The postcode inputs and 所在地番カナ keep their own input format; the drawing scales ImN_S05_2(23..24) their
// values.
constexpr CardClearRange kClear[] = {
    {"ImN_S05_1", 1, 32, CardClear::Number},
    {"ImT_S05_1", 1, 5, CardClear::Text},
    {"ImT_S05_1", 6, 7, CardClear::TextKeepFormat},
    {"ImT_S05_1", 8, 36, CardClear::Text},
    {"ImT_S05_1", 37, 37, CardClear::TextKeepFormat},
    {"ImN_S05_2", 0, 22, CardClear::Number},
    {"ImT_S05_2", 0, 20, CardClear::Text},
    {"ImN_S05_3", 0, 5, CardClear::Number},
};

} // namespace

// Sets the publication options, empties the top label, the codes and the input ranges, then writes
// the starting values and resets the association items. Inputs outside the ranges of kClear keep
// their values unless they are named here.
void ClearRentalCard(CardBuffer &card) {
    // Option 2 on with 3 and 4 off is code 0 of kPublication, the same choice that a case without
    // the field shows.
    card.setNumber("SSOption_S05_1", 2, 1);
    card.setNumber("SSOption_S05_1", 3, 0);
    card.setNumber("SSOption_S05_1", 4, 0);
    card.setText("LabelTop", 0, QString());
    card.clearCodes();
    ClearCardInputs(card, kClear);
    // Time and standardization corrections start at 100 %.
    card.setNumber("ImN_S05_3", 4, 100);
    // Inputs 4 and 5 lie in the range 0 to 5 that kClear covers, so both of these writes have to
    // come after ClearCardInputs.
    card.setNumber("ImN_S05_3", 5, 100);

    // Covers the controls of kHeader that no range of kClear names: the class options, ImText1(0),
    // the coordinates ImNumber1(21) and ImNumber1(0), and the public sign. The class options
    // change only in storage modes 1 and 2.
    ClearAssociationItems(card);
}

// The initialisers are positional, so an empty pair of braces has to stay wherever this card has
// no such part: correction fields, correction cells, grids and header cells. Dropping one would
// shift the entries after it to the wrong members.
const CardKind &RentalCardKind() {
    static constexpr CardKind kind{kCaseKindS05.name,
                                   kCaseKindS05.cardFile,
                                   kCaseKindS05.keyText,
                                   kCaseKindS05.keyNumber,
                                   kCaseKindS05.header,
                                   kCaseKindS05.correction,
                                   kCaseKindS05.values,
                                   kCaseKindS05.codes,
                                   kHeader,
                                   {},
                                   {},
                                   kValues,
                                   {},
                                   kCodes,
                                   ClearRentalCard,
                                   {},
                                   nullptr,
                                   CardFolder::WorkFolder,
                                   nullptr,
                                   false,
                                   CardQuestion::OneLine};
    return kind;
}

namespace {

// The Yes answer to the not-found question keeps the whole card, so the session needs no new-case step.
void SetUpSession(CaseCardSession &s) {
    // The flag is ignored: whatever the occasion, the same calculation runs over the card.
    s.recalc = [](CardBuffer &card, bool) { Keisan_Card_S05(card); };
    // Pictures are asked for under the name SI_S05 and the key that the session passes in; the
    // last argument is not used.
    s.pictures = [](CardBuffer &card, const CaseKey &key, bool) {
        Jirei_ShowPictures(card, QStringLiteral("SI_S05"), key);
    };
}

} // namespace

// Only the calculation and picture hooks are installed; everything else follows from the kind.
CaseCardSession &rentalCardSession() {
    return CardSessionOf(RentalCardKind(), SetUpSession);
}

} // namespace doza
