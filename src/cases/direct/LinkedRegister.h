#pragma once
// The register link of the direct-method card: the twelve public-law and lot-size inputs of page 1 that the
// standard lot's register record fills, their lock, and the register texts turned into the card's short texts
// and codes. SI_S01_GET_SI_02 (DirectCard.h) is the entry that reads the record.
#include <QString>

#include "cases/CardBuffer.h"

namespace doza {

class Recordset;

// Whether the input is one of the twelve linked inputs (ImT_S01_1 9, 10, 13, 14; ImN_S01_1 15–20, 23, 24).
bool S01_IsRegisterInput(const CardAddress &input);

// Locked: disabled on light yellow (&HC0FFFF); free: enabled on white.
void S01_RegisterLock(CardBuffer &card, bool lock);

// The short text and code of a register text for one of the four coded inputs (9 区域, 10 用途地域, 13 防火,
// 14 道路種別); false when the text is in no row of the input's table.
bool S01_RegisterShort(int input, const QString &registerText, QString &shown, int &code);

// Locks the twelve inputs and fills them from the register record `rs` points at; a coded text in no row
// leaves its input and code as they were and frees that input again.
void S01_FillFromRegister(Recordset &rs, CardBuffer &card);

} // namespace doza
