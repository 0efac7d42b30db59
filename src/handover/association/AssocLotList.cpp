/*
 * Builds the lot list the association run works from and turns it back into plain rows for the
 * writers. The lot tree supplies the rows and their numbers first; each row is then looked up in
 * the register under the key rebuilt from its own cells, and the register's values are added. The
 * grid is the only store between these steps, so numbers pass through it as text. Marks are set
 * there too, and AssocGridRows takes its snapshot for MAIN_CNV afterwards.
 */
#include "handover/association/AssocLotList.h"

#include <algorithm>

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "grid/ListColumns.h"
#include "lots/LotKey.h"
#include "lots/LotListWalk.h"
#include "lots/LotNavigation.h"
#include "lots/LotOrder.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

using namespace assoc_grid;

constexpr int kSurveyFormRur = 2; // "H21rur様式": the register's area is the subject's scale

// The entries must stand in the order of assoc_grid::Col, since the cells are addressed by that
// enum: it starts at 1, so Area = 10 is the tenth entry here.
constexpr ListColumn kColumns[Count] = {
    {u"印", 4, -1},
    {u"主要標準宅地", 12, -1},
    {u"番", 6, 0, false},
    {u"号", 6, 0, false},
    {u"済印", 5, -1},
    {u"主要標準宅地番号", 18, -1},
    {u"用途区分", 8, 0, false},
    {u"課税用途区分", 12, -1},
    {u"所在及び地番", 24, -1},
    {u"地積(㎡)", 11, 2},
    {u"略称", 12, -1},
    {u"市区町村コード", 13, 0, false},
    {u"市区町村名", 12, -1},
    {u"評価員番号", 10, 0, false},
    {u"評価員名", 12, -1},
    {u"状況類似地域番号", 15, 0, false},
};

// Expects rs to stand on the row's lot already. The done sign is not set here but by the caller.
void fillFromRegister(GridModel &grid, int row, const Recordset &rs, const QString &areaField) {
    auto text = [&](int col, const char *field) { grid.SetText(col, row, Nz_Str(rs.Value(U(field)))); };
    auto number = [&](int col, const QString &field) { grid.SetText(col, row, CStr(Nz_Num(rs.Value(field)))); };
    number(UseNo, U("用途区分№"));
    text(TaxUse, "予備文字");
    text(Location, "所在地番");
    number(Area, areaField);
    text(Abbrev, "略称");
    number(CityCode, U("市区町村№"));
    text(CityName, "市区町村");
    number(AppraiserNo, U("担当鑑定士№"));
    text(AppraiserName, "担当鑑定士");
    grid.SetText(SimilarArea, row, U("0"));
}

} // namespace

void SetupAssocLotGrid(GridModel &grid) {
    SetUpListColumns(grid, kColumns, Count, Mark);
}

// The separator has blanks around it, unlike the one in AssocLotDesignation, so this text is for
// display and does not equal the name written to the files.
QString AssocDisplayNumber(const QString &lotNo, double lotNo1, double lotNo2) {
    return LotLabel(lotNo, lotNo1, lotNo2, U(" － "));
}

void DATA_HyotakuNo(GridModel &grid) {
    // Emptied before the first check, so an early return cannot leave the lots of another work
    // file on show.
    grid.SetMaxRows(0);
    const QString treePath = LotTreeDbPath();
    if (!FileExists(treePath))
        return;
    const TitleInfo &title = titleInfo();
    try {
        Database tree;
        if (!DB_Open(tree, treePath))
            return;
        const std::vector<LotKey> parents = TreeParents(tree, false);
        DB_Close(tree);
        ListFill fill(grid, Count);
        for (const LotKey &parent : parents) {
            const int row = fill.AddRow();
            grid.SetText(LotNo, row, parent.lotNo);
            grid.SetText(LotNo1, row, CStr(parent.lotNo1));
            grid.SetText(LotNo2, row, CStr(parent.lotNo2));
            grid.SetText(Display, row, AssocDisplayNumber(parent.lotNo, parent.lotNo1, parent.lotNo2));
        }
        grid.SetActiveCell(1, 1);
        const QString registerPath = RegisterDbPath(title.gdShikuNo);
        if (!FileExists(registerPath))
            return;
        Database reg;
        if (!DB_Open(reg, registerPath))
            return;
        // Closes the register on every way out, exceptions included. It is declared before rs, so
        // the recordset is destroyed before its database is closed.
        struct Closer {
            Database &db;
            ~Closer() { DB_Close(db); }
        } closer{reg};
        Recordset rs = reg.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        const QString areaField = gtSettings().PrintStyleNo == kSurveyFormRur ? U("対象規模") : U("地積");
        for (int row = 1; row <= grid.MaxRows(); ++row) {
            const LotKey key{title.gdShikuNo, title.gszCityName, grid.GetText(LotNo, row),
                             Val(grid.GetText(LotNo1, row)), Val(grid.GetText(LotNo2, row))};
            // A lot without a register row keeps an empty city code, which AssocGridRows reads as
            // 0 and Check_LotRow then rejects.
            if (!SeekLot(rs, key))
                continue;
            fillFromRegister(grid, row, rs, areaField);
            grid.SetText(Done, row, Nz_Num(rs.Value(U("入力済"))) == 1 ? U("●") : QString());
        }
    } catch (const DbError &) {
        // The rows listed so far stay; the lots not reached keep their empty cells.
    }
}

std::vector<AssocGridRow> AssocGridRows(const GridModel &grid) {
    std::vector<AssocGridRow> rows;
    // The max keeps a negative row count from turning into a huge size_t.
    rows.reserve(size_t(std::max(0, grid.MaxRows())));
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        AssocGridRow row;
        row.marked = IsListRowTicked(grid, r, Mark);
        row.lotNo = grid.GetText(LotNo, r);
        row.lotNo1 = Val(grid.GetText(LotNo1, r));
        row.lotNo2 = Val(grid.GetText(LotNo2, r));
        row.taxUse = grid.GetText(TaxUse, r);
        row.abbrev = grid.GetText(Abbrev, r);
        row.cityCode = Val(grid.GetText(CityCode, r));
        row.appraiserNo = Val(grid.GetText(AppraiserNo, r));
        row.appraiserName = grid.GetText(AppraiserName, r);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Replaces earlier marks, as rows that do not match are set to "0". The codes are compared as
// text: " 12 " finds 12, but "012" does not.
void MarkAppraiserRows(GridModel &grid, const QString &appraiserCode) {
    const QString code = Trim(appraiserCode);
    for (int r = 1; r <= grid.MaxRows(); ++r)
        grid.SetText(Mark, r, Trim(grid.GetText(AppraiserNo, r)) == code ? U("1") : U("0"));
}

} // namespace doza
