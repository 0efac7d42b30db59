#include "handover/prefecture/PrefBookImport.h"

#include <optional>

#include "common/Context.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "handover/prefecture/PrefPriceListStore.h"
#include "lots/LotTransaction.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbVariant.h"
#include "platform/workbook/WorkbookReader.h"
#include "storage/RateListDb.h"

namespace doza {

const PrefBookLayout kPriceListBook{48, 48, u"Excelが違います。鑑定評価価格一覧表を選択してください。"};
const PrefBookLayout kTimeRateBook{12, 12, u"Excelが違います。時点修正率一覧表を選択してください。"};

namespace {

constexpr int kRateLotNoCol = 3;
constexpr int kRate1Col = 7;
constexpr int kRateRemarkCol = 10;

} // namespace

bool ReadPrefWorkbook(GridModel &grid, const QString &path, const PrefBookLayout &layout) {
    const GridRedrawOff hold(&grid);
    const HourglassCursor wait;
    grid.SetMaxRows(0);
    QString why;
    const std::optional<ReadBook> book = ReadWorkbook(path, &why);
    if (!book) {
        // The reader's reason names the file and what is wrong with it.
        MsgBox(U("取込元のエクセルファイルが開けませんでした。") + QStringLiteral("\r\n") + why +
                   QStringLiteral("\r\n") + U("何も取り込んでいません。"),
               vbExclamation);
        return false;
    }
    bool accepted = false;
    for (const ReadSheet &sheet : book->sheets) {
        if (!sheet.readable) {
            MsgBox(sheet.name + U("が開けませんでした。") + QStringLiteral("\r\n") +
                       U("ファイル「%1」のこのシートは、内容を全部は読めないため取り込んでいません。")
                           .arg(NativeSeparators(path)),
                   vbExclamation);
            continue;
        }
        if (sheet.text(0, layout.keyColumn - 1) != U("経度")) {
            MsgBox(U(layout.wrongBookMessage), vbExclamation);
            continue;
        }
        accepted = true;
        // The lots end at the first empty row. A lot written without 整理番号 has column 1 empty but is read:
        // stopping there would drop it and every lot below it unseen.
        const auto emptyRow = [&](int r) {
            for (int c = 0; c < layout.lastColumn; ++c)
                if (!sheet.text(r, c).isEmpty())
                    return false;
            return true;
        };
        for (int r = 1; r < sheet.rowCount && !emptyRow(r); ++r) {
            const int row = grid.MaxRows() + 1;
            grid.SetMaxRows(row);
            grid.SetText(1, row, QStringLiteral("0"));
            for (int c = 1; c <= layout.lastColumn; ++c)
                grid.SetText(c + 1, row, sheet.text(r, c - 1));
        }
    }
    return accepted;
}

void StoreTimeRates(GridModel &grid) {
    RunPrefWorkbookStore(grid, kRateLotNoCol, [&grid](const LotKey &municipality, int &row) {
        for (int r : TickedRows(grid, 1)) {
            row = r;
            LotTransaction tx;
            Database *db = tx.Open(LotFilePath(QStringLiteral("SI_OPT_006.MDB")), [](const QString &p) {
                Database made;
                CreateDb_SI_OPT_006(workFile().glFileNo, p, made);
            });
            if (!db)
                return false;
            Recordset &rs = tx.Table(db, QStringLiteral("サブテーブル"));
            // Found rows keep 印, the fourth rate and the prices; new rows start from the table's defaults.
            const LotKey key = PrefRowLotKey(municipality, grid, r, kRateLotNoCol);
            if (SeekLot(rs, key)) {
                rs.Edit();
            } else {
                rs.AddNew();
                WriteLotKey(rs, key);
            }
            for (int n = 0; n < 3; ++n)
                rs.SetValue(QStringLiteral("時点修正率%1").arg(n + 1), Nz_Num(grid.GetText(kRate1Col + n, r)));
            rs.SetValue(QStringLiteral("備考"), grid.GetText(kRateRemarkCol, r));
            rs.Update();
            if (!tx.Commit())
                return false;
        }
        return true;
    });
}

} // namespace doza
