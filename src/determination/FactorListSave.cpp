// SI_11_SAVE and the transfer of the children's prices to the determination.
#include "determination/FactorListSave.h"

#include "determination/DecisionTransfer.h"

#include "common/Context.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "lots/LotTransaction.h"
#include "lots/PriceSummary.h"
#include "lots/RegisterFactorItems.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"
#include "storage/DeterminationDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "platform/text/TextLiterals.h"

namespace doza {

using namespace factorlist;

namespace {

// Val turns the cell text into a number, so an empty cell is stored as 0.
double Cell(const GridModel &g, int col, int row) {
    return Val(g.GetText(col, row));
}

// Handed to LotTransaction::Open for SI_11.MDB. The Database here is local to the function; the
// save itself works on the one Open returns.
void CreateFactorListDb(const QString &path) {
    Database created;
    CreateDb_SI_11(workFile().glFileNo, path, created);
}

// Writes one lot from the four columns starting at c: the main row, one sub row for each factor
// row, the register items and the price summary. A null reg leaves the register out and the rest
// is still written.
void SaveBlock(FactorListScreen &s, Database &db, Recordset *reg, int c) {
    const GridModel &g = s.factors;
    LotKey key = s.blockKey(c);
    if (key.IsEmpty())
        return; // a block the load could not fill (no lot of its position)
    Recordset main = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
    // A lot already stored is edited in place, so saving again replaces its row instead of adding
    // a second one.
    if (SeekLot(main, key))
        main.Edit();
    else
        main.AddNew();
    WriteLotKey(main, key);
    main.SetValue(U("用途区域番号"), s.useDistrictNo());
    main.SetValue(U("用途区域"), s.useDistrict());
    main.SetValue(U("標準価格１"), Cell(g, c, kStandardRow));
    main.SetValue(U("鑑定評価額１"), Cell(g, c, kAppraisedRow));
    // Both area-difference totals sit in the trial appraised value's row, two and three columns to
    // the right of that value.
    main.SetValue(U("格差率合計１"), Cell(g, c + 2, kTrialAppraisedRow));
    main.SetValue(U("標準価格２"), Cell(g, c, kTrialStandardRow));
    main.SetValue(U("鑑定評価額２"), Cell(g, c, kTrialAppraisedRow));
    main.SetValue(U("格差率合計２"), Cell(g, c + 3, kTrialAppraisedRow));
    const double rate = Cell(g, c + 2, kStandardRow);
    // An empty or zero rate is stored as 100, the neutral percentage, which leaves a price
    // unchanged.
    main.SetValue(U("個性率"), rate == 0 ? 100.0 : rate);
    main.Update();
    main.Close();

    // Factor values go back only to a lot that already has a register row; a lot missing there is
    // not added.
    const bool inRegister = reg && SeekLot(*reg, key);
    Recordset sub = db.OpenRecordset(U("サブテーブル１"), RecordsetType::Table);
    sub.SetIndex(U("IDX1"));
    for (int j = kFirstFactorRow; j <= g.MaxRows(); ++j) {
        QVariantList subKey = key.Values();
        // The lot key followed by the row number picks one sub row. The number goes in as a
        // double, both here and in 行番号.
        subKey << double(j);
        sub.Seek(U("="), subKey);
        if (sub.NoMatch()) {
            sub.AddNew();
            WriteLotKey(sub, key);
            sub.SetValue(U("行番号"), double(j));
        } else {
            sub.Edit();
        }
        const QString text = g.GetText(c, j);
        const double number = Cell(g, c + 1, j);
        sub.SetValue(U("データ１"), text);
        sub.SetValue(U("データ２"), number);
        sub.SetValue(U("格差率１"), Cell(g, c + 2, j));
        sub.SetValue(U("格差率２"), Cell(g, c + 3, j));
        // Rows after kLastFactorRow are kept in the sub table but never reach the register.
        if (inRegister && j <= kLastFactorRow)
            Register_PutItem(*reg, g.GetText(3, j), QString(), 0, text, number);
        sub.Update();
    }
    sub.Close();

    // Each block of four columns has three price rows: the parent's block gives row 3, the next
    // block (c four higher) row 6. SI_09_put does the reverse.
    const int priceRow = 3 * ((c - kParentBlock) / 4) + 3;
    UpdateLotSummary(U("SI_11"), key, Cell(g, c + 2, kTrialAppraisedRow), Cell(g, c, kStandardRow),
                     Cell(g, c, kAppraisedRow), Cell(s.prices, 7, priceRow), 0, QString(), FactorListDifferenceOnly());
}

} // namespace

bool FactorListDifferenceOnly() {
    const SettingsRecord &st = gtSettings();
    return st.GroupEvaluation == 1 && (st.SummaryStyleNo == 3 || st.SummaryStyleNo == 6);
}

bool SI_11_SAVE(FactorListScreen &s) {
    // The municipality is taken from the title input at the moment of saving, before the key is
    // tested.
    s.screenKey.shikuNo = titleInfo().gdShikuNo;
    s.screenKey.shiku = titleInfo().gszCityName;
    if (s.screenKey.shikuNo == 0) {
        MsgBox(U("表題入力で、市区町村番号を入力して下さい。"), vbExclamation);
        return false;
    }
    if (s.screenKey.IsEmpty())
        return false;
    try {
        LotTransaction save;
        Database *db = save.Open(LotFilePath(U("SI_11.MDB")), CreateFactorListDb);
        if (!db)
            return false;
        Database *regDb = nullptr;
        const QString registerPath = RegisterDbPath(s.screenKey.shikuNo);
        // The register is optional: without its file the blocks are still saved, only without
        // register items.
        if (FileExists(registerPath))
            regDb = save.Open(registerPath);
        Recordset reg;
        if (regDb)
            reg = regDb->OpenRecordset(U("主テーブル"), RecordsetType::Table);
        for (int c : s.blocks())
            SaveBlock(s, *db, regDb ? &reg : nullptr, c);
        if (reg.IsOpen())
            reg.Close();
        // Reached only once every block is written; a DbError in any block jumps past the commit.
        return save.Commit();
    } catch (const DbError &e) {
        ShowErrorBox(e);
        return false;
    }
}

bool SI_09_put(FactorListScreen &s, int row) {
    // Row 3 gives the parent's block and row 6 the one four columns on.
    const int c = ((row - 3) / 3) * 4 + kParentBlock;
    LotKey key = s.blockKey(c);
    if (key.shikuNo == 0 && key.shiku.isEmpty() && key.IsEmpty())
        return false;
    if (key.IsEmpty())
        return false; // a price row without a lot is never written
    return PutDecisionPrices(U("SI_11"), key, Cell(s.prices, 4, row), Cell(s.prices, 5, row), Cell(s.prices, 7, row),
                             Cell(s.prices, 8, row));
}

bool TransferChildPrices(FactorListScreen &s) {
    if (MsgBox(U("子宅地の価格を本評価に転送します。\nよろしいですか？"), vbOKCancel | vbQuestion) != vbOK)
        return false;
    try {
        LotTransaction save;
        // Row 3 belongs to the parent, so the children start at row 6. A row without a lot is
        // passed over and the loop goes on.
        for (int row = 6; row <= s.prices.MaxRows(); row += 3)
            SI_09_put(s, row);
        return save.Commit();
    } catch (const DbError &e) {
        ShowErrorBox(e);
        return false;
    }
}

} // namespace doza
