// 値一括変換 and 賃貸事例一括クリア: each ticked case loaded on its card, changed, recomputed and saved as one unit.
#include "cases/datalist/BatchValues.h"

#include "cases/CardBatchRun.h"
#include "cases/CaseCardSession.h"
#include "cases/DirectCard.h"
#include "cases/TransactionCard.h"
#include "cases/datalist/BatchCommon.h"
#include "cases/datalist/BatchLandType.h"
#include "cases/datalist/BatchTransfer.h"
#include "cases/datalist/DataListOps.h"
#include "cases/direct/DirectRentOps.h"
#include "cases/rental/RentalCandidates.h"
#include "cases/transaction/CorrectionPages.h"
#include "platform/msgbox/MsgBox.h"

namespace doza::batch {

namespace {

// One option of a group chosen, the others released.
void ChooseOption(CardBuffer &card, const QString &array, std::initializer_list<int> options, int chosen) {
    for (int k : options)
        card.setNumber(array, k, k == chosen ? 1 : 0);
}

// The direct-method items in the dialog's order and the inputs (page, index) each sets; items 7 and 8 set none.
struct DirectItem {
    int item;
    int count;
    int inputs[3][2];
};
constexpr DirectItem kDirectItems[] = {
    {0, 1, {{4, 0}}},  {1, 1, {{4, 4}}},  {2, 1, {{4, 3}}},  {9, 3, {{2, 48}, {3, 3}, {3, 6}}},
    {16, 1, {{5, 9}}}, {17, 1, {{4, 8}}}, {18, 1, {{4, 5}}}, {19, 1, {{4, 20}}},
    {20, 1, {{4, 6}}},
};

// The card's calculation after the items: the 宅地 page of the transaction card, the direct-method and the rental
// cards whole (the rental card then takes its candidate effective rent when asked).
void Recompute(CardBuffer &card, const QString &kindName, const ValueConversion &choice) {
    if (kindName == u"取引宅地") {
        Keisan_Card_T01(card, QStringLiteral("SI_T01_4"));
        return;
    }
    CaseCardSession &session = *SessionOfKind(kindName);
    if (session.recalc)
        session.recalc(card, false);
    if (kindName == u"賃貸" && choice.values.count(13))
        SetChinKoho(card, QStringLiteral("支払実質候補値代入"));
}

bool IsValueKind(const QString &kindName) {
    return kindName == u"取引宅地" || kindName == u"直接法" || kindName == u"賃貸";
}

} // namespace

bool ApplyValueItems(CardBuffer &card, const QString &kindName, const ValueConversion &choice) {
    const auto &v = choice.values;
    if (kindName == u"取引宅地") {
        if (v.count(10))
            ChooseOption(card, QStringLiteral("SSOption_T01_1"), {2, 3}, choice.option);
        if (v.count(11))
            CopySoroKakaku(card, 0, false);
        if (v.count(15)) {
            card.setNumber(QStringLiteral("ImN_T01_4"), 18, v.at(15));
            card.setNumber(QStringLiteral("ImN_T01_5"), 18, v.at(15));
        }
        return true;
    }
    if (kindName == u"直接法") {
        for (const DirectItem &item : kDirectItems)
            if (v.count(item.item))
                for (int i = 0; i < item.count; ++i)
                    card.setNumber(QStringLiteral("ImN_S01_") + QString::number(item.inputs[i][0]), item.inputs[i][1],
                                   v.at(item.item));
        return true;
    }
    if (kindName == u"賃貸") {
        if (v.count(14))
            ChooseOption(card, QStringLiteral("SSOption_S05_1"), {2, 3, 4}, choice.option);
        if (v.count(12))
            card.setNumber(QStringLiteral("ImN_S05_1"), 15, v.at(12));
        return true;
    }
    return false;
}

void ValueConversionCommand(DataListState &s) {
    if (!IsValueKind(s.kindName))
        return;
    const auto choice = convertDialogs().values ? convertDialogs().values(s.kindName) : std::nullopt;
    if (!choice || !ListFileExists(s))
        return;
    CardBatchRun keepOpen;
    HeldEndMessage panel(s);
    CaseCardSession &session = *SessionOfKind(s.kindName);
    int counted = 0;
    const BatchTally tally = WalkTicked(s, kWorking, QString(), [&](int, const ListRowKey &key) {
        if (key.IsEmpty())
            return RowOutcome::Skipped;
        ++counted;
        return EditThroughCard(session, ToCaseKey(key), [&](CardBuffer &card) {
            ApplyValueItems(card, s.kindName, *choice);
            Recompute(card, s.kindName, *choice);
        });
    });
    if (counted > 0)
        datalist::PressCallAll(s);
    panel.finish(tally, kConverted);
}

void ClearRentalSlotsCommand(DataListState &s) {
    if (s.kindName != u"直接法")
        return;
    if (AnyTickedKey(s) &&
        MsgBox(QStringLiteral("印をつけた行の賃貸事例をクリアします。") + kCrLf + QStringLiteral("よろしいですか"),
               vbOKCancel | vbQuestion) != vbOK)
        return;
    if (!ListFileExists(s))
        return;
    CardBatchRun keepOpen;
    HeldEndMessage panel(s);
    CaseCardSession &session = directCardSession();
    int counted = 0;
    const BatchTally tally = WalkTicked(s, kWorking, QString(), [&](int, const ListRowKey &key) {
        if (key.IsEmpty())
            return RowOutcome::Skipped;
        const RowOutcome outcome = EditThroughCard(session, ToCaseKey(key), [&](CardBuffer &card) {
            DeleteJirei(card);
            if (session.recalc)
                session.recalc(card, false);
        });
        counted += outcome == RowOutcome::Changed;
        return outcome;
    });
    if (counted == 0 && !tally.stopped) {
        panel.close();
        MsgBox(QStringLiteral("対象の行に印をつけてください！"), vbExclamation);
        return;
    }
    if (counted > 0)
        datalist::PressCallAll(s);
    panel.finish(tally, kConverted);
}

} // namespace doza::batch

namespace doza {

void RegisterConvertCommands() {
    RegisterListCommand(QStringLiteral("ID_値一括変換"), batch::ValueConversionCommand);
    RegisterListCommand(QStringLiteral("ID_値一括変換2"), batch::ValueConversionCommand);
    RegisterListCommand(QStringLiteral("ID_賃貸事例一括クリア"), batch::ClearRentalSlotsCommand);
    batch::RegisterLandTypeCommands();
    batch::RegisterTransferCommands();
}

} // namespace doza
