/*
 * Works in two passes over a land-price database: the first lists the price rows that fit the
 * conditions in a grid, the second takes the ticked grid rows and stores each as a point card. The
 * second pass doesn't read the price table again; price, date and point number come back from the
 * grid's text. It joins each row to its factor and other-items rows through a text key built alike
 * on both sides. Listing has to come first, because the ticks sit on the listed rows.
 */
#include "cases/points/import/KoukiImport.h"

#include <QCollator>
#include <QHash>
#include <algorithm>

#include "cases/points/PointItems.h"
#include "common/Paths.h"
#include "grid/GridModel.h"
#include "platform/db/DbError.h"
#include "platform/db/ForeignMdb.h"
#include "platform/db/JetSql.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// The five fields that tie a factor or other-items row to its point and price time.
QString pointTimeKey(const QString &cityName, const QString &no, double no1, double no2, const QDate &date) {
    // The control character keeps neighbouring parts apart: without it, numbers 1 and 23 would
    // give the same "123" as 12 and 3. The numbers go through CStr on both sides of the join, so
    // any change to the format must stay in this one function.
    return cityName + QChar(0x1f) + no + QChar(0x1f) + CStr(no1) + QChar(0x1f) + CStr(no2) + QChar(0x1f) +
           date.toString(QStringLiteral("yyyyMMdd"));
}

// Must name the same five values, in the same order, that Kouki_ImportTicked passes from a list
// row; otherwise no factor row is found and every ticked row is skipped.
QString rowKey(const ForeignTable &t, int r) {
    return pointTimeKey(t.text(r, QStringLiteral("市区町村名")), t.text(r, QStringLiteral("番号1")),
                        t.number(r, QStringLiteral("番号2")), t.number(r, QStringLiteral("番号3")),
                        t.date(r, QStringLiteral("価格日付")));
}

// Item rows set from the factor row.
void setFactorItems(PointCard &card, const ForeignTable &f, int r) {
    const auto text = [&](const char16_t *field) { return f.text(r, QString::fromUtf16(field)); };
    const auto number = [&](const char16_t *field) { return f.number(r, QString::fromUtf16(field)); };
    // The index given to PointItemCellText is the number of the item row being filled, so both
    // numbers on such a line have to change together.
    card.row[3] = PointItemCellText(3, number(u"道路幅員"));
    card.row[4] = ImportPavingRule(text(u"舗装状況"));
    card.row[5] = text(u"道路種類");
    card.row[33] = ImportStationRule(text(u"最寄駅名"));
    card.row[9] = PointItemCellText(9, number(u"最寄駅距離"));
    card.row[16] = ImportSupplyRule(text(u"上水"));
    card.row[17] = ImportSupplyRule(text(u"下水"));
    card.row[18] = ImportSupplyRule(text(u"ガス"));
    // The area needs the use district as well: a known short form decides by itself, and any other
    // text becomes "市街化区域" once a district is given.
    card.row[25] = ImportAreaRule(text(u"都市計画域"), text(u"用途地区"));
    card.row[26] = text(u"用途地区");
    card.row[27] = PointItemCellText(27, number(u"建ペイ率"));
    card.row[28] = PointItemCellText(28, number(u"指定容積率"));
    card.row[29] = PointItemCellText(29, number(u"基準容積率"));
    card.row[30] = ImportFireRule(text(u"防火規制"));
}

// The two named rows of the other-items table; an item without its row keeps its value.
void setOtherItems(PointCard &card, const ForeignTable &o, const std::vector<int> &rows) {
    bool road = false;
    bool bus = false;
    // The flags make the first row of each name win. A second road row fails the first test and
    // then the bus test too, so it is ignored.
    for (int r : rows) {
        const QString item = o.text(r, QStringLiteral("内容"));
        if (!road && item == QStringLiteral("道路の系統・連続性")) {
            card.row[6] = o.text(r, QStringLiteral("データ"));
            road = true;
        } else if (!bus && item == QStringLiteral("最寄りバス停への接近性")) {
            card.row[10] = PointItemCellText(10, o.number(r, QStringLiteral("データ")));
            bus = true;
        }
    }
}

} // namespace

QString KoukiFileHint() {
    return QStringLiteral("【\\Dorvan_v2\\Dat\\Kouki.mdb】を指定して下さい！");
}

QString KoukiTableName(const QString &kind, int which) {
    static const char16_t *const official[] = {u"公示価格", u"公示要因", u"公示その他"};
    static const char16_t *const benchmark[] = {u"基準価格", u"基準要因", u"基準その他"};
    // Guards the array index below; a number outside 0 to 2 gives an empty name, as an unknown
    // kind does.
    if (which < 0 || which > 2)
        return {};
    if (kind == QStringLiteral("公示地"))
        return QString::fromUtf16(official[which]);
    if (kind == QStringLiteral("基準地"))
        return QString::fromUtf16(benchmark[which]);
    return {};
}

