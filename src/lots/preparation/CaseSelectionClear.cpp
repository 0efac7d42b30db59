/*
 * Takes adopted transaction cases out of lots' sales-comparison records and resets the entry-done
 * flag in the evaluation files. The grid run turns a ticked row into a lot key and hands it to the
 * single-lot function, whose answer decides whether the row loses its tick. The single-lot
 * function does its work in one transaction, so a tick that remains stands for a lot whose data
 * was left as it was. The flag run shares nothing with the other two and treats its five files
 * independently.
 */
#include "lots/preparation/CaseSelectionClear.h"

#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/SettingsRecord.h"
#include "grid/GridModel.h"
#include "lots/ChildLotCopy.h"
#include "lots/LotKey.h"
#include "lots/preparation/PreparationWizard.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// Stems of field names: the slot number is appended, so 管理 becomes 管理1 to 管理5. These take an empty
// text, the ones in the next table the number 0.
const char16_t *const kSlotTexts[] = {u"管理", u"所在", u"和暦"};
const char16_t *const kSlotNumbers[] = {u"番号",     u"所在№",    u"地積",     u"和暦№",      u"年",      u"月",
                                        u"取引価格", u"事情補正", u"時点修正", u"建付減価",   u"建付印",  u"標準補正",
                                        u"推定価格", u"地域格差", u"地域印",   u"補正後価格", u"目標格差"};
// Fields that exist once per lot and carry no slot number. They are used as written, so the
// half-width kana must match the table's field names exactly.
const char16_t *const kDerived[] = {
    u"平均価格",        u"ﾁｪｯｸの平均価格",  u"a事例の平均ﾁｪｯｸ",    u"b事例の平均ﾁｪｯｸ",    u"c事例の平均ﾁｪｯｸ",
    u"予備1の平均ﾁｪｯｸ", u"予備2の平均ﾁｪｯｸ", u"関連ﾁｪｯｸの平均価格", u"a事例の関連ﾁｪｯｸ",    u"b事例の関連ﾁｪｯｸ",
    u"c事例の関連ﾁｪｯｸ", u"予備1の関連ﾁｪｯｸ", u"予備2の関連ﾁｪｯｸ",    u"比較ﾁｪｯｸの平均価格", u"a事例の比較ﾁｪｯｸ",
    u"b事例の比較ﾁｪｯｸ", u"c事例の比較ﾁｪｯｸ", u"予備1の比較ﾁｪｯｸ",    u"予備2の比較ﾁｪｯｸ",    u"参考ﾁｪｯｸの平均価格",
    u"a事例の参考ﾁｪｯｸ", u"b事例の参考ﾁｪｯｸ", u"c事例の参考ﾁｪｯｸ",    u"予備1の参考ﾁｪｯｸ",    u"予備2の参考ﾁｪｯｸ",
    u"重視加重割合",    u"関連加重割合",    u"比較加重割合",       u"参考加重割合",       u"加重平均価格"};

const QString kTickFirst = QStringLiteral("対象のデータに印を付けてください。");

} // namespace

