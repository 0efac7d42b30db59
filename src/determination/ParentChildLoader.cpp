// Loading a parent lot and its children into the parent/child difference grids.
#include <map>
#include <vector>

#include "factors/FactorItemArrays.h"
#include "factors/RendoKomoku.h"
#include "approach/ApproachScreen.h"
#include "approach/CaseColumns.h"
#include "approach/FactorRows.h"
#include "common/AddressText.h"
#include "common/Context.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "common/TitleInfo.h"
#include "factors/FactorLookup.h"
#include "determination/LotBlockPrices.h"
#include "determination/ParentChildScreen.h"
#include "grid/GridTypes.h"
#include "lots/LotOrder.h"
#include "lots/LotTransaction.h"
#include "lots/PriceSummary.h"
#include "lots/RegisterLookups.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"
#include "storage/MemoPriceDbs.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// A row of the lot tree as Load_SI_14 needs it. For a child, position decides which header block
// and factor columns it fills.
struct TreeLot {
    bool parent = false;
    double position = 0;
    LotKey key;
};

// Leaves one placeholder for each parent key field, to be filled from LotKey::Values, so the
// fields must stand in the same order as those values.
QString WhereParentIs() {
    QStringList parts;
    for (const QString &f : ParentKeyFields())
        parts << f + QStringLiteral(" = ?");
    return parts.join(QStringLiteral(" AND "));
}

// The screen's lot with 親 = 1 and the children naming it, parent first, children by 位置; and the count of
// rows that are the lot or name it as their parent, whatever their 親.
std::vector<TreeLot> ReadLots(Database &db, const LotKey &key, int &count) {
    // The key is bound twice, once for the lot itself and once for the rows that name it as
    // parent. The count query below has the same shape and reuses the list.
    QVariantList params = key.Values();
    params += key.Values();
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル WHERE (") + LotKeyWhere() +
                                        QStringLiteral(" AND 親 = 1) OR (親 = 0 AND ") + WhereParentIs() +
                                        QStringLiteral(") ORDER BY 親 DESC, 位置"),
                                    RecordsetType::Snapshot, params);
    std::vector<TreeLot> lots;
    for (; !rs.IsEOF(); rs.MoveNext())
        lots.push_back(
            {Nz_Num(rs.Value(QStringLiteral("親"))) == 1, Nz_Num(rs.Value(QStringLiteral("位置"))), LotKeyOfRow(rs)});
    rs.Close();
    Recordset n = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS n FROM 主テーブル WHERE (") + LotKeyWhere() +
                                       QStringLiteral(") OR (") + WhereParentIs() + QStringLiteral(")"),
                                   RecordsetType::Snapshot, params);
    count = n.IsEOF() ? 0 : int(Nz_Num(n.Value(0)));
    n.Close();
    return lots;
}

// A field the table does not have reads as empty text instead of failing; FieldNumber likewise
// gives 0.
QString FieldText(Recordset &rs, const QString &field) {
    if (field.isEmpty() || rs.FieldIndex(field) < 0)
        return QString();
    return RTrimBlanks(Nz_Str(rs.Value(field)));
}
double FieldNumber(Recordset &rs, const QString &field) {
    return rs.FieldIndex(field) < 0 ? 0 : Nz_Num(rs.Value(field));
}

// The register-linked conditions of the current register row into a condition column.
void WriteLinkedConditions(GridModel &grid, Recordset &reg, int column) {
    ReadLinkedRegisterValues(reg, grid.MaxRows(), false,
                             [&](int r, const QString &text) { Spread_MarkCell(grid, column, r, text); });
}

// A price of 0 is shown as an empty cell.
QString NumberText(double v) {
    return v == 0 ? QString() : CStr(v);
}

