/*
 * Stores transaction cases and the record of a lot that adopts them by key, so that a test can
 * draw a page for a slot and look at what was recorded. Rows go through insert, for which addCase
 * and addAdoption collect matching lists of names and values. createCaseDb has to run before
 * addCase, because insert only opens an existing file; addAdoption creates its own database. SetUp
 * and TearDown both clear the global page blocks, so that one test's blocks do not reach the next.
 */
#pragma once
// A work folder with the case database "SI_T01.MDB" and the sales-comparison record "SI_05.MDB" of lot
// 7 東町 A-1, cases added field by field, and the recording back end for the pages drawn.
#include <gtest/gtest.h>

#include <QStringList>
#include <initializer_list>
#include <utility>

#include "common/DbOpener.h"
#include "platform/text/TextLiterals.h"
#include "lots/LotKey.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "reports/pages/BlockHooks.h"
#include "reports/pages/PageFrame.h"
#include "common/SettingsRecord.h"
#include "storage/SalesComparisonDb.h"
#include "storage/TransactionCaseDb.h"
#include "support/LotTestEnv.h"
#include "support/RecordedPages.h"
#include "support/CaseValue.h"

namespace doza::test {

using FieldInits = std::initializer_list<std::pair<const char *, QVariant>>;

class CaseCardFixture : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        StartRecordingPages();
        ResetPageBlocks();
        SetCaseFactorBlock({});
    }
    void TearDown() override {
        H24_CloseCache();
        ResetPageBlocks();
        SetCaseFactorBlock({});
        StopRecordingPages();
        ResetSettings();
        LotTestEnv::TearDown();
    }

    static LotKey lot() { return LotKey{7, U("東町"), U("A"), 1, 0}; }

    // Names and values pair up by position, with one "?" made for each name; five names give
    // "VALUES (?,?,?,?,?)". Table and column names go into the statement as text, only the values
    // are bound. A failed open returns from this function alone, and the caller carries on.
    static void insert(const QString &file, const QString &table, const QStringList &names,
                       const QVariantList &values) {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(file)));
        QStringList marks;
        for (qsizetype i = 0; i < names.size(); ++i)
            marks << QStringLiteral("?");
        db.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(','), marks.join(',')),
                   values);
        DB_Close(db);
    }

    static void createCaseDb() {
        Database db;
        Create_TorihikiDB(QStringLiteral("SI_T01"), LotFilePath(QStringLiteral("SI_T01.MDB")), db);
    }
    // A case card: its texts and its values.
    static void addCase(const QString &kanri1, double kanri2, FieldInits texts, std::initializer_list<CaseValue> values) {
        QStringList names{U("管理１"), U("管理２")};
        QVariantList row{kanri1, kanri2};
        for (const auto &[name, value] : texts) {
            names << U(name);
            row << value;
        }
        insert(QStringLiteral("SI_T01.MDB"), U("取引宅地１"), names, row);
        // Each value becomes a row of its own, repeating the case key and addressed by page and
        // value number.
        for (const CaseValue &v : values)
            insert(QStringLiteral("SI_T01.MDB"), U("取引宅地２"),
                   {U("管理１"), U("管理２"), U("頁番号"), U("値番号"), U("値")},
                   {kanri1, kanri2, v.page, v.no, v.value});
    }
    // The lot's sales-comparison row with the case keys of slots 1 to 3 ("" for none).
    static void addAdoption(std::initializer_list<std::pair<QString, double>> slots) {
        Database db;
        CreateDb_SI_05(1, LotFilePath(QStringLiteral("SI_05.MDB")), db);
        QStringList names = LotKeyFields();
        QVariantList row = lot().Values();
        int n = 0;
        // The position in the list is the slot, so an empty key still takes up its number: {"",
        // 0}, {"K", 5} stores K under 管理2 and 番号2.
        for (const auto &[kanri1, kanri2] : slots) {
            ++n;
            names << U("管理") + QString::number(n) << U("番号") + QString::number(n);
            row << kanri1 << kanri2;
        }
        insert(QStringLiteral("SI_05.MDB"), U("主テーブル"), names, row);
    }

    static std::vector<ReportPage> pages() { return TakeRecordedPages(nullptr); }
};

} // namespace doza::test
