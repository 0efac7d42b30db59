/*
 * Works out the texts that the city lists put into year headers and use columns. A caller reads
 * the price point once and hands it to the label functions, which shift it by whole years through
 * Wareki_AddYears. The use names are loaded as two parallel arrays, in which Prn_Youto_Change
 * looks values up without touching a file.
 */
#include "handover/citylists/CityListTexts.h"

#include "common/DbOpener.h"
#include "common/EraDate.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "platform/text/VbVariant.h"
#include "platform/db/Recordset.h"
#include "reports/pricelists/AppraisedPriceList.h"

namespace doza {

namespace {

QString two(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
}

} // namespace

// Goes through the Western calendar, so a shift can cross an era: 平成31, month 1, plus one year is
// 2019 to 2020 and comes back as 令和2. The label functions pass day 1, which exists in every month,
// so the shifted date exists too.
EraYear Wareki_AddYears(const QString &era, int year, int month, int day, int nYears) {
    ClsDate d;
    d.SetEra(era);
    d.SetWarekiDate(two(year) + two(month) + two(day));
    d.GetSeireki();
    if (d.SeirekiDate().size() != 8)
        return {};
    d.SetSeirekiYYYY(d.SeirekiYYYY() + nYears);
    d.GetWareki();
    if (d.Era().isEmpty())
        return {};
    return {d.Era(), d.WarekiYY()};
}

PricePoint ReadPricePoint(const QString &workFolder) {
    PricePoint p;
    WithOpenDatabase(AddBackslash(workFolder) + QStringLiteral("SI_01.MDB"), [&](Database &db) {
        try {
            Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            // Seek works on the index chosen just before. An engine error ends the reading
            // quietly, and members not yet reached keep 0 or empty.
            rs.Seek(QStringLiteral("="), 1);
            if (rs.NoMatch())
                return;
            p.found = true;
            p.era = Nz_Str(rs.Value(QStringLiteral("価格時点")));
            p.year = int(Nz_Num(rs.Value(QStringLiteral("価格年"))));
            p.month = int(Nz_Num(rs.Value(QStringLiteral("価格月"))));
        } catch (const DbError &) {
        }
    });
    return p;
}

QString SI_01_EraYear(const PricePoint &p, int nYears) {
    if (!p.found)
        return {};
    const EraYear e = Wareki_AddYears(p.era, p.year, p.month, 1, nYears);
    return e.era.isEmpty() ? QString() : e.era + two(e.year);
}

QString SI_01_get(const PricePoint &p, int nType) {
    if (!p.found || p.year == 0 || (nType != 1 && nType != 2))
        return {};
    // From 令和8, type 1 gives 令和9年度 and type 2 gives 令和6年度.
    const EraYear e = Wareki_AddYears(p.era, p.year, p.month, 1, nType == 1 ? 1 : -2);
    return e.era.isEmpty() ? QString() : e.era + QString::number(e.year) + QStringLiteral("年度");
}

CityUseNames LoadCityUseNames(const QString &workFolder) {
    CityUseNames names;
    const QString ini = AddBackslash(workFolder) + QStringLiteral("Vovov.ini");
    for (int n = 1; n <= 50; ++n)
        names.print[size_t(n - 1)] = ReadIni(QStringLiteral("SI_prn_03"), QStringLiteral("vaSpread3_") + two(n), ini);
    const std::vector<QString> rows = UseDistrictMasterRows();
    // Master rows past the 50 slots are ignored; slots without a row keep an empty item.
    for (size_t n = 0; n < rows.size() && n < names.item.size(); ++n)
        names.item[n] = rows[n];
    return names;
}

QString Prn_Youto_Change(const CityUseNames &names, const QString &value) {
    // With 30 master rows item[30] is empty, so without this test an empty value would match it
    // and return print[30].
    if (value.isEmpty())
        return value;
    for (size_t n = 0; n < names.item.size(); ++n)
        if (names.item[n] == value)
            return names.print[n];
    return value;
}

} // namespace doza
