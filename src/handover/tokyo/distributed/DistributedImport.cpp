/*
 * Runs the import of ticked grid rows from the checks to the closing messages. The file check and
 * the row check return a message text, empty when nothing is wrong, and write nothing, so they
 * belong before ImportTickedRows. That run sorts out rows by their kind, gives the others one at a
 * time to StoreDistributedPoint and collects counts and failures in a DistributedRunResult. Ticks
 * are shared state: the run removes the tick of a row that failed, and the deletion list and the
 * new-appraisal question read the ticks afterwards, so they have to be asked after it.
 */
#include "handover/tokyo/distributed/DistributedImport.h"

#include <QHash>
#include <vector>

#include "common/Context.h"
#include "common/Paths.h"
#include "common/SettingsRecord.h"
#include "common/TextFile.h"
#include "exchange/tokyo/TokyoRecord.h"
#include "grid/ClaSpread.h"
#include "handover/tokyo/distributed/DistributedPoints.h"
#include "lots/LotKey.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "settings/SettingsFormStore.h"
#include "settings/SettingsLoader.h"
#include "settings/SettingsPresets.h"
#include "storage/SettingsDb.h"

namespace doza {

namespace {

constexpr int kTickColumn = 2;
const QString kCrLf = QStringLiteral("\r\n");

// The order is the ward number less one: 渋谷 stands at index 12 and is ward 13. TokyoWardName and
// the row check depend on this order.
const char16_t *const kWards[] = {u"千代田", u"中央", u"港",   u"新宿",   u"文京", u"台東", u"墨田",  u"江東",
                                  u"品川",   u"目黒", u"大田", u"世田谷", u"渋谷", u"中野", u"杉並",  u"豊島",
                                  u"北",     u"荒川", u"板橋", u"練馬",   u"足立", u"葛飾", u"江戸川"};

bool ticked(ClaSpread &grid, int row) {
    return grid.CellValue(kTickColumn, row).toString() == u"1";
}

// Rows of 出力 or of an unknown kind are passed over by the run, so they are not checked either.
bool imported(ClaSpread &grid, int row) {
    // Kinds 1 to 3 are the ones StoreDistributedPoint writes; 4 and the 0 of an unreadable kind
    // fall outside.
    const int kind = DistributedChangeKind(grid, row);
    return kind >= 1 && kind <= 3;
}

// Empty when every ticked row was of a kind the run stores; else how many were read, stored and passed over, and why.
QString skippedRowsText(const DistributedRunResult &result, int ticked) {
    // With ten rows ticked, seven stored, two with an empty kind and one of kind 4, the text gives
    // 10, 7 and 3, then one line for 空欄 with 2 and one for 4:出力 with 1. Rows that failed are in
    // neither count, so the last two numbers need not add up to the first.
    const int passed = result.skipped[0] + result.skipped[1] + result.skipped[2];
    if (passed == 0)
        return {};
    QString text = QStringLiteral("印をつけた%1行のうち、取込んだ地点は%2行、取込まなかった行は%3行です。")
                       .arg(ticked)
                       .arg(result.stored)
                       .arg(passed) +
                   kCrLf;
    const char16_t *const why[] = {u"空欄", u"4:出力", u"1～4以外"};
    for (int i = 0; i < 3; ++i)
        if (result.skipped[i] > 0)
            text += QStringLiteral("　修正内容(5列目)が") + QString::fromUtf16(why[i]) +
                    QStringLiteral("の行：%1行").arg(result.skipped[i]) + kCrLf;
    return text;
}

QString rowLabel(ClaSpread &grid, int row) {
    return QStringLiteral("%1行目（%2－%3）")
        .arg(row)
        .arg(TokyoFormatCellText(grid, row, 3), TokyoFormatCellText(grid, row, 4));
}

} // namespace

QString TokyoWardName(int wardNo) {
    return wardNo >= 1 && wardNo <= 23 ? QString::fromUtf16(kWards[wardNo - 1]) : QString();
}

QString CheckDistributedFileWidth(ClsTokyoFmt2027 &format, const QString &path) {
    // A NUL or bytes that are no CP932 text would be stored as they decode.
    if (const QString fault = TextFileFaultMessage(path); !fault.isEmpty())
        return fault;
    // The lines are examined only after the file as a whole has proved readable as text; the first
    // bad line ends the check, and the message tells an unreadable line from one with a wrong
    // number of fields.
    const auto bad = FindTokyoBadLine(path);
    if (!bad)
        return {};
    return QStringLiteral("『") + path +
           (bad->unreadable
                ? QStringLiteral("』の%1行目を読込めませんでした。").arg(bad->line)
                : QStringLiteral("』の%1行目は項目数が%2ではありません。").arg(bad->line).arg(format.DataCnt())) +
           kCrLf + QStringLiteral("東京都共通フォーマットのファイルを指定してください。");
}

QString CheckTickedDistributedRows(ClaSpread &grid) {
    QStringList problems;
    QHash<LotKey, int> seen;
    const int rows = grid.Spd->MaxRows();
    for (int row = 1; row <= rows; ++row) {
        if (!ticked(grid, row) || !imported(grid, row))
            continue;
        const double wardNo = TokyoFormatCellVal(grid, row, 2);
        const QString ward = TokyoFormatCellText(grid, row, 1).trimmed();
        // The comparison with the truncated number refuses fractions such as 13.5, which would
        // otherwise pass the range and be taken as ward 13 by the name check below.
        if (wardNo < 1 || wardNo > 23 || wardNo != double(int(wardNo))) {
            problems << rowLabel(grid, row) + QStringLiteral("：区番号「") + TokyoFormatCellText(grid, row, 2) +
                            QStringLiteral("」は東京都の特別区の番号（1～23）ではありません。");
            continue;
        }
        if (ward != TokyoWardName(int(wardNo))) {
            problems << rowLabel(grid, row) + QStringLiteral("：区名「") + ward + QStringLiteral("」は区番号") +
                            CStr(wardNo) + QStringLiteral("の区（") + TokyoWardName(int(wardNo)) +
                            QStringLiteral("）ではありません。");
            continue;
        }
        // Keys are compared only for rows whose ward has passed, so a row yields at most one
        // problem.
        const LotKey key = DistributedRowKey(grid, row);
        // A repeated row is not inserted, so a third row of the same key is also reported against
        // the first.
        if (const auto it = seen.constFind(key); it != seen.constEnd())
            problems << rowLabel(grid, row) + QStringLiteral("：%1行目と同じ地点です。").arg(it.value());
        else
            seen.insert(key, row);
    }
    if (problems.isEmpty())
        return {};
    // At most twenty problems are spelled out; with 25 the message lists 20 and ends in ほか5行.
    return QStringLiteral("次の行は取込めません。何も取込まずに終了します。") + kCrLf + kCrLf +
           problems.mid(0, 20).join(kCrLf) +
           (problems.size() > 20 ? kCrLf + QStringLiteral("ほか%1行").arg(problems.size() - 20) : QString());
}

DistributedRunResult ImportTickedRows(ClaSpread &grid, bool memoOption, const DistributedProgress &progress) {
    DistributedRun run{grid};
    // The question is put once, before the first point, and its answer holds for the whole run.
    // The default button is No, so pressing Enter leaves the current standard price alone.
    if (memoOption)
        run.memoAnswer = MsgBox(QStringLiteral("メモ価格の(今回)標準価格欄に、") + kCrLf +
                                    QStringLiteral("７月１日時点の標準価格（41列目）を、") + kCrLf +
                                    QStringLiteral("取り込んでも良いですか？") + kCrLf,
                                vbYesNo + vbDefaultButton2) == vbYes;
    // With this flag down, the first new appraisal point of the run writes the title, and later
    // ones leave it.
    run.titleWritten = false;
    run.changed = false;
    DistributedRunResult result;
    // The ticked rows are noted beforehand because the loop removes ticks; the total told to the
    // progress callback thus stays fixed.
    std::vector<int> rows;
    for (int row = 1; row <= grid.Spd->MaxRows(); ++row)
        if (ticked(grid, row))
            rows.push_back(row);
    int done = 0;
    for (int row : rows) {
        // The place counts rows that are then passed over as well, so it reaches the total even
        // when some are not stored.
        if (progress)
            progress(++done, int(rows.size()), row);
        if (!imported(grid, row)) {
            // The index matches the reasons in skippedRowsText: 0 for an empty cell, 1 for kind 4,
            // 2 for anything else.
            ++result.skipped[TokyoFormatCellText(grid, row, 5).trimmed().isEmpty() ? 0
                             : DistributedChangeKind(grid, row) == 4                ? 1
                                                                                     : 2];
            continue;
        }
        if (StoreDistributedPoint(run, row))
            ++result.stored;
        else
            // Untick it: the register deletion and the lot-setting offer after the run act on ticked rows.
            grid.CellValue(kTickColumn, row, 0);
    }
    if (progress)
        progress(done, int(rows.size()), 0);
    result.failures = run.failures;
    result.changed = run.changed;
    const QString skipped = skippedRowsText(result, int(rows.size()));
    if (result.stored == 0 && run.failures.isEmpty()) {
        // Nothing was written: no completion, and no settings made for a work file that took in no point.
        MsgBox(QStringLiteral("取込んだ地点はありません。ファイルは何も変更していません。") + kCrLf + kCrLf + skipped +
                   kCrLf + QStringLiteral("修正内容(5列目)が 1:新規、2:修正、3:削除 の行に印をつけてください。"),
               vbExclamation);
        return result;
    }
    // The message lists up to twenty failures, while the result returned to the caller carries the
    // full list.
    if (run.failures.isEmpty())
        MsgBox(QStringLiteral("読込が完了しました。") + (skipped.isEmpty() ? QString() : kCrLf + kCrLf + skipped),
               vbInformation);
    else
        MsgBox(QStringLiteral("次の地点は取込めませんでした（その地点のデータは変更していません）。") + kCrLf + kCrLf +
                   run.failures.mid(0, 20).join(kCrLf) + (skipped.isEmpty() ? QString() : kCrLf + kCrLf + skipped),
               vbExclamation);
    // The settings are checked after a run with failures too, since other points may have been
    // stored.
    CheckTokyoStyle();
    if (run.changed)
        MsgBox(QStringLiteral("公示地・基準地情報の変更がありました。") + kCrLf +
                   QStringLiteral("「 ③公示地・基準地補正率一覧表」を開いて、再度取込を行ってください。") + kCrLf,
               vbInformation);
    return result;
}

QString DeletedRegisterPointList(ClaSpread &grid) {
    QString list;
    const int rows = grid.Spd->MaxRows();
    for (int row = 1; row <= rows; ++row) {
        if (!IsTickedDeletedRow(grid, row))
            continue;
        const LotKey k = DistributedRowKey(grid, row);
        // A deleted row whose lot is not in the register is left out, so an empty list means there
        // is nothing to ask about.
        if (FindRegisterLot(k.shikuNo, k.shiku, k.lotNo, k.lotNo1, k.lotNo2))
            list +=
                TokyoFormatCellText(grid, row, 3) + QStringLiteral("－") + TokyoFormatCellText(grid, row, 4) + kCrLf;
    }
    return list;
}

bool HasNewAppraisalPoint(ClaSpread &grid) {
    const int rows = grid.Spd->MaxRows();
    for (int row = 1; row <= rows; ++row)
        if (ticked(grid, row) && DistributedCellValueNumber(grid, row, 5) == 1 &&
            DistributedCellValueNumber(grid, row, 8) == 4)
            return true;
    return false;
}

void CheckTokyoStyle() {
    // Existing settings are only compared by the name of their print style and are not
    // overwritten; the user is told how to change them.
    if (FileExists(SettingsDbPath())) {
        LoadSettings();
        if (PrintStyleName(gtSettings().PrintStyleNo) == kTokyoStyle2027)
            return;
        MsgBox(QStringLiteral("「rivuvi様式」に設定されていません。") + kCrLf + kCrLf +
                   QStringLiteral("メインメニューの「設定事項」のツールバーにある") + kCrLf +
                   QStringLiteral("「一括で2027rivuvi仕様に設定する」") + kCrLf +
                   QStringLiteral("ボタンをクリックしてください。") + kCrLf,
               vbInformation);
        return;
    }
    // A work file without settings gets the Tokyo preset headless; the record is reloaded with it.
    WriteSettingsPreset(2);
}

} // namespace doza
