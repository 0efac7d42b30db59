/*
 * Lets a test run the real print path for adopted cases and compare the order of calls, not the
 * look of the pages. For each case the loader fills one shared card, and the drawer for each card
 * kind reads that card, the current site key and the print job into a DrawnCard. The loader and
 * drawers are installed globally and point back at the fixture, so SetUp and TearDown have to stay
 * in step.
 */
#pragma once
// A work file with four parent sites A, B, C, D, their sales-comparison slots in "SI_05.MDB", the title page
// priced in era year 8, an empty transaction case database, and card drawers that record their calls (a drawer
// without a page opens a one-line test form as its own page). bStartDoc is noted -1 for a call that begins the job.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "cases/CardBuffer.h"
#include "cases/CaseCardStore.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "lots/LotFixture.h"
#include "reports/appraisal/AdoptedCaseList.h"
#include "reports/appraisal/AdoptedCaseOptions.h"
#include "reports/appraisal/AdoptedCasePrint.h"
#include "reports/appraisal/PageDrawers.h"
#include "reports/appraisal/ReportPageGrids.h"
#include "reports/appraisal/ReportPrintState.h"
#include "reports/cards/t01/T01CardDispatch.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "storage/CatalogueDbs.h"
#include "storage/SalesComparisonDb.h"
#include "storage/TransactionCaseDb.h"

