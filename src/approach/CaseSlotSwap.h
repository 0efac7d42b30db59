#pragma once
// Moving a case of the sales-comparison screen to another of its five case columns: the twenty items of both
// columns on the screen, the two rows of the sales case list and the two column blocks of the factor grid.
#include <QString>
#include <QStringList>
#include <functional>

namespace doza {

struct ApproachScreen;
struct CorrectionScreen;

// The dialog's column names.
inline constexpr const char16_t *kJireiA = u"ａ事例";
inline constexpr const char16_t *kJireiB = u"ｂ事例";
inline constexpr const char16_t *kJireiC = u"ｃ事例";
inline constexpr const char16_t *kJireiD = u"ｄ事例";
inline constexpr const char16_t *kJireiYobi1 = u"予備1";
inline constexpr const char16_t *kJireiYobi2 = u"予備2";

// The entries of the dialog's two lists: empty, a, b, c, then "ｄ事例" under the four-case setting or "予備1",
// then "予備2".
QStringList CaseSlotChoices();
// The slot (1 to 5) a column name stands for; "ｄ事例" and "予備1" are both slot 4. 0 for any other text.
int CaseSlotOfName(const QString &name);
// What the dialog says instead of closing on OK; empty when the choice is complete.
QString CaseSlotChoiceMessage(const QString &from, const QString &to);

// The control (array, index) of the screen showing item `item` (0 to 19, in the record's field order 管理 ...
// 目標格差) of slot 1 to 5.
struct SlotControlAt {
    QString array;
    int index;
};
SlotControlAt CaseSlotControl(int item, int slot);
inline constexpr int kCaseSlotItems = 20;

// Exchanges the two named columns and recomputes the screen (Keisan_SI_05). With the map window open
// (`refreshMap` given) the lot is then saved (Save_SI_05) and the map redrawn. A name that is no column
// changes nothing and gives false.
bool SwapCaseSlots(ApproachScreen &screen, CorrectionScreen &hosei, const QString &from, const QString &to,
                   const std::function<void()> &refreshMap = {});

} // namespace doza
