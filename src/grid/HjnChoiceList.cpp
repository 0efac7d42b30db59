/*
 * Looks up a factor item's condition group in a constant table, then uses zone, table name, group
 * and item together as the key into two tables of a database file. The head record found by that
 * key gives the number of heading rows, and each heading is then sought by the same key plus its
 * row number. The key is copied into the shared pick-list state only once the head record is
 * found, so a failed lookup leaves that state as it was.
 */
#include "grid/HjnChoiceList.h"

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/PickList.h"
#include "common/RecordHelpers.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/SettingsRecord.h"

namespace doza {

namespace {

struct GroupOfItems {
    const char *group;
    std::initializer_list<const char *> items;
};

// Factor items by condition group, as the register labels them and as the tables name them.
const GroupOfItems kGroups[] = {
    {"街路条件", {"道路幅員", "舗装の有無", "道路の種別", "道路の系統・連続性", "街路その他"}},
    {"交通条件",
     {"最寄り駅線", "最寄り駅への距離", "最寄りバス停への距離", "圏域の中心(住)", "商業中心への接近性(商)",
      "幹線道路への距離(工)", "交通その他"}},
    {"環境条件",
     {"上水道", "下水道", "都市ガス", "公害嫌悪施設の影響(住)", "自然的状態(住)", "地域の種別(商)", "営業の種別(商)",
      "土地区画整理事業等", "環境その他"}},
    {"行政条件", {"区域", "用途地域", "指定建ぺい率", "指定容積率", "基準容積率", "防火規制", "行政その他"}},
    {"画地条件", {"規模", "形状", "間口", "奥行", "高低差", "接面関係", "画地その他"}},
};

} // namespace

// Whole names are compared, suffix included: "自然的状態(住)" gives "環境条件", while "自然的状態" alone gives an
// empty string.
QString HjnConditionGroup(const QString &itemName) {
    for (const GroupOfItems &g : kGroups)
        for (const char *item : g.items)
            if (itemName == QString::fromUtf8(item))
                return QString::fromUtf8(g.group);
    return QString();
}

bool Get_HjnChoiceList(PickListTarget &list, const QString &youtoKuiki, const QString &itemName) {
    const QString joken = HjnConditionGroup(itemName);
    if (joken.isEmpty())
        return true;
    // The name is settled here because the fallback must go into both seeks and into the shared
    // state alike.
    QString tableName = gtSettings().AdoptedTableName;
    if (tableName.isEmpty())
        tableName = QStringLiteral("2027標準");
    const QString path = AddBackslash(workFile().gszWorkPath) + QStringLiteral("SI_HJN.MDB");
    if (!FileExists(path)) {
        MsgBox(QStringLiteral("対象のファイルが存在しません！"), vbExclamation);
        list.Hide();
        return true;
    }
    list.Clear(QStringLiteral("比準表項目"));
    bool found = false;
    // A return inside the lambda leaves only the lambda, so the outcome travels out through
    // `found`.
    WithOpenDatabase(path, [&](Database &db) {
        Recordset head = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        head.SetIndex(QStringLiteral("IDX1"));
        head.Seek(QStringLiteral("="), youtoKuiki, tableName, joken, itemName);
        if (head.NoMatch())
            return;
        // Set before the headings are read: an item with a head record but no usable heading still
        // returns true, with an empty list.
        found = true;
        const int rows = int(Nz_Num(head.Value(QStringLiteral("見出最大行数"))));
        const double kuikiNo = Nz_Num(head.Value(QStringLiteral("用途区域番号")));
        const double jokenNo = Nz_Num(head.Value(QStringLiteral("条件番号")));
        Recordset titles = db.OpenRecordset(QStringLiteral("見出しテーブル"), RecordsetType::Table);
        titles.SetIndex(QStringLiteral("IDX1"));
        for (int row = 1; row <= rows; ++row) {
            // Numbers without a record or with an empty title are passed over, and the others keep
            // their own number. With 3 rows and no record for row 2, the list holds "  1|…" and "
            // 3|…".
            titles.Seek(QStringLiteral("="), youtoKuiki, tableName, joken, itemName, double(row));
            if (titles.NoMatch())
                continue;
            const QString title = Nz_Str(titles.Value(QStringLiteral("行タイトル")));
            if (!title.isEmpty())
                list.AddItem(VbFormat(row, QStringLiteral("##0")).rightJustified(3) + u'|' + title);
        }
        PickListState &shared = pickList();
        shared.giPickListMasterKind = 4;
        shared.gszPickListFile = path;
        shared.gszPickListNo = youtoKuiki;
        shared.gszListParam2 = tableName;
        shared.gszListParam3 = joken;
        shared.gszListParam4 = itemName;
        shared.gszListParam5 = Nz_Str(kuikiNo);
        shared.gszListParam6 = Nz_Str(jokenNo);
        list.SetMstButtomEnablead();
    });
    return found;
}

} // namespace doza