namespace doza::test {

// Holds copies, because the card, the site key and the print job it is filled from change with the
// next card or site.
struct DrawnCard {
    QString drawer, site, caseKey, page, text;
    int bStartDoc = 0, mode = 0, duplex = 0, pageCount = 0;
    QString pdfPath, printerKey;
};

// Base has to offer lot, addParent and put as LotFixture does. They are called through this->
// because names in a dependent base are not found otherwise.
template <class Base = LotFixture> class AdoptedCaseFixture : public Base {
protected:
    std::vector<DrawnCard> drawn;
    std::vector<CaseKey> loaded;
    // The loader returns a reference to this one buffer, so a card's contents last only until the
    // next case is loaded.
    CardBuffer stubCard;
    // SetUp and TearDown both walk this list; a drawer installed outside it would stay behind
    // after the test.
    static constexpr const char *kCardDrawers[] = {"PRN_01_6", "PRN_01_5_M", "PRN_01_5", "PRN_01_3", "PRN_01_4",
                                                   "PRN_01_2"};

    void SetUp() override {
        Base::SetUp();
        folders().giJireiStoreMode = 3;
        ResetPrintJob();
        ClearRecordedJobs();
        RecordPrinterAndPreview();
        // Has to come before writeForm, as opening a file for writing does not create its folder.
        QDir().mkpath(ReportFormFolder());
        // The first form serves drawers that get no page; the other four are the sheets a card
        // shares with its map.
        for (const char *form : {"card.crf", "QvCrd_T1_1_A3M_2027REA.crf", "QvCrd_T1_1_A3T_2027COREA.crf",
                                 "QvCrd_T1_3_A3T_H30CO.crf", "QvCrd_T1_4_A3T_H23KO.crf"})
            writeForm(QString::fromUtf8(form));
        makeSites();
        for (const char *name : kCardDrawers)
            installDrawer(QString::fromLatin1(name));
        SetCaseCardLoader([this](const CaseKey &key) -> CardBuffer & {
            loaded.push_back(key);
            // The drawer reads the key back from these two fields, so T and 5 are noted as "T-5",
            // and an empty 管理 with 7 as "-7".
            stubCard.setText("ImT_T01_1", 0, key.kanri1);
            stubCard.setNumber("ImN_T01_1", 0, key.kanri2);
            return stubCard;
        });
    }
    void TearDown() override {
        // An empty function removes the loader, and the loop below the drawers; they hold a
        // pointer to this fixture and would otherwise outlive it.
        SetCaseCardLoader({});
        for (const char *name : kCardDrawers)
            SetT01CardDrawer(QString::fromLatin1(name), {});
        ResetPrintJob();
        // PDF is included although SetUp records only printer and preview, so a sink that a test
        // set for it goes too.
        for (int mode : {kPrintPrinter, kPrintPreview, kPrintPdf})
            SetPageSinkFactory(mode, {});
        ClearRecordedJobs();
        reportKey() = ReportKey();
        Base::TearDown();
    }

    static void writeForm(const QString &name) {
        QFile f(ReportFormPath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The form itself says A4; the B4 and A3 pages in the one-page tests get their paper from
        // the print options.
        f.write("DOZA-REPORT-FORM 2\npage paper=A4 orientation=1\nlayer name=\"レイヤ1\"\n"
                "field name=\"事例\" x=1000 y=1000 w=5000 h=500\nEND\n");
    }

    void installDrawer(const QString &name) {
        SetT01CardDrawer(name, [this, name](const T01CardCall &c) {
            DrawnCard d;
            d.drawer = name;
            d.site = reportKey().gszRptKeyLotNo;
            d.caseKey = c.card->text("ImT_T01_1", 0) + "-" + QString::number(c.card->number("ImN_T01_1", 0));
            d.page = c.crfrm ? QFileInfo(c.crfrm->path()).fileName() : QString();
            d.text = c.text;
            d.bStartDoc = c.bStartDoc ? -1 : 0;
            d.mode = c.mode;
            d.duplex = c.duplex;
            // Taken before this card opens its own page, so the first card of a document notes 0
            // and the eighth 7.
            d.pageCount = printJob().giPageCount;
            d.pdfPath = printJob().gszPdfPath;
            d.printerKey = c.printerKey;
            drawn.push_back(d);
            // A page handed in belongs to the caller, who may put another card on it, so it is
            // neither opened nor closed here.
            if (c.crfrm)
                return;
            OpenPageArgs a;
            a.formPath = ReportFormPath("card.crf");
            a.mode = c.mode;
            a.duplex = c.duplex;
            a.beginJob = c.bStartDoc;
            a.formName = c.printerKey;
            auto page = OpenReportPage(nullptr, a);
            ASSERT_TRUE(page);
            CloseReportPage(page, c.mode);
        });
    }

    // Parents A, B, C, D; A adopts T-5 in slot a and an empty 管理 with number 7 in slot c, B has a record
    // without cases, C adopts X (number 0) in slot e, D has no record. Title page: era year 8. Case database.
    void makeSites() {
        this->addParent(this->lot("A"), 1);
        this->addParent(this->lot("B"), 2);
        this->addParent(this->lot("C"), 3);
        this->addParent(this->lot("D"), 4);
        const auto create = [](long no, const QString &p, Database &db) { CreateDb_SI_05(no, p, db); };
        // Slots a to e are the column pairs 管理1 and 番号1 to 管理5 and 番号5, so A fills slots a and c
        // and leaves b empty.
        this->put("SI_05.MDB", create, this->lot("A"), {{"管理1", "T"}, {"番号1", 5}, {"管理3", ""}, {"番号3", 7}});
        this->put("SI_05.MDB", create, this->lot("B"), {{"管理2", ""}});
        this->put("SI_05.MDB", create, this->lot("C"), {{"管理5", "X"}});
        Database db;
        const QString title = LotFilePath("SI_01.MDB");
        CreateDb_SI_01(1, title, db);
        ASSERT_TRUE(DB_Open(db, title));
        // The price year becomes the front of the PDF names, as in "8_A.PDF".
        db.Execute("INSERT INTO 主テーブル (頁番号, 価格年) VALUES (1, 8)");
        DB_Close(db);
        Database cases;
        Create_TorihikiDB("SI_T01", JireiDB_Path("T01.MDB"), cases);
    }

    void storeCardOptions(const TransactionCardOptions &o) { SaveTransactionCardOptions(o, true); }

    // One line per card, such as "A T-5 PRN_01_2 @form [text]"; the form and the text appear only
    // when the call had them.
    static QStringList calls(const std::vector<DrawnCard> &list) {
        QStringList out;
        for (const DrawnCard &d : list)
            out << d.site + " " + d.caseKey + " " + d.drawer + (d.page.isEmpty() ? QString() : " @" + d.page) +
                       (d.text.isEmpty() ? QString() : " [" + d.text + "]");
        return out;
    }
};

} // namespace doza::test
