/*
 * Turns the stored area-factor rates of a lot into the "group,item,rate" texts of the output grid,
 * and translates stored item names into those the file uses. FillColumns_AreaFactor drives this:
 * it gets the row items into fill.items through Set_Hijunkomoku, reads the rates and condition
 * texts of one comparison and writes a block of twelve columns. The work files are reached through
 * links in the scratch database or directly, as isAttached decides at the time of each read. The
 * adopted table name travels through the shared settings, so TokyoLotTableName changes that state
 * as well as returning it.
 */
#include "handover/tokyo/output/TokyoFactorTexts.h"

#include <QHash>
#include <cmath>
#include <map>

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/SettingsRecord.h"
#include "factors/FactorGridRows.h"
#include "factors/FactorLookups.h"
#include "grid/ClaSpread.h"
#include "handover/tokyo/TokyoKey.h"
#include "handover/tokyo/output/TokyoOutputFill.h"
#include "platform/fs/FsPath.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/output/AttachedFiles.h"
#include "settings/SettingsLoader.h"

namespace doza {

namespace {

// Item names of the file by group: each stored form and the name it becomes (null: the form itself).
struct ItemForm {
    const char16_t *group;
    const char16_t *form;
    const char16_t *name;
};
// Matching is exact, character by character, and the first hit wins. That is why 系統・連続性 is listed
// with both the full-width and the half-width dot. For example, 道路幅員 under 街路条件 becomes 幅員, while
// 歩道の状態 has a null name and stays as it is.
constexpr ItemForm kItemForms[] = {
    {u"街路条件", u"系統・連続性", u"系統・連続性"},
    {u"街路条件", u"系統･連続性", u"系統・連続性"},
    {u"街路条件", u"系統連続性", u"系統・連続性"},
    {u"街路条件", u"道路の系統・連続性", u"系統・連続性"},
    {u"街路条件", u"幅員", u"幅員"},
    {u"街路条件", u"道路の幅員", u"幅員"},
    {u"街路条件", u"道路幅員", u"幅員"},
    {u"街路条件", u"舗装の状態", u"舗装の状態"},
    {u"街路条件", u"舗装の有無", u"舗装の状態"},
    {u"街路条件", u"舗装有無", u"舗装の状態"},
    {u"街路条件", u"歩道の状態", nullptr},
    {u"交通・接近条件", u"最寄り駅への接近性", nullptr},
    {u"交通・接近条件", u"最寄り駅への距離", u"最寄り駅への接近性"},
    {u"交通・接近条件", u"最寄りバス停への接近性", nullptr},
    {u"交通・接近条件", u"最寄りバス停への距離", u"最寄りバス停への接近性"},
    {u"交通・接近条件", u"最寄り駅の性格", nullptr},
    {u"交通・接近条件", u"商業施設への接近性", nullptr},
    {u"交通・接近条件", u"商業中心への接近性(商)", u"商業施設への接近性"},
    {u"交通・接近条件", u"公共施設への接近性", nullptr},
    {u"環境条件", u"日照・通風等", nullptr},
    {u"環境条件", u"地質・地盤・地勢等", nullptr},
    {u"環境条件", u"隣接不動産等周囲の状態", nullptr},
    {u"環境条件", u"居住環境", nullptr},
    {u"環境条件", u"用途の多様性", nullptr},
    {u"環境条件", u"繁華性の程度", nullptr},
    {u"環境条件", u"供給処理施設の状態", nullptr},
    {u"環境条件", u"上水道", u"供給処理施設の状態"},
    {u"環境条件", u"下水道", u"供給処理施設の状態"},
    {u"環境条件", u"都市ガス", u"供給処理施設の状態"},
    {u"環境条件", u"危険・嫌悪施設への接近性", nullptr},
    {u"環境条件", u"公害嫌悪施設の影響(住)", u"危険・嫌悪施設への接近性"},
    {u"行政的条件", u"用途地域", nullptr},
    {u"行政的条件", u"その他地域・地区等", nullptr},
    {u"行政的条件", u"建ぺい率", u"建蔽率"},
    {u"行政的条件", u"指定建ぺい率", u"建蔽率"},
    {u"行政的条件", u"基準建ぺい率", u"建蔽率"},
    {u"行政的条件", u"建蔽率", nullptr},
    {u"行政的条件", u"指定建蔽率", u"建蔽率"},
    {u"行政的条件", u"基準建蔽率", u"建蔽率"},
    {u"行政的条件", u"容積率", nullptr},
    {u"行政的条件", u"指定容積率", u"容積率"},
    {u"行政的条件", u"基準容積率", u"容積率"},
    {u"画地条件", u"規模", nullptr},
    {u"画地条件", u"間口・奥行の関係", nullptr},
    {u"画地条件", u"形状", nullptr},
    {u"画地条件", u"方位：北", nullptr},
    {u"画地条件", u"方位：北東", nullptr},
    {u"画地条件", u"方位：東", nullptr},
    {u"画地条件", u"方位：南東", nullptr},
    {u"画地条件", u"方位：南", nullptr},
    {u"画地条件", u"方位：南西", nullptr},
    {u"画地条件", u"方位：西", nullptr},
    {u"画地条件", u"方位：北西", nullptr},
    {u"画地条件", u"高低差", nullptr},
    {u"画地条件", u"中間画地", nullptr},
    {u"画地条件", u"セットバック", nullptr},
    {u"画地条件", u"間口狭小", nullptr},
    {u"画地条件", u"奥行長大", nullptr},
    {u"画地条件", u"角地", nullptr},
    {u"画地条件", u"準角地", nullptr},
    {u"画地条件", u"準角", u"準角地"},
    {u"画地条件", u"二方路", nullptr},
    {u"画地条件", u"二方", u"二方路"},
    {u"画地条件", u"三方路", nullptr},
    {u"画地条件", u"三方", u"三方路"},
    {u"画地条件", u"四方路", nullptr},
    {u"画地条件", u"四方", u"四方路"},
    {u"その他条件", u"将来性", nullptr},
    {u"その他条件", u"市場性", nullptr},
};

// TokyoKomokuName returns an empty name for a group outside this list before it looks at
// kItemForms, so a group added to that table has to be added here too.
constexpr const char16_t *kNamedGroups[] = {u"街路条件",   u"交通・接近条件", u"環境条件",
                                            u"行政的条件", u"画地条件",       u"その他条件"};

constexpr const char16_t *kKakuchiItems[] = {
    u"規模",     u"間口・奥行の関係", u"形状",     u"方位：北",   u"方位：北東",   u"方位：東", u"方位：南東",
    u"方位：南", u"方位：南西",       u"方位：西", u"方位：北西", u"高低差",       u"角地",     u"準角地",
    u"二方路",   u"三方路",           u"四方路",   u"中間画地",   u"セットバック", u"間口狭小", u"奥行長大"};

QString otherItem(const QString &inner) {
    return QStringLiteral(u"その他(") + inner + QLatin1Char(')');
}

// The rows the area-factor columns pass over: the group headings.
bool isHeadingRow(int row) {
    return row == 3 || row == 19 || row == 36 || row == 55 || row == 73;
}

// On these rows Set_Hijunkomoku takes the name from 項目名 instead of 比準項目.
bool isFreeNameRow(int row) {
    return (row >= 9 && row <= 18) || (row >= 26 && row <= 35) || (row >= 45 && row <= 54) ||
           (row >= 63 && row <= 72) || (row >= 74 && row <= 83);
}

// The comparisons of the area-factor grid (grid number 2): the file, its link and the text column.
struct Comparison {
    int kind;
    const char *link;
    const char *file;
    // Grid column of the condition texts in サブテーブル２; the rates stand one column further on, in
    // サブテーブル. For kind 2 the texts come from column 8 and the rates from column 9.
    int textCol;
};
constexpr Comparison kComparisons[] = {
    {1, "si05m", "SI_05.MDB", 4},  {2, "si05m", "SI_05.MDB", 8},  {3, "si05m", "SI_05.MDB", 12},
    {8, "si08m", "SI_08.MDB", 32}, {9, "si08m", "SI_08.MDB", 36},
};

// Whether the driver holds the file attached under the link (the link names that very file).
bool isAttached(TokyoOutputFill &fill, const char *link, const QString &fileName) {
    // Two conditions have to hold: the link belongs to this very file, compared without regard to
    // case, and its main table can be reached. The second is asked only when the first is true.
    bool named = false;
    for (const TokyoLinkFile &f : TokyoLinkFiles(fill.registerFile))
        named = named || (QLatin1String(f.link) == QLatin1String(link) &&
                          f.fileName.compare(fileName, Qt::CaseInsensitive) == 0);
    return named && fill.AttachedWithMainTable(QLatin1String(link));
}

// The cells of one column of the area-factor grid of the lot by grid row.
std::map<int, QVariant> gridColumn(Database &db, const QString &table, const LotKey &key, int col) {
    std::map<int, QVariant> cells;
    QVariantList params = key.Values();
    // The column is bound to the last placeholder, so it has to be appended after the key values
    // that fill those of TokyoLotWhere.
    params << double(col);
    Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT [行], [値] FROM %1 WHERE %2 AND [№] = 2 AND [列] = ?").arg(table, TokyoLotWhere()),
        RecordsetType::Snapshot, params);
    // Grid rows without a record are absent from the map, and the caller reads them as rate 0 or
    // empty text. If a row number occurs twice, emplace keeps the first value.
    for (; !rs.IsEOF(); rs.MoveNext())
        cells.emplace(int(Nz_Num(rs.Value(0))), rs.Value(1));
    return cells;
}

} // namespace

