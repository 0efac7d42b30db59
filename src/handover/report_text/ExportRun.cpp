/*
 * Writes the ticked lots of a list into one text file. ExportAppraisalReports drives the work: it
 * checks the databases, asks for a path, opens the file and writes the header, then recomputes,
 * fills and writes one record per ticked row. A single ClsTVovovFmt2024 carries both the open file
 * and the current record, so it is cleared between lots. An error or a text that cannot be carried
 * ends in FileCancelText, and the returned outcome tells the caller how the run ended.
 */
#include "handover/report_text/ExportRun.h"

#include <QFileInfo>
#include <cmath>
#include <stdexcept>

#include "chain/LotChainStamp.h"
#include "chain/LotChecks.h"
#include "chain/LotRecalc.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/SettingsRecord.h"
#include "common/UncarriedTexts.h"
#include "common/ShellOps.h"
#include "exchange/report/ReportTextRecord.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "handover/ReportDataFiles.h"
#include "handover/report_text/ExportColumns.h"
#include "lots/CheckChainSupport.h"
#include "lots/LotTransaction.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/PicturePageOptions.h"

namespace doza {

namespace {

const QString kIniSection = QStringLiteral("SI_WizVovovExport");
const QString kIniKey = QStringLiteral("出力パス");

// The whole number of a list cell.
double wholeNumber(const QString &text) {
    // The fraction is cut toward zero, so a cell "3.7" gives 3.
    return std::trunc(Val(text));
}

QString digits(double value, int width) {
    // The width is a minimum: 5 at width 3 gives "005", while 1234 keeps its four digits.
    return QStringLiteral("%1").arg(qint64(std::trunc(value)), width, 10, QLatin1Char('0'));
}

// The folder part of a chosen path, with its last separator.
QString folderOf(const QString &path) {
    // The later of the two separators counts, so "D:\out/a.txt" gives "D:\out/". A bare name has
    // neither, both searches give -1 and the folder is empty.
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return cut < 0 ? QString() : path.left(cut + 1);
}

// Calling an empty std::function throws, so a callback the caller left unset is passed over.
void say(const std::function<void(const QString &)> &f, const QString &text) {
    if (f)
        f(text);
}

} // namespace

bool CheckAndLinkExportTables(double shikuNo) {
    const MissingReportData missing = FindMissingReportData(ReportDataFiles(), [&](const ReportDataFile &f) {
        // An entry without a file name stands for the register, whose path depends on the
        // municipality.
        return FileExists(f.file.isEmpty() ? RegisterDbPath(shikuNo) : LotFilePath(f.file));
    });
    if (!missing.any())
        return true;
    MsgBox(missing.lines, vbInformation);
    MsgBox(missing.closing());
    return false;
}

int CountTickedLots(const GridModel &lots) {
    return int(TickedRows(lots, export_list::kTick).size());
}

void RecalcLotForExport(const LotKey &key) {
    if (key.IsEmpty())
        return;
    LotTransaction save;
    // A lot whose inputs are unchanged since its last committed run would be recomputed to what it holds.
    const bool own = save.IsOutermost();
    // Only the outermost transaction may skip the work or note the run; nested in another one, the
    // chain is run without asking.
    if (own && LotChainUpToDate(key))
        return;
    {
        // The inner scope ends run before the commit below.
        const ChainLotRun run(key);
        const QString label;
        RunLotChainSteps(nullptr, label, key);
        LotCheck_Prices(nullptr, label, key);
    }
    // The run is noted only after a successful commit, so a lot whose commit failed is not taken
    // as up to date next time.
    if (save.Commit() && own)
        NoteLotChainRun(key);
}

void FillExportRecord(ClsTVovovFmt2024 &rec, const LotKey &key) {
    // The key columns stand outside the error scopes below: an exception here reaches the caller
    // and ends the whole run.
    rec.SetCOLDATA(QStringLiteral("市区町村コード"), std::trunc(key.shikuNo));
    rec.SetCOLDATA(QStringLiteral("市区町村名"), key.shiku);
    rec.SetCOLDATA(QStringLiteral("標準地番号1"), key.lotNo);
    rec.SetCOLDATA(QStringLiteral("標準地番号2"), std::trunc(key.lotNo1));
    rec.SetCOLDATA(QStringLiteral("標準地番号3"), std::trunc(key.lotNo2));
    using Group = void (*)(ClsTVovovFmt2024 &, const LotKey &);
    const Group groups[] = {FillTitleCoverColumns,     FillRegisterColumns, FillSalesComparisonColumns, FillCostColumns,
                            FillPublishedPointColumns, FillDecisionColumns, FillIncomeColumns};
    for (Group g : groups) {
        // A group that fails leaves the rest of its columns cleared; the next group still runs.
        try {
            g(rec, key);
        } catch (...) {
        }
    }
}

void WriteExportHeader(ClsTVovovFmt2024 &rec, int count, bool namesLine) {
    const SettingsRecord &s = gtSettings();
    ReportTextHeader h;
    // The count is written ahead of the records, so it must equal the number that follows. It does
    // because the count and the run's loop test the same tick column, and a run that cannot write
    // them all does not keep the file.
    h.count = count;
    h.headings = namesLine;
    h.style = s.SummaryStyleNo;
    h.tableName = s.AdoptedTableName;
    h.setting617 = s.GroupEvaluation;
    h.photoLayout = int(ReadPicLayoutNo());
    rec.WriteHeader(h);
}

QString ExportProposedFileName(int prefCode, double shikuNo, const QString &shiku, const QDateTime &at) {
    QString name = shiku;
    // The name is the title page's: a separator in it must not send the file into another folder.
    name.replace(u'/', u'_').replace(u'\\', u'_');
    // Prefecture 1 and municipality 12 give "QvSI_TAKU_01012", then the name and the time.
    return QStringLiteral("QvSI_TAKU_") + digits(prefCode, 2) + digits(shikuNo, 3) + name +
           at.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".txt");
}

