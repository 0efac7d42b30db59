#pragma once
// The display formats of the direct-method card's number inputs, by array and index. A format fixes the
// decimals an input accepts and shows; the few inputs the card gives no format take their neighbour's.
#include <QString>
#include <span>

#include "cases/CardBuffer.h"

namespace doza {

// The card's input arrays the entry rules and the pick lists both address.
namespace s01arrays {
inline const QString kT1 = QStringLiteral("ImT_S01_1");
inline const QString kN1 = QStringLiteral("ImN_S01_1");
inline const QString kT2 = QStringLiteral("ImT_S01_2");
inline const QString kN2 = QStringLiteral("ImN_S01_2");
inline const QString kGrid = QStringLiteral("vaSpread_S01_3");
} // namespace s01arrays

struct S01NumberRun {
    const char *array;
    int first;
    int last;
    const char *format;
};

inline constexpr S01NumberRun kS01NumberRuns[] = {
    // Section 0 (the key number ImN_S01_1(0) included).
    {"ImN_S01_1", 0, 0, "######"},
    {"ImN_S01_1", 1, 2, "##"},
    {"ImN_S01_1", 3, 3, "###"},
    {"ImN_S01_1", 4, 4, "####"},
    {"ImN_S01_1", 5, 5, "######"},
    {"ImN_S01_1", 6, 7, "#####0.00"},
    {"ImN_S01_1", 8, 11, "##"},
    {"ImN_S01_1", 12, 13, "#####0.00"},
    {"ImN_S01_1", 14, 14, "###"},
    {"ImN_S01_1", 15, 16, "####"},
    {"ImN_S01_1", 17, 17, "#######0.00"},
    {"ImN_S01_1", 18, 20, "##0.0"},
    {"ImN_S01_1", 21, 21, "#0.0"},
    {"ImN_S01_1", 22, 22, "##0.0"},
    {"ImN_S01_1", 23, 23, "###"},
    {"ImN_S01_1", 24, 24, "####"},
    {"ImNumber1", 0, 1, "##,##0.0000000"},
    // Section 1: three rental-case slots of 14 inputs each, the standard floor and the candidates.
    {"ImN_S01_2", 0, 0, "######"},
    {"ImN_S01_2", 1, 1, "##"},
    {"ImN_S01_2", 2, 2, "###"},
    {"ImN_S01_2", 3, 3, "######"},
    {"ImN_S01_2", 4, 5, "###,###"},
    {"ImN_S01_2", 6, 11, "##0.0"},
    {"ImN_S01_2", 12, 13, "#,###,###"},
    {"ImN_S01_2", 14, 14, "######"},
    {"ImN_S01_2", 15, 15, "##"},
    {"ImN_S01_2", 16, 16, "###"},
    {"ImN_S01_2", 17, 17, "######"},
    {"ImN_S01_2", 18, 19, "###,###"},
    {"ImN_S01_2", 20, 25, "##0.0"},
    {"ImN_S01_2", 26, 27, "#,###,###"},
    {"ImN_S01_2", 28, 28, "######"},
    {"ImN_S01_2", 29, 29, "##"},
    {"ImN_S01_2", 30, 30, "###"},
    {"ImN_S01_2", 31, 31, "######"},
    {"ImN_S01_2", 32, 33, "###,###"},
    {"ImN_S01_2", 34, 39, "##0.0"},
    {"ImN_S01_2", 40, 41, "#,###,###"},
    {"ImN_S01_2", 42, 43, "#,###,###"},
    {"ImN_S01_2", 44, 45, "##"},
    {"ImN_S01_2", 46, 47, "#,###,###"},
    {"ImN_S01_2", 48, 48, "#0.00"},
    {"ImN_S01_2", 49, 49, "#0"},
    {"ImN_S01_2", 50, 51, "#0.0"},
    {"ImN_S01_2", 52, 52, "#,###,##0"},
    {"ImN_S01_2", 53, 53, "#0.0"},
    {"ImN_S01_2", 54, 54, "#,###,###"},
    // Section 2: the gross income.
    {"ImN_S01_3", 0, 0, "##,###,###,###"},
    {"ImN_S01_3", 1, 1, "###,###,###,###"},
    {"ImN_S01_3", 2, 2, "#,###,###,###,###"},
    {"ImN_S01_3", 3, 3, "#0.00"},
    {"ImN_S01_3", 4, 4, "###,###,###,###"},
    {"ImN_S01_3", 5, 5, "##"},
    {"ImN_S01_3", 6, 6, "#0.00"},
    {"ImN_S01_3", 7, 7, "#,###,###,###,###"},
    {"ImN_S01_3", 8, 8, "0.0000"},
    {"ImN_S01_3", 9, 10, "###,###,###,###"},
    {"ImN_S01_3", 11, 11, "#,###,###,###,###"},
    {"ImN_S01_3", 12, 12, "#,###,###,###"},
    {"ImN_S01_3", 13, 13, "###,###,###,###"},
    {"ImN_S01_3", 14, 14, "#####0.00"},
    {"ImN_S01_3", 15, 15, "###,###,###,###"},
    {"ImN_S01_3", 16, 16, "###,###"},
    {"ImN_S01_3", 17, 17, "###"},
    {"ImN_S01_3", 18, 18, "###,###,###,###"},
    {"ImN_S01_3", 19, 19, "#,###,###,###,###"},
    {"ImN_S01_3", 20, 20, "##0.0"},
    {"ImN_S01_3", 21, 22, "###,###,###,###"},
    {"ImN_S01_3", 23, 24, "##0.0"},
    {"ImN_S01_3", 25, 25, "###,###,###,###"},
    {"ImN_S01_3", 26, 26, "##0.0"},
    {"ImN_S01_3", 27, 27, "#0.00"},
    {"ImN_S01_3", 28, 28, "###,###,###,###"},
    {"ImN_S01_3", 29, 29, "##,###,###"},
    {"ImN_S01_3", 30, 30, "#,###,###,###,###"},
    {"ImN_S01_3", 31, 31, "##0.0"},
    // Section 3: basic rate and the building's net income.
    {"ImN_S01_4", 0, 0, "#0.0"},
    {"ImN_S01_4", 1, 2, "###"},
    {"ImN_S01_4", 3, 3, "0.0"},
    {"ImN_S01_4", 4, 4, "#0.0"},
    {"ImN_S01_4", 5, 6, "##"},
    {"ImN_S01_4", 7, 7, "0.0000"},
    {"ImN_S01_4", 8, 8, "###,###"},
    {"ImN_S01_4", 9, 9, "#####0.00"},
    {"ImN_S01_4", 10, 10, "#0.00"},
    {"ImN_S01_4", 11, 11, "###,###,###,###"},
    {"ImN_S01_4", 12, 12, "0.0000"},
    {"ImN_S01_4", 13, 13, "###"},
    {"ImN_S01_4", 14, 14, "0.0000"},
    {"ImN_S01_4", 15, 15, "###"},
    {"ImN_S01_4", 16, 16, "0.0000"},
    {"ImN_S01_4", 17, 17, "###,###,###,###"},
    {"ImN_S01_4", 18, 18, "#,###,###,###"},
    {"ImN_S01_4", 19, 19, "###"},
    {"ImN_S01_4", 20, 20, "##"},
    {"ImN_S01_4", 21, 21, "0.0000"},
    {"ImN_S01_4", 22, 22, "###"},
    // Section 4: the expenses.
    {"ImN_S01_5", 0, 0, "###,###,###,###"},
    {"ImN_S01_5", 1, 1, "#0.0"},
    {"ImN_S01_5", 2, 2, "#,###,###,###"},
    {"ImN_S01_5", 3, 3, "###,###,###,###"},
    {"ImN_S01_5", 4, 4, "#0.0"},
    {"ImN_S01_5", 5, 6, "#,###,###,###"},
    {"ImN_S01_5", 7, 7, "###,###,###,###"},
    {"ImN_S01_5", 8, 8, "#0.0"},
    {"ImN_S01_5", 9, 9, "#0.00"},
    {"ImN_S01_5", 10, 10, "#,###,###,###"},
    {"ImN_S01_5", 11, 11, "###,###,###,###"},
    {"ImN_S01_5", 12, 12, "0.00"},
    {"ImN_S01_5", 13, 14, "#,###,###,###"},
    {"ImN_S01_5", 15, 15, "###,###,###,###"},
    {"ImN_S01_5", 16, 16, "##"},
    {"ImN_S01_5", 17, 17, "#,###,###,###"},
    {"ImN_S01_5", 18, 18, "###,###,###,###"},
    {"ImN_S01_5", 19, 19, "0.00"},
    {"ImN_S01_5", 20, 21, "#,###,###,###"},
    {"ImN_S01_5", 22, 22, "###,###,###,###"},
    {"ImN_S01_5", 23, 23, "#,###,###,###"},
    {"ImN_S01_5", 24, 24, "##0.0"},
    // Section 5: the land's income and its income price.
    {"ImN_S01_6", 0, 5, "###,###,###,###"},
    {"ImN_S01_6", 6, 6, "0.0000"},
    {"ImN_S01_6", 7, 7, "###,###,###"},
    {"ImN_S01_6", 8, 8, "#0.0"},
    {"ImN_S01_6", 9, 9, "###,###,###,###"},
    {"ImN_S01_6", 10, 10, "###,###,###"},
    {"ImN_S01_6", 11, 12, "###,###,###,##0"},
    {"ImN_S01_6", 13, 14, "#0.00"},
};

inline QString S01NumberFormat(const CardAddress &a) {
    if (a.row >= 0)
        return QString();
    for (const S01NumberRun &r : kS01NumberRuns)
        if (a.array == QLatin1String(r.array) && a.index >= r.first && a.index <= r.last)
            return QString::fromUtf8(r.format);
    return QString();
}

// The text inputs of the card: array and last index (every array starts at 0).
struct S01TextRun {
    const char *array;
    int last;
};
inline constexpr S01TextRun kS01TextRuns[] = {
    {"ImT_S01_1", 17}, {"ImT_S01_2", 5}, {"ImT_S01_3", 2}, {"ImT_S01_5", 2}, {"ImT_S01_6", 0},
};

// The last index of each input array of the card (the Enter order moves up to it); -1 for another array.
inline int S01LastIndex(const QString &array) {
    for (const S01TextRun &r : kS01TextRuns)
        if (array == QLatin1String(r.array))
            return r.last;
    int last = -1;
    for (const S01NumberRun &r : kS01NumberRuns)
        if (array == QLatin1String(r.array) && r.last > last)
            last = r.last;
    return last;
}

} // namespace doza
