#pragma once
// Macros in the explanatory sentences of a report ("＄Ｊ", "＄Ｍ", ...) that stand for the lot's figures.
// Macros are full-width and compared exactly: "$J" or "＄ｊ" are plain text.
#include <QString>

namespace doza {

class Recordset;

// Replaces the lot macros by the lot's row of the price summary "SI_00.MDB" (＄Ｊ ＄Ｓ ＄Ｇ ＄Ｏ ＄Ｃ ＄Ｈ ＄Ｒ
// ＄Ｋ ＄Ｔ) and its register record (＄Ｍ, the area) in the open work folder. A missing file or row leaves
// the macros of that source as written. A blank sentence is returned as it is without opening anything;
// otherwise pickList().gszMdbPath is left holding the register database's path. Database failures go to
// the caller.
QString Bun_ReplaceLotMacros(QString &sentence, double shikuNo, const QString &shiku, const QString &lotNo,
                             double lotNo1, double lotNo2);
// The same from rows the caller has read (a null row: its macros stay): the lot's price-summary row and its
// register row, for callers that hold those files attached and so cannot open them.
QString ReplaceLotMacrosFromRows(QString &sentence, const Recordset *summary, const Recordset *registerRow);

// Replaces ＄Ａ ＄Ｂ ＄Ｃ ＄予備１ ＄Ｄ ＄Ｊ, in that order, by the six figures.
QString Bun_ReplacePriceMacros(QString &sentence, double price1, double price2, double price3, double price4,
                               double average, double comparison);

} // namespace doza
