#pragma once
// The position-map page of a transaction case (PRN_01_2): on its own A4 page, or as the right half of the
// one-sheet page its caller opened. Also what the transaction sheets drawn at positions share.
#include <QString>
#include <memory>

#include "reports/cards/CardPageTools.h"

namespace doza {

class CardBuffer;
class ReportPage;
struct T01CardCall;

inline constexpr const char *kT01MapForm = "QvCrd_T1_2_A4T_H27REA.crf";
// The right half of the one-sheet forms starts here; the calculation strip, drawn at positions, moves with it.
inline constexpr int kT01MapSheetShift = 20850;
// The card form that fills its own remarks line "T2_備考1" (no caller names it today).
inline constexpr const char *kT01RemarksLineForm = "QVCRD_T1_6.CRF";

// The page of the call (call.crfrm), or the drawer's own page, opened as the call says (mode, duplex, PDF quality,
// printer key, the job begun).
DrawerPage OpenT01DrawerPage(const T01CardCall &call, const char *form, int offsetX, int offsetY);
// The case class is "9.非公開".
bool IsConfidentialT01(const CardBuffer &card);

} // namespace doza
