/*
 * Turns the era year, month and day items of a case into a key for comparing and a converted date
 * for listing. The key adds the era offset itself and puts zeros for missing parts, while the
 * listed date goes through the era conversion and stays empty when a part is unusable. The reader
 * overload of CaseDateText only wraps the reader in callbacks, so both kinds of source share one
 * conversion.
 */
#include "cases/search/CaseDates.h"

#include "cases/calc/TransactionCalc.h"
#include "cases/search/CaseReader.h"
#include "common/EraDate.h"

namespace doza {

namespace {

QString Digits(double v, int width) {
    return QStringLiteral("%1").arg(qint64(v), width, 10, QLatin1Char('0'));
}

} // namespace

QString CaseDateKey(CaseReader &c, const CaseDateItems &d) {
    const auto y = c.V(d.page, d.year);
    // Offset 2018 with year 7 gives "2025"; month 6 and a missing day item complete it to
    // "2025/06/00".
    QString key = y ? Digits(c.T0(d.page, d.offset) + *y, 4) : QStringLiteral("0000");
    const auto part = [&](int item) {
        const auto v = c.V(d.page, item);
        return QLatin1Char('/') + (v ? Digits(*v, 2) : QStringLiteral("00"));
    };
    key += part(d.month);
    if (d.day >= 0)
        key += part(d.day);
    return key;
}

QString CaseDateText(CaseReader &c, const CaseDateItems &d) {
    return CaseDateText(CaseItemSource{[&](const QString &f) { return c.text(f); },
                                       [&](int p, int i) { return c.V(p, i); },
                                       [&](int p, int i) { return c.T(p, i); }},
                        d);
}

QString CaseDateText(const CaseItemSource &c, const CaseDateItems &d) {
    const auto v0 = [&](int item) { return c.V(d.page, item).value_or(0); };
    if (c.T(d.page, d.offset).value_or(0) == 0)
        return QString();
    const double y = v0(d.year), m = v0(d.month);
    // The conversion needs two digits per part, so a date without a day is converted as the 1st of
    // its month and loses that day again below: year 7, month 6 gives "070601".
    const QString wareki = Digits(y, 2) + Digits(m, 2) + (d.day >= 0 ? Digits(v0(d.day), 2) : QStringLiteral("01"));
    if (y == 0 || m == 0 || wareki.size() != 6)
        return QString();
    const QString s = BuiltInSeireki(c.text(QString::fromUtf16(d.eraField)), wareki);
    if (s.size() != 8)
        return QString();
    const QString month = s.left(4) + QLatin1Char('/') + s.mid(4, 2);
    return d.day >= 0 ? month + QLatin1Char('/') + s.mid(6, 2) : month;
}

QString CaseContractDate(CaseReader &c, const QString &kind) {
    if (!c.hasHeader())
        return QString();
    return KeiyakuBiText(
        kind, [&](const QString &field) { return c.text(field); }, [&](int item) { return c.V0(1, item); }, 2);
}

} // namespace doza
