/*
 * Lists the points of one price year from a yearly file and writes the ticked ones into the point
 * store. Both halves derive path and table from a file stem and the kind: Yearly_ListPoints hands
 * the stem out and Yearly_Import takes it back, so the import reads the file that was listed even
 * if the conditions have changed since. A listed row carries no record number; the import finds
 * its record again through a key built from the row's values. The card passed in is the working
 * buffer: each point is loaded into it, changed, recalculated and saved before the next.
 */
#include "cases/points/import/YearlyImport.h"

#include <QCollator>
#include <QHash>
#include <algorithm>

#include "cases/points/PointItems.h"
#include "common/Context.h"
#include "common/EraDate.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "platform/db/DbError.h"
#include "platform/db/JetSql.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

bool isOfficial(const QString &kind) {
    return kind == QStringLiteral("公示地");
}

// Whatever is not 公示地 gets the 基準地 field. Both callers come here only after YearlyFilePath has
// turned other kinds away.
QString nameField(const QString &kind) {
    return isOfficial(kind) ? QStringLiteral("標準地名") : QStringLiteral("基準地名");
}

// The year is compared as text with the 対象年（西暦） field, hence the fixed width: 800 gives "0800".
QString yearText(int year) {
    return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
}

// The separator keeps neighbouring parts apart: without it prefecture 1 with city 23 and
// prefecture 12 with city 3 would both start with "123". File records and ticked rows must both be
// keyed through this function, or the lookup finds nothing.
QString recordKey(double pref, double city, const QString &name, double use, double serial, const QString &year) {
    const QChar sep(0x1f);
    return CStr(pref) + sep + CStr(city) + sep + name + sep + CStr(use) + sep + CStr(serial) + sep + year;
}

// Item rows set from the record.
void setItems(PointCard &card, const ForeignTable &t, int r) {
    const auto text = [&](const char16_t *field) { return t.text(r, QString::fromUtf16(field)); };
    const auto number = [&](const char16_t *field) { return t.number(r, QString::fromUtf16(field)); };
    // Only the item rows named here are set; the others keep what the card already held.
    card.row[3] = PointItemCellText(3, number(u"前面道路の幅員"));
    card.row[4] = ImportPavingRule(text(u"前面道路の舗装状況"), true);
    card.row[5] = text(u"前面道路区分");
    card.row[33] = ImportStationRule(text(u"最寄駅名"));
    card.row[9] = PointItemCellText(9, number(u"最寄駅迄の道路距離"));
    card.row[16] = ImportSupplyRule(text(u"水道"));
    card.row[17] = ImportSupplyRule(text(u"下水"));
    card.row[18] = ImportSupplyRule(text(u"ガス"));
    card.row[25] = ImportAreaRule(text(u"区域区分"), text(u"法規制用途区分"), true);
    card.row[26] = text(u"法規制用途区分");
    card.row[27] = PointItemCellText(27, number(u"建ペイ率"));
    card.row[28] = PointItemCellText(28, number(u"容積率"));
    card.row[30] = ImportFireRule(text(u"防火・準防火"));
}

QString importQuestion() {
    return QStringLiteral("既存のデータに上書きします。\n\n新規に取り込みを行う場合は、既存データを一度削除してから\n"
                          "取り込んでください。\n\n取り込みを実行しても良いですか？");
}

} // namespace

QString YearlyFileStem(const PointImportConditions &conditions) {
    const QDate date = PointImportPriceDate(conditions);
    if (!date.isValid())
        return {};
    // The era mark comes from the date, the digits from the condition: era year 6 gives "06".
    return Format_Wareki(date.toString(QStringLiteral("yyyy/MM/dd")), QStringLiteral("G")) +
           VbFormat(conditions.eraYear, QStringLiteral("00"));
}

