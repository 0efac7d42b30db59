/*
 * Loads, saves and prints one free text kept in a single database row. Loading and saving reach
 * that row through the same seek, so they agree on which record it is. Printing takes the text
 * from its caller and does not read the database, so text that was never saved can be printed too.
 */
#include "reports/appraisal/SeparateSheet.h"

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/PrinterSettings.h"
#include "common/RecordHelpers.h"
#include "lots/LotKey.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"

namespace doza {

namespace {

QString databasePath() {
    return LotFilePath(QStringLiteral("SI_10.MDB"));
}

// Returns the open recordset even when the seek finds nothing: callers must test NoMatch before
// reading, and saving uses the same recordset to add the row.
Recordset commonRow(Database &db) {
    Recordset sub = db.OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table);
    sub.SetIndex(QStringLiteral("IDX1"));
    sub.Seek(QStringLiteral("="), 1.0);
    return sub;
}

} // namespace

QString LoadSeparateSheetText() {
    QString text;
    WithOpenDatabase(databasePath(), [&](Database &db) {
        Recordset sub = commonRow(db);
        if (!sub.NoMatch())
            text = Nz_Str(sub.Value(QString::fromUtf8(kSeparateSheetField)));
    });
    return text;
}

SeparateSheetSave SaveSeparateSheetText(const QString &text) {
    if (Trim(text).isEmpty())
        return SeparateSheetSave::EmptyText;
    // Turns true only after Update has returned. If the database is not opened the block does not
    // run, and the result is NoDatabase.
    bool stored = false;
    WithOpenDatabase(databasePath(), [&](Database &db) {
        Recordset sub = commonRow(db);
        if (sub.NoMatch())
            sub.AddNew();
        else
            sub.Edit();
        // Written for a new row as well as an existing one, because the next seek for 1 finds the
        // row by this value.
        sub.SetValue(QStringLiteral("頁番号"), 1.0);
        sub.SetValue(QString::fromUtf8(kSeparateSheetField), text);
        sub.Update();
        stored = true;
    });
    return stored ? SeparateSheetSave::Stored : SeparateSheetSave::NoDatabase;
}

bool PrintSeparateSheet(const QString &text, int mode) {
    const QString form = ReportFormPath(QString::fromUtf8(kSeparateSheetForm));
    if (!FileExists(form))
        return false;
    if (!BeginPrintJob(mode, 0))
        return false;
    QString paper;
    int scale = 100;
    PaperScaleFont(QString::fromUtf8(kSeparateSheetFormName), paper, scale);
    OpenPageArgs args;
    args.formPath = form;
    args.mode = mode;
    args.offsetX = 500;
    args.offsetY = 500;
    args.duplex = 0;
    args.pageValue = 0;
    args.textOption = -1;
    args.beginJob = true;
    args.paper = paper;
    args.formName = QString::fromUtf8(kSeparateSheetFormName);
    args.fit = false;
    args.pdfOption = 0;
    std::unique_ptr<ReportPage> page = OpenReportPage(nullptr, args);
    // The job has already begun here, so this exit has to end it as well.
    if (!page) {
        EndPrintJob(mode, true, 1);
        return false;
    }
    SetObjText(*page, QString::fromUtf8(kSeparateSheetField), text);
    CloseReportPage(page, mode);
    return EndPrintJob(mode, true, 1);
}

} // namespace doza
