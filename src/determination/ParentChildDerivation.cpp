/*
 * Works out how an adopted case differs from a child lot by going through the child's parent, for
 * one factor row. Both modes run inside Run, which supplies the transaction and turns a reported
 * error into an empty result. They first call Start, which finds the parent in the lot tree,
 * checks the files and settings needed, and reads the case's difference against the parent. Each
 * mode then reads the parent/child difference from its own file, and Derived combines the two. A
 * result whose filled flag is still false means that a precondition failed or a file could not be
 * read.
 */
#include "determination/ParentChildDerivation.h"

#include <optional>
#include <vector>

#include "factors/FactorItemArrays.h"
#include "factors/FactorLookups.h"
#include "approach/ParentChildCorrection.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/ReportingErrors.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "lots/LotOrder.h"
#include "lots/LotTransaction.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "common/SettingsRecord.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// What both modes read before their own part: the parent, its use district, the case against the parent.
struct Common {
    LotKey parent;
    // The child's place under its parent, which selects its column in the SI_14 grid.
    double position = 0;
    QString district;
    QString tableName;
    double caseParent = 0;
};

// No stored row gives an empty optional, which is different from a stored 0; OyakoKakusa_SI_14
// relies on that difference.
std::optional<double> GridCell(Database &db, const LotKey &key, int col, int row) {
    QVariantList params = key.Values();
    // The values must follow the order of the placeholders: the lot key first, then №, 列 and 行.
    params << 2.0 << double(col) << double(row);
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT 値 FROM サブテーブル WHERE ") + LotKeyWhere() +
                                        QStringLiteral(" AND № = ? AND 列 = ? AND 行 = ?"),
                                    RecordsetType::Snapshot, params);
    std::optional<double> v;
    if (!rs.IsEOF())
        v = Nz_Num(rs.Value(0));
    rs.Close();
    return v;
}

std::optional<Common> Start(LotTransaction &scope, const GridModel &grid, const LotKey &key, int blockCol, int row,
                            bool group) {
    if (key.IsEmpty() || !FileExists(LotTreeDbPath()))
        return std::nullopt;
    Common c;
    Database *tree = scope.Open(LotTreeDbPath());
    if (!tree)
        return std::nullopt;
    Recordset rs = tree->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    // A lot missing from the tree, or one that is itself a parent, has no parent to go through.
    if (!SeekLot(rs, key) || Nz_Num(rs.Value(QStringLiteral("親"))) == 1)
        return std::nullopt;
    const TitleInfo &t = titleInfo();
    // The tree row names the parent by lot number only; the municipality comes from the current
    // title.
    c.parent = LotKey{t.gdShikuNo, t.gszCityName, Nz_Str(rs.Value(U(u"親標準宅地番号"))),
                      Nz_Num(rs.Value(U(u"親標準宅地番号１"))), Nz_Num(rs.Value(U(u"親標準宅地番号２")))};
    c.position = Nz_Num(rs.Value(QStringLiteral("位置")));
    rs.Close();
    if (c.parent.IsEmpty())
        return std::nullopt;

    const QString regPath = ResolvePath(RegisterDbPath(key.shikuNo));
    if (!FileExists(regPath))
        return std::nullopt;
    Database *reg = scope.Open(regPath);
    if (!reg)
        return std::nullopt;
    Recordset r = reg->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    if (!SeekLot(r, c.parent))
        return std::nullopt;
    // The use district is the parent's, not the child's, because it selects the item list the
    // parent is compared by.
    c.district = Nz_Str(r.Value(QStringLiteral("用途区分")));
    r.Close();
    c.tableName = gtSettings().AdoptedTableName;
    // Both are required in either mode, although only OyakoKakusa_SI_11 goes on to use them.
    if (c.district.isEmpty() || c.tableName.isEmpty())
        return std::nullopt;

    const QString approach = ApproachFileOfColumn(blockCol);
    const QString modeFile = LotFilePath(group ? QStringLiteral("SI_14.MDB") : QStringLiteral("SI_11.MDB"));
    if (approach.isEmpty() || !FileExists(LotFilePath(approach)) || !FileExists(modeFile))
        return std::nullopt;
    // Static text rows carry no difference of their own, so there is nothing to derive.
    if (grid.CellType(blockCol, row) == kCellTypeStaticText)
        return std::nullopt;
    Database *db = scope.Open(LotFilePath(approach));
    if (!db)
        return std::nullopt;
    // Read under the parent's key, from the second column of the case block: block 4 reads column
    // 5. A cell that is not stored counts as 0.
    c.caseParent = GridCell(*db, c.parent, blockCol + 1, row).value_or(0);
    return c;
}

