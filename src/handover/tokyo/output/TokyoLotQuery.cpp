/*
 * Builds and opens the parameterised query that gives a filler one lot's values. OpenTokyoLotRow
 * joins the caller's field list with the FROM and WHERE texts and runs them on fill.temp, so the
 * files behind si04m and the joined links must be attached there first.
 */
#include "handover/tokyo/output/TokyoLotQuery.h"

#include <cmath>

#include "handover/tokyo/output/TokyoOutputFill.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/text/VbNumeric.h"
#include "platform/text/VbText.h"
#include "reports/output/AttachedFiles.h"

namespace doza {

namespace {

QString TokyoLotFrom(std::initializer_list<const char *> joined) {
    QString from = QStringLiteral(" FROM ") + TokyoLink(QStringLiteral("si04m")) + QStringLiteral(" AS si04m");
    for (const char *name : joined) {
        const QString link = QLatin1String(name);
        QString on;
        if (link == QLatin1String("si_opt_13"))
            on = QStringLiteral("si_opt_13.[市区町村№] = si04m.[市区町村№] AND si_opt_13.[市区町村] = si04m.[市区町村] "
                                "AND si_opt_13.[標準宅地] = si04m.[標準宅地番号] AND si_opt_13.[番号1] = "
                                "si04m.[標準宅地番号１] AND si_opt_13.[番号2] = si04m.[標準宅地番号２]");
        else
            on = SiteKeyJoin(QStringLiteral("si04m"), link);
        // The three-argument arg replaces the markers in one pass, so a percent sign inside a link
        // or condition is not taken for another marker.
        from += QStringLiteral(" LEFT JOIN %1 AS %2 ON %3").arg(TokyoLink(link), link, on);
    }
    return from;
}

// The question marks stand in the order of key.Values(), so the two must change together.
QString TokyoLotWhere() {
    return QStringLiteral(" WHERE si04m.[市区町村№] = ? AND si04m.[市区町村] = ? AND si04m.[標準宅地番号] = ? "
                          "AND si04m.[標準宅地番号１] = ? AND si04m.[標準宅地番号２] = ?");
}

} // namespace

bool OpenTokyoLotRow(TokyoOutputFill &fill, Recordset &rs, const QString &fields,
                     std::initializer_list<const char *> joined, const LotKey &key) {
    try {
        rs = fill.temp.OpenRecordset(QStringLiteral("SELECT ") + fields + TokyoLotFrom(joined) + TokyoLotWhere(),
                                     RecordsetType::Snapshot, key.Values());
        return !rs.IsEOF();
    } catch (const DbError &) {
        return false;
    }
}

// In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
double TokyoWhole(double value) {
    return std::nearbyint(value);
}

QString TokyoZeroPadded(const QString &text, const QString &pattern) {
    const std::optional<double> v = CDblText(text);
    return v ? VbFormat(*v, pattern) : text;
}

} // namespace doza
