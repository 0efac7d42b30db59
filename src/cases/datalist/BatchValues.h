#pragma once
// The value conversion of the case data list through the case cards (値一括変換) and the clearing of the rental
// cases linked to direct-method cases (賃貸事例一括クリア), and the registration of the conversion commands of
// the list's toolbar: these two, the land-type check and change, and the transfers between rental and
// indirect-method cases.
#include <QString>

#include "cases/convert/ConvertDialogs.h"
#include "cases/datalist/DataListState.h"

namespace doza {

class CardBuffer;

namespace batch {

// The dialog's ticked items set on a loaded card of the kind (取引宅地, 直接法, 賃貸), in the order the card
// takes them, before the card's calculation; false for another kind.
bool ApplyValueItems(CardBuffer &card, const QString &kindName, const ValueConversion &choice);
// 値一括変換: the dialog, then each ticked case through its card; the list called up whole when a case was met.
void ValueConversionCommand(DataListState &state);
// 賃貸事例一括クリア on a direct-method list: the three rental slots of each ticked case emptied.
void ClearRentalSlotsCommand(DataListState &state);

} // namespace batch

// Registers the conversion commands under their tool IDs (RegisterListCommand): 値一括変換 (ID_値一括変換,
// ID_値一括変換2), 賃貸事例一括クリア, the land-type commands (ID_旧土地種別ON, ID_土地の種別一括置換,
// ID_土地の種別一括置換2, ID_貸家建付地建付減価変換) and the transfers (ID_賃貸事例ﾏｽﾀへ転送, ID_間接事例ﾏｽﾀへ転送).
void RegisterConvertCommands();

} // namespace doza