double Derived(double caseParent, double parentChild) {
    double r = 0;
    // A difference of −100 leaves no quotient: the result shows 0.
    return ParentChildDifference(caseParent, parentChild, r) ? r : 0;
}

template <class Fill> ParentChildDerivation Run(Fill &&fill) {
    ParentChildDerivation d;
    // A file that cannot be read is told, and the dialog stays empty.
    if (!reportingErrors([&] {
            LotTransaction scope;
            fill(scope, d);
            // Reached even when fill gives up early, since its return leaves only the lambda.
            scope.Commit();
        }))
        d = ParentChildDerivation();
    return d;
}

} // namespace

QString ParentChildSourceCaption() {
    return gtSettings().GroupEvaluation == 1 ? U(u"親子格差一覧") : U(u"要因別格差率");
}

ParentChildDerivation DeriveCaseChildDifference(const GridModel &grid, const LotKey &key, int blockCol, int row) {
    return gtSettings().GroupEvaluation == 1 ? OyakoKakusa_SI_14(grid, key, blockCol, row)
                                             : OyakoKakusa_SI_11(grid, key, blockCol, row);
}

ParentChildDerivation OyakoKakusa_SI_14(const GridModel &grid, const LotKey &key, int blockCol, int row) {
    return Run([&](LotTransaction &scope, ParentChildDerivation &d) {
        const std::optional<Common> c = Start(scope, grid, key, blockCol, row, true);
        if (!c)
            return;
        Database *db = scope.Open(LotFilePath(QStringLiteral("SI_14.MDB")));
        if (!db)
            return;
        // Uses the same column layout as the parent/child screen: a child at position 2 has its
        // decided difference in column 9.
        const std::optional<double> pc = GridCell(*db, key, int(4 * c->position + 1), row);
        d.filled = true;
        d.itemName = grid.GetText(1, row);
        d.caseParent = c->caseParent;
        d.parentChild = pc.value_or(0);
        // Without a stored parent/child cell the result is 0 and the case's own difference is not
        // carried over, unlike a stored 0, which goes through Derived.
        d.caseChild = pc ? Derived(c->caseParent, *pc) : 0;
    });
}

ParentChildDerivation OyakoKakusa_SI_11(const GridModel &grid, const LotKey &key, int blockCol, int row) {
    return Run([&](LotTransaction &scope, ParentChildDerivation &d) {
        std::optional<Common> c = Start(scope, grid, key, blockCol, row, false);
        if (!c)
            return;
        std::vector<QString> joken, youin, hyotaku, houhou;
        // The lists run in parallel and are numbered from 1, so one index finds an item's group
        // and both of its names.
        const int count = LoadAry_YOU_1(c->district, c->tableName, joken, youin, hyotaku, houhou);
        if (count <= 0)
            return;
        const FactorItemArrays &a = factorItems();
        const QString item = FactorItemArrays::At(a.gaszYouHikakuKomoku, row);
        const QString group = FactorItemArrays::At(a.gaszYouJoken, row);
        if (item.isEmpty())
            return;
        // The first item of the row's group named by its 要因項目, else by its 標宅項目.
        int found = 0;
        // The first name list is searched to its end before the second is tried: a match at 7 in
        // youin wins over one at 3 in hyotaku.
        for (const std::vector<QString> *names : {&youin, &hyotaku}) {
            for (int n = 1; n <= count && n < int(names->size()) && found == 0; ++n)
                if (joken[size_t(n)] == group && (*names)[size_t(n)] == item)
                    found = n;
            if (found)
                break;
        }
        // Set before the item is known to be in the list, so the dialog can still show the item
        // name and the case's difference against the parent.
        d.filled = true;
        d.itemName = item;
        d.caseParent = c->caseParent;
        if (found == 0)
            return; // an item the list does not hold: pc and r stay 0
        Database *db = scope.Open(LotFilePath(QStringLiteral("SI_11.MDB")));
        if (!db)
            return;
        QVariantList params = key.Values();
        // Item 1 of the list is stored under 行番号 10, item 2 under 11.
        params << double(found + 9);
        Recordset rs = db->OpenRecordset(QStringLiteral("SELECT 格差率１ FROM サブテーブル１ WHERE ") + LotKeyWhere() +
                                             QStringLiteral(" AND 行番号 = ?"),
                                         RecordsetType::Snapshot, params);
        // A found item without a stored rate is a parent/child difference of 0: r is the case's own difference.
        d.parentChild = rs.IsEOF() ? 0 : Nz_Num(rs.Value(0));
        d.caseChild = Derived(c->caseParent, d.parentChild);
        rs.Close();
    });
}

} // namespace doza
