// The area-factor grid of a lot's published points, from the twelve 地域補正名と率 columns of a point: each
// entry on the grid row of its factor item, and the totals of the groups on the point's row.
#include <QStringList>
#include <array>
#include <vector>

#include "common/DbOpener.h"
#include "common/SettingsRecord.h"
#include "factors/FactorItemArrays.h"
#include "factors/FactorLookups.h"
#include "handover/tokyo/TokyoKey.h"
#include "handover/tokyo/import/TokyoItemStepRows.h"
#include "lots/LotTransaction.h"
#include "platform/db/Database.h"
#include "platform/text/VbVariant.h"

namespace doza::tokyo_item_steps {

namespace {

// An index into kAreaGroups is what AreaGroupOf returns and what the lists in
// Import_AreaFactorGrid are addressed by. The order of the table also sets the order in which the
// group totals are numbered on the point's row.
struct AreaGroup {
    const char16_t *name;
    int firstRow;
    int lastRow; // takes the entries that match no earlier row
};
// The search ranges include both ends. Each first row (3, 19, 36, 55, 73) lies outside kRowGroups
// and so has no condition name, which makes the search pass over it. Each last row is a user row,
// where leftover entries can land.
constexpr AreaGroup kAreaGroups[] = {
    {u"街路条件", 3, 9},     {u"交通・接近条件", 19, 26}, {u"環境条件", 36, 45},
    {u"行政的条件", 55, 63}, {u"その他条件", 73, 83},
};

struct RowGroup {
    int first, last;
    const char16_t *name;
};
// Wider than kAreaGroups: rows 10 to 18, for example, belong to 街路条件 here, though the area entries
// are matched only up to row 9.
constexpr RowGroup kRowGroups[] = {
    {4, 18, u"街路条件"},    {20, 35, u"交通・接近条件"}, {37, 54, u"環境条件"},
    {56, 72, u"行政的条件"}, {74, 83, u"その他条件"},
};

// Rows named by the set's 項目名 instead of its 比準項目. In the first four groups they begin at the last
// searched row; in その他条件 they are all the named rows.
bool IsUserRow(int r) {
    return (r >= 9 && r <= 18) || (r >= 26 && r <= 35) || (r >= 45 && r <= 54) || (r >= 63 && r <= 72) ||
           (r >= 74 && r <= 83);
}

QString S(const char16_t *text) {
    return QString::fromUtf16(text);
}

// Compares exactly, without trimming or folding character widths, so a spelling such as 系統･連続性
// with the half-width dot has to be listed beside the full-width one.
bool In(const QString &name, std::initializer_list<const char16_t *> names) {
    for (const char16_t *n : names)
        if (name == QStringView(n))
            return true;
    return false;
}

// The lot's 用途区分 from its ward register, read in the lot's save (the register may be written in it).
QString LotUseDistrict(const TokyoItemImport &in, const LotKey &key) {
    LotTransaction tx;
    Database *db = tx.OpenToRead(in.workPath + TokyoRegisterFile(key.shikuNo));
    QString use;
    if (db) {
        Recordset rs = db->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        if (SeekLot(rs, key))
            use = Nz_Str(rs.Value(QStringLiteral("用途区分")));
        rs.Close();
    }
    // Reached with or without a register: no database, no such lot and an empty 用途区分 all end as
    // empty text, which Load_FactorItemRows takes as "no set".
    tx.Commit();
    return use;
}

// One published factor, already sorted into its group: the item name as the file spells it, and
// its rate.
struct Entry {
    QString item;
    double rate;
};

// Writes one grid cell as a row of its own, found by 2, column and row. These numbers are set
// again after EditOrAdd, so that a row just added carries the same numbers a later import looks
// for.
void PutCell(Recordset &rs, const LotKey &key, int column, int row, const QVariant &value) {
    EditOrAdd(rs, key, {2.0, double(column), double(row)});
    rs.SetValue(QStringLiteral("№"), 2.0);
    rs.SetValue(QStringLiteral("列"), double(column));
    rs.SetValue(QStringLiteral("行"), double(row));
    rs.SetValue(QStringLiteral("値"), value);
    rs.Update();
}

} // namespace

// Returns -1 for a name outside the five area groups. 画地条件 is such a name, although
// Normalize_FactorItemName knows it.
int AreaGroupOf(const QString &group) {
    for (int g = 0; g < int(std::size(kAreaGroups)); ++g)
        if (group == QStringView(kAreaGroups[g].name))
            return g;
    return -1;
}

// Empty for rows between the groups (19, 36, 55, 73) and outside 4 to 83. Normalize_FactorItemName
// answers an empty group with empty text, which is how those rows drop out of the matching.
QString Get_RowConditionName(int row) {
    for (const RowGroup &g : kRowGroups)
        if (row >= g.first && row <= g.last)
            return S(g.name);
    return QString();
}

QString FactorItemRowName(const FactorItemArrays &rows, int row) {
    return IsUserRow(row) ? FactorItemArrays::At(rows.gaszFactorItemNames, row)
                          : FactorItemArrays::At(rows.gaszYouHikakuKomoku, row);
}

// Folds the spellings of an item into the one name that is compared with the grid's row names, so
// a returned literal must match the set's text exactly. detail works both ways: 画地条件 reads it for
// 方位 and 接面, while an unlisted item overwrites it with its own wording. For other recognised items
// it stays as passed in.
QString Normalize_FactorItemName(const QString &group, const QString &itemName, QString &detail) {
    const auto other = [&]() {
        // その他(騒音) returns その他 with detail 騒音; a bare その他 leaves nothing after the removal, so
        // detail becomes その他 itself. Only the half-width parentheses are removed.
        QString cleaned = itemName;
        cleaned.remove(QStringLiteral("その他")).remove(u'(').remove(u')');
        cleaned = cleaned.trimmed();
        detail = cleaned.isEmpty() ? QStringLiteral("その他") : cleaned;
        return QStringLiteral("その他");
    };
    const QString &n = itemName;
    if (group == u"街路条件") {
        if (In(n, {u"系統・連続性", u"系統･連続性", u"系統連続性", u"道路の系統・連続性"}))
            return QStringLiteral("道路の系統・連続性");
        if (In(n, {u"幅員", u"道路の幅員", u"道路幅員"}))
            return QStringLiteral("道路幅員");
        if (In(n, {u"舗装の状態", u"舗装の有無", u"舗装有無"}))
            return QStringLiteral("舗装の有無");
        if (n == u"歩道の状態")
            return n;
        return other();
    }
    if (group == u"交通・接近条件") {
        if (In(n, {u"最寄り駅への接近性", u"最寄り駅への距離"}))
            return QStringLiteral("最寄り駅への距離");
        if (In(n, {u"最寄りバス停への接近性", u"最寄りバス停への距離"}))
            return QStringLiteral("最寄りバス停への距離");
        if (In(n, {u"商業施設への接近性", u"商業中心への接近性(商)"}))
            return QStringLiteral("商業中心への接近性(商)");
        if (In(n, {u"最寄り駅の性格", u"公共施設への接近性"}))
            return n;
        return other();
    }
    if (group == u"環境条件") {
        if (In(n, {u"日照・通風等", u"地質・地盤・地勢等", u"隣接不動産等周囲の状態", u"居住環境", u"用途の多様性",
                   u"繁華性の程度"}))
            return n;
        // The separate utilities share one row name with the facility item as a whole.
        if (In(n, {u"供給処理施設の状態", u"上水道", u"下水道", u"都市ガス"}))
            return QStringLiteral("供給処理施設の状態");
        if (In(n, {u"危険・嫌悪施設への接近性", u"公害嫌悪施設の影響(住)"}))
            return QStringLiteral("公害嫌悪施設の影響(住)");
        return other();
    }
    if (group == u"行政的条件") {
        if (In(n, {u"用途地域", u"その他地域・地区等"}))
            return n;
        if (In(n, {u"建ぺい率", u"指定建ぺい率", u"基準建ぺい率", u"建蔽率", u"指定建蔽率", u"基準建蔽率"}))
            return QStringLiteral("指定建蔽率");
        if (In(n, {u"容積率", u"指定容積率", u"基準容積率"}))
            return QStringLiteral("指定容積率");
        return other();
    }
    if (group == u"その他条件") {
        if (In(n, {u"将来性", u"市場性"}))
            return n;
        return other();
    }
    if (group == u"画地条件") {
        if (In(n, {u"規模", u"間口・奥行の関係", u"形状", u"高低差", u"角地", u"中間画地", u"セットバック", u"間口狭小",
                   u"奥行長大", u"方位：北", u"方位：北東", u"方位：東", u"方位：南東", u"方位：南", u"方位：南西",
                   u"方位：西", u"方位：北西"}))
            return n;
        // A detail of 南東 gives 方位：南東, with the full-width colon of the names listed above. Without
        // a detail the direction is unknown and the item is treated as その他, with 方位 as its detail.
        if (n == u"方位")
            return detail.isEmpty() ? other() : QStringLiteral("方位：") + detail;
        // The contact itself says little; the passed detail becomes the item name, and an empty
        // detail gives an empty name.
        if (In(n, {u"接面状況", u"接面", u"接面関係"}))
            return detail;
        if (In(n, {u"準角地", u"準角"}))
            return QStringLiteral("準角地");
        if (In(n, {u"二方路", u"二方"}))
            return QStringLiteral("二方路");
        if (In(n, {u"三方路", u"三方"}))
            return QStringLiteral("三方路");
        if (In(n, {u"四方路", u"四方"}))
            return QStringLiteral("四方路");
        return other();
    }
    return QString();
}

void Load_FactorItemRows(const QString &folder, const QString &useDistrict, const QString &tableName,
                         FactorItemArrays &rows) {
    // Cleared before the early return, so rows of a previously loaded set cannot remain.
    rows.Clear();
    if (useDistrict.isEmpty()) // a lot missing from its register has no set
        return;
    WithOpenDatabase(folder + QStringLiteral("SI_YOU_4.MDB"), [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("サブテーブル1"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        // Number 0 is the head of a set: there 比準項目 holds the count of rows, while in the numbered
        // rows the same field holds the item. A set without a head counts as 0 rows.
        rs.Seek(QStringLiteral("="), useDistrict, tableName, 0.0);
        const int count = rs.NoMatch() ? 0 : int(Nz_Num(rs.Value(QStringLiteral("比準項目"))));
        for (int r = 1; r <= count; ++r) {
            rs.Seek(QStringLiteral("="), useDistrict, tableName, double(r));
            // A gap in the numbering is skipped; the later rows keep their own numbers, because
            // the number is also the grid row.
            if (rs.NoMatch())
                continue;
            // The arrays are written by plain index below, so they must reach r first.
            rows.Reserve(r);
            rows.gaszYouJoken[size_t(r)] = Get_RowConditionName(r);
            rows.gaszYouHikakuKomoku[size_t(r)] = ChiikiShubetsuOfStyle(Nz_Str(rs.Value(QStringLiteral("比準項目"))));
            rows.gaszYouHikakuHouhou[size_t(r)] = Nz_Str(rs.Value(QStringLiteral("比準方法")));
            rows.gaszFactorItemNames[size_t(r)] = Nz_Str(rs.Value(QStringLiteral("項目名")));
        }
        rs.Close();
    });
}

// Fills pointRow but never calls Update on it: the caller has to have it open for editing and to
// save it. The grid cells go to the two sub-tables of db at once.
void Import_AreaFactorGrid(TokyoItemImport &in, int row, const LotKey &key, int kind, Database &db,
                           Recordset &pointRow) {
    const bool official = kind == kOfficialPoint;
    // Twelve columns are read from here: 123 to 134 for an official point, 155 to 166 for the
    // other kind. On the grid the text goes to column 32 or 36 and the rate to the column right of
    // it, 33 or 37.
    const int firstColumn = official ? 123 : 155;
    const int textColumn = official ? 32 : 36;
    const QString prefix = official ? QStringLiteral("公") : QStringLiteral("基");

    const QString adopted = gtSettings().AdoptedTableName;
    FactorItemArrays items;
    Load_FactorItemRows(in.workPath, LotUseDistrict(in, key), adopted.isEmpty() ? QStringLiteral("2027標準") : adopted,
                        items);

    // The entries of each group in column order; the caller has refused a point whose entries lack a rate.
    std::array<std::vector<Entry>, std::size(kAreaGroups)> lists;
    for (int c = firstColumn; c < firstColumn + 12; ++c) {
        const QString cell = CellText(in, row, c);
        if (cell.trimmed().isEmpty())
            continue;
        const FactorEntry e{cell.split(u',')};
        const int g = AreaGroupOf(e.group());
        // An entry of an unknown group reaches neither the grid nor a total.
        if (g < 0 || !e.hasRate())
            continue;
        lists[size_t(g)].push_back({e.detail(), e.rate()});
    }

    Recordset rates = db.OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table);
    Recordset texts = db.OpenRecordset(QStringLiteral("サブテーブル２"), RecordsetType::Table);
    // Counts only groups that have entries, so the numbered fields have no gaps: with entries in
    // 街路条件 and 環境条件 alone, these become 1 and 2.
    int h = 0;
    for (size_t g = 0; g < lists.size(); ++g) {
        if (lists[g].empty())
            continue;
        const AreaGroup &group = kAreaGroups[g];
        double total = 0;
        for (const Entry &entry : lists[g]) {
            int found = 0;
            QString text;
            for (int r = group.firstRow; r <= group.lastRow && !found; ++r) {
                // Must start empty for each row, since Normalize_FactorItemName may read it as
                // input and the fallback below takes it as the text.
                QString detail;
                // The item is normalized against the row's own condition name; a row without one
                // gives an empty name and is passed over.
                const QString name =
                    Normalize_FactorItemName(FactorItemArrays::At(items.gaszYouJoken, r), entry.item, detail);
                if (name.trimmed().isEmpty())
                    continue;
                // Tested before the last-row fallback, so an entry that matches the last row by
                // name is stored under that name. 幅員, for example, lands on the first row named
                // 道路幅員.
                if (FactorItemRowName(items, r) == name) {
                    found = r;
                    text = name;
                } else if (r == group.lastRow) {
                    // No row matched. An unlisted item shows its own wording (騒音), a recognised
                    // one that the set has no row for shows its normalized name.
                    found = r;
                    text = detail.trimmed().isEmpty() ? name : detail;
                }
            }
            if (found) {
                PutCell(rates, key, textColumn + 1, found, entry.rate);
                PutCell(texts, key, textColumn, found, text);
            }
            // Added even when no row was found, so the group total is complete although the entry
            // has no cell.
            total += entry.rate;
        }
        ++h;
        Put(pointRow, prefix + QStringLiteral("地域内訳") + QString::number(h), S(group.name));
        Put(pointRow, prefix + QStringLiteral("地域格差") + QString::number(h), total);
    }
    rates.Close();
    texts.Close();
}

} // namespace doza::tokyo_item_steps