QString TokyoFactorRateText(double rate) {
    return VbFormat(rate, QStringLiteral("0.0"));
}

QString TokyoFactorText(const QString &group, const QString &item, double rate) {
    return group + QLatin1Char(',') + item + QLatin1Char(',') + TokyoFactorRateText(rate);
}

TokyoFactorParts SplitTokyoFactorText(const QString &text) {
    // QStringList::value gives an empty string for an index that does not exist, so a short text
    // needs no length check. ",,0.0" yields two empty parts and "0.0".
    const QStringList parts = text.split(QLatin1Char(','));
    TokyoFactorParts p;
    p.group = parts.value(0);
    p.item = parts.value(1);
    p.rate = parts.value(2);
    return p;
}

bool IsKakuchiKomoku(const QString &text) {
    for (const char16_t *name : kKakuchiItems)
        if (text == QStringView(name))
            return true;
    return false;
}

// The rules run from the most exact to the most general: known group, listed form, the two special
// cases of 画地条件, then the その他(…) wrapping. Moving a general rule up would hide the ones below it.
QString TokyoKomokuName(const QString &group, const QString &item, const QString &data) {
    bool named = false;
    for (const char16_t *g : kNamedGroups)
        named = named || group == QStringView(g);
    if (!named)
        return QString();
    for (const ItemForm &f : kItemForms)
        if (group == QStringView(f.group) && item == QStringView(f.form))
            return QString::fromUtf16(f.name ? f.name : f.form);
    if (group == QStringView(u"画地条件")) {
        // The direction is kept apart from the item: 方位 with data 南東 gives 方位：南東. Without data the
        // item falls through to the rules below and ends as その他(方位).
        if (item == QStringView(u"方位") && !data.isEmpty())
            return QStringLiteral(u"方位：") + data;
        // For these frontage items the data is itself the name. It is returned unchanged, so empty
        // data gives an empty name.
        if (item == QStringView(u"接面状況") || item == QStringView(u"接面") || item == QStringView(u"接面関係"))
            return data;
    }
    // An item already called その他 is described by its data; when that is empty too, the result is
    // その他(その他).
    if (item == QStringView(u"その他"))
        return otherItem(data.isEmpty() ? QStringLiteral(u"その他") : data);
    if (!item.isEmpty())
        return otherItem(item);
    // Reached only with an empty item. Data that is one of the individual-factor names is used
    // bare, in whichever known group it stands; other data is wrapped, and empty data gives その他().
    return IsKakuchiKomoku(data) ? data : otherItem(data);
}

