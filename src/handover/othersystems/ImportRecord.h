#pragma once
// The record helpers of the other systems' imports: a new or edited row cleared before its fields are set, and
// one value stored into a field with the conversion of the field's type.
#include <QString>
#include <QVariant>

namespace doza {

class Recordset;
struct LotKey;

// Text and Memo fields of the current (new or edited) row become the empty text, every other field 0.
// Never throws.
void INIT_Field(Recordset &rs);

// Text: blanks at the end removed, cut to the field's size in Shift-JIS bytes without splitting a double-byte
// character, blanks at the end removed again. Memo: blanks at the end removed. Any other type: the leading
// number of the text (an empty text 0) as a double. A null value is the empty text. An unknown field
// throws the database layer's error (3265), as the store would.
void Field_Set(Recordset &rs, const QString &field, const QVariant &value);

// Seeks the lot on IDX1: edits the row found, or adds one emptied by INIT_Field; the key is written either way.
void EditOrAddCleared(Recordset &rs, const LotKey &key);

} // namespace doza
