#include "lots/CheckChainSupport.h"

#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "lots/LotTransaction.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"

namespace doza {

Recordset *ChainTable(LotTransaction &scope, Database *db, const QString &table) {
    if (!db)
        return nullptr;
    return &scope.Table(db, table);
}

Database *ChainOpen(LotTransaction &scope, const QString &path) {
    if (path.isEmpty())
        return nullptr;
    return scope.Open(path);
}

QString FormatNo6(double value) {
    return VbFormat(value, QStringLiteral("######"));
}

double NumField(const Recordset &rs, const QString &field) {
    const int i = rs.FieldIndex(field);
    return i < 0 ? 0.0 : Nz_Num(rs.Value(i));
}

QString TextField(const Recordset &rs, const QString &field) {
    const int i = rs.FieldIndex(field);
    return i < 0 ? QString() : Nz_Str(rs.Value(i));
}

void WriteValueRow(Recordset &rs, const QString &kanri1, double kanri2, double page, double valueNo,
                   const QVariant &value) {
    rs.SetIndex(QStringLiteral("IDX1"));
    rs.Seek(QStringLiteral("="), QVariantList{kanri1, kanri2, page, valueNo});
    if (rs.NoMatch()) {
        rs.AddNew();
        rs.SetValue(QStringLiteral("管理１"), kanri1);
        rs.SetValue(QStringLiteral("管理２"), kanri2);
        rs.SetValue(QStringLiteral("頁番号"), page);
        rs.SetValue(QStringLiteral("値番号"), valueNo);
    } else {
        rs.Edit();
    }
    rs.SetValue(QStringLiteral("値"), value);
    rs.Update();
}

double ReadValueRow(Recordset &rs, const QString &kanri1, double kanri2, double page, double valueNo) {
    return Nz_Num(SeekValueRow(rs, kanri1, kanri2, page, valueNo));
}

} // namespace doza
