#pragma once
// The item map of the transaction case card (residential and prospective residential lots, SI_T01.MDB).
#include "cases/CardBuffer.h"

namespace doza {

const CardKind &TransactionCardKind();

} // namespace doza
