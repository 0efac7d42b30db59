#pragma once
// A work folder with a parent lot A-1 of 東町, its child lots A-2 .. in the lot tree, the item sets and the
// recording print back end, for the factor breakdown pages.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "platform/text/TextLiterals.h"
#include "lots/LotKey.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "reports/output/ReportFields.h"
#include "reports/pages/FactorBreakdown.h"
#include "reports/pages/PageFrame.h"
#include "common/SettingsRecord.h"
#include "storage/ComparisonTableDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"
#include "support/LotTestEnv.h"
#include "support/RecordedPages.h"

namespace doza::test {

using FieldValues = std::vector<std::pair<const char *, QVariant>>;

// One database held open while rows are added.
class OpenDb {
public:
    explicit OpenDb(const QString &path) { EXPECT_TRUE(DB_Open(db, path)); }
    ~OpenDb() { DB_Close(db); }
    // A row of the table: the lot key (when given, under the prefix) and the fields.
    void add(const char *table, const FieldValues &fields, const LotKey *key = nullptr,
             const QString &prefix = QString()) {
        Recordset rs = db.OpenRecordset(U(table));
        rs.AddNew();
        if (key)
            WriteLotKey(rs, *key, prefix);
        for (const auto &[name, value] : fields)
            rs.SetValue(U(name), value);
        rs.Update();
    }
    Database db;
};

class BreakdownFixture : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        workFile().gszWorkPath = LotWorkFolder();
        ResetSettings();
        gtSettings().AdoptedTableName = U("2027標準");
        ResetPrintJob();
        ClearRecordedJobs();
        RecordPrinterAndPreview();
        Database db;
        CreateDb_SI_04(1, LotFilePath(U("SI_04.MDB")), db);
        CreateDb_SI_11(1, LotFilePath(U("SI_11.MDB")), db);
        CreateDb_SI_12(1, LotFilePath(U("SI_12.MDB")), db);
        CreateDb_SI_14(1, LotFilePath(U("SI_14.MDB")), db);
        CreateDb_SI_00(1, LotFilePath(U("SI_00.MDB")), db);
        CreateDb_H(1, RegisterDbPath(7), db, RegisterDbFileName(7), true);
        CreateDb_SI_YOU_1(LotFilePath(U("SI_YOU_1.MDB")));
        CreateDb_SI_YOU_2(LotFilePath(U("SI_YOU_2.MDB")));
        CreateDb_SI_YOU_4(LotFilePath(U("SI_YOU_4.MDB")));
        addRegister(parent, U("親の略称"));
    }
    void TearDown() override {
        H24_CloseCache();
        ResetPrintJob();
        for (int m : {kPrintPrinter, kPrintPreview, kPrintPdf})
            SetPageSinkFactory(m, {});
        ClearRecordedJobs();
        ResetSettings();
        LotTestEnv::TearDown();
    }

    static LotKey lot(int n) { return LotKey{7, U("東町"), U("A"), double(n), 0}; }

    void addRegister(const LotKey &key, const QString &abbrev) {
        OpenDb(RegisterDbPath(7))
            .add("主テーブル",
                 {{"用途区分", U("住宅")},
                  {"略称", abbrev},
                  {"近隣地域", U("近隣") + QString::number(key.lotNo1)},
                  {"標準標準的使用", U("戸建住宅")},
                  {"対象最有効使用", U("戸建住宅地")}},
                 &key);
    }
    // Children of the parent in the lot tree, at the given positions, each with its register row.
    void addChildren(std::initializer_list<int> positions) {
        {
            OpenDb tree(LotFilePath(U("SI_04.MDB")));
            for (int p : positions) {
                const LotKey child = lot(1 + p);
                Recordset rs = tree.db.OpenRecordset(U("主テーブル"));
                rs.AddNew();
                WriteLotKey(rs, child);
                WriteLotKey(rs, parent, U("親"));
                rs.SetValue(U("親"), 0.0);
                rs.SetValue(U("位置"), double(p));
                rs.Update();
            }
        }
        for (int p : positions)
            addRegister(lot(1 + p), U("子の略称"));
    }
    void addItem(const char *file, int row, const FieldValues &fields) {
        FieldValues all{{"用途区域", U("住宅")}, {"書式名", U("2027標準")}, {"行番号", double(row)}};
        all.insert(all.end(), fields.begin(), fields.end());
        OpenDb(LotFilePath(U(file))).add("サブテーブル1", all);
    }
    void addPrices(const LotKey &key, double standard, double rate, double appraised) {
        OpenDb(LotFilePath(U("SI_00.MDB")))
            .add("主テーブル", {{"標準価格", standard}, {"個性率", rate}, {"鑑定価格", appraised}}, &key);
    }

    PageDrawCall call(int mode = kPrintPreview) {
        PageDrawCall c;
        c.mode = mode;
        c.key = parent;
        return c;
    }
    // Draws the page through the installed drawer and returns the pages the preview received.
    std::vector<ReportPage> draw(const PageDrawCall &c) {
        InstallFactorBreakdownPages();
        PageDrawerOf(U("H24_FactorBreakdown"))(c);
        H24_CloseCache();
        return TakeRecordedPages();
    }
    std::vector<ReportPage> draw() { return draw(call()); }

    static QString text(const ReportPage &page, const QString &name) { return FieldText(page, name); }
    static const ReportObject &object(const ReportPage &page, const QString &name) {
        const ReportObject *o = page.object(name);
        EXPECT_TRUE(o) << name.toStdString();
        static ReportObject none;
        return o ? *o : none;
    }
    static bool shaded(const ReportPage &page, const QString &name) {
        const ReportObject &o = object(page, name);
        return o.backColor == 0xC0C0C0 && o.fillPattern == 13;
    }
    // The one-child page's slash rule runs over the columns left empty, from column 2's left edge to the
    // table's right, and from the heading row down past the last row.
    static void expectSlashOverEmptyColumns(const ReportPage &page) {
        ASSERT_EQ(page.drawings().size(), 1u);
        const PageDrawing &d = page.drawings()[0].drawing;
        EXPECT_EQ(d.kind, PageDrawing::Line);
        const ReportObject &head = object(page, U("標準宅地番号2")), &foot = object(page, U("鑑定評価額2"));
        const int left = std::min(d.x, d.x + d.width), right = std::max(d.x, d.x + d.width);
        const int top = std::min(d.y, d.y + d.height), bottom = std::max(d.y, d.y + d.height);
        EXPECT_GE(left, head.startX - 100);
        EXPECT_LE(left, head.startX);
        EXPECT_LE(right, page.form().width);
        EXPECT_GE(right, object(page, U("標準宅地番号") + QString::number(page.form().width > 30000 ? 5 : 3)).endX);
        EXPECT_LE(top, head.startY);
        EXPECT_GE(bottom, foot.endY);
        // Falling to the left: from the top right corner down to column 2's foot.
        const bool leftward = d.width < 0;
        const bool downward = d.height > 0;
        EXPECT_EQ(leftward, downward);
    }

    const LotKey parent = lot(1);
};

} // namespace doza::test
