#pragma once
// One column of an exchange-format record: its settings from the column table and its current value.
#include <QString>
#include <QVariant>

namespace doza {

struct ColumnDef {
    QString FieldName; // "COLDATA0001" …
    QString ColName;
    QString FieldType; // "String"/"Memo" text, anything else a number
    qint32 Length = 0;
    qint32 Length2 = 0;
    qint32 TypeSign = 2; // 0 negative written as 0, 1 unchanged, 2 zero written empty
    QString ColTitle;
    QString LongName; // "[" + ColName + "]"
    QString MaxValue;
    QString MinValue;
    qint32 SmallNum = 0;
    qint32 NaviNo = 0;
    QVariant Value; // unset until set or cleared
    bool Dirty = false;
    bool ZeroFill = false;
    bool NullPut = false;
    bool isText() const;
};

} // namespace doza
