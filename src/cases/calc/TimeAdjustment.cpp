/*
 * Works out the time-correction candidates of a card from tables that name, for each one, the
 * inputs of its rate, start, end, label and target. TimeCandidatesOf picks the table by form and
 * page, and Keisan_JitenSyuusei goes through it in order. Each pass fills the shared correction
 * period, has the rate computed from it and writes the result to the card. A new candidate is
 * therefore a table entry, not new code.
 */
#include "cases/calc/TimeAdjustment.h"

#include "cases/CardBatchRun.h"
#include "cases/calc/TransactionCalc.h"
#include "common/Context.h"
#include "common/RecordHelpers.h"
#include "common/TimeCorrection.h"
#include "common/TitleInfo.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

constexpr auto Start = PeriodStart::CardDate;
constexpr auto Trade = PeriodStart::TransactionDate;
constexpr auto Price = PeriodEnd::PricePoint;
constexpr auto End = PeriodEnd::CardDate;

// The transaction card's price year, the other cards' price years and periods.
constexpr CardDateInputs kT01PriceYear{1, 1, "ImN_T01_1", 1, 0, 0};
// Placeholder start for candidates that begin at the transaction date. Its null array name is not
// read, because that branch does not call ReadDate.
constexpr CardDateInputs kNone{0, 0, nullptr, 0, 0, 0};

// The first candidate starts at the transaction date, the second at a date entered on page 4
// itself. Both end in the price year of page 1.
constexpr TimeCandidate kT01Page4[] = {
    {"ImN_T01_4", 3, Trade, kNone, Price, kT01PriceYear, "Label_Jiten_Syuusei_T01_4", 0, "ImN_T01_4", 4},
    {"ImN_T01_4",
     19,
     Start,
     {5, 4, "ImN_T01_4", 14, 15, 16},
     Price,
     kT01PriceYear,
     "Label_Jiten_Syuusei2_T01_4",
     0,
     "ImN_T01_4",
     20},
};
// Same input numbers as page 4, but the rates, the second start date and the targets are those of
// page 5.
constexpr TimeCandidate kT01Page5[] = {
    {"ImN_T01_5", 3, Trade, kNone, Price, kT01PriceYear, "Label_Jiten_Syuusei_T01_5", 0, "ImN_T01_5", 4},
    {"ImN_T01_5",
     19,
     Start,
     {5, 5, "ImN_T01_5", 14, 15, 16},
     Price,
     kT01PriceYear,
     "Label_Jiten_Syuusei2_T01_5",
     0,
     "ImN_T01_5",
     20},
};
// The one table whose period ends at a card date, so the month and day inputs of its end are read
// as well.
constexpr TimeCandidate kS02[] = {
    {"ImN_S02_8",
     4,
     Start,
     {1, 4, "ImN_S02_4", 13, 14, 15},
     End,
     {2, 4, "ImN_S02_4", 16, 17, 18},
     "Label_Jiten_Syuusei_S02_8",
     0,
     "ImN_S02_8",
     5},
};
constexpr TimeCandidate kS05[] = {
    {"ImN_S05_3",
     3,
     Start,
     {17, 1, "ImN_S05_1", 11, 12, 13},
     Price,
     {1, 1, "ImN_S05_1", 1, 0, 0},
     "Label_Jiten_Syuusei_S05_3",
     0,
     "ImN_S05_3",
     4},
};
constexpr CardDateInputs kZ01PriceYear{1, 1, "ImN_Z01_1", 1, 0, 0};
// Three separate periods share one label array by index 0 to 2. Each target is the input right
// after its rate: 2 and 3, 7 and 8, 12 and 13.
constexpr TimeCandidate kZ01[] = {
    {"ImN_Z01_5",
     2,
     Start,
     {19, 1, "ImN_Z01_1", 27, 28, 29},
     Price,
     kZ01PriceYear,
     "Label_Jiten_Syuusei_Z01_5",
     0,
     "ImN_Z01_5",
     3},
    {"ImN_Z01_5",
     7,
     Start,
     {26, 1, "ImN_Z01_1", 37, 38, 39},
     Price,
     kZ01PriceYear,
     "Label_Jiten_Syuusei_Z01_5",
     1,
     "ImN_Z01_5",
     8},
    {"ImN_Z01_5",
     12,
     Start,
     {25, 1, "ImN_Z01_1", 34, 35, 36},
     Price,
     kZ01PriceYear,
     "Label_Jiten_Syuusei_Z01_5",
     2,
     "ImN_Z01_5",
     13},
};

