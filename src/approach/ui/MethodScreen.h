#pragma once
// What the income and cost screens share: the screen's own Disp, its MenuTab row, the colours of the four
// method options, the reason box and its limits (the sales-comparison screen's too), the area-difference grid
// and the questions and reports of the commands over the marked lots.
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QString>
#include <QVariantList>
#include <functional>

#include "approach/ApproachScreen.h"
#include "controls/Twips.h"

namespace doza {

class ApproachFrame;
class CardBuffer;
struct CardAddress;

namespace method {

// The registry's call: lot number, 標準宅地番号１, 標準宅地番号２, list row count, active row. Without
// arguments (a case master coming back) the lot the screen showed last, by the keys it published.
void DispFromArgs(ApproachFrame &frame, const QVariantList &args, const QVariantMap &lastKeys);

// The MenuTab buttons go to the screen's own handler instead of the frame's.
void ConnectMenuTabs(ApproachFrame &frame, const std::function<void(int)> &click);

// The chosen method white on red, the others black on light grey.
void ColourOption(CardBuffer &c, const CardAddress &option, bool on);

// The reason box's limits by font and report style into the record ("MOJI", "GYO") and the box.
template <class Limits>
void ApplyReasonLimits(ApproachScreen &s, QLabel *caption, QPlainTextEdit *box, const Limits &limits) {
    s.controls.setNumber(QStringLiteral("MOJI"), 0, limits.bytesPerLine);
    s.controls.setNumber(QStringLiteral("GYO"), 0, limits.lines);
    caption->setText(QString::fromUtf8(limits.label));
    box->setFixedSize(TwipsToPixels(limits.widthTwips), TwipsToPixels(limits.heightTwips));
    QFont f = box->font();
    f.setPointSize(limits.fontSize);
    box->setFont(f);
}

// Asks before emptying the reason text; true when it was emptied.
bool AskClearReason(ApproachScreen &s, int reasonIndex);

// The case's row of the area-difference grid is filled by the caller; this clears the case's three factor
// columns from firstCol when it has no price, writes its area mark and opens SI_HOSEI on the screen's case
// list `kind` while the screen stays disabled.
void OpenAreaDifference(ApproachFrame &frame, const QString &formName, int firstCol, bool noPrice, bool areaMark,
                        int kind);

// The checks of a bulk "not applicable": a reason typed, a lot marked, and the user's yes to the question.
bool ConfirmBulkNotApplicable(const ApproachFrame &frame, const QString &reason, const QString &question);

// The line that closes a bulk command's message when lots could not be saved (they keep their marks); empty
// when none failed.
QString KeptMarksLine(int failed);

// The count of lots cleared (and of those that could not be saved), or the request to mark some.
void ReportClearedLots(int count, int failed = 0);

} // namespace method

} // namespace doza
