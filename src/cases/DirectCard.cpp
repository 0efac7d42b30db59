/*
 * Describes how a 直接法 case is stored, in a current and an older layout, and fills the parts of the
 * card that come from elsewhere. Both layouts become a CardKind over the same tables, each with a
 * session of its own. After a case is found, LinkOnLoad's hook derives the standard-floor items
 * and then reads up to three linked rental cases; the ratio note is refreshed as the finish step.
 * Only the current session also looks up the lot's register record, as its closing step. The card
 * buffer is the one state these steps share.
 */
#include "cases/DirectCard.h"

#include "cases/calc/DirectCalc.h"

#include "cases/CaseRows.h"
#include "cases/DirectFloors.h"
#include "cases/direct/LinkedRegister.h"
#include "common/CaseDbLocation.h"
#include "common/DbOpener.h"
#include "common/LandType.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/CaseKinds.h"

namespace doza {

namespace {

const QString kGrid = QStringLiteral("vaSpread_S01_3");
const QString kPage1Numbers = QStringLiteral("ImN_S01_1");
const QString kPage1Texts = QStringLiteral("ImT_S01_1");
// Items 0 to 41 are three blocks of 14, one for each rental case, with the key number first: 0, 14
// and 28. Items 48 to 53 are derived, not stored.
const QString kRentNumbers = QStringLiteral("ImN_S01_2");
// Two texts for each rental case: the key text at 0, 2 and 4, the case number after it.
const QString kRentTexts = QStringLiteral("ImT_S01_2");

// Buttons 0, 1 and 2 are stored as 1, 2 and 3, so the button that a clear selects, index 2, is
// stored as 3.
constexpr CardOptions kLotClass{3, {0, 1, 2}, {1, 2, 3}}; // 標準地, 基準地, 一般(固定)

// Header 直接法１. The older layout has the fields up to kOlderHeaderFields; the rest came later.
constexpr CardFieldItem kHeader[] = {
    {"SSOption_S01_1", 0, "宅地区分", CardConv::Options, false, 0, 0, 0, &kLotClass},
    {"ImT_S01_1", 1, "KEY和暦", CardConv::Trimmed},
    {"ImT_S01_1", 2, "宅地番号", CardConv::Trimmed},
    {"ImT_S01_1", 3, "評価員", CardConv::Trimmed},
    {"ImT_S01_1", 4, "分科会", CardConv::Trimmed},
    {"ImT_S01_1", 5, "用途１", CardConv::Trimmed},
    {"ImT_S01_1", 6, "用途２", CardConv::Trimmed},
    {"ImT_S01_1", 7, "構造１", CardConv::Trimmed},
    {"ImT_S01_1", 8, "構造２", CardConv::Trimmed},
    {"ImT_S01_1", 9, "区域区分", CardConv::Trimmed},
    {"ImT_S01_1", 10, "用途地域", CardConv::Trimmed},
    {"ImT_S01_1", 11, "地域地区", CardConv::Trimmed},
    {"ImT_S01_1", 12, "その他地域地区", CardConv::Trimmed},
    {"ImT_S01_1", 13, "防火区分", CardConv::Trimmed},
    {"ImT_S01_1", 14, "道路種類", CardConv::Trimmed},
    {"ImT_S01_1", 15, "最有効使用の判定", CardConv::Trimmed},
    {"ImT_S01_1", 16, "有効率の理由", CardConv::Trimmed},
    {"ImT_S01_2", 0, "㎡管理番号１", CardConv::Trimmed},
    {"ImT_S01_2", 1, "事例番号１", CardConv::Trimmed},
    {"SSCheck_S01_2", 0, "地域スラッシュ１", CardConv::Check},
    {"ImT_S01_2", 2, "㎡管理番号２", CardConv::Trimmed},
    {"ImT_S01_2", 3, "事例番号２", CardConv::Trimmed},
    {"SSCheck_S01_2", 1, "地域スラッシュ２", CardConv::Check},
    {"ImT_S01_2", 4, "㎡管理番号３", CardConv::Trimmed},
    {"ImT_S01_2", 5, "事例番号３", CardConv::Trimmed},
    {"SSCheck_S01_2", 2, "地域スラッシュ３", CardConv::Check},
    {"ImT_S01_3", 0, "その他収入", CardConv::Trimmed},
    {"ImT_S01_5", 0, "公租公課", CardConv::Trimmed},
    {"ImT_S01_5", 1, "貸倒れ準備金", CardConv::Trimmed},
    {"ImT_S01_5", 2, "その他費用", CardConv::Trimmed},
    {"ImT_S01_6", 0, "備考", CardConv::Trimmed},
    {"ImN_S01_1", 24, "rivuvi特例容積率", CardConv::Number},
    {"ImN_S01_1", 23, "rivuvi指定建ぺい率", CardConv::Number},
    // Only in the current layout:
    {"ImT_S01_1", 17, "地域地区２", CardConv::Trimmed},
    {"ImT_S01_3", 1, "共益費の算出根拠", CardConv::AsStored},
    {"ImT_S01_3", 2, "貸倒損失の算出根拠", CardConv::AsStored},
};
// The 3 counts the entries at the end that only the current layout has. A field added there must
// raise it, or the older kind would also ask for that field.
constexpr std::size_t kOlderHeaderFields = std::size(kHeader) - 3;

// Column 2 (区分) and column 5 (用途) of the floor rows live in the header.
constexpr CardGridTextItem kHeaderCells[] = {
    {"vaSpread_S01_3", 2, "算出区分", CardConv::Trimmed, 7},
    {"vaSpread_S01_3", 5, "収益用途", CardConv::AsStored, 7},
};

// Page 2 stops at 47 because the items from 48 on are worked out again after a load.
constexpr CardValueRange kValues[] = {
    {1, 1, 22, "ImN_S01_1"}, {2, 0, 47, "ImN_S01_2"}, {3, 0, 31, "ImN_S01_3"},
    {4, 0, 22, "ImN_S01_4"}, {5, 0, 24, "ImN_S01_5"}, {6, 0, 14, "ImN_S01_6"},
};
// Compared with kValues, pages 3, 4 and 6 end earlier: numbers 13 to 31, 19 to 22 and 11 to 14 are
// not asked for in the older layout.
constexpr CardValueRange kOlderValues[] = {
    {1, 1, 22, "ImN_S01_1"}, {2, 0, 47, "ImN_S01_2"}, {3, 0, 12, "ImN_S01_3"},
    {4, 0, 18, "ImN_S01_4"}, {5, 0, 24, "ImN_S01_5"}, {6, 0, 10, "ImN_S01_6"},
};

// Columns 1 (基準階) and 8 (parking) are ticks, read for the floor rows only; 2 and 5 have rows without 値.
constexpr unsigned kTickCols = CardCols({1, 8});
// Columns 1 and 8 are missing as ticks, 2 and 5 as texts that come from the header through
// kHeaderCells.
constexpr unsigned kNumberCols = CardCols({3, 4, 6, 7, 9, 10, 11, 12, 13, 14, 15});
constexpr CardGridRange kGrids[] = {
    {3, "vaSpread_S01_3", 8, 15, kNumberCols, GridValueNumber100, 0, kTickCols, 7},
};

// The older layout stores 13 columns: stored column → grid column 1→1, 3→3, 4→4, 5→6, 6→7, 7→9 … 13→15
// (its column 2 is not read), for the floor rows 1 to 5 and the totals row 8.
constexpr int OlderGridValueNumber(int row, int col) {
    // Indexed by grid column; a 0 marks a column without a stored counterpart. Row 3, column 9
    // gives 300 + 7 = 307, and row 8, column 15 gives 813. For a column marked 0 the result would
    // be the bare 100 × row, so kOlderCols must leave those columns out.
    constexpr int stored[16] = {0, 1, 0, 3, 4, 0, 5, 6, 0, 7, 8, 9, 10, 11, 12, 13};
    return 100 * row + stored[col];
}
// Exactly the columns with an entry other than 0 in OlderGridValueNumber; the two lists have to
// change together.
constexpr unsigned kOlderCols = CardCols({1, 3, 4, 6, 7, 9, 10, 11, 12, 13, 14, 15});
constexpr unsigned kOlderNumberCols = kOlderCols & ~CardCols({1});
// Two entries are needed because the last member is the first row: one covers rows 1 to 5, the
// other row 8 alone, and rows 6 and 7 are passed over. The tick limit of 7 keeps the second entry
// from reading a tick in the totals row.
constexpr CardGridRange kOlderGrids[] = {
    {3, "vaSpread_S01_3", 5, 15, kOlderNumberCols, OlderGridValueNumber, kOlderCols, CardCols({1}), 7, 1},
    {3, "vaSpread_S01_3", 8, 15, kOlderNumberCols, OlderGridValueNumber, kOlderCols, CardCols({1}), 7, 8},
};

constexpr CardCodeRange kCodes[] = {{1, 1, 17}};
// One code fewer than kCodes, matching ImT_S01_1(17), which the older header does not have either.
constexpr CardCodeRange kOlderCodes[] = {{1, 1, 16}};

// ⑫貸倒れ損失金額 of cases stored before it had its own row: the expense page's 貸倒れ準備費.
void ReadBadDebtFallback(Database &db, const CaseKey &key, CardBuffer &card) {
    CaseRowTable values(db, "直接法２");
    const CaseValueRows rows(values, key);
    // The test is whether the row exists, not what it holds: a stored 0 in value 18 of page 3 is a
    // real entry and must not be replaced by the expense page's amount.
    if (rows.has(3, 18))
        return;
    // Value 14 of page 5 is copied to ImN_S01_3(18). When that row is missing too, the input is
    // left untouched.
    if (const auto v = rows.valueOf(5, 14))
        card.setNumber(QStringLiteral("ImN_S01_3"), 18, Nz_Num(*v));
}

// The clear, in the card's order; the steps between the ranges are in ClearDirectCard.
constexpr CardClearRange kClearPage1[] = {
    {"ImN_S01_1", 1, 24, CardClear::Number},
    {"ImT_S01_1", 1, 1, CardClear::Text},
    {"ImT_S01_1", 2, 2, CardClear::TextKeepFormat}, // 宅地番号 keeps its own characters
    {"ImT_S01_1", 3, 17, CardClear::Text},
};
constexpr CardClearRange kClearRentValues[] = {{"ImN_S01_2", 0, 47, CardClear::Number}};
// The range runs to 54, one further than DeriveStandardFloorItems resets, so only a clear empties
// item 54 here.
constexpr CardClearRange kClearRentDerived[] = {{"ImN_S01_2", 48, 54, CardClear::Number}};
constexpr CardClearRange kClearRentTexts[] = {{"ImT_S01_2", 0, 5, CardClear::Text}};
constexpr CardClearRange kClearPages3To6[] = {
    {"ImN_S01_3", 0, 31, CardClear::Number}, {"ImT_S01_3", 0, 2, CardClear::Text},
    {"ImN_S01_4", 0, 22, CardClear::Number}, {"ImN_S01_5", 0, 24, CardClear::Number},
    {"ImT_S01_5", 0, 2, CardClear::Text},    {"ImN_S01_6", 0, 14, CardClear::Number},
    {"ImT_S01_6", 0, 0, CardClear::Text},
};
constexpr CardClearRange kClearPosition[] = {{"ImNumber1", 0, 1, CardClear::Number}};

// ④時点修正 of the rental cases a, b and c.
constexpr int kTimeCorrection[] = {7, 21, 35};

template <class F> void Tolerant(F &&f) {
    // Whatever f wrote to the card before it failed stays there. Steps that should not stop each
    // other therefore need a Tolerant of their own, as the case number and the values in
    // ReadRentalSlot have.
    try {
        f();
    } catch (...) {
        // A failing read leaves its item as it was; the load goes on.
    }
}

} // namespace

void ClearDirectCard(CardBuffer &card) {
    card.setText(QStringLiteral("LabelTop"), 0, QString());
    card.setText(QStringLiteral("ImText2"), 0, QString());
    card.clearCodes();
    ClearCardInputs(card, kClearPage1);
    // All three buttons are set, so exactly one is selected whatever was chosen before.
    for (int i = 0; i < 3; ++i)
        card.setNumber(QStringLiteral("SSOption_S01_1"), i, i == 2 ? 1 : 0);
    ClearCardInputs(card, kClearRentValues);
    card.setVisible({QStringLiteral("PanelJituChin_S01_2"), 0}, false);
    ClearCardInputs(card, kClearRentDerived);
    // The indexes are 7 + 14 × slot. They lie within the range 0 to 47 cleared above, so setting
    // them any earlier would lose the 100.
    for (int i : kTimeCorrection)
        card.setNumber(kRentNumbers, i, 100);
    ClearCardInputs(card, kClearRentTexts);
    for (int i = 0; i < 3; ++i)
        card.setNumber(QStringLiteral("SSCheck_S01_2"), i, 0);
    // Row 8 is included, so the totals go together with the floor rows.
    ClearCardGrid(card, kGrid, 8, 15);
    ClearCardInputs(card, kClearPages3To6);
    for (const char *label : {"Label5", "Label_KYouseki_S01_1", "Kijunkai_S01_3"})
        card.setText(QString::fromUtf8(label), 0, QString());
    card.setVisible({QStringLiteral("SSPanel1_S01_3"), 0}, false);
    // Panels 0 and 3 of this array are not touched here; SI_S01_GET_SI_02 sets both on every run.
    for (int i : {1, 2, 4})
        card.setVisible({QStringLiteral("MsgPanel_S01_1"), i}, false);
    ClearCardInputs(card, kClearPosition);
}

void DeriveStandardFloorItems(CardBuffer &card) {
    // Everything is reset first because the steps below may skip items: without a standard floor,
    // 50 to 52 would otherwise keep the figures of the card shown before.
    for (int i = 48; i <= 53; ++i) {
        card.setNumber(kRentNumbers, i, 0);
        // An invalid QColor takes back a colour set earlier, so that a mark does not stay on a
        // value that has changed.
        card.setColour({kRentNumbers, i}, QColor(), CardBuffer::ColourRole::Value);
    }
    // Both rates go to item 48, the later one overwriting: with 5 at index 3 and 4 at index 6 it
    // ends as 4, while a 0 at index 6 leaves the 5.
    const QString income = QStringLiteral("ImN_S01_3");
    // The rate of ⑯ wins over the rate of ⑮.
    for (int i : {3, 6})
        if (card.number(income, i) != 0)
            card.setNumber(kRentNumbers, 48, card.number(income, i));
    card.setNumber(kRentNumbers, 49, card.number(income, 5));
    // A result of 0 or less means that no floor is the standard floor. The cells are addressed
    // column first, and columns 10, 12 and 13 go to items 52, 50 and 51, not in rising order.
    if (const int row = S01_FindKijunKai(card); row > 0) {
        card.setNumber(kRentNumbers, 52, CellNumber(card.cell(kGrid, 10, row)));
        card.setNumber(kRentNumbers, 50, CellNumber(card.cell(kGrid, 12, row)));
        card.setNumber(kRentNumbers, 51, CellNumber(card.cell(kGrid, 13, row)));
    }
    card.setNumber(kRentNumbers, 53, card.number(QStringLiteral("ImN_S01_4"), 0));
}

namespace {

// One rental slot (0 = a, 1 = b, 2 = c) from the open rental database.
void ReadRentalSlot(Database &db, int slot, CardBuffer &card) {
    // (page, value number) of the rental case → ImN_S01_2 of slot a.
    static constexpr int kRows[][3] = {{1, 2, 1}, {1, 3, 2}, {1, 4, 3}, {3, 0, 4},
                                       {3, 1, 5}, {3, 2, 6}, {3, 4, 7}, {3, 5, 8}};
    // For slot c the shift is 28, so value 4 of page 3 lands on 7 + 28 = 35, the slot's ④時点修正.
    const int shift = 14 * slot;
    const CaseKey key{card.text(kRentTexts, 2 * slot), card.number(kRentNumbers, shift)};
    CaseRowTable header(db, "賃貸事例１");
    const CaseRow *found = header.firstOf(key);
    if (!found) {
        // An empty key is simply an unused slot and gives no message.
        if (key.IsEmpty())
            return;
        MsgBox(key.kanri1 + QStringLiteral("－") + CaseKeyNumberText(key.kanri2) +
                   QStringLiteral("の賃貸事例のカードが存在しません！管理番号をクリアします。"),
               vbExclamation);
        // Only the two halves of the key are removed, so a later save no longer names the missing
        // case. The slot's other items keep their values.
        card.setText(kRentTexts, 2 * slot, QString());
        card.setNumber(kRentNumbers, shift, 0);
        return;
    }
    // A table without this field gives a negative column. It has to be caught before the cast to
    // an unsigned index; the throw ends just this step, and the values below are still read.
    const int caseNumber = header.column("事例番号");
    Tolerant([&] {
        if (caseNumber < 0)
            throw DbError::make(dberr::ItemNotFound);
        card.setText(kRentTexts, 2 * slot + 1, Nz_Str(found->values[std::size_t(caseNumber)]));
    });
    // A value without a stored row leaves its input as it is, so figures saved with the card
    // survive gaps in the rental case.
    Tolerant([&] {
        CaseRowTable valueTable(db, "賃貸事例２");
        const CaseValueRows values(valueTable, key);
        for (const auto &r : kRows)
            if (const auto v = values.valueOf(r[0], r[1]))
                card.setNumber(kRentNumbers, r[2] + shift, Nz_Num(*v));
    });
}

} // namespace

void ReadLinkedRentalCases(CardBuffer &card) {
    // The keys are read into locals, never into the rental card's key: a rental card open beside this one
    // would otherwise save its case under the last slot's key. A slot that cannot be read keeps its key.
    // A card that links no case (every slot's key empty, which no stored case has) leaves the rental database
    // unopened.
    bool linked = false;
    for (int slot = 0; slot < 3; ++slot)
        linked |= !card.text(kRentTexts, 2 * slot).isEmpty() || card.number(kRentNumbers, 14 * slot) != 0;
    // With no link there is nothing to look up, and the items already on the card stay.
    if (!linked)
        return;
    // The outer guard covers opening the database, the inner one a single slot: a failure in slot
    // a still lets b and c be read.
    Tolerant([&] {
        WithOpenDatabase(JireiDB_Path(QStringLiteral("S05.MDB")), [&](Database &db) {
            for (int slot = 0; slot < 3; ++slot)
                Tolerant([&] { ReadRentalSlot(db, slot, card); });
        }); // a missing rental database skips the step
    });
}

void SI_S01_GET_SI_02(CardBuffer &card) {
    // The position is zeroed before the search, so a lot without a record cannot keep the position
    // of the previous one.
    card.setNumber(QStringLiteral("ImNumber1"), 0, 0);
    card.setNumber(QStringLiteral("ImNumber1"), 1, 0);
    const CardAddress notFoundPanel{QStringLiteral("MsgPanel_S01_1"), 0};
    card.setVisible({QStringLiteral("MsgPanel_S01_1"), 3}, false);
    // Either half of the key is enough to count as a case.
    const bool hasCase = card.number(kPage1Numbers, 0) != 0 || !card.text(kPage1Texts, 0).isEmpty();
    // The panel is shown in advance and hidden only once the record is found. The early returns
    // and a failed read below thus leave it showing for a card that holds a key.
    card.setVisible(notFoundPanel, hasCase);
    // Every run frees the linked inputs first: a lot without a record leaves them editable.
    S01_RegisterLock(card, false);

    // The district and city come from the title data, the lot's number and its two sub-numbers
    // from the card, so both must be filled in before this step.
    const LotKey lot = LotKey::FromInputs(titleInfo().gdShikuNo, titleInfo().gszCityName, card.text(kPage1Texts, 2),
                                          card.number(kPage1Numbers, 4), card.number(kPage1Numbers, 5));
    const QString path = RegisterDbPath(lot.shikuNo);
    if (lot.IsEmpty() || !FileExists(path))
        return;
    Tolerant([&] {
        LotTransaction scope;
        Database *db = scope.Open(path);
        if (!db)
            return;
        Recordset rs = db->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        // The panel is hidden before the fill: a record was found even if taking over its items
        // fails partway.
        if (SeekLot(rs, lot)) {
            card.setVisible(notFoundPanel, false);
            S01_FillFromRegister(rs, card);
        }
        rs.Close();
        scope.Commit();
    });
}

void RefreshDirectRatioNote(CardBuffer &card) {
    // A local copy is passed, so the road width on the card stays the same whatever the call does
    // with its argument.
    double width = card.number(kPage1Numbers, 20);
    const QString note = YousekiKouhoText(card.text(kPage1Texts, 10), width, card.number(kPage1Numbers, 15));
    if (!note.isEmpty())
        card.setText(QStringLiteral("Label_KYouseki_S01_1"), 0, QStringLiteral("※基準容積率の") + note);
}

namespace {

// Members go by position. The table name for corrections is passed on, but its field list is
// empty, so no input of this card is mapped to it.
constexpr CardKind kDirectKind{kCaseKindS01.name,
                               kCaseKindS01.cardFile,
                               kCaseKindS01.keyText,
                               kCaseKindS01.keyNumber,
                               kCaseKindS01.header,
                               kCaseKindS01.correction,
                               kCaseKindS01.values,
                               kCaseKindS01.codes,
                               kHeader,
                               {},
                               {},
                               kValues,
                               kGrids,
                               kCodes,
                               ClearDirectCard,
                               kHeaderCells,
                               ReadBadDebtFallback,
                               CardFolder::StorageMode,
                               nullptr,
                               false,
                               CardQuestion::OneLine};

// File and table names are taken from kDirectKind, so both kinds address the same tables. Of the
// header cells only the first entry is used, which leaves out 収益用途, and there is no bad-debt
// fallback. The final pointer names the current layout, in which a save is written.
constexpr CardKind kOlderKind{kDirectKind.kindName,
                              kDirectKind.fileName,
                              kDirectKind.keyTextArray,
                              kDirectKind.keyNumberArray,
                              kDirectKind.headerTable,
                              kDirectKind.correctionTable,
                              kDirectKind.valuesTable,
                              kDirectKind.codesTable,
                              std::span(kHeader).first(kOlderHeaderFields),
                              {},
                              {},
                              kOlderValues,
                              kOlderGrids,
                              kOlderCodes,
                              ClearDirectCard,
                              std::span(kHeaderCells).first(1),
                              nullptr,
                              CardFolder::StorageMode,
                              nullptr,
                              false,
                              CardQuestion::OneLineYesNo,
                              &kDirectKind};

} // namespace

const CardKind &DirectCardKind() {
    return kDirectKind;
}

const CardKind &DirectCardOlderKind() {
    return kOlderKind;
}

namespace {

// A key answered Yes keeps everything the card shows (no `newCase` step).
void LinkOnLoad(CaseCardSession &s) {
    // The loading state is read through the reference when the calculation runs, not when the hook
    // is set, so one hook serves both a load and later input.
    s.recalc = [&s](CardBuffer &card, bool) { Keisan_Card_S01(card, s.loading != 0, S01_FindKijunKai); };
    s.recalcSameBeforeSave = true;
    // The two steps write different parts of ImN_S01_2: the first items 48 to 53, the second at
    // most 0 to 36.
    s.afterFound = [](CardBuffer &card, const CaseKey &) {
        DeriveStandardFloorItems(card);
        ReadLinkedRentalCases(card);
    };
    s.finish = RefreshDirectRatioNote;
}

void SetUpSession(CaseCardSession &s) {
    // The shared hooks come first; the register step is added for the current layout alone, so a
    // load of the older one leaves the lock and the not-found panel as they are.
    LinkOnLoad(s);
    s.closing = SI_S01_GET_SI_02;
}

} // namespace

CaseCardSession &directCardSession() {
    return CardSessionOf(DirectCardKind(), SetUpSession);
}

CaseCardSession &directCardOlderSession() {
    return CardSessionOf(DirectCardOlderKind(), LinkOnLoad);
}

} // namespace doza
