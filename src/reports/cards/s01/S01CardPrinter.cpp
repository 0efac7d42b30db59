/*
 * Prints the direct-method sheets of a case straight from the work folder's database. Both entry
 * points check that the file exists and let the base class drive the run, which comes back through
 * PrintListRow or PrintLayouts. These set the case key in kanri1 and kanri2 and call printSheets,
 * which opens the database, prints the chosen sheets and closes it. printSheet does the common
 * work of a sheet and leaves its fields to a fill function.
 */
#include "reports/cards/s01/S01CardPrinter.h"

#include "approach/DirectCaseSync.h"
#include "cases/CardBuffer.h"
#include "cases/CaseMasterCommon.h"
#include "common/AddressText.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IgnoringErrors.h"
#include "common/Paths.h"
#include "common/PickList.h"
#include "common/PrinterSettings.h"
#include "common/StepLog.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/cards/CardPageTools.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "reports/output/ReportForm.h"
#include "reports/pages/DirectCapDetail.h"
#include "reports/pages/PageFrame.h"

namespace doza {

QString S01WorkCaseDbPath() {
    return WorkFolderPath() + QStringLiteral("SI_S01.MDB");
}

double GET_JireiData(Recordset &values, const QString &kanri1, double kanri2, double pageNo, double valueNo) {
    return H24_CaseValue(values, kanri1, kanri2, pageNo, valueNo);
}

S01CardPrinter::S01CardPrinter() : CardPrintRun(kS01Frame) {}

bool S01CardPrinter::caseDbReady() {
    // The two results are not used here; the call is made for the printer settings it loads.
    QString paper;
    int fontSize = 0;
    PaperScaleFont(QString::fromLatin1(traits().formName), paper, fontSize);
    const QString path = S01WorkCaseDbPath();
    pickList().gszMdbPath = path;
    return FileExists(path);
}

void S01CardPrinter::PRN_MAIN(GridModel &list, int duplex) {
    // With nothing ticked the method ends before the step scope and the database check.
    if (CountPrintListTicks(list) == 0)
        return;
    StepScope scope(QString::fromLatin1(traits().formName));
    if (caseDbReady())
        CardPrintRun::PRN_MAIN(list, duplex);
}

void S01CardPrinter::PRN_MAIN2(CardBuffer &card, int duplex) {
    StepScope scope(QString::fromLatin1(traits().formName));
    if (caseDbReady())
        CardPrintRun::PRN_MAIN2(card, duplex);
}

void S01CardPrinter::PrintListRow(const GridModel &list, int row, const CaseKey &key, int duplex, bool &bStartDoc) {
    // The register's current zoning, road and area go into the case before its sheets read it.
    ignoringErrors(QStringLiteral("Sync_S01_FromRegister"), [&] {
        // Columns 6 to 8 hold the lot number and its two branch values; district and city come
        // from the current title. A failure in this block does not keep the case from printing.
        const LotKey lot{titleInfo().gdShikuNo, titleInfo().gszCityName, list.GetText(6, row),
                         Val(list.GetText(7, row)), Val(list.GetText(8, row))};
        Sync_S01_FromRegister(nullptr, DirectSyncLabel(lot), lot);
    });
    kanri1 = key.kanri1;
    kanri2 = key.kanri2;
    printSheets(duplex, bStartDoc);
}

void S01CardPrinter::PrintLayouts(CardBuffer &card, int duplex, bool &bStartDoc) {
    // Only the key is taken from the card; the sheets read the stored rows, so unsaved edits on
    // the card do not print.
    kanri1 = card.text(QStringLiteral("ImT_S01_1"), 0);
    kanri2 = card.number(QStringLiteral("ImN_S01_1"), 0);
    printSheets(duplex, bStartDoc);
}

void S01CardPrinter::printSheets(int duplex, bool &bStartDoc) {
    if (!options.SSOption1 && !options.SSOption2)
        return;
    // The database is opened for the sheets of one case only: the register refresh before them writes to it.
    if (!DB_Open(m_db, S01WorkCaseDbPath()))
        return;
    // Closes the database on every way out, also when a sheet throws.
    struct Closer {
        Database &db;
        ~Closer() { DB_Close(db); }
    } closer{m_db};
    if (options.SSOption1) {
        PRN_01_1_H24(duplex, bStartDoc);
        bStartDoc = false;
    }
    if (options.SSOption2) {
        PRN_01_2_H24(duplex, bStartDoc);
        bStartDoc = false;
    }
}

void S01CardPrinter::printSheet(const QString &drawer, const QString &form, DirectSheetFill fill, int duplex) {
    StepScope scope(drawer);
    // Outside printSheets the database is closed, and the call then does nothing.
    if (!m_db.IsOpen())
        return;
    ignoringErrors(QStringLiteral("直接法１"), [&] {
        Recordset header = m_db.OpenRecordset(QStringLiteral("直接法１"), RecordsetType::Table);
        // Seek on a table-type recordset needs the current index set first; the two keys must
        // follow the order of its fields.
        header.SetIndex(QStringLiteral("IDX1"));
        header.Seek(QStringLiteral("="), kanri1, kanri2);
        // Leaves before a page is opened, so a key without a header row produces no blank sheet.
        if (header.NoMatch())
            return;
        Recordset values = m_db.OpenRecordset(QStringLiteral("直接法２"), RecordsetType::Table);
        CardPageArgs args;
        args.form = form;
        args.mode = state.mode;
        args.offsetX = 0;
        args.offsetY = 0;
        args.duplex = duplex;
        // Set for each sheet, so the second sheet of a case also asks for a job of its own.
        args.beginJob = true;
        args.printerKey = QString::fromLatin1(traits().formName);
        args.pdfQuality = 0;
        std::unique_ptr<ReportPage> page = OpenCardPage(args);
        if (!page)
            return;
        SetDefaultFont(*page);
        // Guarded on its own: if the lot number fails, the rest of the sheet is still filled.
        ignoringErrors(QStringLiteral("標準宅地番号"), [&] {
            const QString lotNo = Nz_Str(header.Value(QStringLiteral("宅地番号")));
            // The branch numbers are values 4 and 5 of page 1 in the value table; a missing row
            // gives 0.
            SetObjText(*page, QStringLiteral("標準宅地番号"),
                       LotNumberDisplay(lotNo, GET_JireiData(values, kanri1, kanri2, 1, 4),
                                        GET_JireiData(values, kanri1, kanri2, 1, 5)));
        });
        DirectSheetOut out;
        out.page = page.get();
        out.mode = state.mode;
        out.stepEachField = true;
        out.slashUnlessFalse = true;
        // The one part that differs between the sheets; it needs the header still on the row found
        // above.
        fill(out, header, values, kanri1, kanri2);
        CloseCardPage(page, state.mode);
    });
}

} // namespace doza
