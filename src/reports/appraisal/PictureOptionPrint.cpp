/*
 * Prints the picture pages of the ticked list rows as one print job and keeps the duplex choice in
 * the INI file. The run counts the ticks, opens the job, hands each ticked row's key to
 * PrintPicturePages and closes the job. The run object carries the progress meter, the status text
 * and the key of the current row. Ticks are cleared only at the very end, so a run that stops
 * early leaves the selection as it was.
 */
#include "reports/appraisal/PictureOptionPrint.h"

#include <QCoreApplication>
#include <vector>

#include "common/IniFiles.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "reports/appraisal/PicturePages.h"
#include "reports/output/PrintJob.h"
#include "settings/ChoiceMasters.h"
#include "settings/SettingsLoader.h"

namespace doza {

namespace {

const QString kSection = QString::fromLatin1(kPictureOptionPrintForm);

// Columns of the picture entry screen's list.
constexpr int kColTick = 3;
constexpr SiteListColumns kListKey{4, 5, 6, 7, 8};

// "True" in any case or a nonzero number counts as a tick: "1" and "-1" do, while "0", "False" and
// a blank cell do not.
bool ticked(const GridModel &list, int row) {
    const QString t = list.GetText(kColTick, row).trimmed();
    return t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || (!t.isEmpty() && Val(t) != 0);
}

} // namespace

int LoadDuplexOption(const QString &iniFile) {
    const QString v = ReadIni(kSection, QStringLiteral("Check12"), iniFile).trimmed();
    return !v.isEmpty() && Val(v) != 0 ? 1 : 0;
}

void SaveDuplexOption(int duplex, const QString &iniFile) {
    WriteIni(kSection, QStringLiteral("Check12"), iniFile, duplex ? QStringLiteral("1") : QStringLiteral("0"));
}

QString PictureOptionSiteText(const QString &lotNo, double no1, double no2) {
    return RTrimBlanks(lotNo) + VbFormat(no1, QStringLiteral("######")) + QStringLiteral("－") +
           VbFormat(no2, QStringLiteral("######"));
}

void PrintPictureOptionPages(PictureOptionPrintRun &run, int mode) {
    // The row loop calls processEvents, so another start can arrive while a run is still busy.
    if (run.running)
        return;
    SitePrintRunning running(run);
    LoadSettings();
    const bool duplex = run.Check12 != 0;
    GridModel *list = run.list;
    int count = 0;
    for (int row = 1; list && row <= list->MaxRows(); ++row)
        if (ticked(*list, row))
            ++count;
    // Counting before BeginPrintJob means an empty choice opens no job. A null list also ends here
    // with count 0, so the code below can use the pointer.
    if (count == 0) {
        Beep();
        MsgBox(QStringLiteral("印刷したい様式に印をつけて下さい。"), vbExclamation);
        return;
    }
    if (!BeginPrintJob(mode))
        return;
    run.meterMax = count;
    run.meterValue = 0;
    std::vector<int> printed; // unticked once the printer has the whole document
    for (int row = 1; row <= list->MaxRows(); ++row) {
        run.key = SiteListRowKey(*list, kListKey, row);
        if (!ticked(*list, row))
            continue;
        SetSitePrintStatus(run, QStringLiteral("ただ今、「") +
                                    PictureOptionSiteText(run.key.lotNo, run.key.lotNo1, run.key.lotNo2) +
                                    QStringLiteral("」印刷中・・・"));
        PicturePageCall call = PicturePageCallOf(kSection, run.key);
        call.cityNameOption = run.Check1;
        call.printPictures = 1;
        call.mode = mode;
        call.duplex = duplex;
        PrintPicturePages(call);
        printed.push_back(row);
        ++run.meterValue;
        if (run.repaint)
            run.repaint();
        QCoreApplication::processEvents();
    }
    SetSitePrintStatus(run, QString());
    run.meterValue = 0;
    // The end is told, and a printer run's rows unticked, only once the document is complete.
    if (!EndPrintJob(mode, true, 1, [&] { SetSitePrintStatus(run, PrintEndStatus(mode)); }))
        return;
    // Only rows printed in this run are cleared; preview and PDF keep their ticks.
    if (mode == kPrintPrinter)
        for (int row : printed)
            list->SetValue(GridBlock(kColTick, row), QStringLiteral("0"));
}

} // namespace doza
