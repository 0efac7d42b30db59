/*
 * Turns a register item name into its condition group and then into the comparison item linked to
 * it, and reads the comparison-table headings found under that key into a choice list. Both
 * Get_HjnChoiceList overloads pass their list control as callbacks to fillHeadings, which asks
 * Get_YouinKomokuName for the item and leaves the key in pickList(). The work folder and the
 * adopted table name are read afresh at each call, so a change of either takes effect at once.
 * LoadAry_YOU_1 stands apart: it loads a whole stored set into four parallel arrays indexed by row
 * number.
 */
#include "factors/FactorLookups.h"

#include <QStringList>
#include <algorithm>
#include <functional>

#include "factors/ComparisonTable.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/PickList.h"
#include "common/RecordHelpers.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "common/SettingsRecord.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

struct Group {
    const char *condition;
    // An initializer_list does not own its elements. These stay valid because kGroups is
    // initialised in place with static storage; a Group filled from a temporary list would dangle.
    std::initializer_list<const char *> names;
};
// Names are compared exactly and the brackets here are half-width, so "地域の種別（商）" finds no group
// unless ChiikiShubetsuOfStyle has replaced it first. Both commercial-district forms are listed,
// since the report style decides which one is in use.
const Group kGroups[] = {
    {"街路条件", {"道路幅員", "舗装の有無", "道路の種別", "道路の系統・連続性", "街路その他"}},
    {"交通条件",
     {"最寄り駅線", "最寄り駅への距離", "最寄りバス停への距離", "圏域の中心(住)", "商業中心への接近性(商)",
      "幹線道路への距離(工)", "交通その他"}},
    {"環境条件",
     {"上水道", "下水道", "都市ガス", "公害嫌悪施設の影響(住)", "自然的状態(住)", "地域の種別(商)", "営業の種別(商)",
      "土地区画整理事業等", "環境その他"}},
    {"行政条件", {"区域", "用途地域", "指定建ぺい率", "指定容積率", "基準容積率", "防火規制", "行政その他"}},
    {"画地条件", {"形状", "高低差", "接面関係", "画地その他"}},
};
// Area items besides those of the groups that the factor-item sets name.
const char *const kMoreAreaItems[] = {"道路種別"};

QString conditionOf(const QString &name) {
    for (const Group &g : kGroups)
        for (const char *n : g.names)
            if (name == U(n))
                return U(g.condition);
    return QString();
}

QString folder() {
    return workFile().gszWorkPath;
}
QString inFolder(const char *file) {
    return ResolvePath(AddBackslash(folder()) + U(file));
}

// 書式名 of the factor-item sets: the adopted name as it stands.
QString shoshikiName() {
    return gtSettings().AdoptedTableName;
}

// Unlike shoshikiName, which passes an empty name on, the table key replaces it by a standard
// name.
QString tableName() {
    const QString name = gtSettings().AdoptedTableName;
    return name.isEmpty() ? U("2027標準") : name;
}

// The list control as fillHeadings sees it. The first three callbacks must be set, because calling
// an empty std::function throws; masterShown may be empty and is tested before use.
struct ListSink {
    std::function<void()> clear;
    std::function<void(const QString &)> add;
    std::function<void()> hide;
    std::function<void()> masterShown;
};

