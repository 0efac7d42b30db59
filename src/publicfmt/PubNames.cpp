#include "publicfmt/PubNames.h"

#include "common/EraDate.h"
#include "common/EraMaster.h"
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

double EraDateNumber(ClsDate &dates, const QString &era, double year, double month, double day) {
    const QString text = VbFormat(year, "00") + VbFormat(month, "00") + VbFormat(day, "00");
    if (year == 0 || month == 0 || text.size() != 6)
        return 0;
    dates.SetEra(era);
    dates.SetWarekiDate(text);
    dates.SetSeirekiDate(QString());
    dates.GetSeireki();
    return Val(dates.SeirekiDate());
}

double EraYearNumber(ClsDate &dates, const QString &era, double year) {
    const double date = EraDateNumber(dates, era, year, 1, 1);
    return date == 0 ? 0 : Val(CStr(date).left(4));
}

} // namespace doza