// The stored cells of a child: 列 is mapped back by its place in the block to the child's current column.
void ReadChildCells(Database &db, const LotKey &key, int c, GridModel &grid) {
    for (const char *table : {"サブテーブル２", "サブテーブル"}) {
        const bool texts = QLatin1String(table) == QLatin1String("サブテーブル２");
        Recordset rs =
            db.OpenRecordset(QStringLiteral("SELECT * FROM ") + QString::fromUtf8(table) + QStringLiteral(" WHERE ") +
                                 LotKeyWhere() + QStringLiteral(" AND 列 > 3 ORDER BY 列, 行"),
                             RecordsetType::Snapshot, key.Values());
        for (; !rs.IsEOF(); rs.MoveNext()) {
            // Only the place within the block is kept from the stored column. A value stored at
            // column 13 for a child now at column 8 goes to 13 % 4 + 8 = 9, so a child that has
            // changed position still gets its own values. This needs c to be a multiple of 4.
            const int col = int(Nz_Num(rs.Value(QStringLiteral("列")))) % 4 + c;
            const int row = int(Nz_Num(rs.Value(QStringLiteral("行"))));
            // Stored cells outside the present grid are passed over.
            if (row < 1 || row > grid.MaxRows() || col > grid.MaxCols())
                continue;
            if (texts) {
                grid.SetText(col, row, Nz_Str(rs.Value(QStringLiteral("値"))));
            } else {
                const double v = Nz_Num(rs.Value(QStringLiteral("値")));
                // A stored 0 is not written, so the cell stays blank as Init_SI_14_Grids left it.
                if (v != 0)
                    grid.SetText(col, row, CStr(v));
            }
        }
        rs.Close();
    }
}

// One sub-table cell of a lot, or nothing.
QVariant SubCell(Recordset &rs, const LotKey &key, int col, int row) {
    // Seek compares against the current index, so IDX1 must be set on the recordset beforehand,
    // and the values must follow its order: key, №, column, row. A null result means that no such
    // cell is stored.
    QVariantList k = key.Values();
    k << 2.0 << double(col) << double(row);
    rs.Seek(QStringLiteral("="), k);
    return rs.NoMatch() ? QVariant() : rs.Value(QStringLiteral("値"));
}

} // namespace

