#pragma once
// The time-adjustment candidates of the case cards: 100 plus the monthly rate times the months from the case
// date to the price point, shown under each time-correction input and, in automatic mode, written into it.
#include <QString>
#include <span>

#include "cases/CardBuffer.h"

namespace doza {

// A date of a card: the era text input `eraItem` of page `eraPage` (its kept code is the era's base year) and
// the year, month and day number inputs of `numbers`.
struct CardDateInputs {
    int eraItem;
    int eraPage;
    const char *numbers;
    int year;
    int month;
    int day;
};

enum class PeriodStart {
    TransactionDate, // the transaction card's contract or registration-cause date (Get_TorihikiBi_Card)
    CardDate,
};
enum class PeriodEnd {
    PricePoint, // the card's price year (era and year of `end`), the work file's price month, day 1
    CardDate,
};

struct TimeCandidate {
    const char *rateArray; // 月率変動率
    int rateIndex;
    PeriodStart startKind;
    CardDateInputs start;
    PeriodEnd endKind;
    CardDateInputs end;
    const char *label; // "(候補= … )"
    int labelIndex;
    const char *targetArray; // 時点修正, written in automatic mode
    int targetIndex;
};

// The candidates of a card form ("SI_T01" with page 4 or 5, "SI_S02", "SI_S05", "SI_Z01"); none otherwise.
std::span<const TimeCandidate> TimeCandidatesOf(const QString &formName, int page);

// Computes the candidates of the card in order, leaving the last period in timeCorrectionPeriod(). autoMode
// is the card kind's option 時点修正率の計算 (1 writes the inputs). Returns 0 without doing anything while no
// storage mode is set, else 100.
double Keisan_JitenSyuusei(CardBuffer &card, const QString &formName, int autoMode, int page = 0);

} // namespace doza
