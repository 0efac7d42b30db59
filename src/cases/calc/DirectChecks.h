#pragma once
// The checks that end each recalculation of the direct-method income card: the standard floor named on the
// rent page against the floor breakdown, and the breakdown's floors and floor areas against the assumed
// building. They only fill and show or hide the card's message boxes and panel.
#include <QString>

#include "cases/CardBuffer.h"

namespace doza {

// The floor-breakdown row (1 to 5) that holds the standard floor named by ImN_S01_2(44)/(45), 0 when the floor
// is missing, cannot be decided or lies in no row. The card's floor store provides it.
using StandardFloorRow = int (*)(const CardBuffer &card);

// The standard-floor messages, lines separated by CR LF; empty when all is well.
QString Check_KijunKai_S01(const CardBuffer &card, StandardFloorRow standardFloorRow);

// The floor and floor-area consistency messages, lines separated by CR LF; empty when all is well or when the
// settings switch the check off.
QString Check_Kaisou_S01(const CardBuffer &card);

// Fills and shows ImTErrMsg(3) with every message and ImTErrMsg(0) with the floor messages, or hides them.
void Disp_ErrMsg_S01(CardBuffer &card, StandardFloorRow standardFloorRow);

// Shows SSPanel1_S01_2(4) when the standard floor's row carries another paid rent than the rent page.
void Disp_KijunKaiMsg_S01(CardBuffer &card, StandardFloorRow standardFloorRow);

} // namespace doza