bool fillHeadings(const ListSink &list, const QString &youtoKuiki, const QString &name) {
    const QString condition = conditionOf(name);
    // A name without a group, such as "道路種別", returns here before the list or pickList() is
    // touched.
    if (condition.isEmpty())
        return true;
    const QString item = Get_YouinKomokuName(youtoKuiki, name);
    const QString table = tableName();
    const QString path = ComparisonTablePath();
    if (!FileExists(path)) {
        MsgBox(U("対象のファイルが存在しません！"), vbExclamation);
        list.hide();
        return true;
    }
    // Cleared only once the file is known to exist, and before the search, so that a false result
    // hands the caller an empty list to fill.
    list.clear();
    bool found = false;
    double districtNo = 0;
    double conditionNo = 0;
    WithOpenDatabase(path, [&](Database &db) {
        const HijunTableKey key{youtoKuiki, table, condition, item};
        const std::optional<HijunTableHeader> header = ReadHijunHeader(db, key);
        if (!header)
            return;
        found = true;
        districtNo = header->youtoKuikiNo;
        conditionNo = header->jokenNo;
        // The entry carries the heading's own row number, not a running count: with rows 1 and 3
        // titled and row 2 blank, the list shows 1 and 3.
        for (const HijunHeading &h : ReadHijunHeadings(db, key, header->headingRows))
            if (!h.title.isEmpty())
                list.add(ChoiceListEntry(h.row, h.title));
    });
    if (!found)
        return false;
    // Written only after the table was found, so a failed lookup leaves the previous key in place.
    // masterShown runs last, when the key is complete.
    PickListState &p = pickList();
    p.giPickListMasterKind = 4;
    p.gszPickListFile = path;
    p.gszPickListNo = youtoKuiki;
    p.gszListParam2 = table;
    p.gszListParam3 = condition;
    p.gszListParam4 = item;
    p.gszListParam5 = CStr(districtNo);
    p.gszListParam6 = CStr(conditionNo);
    if (list.masterShown)
        list.masterShown();
    return true;
}

// Condition group of a row of the old area-factor layout of SI_YOU_1.
QString You1JokenName(int row) {
    // Rows 7, 15 and 26 lie between the groups and get the empty text, as does everything below 1
    // or above 33.
    if (row >= 1 && row <= 6)
        return U("街路条件");
    if (row >= 8 && row <= 14)
        return U("交通条件");
    if (row >= 16 && row <= 25)
        return U("環境条件");
    if (row >= 27 && row <= 33)
        return U("行政条件");
    return QString();
}

} // namespace

QString Get_ChiikiShubetsuName() {
    const int style = gtSettings().SummaryStyleNo;
    return U(style == 3 || style == 6 ? "地域の種別(商)" : "営業の種別(商)");
}

QString Get_YouinDbPath() {
    const SettingsRecord &s = gtSettings();
    // The report formats 3 (2027rivuvi様式) and 6 (2027標準様式) use the comparison sets of SI_YOU_4.
    const bool set4 = s.GroupEvaluation == 1 || s.SummaryStyleNo == 3 || s.SummaryStyleNo == 6;
    return AddBackslash(folder()) + U(set4 ? "SI_YOU_4.MDB" : "SI_YOU_1.MDB");
}

QString ChiikiShubetsuOfStyle(const QString &name) {
    // Sets and tables spell the bracket either half- or full-width.
    static const char16_t *const names[] = {u"地域の種別(商)", u"営業の種別(商)", u"地域の種別（商）",
                                            u"営業の種別（商）"};
    for (const char16_t *n : names)
        if (name == QStringView(n))
            return Get_ChiikiShubetsuName();
    return name;
}

QString Get_YouinKomokuName(const QString &youtoKuiki, const QString &name) {
    const QString condition = conditionOf(name);
    // Land items are kept in a different set file from area items: "形状" belongs to 画地条件 and is
    // read from SI_YOU_2, "区域" from the file Get_YouinDbPath picks. "道路種別" has no group but still
    // counts as an area item through kMoreAreaItems.
    bool area = !condition.isEmpty() && condition != U("画地条件");
    for (const char *n : kMoreAreaItems)
        area = area || name == U(n);
    if (!area && condition.isEmpty())
        return QString();
    const QString path = ResolvePath(area ? Get_YouinDbPath() : AddBackslash(folder()) + U("SI_YOU_2.MDB"));
    const bool set4 = path.contains(U("SI_YOU_4"), Qt::CaseInsensitive);
    QString result;
    WithOpenDatabase(path, [&](Database &db) {
        // The two layouts name the same pair of columns differently, but both queries take the
        // parameters in the same order and return the comparison item as column 0.
        const QString sql =
            set4 ? U("SELECT 比準項目 FROM サブテーブル1 WHERE 用途区域 = ? AND 書式名 = ? AND 項目名 = ?")
                 : U("SELECT 要因項目 FROM サブテーブル1 WHERE 用途区域 = ? AND 書式名 = ? AND 標宅項目 = ?");
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, {youtoKuiki, shoshikiName(), name});
        if (!rs.IsEOF())
            result = Nz_Str(rs.Value(0));
    });
    return result;
}

