#include "handover/report_text/ImportRun.h"

#include <QCoreApplication>
#include <stdexcept>

#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/StepLog.h"
#include "common/TitleInfo.h"
#include "exchange/report/ReportTextRecord.h"
#include "grid/ClaSpread.h"
#include "grid/ColumnLayout.h"
#include "grid/ReportTextGrid.h"
#include "handover/report_text/ImportHeader.h"
#include "handover/report_text/ImportStores.h"
#include "lots/LotTransaction.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

constexpr int kTickColumn = 2;

// A file of the lot the opener refused: the opener has told the user already.
struct LotFileRefused : std::runtime_error {
    LotFileRefused() : std::runtime_error("a file of the lot could not be opened") {}
};

QString count(double n) {
    return VbFormat(n, QStringLiteral("#,###"));
}

} // namespace

QString ImportLotLabel(const ClsTVovovFmt2024 &rec) {
    QString label = Nz_Str(rec.COLDATA(QStringLiteral("標準地番号1")));
    label += VbFormat(Nz_Num(rec.COLDATA(QStringLiteral("標準地番号2"))), QStringLiteral("######"));
    const double no3 = Nz_Num(rec.COLDATA(QStringLiteral("標準地番号3")));
    if (no3 != 0)
        label += QStringLiteral("－") + VbFormat(no3, QStringLiteral("######"));
    return label;
}

void StoreImportedReport(ClsTVovovFmt2024 &rec) {
    // The title page SI_01_put writes is read back at once; a lot rolled back takes that back too.
    const TitleInfo title = titleInfo();
    try {
        LotTransaction tx;
        ImportLot lot{rec, ImportedLotKey(rec), tx, {}, {}};
        SI_01_put(lot);
        SI_10_put(lot);
        SI_02_put(lot);
        SI_04_put(lot);
        SI_05_put(lot);
        SI_06_put(lot);
        StoreCostRecord(lot);
        StorePointRecord(lot);
        StoreDecisionRecord(lot);
        // A file the opener refused (it has told the user): the lot is rolled back whole.
        if (!tx.Commit())
            throw LotFileRefused();
    } catch (...) {
        titleInfo() = title;
        throw;
    }
}

QStringList LinesLeftUnread(ClsTVovovFmt2024 &rec, int line, qint16 result) {
    QStringList lines;
    for (;; ++line) {
        if (result == -2)
            break;
        if (result == -1) {
            lines << QStringLiteral("%1行目以降").arg(line);
            break;
        }
        const QString label = Nz_Str(rec.COLDATA(QStringLiteral("標準地番号1"))).isEmpty() ? QString()
                                                                                           : ImportLotLabel(rec);
        lines << (label.isEmpty() ? QStringLiteral("%1行目").arg(line)
                                  : QStringLiteral("%1行目 %2").arg(line).arg(label));
        rec.ClearData();
        result = rec.FileReadEx();
    }
    return lines;
}

namespace {

// Lines of the completion under a heading; a long tail is counted, not listed.
QString listedLines(const QString &heading, const QStringList &lines) {
    constexpr int kListed = 20;
    QString text = heading;
    for (int i = 0; i < lines.size() && i < kListed; ++i)
        text += QStringLiteral("\r\n") + lines.at(i);
    if (lines.size() > kListed)
        text += QStringLiteral("\r\n") + QStringLiteral("ほか %1 行").arg(lines.size() - kListed);
    return text;
}

} // namespace

ImportRunResult StoreCheckedReports(ClsTVovovFmt2024 &rec, ClaSpread &spread, const ImportProgress &progress,
                                    const QStringList &unread) {
    ImportRunResult result;
    GridModel &grid = *spread.Spd;
    const std::vector<int> rows = TickedRows(grid, kTickColumn);
    const int total = int(rows.size());
    if (progress.start)
        progress.start(total);
    StepScope scope(QStringLiteral("SI_WizVovovInport.StoreCheckedReports"));
    int done = 0;
    for (int row : rows) {
        ++done;
        // Repaints only: a click cannot start the loop again while it runs.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        SpreadToObj(rec, spread, row);
        const QString label = ImportLotLabel(rec);
        if (progress.step)
            progress.step(done, count(done) + QStringLiteral(" / ") + count(total) + QStringLiteral(" ") + label +
                                    QStringLiteral("を読込中・・・"));
        try {
            StoreImportedReport(rec);
            ++result.stored;
        } catch (...) {
            // The run ends here: the lots before stay, this one has been rolled back whole. The lot is named by
            // its row of the list, which the file's line numbers of the unread lines are not.
            ++result.failed;
            const QString lot = QStringLiteral("一覧の%1行目 %2").arg(row).arg(label);
            try {
                throw;
            } catch (const LotFileRefused &) {
                ShowErrorBox(DB_LastRefusal(), lot); // the opener has named the file
            } catch (const DbError &e) {
                ShowErrorBox(e, lot);
            } catch (const std::exception &e) {
                ShowErrorBox(0, QString::fromUtf8(e.what()), lot);
            } catch (...) {
                ShowErrorBox(0, CurrentErrorText(), lot);
            }
            return result;
        }
    }
    ReloadImportedSettings();
    LoadTitleInfo();
    QString message = QStringLiteral("取込が完了しました。");
    if (!unread.isEmpty())
        message += QStringLiteral("\r\n\r\n") +
                   listedLines(QStringLiteral("次の行は正常に読込めなかったため、取込んでいません。"), unread);
    MsgBox(message, unread.isEmpty() ? vbInformation : vbExclamation);
    return result;
}

} // namespace doza
