/*
 * Describes and builds the list that sets out the register items of the lots, one grid column per
 * entry of a table. HyotakuChoushoDef walks that table and turns each entry into an SQL column
 * expression, either a plain field or a text put together by the small helpers above it. The
 * helpers return SQL text and read no data themselves. Hyotaku_Chousho hands the finished
 * definition to BuildCityList together with the session, whose options and work file settings
 * shaped it.
 */
#include "handover/citylists/CityRegisterList.h"

namespace doza {

namespace {

// The alias si_hm is fixed here, so the expressions below hold only in a FROM clause that joins
// the register under that name.
QString hm(const QString &field) {
    return QStringLiteral("si_hm.[%1]").arg(field);
}

// The place name, " " and its distance in whole metres followed by ｍ; empty without a name.
QString distanceText(const QString &place) {
    // The distance field is the name field plus ｍ: 圏域中心 is read with 圏域中心ｍ. A distance of 850 to a
    // place P gives "P 850ｍ". A Null name fails the <> '' test, so a lot without a register row
    // gets an empty text.
    return QStringLiteral("IIf(%1 <> '', %1 & ' ' & Format(%2, '######') & 'ｍ', '')")
        .arg(hm(place), hm(place + QStringLiteral("ｍ")));
}

// 等高 for class 1, "高低差(" + the level + ")" for another class, empty for 0 (and without a register row).
QString levelText(const QString &lot) {
    // The class field decides and the level field is only quoted: class 2 with level 0.5 gives
    // "高低差(0.5)". Nz stands in the first test because the left join leaves the class Null for a
    // lot without a register row.
    const QString cls = hm(lot + QStringLiteral("高低差区分№"));
    return QStringLiteral("IIf(Nz(%1, 0) = 0, '', IIf(%1 = 1, '等高', '高低差(' & %2 & ')'))")
        .arg(cls, hm(lot + QStringLiteral("高低差")));
}

// The first height as "##0.0ｍ", or "first～secondｍ" when the second is not 0; empty without a register row.
QString heightText(const QString &lot) {
    // First height 1.2 with second 0 or Null gives "1.2ｍ"; with second 1.5 it gives "1.2～1.5ｍ".
    // The first height is tested with Is Null and not through Nz, so a stored 0 still shows as
    // "0.0ｍ".
    const QString h1 = hm(lot + QStringLiteral("高低差１")), h2 = hm(lot + QStringLiteral("高低差２"));
    return QStringLiteral("IIf(%1 Is Null, '', IIf(Nz(%2, 0) = 0, Format(%1, '##0.0') & 'ｍ', Format(%1, '##0.0') & "
                          "'～' & Format(%2, '##0.0') & 'ｍ'))")
        .arg(h1, h2);
}

} // namespace

// Composes the definition from the session as it stands at the call; only the location column
// depends on an option.
CityListDef HyotakuChoushoDef(const CityListSession &s) {
    CityListDef d;
    d.name = QStringLiteral("標準宅地調書");
    d.required = {QStringLiteral("SI_04.mdb"), s.work.registerDb};
    d.links = {CityLink::si04m, CityLink::si_hm, CityLink::si_hs, CityLink::mst003XX};
    // Left joins keep a lot in the list when it has no register, text table or city master row.
    // The second copy of si04m, si04m_1, is joined through 親 and gives each lot its parent row.
    // The aliases si_hm and si_hs are the ones the column expressions name.
    d.from = QStringLiteral("si04m LEFT JOIN si_hm ON ") + CityKeyJoin(QStringLiteral("si04m"), QStringLiteral("si_hm")) +
             QStringLiteral(" LEFT JOIN si04m AS si04m_1 ON ") +
             CityKeyJoin(QStringLiteral("si04m"), QStringLiteral("si04m_1"), QStringLiteral("親")) +
             QStringLiteral(" LEFT JOIN si_hs ON ") + CityKeyJoin(QStringLiteral("si04m"), QStringLiteral("si_hs")) +
             QStringLiteral(" LEFT JOIN mst003XX ON mst003XX.[コード] = si04m.[市区町村№]");
    d.orderBy = CityFamilyOrder();
    // Kind: T text of the register, N number of the register, S text of the register's text table, X given.
    struct Col {
        // The caption without its prefix may repeat, as 規模, 間口 and その他 do. The leading letter
        // keeps the full names apart, for example D02規模 for the standard lot and E02規模 for the
        // subject lot, so a new column needs a prefix that makes its name unique.
        const char *name;
        char kind;
        const char *field;
    };
    static constexpr Col kCols[] = {
        {"D00標準宅地番号", 'X', "lot"},
        {"D00所在地及び地番", 'X', "location"},
        {"D00住居表示", 'T', "住居表示"},
        {"D00所有者名", 'T', "所有者名"},
        {"D02地積", 'N', "地積"},
        {"D00近隣地域の範囲", 'T', "近隣地域"},
        {"D01道路幅員", 'N', "道路幅員"},
        {"D00舗装有無", 'T', "道路舗装"},
        {"D00道路種別", 'T', "道路種別"},
        {"D00路線名", 'T', "路線名"},
        {"D00道路の系統・連続性", 'T', "道路系統"},
        {"C00その他", 'S', "街路その他"},
        {"D00最寄り駅", 'T', "最寄駅"},
        {"D00距離（ｍ）", 'N', "最寄駅ｍ"},
        {"D00最寄りバス停（～バス停）", 'T', "最寄バス停"},
        {"E00距離（ｍ）", 'N', "最寄バス停ｍ"},
        {"D00圏域の中心（住宅地域）（～より～ｍ）", 'X', "圏域中心"},
        {"D00商業中心への接近性（商業地域）（～より～ｍ）", 'X', "商業中心"},
        {"D00幹線道路への距離（工業地域）（～より～ｍ）", 'X', "幹線道路"},
        {"D00その他", 'S', "交通その他"},
        {"D00供給処理施設", 'X', "supply"},
        {"D00公害・嫌悪施設（有無）", 'T', "公害嫌悪"},
        {"D00自然的状態", 'T', "自然的状態"},
        {"D00営業の種別", 'T', "営業種別"},
        {"D00土地区画整理・市街地再開発事業等", 'T', "土地区画"},
        {"E00その他", 'S', "環境その他"},
        {"D00区域", 'T', "区域"},
        {"D00用途地域", 'T', "用途地域"},
        {"D01指定建ぺい率（％）", 'N', "指定建ぺい率"},
        {"D01指定容積率（％）", 'N', "指定容積率"},
        {"D01基準容積率（％）", 'N', "基準容積率"},
        {"D00防火規制", 'T', "防火規制"},
        {"F00その他", 'S', "行政その他"},
        {"D02規模", 'N', "標準規模"},
        {"D00形状", 'T', "標準形状"},
        {"D01間口", 'N', "標準間口"},
        {"D01奥行", 'N', "標準奥行"},
        {"D00高低", 'X', "level標準"},
        {"D00差", 'X', "height標準"},
        {"H00その他", 'S', "標準その他"},
        {"D00標準標準的使用", 'T', "標準標準的使用"},
        {"E02規模", 'N', "対象規模"},
        {"E01間口", 'N', "対象間口"},
        {"E01奥行", 'N', "対象奥行"},
        {"E00高低", 'X', "level対象"},
        {"E00差", 'X', "height対象"},
        {"E00形状", 'T', "対象形状"},
        {"D00接面関係", 'T', "対象接面関係"},
        {"T00その他", 'S', "対象その他"},
        {"D00その他特記事項", 'S', "対象その他特記"},
        {"D00利用の現況", 'T', "対象利用現況"},
        {"D00最有効使用", 'T', "対象最有効使用"},
        {"D10緯度", 'N', "緯度"},
        {"D10経度", 'N', "経度"},
    };
    // The columns are appended in table order, so the order of kCols is the order in the grid.
    for (const Col &c : kCols) {
        const QString name = QString::fromUtf8(c.name), field = QString::fromUtf8(c.field);
        switch (c.kind) {
        case 'T':
            d.columns.push_back(CityText(name, hm(field)));
            break;
        case 'N':
            d.columns.push_back(CityNumber(name, hm(field)));
            break;
        case 'S':
            d.columns.push_back(CityText(name, QStringLiteral("si_hs.[%1]").arg(field)));
            break;
        default:
            // The X words are tried in turn. For level and height the rest of the word is the lot
            // prefix: mid(5) of "level標準" leaves 標準, which levelText completes to 標準高低差区分№.
            // Whatever matches none of them is taken as a place name and goes to distanceText, so
            // a new X word needs its own branch before that last else.
            if (field == u"lot")
                d.columns.push_back(CityText(name, CityLotNumber(QStringLiteral("si04m"))));
            else if (field == u"location")
                d.columns.push_back(CityText(name, CityLocation(s.options.withCityName)));
            else if (field == u"supply")
                d.columns.push_back(CityText(name, CitySupplyText()));
            else if (field.startsWith(u"level"))
                d.columns.push_back(CityText(name, levelText(field.mid(5))));
            else if (field.startsWith(u"height"))
                d.columns.push_back(CityText(name, heightText(field.mid(6))));
            else
                d.columns.push_back(CityText(name, distanceText(field)));
            break;
        }
    }
    // The one fixed column is the lot number, which is why that entry stands first in kCols.
    d.fixedCols = 1;
    return d;
}

// The definition is made anew on each call, so a changed option takes effect the next time the
// list is built.
bool Hyotaku_Chousho(CityListSession &s) {
    return BuildCityList(s, HyotakuChoushoDef(s));
}

} // namespace doza
