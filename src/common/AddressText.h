#pragma once
// Cutting location texts (所在及び地番) into the parts other operations compare and look up.
#include <QString>

namespace doza {

// The town part of a location: up to and including the first 丁目; else the text before the digits of
// the first 番; else up to and including the first 丁田; else the text before the lot number that precedes
// a list marker, dash or comma; else the text without its trailing lot number. 東町１２３番地 gives 東町.
QString AddressTownPart(const QString &location);

} // namespace doza
