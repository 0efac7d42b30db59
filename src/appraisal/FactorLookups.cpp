/*
 * Turns a factor item's name into the lines of a choice list. The name gives a condition group,
 * Get_YouinKomokuName() finds the matching comparison item in a factor-item database, and
 * fillHeadings() uses both as keys into SI_HJN.MDB to read the row titles. The two
 * Get_HjnChoiceList() overloads differ only in the callbacks they supply. Paths, table name and
 * report style come from the shared work-file and settings records at each call, so those must be
 * set beforehand.
 */
#include "appraisal/FactorLookups.h"

#include <QStringList>
#include <functional>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/PickList.h"
#include "common/RecordHelpers.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "settings/SettingsRecord.h"

namespace doza {

namespace {

QString U(const char *text) {
    return QString::fromUtf8(text);
}

// An initializer_list does not own its array. Those in kGroups last as long as that static table;
// a Group copied from a temporary one would point at a dead array.
struct Group {
    const char *condition;
    std::initializer_list<const char *> names;
};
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

// The whole name must match, including endings such as "(商)": "舗装の有無" gives "街路条件", an unlisted
// name gives an empty string.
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

QString tableName() {
    const QString name = gtSettings().AdoptedTableName;
    return name.isEmpty() ? U("2027標準") : name;
}

// Lets fillHeadings() serve both kinds of list. masterShown may be left empty, the other three are
// called without a test.
struct ListSink {
    std::function<void()> clear;
    std::function<void(const QString &)> add;
    std::function<void()> hide;
    std::function<void()> masterShown;
};

// False means only that no main record was found, with the list already cleared. An item without a
// condition or a missing file counts as dealt with and returns true.
bool fillHeadings(const ListSink &list, const QString &youtoKuiki, const QString &name) {
    const QString condition = conditionOf(name);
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
    list.clear();
    bool found = false;
    // The two numbers are copied to locals because the record is out of reach once the database
    // block ends.
    double districtNo = 0;
    double conditionNo = 0;
    WithOpenDatabase(path, [&](Database &db) {
        Recordset main = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        main.SetIndex(U("IDX1"));
        // The key values must follow the field order of the index, here and in the heading search,
        // which adds the row number.
        main.Seek(U("="), youtoKuiki, table, condition, item);
        if (main.NoMatch())
            return;
        found = true;
        districtNo = Nz_Num(main.Value(U("用途区域番号")));
        conditionNo = Nz_Num(main.Value(U("条件番号")));
        const int rows = int(Nz_Num(main.Value(U("見出最大行数"))));
        Recordset heads = db.OpenRecordset(U("見出しテーブル"), RecordsetType::Table);
        heads.SetIndex(U("IDX1"));
        // Heading rows count from 1, and each entry keeps its own number: with three rows and a
        // blank second title, the list gets entries 1 and 3.
        for (int r = 1; r <= rows; ++r) {
            heads.Seek(U("="), QVariantList{youtoKuiki, table, condition, item, double(r)});
            if (heads.NoMatch())
                continue;
            if (const QString title = Nz_Str(heads.Value(U("行タイトル"))); !title.isEmpty())
                list.add(ChoiceListEntry(r, title));
        }
    });
    if (!found)
        return false;
    // Written only after a match, so a failed search leaves the previous pick-list state alone. It
    // records the four search keys and, as text, the two numbers of the record found.
    PickListState &p = pickList();
    p.giPickListMasterKind = 4;
    p.gszPickListFile = path;
    p.gszPickListNo = youtoKuiki;
    p.gszListParam2 = table;
    p.gszListParam3 = condition;
    p.gszListParam4 = item;
    p.gszListParam5 = CStr(districtNo);
    p.gszListParam6 = CStr(conditionNo);
    // Calling an empty std::function throws, and the ListBoxOwner overload passes none.
    if (list.masterShown)
        list.masterShown();
    return true;
}

} // namespace

QString ComparisonTablePath() {
    return inFolder("SI_HJN.MDB");
}

QString Get_YouinDbPath() {
    const SettingsRecord &s = gtSettings();
    // The report formats 3 (2027rivuvi様式) and 6 (2027標準様式) use the comparison sets of SI_YOU_4.
    const bool set4 = s.GroupEvaluation == 1 || s.SummaryStyleNo == 3 || s.SummaryStyleNo == 6;
    // Returned without ResolvePath(), unlike ComparisonTablePath(); Get_YouinKomokuName() applies
    // it.
    return AddBackslash(folder()) + U(set4 ? "SI_YOU_4.MDB" : "SI_YOU_1.MDB");
}

// Looks at the style alone. With GroupEvaluation 1 and style 1, Get_YouinDbPath() picks SI_YOU_4
// while this still gives "営業の種別(商)".
QString Get_ChiikiShubetsuName() {
    const qint16 style = gtSettings().SummaryStyleNo;
    return U(style == 3 || style == 6 ? "地域の種別(商)" : "営業の種別(商)");
}

QString ChiikiShubetsuOfStyle(const QString &name) {
    return name == u"地域の種別(商)" || name == u"営業の種別(商)" ? Get_ChiikiShubetsuName() : name;
}

QString Get_YouinKomokuName(const QString &youtoKuiki, const QString &name) {
    const QString condition = conditionOf(name);
    // Plot items ("画地条件") are kept in SI_YOU_2, all other known items in the file
    // Get_YouinDbPath() picks. So "形状" is looked up in SI_YOU_2 under every report style.
    bool area = !condition.isEmpty() && condition != U("画地条件");
    for (const char *n : kMoreAreaItems)
        area = area || name == U(n);
    if (!area && condition.isEmpty())
        return QString();
    const QString path = ResolvePath(area ? Get_YouinDbPath() : AddBackslash(folder()) + U("SI_YOU_2.MDB"));
    // The two layouts name their columns differently, so the file decides the query: SI_YOU_4 is
    // searched by 項目名 and gives 比準項目, the others by 標宅項目 and give 要因項目.
    const bool set4 = path.contains(U("SI_YOU_4"), Qt::CaseInsensitive);
    QString result;
    WithOpenDatabase(path, [&](Database &db) {
        const QString sql =
            set4 ? U("SELECT 比準項目 FROM サブテーブル1 WHERE 用途区域 = ? AND 書式名 = ? AND 項目名 = ?")
                 : U("SELECT 要因項目 FROM サブテーブル1 WHERE 用途区域 = ? AND 書式名 = ? AND 標宅項目 = ?");
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, {youtoKuiki, tableName(), name});
        // Takes the first match; without one the result stays empty.
        if (!rs.IsEOF())
            result = Nz_Str(rs.Value(0));
    });
    return result;
}

// The callbacks capture the window by reference, which holds because fillHeadings() uses them only
// before it returns.
bool Get_HjnChoiceList(PickListTarget &window, const QString &youtoKuiki, const QString &name) {
    return fillHeadings({[&] { window.Clear(U("比準表項目")); }, [&](const QString &line) { window.AddItem(line); },
                         [&] { window.Hide(); }, [&] { window.SetMstButtomEnablead(); }},
                        youtoKuiki, name);
}

bool Get_HjnChoiceList(ListBoxOwner &owner, const QString &youtoKuiki, const QString &name) {
    return fillHeadings({[&] { owner.ClearList(); },
                         [&](const QString &line) { owner.AddListItem(line); },
                         [&] { owner.HideList(); },
                         {}},
                        youtoKuiki, name);
}

} // namespace doza
