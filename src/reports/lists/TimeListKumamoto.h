#pragma once
// The time-correction rate list in the Kumamoto form ("SI_OPT_06_kuma.crf"), seven lots a page, as a job of
// its own.
#include <QString>

#include "reports/lists/TimeListPrint.h"

namespace doza::time_list {

enum KumamotoKind : int { KumamotoMemo = 1, KumamotoFinal = 2, KumamotoFirstMemo = 3 };

// "標宅番号Ａ" or "標宅番号Ｂ" and the text of a lot number (columns 3, 4, 5).
struct KumamotoLotNumber {
    QString text;
    bool sideA;
};
KumamotoLotNumber KumamotoLotNumberText(const QString &lotNo, double no1, double no2);

// Pages first..last (of the ticked rows, seven to a page). No job when the form is missing (false).
bool DrawTimeListPagesKumamoto(const TimeListPrintState &state, int first, int last, const QString &appraiser, int kind,
                               int mode);

} // namespace doza::time_list