// Loads in three stages: check the inputs and files, read the family of lots and open the
// databases, then lay out the grids and fill them lot by lot. The returns before the layout leave
// the grid contents untouched, though screenKey and, later, the table name label may already have
// changed.
void Load_SI_14(ParentChildScreen &screen) {
    GridLoadingScope loading;
    GridModel &h = screen.header;
    GridModel &f = screen.factors;
    h.SetReDraw(false);
    f.SetReDraw(false);
    // Turns drawing back on however the function is left, including the early returns and
    // exceptions. Being declared after loading, it is destroyed first, so the grids are redrawn
    // while the loading scope is still in force.
    struct Redraw {
        GridModel &a, &b;
        ~Redraw() {
            a.SetReDraw(true);
            b.SetReDraw(true);
        }
    } redraw{h, f};

    const TitleInfo &title = titleInfo();
    screen.screenKey =
        LotKey::FromInputs(title.gdShikuNo, title.gszCityName, screen.lotNo(), screen.lotNo1(), screen.lotNo2());
    const LotKey &key = screen.screenKey;
    if (key.shikuNo == 0) {
        MsgBox(U(u"表題入力で、市区町村番号を入力して下さい。"), vbOKOnly | vbExclamation);
        return;
    }
    if (key.IsEmpty())
        return;
    if (!FileExists(LotTreeDbPath())) {
        MsgBox(title.gszCityName + U(u"の親子設定がありません！"), vbExclamation);
        return;
    }
    const QString registerPath = ResolvePath(RegisterDbPath(key.shikuNo));
    if (!FileExists(registerPath)) {
        MsgBox(U(u"標準宅地調書のﾌｧｲﾙが存在しません！"), vbExclamation);
        return;
    }
    // Comes before AdoptedTableName is read, so that the name used below is the one in force after
    // the lot's style has been loaded.
    LoadStyleName(key.shikuNo, key.shiku, key.lotNo, key.lotNo1, key.lotNo2);
    const QString tableName = gtSettings().AdoptedTableName;
    screen.controls.setText(QStringLiteral("Label2"), 0, tableName);

    std::vector<TreeLot> lots;
    int count = 0;
    {
        // The tree has a transaction of its own that ends with this block; just the copied lots
        // and the count are carried on.
        LotTransaction scope;
        Database *tree = scope.Open(LotTreeDbPath());
        if (!tree)
            return;
        lots = ReadLots(*tree, key, count);
    }

    // Every file is open before the grids are laid out: a refused one leaves the lot shown as it was.
    LotTransaction scope;
    Database *reg = scope.Open(registerPath);
    if (!reg)
        return;
    const QString path14 = LotFilePath(QStringLiteral("SI_14.MDB"));
    // A missing file is allowed and leaves a null pointer, and the steps that need it are skipped
    // further down.
    Database *db14 = FileExists(path14) ? scope.Open(path14) : nullptr;
    const QString memoPath = LotFilePath(MemoPriceDbFileName(long(key.shikuNo), MemoPriceDb::M));
    Database *memo = FileExists(memoPath) ? scope.Open(memoPath) : nullptr;
    const QString summaryPath = LotFilePath(QStringLiteral("SI_00.MDB"));
    Database *summary = FileExists(summaryPath) ? scope.Open(summaryPath) : nullptr;
    // A null pointer alone does not tell a missing file from one that would not open, so existence
    // is tested again. Only a file that is there but refused stops the load.
    if ((FileExists(path14) && !db14) || (FileExists(memoPath) && !memo) || (FileExists(summaryPath) && !summary))
        return;
    // The count includes the parent: four rows mean three children. With no rows at all this
    // passes -1, which Init_SI_14_Grids raises to 0.
    Init_SI_14_Grids(screen, count - 1);

    Recordset regRs = reg->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    Recordset main14, sub14, texts14, memoRs, sumRs;
    if (db14) {
        main14 = db14->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        sub14 = db14->OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table);
        sub14.SetIndex(QStringLiteral("IDX1"));
        texts14 = db14->OpenRecordset(QStringLiteral("サブテーブル２"), RecordsetType::Table);
        texts14.SetIndex(QStringLiteral("IDX1"));
    }
    if (memo)
        memoRs = memo->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    if (summary)
        sumRs = summary->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    const QString areaField = LotAreaFieldName();
    const SettingsRecord &s = gtSettings();

    int i = 0;
    // ReadLots puts the parent first, and this loop depends on it. The parent's turn sets the use
    // district, the item set and the parent's conditions, which the children's lookups then work
    // with.
    for (const TreeLot &lot : lots) {
        ++i;
        const int b = lot.parent ? kParentBlock : BlockOfChild(int(lot.position));
        // A child at position 2 has its condition in column 8.
        const int c = lot.parent ? kParentConditionCol : 4 * int(lot.position);
        // A child whose place is beyond the columns laid out (位置 not 1 to n) has no block to go to.
        if (b + 3 > h.MaxCols() || c > f.MaxCols() || (!lot.parent && lot.position < 1))
            continue;
        const LotKey lotKey = LotKey::FromInputs(key.shikuNo, key.shiku, lot.key.lotNo, lot.key.lotNo1, lot.key.lotNo2);
        const bool found = SeekLot(regRs, lotKey);
        if (found && lot.parent) {
            const QString district = FieldText(regRs, QStringLiteral("用途区分"));
            screen.controls.setNumber(QStringLiteral("ImNumber1"), 2, FieldNumber(regRs, QStringLiteral("用途区分№")));
            screen.controls.setText(QStringLiteral("ImText1"), 1, district);
            // The items and choice lists are set up before the stored conditions are written,
            // because the loop below checks the cell types to leave static rows alone.
            Set_Hosei_Komoku(district, tableName, f);
            Set_Hosei_KakutiComboList(f, district, FactorGridForm::ParentChild);
            if (db14) {
                for (int r = 1; r <= kFactorRows && r <= f.MaxRows(); ++r) {
                    const double print = Nz_Num(SubCell(sub14, key, 2, r));
                    if (print != 0)
                        f.SetText(2, r, CStr(print));
                    if (f.CellType(3, r) != kCellTypeStaticText)
                        f.SetText(3, r, Nz_Str(SubCell(texts14, lotKey, 3, r)));
                }
            }
        }
        // Stored cells go in first and the linked register values follow, so where a condition is
        // linked the register's present value replaces the stored one.
        if (found && !lot.parent && db14)
            ReadChildCells(*db14, lotKey, c, f);
        if (found)
            WriteLinkedConditions(f, regRs, c);

        double memoStandard = 0, memoAppraised = 0;
        if (memo && SeekLot(memoRs, lotKey)) {
            memoStandard = FieldNumber(memoRs, QStringLiteral("今回標準価格A"));
            memoAppraised = FieldNumber(memoRs, QStringLiteral("今回鑑定価格C"));
        }
        h.SetText(b, 5, NumberText(memoStandard));
        h.SetText(b, 6, NumberText(memoAppraised));

        h.SetText(b, 9, lotKey.lotNo);
        h.SetText(b, 10, CStr(lotKey.lotNo1));
        h.SetText(b, 11, CStr(lotKey.lotNo2));
        h.SetText(b, 2, LotNumberDisplay(lotKey.lotNo, lotKey.lotNo1, lotKey.lotNo2));

        if (db14 && SeekLot(main14, lotKey)) {
            const bool p = b == kParentBlock;
            // The parent's prices are kept in the fields ending in １ and a child's in those ending
            // in ２.
            h.SetText(b, 7, NumberText(FieldNumber(main14, p ? U(u"標準価格１") : U(u"標準価格２"))));
            h.SetText(b, 8, NumberText(FieldNumber(main14, p ? U(u"鑑定評価額１") : U(u"鑑定評価額２"))));
            // A stored 格差率合計２ other than 0 ticks the child's hand-entry box. This is done before
            // the decided total is taken, as that total must not replace an area difference
            // entered by hand.
            if (!p)
                h.SetText(b + 2, 5, FieldNumber(main14, U(u"格差率合計２")) != 0 ? QStringLiteral("1") : QString());
            const double rate = FieldNumber(main14, QStringLiteral("個性率"));
            // A missing or zero individuality rate is shown as 100, that is, no adjustment.
            h.SetText(b + 2, 3, CStr(rate == 0 ? 100 : rate));
        }
        if (summary && SeekLot(sumRs, lotKey)) {
            h.SetText(b, 3, NumberText(FieldNumber(sumRs, QStringLiteral("標準価格"))));
            h.SetText(b, 4, NumberText(FieldNumber(sumRs, QStringLiteral("鑑定価格"))));
            const double rate = FieldNumber(sumRs, QStringLiteral("個性率"));
            // The summary is read after SI_14 and wins when it holds a rate: 98 there and 97 here
            // shows 97, while a 0 here keeps the 98.
            if (rate != 0)
                h.SetText(b + 2, 3, CStr(rate));
            const double area = FieldNumber(sumRs, QStringLiteral("地域格差"));
            // The parent is the base of the comparison, so its area difference is 100 whatever the
            // summary holds.
            if (area != 0)
                h.SetText(b + 2, 8, lot.parent ? QStringLiteral("100") : CStr(area));
        }

        // The price list's rows of the lot; the area must stand before the totals are taken.
        const int r = (b - 4) / 4 * 3 + 3;
        // Each lot takes three rows of the price list below the two heading rows: the parent
        // starts at row 3, and child 1 with block 9 at (9 - 4) / 4 * 3 + 3 = 6, the division
        // dropping its remainder.
        screen.prices.SetText(1, r, LotNumberDisplay(lotKey.lotNo, lotKey.lotNo1, lotKey.lotNo2));
        screen.prices.SetText(1, r + 1,
                              lot.parent ? U(u"    (親)") : U(u"    (子") + CStr(lot.position) + QStringLiteral(")"));
        if (found) {
            screen.prices.SetText(2, r, FieldText(regRs, QStringLiteral("所在地番")));
            screen.prices.SetText(2, r + 1, NumberText(FieldNumber(regRs, areaField)));
        }

        if (!lot.parent) {
            // The lookup of the whole column precedes both totals, so that they are taken over
            // current differences.
            SI_14_LookUp(screen, c);
            Kakusa_Total_SI_14(f, h, screen.prices, c + 1, s);
            Kakusa_Total_SI_14(f, h, screen.prices, c + 2, s);
        }
        // Left to the end of the lot's turn, when its prices, rates and totals are in place.
        FillBlockSummaryRows(h, screen.prices, b);
    }
    regRs.Close();
    scope.Commit();
}

// Refreshes only the register-linked conditions of one column. Lookup and totals are not done
// here, so the caller has to bring the totals up to date. An empty lot number, as in a block
// without a lot, changes nothing.
void Load_SI_14_Joken(ParentChildScreen &screen, const QString &lotNo, double lotNo1, double lotNo2, int column) {
    if (Trim(lotNo).isEmpty() && lotNo1 == 0 && lotNo2 == 0)
        return;
    const TitleInfo &title = titleInfo();
    const LotKey key = LotKey::FromInputs(title.gdShikuNo, title.gszCityName, lotNo, lotNo1, lotNo2);
    ReadRegisterRow(ResolvePath(RegisterDbPath(key.shikuNo)), key,
                    [&](Recordset &rs) { WriteLinkedConditions(screen.factors, rs, column); });
}

} // namespace doza