QString ExportFilePathWithExtension(const QString &chosen) {
    // Only the file name is searched for a dot: "D:\v1.2\out" becomes "D:\v1.2\out.txt", while
    // "out.csv" stays as chosen.
    const QString name = chosen.mid(folderOf(chosen).size());
    return name.contains(u'.') ? chosen : chosen + QStringLiteral(".txt");
}

LotKey ExportRowKey(const GridModel &lots, int row) {
    using namespace export_list;
    return LotKey{wholeNumber(lots.GetText(kShikuNo, row)), lots.GetText(kShiku, row), lots.GetText(kLotNo, row),
                  wholeNumber(lots.GetText(kLotNo1, row)), wholeNumber(lots.GetText(kLotNo2, row))};
}

QString ExportStatusLabel(const LotKey &key) {
    // Number "A" with 5 and 2 gives "A5－2"; with 0 and 2 it gives "A－2".
    QString label = key.lotNo;
    if (key.lotNo1 != 0)
        label += CStr(key.lotNo1);
    if (key.lotNo2 != 0)
        label += QStringLiteral("－") + CStr(key.lotNo2);
    return label;
}

ExportOutcome ExportAppraisalReports(const ExportRunContext &ctx) {
    say(ctx.status, QString());
    if (ctx.meter)
        ctx.meter(0, 1);
    if (!CheckAndLinkExportTables(ctx.shikuNo))
        return ExportOutcome::MissingData;
    ClsTVovovFmt2024 rec;
    // A run stopped by an error keeps nothing of its unfinished file: what lay under the name stays.
    const auto failed = [&] {
        // This may run before a file has been opened, since the try block starts with the
        // settings. The list and the pointer are restored before the message box waits for the
        // user.
        rec.FileCancelText();
        if (ctx.lots)
            ctx.lots->SetReDraw(true);
        say(ctx.status, QString());
        if (ctx.busy)
            ctx.busy(false);
        MsgBox(QStringLiteral("失敗しました。データを確認後、もう一度実行してください。"), vbExclamation);
        return ExportOutcome::Failed;
    };
    QString folder;
    try {
        QString start = ReadIni(kIniSection, kIniKey);
        // A remembered folder that has since gone falls back to the desktop.
        if (start.isEmpty() || !FolderExists(start))
            start = DesktopFolder();
        const QDateTime at = ctx.now ? ctx.now() : QDateTime::currentDateTime();
        const QString chosen =
            ctx.chooseFile ? ctx.chooseFile(start, ExportProposedFileName(ctx.prefCode, ctx.shikuNo, ctx.shiku, at))
                           : QString();
        // A context without chooseFile ends here too. Neither the pointer nor the list has been
        // touched yet, so there is nothing to restore.
        if (chosen.isEmpty())
            return ExportOutcome::Cancelled;
        folder = folderOf(chosen);
        // The folder is remembered before the file is opened, so a run that fails later still sets
        // the next start folder.
        WriteIni(kIniSection, kIniKey, QString(), folder);
        const QString path = ExportFilePathWithExtension(chosen);
        if (!rec.FileWriteOpenText(path, true)) {
            MsgBox(path + QStringLiteral("がオープンできません。"), vbInformation);
            return ExportOutcome::OpenFailed;
        }
        if (ctx.busy)
            ctx.busy(true);
        // From here on every way out has to turn redrawing on again.
        if (ctx.lots)
            ctx.lots->SetReDraw(false);
        const int ticked = ctx.lots ? CountTickedLots(*ctx.lots) : 0;
        WriteExportHeader(rec, ticked, ctx.namesLine);
        if (ctx.namesLine && rec.FileWriteRsName(true) != 0)
            throw std::runtime_error("names line not written");
        int done = 0;
        // A text the reader would end early: every such lot and item is named and the file is not kept.
        UncarriedTexts uncarried;
        for (int row = 1; ctx.lots && row <= ctx.lots->MaxRows(); ++row) {
            if (!IsListRowTicked(*ctx.lots, row, export_list::kTick))
                continue;
            // The column groups write only what they find. Without this, a lot with a missing row
            // or a failed group would carry the values of the lot before it.
            rec.ClearData();
            const LotKey key = ExportRowKey(*ctx.lots, row);
            if (ctx.yield)
                ctx.yield();
            ++done;
            if (ctx.meter)
                ctx.meter(done, ticked);
            say(ctx.status, CStr(done) + QStringLiteral("/ ") + CStr(ticked) + u' ' + ExportStatusLabel(key) +
                                QStringLiteral("を出力しています・・・"));
            // The recompute comes first because the column groups read the stored records.
            RecalcLotForExport(key);
            FillExportRecord(rec, key);
            // Later lots are still recomputed and checked after the first finding, so that one
            // message can name them all.
            for (const ClsTVovovFmt2024::UncarriedColumn &column : rec.UncarriedTextColumns())
                uncarried.note(ExportStatusLabel(key), column.name, column.why, u"|", column.text);
            // A record that cannot be written is a failed run, not a lot left out silently; once a text is named
            // the file is not kept, so nothing more is written.
            if (uncarried.isEmpty() && rec.FileWrite(true) != 0)
                throw std::runtime_error("record not written");
        }
        if (ctx.lots)
            ctx.lots->SetReDraw(true);
        if (!uncarried.isEmpty()) {
            rec.FileCancelText();
            say(ctx.status, QString());
            if (ctx.busy)
                ctx.busy(false);
            MsgBox(uncarried.message(QFileInfo(path).fileName()), vbExclamation);
            return ExportOutcome::Failed;
        }
        // The file counts as written only once it has closed; a failed close is handled like a
        // failed record.
        if (!rec.FileCloseText())
            return failed();
    } catch (...) {
        return failed();
    }
    say(ctx.status, QString());
    if (ctx.busy)
        ctx.busy(false);
    if (MsgBox(QStringLiteral("完了しました。\r\n\r\nフォルダを開きますか？"), vbOKCancel | vbInformation) == vbOK &&
        ctx.explore)
        ctx.explore(folder);
    return ExportOutcome::Written;
}

} // namespace doza
