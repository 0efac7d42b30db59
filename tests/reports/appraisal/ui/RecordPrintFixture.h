#pragma once
// What the record and drawing print dialog tests share: recording printer and preview, a stub record-page
// drawer that prints one page per site (or writes the site into the workbook), a caller screen with a list grid,
// and the PDF text.
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "approach/ui/ApproachScreenFixture.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "reports/appraisal/PageDrawers.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/appraisal/SitePrintProgress.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "reports/output/ReportFields.h"
#include "settings/ChoiceMasters.h"

namespace doza::test {

class RecordPrintFixture : public ApproachScreenFixture<> {
protected:
    struct DrawCall {
        QString formName, site;
        int mode, duplex, locationFlag, pageNoSource, pageNoOption, pageNumber;
        bool roadContinuity;
    };
    std::vector<DrawCall> draws;
    int beeps = 0;
    BeepHandler savedBeep;

    void SetUp() override {
        ApproachScreenFixture::SetUp();
        ResetPrintJob();
        ClearRecordedJobs();
        ResetReportWorkbook();
        RecordPrinterAndPreview();
        SetPageSinkFactory(kPrintPdf, {});
        savedBeep = SetBeepHandler([this] { ++beeps; });
        QFile form(ReportFormPath(QStringLiteral("調書試験.crf")));
        ASSERT_TRUE(form.open(QIODevice::WriteOnly));
        form.write("DOZA-REPORT-FORM 2\npage paper=A4 orientation=1\nlayer name=\"レイヤ1\"\n"
                   "field name=\"番号\" x=2000 y=2000 w=12000 h=1000 size=500x500 hansize=250x500\nEND\n");
        form.close();
        SetPageDrawer(QStringLiteral("PrintLotRecordPage"), [this](const PageDrawCall &c) {
            const QString site = SiteNumberText(c.key.lotNo, c.key.lotNo1, c.key.lotNo2);
            draws.push_back({c.options ? c.options->formName : QString(), site, c.mode, c.duplex, c.locationFlag,
                             c.pageNoSource, c.pageNoOption, c.pageNumber, c.roadContinuity});
            if (c.mode == kPrintWorkbook) {
                SheetRef sheet;
                if (Excel_GetSheet(reportWorkbook().goXlsBook.get(), sheet, QStringLiteral("様式4")))
                    sheet.get()->cell(1, 1).value = QStringLiteral("調書") + site;
                return;
            }
            OpenPageArgs a;
            a.formPath = ReportFormPath(QStringLiteral("調書試験.crf"));
            a.mode = c.mode;
            a.beginJob = true;
            auto page = OpenReportPage(nullptr, a);
            ASSERT_TRUE(page);
            SetObjText(*page, QStringLiteral("番号"), QStringLiteral("調書") + site);
            CloseReportPage(page, c.mode);
        });
    }
    void TearDown() override {
        SetFileDialogHandler({});
        SetBeepHandler(savedBeep);
        ResetPageDrawers();
        ResetPrintJob();
        ResetReportWorkbook();
        SetPageSinkFactory(kPrintPrinter, {});
        SetPageSinkFactory(kPrintPreview, {});
        SetPageSinkFactory(kPrintPdf, {});
        ClearRecordedJobs();
        m_caller.reset();
        ApproachScreenFixture::TearDown();
    }

    // A calling screen of that form name with a list grid of that name.
    GridModel &caller(const QString &formName, const QString &gridName, int cols) {
        m_caller = std::make_unique<QWidget>();
        m_caller->setObjectName(formName);
        auto *view = new SpreadWidget(m_caller.get());
        view->setObjectName(gridName);
        view->grid()->SetMaxCols(cols);
        return *view->grid();
    }
    QWidget *callerForm() const { return m_caller.get(); }
    // A calling screen whose list holds rows of (tick text, site): the tick in column tickCol, the site in the
    // key columns.
    GridModel &siteList(const QString &formName, const QString &gridName, int cols, int tickCol,
                        const SiteListColumns &key, const std::vector<std::pair<QString, LotKey>> &rows) {
        GridModel &g = caller(formName, gridName, cols);
        g.SetMaxRows(int(rows.size()));
        int r = 0;
        for (const auto &[tick, k] : rows) {
            ++r;
            g.SetText(tickCol, r, tick);
            g.SetText(key.cityNo, r, QString::number(k.shikuNo));
            g.SetText(key.city, r, k.shiku);
            g.SetText(key.lotNo, r, k.lotNo);
            g.SetText(key.no1, r, QString::number(k.lotNo1));
            g.SetText(key.no2, r, QString::number(k.lotNo2));
        }
        return g;
    }

    // Opens the dialog by name with the caller and an empty key, goes back at once, and expects it gone.
    template <class Dialog> void openByNameAndGoBack() {
        auto *f = new Dialog;
        f->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<Dialog> guard = f;
        QTimer::singleShot(0, f, [f] { f->Tool_Command(QStringLiteral("ID_戻る")); });
        ASSERT_TRUE(InvokeDisp(f, {QVariant::fromValue<QObject *>(callerForm()), 0.0, QString(), QString(), 0.0, 0.0}));
        flushDeletes();
        EXPECT_TRUE(guard.isNull());
    }

    // Per recorded page: the stub's number text, or the form file name of any other page.
    static QStringList pagesOf(const RecordedJob &job) {
        QStringList out;
        for (const ReportPage &p : job.pages) {
            const ReportObject *n = p.object(QStringLiteral("番号"));
            out << (n && p.path().endsWith(QStringLiteral("調書試験.crf")) ? n->text : QFileInfo(p.path()).fileName());
        }
        return out;
    }

    static bool hasPdfToText() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }
    static QString pdfText(const QString &pdf) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput()).remove(u' ');
    }

    std::unique_ptr<QWidget> m_caller;
};

} // namespace doza::test
