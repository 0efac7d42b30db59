#pragma once
// A work folder for the area-difference breakdown: lot A-1 of 東町 with rows in the approach databases, its
// area-factor grid cells, the factor-item set of 住宅 / 2027標準, and the recording print back end.
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/SettingsRecord.h"
#include "platform/text/TextLiterals.h"
#include "lots/LotFixture.h"
#include "platform/db/Database.h"
#include "reports/arealists/AreaDiffRows.h"
#include "reports/output/PrintJob.h"
#include "reports/pages/AreaDiffMatrix.h"
#include "reports/pages/PageFrame.h"
#include "storage/ComparisonTableDbs.h"
#include "storage/CostApproachDb.h"
#include "storage/IncomeApproachDb.h"
#include "storage/PointApproachDb.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
#include "support/ComparisonTableFixture.h"
#include "support/RecordedPages.h"

namespace doza::test {

class AreaDiffFixture : public LotFixture {
protected:
    void SetUp() override {
        LotFixture::SetUp();
        workFile().gszWorkPath = LotWorkFolder();
        ResetSettings();
        gtSettings().AdoptedTableName = U("2027標準");
        StartRecordingPages();
        reportFactorItems().Clear();
    }
    void TearDown() override {
        H24_CloseCache();
        StopRecordingPages();
        reportFactorItems().Clear();
        LotFixture::TearDown();
    }

    const LotKey key = lot("A", 1);

    // The lot's 主テーブル row of an approach database ("SI_05.MDB" … "SI_08.MDB").
    void main(const QString &file, const QVariantMap &values, const LotKey *other = nullptr) {
        const Create create = file == "SI_05.MDB"   ? Create(CreateDb_SI_05)
                              : file == "SI_06.MDB" ? Create(CreateDb_SI_06)
                              : file == "SI_07.MDB" ? Create(CreateDb_SI_07)
                                                    : Create(CreateDb_SI_08);
        put(file, create, other ? *other : key, values);
    }
    // Cells of the lot's area-factor grid (№ 2): numbers in サブテーブル, texts in サブテーブル２.
    void cell(const QString &file, int col, int row, const QVariant &value) {
        Database db = Database::OpenDatabase(LotFilePath(file));
        const QString table = value.typeId() == QMetaType::QString ? U("サブテーブル２") : U("サブテーブル");
        QVariantList v = key.Values();
        v << 2.0 << double(col) << double(row) << value;
        db.Execute(U("INSERT INTO ") + table +
                       U(" (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, №, 列, 行, 値) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   v);
    }
    // The factor-item set of 住宅 / 2027標準 with these rows (its row count 83) and the comparison table.
    void items(const std::vector<std::pair<int, QString>> &rows) {
        CreateDb_SI_YOU_4(LotFilePath(U("SI_YOU_4.MDB")));
        Database db = Database::OpenDatabase(LotFilePath(U("SI_YOU_4.MDB")));
        db.Execute(
            U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 比準項目) VALUES ('住宅', '2027標準', 0, '83')"));
        for (const auto &[row, name] : rows)
            db.Execute(U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 比準項目, 項目名) "
                         "VALUES ('住宅', '2027標準', ?, ?, ?)"),
                       {double(row), U("項目") + QString::number(row), name});
        MakeComparisonTable(1, U("街路条件"), U("項目4"), {});
    }
    void registerRow(const QVariantMap &values) { put(RegisterDbFileName(7), CreateRegister, key, values); }
    // Marks factor rows not to print.
    void mark(std::initializer_list<int> rows) {
        main("SI_05.MDB", {});
        for (int r : rows)
            cell("SI_05.MDB", 2, r, 1.0);
    }

    static std::unique_ptr<ReportPage> page(const char *form) { return OpenReportForm(ReportFormPath(U(form))); }
    static QString at(const ReportPage &page, const QString &field, int line) {
        const ReportObject *o = page.object(field);
        EXPECT_TRUE(o) << field.toStdString();
        return o ? o->listText(0, line) : QString();
    }
    static QString text(const ReportPage &page, const QString &field) { return FieldText(page, field); }
};

} // namespace doza::test