QString YearlyFilePath(const QString &stem, const QString &kind) {
    const QString suffix = isOfficial(kind)                   ? QStringLiteral("_K.MDB")
                           : kind == QStringLiteral("基準地") ? QStringLiteral("_C.MDB")
                                                              : QString();
    // An empty path tells both callers that the kind has no yearly file; they report it like a
    // missing one.
    if (suffix.isEmpty())
        return {};
    return ResolvePath(AddBackslash(folders().gszLotMasterPath) + QStringLiteral("simt_") + stem + suffix);
}

QString YearlyTableName(const QString &stem, const QString &kind) {
    return stem + (isOfficial(kind) ? QStringLiteral("地価公示") : QStringLiteral("地価調査"));
}

int Yearly_ListPoints(GridModel &list, const PointImportConditions &conditions, QString &stem) {
    const QDate priceDate = PointImportPriceDate(conditions);
    // Emptied before any check, so a listing that stops early leaves no rows of the one before.
    list.SetMaxRows(0);
    stem = YearlyFileStem(conditions);
    const QString path = YearlyFilePath(stem, conditions.kind);
    if (path.isEmpty() || !FileExists(path)) {
        MsgBox(PointImportMissingFileText(), vbExclamation);
        return -1;
    }
    ForeignTable t;
    if (!t.Read(path, YearlyTableName(stem, conditions.kind))) {
        ReportUnreadableSource(path);
        return -1;
    }
    const QString pref = QStringLiteral("都道府県コード");
    const QString city = QStringLiteral("市区町村コード");
    const QString cityName = QStringLiteral("区・町・村名");
    const QString name = nameField(conditions.kind);
    const QString use = QStringLiteral("用途区分");
    const QString serial = QStringLiteral("連番");
    const double prefecture = titleInfo().prefectureNo;
    const QString year = yearText(PointImportYear(conditions));
    // Record numbers are filtered and sorted, not records; the fields are read from the table when
    // needed.
    std::vector<int> rows;
    for (int r = 0; r < t.size(); ++r) {
        // A zero switches its filter off: prefecture 13 with city code 0 lists all cities of
        // prefecture 13.
        if (prefecture != 0 && t.number(r, pref) != prefecture)
            continue;
        if (conditions.cityCode != 0 && t.number(r, city) != conditions.cityCode)
            continue;
        if (conditions.eraYear != 0 && t.text(r, QStringLiteral("対象年（西暦）")) != year)
            continue;
        rows.push_back(r);
    }
    const QCollator &collator = JapaneseCollator();
    // Order: city code, city name, point name, use, serial. Names follow the Japanese collation,
    // the rest compares as numbers, so serial 2 comes before 10. Records equal in all five stay in
    // file order.
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        if (const double x = t.number(a, city), y = t.number(b, city); x != y)
            return x < y;
        if (const int c = collator.compare(t.text(a, cityName), t.text(b, cityName)); c != 0)
            return c < 0;
        if (const int c = collator.compare(t.text(a, name), t.text(b, name)); c != 0)
            return c < 0;
        if (const double x = t.number(a, use), y = t.number(b, use); x != y)
            return x < y;
        return t.number(a, serial) < t.number(b, serial);
    });
    if (rows.empty()) {
        MsgBox(PointImportNoDataText(), vbExclamation);
        // Zero, not -1: the file was read but no record passed the filters.
        return 0;
    }
    for (int r : rows) {
        PointImportRow row;
        row.name = t.text(r, name);
        row.no1 = t.number(r, use);
        row.no2 = t.number(r, serial);
        row.priceDate = priceDate; // the chosen time, not one of the file
        row.price = t.number(r, QStringLiteral("当年価格"));
        row.cityName = t.text(r, cityName);
        row.cityCode = t.number(r, city);
        row.latitude = t.number(r, QStringLiteral("緯度"));
        row.longitude = t.number(r, QStringLiteral("経度"));
        AppendPointImportRow(list, row);
    }
    list.SetActiveCell(1, 1);
    return int(rows.size());
}

