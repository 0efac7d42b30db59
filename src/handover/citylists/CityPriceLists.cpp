/*
 * Defines the summary, appraised-price and memo-price lists, which start from the lots in si04m
 * and join their other tables to it. Small helpers write the field names, joins and shared
 * columns, and two larger ones compose the road and planning texts as expressions the engine
 * evaluates for each row. Each public list function builds its definition from the session and
 * passes it to BuildCityList. Steps that need the finished grid, such as row numbers and use-name
 * conversion, are left to the definition's after function and address columns by position, so
 * moving a column means changing them too.
 */
#include "handover/citylists/CityPriceLists.h"

namespace doza {

namespace {

QString S(const char *utf8) {
    return QString::fromUtf8(utf8);
}

QString hm(const char *field) {
    return QStringLiteral("si_hm.[%1]").arg(S(field));
}

QString mm(const char *field) {
    return QStringLiteral("si_mm.[%1]").arg(S(field));
}

// si04m with its parent row.
QString lotsWithParents() {
    // The self-join needs the alias si04m_1, which CityFamilyOrder also refers to when it sorts
    // children under their parents.
    return QStringLiteral("si04m LEFT JOIN si04m AS si04m_1 ON ") + CityKeyJoin(QStringLiteral("si04m"),
                                                                                 QStringLiteral("si04m_1"), S("親"));
}

// The left side is fixed to si04m, so this can only follow a clause that already names that table.
QString leftJoin(const QString &table) {
    return QStringLiteral(" LEFT JOIN %1 ON ").arg(table) + CityKeyJoin(QStringLiteral("si04m"), table);
}

const QString kCityMasterJoin = QStringLiteral(" LEFT JOIN mst003XX ON mst003XX.[コード] = si04m.[市区町村№]");

// The four memo prices and their two rates, headed by the fiscal-year labels.
void addMemoPrices(std::vector<CityColumn> &cols, const PricePoint &p) {
    // With a price point in 令和8 the headers read 令和9年度A and 令和6年度B. Without a title row only the
    // letter is left.
    const QString next = SI_01_get(p, 1), before = SI_01_get(p, 2);
    cols.push_back(CityNumber(S("D00年度A"), mm("今回標準価格A"), next + u'A'));
    cols.push_back(CityNumber(S("D00年度B"), mm("前回標準価格B"), before + u'B'));
    cols.push_back(CityNumber(S("D00年度C"), mm("今回鑑定価格C"), next + u'C'));
    cols.push_back(CityNumber(S("D00年度D"), mm("前回鑑定価格D"), before + u'D'));
    cols.push_back(CityNumber(S("D01A／B（％）"), mm("率1")));
    cols.push_back(CityNumber(S("D01C／D（％）"), mm("率2")));
}

CityColumn useColumn(const CityListSession &s) {
    return s.options.taxUse ? CityText(S("D00課税用途区分"), hm("予備文字")) : CityText(S("D00用途地区"), hm("用途区分"));
}

} // namespace

// Every part brings its own leading space and Mid from position 2 removes the first one, so no
// part needs to know whether it comes first. South, width 6, a city road and east give "南 6.0 市道
// 東". The road type is added without a test, unlike its neighbours.
QString CityRoadText() {
    return QStringLiteral("Mid(IIf(%1 <> '', ' ' & %1, '') & IIf(%2 <> 0, ' ' & Format(%2, '#0.0'), '') & ' ' & %3 & "
                          "IIf(%4 <> '', ' ' & %4, '') & IIf(%5 <> '', ' ' & %5, ''), 2)")
        .arg(hm("道路方位"), hm("道路幅員"), hm("道路種別"), hm("側道方位"), hm("側道状況"));
}

// Joins a zoning part and a ratio part. 市街化区域 with 商業, 80 and 400 gives "商業(80,400)"; 市街化調整区域 with
// 無指定 and 200 gives "｢調区｣ (200)". A 非線引き区域 with 近商, 80 and 200 gives "（都）近商(80,200)", but with an
// empty zone it gives an empty text. An area named in none of the tests gives an empty text as
// well.
QString CityPlanningText() {
    const QString area = hm("区域"), zone = hm("用途地域");
    // A null zone becomes an empty text here, so that the In and Not In tests below give true or
    // false and not null.
    const QString nz = QStringLiteral("Nz(%1, '')").arg(zone);
    const QString designated = QStringLiteral("IIf(%1 In ('無', '無指定', '指定無'), '', %1)").arg(nz);
    const QString nonDelineated =
        QStringLiteral("%1 In ('非線引都市計画区域', '非線引き区域', '未線引都市計画区域', '未線引き区域')").arg(area);
    const QString zoneGiven = QStringLiteral("%1 Not In ('無指定', '指定無', '')").arg(nz);
    const QString zoning =
        QStringLiteral("IIf(%1 = '市街化区域', %2, IIf(%1 = '市街化調整区域', '｢調区｣ ' & %2, IIf(%3, IIf(%4, '（都）' & "
                       "%5, ''), IIf(%1 = '都市計画区域外', '都計外 ' & %2, IIf(%1 = '準都市計画区域', '準都計 ' & %2, "
                       "'')))))")
            .arg(area, designated, nonDelineated, zoneGiven, nz);
    // Zones in this list show building coverage and floor-area ratio, others the floor-area ratio
    // alone. Names with a digit are listed in full-width and half-width form because the
    // comparison is made on the stored text; a new spelling has to be added here to show its
    // coverage.
    const QString withCoverage =
        QStringLiteral("%1 In ('専', '１低専', '２低専', '１中専', '２中専', '１住専', '２住専', '１住居', '２住居', "
                       "'準住居', '近商', '商業', '準工', '工業', '1低専', '2低専', '1中専', '2中専', '1住専', '2住専', "
                       "'1住居', '2住居', '工専')")
            .arg(nz);
    const QString ratio = QStringLiteral("IIf(%1, '(' & Format(%2, '###0') & ',' & Format(%3, '###0') & ')', '(' & "
                                         "Format(%3, '###0') & ')')")
                              .arg(withCoverage, hm("指定建ぺい率"), hm("指定容積率"));
    // Uses the same conditions as the zoning part, so that a ratio is not shown for an area that
    // got no zoning text.
    const QString ratioGiven =
        QStringLiteral("%1 In ('市街化区域', '市街化調整区域', '準都市計画区域', '都市計画区域外') Or (%2 And %3)")
            .arg(area, nonDelineated, zoneGiven);
    return QStringLiteral("%1 & IIf(%2, %3, '')").arg(zoning, ratioGiven, ratio);
}

CityListDef SoukatsuDef(const CityListSession &s) {
    CityListDef d;
    d.name = S("総括表");
    d.required = {S("SI_00.mdb"), S("SI_04.mdb"), s.work.registerDb};
    d.links = {CityLink::si00m, CityLink::si04m, CityLink::si_hm, CityLink::mst003XX};
    // The joins keep every lot, also one without a price or register row, whose cells then have no
    // value. Each table named here must be in links, or the query fails and the grid stays without
    // rows.
    d.from = lotsWithParents() + leftJoin(QStringLiteral("si_hm")) + leftJoin(QStringLiteral("si00m")) + kCityMasterJoin;
    d.orderBy = CityFamilyOrder();
    d.columns = {
        CityText(S("D00標準宅地番号"), CityLotNumber(QStringLiteral("si04m"))),
        CityText(S("D00所在及び地番"), CityLocation(s.options.withCityName)),
        CityText(S("D00住居表示"), hm("住居表示")),
        CityNumber(S("D00標準価格価格／㎡"), QStringLiteral("si00m.[標準価格]")),
        CityNumber(S("D00鑑定評価額総額"), QStringLiteral("si00m.[総額]")),
        CityNumber(S("D00鑑定評価価格／㎡"), QStringLiteral("si00m.[鑑定価格]")),
        CityText(S("D00鑑定士名"), hm("担当鑑定士")),
    };
    d.fixedCols = 1;
    return d;
}

CityListDef VireraKakakuDef(const CityListSession &s) {
    CityListDef d;
    d.name = S("鑑定価格一覧表");
    d.required = {S("SI_04.mdb"), s.work.registerDb, s.work.memoDb};
    // The city master is not linked, because the location column takes 所在地番 directly and not
    // through CityLocation.
    d.links = {CityLink::si04m, CityLink::si_hm, CityLink::si_mm};
    d.from = lotsWithParents() + leftJoin(QStringLiteral("si_hm")) + leftJoin(QStringLiteral("si_mm"));
    d.orderBy = CityFamilyOrder();
    const PricePoint p = ReadPricePoint(s.work.folder);
    std::vector<CityColumn> &c = d.columns;
    // The 0 only reserves a numeric column; the row number is written into it once the grid is
    // filled and its order is known.
    c.push_back(CityNumber(S("D00整理番号"), QStringLiteral("0")));
    c.push_back(CityText(S("D00標準宅地番号"), CityLotNumber(QStringLiteral("si04m"))));
    c.push_back(CityText(S("D00字名・地番"), hm("所在地番")));
    c.push_back(useColumn(s));
    addMemoPrices(c, p);
    c.push_back(CityText(S("D00備考"), s.options.saitama ? hm("略称") : QStringLiteral("''")));
    c.push_back(CityNumber(S("D02標準宅地の地積"), hm("地積")));
    c.push_back(CityText(S("D00標準宅地の形状"), hm("対象形状")));
    c.push_back(CityText(S("D00標準宅地の利用の状況"), hm("対象利用現況")));
    c.push_back(CityText(S("D00標準宅地の前面道路の状況"), CityRoadText()));
    c.push_back(CityText(S("D00標準宅地についての水道、ガス供給施設及び下水道の整備の状況"), CitySupplyText()));
    c.push_back(CityText(S("D00標準宅地の鉄道その他の主要な交通施設との接近の状況"),
                         QStringLiteral("IIf(%1 <> '', %1, %2)").arg(hm("最寄駅"), hm("最寄バス停"))));
    // Tests the same station field as the column before, so name and distance belong to the same
    // stop. The metres become kilometres with two decimals: 1250 gives "1.25". Format returns
    // text, hence a text column.
    c.push_back(CityText(S("D00距離（㎞）"), QStringLiteral("Format(IIf(%1 <> '', %2, %3) / 1000, '###0.00')")
                                                 .arg(hm("最寄駅"), hm("最寄駅ｍ"), hm("最寄バス停ｍ"))));
    c.push_back(CityText(S("D00標準宅地に係る都市計画法その他法令の制限で主要なもの"), CityPlanningText()));
    c.push_back(CityNumber(S("D00整理番号2"), QStringLiteral("0")));
    c.push_back(CityText(S("D00鑑定士名"), hm("担当鑑定士")));
    // Column 4 is converted only when it holds the use district; the tax division is left as it
    // is. The flag is captured by value, so the after-step follows the options the columns were
    // built with.
    const bool convert = s.options.saitama && !s.options.taxUse;
    d.after = [convert](CityListSession &session) {
        NumberCityRows(session, 1);
        // Column 20 is 整理番号2: four leading columns, six memo-price columns, then 備考 as the 11th
        // and eight register columns up to the 19th.
        NumberCityRows(session, 20);
        if (!convert)
            return;
        for (int r = 1; r <= session.grid.MaxRows(); ++r)
            session.grid.SetText(4, r, Prn_Youto_Change(session.work.useNames, session.grid.GetText(4, r)));
    };
    d.fixedCols = 2;
    return d;
}

CityListDef MemoKakakuDef(const CityListSession &s) {
    CityListDef d;
    d.name = S("メモ価格");
    d.required = {S("SI_04.mdb"), s.work.registerDb, s.work.memoDb};
    d.links = {CityLink::si04m, CityLink::si_hm, CityLink::si_mm, CityLink::mst003XX};
    d.from = QStringLiteral("si04m") + leftJoin(QStringLiteral("si_hm")) + QStringLiteral(" LEFT JOIN si04m AS si04m_1 ON ") +
             CityKeyJoin(QStringLiteral("si04m"), QStringLiteral("si04m_1"), S("親")) + leftJoin(QStringLiteral("si_mm")) +
             kCityMasterJoin;
    d.orderBy = CityFamilyOrder();
    const PricePoint p = ReadPricePoint(s.work.folder);
    std::vector<CityColumn> &c = d.columns;
    c.push_back(CityNumber(S("D00整理番号"), QStringLiteral("0")));
    c.push_back(CityText(S("D00標準宅地番号"), CityLotNumber(QStringLiteral("si04m"))));
    // The use column is the third here, not the fourth as in the appraised-price list, and its
    // values are shown without conversion.
    c.push_back(useColumn(s));
    c.push_back(CityText(S("D00町丁名・地番"), hm("所在地番")));
    addMemoPrices(c, p);
    struct Field {
        const char *name;
        bool number;
        const char *field;
    };
    // Each row gives the column name with its decimal digits, whether the cells are numbers, and
    // the register field. The order is the order in the grid, starting at column 11 after the memo
    // prices. The digits in D10緯度 keep ten decimal places, and the 面地 headers are filled from the
    // 標準 fields.
    static constexpr Field kRegister[] = {
        {"D01幅員", true, "道路幅員"},
        {"D00舗装の有無", false, "道路舗装"},
        {"D00道路の種別", false, "道路種別"},
        {"D00系統・連続性", false, "道路系統"},
        {"D00最寄駅への距離（ｍ）", true, "最寄駅ｍ"},
        {"D00最寄バス停への距離（ｍ）", true, "最寄バス停ｍ"},
        {"D00上水道", false, "上水道"},
        {"D00下水道", false, "下水道"},
        {"D00都市ガス", false, "都市ガス"},
        {"D00区域", false, "区域"},
        {"D00用途地域", false, "用途地域"},
        {"D01指定建ぺい率（％）", true, "指定建ぺい率"},
        {"D01指定容積率（％）", true, "指定容積率"},
        {"D02面地規模", true, "標準規模"},
        {"D00面地形状", false, "標準形状"},
        {"D01面地間口", true, "標準間口"},
        {"D01面地奥行", true, "標準奥行"},
        {"D00標準的使用", false, "標準標準的使用"},
        {"D02対象地規模", true, "対象規模"},
        {"D00対象地形状", false, "対象形状"},
        {"D01対象地間口", true, "対象間口"},
        {"D01対象地奥行", true, "対象奥行"},
        {"D00対象地接面関係", false, "対象接面関係"},
        {"D00利用の現況", false, "対象利用現況"},
        {"D00最有効使用", false, "対象最有効使用"},
        {"D10緯度", true, "緯度"},
        {"D10経度", true, "経度"},
    };
    for (const Field &f : kRegister)
        c.push_back(f.number ? CityNumber(S(f.name), hm(f.field)) : CityText(S(f.name), hm(f.field)));
    // Numbering runs after the query, so the numbers follow the family order of the rows.
    d.after = [](CityListSession &session) { NumberCityRows(session, 1); };
    d.fixedCols = 1;
    return d;
}

bool Soukatsu(CityListSession &s) {
    return BuildCityList(s, SoukatsuDef(s));
}

bool VireraKakaku_Ichiran(CityListSession &s) {
    return BuildCityList(s, VireraKakakuDef(s));
}

bool Memo_Kakaku(CityListSession &s) {
    return BuildCityList(s, MemoKakakuDef(s));
}

} // namespace doza