QString Get_RowConditionName(int row) {
    // The row ranges are the factor grid's; only the names differ from its own.
    static const QHash<QString, QString> canonical = {
        {QStringLiteral("1"), QStringLiteral(u"街路条件")},   {QStringLiteral("2"), QStringLiteral(u"交通・接近条件")},
        {QStringLiteral("3"), QStringLiteral(u"環境条件")},   {QStringLiteral("4"), QStringLiteral(u"行政的条件")},
        {QStringLiteral("0"), QStringLiteral(u"その他条件")},
    };
    // A number without an entry gives an empty name, and the category pass of Set_Hijunkomoku
    // skips such a row.
    return canonical.value(Get_JokenNo(row));
}

void Set_Hijunkomoku(FactorItemArrays &items, const QString &workPath, const QString &useDistrict,
                     const QString &tableName) {
    items.Clear();
    int count = 0;
    WithOpenDatabase(ResolvePath(workPath + QStringLiteral("SI_YOU_4.MDB")), [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("サブテーブル1"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        // Record 0 of a set is its header: its 比準項目 holds the last row number as text. A text of
        // "83" makes the loop seek records 1 to 83; a missing header leaves the count at 0 and
        // ends the work after this file.
        rs.Seek(QStringLiteral("="), useDistrict, tableName, 0.0);
        count = rs.NoMatch() ? 0 : int(std::lround(Val(Nz_Str(rs.Value(QStringLiteral("比準項目"))))));
        for (int r = 1; r <= count; ++r) {
            rs.Seek(QStringLiteral("="), useDistrict, tableName, double(r));
            if (rs.NoMatch())
                continue;
            // The arrays are indexed by the grid row itself, so room for r is made before the
            // writes below. Row numbers without a record are passed over, not closed up.
            items.Reserve(r);
            items.gaszYouJoken[size_t(r)] = Get_RowConditionName(r);
            QString item = Nz_Str(rs.Value(QStringLiteral("比準項目")));
            // These two stored items share one name that Get_ChiikiShubetsuName supplies. The
            // free-name test comes afterwards and therefore has the last word on its rows.
            if (item == QStringView(u"地域の種別(商)") || item == QStringView(u"営業の種別(商)"))
                item = Get_ChiikiShubetsuName();
            if (isFreeNameRow(r))
                item = Nz_Str(rs.Value(QStringLiteral("項目名")));
            items.gaszYouHikakuKomoku[size_t(r)] = item;
            items.gaszYouHikakuHouhou[size_t(r)] = Nz_Str(rs.Value(QStringLiteral("比準方法")));
        }
    });
    if (count <= 0)
        return;
    // The categories need a second pass because this file is keyed by group and item name, which
    // are known only once the first pass has filled gaszYouHikakuKomoku. A row without a match
    // keeps the category it had after Clear.
    WithOpenDatabase(ResolvePath(workPath + QStringLiteral("SI_HJN.MDB")), [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        for (int r = 1; r <= count; ++r) {
            const QString group = Get_RowConditionName(r);
            if (group.isEmpty())
                continue;
            rs.Seek(QStringLiteral("="), useDistrict, tableName, group,
                    FactorItemArrays::At(items.gaszYouHikakuKomoku, r));
            if (!rs.NoMatch()) {
                items.Reserve(r);
                items.gaFactorItemCategory[size_t(r)] = qint16(Nz_Num(rs.Value(QStringLiteral("カテゴリー"))));
            }
        }
    });
}

void FillColumns_AreaFactor(TokyoOutputFill &fill, const LotKey &key, int kind, int &col, int row) {
    // Cells are written through c while col stays put. An unknown kind, an early return inside the
    // callback and a caught DbError therefore all leave col at start + 12, and the next block
    // begins in its proper place.
    const int start = col;
    int c = col;
    try {
        // The callback loads the rows for the lot's use district and table name, the pair that
        // forms the key of a set, and hands the table name back to LotAreaItems. fill.items is
        // read further down, so this call has to come first.
        fill.LotAreaItems(key, [&] {
            const QString use = TokyoLotUseDistrict(fill, key);
            const QString tableName = TokyoLotTableName(fill, key);
            Set_Hijunkomoku(fill.items, fill.workPath, use, tableName);
            return tableName;
        });
        const Comparison *cmp = nullptr;
        for (const Comparison &k : kComparisons)
            if (k.kind == kind)
                cmp = &k;
        if (cmp) {
            WithTokyoWorkFile(fill, cmp->link, QLatin1String(cmp->file), [&](Database &db, const QString &prefix) {
                Recordset head = db.OpenRecordset(
                    QStringLiteral("SELECT 1 FROM %1[主テーブル] WHERE %2").arg(prefix, TokyoLotWhere()),
                    RecordsetType::Snapshot, key.Values());
                // Without the lot's record the twelve cells are left untouched; a record with no
                // rates gets twelve times ",,0.0".
                if (head.IsEOF())
                    return;
                const auto rates = gridColumn(db, prefix + QStringLiteral("[サブテーブル]"), key, cmp->textCol + 1);
                const auto texts = gridColumn(db, prefix + QStringLiteral("[サブテーブル２]"), key, cmp->textCol);
                const FactorItemArrays &items = fill.items;
                int written = 0;
                // Factors are packed without gaps and the walk stops after twelve, so further
                // rates in later rows are not written. With three non-zero rates the texts fill
                // start + 1 to start + 3, and the loop below fills start + 4 to start + 12.
                for (int j = 3; j <= 83 && written < 12; ++j) {
                    if (isHeadingRow(j))
                        continue;
                    const auto rate = rates.find(j);
                    const double value = rate == rates.end() ? 0 : Nz_Num(rate->second);
                    // A missing cell and a stored zero are alike here: neither takes up a column.
                    if (value == 0)
                        continue;
                    const auto text = texts.find(j);
                    const QString data = text == texts.end() ? QString() : Nz_Str(text->second);
                    const QString group = FactorItemArrays::At(items.gaszYouJoken, j);
                    const QString item =
                        TokyoKomokuName(group, FactorItemArrays::At(items.gaszYouHikakuKomoku, j), data);
                    fill.grid.CellValue(++c, row, TokyoFactorText(group, item, value));
                    ++written;
                }
                for (; written < 12; ++written)
                    fill.grid.CellValue(++c, row, kTokyoNoFactorText);
            });
        }
    } catch (const DbError &) {
        // What was written stays; the block still ends in its place.
    }
    col = start + 12;
}

bool WithTokyoWorkFile(TokyoOutputFill &fill, const char *link, const QString &fileName,
                       const std::function<void(Database &db, const QString &prefix)> &use) {
    if (isAttached(fill, link, fileName)) {
        use(fill.temp, QLatin1String(link) + QLatin1Char('.'));
        return true;
    }
    return WithOpenDatabase(ResolvePath(fill.workPath + fileName), [&](Database &db) { use(db, QString()); });
}

// The placeholders are bound by position, so the conditions follow LotKeyFields and the caller has
// to pass the values in that same order, before or after any parameters of its own as its SQL
// demands.
QString TokyoLotWhere(const QString &prefix) {
    QStringList parts;
    for (const QString &name : LotKeyFields())
        parts << prefix + QLatin1Char('[') + name + QStringLiteral("] = ?");
    return parts.join(QStringLiteral(" AND "));
}

QString TokyoLotUseDistrict(TokyoOutputFill &fill, const LotKey &key) {
    const QString file = TokyoRegisterFile(key.shikuNo);
    // The register file depends on the key's shikuNo, so the link counts only when it holds the
    // file for this lot; otherwise the value is read from the work folder.
    if (!isAttached(fill, "si_hm", file))
        return Get_LotYotoKubun(fill.workPath, key);
    Recordset rs = fill.temp.OpenRecordset(
        QStringLiteral("SELECT [用途区分] FROM %1 WHERE %2").arg(TokyoLink(QStringLiteral("si_hm")), TokyoLotWhere()),
        RecordsetType::Snapshot, key.Values());
    return rs.IsEOF() ? QString() : Nz_Str(rs.Value(0));
}

QString TokyoLotTableName(TokyoOutputFill &fill, const LotKey &key) {
    // LoadStyleName leaves its result in the shared settings, which is why the name is read from
    // there right after the call.
    if (!isAttached(fill, "si00m", QStringLiteral("SI_00.mdb"))) {
        LoadStyleName(key.shikuNo, key.shiku, key.lotNo, key.lotNo1, key.lotNo2);
        return gtSettings().AdoptedTableName;
    }
    // The work file's name, then the lot's own choice as LoadStyleName takes it from the price summary.
    fill.WorkStyleName();
    // The lot's choice replaces the setting only when it is not empty. A lot without a row or
    // without a choice keeps what WorkStyleName left, so that call has to come before this query.
    Recordset rs = fill.temp.OpenRecordset(QStringLiteral("SELECT [採用比準表名] FROM %1 WHERE %2")
                                               .arg(TokyoLink(QStringLiteral("si00m")), TokyoLotWhere()),
                                           RecordsetType::Snapshot, key.Values());
    if (!rs.IsEOF() && !Nz_Str(rs.Value(0)).isEmpty())
        gtSettings().AdoptedTableName = Nz_Str(rs.Value(0));
    return gtSettings().AdoptedTableName;
}

} // namespace doza
