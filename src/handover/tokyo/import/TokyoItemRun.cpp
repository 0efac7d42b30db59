/*
 * Takes the ticked rows of the import grid one by one and stores each appraisal point inside an
 * outer LotTransaction that spans the transactions of the single steps. A key cell that is no
 * number, or a failure in the first two steps, ends the run; a DbError or a refusal in the later
 * steps costs only the point at hand. The counts gathered on the way decide the closing message.
 * The settings check and that message follow only when the run was not stopped.
 */
#include "handover/tokyo/import/TokyoItemRun.h"

#include <stdexcept>

#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/SettingsRecord.h"
#include "common/StepLog.h"
#include "grid/ClaSpread.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "handover/tokyo/TokyoKey.h"
#include "lots/LotTransaction.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbNumeric.h"
#include "platform/text/VbText.h"
#include "settings/SettingsFormStore.h"
#include "settings/SettingsLoader.h"

namespace doza {

namespace {

// A column of the grid itself; the numbers given to TokyoFormatCellText count the file's columns,
// where 2 is 区番号.
constexpr int kTickColumn = 2;
constexpr double kAppraisalPoint = 4; // 種類区分 鑑定地

// A key cell read as a whole number: an empty cell is 0; any other text that is no number ends the run.
struct KeyCellError : std::runtime_error {
    explicit KeyCellError(const QString &text) : std::runtime_error(text.toStdString()), description(text) {}
    long number = 13; // type mismatch
    QString description;
};

double keyNumber(const TokyoItemImport &in, int row, int formatColumn, const char16_t *name) {
    const QString text = TokyoFormatCellText(in.grid, row, formatColumn);
    if (Trim(text).isEmpty())
        return 0;
    const std::optional<double> v = CDblText(text);
    if (!v)
        throw KeyCellError(
            QStringLiteral("型が一致しません。") + QStringLiteral("\r\n") +
            QStringLiteral("%1行目の%2「%3」が数値ではありません。").arg(row).arg(QString::fromUtf16(name), text));
    return *v;
}

// The point of a ticked row, or nothing when the row is no appraisal point of a ward.
std::optional<LotKey> appraisalPoint(const TokyoItemImport &in, int row) {
    if (keyNumber(in, row, 2, u"区番号") <= 0)
        return std::nullopt;
    if (Trim(TokyoFormatCellText(in.grid, row, 1)).isEmpty())
        return std::nullopt;
    // Called only for the exception: a 用途番号 or 標宅番号 that is no number stops the run here, while an
    // empty one passes as 0.
    keyNumber(in, row, 3, u"用途番号");
    keyNumber(in, row, 4, u"標宅番号");
    // Rounded before the comparison, so 3.8 counts as 4; in the default rounding mode a half goes
    // to the even number, which makes 4.5 a 4 too.
    if (std::nearbyint(keyNumber(in, row, 8, u"種類区分")) != kAppraisalPoint)
        return std::nullopt;
    return TokyoRowKey(in.grid, row);
}

} // namespace

TokyoItemRunResult Import_Run(TokyoItemImport &in, const std::function<void(int, int)> &progress) {
    TokyoItemRunResult result;
    ErrInfo stop; // shown once the pointer and the grid's repainting are back
    {
        HourglassCursor hourglass;
        GridRedrawOff quiet(in.grid.Spd);
        const std::vector<int> rows = TickedRows(*in.grid.Spd, kTickColumn);
        int done = 0;
        bool errorShown = false;
        try {
            for (int row : rows) {
                // Reports the rows finished so far, skipped ones included: three rows give 0, 1
                // and 2 here, and the call after the loop gives 3.
                if (progress)
                    progress(done, int(rows.size()));
                ++done;
                const std::optional<LotKey> key = appraisalPoint(in, row);
                if (!key)
                    continue;
                // Both flags live outside the block so that the point's transaction has ended
                // before the error is logged and its box holds up the run.
                std::optional<DbError> failed;
                bool refused = false;
                {
                    // The point is stored whole or not at all.
                    LotTransaction tx;
                    SI_10_SAVE(in, row);
                    SI_02_SAVE(in, row);
                    // A failing file of the later steps keeps this point out; the run goes on with the next.
                    try {
                        Import_SummaryReport(in, row, *key);
                        Import_Approaches(in, row, *key);
                        Import_PointsDecisionFactors(in, row, *key);
                        Import_DirectCaseLink(in, row, *key);
                    } catch (const DbError &e) {
                        failed = e;
                    } catch (const TokyoItemRefused &) {
                        refused = true; // the step has told why
                    }
                    if (!failed && !refused) {
                        // Commit can also fail by returning false, without an exception; the point
                        // then counts as not stored and the loop goes on.
                        ++(tx.Commit() ? result.stored : result.notStored);
                        continue;
                    }
                }
                if (refused) {
                    ++result.notStored;
                    continue;
                }
                TraceIgnoredError(QStringLiteral("%1行目 %2: %3").arg(row).arg(LotKeyText(*key), failed->description));
                // Told once: the same file would fail for every point.
                ++result.notStored;
                if (!errorShown) {
                    errorShown = true;
                    ShowErrorBox(*failed);
                }
            }
            if (progress)
                progress(done, int(rows.size()));
        } catch (const KeyCellError &e) {
            // KeyCellError is a std::runtime_error, so its clause must stand before the one for
            // std::exception, where the box would get number 0 instead of 13. Points committed
            // before the stop remain counted in result.
            result.stopped = true;
            stop = {e.number, e.description};
        } catch (const DbError &e) {
            result.stopped = true;
            stop = {e.number, e.description};
        } catch (const std::exception &e) {
            result.stopped = true;
            stop = {0, QString::fromUtf8(e.what())};
        }
    }
    if (result.stopped) {
        ShowErrorBox(stop);
        return result;
    }
    // A failure of the settings check is shown but changes nothing in result, and the completion
    // message still follows.
    try {
        Import_CheckTokyoSettings(in);
    } catch (const DbError &e) {
        ShowErrorBox(e);
    } catch (const std::exception &e) {
        ShowErrorBox(0, QString::fromUtf8(e.what()));
    }
    if (result.notStored == 0)
        MsgBox(QStringLiteral("取込が完了しました。"), vbInformation);
    else
        MsgBox(QStringLiteral("取込が完了しました。") + QStringLiteral("\r\n\r\n") +
                   QStringLiteral("%1 件の標準宅地は取込めませんでした。").arg(result.notStored),
               vbExclamation);
    return result;
}

void Import_CheckTokyoSettings(const TokyoItemImport &in) {
    // Without a settings file the preset is written and no message appears; existing settings are
    // only read and compared, so switching their style is left to the user.
    if (!FileExists(in.workPath + QStringLiteral("SI_SET_1.MDB"))) {
        WriteSettingsPreset(2);
        return;
    }
    LoadSettings();
    if (PrintStyleName(gtSettings().PrintStyleNo) == u"2027rivuvi様式")
        return;
    const QString crlf = QStringLiteral("\r\n");
    MsgBox(QStringLiteral("「rivuvi様式」に設定されていません。") + crlf + crlf +
               QStringLiteral("メインメニューの「設定事項」のツールバーにある") + crlf +
               QStringLiteral("「一括でH24rivuvi仕様に設定する」") + crlf +
               QStringLiteral("ボタンをクリックしてください。") + crlf,
           vbInformation);
}

} // namespace doza