bool Get_HjnChoiceList(PickListTarget &window, const QString &youtoKuiki, const QString &name) {
    return fillHeadings({[&] { window.Clear(U("比準表項目")); }, [&](const QString &line) { window.AddItem(line); },
                         [&] { window.Hide(); }, [&] { window.SetMstButtomEnablead(); }},
                        youtoKuiki, name);
}

bool Get_HjnChoiceList(ListBoxOwner &owner, const QString &youtoKuiki, const QString &name) {
    return fillHeadings({[&] { owner.ClearList(); },
                         [&](const QString &line) { owner.AddListItem(line, 0); },
                         [&] { owner.HideList(); },
                         {}},
                        youtoKuiki, name);
}

int LoadAry_YOU_1(const QString &youtoKuiki, const QString &shoshikiName, std::vector<QString> &joken,
                  std::vector<QString> &youinKomoku, std::vector<QString> &hyotakuKomoku,
                  std::vector<QString> &hijunHouhou) {
    if (youtoKuiki.isEmpty() || shoshikiName.isEmpty())
        return 0;
    int count = 0;
    WithOpenDatabase(inFolder("SI_YOU_1.MDB"), [&](Database &db) {
        Recordset head = db.OpenRecordset(U("SELECT 用途区域 FROM 主テーブル WHERE 用途区域 = ? AND 書式名 = ?"),
                                          RecordsetType::Snapshot, {youtoKuiki, shoshikiName});
        if (head.IsEOF())
            return;
        Recordset rows = db.OpenRecordset(
            U("SELECT 行番号, 要因項目, 標宅項目, 比準方法 FROM サブテーブル1 WHERE 用途区域 = ? AND 書式名 = ? "
              "ORDER BY 行番号"),
            RecordsetType::Snapshot, {youtoKuiki, shoshikiName});
        // Rows are buffered because the array size is known only from row 0, whose 要因項目 holds the
        // row count.
        struct Row {
            int no;
            QString youin, hyotaku, houhou;
        };
        std::vector<Row> stored;
        for (; !rows.IsEOF(); rows.MoveNext()) {
            stored.push_back(
                {int(Nz_Num(rows.Value(0))), Nz_Str(rows.Value(1)), Nz_Str(rows.Value(2)), Nz_Str(rows.Value(3))});
            if (stored.back().no == 0)
                count = int(Nz_Num(rows.Value(1)));
        }
        // A negative count becomes 0, so an existing set always leaves arrays with at least
        // position 0. assign also drops the earlier contents, and numbers without a stored row
        // stay empty.
        count = std::max(count, 0);
        for (std::vector<QString> *array : {&joken, &youinKomoku, &hyotakuKomoku, &hijunHouhou})
            array->assign(count + 1, QString());
        for (const Row &r : stored) {
            // With a count of 33 the arrays have 34 positions; a stored row 40 is skipped, and row
            // 0 gives only the count, so position 0 stays empty.
            if (r.no < 1 || r.no > count)
                continue;
            joken[r.no] = You1JokenName(r.no);
            youinKomoku[r.no] = r.youin;
            hyotakuKomoku[r.no] = r.hyotaku;
            hijunHouhou[r.no] = r.houhou;
        }
    });
    return count;
}

} // namespace doza
