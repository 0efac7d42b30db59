/*
 * Prints the record page and the picture pages of one site or of the ticked register rows as a
 * single job, and in mode 3 saves one workbook per site. PrintLotRecords picks the sites and, in
 * mode 3, opens the template before each of them; printSite sets the shared report key, calls the
 * installed record drawer, prints the pictures, then saves and drops the shared workbook. The
 * print mode in the shared job context is set at the start of a run and put back to 0 on every way
 * out after that.
 */
#include "reports/appraisal/LotRecordPrint.h"

#include <QCoreApplication>
#include <vector>

#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "reports/appraisal/PageDrawers.h"
#include "reports/appraisal/PicturePages.h"
#include "reports/output/PrintJob.h"
#include "reports/output/ReportFields.h"
#include "reports/pages/LotRecordPage.h"
#include "settings/ChoiceMasters.h"
#include "settings/SettingsLoader.h"

namespace doza {

namespace {

const QString kSection = QString::fromLatin1(kLotRecordPrintForm);

// Register list columns.
constexpr int kColTick = 1;
constexpr SiteListColumns kListKey{13, 2, 4, 5, 6};

// Takes both forms found in the INI file: "True" in any letter case, or a number other than 0. "1"
// and "-1" are true; "0", "False" and blanks are not.
bool readsTrue(const QString &text) {
    const QString t = text.trimmed();
    return t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || (!t.isEmpty() && Val(t) != 0);
}

QString withSeparator(const QString &folder) {
    return folder.isEmpty() || folder.endsWith(u'/') || folder.endsWith(u'\\') ? folder : folder + u'/';
}

// False means the user has been told, the status line is cleared and the shared workbook is reset;
// the caller then only has to stop its run.
bool openTemplate(LotRecordPrintRun &run) {
    if (Excel_OpenWorkbook(reportWorkbook().goXlsBook, ExcelFolder() + QStringLiteral("/2027標準様式.xls"),
                           run.excelPassword))
        return true;
    MsgBox(QStringLiteral("更新元のエクセルファイルが開けませんでした。"), vbExclamation);
    SetSitePrintStatus(run, QString());
    ResetReportWorkbook();
    return false;
}

// The options the record drawers read by control name; they know the dialog by its form name.
ReportPrintOptions drawerOptions(const LotRecordPrintOptions &o) {
    ReportPrintOptions d;
    d.formName = kSection;
    // Check boxes this dialog does not have must read as unticked, so all are cleared before the
    // three it shares are copied.
    d.check.fill(0);
    d.check[1] = o.Check1;
    d.check[3] = o.Check3;
    d.check[4] = o.Check4;
    d.locationWithCity = o.Check1;
    return d;
}

void printSite(LotRecordPrintRun &run, int mode, bool roadContinuity) {
    const LotKey &k = run.key;
    // The page drawers read this shared key, so it has to be set before the drawer is called.
    // Trailing blanks are cut here, while the key passed in the call stays as it was read.
    reportKey() = {k.shikuNo, RTrimBlanks(k.shiku), RTrimBlanks(k.lotNo), k.lotNo1, k.lotNo2};
    const ReportPrintOptions options = drawerOptions(run.options);

    // The record page's drawer comes with the report pages; without it the site prints its pictures only.
    if (const PageDrawer drawer = PageDrawerOf(QStringLiteral("PrintLotRecordPage"))) {
        PageDrawCall call;
        call.options = &options;
        call.title = QStringLiteral("標準宅地調書");
        // An empty text is not the same as none: none would say that page numbers are off. With
        // source 0 below, the number's place follows the dialog's own option instead of this text.
        call.pageNo = QString();
        call.mode = mode;
        call.duplex = 0;
        call.key = k;
        call.locationFlag = run.options.Check1;
        call.pageNoSource = 0;
        call.pageNoOption = run.options.SSOption1;
        call.pageNumber = 0;
        call.roadContinuity = roadContinuity;
        drawer(call);
    }

    PicturePageCall pictures = PicturePageCallOf(kSection, k);
    pictures.cityNameOption = run.options.Check1;
    pictures.printPictures = run.options.Check4;
    pictures.mode = mode;
    pictures.duplex = false;
    PrintPicturePages(pictures);

    // In the other modes the pages stay in the open job, which the caller ends once for all sites;
    // only a workbook is finished site by site.
    if (mode != 3)
        return;
    ReportWorkbookContext &wb = reportWorkbook();
    if (Workbook *book = wb.goXlsBook.get()) {
        // Only the record sheet goes to the site's workbook; a template without it is saved as it is.
        // The circled setting counts only where the record page uses it (2027標準様式): under another print
        // style the page fills "様式4" and has already dropped "様式4丸".
        const QString keep = LotRecordSheetName(gtSettings().PrintStyleNo, gtSettings().CircledForm);
        if (book->sheet(keep)) {
            // The names are collected first because removing a sheet while looping over the sheets
            // would upset the loop.
            QStringList others;
            for (const WorksheetModel &s : book->sheets)
                if (s.name != keep)
                    others << s.name;
            for (const QString &name : others)
                book->removeSheet(name);
        }
        const QString file = withSeparator(run.excelFolder) + QStringLiteral("標準宅地調書_") +
                             LotRecordSiteText(k.lotNo, k.lotNo1, k.lotNo2) + QStringLiteral(".xls");
        if (QString why; !Excel_SaveAs(book, file, run.excelPassword, &why))
            MsgBox(QStringLiteral("更新後のファイルを閉じて、再実行を行ってください。") + QStringLiteral("\r\n") + why,
                   vbExclamation);
    }
    // This workbook has lost its other sheets, so the next site must start from a newly opened
    // template.
    ResetReportWorkbook();
}

} // namespace

// If more than one page-number key reads true, the highest index wins; if none does, the option
// passed in stays. Check boxes come back as 0 or 1 whatever number was stored.
LotRecordPrintOptions ReadLotRecordPrintOptions(LotRecordPrintOptions o, const QString &iniFile) {
    for (int i = 0; i < 3; ++i) {
        const QString v = ReadIni(kSection, QStringLiteral("SSOption1_%1").arg(i), iniFile);
        if (!v.isEmpty() && readsTrue(v))
            o.SSOption1 = i;
    }
    const auto check = [&](const char *key, int &value) {
        const QString v = ReadIni(kSection, QString::fromLatin1(key), iniFile);
        if (!v.isEmpty())
            value = readsTrue(v) ? 1 : 0;
    };
    check("Check4", o.Check4);
    check("Check3", o.Check3);
    check("Check1", o.Check1);
    return o;
}

// All three option keys are written each time, so that an earlier choice cannot still read true:
// option 2 gives False, False, True.
void WriteLotRecordPrintOptions(const LotRecordPrintOptions &o, const QString &iniFile) {
    for (int i = 0; i < 3; ++i)
        WriteIni(kSection, QStringLiteral("SSOption1_%1").arg(i), iniFile,
                 o.SSOption1 == i ? QStringLiteral("True") : QStringLiteral("False"));
    const auto bit = [](int v) { return v ? QStringLiteral("1") : QStringLiteral("0"); };
    WriteIni(kSection, QStringLiteral("Check4"), iniFile, bit(o.Check4));
    WriteIni(kSection, QStringLiteral("Check3"), iniFile, bit(o.Check3));
    WriteIni(kSection, QStringLiteral("Check1"), iniFile, bit(o.Check1));
}

QString LotRecordSiteText(const QString &lotNo, double no1, double no2) {
    return SiteNumberText(lotNo, no1, no2);
}

QString LotRecordSheetName(int printStyleNo, int circledForm) {
    // The record dialog has no Yokohama option; the sheet does not depend on it anyway.
    return LotRecordVariantOf(printStyleNo, false, circledForm).sheet;
}

void PrintLotRecords(LotRecordPrintRun &run, int mode) {
    // The events processed inside a list run can bring in a second call for the same run; it ends
    // here, before it touches the shared job.
    if (run.running)
        return;
    SitePrintRunning running(run);
    PrintJobContext &job = printJob();
    job.giRptPrintMode = mode;
    LoadSettings();
    // The tick of Check3 turns road continuity off only under print style 2; under any other style
    // this value stays true.
    const bool roadContinuity = !(gtSettings().PrintStyleNo == 2 && run.options.Check3);
    bool stopped = false;
    std::vector<int> printed; // rows of the register list, unticked once the output is complete

    // Letter case does not matter in the caller's name. Every caller but the register list prints
    // the one site already in the run's key.
    if (run.callerName.compare(QLatin1String(kRegisterListForm), Qt::CaseInsensitive) != 0) {
        if (!BeginPrintJob(mode)) {
            job.giRptPrintMode = 0;
            return;
        }
        if (mode == 3 && !openTemplate(run))
            stopped = true;
        else
            printSite(run, mode, roadContinuity);
    } else {
        GridModel *list = run.list;
        int count = 0;
        // A null list counts no rows and ends in the same message as a list without ticks, so the
        // code after the check can use the pointer. Counting before the job begins also means that
        // an empty choice opens no job, and it gives the meter its maximum.
        for (int row = 1; list && row <= list->MaxRows(); ++row)
            if (list->GetText(kColTick, row).trimmed() == u"1")
                ++count;
        if (count == 0) {
            Beep();
            MsgBox(QStringLiteral("印刷したい様式に印をつけて下さい。"), vbExclamation);
            job.giRptPrintMode = 0;
            return;
        }
        if (!BeginPrintJob(mode)) {
            job.giRptPrintMode = 0;
            return;
        }
        run.meterMax = count;
        run.meterValue = 0;
        for (int row = 1; row <= list->MaxRows(); ++row) {
            // The key is overwritten for unticked rows too, so a one-site key held in the run does
            // not survive a list run.
            run.key = SiteListRowKey(*list, kListKey, row);
            if (list->GetText(kColTick, row).trimmed() != u"1")
                continue;
            if (mode == 3 && !openTemplate(run)) {
                stopped = true;
                break;
            }
            SetSitePrintStatus(run, QStringLiteral("ただ今、「") +
                                        LotRecordSiteText(run.key.lotNo, run.key.lotNo1, run.key.lotNo2) +
                                        QStringLiteral("」印刷中・・・"));
            printSite(run, mode, roadContinuity);
            printed.push_back(row);
            ++run.meterValue;
            if (run.repaint)
                run.repaint();
            // Lets the window redraw and react between sites.
            QCoreApplication::processEvents();
        }
        run.meterValue = 0;
    }

    // A stopped run leaves all ticks in place, also those of sites already printed, because the
    // code that clears them is not reached.
    if (stopped) {
        // Pages already drawn in this job still come out.
        if (job.jobOpen)
            EndPrintJob(mode, false);
        job.giRptPrintMode = 0;
        return;
    }
    SetSitePrintStatus(run, QString());
    // The end is told, and the rows unticked, only once the output is complete; a preview keeps the ticks.
    if (!EndPrintRun(mode, true, 1, [&] { SetSitePrintStatus(run, PrintEndStatus()); })) {
        job.giRptPrintMode = 0;
        return;
    }
    // After a one-site run the row vector is empty, so the list pointer, which may be null then,
    // is not used.
    if (mode != kPrintPreview)
        for (int row : printed)
            run.list->SetValue(GridBlock(kColTick, row), QStringLiteral("0"));
    if (mode == 3) {
        QString text =
            QStringLiteral("EXCELの作成が完了しました。\n") + run.excelFolder + QStringLiteral("に作成されています。");
        if (run.options.Check4)
            text += QStringLiteral("\n ※標準宅地位置図は、Excel出力されません。");
        MsgBox(text, vbInformation);
    }
    job.giRptPrintMode = 0;
}

} // namespace doza
