#include "publicfmt/PubNames.h"

#include "platform/db/Recordset.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "settings/unifiedcodes/UniCodeLists.h"

namespace doza {

QString UniNameToCode(const ClsUniCode2011 &codes, int kind, const QString &name, const QString &subBun, bool reverse) {
    if (name.isEmpty())
        return QString();
    return QString::number(codes.GetName2Code(kind, name, subBun, reverse));
}

QString PubNameToCode(const ClsPubCode2013 &codes, int kind, const QString &name, const QString &subBun, bool reverse) {
    if (name.isEmpty())
        return QString();
    return QString::number(codes.GetName2Code(kind, name, subBun, reverse));
}

double Get_Data(Recordset &rs, const QString &kanri1, double kanri2, double page, double number) {
    if (!rs.IsOpen())
        return 0;
    if (rs.Index() != QLatin1String("IDX1"))
        rs.SetIndex(QStringLiteral("IDX1"));
    rs.Seek(QStringLiteral("="), kanri1, kanri2, page, number);
    if (rs.NoMatch())
        return 0;
    return Nz_Num(rs.Value(U("値")));
}

bool NeedSarachiHosei(double price, double correctedValue, const QString &ruikei, bool bothForLeasehold) {
    if (price != correctedValue)
        return true;
    const QString kind = Trim(ruikei);
    return bothForLeasehold && (kind == U("底地") || kind == U("借地権"));
}

} // namespace doza
