/*
 * Lays out the lot grid of the import screens and turns its rows back into lot keys and user
 * messages. The entries of kColumns have to stand in the order of the import_grid numbers, since
 * the cells are read back by those numbers.
 */
#include "handover/othersystems/ImportLotGrid.h"

#include "grid/GridModel.h"
#include "grid/ListColumns.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

using namespace import_grid;

// Every cell is text: the listings fill what their files hold, and the run reads numbers back by their
// leading number.
constexpr ListColumn kColumns[Count] = {
    {u"印", 4, -1},     {u"市区町村", 10, -1},   {u"整理番号", 8, -1},      {u"標準宅地", 10, -1},
    {u"番", 6, -1},     {u"号", 6, -1},          {u"略称", 12, -1},         {u"用途", 8, -1},
    {u"分科会", 8, -1}, {u"担当鑑定士", 12, -1}, {u"所在及び地番", 28, -1}, {u"市ｺｰﾄﾞ", 8, -1},
};

} // namespace

void SetupImportLotGrid(GridModel &grid) {
    SetUpListColumns(grid, kColumns, Count, Tick);
    // Leaves no rows, so a listing has to add its own before it fills cells.
    grid.SetMaxRows(0);
}

LotKey ImportRowKey(const GridModel &grid, int row, bool withShiku) {
    LotKey key;
    // Val takes leading digits only: "12番" gives 12, a text without a leading number 0.
    key.shikuNo = Val(grid.GetText(CityCode, row));
    if (withShiku)
        key.shiku = RTrimBlanks(grid.GetText(Shiku, row));
    key.lotNo = RTrimBlanks(grid.GetText(LotNo, row));
    key.lotNo1 = Val(grid.GetText(LotNo1, row));
    key.lotNo2 = Val(grid.GetText(LotNo2, row));
    return key;
}

QString ImportStatusText(const LotKey &key) {
    const QString pattern = QStringLiteral("######");
    // The dash stays even without a second number: lot "A" with 12 and 0 shows "ただいま、A12－作成中・・".
    return U("ただいま、") + key.lotNo + VbFormat(key.lotNo1, pattern) + U("－") + VbFormat(key.lotNo2, pattern) +
           U("作成中・・");
}

QString LeftOutReason(bool noMunicipality, const QString &file) {
    // The missing municipality number takes precedence; the file name is then not used.
    if (noMunicipality)
        return U("市ｺｰﾄﾞがないため、取り込みませんでした。");
    return U("ファイル「") + file + U("」にこの宅地がないため、取り込みませんでした。");
}

} // namespace doza
