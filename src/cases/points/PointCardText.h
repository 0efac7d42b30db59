#pragma once
// The point card as a record of the master copy's text files ("SI_KOUJI.TXT" / "SI_KIJUN.TXT" and their
// companions "SI_KOUJI2.TXT" / "SI_KIJUN2.TXT"): the main record with the card's slots and item rows 1 to 31,
// the companion record with item rows 32 to 48. The header line and the files themselves are the caller's.
#include <QString>

namespace doza {

class ClsTextFile;
class UncarriedTexts;
struct PointCard;

// The version text this system writes into the header line.
QString PointCardTextVersion(); // "固定2024"

// Appends the card's main record to `mainFile` and its companion record to `companion`, both open for writing.
// The key comes from card.current. Texts are written as they stand (the record syntax has no escape); the
// caller checks them first with KJN_CheckCardText. Write failures are thrown as TextFileError.
// Notes, under the point's number, each text of the two records that the item reader would end early (a quote
// directly before a comma or the line end); true when the card reads back whole.
bool KJN_CheckCardText(const PointCard &card, UncarriedTexts &uncarried);
void KJN_WriteCardText(const PointCard &card, ClsTextFile &mainFile, ClsTextFile &companion);

// Reads one record by the layout of the header's version text into the card: the key into card.current and the
// key inputs, the slots the layout carries (the others keep their values) and the item rows, numeric rows as
// their cells show them. The companion record is read when `companion` is given (the companion file exists).
// Neither clears nor recomputes the card. False when the record ends early (a read error of the file).
bool KJN_ReadCardText(PointCard &card, const QString &version, ClsTextFile &mainFile, ClsTextFile *companion);

} // namespace doza