PointImportTally Yearly_Import(const GridModel &list, const QString &stem, const QString &kind, bool keepItems,
                               PointCard &card, const PointImportProgress &progress) {
    // No is the default button, so pressing Enter alone overwrites nothing.
    if (MsgBox(importQuestion(), vbYesNo | vbQuestion | vbDefaultButton2) != vbYes)
        return {};
    const QString path = YearlyFilePath(stem, kind);
    if (path.isEmpty() || !FileExists(path)) {
        MsgBox(PointImportMissingFileText(), vbExclamation);
        return {};
    }
    const bool clearTime =
        MsgBox(QStringLiteral("時点修正をクリアしますか？"), vbYesNo | vbQuestion | vbDefaultButton2) == vbYes;
    ForeignTable t;
    if (!t.Read(path, YearlyTableName(stem, kind))) {
        ReportUnreadableSource(path);
        return {};
    }
    const QString name = nameField(kind);
    // Maps each key to its record number. QHash::insert replaces an earlier value, which is why
    // the loop runs backwards: if records 3 and 8 share a key, 8 goes in first and 3 then takes
    // its place.
    QHash<QString, int> recordOf;
    for (int r = t.size() - 1; r >= 0; --r) // the first record of a key wins
        recordOf.insert(recordKey(t.number(r, QStringLiteral("都道府県コード")),
                                  t.number(r, QStringLiteral("市区町村コード")), t.text(r, name),
                                  t.number(r, QStringLiteral("用途区分")), t.number(r, QStringLiteral("連番")),
                                  t.text(r, QStringLiteral("対象年（西暦）"))),
                        r);

    const double prefecture = titleInfo().prefectureNo;
    ImportPriceTime priceTime;
    const PointImportTally tally = ImportTickedRows(list, progress, [&](const PointImportRow &row) {
        const auto found = recordOf.constFind(
            recordKey(prefecture, row.cityCode, row.name, row.no1, row.no2, yearText(row.priceDate.year())));
        // Such a row is refused before the card is touched.
        if (!row.priceDate.isValid() || found == recordOf.constEnd())
            return false;
        const int r = *found;
        // The card now holds the stored values, which the comparison of location and address below
        // relies on.
        const bool existed = LoadImportedPoint(card, kind, {row.cityCode, row.name, row.no1, row.no2});
        const QString location = t.text(r, QStringLiteral("所在及び地番"));
        const QString address = t.text(r, QStringLiteral("住居表示"));
        // Replaced whole: new, or no longer at the same location and residential address.
        const bool whole = !existed || location != card.text[20] || address != card.text[22];
        priceTime.Set(card, row);
        card.number[37] = t.number(r, QStringLiteral("前年価格"));
        card.number[38] = t.number(r, QStringLiteral("対前年変動率（％）"));
        // With keepItems off the items are always replaced. With it on, a stored point at the same
        // location still gets new items if its residential address differs.
        if (!keepItems || whole)
            setItems(card, t, r);
        // Set only after the comparison above; any earlier and the file's text would be compared
        // with itself.
        card.text[20] = location;
        card.text[22] = address;
        card.number[40] = t.number(r, QStringLiteral("地積"));
        card.text[23] = t.text(r, QStringLiteral("周辺の土地の利用の現況"));
        card.number[41] = t.number(r, QStringLiteral("緯度"));
        card.number[42] = t.number(r, QStringLiteral("経度"));
        card.confirmed = true;
        // Clearing comes before the recalculation, so the saved results no longer contain the
        // cleared values.
        if (clearTime)
            ClearPointTimeBreakdown(card);
        KJN_RecalcCard(card, false);
        // The save's result is the row's result, so a failed save is answered like a row without a
        // record.
        return KJN_SaveCard(card, kind);
    });
    MsgBox(PointImportDoneMessage(tally, kind), vbInformation);
    return tally;
}

} // namespace doza
