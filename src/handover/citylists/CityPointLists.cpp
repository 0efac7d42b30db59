/*
 * Builds the three lists of published points from one definition function and runs each through
 * BuildCityList. The kind decides the title, the field prefix, the year labels and the price and
 * time columns, while the joins, the filter and the correction columns are shared. The definition
 * is made anew for each call, so it follows the session's current options and the title page as it
 * stands then.
 */
#include "handover/citylists/CityPointLists.h"

namespace doza {

CityListDef CityPointListDef(const CityListSession &s, CityPointList kind) {
    const bool official = kind != CityPointList::BenchmarkTime;
    // The prefix picks one of two parallel sets of fields in si08m: f("価格１") becomes si08m.[公価格１]
    // or si08m.[基価格１].
    const QString p = official ? QStringLiteral("公") : QStringLiteral("基");
    const auto f = [&](const char *field) { return QStringLiteral("si08m.[%1%2]").arg(p, QString::fromUtf8(field)); };
    const PricePoint price = ReadPricePoint(s.work.folder);
    // A price point in 令和8 gives 令和08 and 令和07. Without a title row both are empty, and the
    // headers show their dates without a year.
    const QString y0 = SI_01_EraYear(price, 0), y1 = SI_01_EraYear(price, -1);

    CityListDef d;
    d.name = kind == CityPointList::OfficialRates   ? QStringLiteral("公示地の補正率一覧表")
             : kind == CityPointList::OfficialTime ? QStringLiteral("地価公示地の時点修正・補正率一覧表")
                                                   : QStringLiteral("地価調査地の時点修正・補正率一覧表");
    d.required = {QStringLiteral("SI_OPT_005.mdb"), QStringLiteral("SI_08.mdb"), s.work.registerDb};
    d.links = {CityLink::siOPT005, CityLink::si08m, CityLink::si_hm, CityLink::mst003XX};
    // The register is joined through si08m, not through siOPT005, so si08m has to come before it.
    // A lot without a register or city master row stays in the list with those fields null.
    d.from = QStringLiteral("siOPT005 LEFT JOIN si08m ON ") +
             CityKeyJoin(QStringLiteral("siOPT005"), QStringLiteral("si08m")) + QStringLiteral(" LEFT JOIN si_hm ON ") +
             CityKeyJoin(QStringLiteral("si08m"), QStringLiteral("si_hm")) +
             QStringLiteral(" LEFT JOIN mst003XX ON mst003XX.[コード] = siOPT005.[市区町村№]");
    // This also drops lots that have no si08m row: their price is null, and a comparison with null
    // is not true.
    d.where = f("価格１") + QStringLiteral(" <> 0");

    std::vector<CityColumn> &c = d.columns;
    // Only the benchmark number gets the prefecture mark in front, for example （都） for prefecture
    // 13.
    if (official)
        c.push_back(CityText(QStringLiteral("D00公示地番号"), CityPointNumber(p)));
    else
        c.push_back(CityText(QStringLiteral("D00基準地番号"),
                             QStringLiteral("'%1' & %2").arg(CityPrefMark(s.work.prefCode), CityPointNumber(p))));
    c.push_back(CityText(QStringLiteral("D00標準宅地番号"), CityLotNumber(QStringLiteral("siOPT005"))));
    c.push_back(CityText(official ? QStringLiteral("D00公示地所在及び地番") : QStringLiteral("D00基準地所在及び地番"),
                         CityLocation(s.options.withCityName)));
    // The first list shows the price under this year's label. The other two show the price under
    // last year's label and add the rate from that date to 1 January of this year; the benchmark
    // dates start on 1 July, the official ones on 1 January.
    switch (kind) {
    case CityPointList::OfficialRates:
        c.push_back(CityNumber(QStringLiteral("D00公示価格"), f("価格１"),
                               QStringLiteral("公示価格") + y0 + QStringLiteral("年1月1日（円／ｍ2）")));
        break;
    case CityPointList::OfficialTime:
        c.push_back(CityNumber(QStringLiteral("D00標準価格"), f("価格１"),
                               QStringLiteral("標準価格") + y1 + QStringLiteral("年1月1日（円／ｍ2）")));
        c.push_back(CityNumber(QStringLiteral("D01時点修正率"), f("時点"),
                               QStringLiteral("時点修正率") + y1 + QStringLiteral("年1月1日～") + y0 +
                                   QStringLiteral("年1月1日")));
        break;
    case CityPointList::BenchmarkTime:
        c.push_back(CityNumber(QStringLiteral("D00標準価格"), f("価格１"),
                               QStringLiteral("標準価格") + y1 + QStringLiteral("年7月1日（円／ｍ2）")));
        c.push_back(CityNumber(QStringLiteral("D01時点修正率"), f("時点"),
                               QStringLiteral("時点修正率") + y1 + QStringLiteral("年7月1日～") + y0 +
                                   QStringLiteral("年1月1日")));
        break;
    }
    c.push_back(CityNumber(official ? QStringLiteral("D01公示地を一方路地で整形地としての個別的要因の標準化補正")
                                    : QStringLiteral("D01基準地を一方路地で整形地としての個別的要因の標準化補正"),
                           f("標準化")));
    // Gathers up to six correction items with their rates into one cell, a line for each item that
    // is filled in.
    c.push_back(CityText(QStringLiteral("D00補正項目補正率の内容"),
                         CityBreakdown(QStringLiteral("si08m"), p + QStringLiteral("標準化内訳"),
                                       p + QStringLiteral("標準化格差"), 6)));
    c.push_back(CityNumber(QStringLiteral("D00標準化補正後価格"), f("価格２"),
                           y0 + QStringLiteral("年1月1日標準化補正後価格（円／ｍ2）")));
    c.push_back(CityText(QStringLiteral("D00備考"), QStringLiteral("''")));
    // Point number and lot number stay in view while the rest scrolls.
    d.fixedCols = 2;
    return d;
}

bool Kouji_Hoseiritu(CityListSession &s) {
    return BuildCityList(s, CityPointListDef(s, CityPointList::OfficialRates));
}

bool Kouji_JitenHosei(CityListSession &s) {
    return BuildCityList(s, CityPointListDef(s, CityPointList::OfficialTime));
}

bool Kijun_JitenHosei(CityListSession &s) {
    return BuildCityList(s, CityPointListDef(s, CityPointList::BenchmarkTime));
}

} // namespace doza