double Num(const CardBuffer &card, const char *array, int index) {
    return Nz_Num(card.value({QString::fromUtf8(array), index}));
}

// Gregorian year (era code + era year), month and day of a date of the card.
void ReadDate(const CardBuffer &card, const CardDateInputs &d, double &year, double &month, double &day) {
    // The era's code is its base year: code 2018 and year 6 give 2024.
    year = card.code(d.eraItem, d.eraPage) + Num(card, d.numbers, d.year);
    month = Num(card, d.numbers, d.month);
    day = Num(card, d.numbers, d.day);
}

} // namespace

// The page matters for SI_T01 alone. The spans view static tables and stay valid after the return;
// an empty one makes the caller's loop do nothing.
std::span<const TimeCandidate> TimeCandidatesOf(const QString &formName, int page) {
    if (formName == QStringLiteral("SI_T01")) {
        if (page == 4)
            return kT01Page4;
        if (page == 5)
            return kT01Page5;
        return {};
    }
    if (formName == QStringLiteral("SI_S02"))
        return kS02;
    if (formName == QStringLiteral("SI_S05"))
        return kS05;
    if (formName == QStringLiteral("SI_Z01"))
        return kZ01;
    return {};
}

double Keisan_JitenSyuusei(CardBuffer &card, const QString &formName, int autoMode, int page) {
    if (folders().giJireiStoreMode == 0)
        return 0;
    const std::span<const TimeCandidate> candidates = TimeCandidatesOf(formName, page);
    // A reference to shared state: Get_TorihikiBi_Card writes the start date into the same object,
    // which is how it reaches the computation below.
    TimeCorrectionPeriod &p = timeCorrectionPeriod();
    double priceMonth = 0; // read once per call, when a candidate ends at the price point
    for (const TimeCandidate &c : candidates) {
        p.gdJitenGetsuritu = Num(card, c.rateArray, c.rateIndex);
        // This call also copies the chosen date into inputs of the card's page 1. The name of the
        // date it returns is not needed here.
        if (c.startKind == PeriodStart::TransactionDate)
            Get_TorihikiBi_Card(card, formName);
        else
            ReadDate(card, c.start, p.gdJitenFromYear, p.gdJitenFromMonth, p.gdJitenFromDay);
        if (c.endKind == PeriodEnd::PricePoint) {
            // 0 means not read yet, so candidates after the first reuse the month.
            if (priceMonth == 0)
                priceMonth = CardBatchRun::PriceMonth();
            // Month and day come from the price month and the fixed 1, so the zeros in the table's
            // price-year entries are not used as input numbers.
            p.gdJitenToYear = card.code(c.end.eraItem, c.end.eraPage) + Num(card, c.end.numbers, c.end.year);
            p.gdJitenToMonth = priceMonth;
            p.gdJitenToDay = 1;
        } else {
            ReadDate(card, c.end, p.gdJitenToYear, p.gdJitenToMonth, p.gdJitenToDay);
        }
        // Called with an empty mode for the label's text and with 一括 for the text that Val turns
        // into the number to write.
        auto candidate = [&](const QString &mode) {
            return JitenRitu_Kouho(p.gdJitenGetsuritu, p.gdJitenFromYear, p.gdJitenFromMonth, p.gdJitenFromDay,
                                   p.gdJitenToYear, p.gdJitenToMonth, p.gdJitenToDay, mode);
        };
        card.setText(QString::fromUtf8(c.label), c.labelIndex, candidate(QString()));
        if (autoMode == 1)
            card.setNumber(QString::fromUtf8(c.targetArray), c.targetIndex, Val(candidate(QStringLiteral("一括"))));
    }
    // Also returned when the form has no candidates; 0 is kept for the missing storage mode.
    return 100;
}

} // namespace doza