int Kouki_ListPoints(GridModel &list, const QString &source, const PointImportConditions &conditions) {
    // A source equal to the prompt text counts as no file named, just like a blank one.
    if (Trim(source).isEmpty() || source == PointImportNoFileText()) {
        MsgBox(PointImportNoFileText(), vbExclamation);
        return -1;
    }
    const QString path = ResolvePath(source);
    if (!FileExists(path)) {
        MsgBox(source + QStringLiteral("は存在しませんでした。"), vbExclamation);
        return -1;
    }
    const QDate priceDate = PointImportPriceDate(conditions);
    // Emptied only after the file checks, so a missing file leaves the earlier list standing,
    // while a table that can't be read leaves it empty.
    list.SetMaxRows(0);
    ForeignTable prices;
    if (!prices.Read(path, KoukiTableName(conditions.kind, 0))) {
        ReportUnreadableSource(path);
        return -1;
    }
    const QString cityCode = QStringLiteral("市区町村コード");
    const QString cityName = QStringLiteral("市区町村名");
    const QString date = QStringLiteral("価格日付");
    std::vector<int> rows;
    for (int r = 0; r < prices.size(); ++r) {
        // A municipality code of 0 switches this filter off, and an era year of 0 does the same
        // for the date below; with both at 0 the whole table is listed.
        if (conditions.cityCode != 0 && prices.number(r, cityCode) != conditions.cityCode)
            continue;
        if (conditions.eraYear != 0 && prices.date(r, date) != priceDate)
            continue;
        rows.push_back(r);
    }
    // 市区町村コード, 市区町村名, 価格日付, 番号１, 番号２, 番号３.
    const QCollator &collator = JapaneseCollator();
    // Sorts row indexes, not the rows themselves. Each later field decides only when the earlier
    // ones are equal, and rows equal in all six keep their table order. The second and third
    // numbers compare as numbers, so 2 comes before 10.
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        if (const double x = prices.number(a, cityCode), y = prices.number(b, cityCode); x != y)
            return x < y;
        if (const int c = collator.compare(prices.text(a, cityName), prices.text(b, cityName)); c != 0)
            return c < 0;
        if (const QDate x = prices.date(a, date), y = prices.date(b, date); x != y)
            return x < y;
        if (const int c =
                collator.compare(prices.text(a, QStringLiteral("番号１")), prices.text(b, QStringLiteral("番号１")));
            c != 0)
            return c < 0;
        if (const double x = prices.number(a, QStringLiteral("番号２")), y = prices.number(b, QStringLiteral("番号２"));
            x != y)
            return x < y;
        return prices.number(a, QStringLiteral("番号３")) < prices.number(b, QStringLiteral("番号３"));
    });
    if (rows.empty()) {
        MsgBox(PointImportNoDataText(), vbExclamation);
        return 0;
    }
    // Era name, era year and month are not set here; AppendPointImportRow derives them from the
    // price date.
    for (int r : rows) {
        PointImportRow row;
        row.name = prices.text(r, QStringLiteral("番号1"));
        row.no1 = prices.number(r, QStringLiteral("番号2"));
        row.no2 = prices.number(r, QStringLiteral("番号3"));
        row.priceDate = prices.date(r, date);
        row.price = prices.number(r, QStringLiteral("価格"));
        row.cityName = prices.text(r, cityName);
        row.cityCode = prices.number(r, cityCode);
        AppendPointImportRow(list, row);
    }
    // Row 1 exists at this point, since an empty result has already returned.
    list.SetActiveCell(1, 1);
    return int(rows.size());
}

// Each early return gives a tally of 0 saved and 0 skipped, without the closing message.
PointImportTally Kouki_ImportTicked(const GridModel &list, const QString &source, const QString &kind, PointCard &card,
                                    const PointImportProgress &progress) {
    const QString path = ResolvePath(source);
    if (Trim(source).isEmpty() || !FileExists(path)) {
        MsgBox(PointImportMissingFileText(), vbExclamation);
        return {};
    }
    ForeignTable factors;
    if (!factors.Read(path, KoukiTableName(kind, 1))) {
        ReportUnreadableSource(path);
        return {};
    }
    ForeignTable others;
    // Without the table no point has other items; a damaged file is refused whole (the reader said so).
    if (!others.Read(path, KoukiTableName(kind, 2)) && foreignMdb().Refused(path))
        return {};
    QHash<QString, int> factorOf;
    // Insert replaces an earlier entry of the same key, so walking from the last row to the first
    // leaves the first row in place.
    for (int r = factors.size() - 1; r >= 0; --r)
        factorOf.insert(rowKey(factors, r), r); // the first row of a key wins
    // Filled in table order, which is what lets setOtherItems take the first row of a name.
    QHash<QString, std::vector<int>> othersOf;
    for (int r = 0; r < others.size(); ++r)
        othersOf[rowKey(others, r)].push_back(r);

    // Declared outside the row function so that its era codes are kept for the whole import.
    ImportPriceTime priceTime;
    const PointImportTally tally = ImportTickedRows(list, progress, [&](const PointImportRow &row) {
        const QString key = pointTimeKey(row.cityName, row.name, row.no1, row.no2, row.priceDate);
        const auto factor = factorOf.constFind(key);
        // Tested before the card is touched: a row without factors leaves the card on the point
        // imported before it.
        if (factor == factorOf.constEnd())
            return false;
        // Loading comes first because it replaces the card's content; the setters then overwrite
        // what the source holds, and other items of a stored point keep their values. The result
        // is not needed, as new and stored points are filled alike.
        LoadImportedPoint(card, kind, {row.cityCode, row.name, row.no1, row.no2});
        priceTime.Set(card, row);
        setFactorItems(card, factors, *factor);
        // A key without other-items rows yields an empty list, so item rows 6 and 10 stay as
        // loaded.
        setOtherItems(card, others, othersOf.value(key));
        return KJN_SaveCard(card, kind);
    });
    MsgBox(PointImportDoneMessage(tally, kind), vbInformation);
    return tally;
}

} // namespace doza