// False also comes back when the file cannot be opened or a statement fails; the grid run relies
// on that to keep the tick.
bool ClearLotCaseSelections(double cityNo, const QString &city, const QString &lotNo, double no1, double no2) {
    const QString path = LotFilePath(U(u"SI_05.MDB"));
    if (!FileExists(path))
        return false;
    const LotKey key{cityNo, city, lotNo, no1, no2};
    Database db;
    if (!DB_Open(db, path))
        return false;
    try {
        db.BeginTrans();
        Recordset rs = db.OpenRecordset(U(u"主テーブル"), RecordsetType::Table);
        // A lot without a row skips the edit, yet its cells in the two sub tables below are still
        // deleted.
        if (SeekLot(rs, key)) {
            rs.Edit();
            // 3 text and 17 number fields in 5 slots make 100 fields, followed by the 30 derived
            // ones.
            for (int n = 1; n <= 5; ++n) {
                const QString slot = QString::number(n);
                for (const char16_t *f : kSlotTexts)
                    rs.SetValue(U(f) + slot, QString());
                for (const char16_t *f : kSlotNumbers)
                    rs.SetValue(U(f) + slot, 0);
            }
            for (const char16_t *f : kDerived)
                rs.SetValue(U(f), 0);
            // Runs while the lot's own record is still in edit and inside the same transaction, so
            // a failing copy also undoes the clearing of the lot itself.
            if (gtSettings().GroupEvaluation == 1)
                CopyToChildLots_SI05(db, rs);
            rs.Update();
        }
        rs.Close();
        // The five placeholders take the values of the key in their order: a change to the
        // condition must keep step with LotKey::Values.
        for (const char16_t *table : {u"サブテーブル", u"サブテーブル２"})
            db.Execute(QStringLiteral("DELETE FROM %1 WHERE 市区町村№ = ? AND 市区町村 = ? AND 標準宅地番号 = ? "
                                      "AND 標準宅地番号1 = ? AND 標準宅地番号2 = ?")
                           .arg(U(table)),
                       key.Values());
        db.CommitTrans();
    } catch (const DbError &e) {
        // nothing of the lot is half cleared
        try {
            // A rollback that fails in its turn is swallowed, so the box below shows the first
            // error, the one that stopped the run.
            db.Rollback();
        } catch (const DbError &) {
        }
        DB_Close(db);
        ShowErrorBox(e, path);
        return false;
    }
    DB_Close(db);
    return true;
}

void ClearCheckedCaseSelections(GridModel &grid) {
    const auto ticked = [&](int r) { return grid.GetText(1, r) == QLatin1String("1"); };
    // Looks for a first tick before asking, so the question does not appear for a grid without
    // ticks.
    bool any = false;
    for (int r = 1; r <= grid.MaxRows() && !any; ++r)
        any = ticked(r);
    if (!any) {
        MsgBox(kTickFirst, vbExclamation);
        return;
    }
    // The second button is the default: pressing Enter straight away cancels.
    if (MsgBox(QStringLiteral("印の入っているデータの事例選択情報をクリアします。\r\nよろしいですか？"),
               vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
        return;
    int cleared = 0;
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        if (!ticked(r))
            continue;
        // The row's own municipality: the city boxes may have changed since the grid was filled.
        const LotKey key = WizardRowKey(grid, r);
        // The tick goes only after a successful clearing. With three ticked rows of which the
        // second fails, that one stays ticked and the count is 2.
        if (ClearLotCaseSelections(key.shikuNo, key.shiku, key.lotNo, key.lotNo1, key.lotNo2)) {
            grid.SetText(1, r, QStringLiteral("0"));
            ++cleared;
        }
    }
    if (cleared > 0)
        MsgBox(QString::number(cleared) + QStringLiteral("件のデータをクリアしました。"), vbInformation);
    else
        MsgBox(kTickFirst, vbExclamation);
}

void ClearAllInputMarks() {
    if (MsgBox(QStringLiteral("全ての評価書内の 【 □ 入力済印 】 をクリアしても良いですか？"), vbYesNo | vbQuestion) !=
        vbYes)
        return;
    // The try block sits inside the loop: a file that fails is shown and the next one is still
    // processed.
    for (const char16_t *name : {u"SI_05", u"SI_06", u"SI_07", u"SI_08", u"SI_09"}) {
        const QString path = LotFilePath(U(name) + U(u".MDB"));
        try {
            WithOpenDatabase(path, [](Database &db) {
                db.Execute(QStringLiteral("UPDATE 主テーブル SET 入力済 = 0 WHERE 入力済 = 1"));
            });
        } catch (const DbError &e) {
            ShowErrorBox(e, path);
        }
    }
    MsgBox(QStringLiteral("処理は終了しました。"), vbInformation);
}

} // namespace doza
