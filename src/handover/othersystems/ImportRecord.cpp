/*
 * Stores imported values in database rows so that each suits its column's type and width.
 * EditOrAddCleared comes first, as it opens the row that Field_Set then fills; saving the row is
 * left to the caller.
 */
#include "handover/othersystems/ImportRecord.h"

#include "common/RecordHelpers.h"
#include "common/TextBytes.h"
#include "lots/LotKey.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

void INIT_Field(Recordset &rs) {
    Dbc_ClearFields(rs);
}

void Field_Set(Recordset &rs, const QString &field, const QVariant &value) {
    const int ordinal = rs.FieldIndex(field);
    if (ordinal < 0)
        throw DbError::make(dberr::ItemNotFound, field);
    const FieldInfo &info = rs.Field(ordinal);
    const QString text = Nz_Str(value);
    switch (info.type) {
    case DbType::Text:
        // The byte cut can end on a blank, hence the second trim: "AB CD" in a field of size 3
        // becomes "AB ", then "AB".
        rs.SetValue(ordinal, RTrimBlanks(MidByAnsiBytes(RTrimBlanks(text), 1, info.size)));
        break;
    case DbType::Memo:
        rs.SetValue(ordinal, RTrimBlanks(text));
        break;
    default:
        rs.SetValue(ordinal, Val(text));
        break;
    }
}

void EditOrAddCleared(Recordset &rs, const LotKey &key) {
    if (SeekLot(rs, key)) {
        rs.Edit();
    } else {
        rs.AddNew();
        // A found row is not cleared, so it keeps the fields the import does not set.
        INIT_Field(rs);
    }
    // Has to follow INIT_Field, which would empty the key fields again.
    WriteLotKey(rs, key);
}

} // namespace doza
