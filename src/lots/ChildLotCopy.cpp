/*
 * Copies the shared items of a parent lot's record into the same table's rows for its child lots.
 * Each public function differs only in the fields it picks; CopyToChildren finds the children in
 * the lot tree, seeks or adds their rows and writes the values. The field choice is a callback run
 * once per child, so it can depend on the settings and on both rows. The parent's recordset is
 * only read, and must stand on the parent's row throughout.
 */
#include "lots/ChildLotCopy.h"

#include <QStringList>
#include <functional>

#include "common/RecordHelpers.h"
#include "lots/LotKey.h"
#include "lots/LotOrder.h"
#include "lots/LotTransaction.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

// The number runs in the outer loop, so {"管理", "番号"} from 1 to 2 gives 管理1, 番号1, 管理2, 番号2. A
// prefix goes in front of the name: 公 with 時点内訳 and 3 gives 公時点内訳3.
QStringList Numbered(std::initializer_list<const char *> names, int from, int to, const QString &prefix = QString()) {
    QStringList fields;
    for (int n = from; n <= to; ++n)
        for (const char *name : names)
            fields << prefix + QString::fromUtf8(name) + QString::number(n);
    return fields;
}

QStringList Plain(std::initializer_list<const char *> names, const QString &prefix = QString()) {
    QStringList fields;
    for (const char *name : names)
        fields << prefix + QString::fromUtf8(name);
    return fields;
}

// The fields that pass to a child, given the parent's row and the child's row as it stands.
using FieldChoice = std::function<QStringList(const Recordset &parent, const Recordset &child)>;

// quiet: a failure ends the copy and the caller's save goes on; otherwise the failure is the caller's.
void CopyToChildren(Database &db, const Recordset &parent, const FieldChoice &fieldsFor, bool quiet = true) {
    // Without group evaluation the copy ends before the tree is opened, so callers may call it for
    // every lot.
    if (gtSettings().GroupEvaluation != 1)
        return;
    try {
        LotTransaction scope;
        Database *tree = scope.Open(LotTreeDbPath());
        if (!tree)
            return;
        const std::vector<LotTreeRow> children = ChildLots(*tree, LotKeyOfRow(parent));
        // The children are sought in a recordset of their own. Moving the parent's would lose its
        // place and the edit in progress.
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        for (const LotTreeRow &child : children) {
            if (SeekLot(rs, child.key))
                rs.Edit();
            else
                rs.AddNew();
            // The key is written to found rows as well as new ones, before the fields are chosen.
            WriteLotKey(rs, child.key);
            // The choice is made for each child after Edit or AddNew, so the callback sees the
            // child's own values before they are overwritten. A field it leaves out keeps what the
            // child's row holds.
            for (const QString &field : fieldsFor(parent, rs))
                rs.SetValue(field, parent.Value(field));
            rs.Update();
        }
        rs.Close();
        scope.Commit();
    } catch (...) {
        // SetValue or Update can fail part way through the children, and a quiet copy then skips
        // the remaining ones. The SI_09 copy passes false and hands the exception on to its
        // caller.
        if (!quiet)
            throw;
        // The caller's save goes on without the rest of the copies.
    }
}

} // namespace

void CopyToChildLots_SI05(Database &db, const Recordset &parent) {
    // Sixteen names for five slots make 80 fields, built once. Each child gets a copy of the list,
    // because 理由 is added according to the setting at the time of the save.
    static const QStringList cases =
        Numbered({"管理", "番号", "所在№", "所在", "地積", "和暦№", "和暦", "年", "月", "取引価格", "事情補正",
                  "時点修正", "建付減価", "建付印", "標準補正", "推定価格"},
                 1, 5);
    CopyToChildren(db, parent, [](const Recordset &, const Recordset &) {
        QStringList fields = cases;
        if (gtSettings().GroupSkipSales != 1)
            fields << QStringLiteral("理由");
        return fields;
    });
}

void CopyToChildLots_SI06(Database &db, const Recordset &parent) {
    static const QStringList cases = Plain({"間管理", "間番号", "間所在№", "間所在", "間純収益", "間修正後純収益率",
                                            "間修正後純収益単価", "間事情補正", "間時点修正", "間標準化補正"});
    CopyToChildren(db, parent, [](const Recordset &p, const Recordset &child) {
        const QString method = QStringLiteral("算定方法");
        // A method of 2 on either side makes 算定方法 pass down. Parent 2 and child 1: the child
        // becomes 2 and takes R, G and 還元利回り. Parent 1 and child 2: the child goes back to 1 and
        // its R, G and 還元利回り stay. With 2 on neither side the child keeps its own method.
        const bool parentDirect = Nz_Num(p.Value(method)) == 2;
        QStringList fields = cases;
        if (parentDirect || Nz_Num(child.Value(method)) == 2)
            fields << method;
        if (parentDirect)
            fields << Plain({"R", "G", "還元利回り"});
        return fields;
    });
}

void CopyToChildLots_SI07(Database &db, const Recordset &parent) {
    // Here 算定方法 passes to the child unconditionally, unlike in the SI_06 copy.
    static const QStringList items =
        Plain({"算定方法", "管理", "番号", "素地取得原価", "素地事情補正", "素地時点修正", "素地価格", "造成工事費",
               "造成標準化補正", "造成時点修正", "造成価格", "付帯費用", "付帯標準化補正", "付帯時点修正", "付帯価格",
               "有効宅地化率", "有効価格"});
    CopyToChildren(db, parent, [](const Recordset &, const Recordset &) {
        QStringList fields = items;
        if (gtSettings().GroupSkipCost != 1)
            fields << QStringLiteral("理由");
        return fields;
    });
}

void CopyToChildLots_SI08(Database &db, const Recordset &parent) {
    // Both points have the same fields under different prefixes, 60 each and 120 in all. The time
    // breakdown has five numbered slots and the standardisation breakdown six, hence the separate
    // ranges. No setting affects the list, so it is built once and used as it is.
    static const QStringList items = [] {
        QStringList fields;
        for (const QString prefix : {QStringLiteral("公"), QStringLiteral("基")}) {
            fields << Plain({"連動",       "番号№",        "番号",        "番号1",      "番号2",      "和暦№",
                             "和暦",       "年",           "月",          "価格1",      "時点",       "標準化",
                             "前年価格",   "対前年変動率", "月率変動率",  "標準化街路", "標準化交通", "標準化環境",
                             "標準化画地", "標準化行政",   "標準化その他"},
                            prefix)
                   << Numbered({"時点内訳№", "時点内訳", "時点格差"}, 1, 5, prefix)
                   << Numbered({"標準化内訳№", "標準化内訳", "標準化格差"}, 1, 6, prefix)
                   << Numbered({"標準化条件"}, 1, 6, prefix);
        }
        return fields;
    }();
    CopyToChildren(db, parent, [](const Recordset &, const Recordset &) { return items; });
}

void CopyToChildLots_SI09(Database &db, const Recordset &parent) {
    // The decision save commits the children's texts with the parent's: a copy that stopped half way would be
    // kept without a word, so its failure ends the save.
    CopyToChildren(
        db, parent,
        [](const Recordset &, const Recordset &) {
            // With both skip settings at 1 the list is empty, yet each child's row is still sought
            // or added and given its key.
            QStringList fields;
            if (gtSettings().GroupSkipMarket != 1)
                fields << QStringLiteral("市場の特性");
            if (gtSettings().GroupSkipAdjustment != 1)
                fields << QStringLiteral("標準価格文章");
            return fields;
        },
        false);
}

} // namespace doza
