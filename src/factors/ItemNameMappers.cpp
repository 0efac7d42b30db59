/*
 * Decides for the five subject kinds which linked item feeds each row of the current factor-item
 * set, by writing names into the link arrays of factorItems(). Rows are addressed by fixed number,
 * except 26 to 35, which are matched by the item name the set gives them, so the set has to be
 * loaded before the mappers run. The choices depend on gtSettings(), which DefaultFields_YOU_4
 * loads for the five mappers and then loads again. Writing an empty link clears a row, while a row
 * that is not written keeps its old link.
 */
#include "factors/ItemNameMappers.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "factors/FactorItemArrays.h"
#include "platform/text/VbText.h"
#include "settings/DefaultInfo.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"
#include "storage/TemplateTableRefresh.h"

namespace doza {

namespace {

using Links = std::vector<QString>;

// The links argument has to be one of the arrays of factorItems(): Reserve is called on that set,
// not on the argument, and must come first because operator[] does not grow a vector.
void put(Links &links, int row, const QString &value) {
    factorItems().Reserve(row);
    links[row] = value;
}

void putRows(Links &links, std::initializer_list<std::pair<int, const char16_t *>> rows) {
    for (const auto &[row, value] : rows)
        put(links, row, QString::fromUtf16(value));
}

bool isCommercialDistrict(const QString &youto) {
    return youto == u"併住" || youto == u"繁華" || youto == u"高商" || youto == u"普商";
}

bool isNewStyle() {
    const int style = gtSettings().SummaryStyleNo;
    return style == 3 || style == 6;
}

// The names come from the loaded set, so the result changes with each set that is loaded.
QString rowName(int row) {
    return FactorItemArrays::At(factorItems().gaszFactorItemNames, row);
}

// Rows 26 to 35 (交通条件その他) by the row's item name; kind 0 standard lot, 1 the cases, 4 the points.
void mapTransportOthers(Links &links, int kind) {
    struct Entry {
        const char16_t *itemName;
        const char16_t *standardLot; // null: the row is left as it was
        const char16_t *cases;
        const char16_t *points;
    };
    // The same row name leads to different links by kind: "商業中心名" stays "商業中心名" for the standard
    // lot and the points but becomes "最寄り商業施設" for the cases. A null means that the kind has no
    // default for it, which differs from an empty text, since that would clear the row.
    static constexpr Entry kEntries[] = {
        {u"最寄り駅名", u"最寄り駅名", u"最寄り駅", u"最寄り駅名"},
        {u"最寄り駅路線名", nullptr, u"最寄り駅線", u"最寄り駅路線名"},
        {u"最寄りバス停名", u"最寄りバス停名", u"最寄りバス停", u"最寄りバス停名"},
        {u"圏域の中心名", u"圏域の中心名", nullptr, u"圏域の中心名"},
        {u"商業中心名", u"商業中心名", u"最寄り商業施設", u"商業中心名"},
        {u"幹線道路名", u"幹線道路名", nullptr, u"幹線道路名"},
        {u"交通その他名", u"交通その他名", u"最寄りその他", u"交通その他名"},
        {u"最寄公共施設への距離", nullptr, u"最寄り公共施設への距離", nullptr},
    };
    // The position of an item within these rows does not matter; each row is matched by name
    // alone, and a name not in the table leaves its link as it was.
    for (int row = 26; row <= 35; ++row) {
        const QString name = rowName(row);
        for (const Entry &e : kEntries) {
            if (name != QString::fromUtf16(e.itemName))
                continue;
            const char16_t *link = kind == 0 ? e.standardLot : kind == 4 ? e.points : e.cases;
            if (link)
                put(links, row, QString::fromUtf16(link));
            break;
        }
    }
}

// What the three case kinds share: the street, environment and administrative rows and row 25.
void mapCaseRows(Links &links) {
    const SettingsRecord &s = gtSettings();
    // These names have to match the item names in the case lists of RendoKomoku.cpp exactly,
    // because clsRendoKomoku finds an item by comparing the full text.
    putRows(links, {{5, u"舗装の状態"},
                    {6, u"街路種類"},
                    {7, u"系統連続性"},
                    {20, u"最寄り駅への距離"},
                    {21, u"最寄りバス停への距離"},
                    {37, u"水道"},
                    {38, u"下水道"},
                    {39, u"ガス"},
                    {40, u"嫌悪施設"},
                    {41, u"地質地盤地勢等"},
                    {56, u"区域区分"},
                    {57, u"主たる用途地域"},
                    {58, u"指定建蔽率"},
                    {59, u"指定容積率"},
                    {60, u"基準容積率"},
                    {61, u"防火地域"}});
    put(links, 25,
        s.SalesPublicFacilityAuto == 1 ? QStringLiteral("最寄り公共施設への距離")
                                       : QStringLiteral("最寄りその他への距離"));
    // Rows 42 and 62 are written in either case, so a link left from another style or setting is
    // cleared rather than kept.
    put(links, 42, isNewStyle() ? QStringLiteral("土地の種別") : QString());
    put(links, 62, s.ReadZoningFromCard == 1 ? QStringLiteral("地域地区1") : QString());
    mapTransportOthers(links, 1);
}

// Rows 22 and 23 of the indirect-method and development cases.
void mapCaseCommercialRows(Links &links, const QString &youtoKuiki, int setting) {
    const QString facility = QStringLiteral("最寄り商業施設への距離");
    // The one facility distance goes to row 22 or row 23 and the other row is emptied, so it is
    // never linked twice. With the setting at 1, "普住" gets it in row 22 and "高商" in row 23; with
    // any other setting it is row 23 for every district.
    if (setting == 1 && !isCommercialDistrict(youtoKuiki)) {
        put(links, 22, facility);
        put(links, 23, QString());
    } else {
        put(links, 22, QString());
        put(links, 23, facility);
    }
}

} // namespace

void MapYouItemNames_Hyotaku(const QString &youtoKuiki) {
    Links &links = factorItems().gaszYouHyotakuField;
    putRows(links, {{4, u"道路幅員"},
                    {5, u"道路舗装"},
                    {6, u"道路種別"},
                    {7, u"道路の系統・連続性"},
                    {8, u"街路その他"},
                    {37, u"上水道"},
                    {38, u"下水道"},
                    {39, u"都市ガス"},
                    {40, u"公害嫌悪施設の影響"},
                    {41, u"自然的状態"},
                    {43, u"土地区画整理事業等"},
                    {44, u"環境その他"},
                    {56, u"区域"},
                    {57, u"用途地域"},
                    {58, u"指定建蔽率"},
                    {59, u"指定容積率"},
                    {60, u"基準容積率"},
                    {61, u"防火規制"},
                    {62, u"行政その他"}});
    put(links, 42, isNewStyle() ? QStringLiteral("地域の種別") : QStringLiteral("営業の種別"));

    // Rows 20 to 25; the standard-lot distance option is the second choice of its group.
    using Row = std::initializer_list<const char16_t *>;
    // Takes six values, one for each of rows 20 to 25 in order; an empty text clears its row.
    const auto putDistances = [&](Row values) {
        int row = 20;
        for (const char16_t *value : values)
            put(links, row++, QString::fromUtf16(value));
    };
    constexpr const char16_t *station = u"最寄り駅への距離";
    constexpr const char16_t *bus = u"最寄りバス停への距離";
    constexpr const char16_t *centre = u"圏域の中心への距離";
    constexpr const char16_t *commerce = u"商業中心への距離";
    constexpr const char16_t *trunk = u"幹線道路への距離";
    constexpr const char16_t *other = u"交通その他距離";
    constexpr const char16_t *none = u"";
    // Unless the style is 1, each distance stands in its own row whatever the district.
    if (gtSettings().PrintStyleNo != 1) {
        putDistances({station, bus, centre, commerce, trunk, other});
    } else {
        // Trailing blanks are removed so that a padded district still matches. A district in none
        // of the branches below writes nothing, and rows 20 to 25 keep their links.
        const QString youto = RTrimBlanks(youtoKuiki);
        const auto in = [&](std::initializer_list<const char16_t *> names) {
            for (const char16_t *name : names) {
                if (youto == QString::fromUtf16(name))
                    return true;
            }
            return false;
        };
        // For "併住" this clears row 22 and gives row 23 the centre distance, row 24 the trunk road
        // and row 25 the commercial centre.
        if (in({u"併住"}))
            putDistances({station, bus, none, centre, trunk, commerce});
        else if (in({u"高住", u"普住", u"集団"}))
            putDistances({station, bus, centre, none, trunk, commerce});
        else if (in({u"村落", u"農住"}))
            putDistances({station, bus, none, none, centre, commerce});
        else if (in({u"繁華", u"高商", u"普商"}))
            putDistances({station, bus, none, centre, none, other});
        else if (in({u"大工", u"中工", u"家内"}))
            putDistances({station, none, centre, none, bus, other});
    }
    mapTransportOthers(links, 0);
}

void MapYouItemNames_2(const QString &youtoKuiki) {
    const SettingsRecord &s = gtSettings();
    Links &links = factorItems().gaszYouTorihikiField;
    // Both conditions must hold. The item "標準的画地街路幅員" exists only in the transaction list, so the
    // other case kinds use "道路幅員" throughout.
    const bool standardWidth = defaultInfo().gaSetteiPrefCode[0] == 9 && s.StandardizeByTable == 1;
    put(links, 4, standardWidth ? QStringLiteral("標準的画地街路幅員") : QStringLiteral("道路幅員"));
    mapCaseRows(links);
    const QString facility = QStringLiteral("最寄り商業施設への距離");
    if (s.SalesCommercialAuto == 1) {
        const bool commercial = isCommercialDistrict(youtoKuiki);
        put(links, 22, commercial ? QString() : facility);
        put(links, 23, commercial ? facility : QString());
    } else {
        // Without the automatic choice rows 22 and 23 are both filled. The names beginning with J
        // are found only in the transaction list.
        put(links, 22, QStringLiteral("J最寄り圏域中心への距離"));
        put(links, 23, facility);
    }
    put(links, 24, QStringLiteral("J最寄り幹線道路への距離"));
}

void MapYouItemNames_3(const QString &youtoKuiki) {
    Links &links = factorItems().gaszYouKansetsuField;
    put(links, 4, QStringLiteral("道路幅員"));
    mapCaseRows(links);
    mapCaseCommercialRows(links, youtoKuiki, gtSettings().IncomeCommercialAuto);
}

void MapYouItemNames_4(const QString &youtoKuiki) {
    Links &links = factorItems().gaszYouZouseiField;
    put(links, 4, QStringLiteral("道路幅員"));
    mapCaseRows(links);
    mapCaseCommercialRows(links, youtoKuiki, gtSettings().CostCommercialAuto);
}

void MapYouItemNames_5(const QString &youtoKuiki) {
    Links &links = factorItems().gaszYouKoukiField;
    // Links each row to its own item name. Either form of the commercial-district item becomes the
    // full-width "地域の種別（商）", the only form the point list holds.
    const auto ownName = [&](int first, int last) {
        for (int row = first; row <= last; ++row) {
            QString name = rowName(row);
            if (name == u"地域の種別(商)" || name == u"営業の種別(商)")
                name = QStringLiteral("地域の種別（商）");
            put(links, row, name);
        }
    };
    ownName(4, 8);
    ownName(20, 25);
    ownName(37, 44);
    ownName(56, 62);
    mapTransportOthers(links, 4);
    // Has to follow ownName, which has just filled rows 22 and 23; here one is replaced and the
    // other emptied, depending on the district.
    if (gtSettings().KijunCommercialAuto == 1) {
        const bool commercial = isCommercialDistrict(youtoKuiki);
        put(links, 22, commercial ? QString() : QStringLiteral("商業中心への接近性（商）"));
        put(links, 23, commercial ? QStringLiteral("圏域の中心（住）") : QString());
    }
}

void DefaultFields_YOU_4(const QString &youtoKuiki, bool bUseDefaults) {
    // The mappers read gtSettings() themselves, so the settings must be in force before the first
    // one runs. The closing LoadSettings() ends their use; a return in between would leave them
    // active.
    LoadSettings(QString(), false, bUseDefaults);
    MapYouItemNames_Hyotaku(youtoKuiki);
    MapYouItemNames_2(youtoKuiki);
    MapYouItemNames_3(youtoKuiki);
    MapYouItemNames_4(youtoKuiki);
    MapYouItemNames_5(youtoKuiki);
    LoadSettings();
}

void InstallFactorSetDefaults() {
    SetFactorSetDefaults([](const QString &folder, const QString &youtoKuiki, const QString &shoshikiName) {
        // Loading comes first because the mappers read the item names of the set. Both calls work
        // on the shared factorItems(), so running this callback replaces the set that was current.
        LoadAry_YOU_4(youtoKuiki, shoshikiName, folder);
        DefaultFields_YOU_4(youtoKuiki, false);
        const FactorItemArrays &a = factorItems();
        // Indexed by row like the arrays, with the five links of a row in the order of the kinds 0
        // to 4.
        FactorSetLinks links(a.gaszYouJoken.size());
        for (int row = 0; row < static_cast<int>(links.size()); ++row)
            links[row] = {FactorItemArrays::At(a.gaszYouHyotakuField, row),
                          FactorItemArrays::At(a.gaszYouTorihikiField, row),
                          FactorItemArrays::At(a.gaszYouKansetsuField, row),
                          FactorItemArrays::At(a.gaszYouZouseiField, row), FactorItemArrays::At(a.gaszYouKoukiField, row)};
        return links;
    });
}

} // namespace doza
