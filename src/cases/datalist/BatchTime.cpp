// The batch time adjustment of the case data list: time-correction rates recomputed through the cards, the
// price year written into cases and points, the monthly rates of points derived from their time correction.
#include "cases/CardBatchRun.h"
#include "cases/CaseCardSession.h"
#include "cases/calc/TimeAdjustment.h"
#include "cases/calc/TransactionCalc.h"
#include "cases/datalist/BatchCases.h"
#include "cases/datalist/BatchCommon.h"
#include "cases/datalist/DataListOps.h"
#include "cases/points/PointCard.h"
#include "common/Context.h"
#include "common/RecordHelpers.h"
#include "common/TimeCorrection.h"
#include "platform/text/VbText.h"
#include "shell/AppContext.h"

namespace doza::batch {

namespace {

// A date as the candidate takes it: the Gregorian year (era code + era year), month and day; incomplete when
// any of era, year, month or day is missing.
struct CardDate {
    double year = 0, month = 0, day = 0;
    bool complete = false;
};

double Num(const CardBuffer &card, const char *array, int index) {
    return Nz_Num(card.value({QString::fromUtf8(array), index}));
}

CardDate DateOf(double era, double year, double month, double day) {
    return {era + year, month, day, era != 0 && year != 0 && month != 0 && day != 0};
}

CardDate DateOf(const CardBuffer &card, const CardDateInputs &d) {
    return DateOf(card.code(d.eraItem, d.eraPage), Num(card, d.numbers, d.year), Num(card, d.numbers, d.month),
                  Num(card, d.numbers, d.day));
}

// The start of a candidate row: the transaction card's trade date (the contract date when complete, else the
// registration-cause date), else the row's own date.
CardDate StartOf(CardBuffer &card, const QString &form, const TimeCandidate &row) {
    if (row.startKind != PeriodStart::TransactionDate)
        return DateOf(card, row.start);
    const bool contract = Get_TorihikiBi_Card(card, form) == u"契約日";
    const TimeCorrectionPeriod &p = timeCorrectionPeriod();
    CardDate d{p.gdJitenFromYear, p.gdJitenFromMonth, p.gdJitenFromDay, contract};
    if (!contract)
        d.complete = DateOf(card, {20, 1, "ImN_T01_1", 24, 25, 26}).complete;
    return d;
}

// One row: the monthly rate (X when chosen, else `rate`), the candidate over the period into the row's
// time-correction input; a candidate of 0 (an incomplete date) becomes 100 unless `keepZero`.
void AdjustRow(CardBuffer &card, const QString &form, const TimeCandidate &row, const TimeRateChoice &choice,
               double rate, const CardDate &end, bool keepZero = false) {
    if (!choice.keepRates)
        rate = choice.monthlyRate;
    card.setNumber(QString::fromUtf8(row.rateArray), row.rateIndex, rate);
    const CardDate from = StartOf(card, form, row);
    const CardDate to = row.endKind == PeriodEnd::CardDate ? DateOf(card, row.end) : end;
    double candidate = 0;
    if (from.complete && to.complete)
        candidate = Val(
            JitenRitu_Kouho(rate, from.year, from.month, from.day, to.year, to.month, to.day, QStringLiteral("一括")));
    if (candidate == 0 && !keepZero)
        candidate = 100;
    card.setNumber(QString::fromUtf8(row.targetArray), row.targetIndex, candidate);
}

void AdjustRow(CardBuffer &card, const QString &form, const TimeCandidate &row, const TimeRateChoice &choice,
               const CardDate &end, bool keepZero = false) {
    AdjustRow(card, form, row, choice, Num(card, row.rateArray, row.rateIndex), end, keepZero);
}

QString KindTitle(const QString &kindName) {
    if (kindName == u"賃貸")
        return QStringLiteral("賃貸事例");
    if (kindName == u"造成")
        return QStringLiteral("造成事例");
    return kindName;
}

// 時点修正率一括変換 through the cards of the transaction, indirect-method, rental and development lists (the
// dispatcher refreshes the list).
void TimeRateCommand(DataListState &s) {
    CaseCardSession *session = SessionOfKind(s.kindName);
    const QString form = CallerForm(s);
    if (!session || s.kindName == u"直接法" || form != QString::fromUtf16(s.kind->cardForm))
        return;
    const auto choice = convertDialogs().timeRate
                            ? convertDialogs().timeRate(QStringLiteral("固定"), KindTitle(s.kindName))
                            : std::nullopt;
    if (!choice || !ListFileExists(s))
        return;
    CardBatchRun keepOpen;
    // The card is left on the last case adjusted, as stored.
    WalkTicked(
        s, kWorking, kConverted,
        [&](int, const ListRowKey &key) {
            if (key.IsEmpty())
                return RowOutcome::Skipped;
            return EditThroughCard(
                *session, ToCaseKey(key), [&](CardBuffer &card) { BulkJiten(card, form, *choice); }, true);
        },
        CardAfterRun::LastChanged);
}

// 価格年 of cases and 価格時点 of points (the dispatcher refreshes the list).
void PriceYearCommand(DataListState &s) {
    if (!s.kind)
        return;
    const bool point = s.kind->point;
    auto &ask = point ? convertDialogs().pointYear : convertDialogs().year;
    const auto year = ask ? ask(point ? QStringLiteral("価格時点") : QStringLiteral("価格年"), 0) : std::nullopt;
    if (!year)
        return;
    RunDirectEdits(s, kConverted, [&](Database &db, const ListRowKey &key) {
        return point ? SetPointPricePoint(db, *s.kind, key, *year) : SetCasePriceYear(db, *s.kind, key, *year);
    });
}

// 月率変動率再計算: each point through a point card of its own, in batch mode.
void MonthlyRateCommand(DataListState &s) {
    if (CallerForm(s) != u"SI_KJN" || !s.kind || !s.kind->point)
        return;
    const auto to = convertDialogs().monthlyRate ? convertDialogs().monthlyRate() : std::nullopt;
    if (!to || !ListFileExists(s))
        return;
    const QString kind = s.kindName;
    struct BatchBack {
        int mode = workFile().gvBatchMode, answer = appContext().giMsg1Answer;
        ~BatchBack() {
            workFile().gvBatchMode = mode;
            appContext().giMsg1Answer = answer;
        }
    } back;
    CardBatchRun keepOpen;
    // The point screen is left on the last point recomputed, as stored.
    WalkTicked(
        s, kWorking, kConverted,
        [&](int, const ListRowKey &key) {
            if (key.IsEmpty())
                return RowOutcome::Skipped;
            PointCard card;
            card.setKeyInputs(ToPointKey(key));
            card.current = ToPointKey(key);
            card.mdbPath = s.file;
            workFile().gvBatchMode = 1;
            appContext().giMsg1Answer = 2; // the point is written over without asking
            RowOutcome outcome = RowOutcome::Skipped;
            try {
                if (KJN_LoadCard(card, kind, true, 0)) {
                    PointMonthlyRate(card, *to);
                    outcome = KJN_SaveCard(card, kind) ? RowOutcome::Changed : RowOutcome::Failed;
                }
            } catch (...) {
                outcome = RowOutcome::Failed;
            }
            workFile().gvBatchMode = back.mode;
            return outcome;
        },
        CardAfterRun::LastChanged);
    datalist::RefreshList(s);
}

} // namespace

void BulkJiten(CardBuffer &card, const QString &form, const TimeRateChoice &choice) {
    std::span<const TimeCandidate> rows = TimeCandidatesOf(form, form == u"SI_T01" ? 4 : 0);
    if (rows.empty())
        return;
    // The price year goes onto page 1: the era input 1 with its code, the year in number input 1.
    const QString code = form.mid(3);
    card.setText(QStringLiteral("ImT_") + code + QStringLiteral("_1"), 1, choice.era);
    card.setCode(1, 1, choice.eraCode);
    card.setNumber(QStringLiteral("ImN_") + code + QStringLiteral("_1"), 1, choice.year);
    const CardDate end = DateOf(choice.eraCode, choice.year, choice.month, 1);

    if (form == u"SI_T01") {
        std::span<const TimeCandidate> page5 = TimeCandidatesOf(form, 5);
        AdjustRow(card, form, rows[0], choice, end);
        AdjustRow(card, form, page5[0], choice, end);
        if (choice.convertPriceLevel) {
            // The price level follows the page's own rate unless a rate was given.
            AdjustRow(card, form, rows[1], choice, Num(card, rows[0].rateArray, rows[0].rateIndex), end);
            AdjustRow(card, form, page5[1], choice, Num(card, page5[0].rateArray, page5[0].rateIndex), end);
        }
        Keisan_JitenSyuusei(card, form, 0, 4);
        Keisan_JitenSyuusei(card, form, 0, 5);
        return;
    }
    // Rental cases keep a candidate of 0 for an incomplete date; the indirect row runs over its own period.
    for (const TimeCandidate &row : rows)
        AdjustRow(card, form, row, choice, end, form == u"SI_S05");
    Keisan_JitenSyuusei(card, form, 0);
}

void PointMonthlyRate(PointCard &card, const PricePointChoice &to) {
    const auto &n = card.number;
    QString formula;
    const bool complete = n[3] != 0 && n[4] != 0 && n[5] != 0 && to.eraCode != 0 && to.year != 0 && to.month != 0;
    card.number[39] =
        complete ? Getsuritu_FromJitenRitu(n[7], n[3] + n[4], n[5], 1, to.eraCode + to.year, to.month, 1, formula) : 0;
}

void RegisterTimeCommands() {
    RegisterListCommand(QStringLiteral("ID_時点修正率一括変換"), TimeRateCommand);
    RegisterListCommand(QStringLiteral("ID_価格年一括変換"), PriceYearCommand);
    RegisterListCommand(QStringLiteral("ID_月率変動率再計算"), MonthlyRateCommand);
}

} // namespace doza::batch
