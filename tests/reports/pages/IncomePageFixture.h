/*
 * Writes rows straight into the lot's database files and turns a draw call into a recorded page
 * whose fields the tests can read. The data helpers run before draw(), since the page takes its
 * values from those files and from the global settings. Rows of the income record and the register
 * carry the key from lot(), the same one the draw call names, which is how stored data and page
 * meet. Recording, page blocks and settings are global, so SetUp and TearDown put them in place
 * and clear them for each test.
 */
#pragma once
// A lot with its income record, register row and direct-method case, drawn on the real forms of the set.
#include <gtest/gtest.h>

#include <QFile>
#include <initializer_list>
#include <map>

#include "common/DbOpener.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "reports/pages/IncomeBlock.h"
#include "reports/pages/PageFrame.h"
#include "common/SettingsRecord.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/RegisterDb.h"
#include "support/LotTestEnv.h"
#include "support/RecordedPages.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {

class IncomePageFixture : public LotTestEnv {
protected:
    using Fields = std::map<QString, QVariant>;

    void SetUp() override {
        LotTestEnv::SetUp();
        // Recording starts and old blocks are cleared before the income block goes in, so nothing
        // left by another test can write on the page.
        StartRecordingPages();
        ResetPageBlocks();
        InstallIncomeBlocks();
        gtSettings().SummaryStyleNo = kStyleStandard;
    }
    void TearDown() override {
        // The cache is closed and the global state reset while the lot's environment still exists;
        // the base class comes last.
        H24_CloseCache();
        ResetPageBlocks();
        StopRecordingPages();
        ResetSettings();
        LotTestEnv::TearDown();
    }

    static LotKey lot() { return LotKey{7, U("東町"), U("A"), 1, 0}; }

    // A failed open ends this helper only: ASSERT_TRUE returns from addRow, and the calling test
    // goes on with the failure recorded.
    static void addRow(const QString &path, const QString &table, const Fields &fields) {
        Database db;
        ASSERT_TRUE(DB_Open(db, path));
        Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
        rs.AddNew();
        for (const auto &[name, value] : fields)
            rs.SetValue(name, value);
        rs.Update();
        rs.Close();
        db.Close();
    }
    // The lot's income record with the key and the given fields.
    static void income(Fields fields) {
        // An existing file is kept and gets a further row, so a caller that wants to replace the
        // record removes the file first.
        const QString path = LotFilePath(U("SI_06.MDB"));
        if (!QFile::exists(path)) {
            // The inner scope ends this handle before addRow opens the same file again.
            Database db;
            CreateDb_SI_06(1, path, db);
        }
        const QVariantList key = lot().Values();
        // The names must stand in the order of LotKey::Values(), as the loop pairs them by index.
        // The key overwrites any such field the caller passed.
        const char *names[] = {"市区町村№", "市区町村", "標準宅地番号", "標準宅地番号１", "標準宅地番号２"};
        for (int i = 0; i < 5; ++i)
            fields[U(names[i])] = key[i];
        addRow(path, U("主テーブル"), fields);
    }
    static void registerScale(double scale) {
        Database db;
        // Municipality 7 here must match the first part of lot(), or the page would look in
        // another register.
        CreateDb_H(1, RegisterDbPath(7), db, U("SI_007_H.MDB"), false);
        Fields f{{U("標準規模"), scale}};
        const QVariantList key = lot().Values();
        const char *names[] = {"市区町村№", "市区町村", "標準宅地番号", "標準宅地番号１", "標準宅地番号２"};
        for (int i = 0; i < 5; ++i)
            f[U(names[i])] = key[i];
        addRow(RegisterDbPath(7), U("主テーブル"), f);
    }
    // The direct-method case "K1"/5 with its header fields and values {page, no, value}.
    struct CaseValue {
        // Both numbers are written as double, like the other numeric columns of these tables.
        int page, no;
        double value;
    };
    static void directCase(const Fields &header, std::initializer_list<CaseValue> values) {
        const QString path = LotFilePath(U("SI_S01.MDB"));
        if (!QFile::exists(path)) {
            Database db;
            Create_ShuekiDB(U("SI_S01"), path, db);
        }
        // The header is copied so that the two case keys can be added; they must equal the ones
        // written with each value row below, since they tie the two tables together.
        Fields h = header;
        h[U("管理１")] = U("K1");
        h[U("管理２")] = 5.0;
        addRow(path, U("直接法１"), h);
        Database db;
        ASSERT_TRUE(DB_Open(db, path));
        Recordset rs = db.OpenRecordset(U("直接法２"), RecordsetType::Table);
        for (const CaseValue &v : values) {
            rs.AddNew();
            rs.SetValue(U("管理１"), U("K1"));
            rs.SetValue(U("管理２"), 5.0);
            rs.SetValue(U("頁番号"), double(v.page));
            rs.SetValue(U("値番号"), double(v.no));
            rs.SetValue(U("値"), v.value);
            rs.Update();
        }
        rs.Close();
        db.Close();
    }

    // Draws the page through the frame (only the income block installed) and hands back the recorded page.
    ReportPage draw(FormSetPage which) {
        PageDrawCall c;
        c.options = &options;
        c.mode = kPrintPreview;
        c.key = lot();
        EXPECT_TRUE(DrawFormSetPage(c, which));
        // Closed after each draw, so that a test can remove or rewrite the lot's files and draw
        // again.
        H24_CloseCache();
        const std::vector<ReportPage> pages = TakeRecordedPages(expectOnlyFormFields);
        EXPECT_EQ(pages.size(), 1u);
        // Returns an empty page when nothing was drawn, so the test fails on its expectations and
        // never calls front() on an empty vector.
        return pages.empty() ? ReportPage(ReportForm{}) : pages.front();
    }
    // As ExpectOnlyFormFieldsFilled, but the reason, which the block writes on every page, has no place on the
    // supplements.
    static void expectOnlyFormFields() {
        // On Form2 even the reason must have its field; elsewhere only that one name is let
        // through.
        for (const RecordedJob &job : recordedJobs())
            for (const ReportPage &page : job.pages)
                for (const QString &name : page.unknownNames())
                    if (name != U("収益理由") || giPageKind() == kPageForm2)
                        ADD_FAILURE() << page.path().toStdString() << " has no field " << name.toStdString();
    }
    static QString text(const ReportPage &page, const char *name) { return FieldText(page, U(name)); }
    static bool visible(const ReportPage &page, const char *name) { return FieldVisible(page, U(name)); }

    // The draw call keeps a pointer to this, so it has to outlive the call.
    ReportPrintOptions options;
};

} // namespace doza::test
