#include <gtest/gtest.h>

#include <QDir>

#include "app/TitleMasters.h"
#include "common/Context.h"
#include "common/CsvReader.h"
#include "common/DbOpener.h"
#include "handover/csv/CsvImportFixture.h"
#include "handover/csv/CsvRegisterImport.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/DbUnitCommit.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "storage/CatalogueDbs.h"

namespace doza::test {

namespace {

class CsvRegisterImportTest : public CsvImportEnv {
protected:
    void SetUp() override {
        CsvImportEnv::SetUp();
        previous = SetMsgBoxHandler([this](const MsgBoxCall &call) {
            boxes << call.prompt;
            return vbOK;
        });
        req.csvPath = path(U("in.csv"));
        req.skipHeader = false;
        req.prefCode = 13;
        req.cityCode = 1;
        for (int i = 0; i < kCsvImportItemCount; ++i)
            req.sourceColumns << QString();
    }
    void TearDown() override {
        SetMsgBoxHandler(previous);
        SetUnitCommitObserver({});
        CsvImportEnv::TearDown();
    }
    void title(double no, const QString &name) { titlePage(no, name); }
    void map(int item, int column) { req.sourceColumns[item - 1] = QString::number(column); }

    CsvImportRequest req;
    QStringList boxes;
    MsgBoxHandler previous;
};

TEST_F(CsvRegisterImportTest, MunicipalityNumberAndSourceColumn) {
    EXPECT_EQ(CsvImportMunicipalityNo(5), 105);
    EXPECT_EQ(CsvImportMunicipalityNo(100), 100);
    EXPECT_EQ(CsvImportMunicipalityNo(201), 201);
    struct Case { const char *text; int index; } cases[] = {{"", -1}, {"0", -1}, {"1", 0}, {" 3 ", 2}, {"2.5", 2},
                                                           {"1.5", 0}, {"abc", -1}};
    for (const Case &c : cases)
        EXPECT_EQ(CsvImportSourceIndex(U(c.text)), c.index) << c.text;
    ASSERT_EQ(CsvImportItems().size(), size_t(kCsvImportItemCount));
    for (int i = 0; i < kCsvImportItemCount; ++i)
        EXPECT_EQ(CsvImportItems()[size_t(i)].no, i + 1);
}

// Every conversion lands in its table, under the stored (full-width) field names.
TEST_F(CsvRegisterImportTest, ConversionsWriteEachTarget) {
    title(7, U("鑑定 太郎"));
    csv(U("A,\"1,234.5\",12m,abc, 東町 ,5,90,,3,\"1行目\r\n2行目\"\r\n"));
    req.fieldCount = 10;
    map(3, 1);
    map(15, 2);   // 地積 number with a comma
    map(27, 3);   // 最寄駅ｍ "12m"
    map(18, 4);   // 道路幅員 "abc"
    map(6, 5);    // 略称 text trimmed
    map(104, 5);  // 交通その他１ raw
    map(4, 6);    // key part 標準宅地番号１
    map(90, 7);   // 率1 then
    map(99, 8);   // 率1 ± empty wins: 100
    map(101, 9);  // 時点修正率1 ±
    map(25, 10);  // 街路その他 with a quoted line break
    EXPECT_EQ(RunCsvRegisterImport(req), 1);
    const QString h = U("SI_101_H.MDB");
    EXPECT_EQ(num(h, U("主テーブル"), U("地積")), 1234.5);
    EXPECT_EQ(num(h, U("主テーブル"), U("最寄駅m")), 12);
    EXPECT_EQ(num(h, U("主テーブル"), U("道路幅員")), 0);
    EXPECT_EQ(value(h, U("主テーブル"), U("略称")).toString(), U("東町"));
    EXPECT_EQ(value(h, U("主テーブル"), U("交通その他1")).toString(), U(" 東町 "));
    EXPECT_EQ(num(h, U("主テーブル"), U("標準宅地番号1")), 5);
    EXPECT_EQ(num(h, U("主テーブル"), U("市区町村№")), 101);
    EXPECT_EQ(num(h, U("主テーブル"), U("整理番号")), 0);
    EXPECT_EQ(value(h, U("サブテーブル"), U("街路その他")).toString(), U("1行目\r\n2行目"));
    EXPECT_EQ(num(U("SI_101_M.MDB"), U("主テーブル"), U("率1")), 100);
    EXPECT_EQ(num(U("SI_OPT_006.MDB"), U("サブテーブル"), U("時点修正率1")), 103);
    EXPECT_TRUE(boxes.isEmpty());
}

// Records with another field count are skipped and not counted; a header line is not imported; a later
// record of the same lot updates the row.
TEST_F(CsvRegisterImportTest, FieldCountHeaderAndRepeatedLot) {
    title(0, QString());
    csv(U("番号,地積\r\nA,10\r\nB,20,x\r\nC\r\nA,30\r\n"));
    req.skipHeader = true;
    req.fieldCount = 2;
    map(3, 1);
    map(15, 2);
    EXPECT_EQ(RunCsvRegisterImport(req), 2);
    EXPECT_EQ(num(U("SI_101_H.MDB"), U("主テーブル"), U("地積")), 30);
    EXPECT_FALSE(value(U("SI_101_H.MDB"), U("主テーブル"), U("地積"), U("B")).isValid());
    EXPECT_FALSE(value(U("SI_101_H.MDB"), U("主テーブル"), U("地積"), U("番号")).isValid());
}

// The height rule on both sides: mapped bounds decide the kind, a kind of exactly 高 or 低 wins over the text;
// without bounds the kind and the text are taken as they are.
TEST_F(CsvRegisterImportTest, HeightRule) {
    title(0, QString());
    csv(U("A,0,0,低,x\r\nB,1.5,,高低差,1.5m\r\n"));
    req.fieldCount = 5;
    map(3, 1);
    for (int side : {58, 68}) {
        map(side + 1, 2);
        map(side + 2, 3);
        map(side, 4);
        map(side + 3, 5);
    }
    ASSERT_EQ(RunCsvRegisterImport(req), 2);
    csv(U("C,,,高,t\r\n"));
    for (int side : {59, 60, 69, 70})
        req.sourceColumns[side - 1] = QString();
    ASSERT_EQ(RunCsvRegisterImport(req), 1);
    struct Case { const char *lot, *kind, *text; } cases[] = {
        {"A", "等高", "低"}, {"B", "高低差", "1.5m"}, {"C", "高", "t"}};
    const QString h = U("SI_101_H.MDB");
    for (const Case &c : cases)
        for (const char *side : {"標準", "対象"}) {
            EXPECT_EQ(value(h, U("主テーブル"), U(side) + U("高低差区分"), U(c.lot)).toString(), U(c.kind)) << c.lot;
            EXPECT_EQ(value(h, U("主テーブル"), U(side) + U("高低差"), U(c.lot)).toString(), U(c.text)) << c.lot;
        }
    EXPECT_EQ(num(h, U("主テーブル"), U("標準高低差1"), U("B")), 1.5);
}

// An empty file writes nothing; a file of one field per record that ends with a line end gives a last record of
// one empty field, which is written too.
TEST_F(CsvRegisterImportTest, EmptyFileAndTrailingLineEnd) {
    title(0, QString());
    csv(QString());
    req.fieldCount = 1;
    map(3, 1);
    EXPECT_EQ(RunCsvRegisterImport(req), 0);
    EXPECT_FALSE(QFile::exists(LotFilePath(U("SI_101_H.MDB"))));
    csv(U("A\r\n"));
    EXPECT_EQ(RunCsvRegisterImport(req), 2);
    EXPECT_TRUE(value(U("SI_101_H.MDB"), U("主テーブル"), U("標準宅地番号"), QString()).isValid());
}

// The three appraiser options: from the CSV, the code from the CSV with the name from the master (none here),
// and the title page's appraiser whatever the CSV holds.
TEST_F(CsvRegisterImportTest, AppraiserOptions) {
    title(7, U("表題 花子"));
    csv(U("A,12,CSV 次郎\r\n"));
    req.fieldCount = 3;
    map(3, 1);
    map(10, 2);
    map(11, 3);
    struct Case { int option; double no; const char *name; } cases[] = {
        {0, 12, "CSV 次郎"}, {1, 12, ""}, {2, 7, "表題 花子"}};
    for (const Case &c : cases) {
        req.appraiserOption = c.option;
        ASSERT_EQ(RunCsvRegisterImport(req), 1);
        EXPECT_EQ(num(U("SI_101_H.MDB"), U("主テーブル"), U("担当鑑定士№")), c.no) << c.option;
        EXPECT_EQ(value(U("SI_101_H.MDB"), U("主テーブル"), U("担当鑑定士")).toString(), U(c.name)) << c.option;
    }
}

// Without a title page the run stops after its box: nothing at all is written, not even the memo prices.
TEST_F(CsvRegisterImportTest, MissingTitleStopsWithNothingWritten) {
    csv(U("A,500\r\nB,600\r\n"));
    req.fieldCount = 2;
    map(3, 1);
    map(86, 2);
    map(93, 2);
    EXPECT_EQ(RunCsvRegisterImport(req), std::nullopt);
    EXPECT_EQ(boxes, QStringList{U("初期設定を先に行ってください！")});
    for (const char *file : {"SI_101_H.MDB", "SI_101_M.MDB", "SI_OPT_006.MDB"})
        EXPECT_FALSE(QFile::exists(LotFilePath(U(file)))) << file;
}

// A failure inside a lot (a source column beyond the record, a cut commit) ends the run; the lots before stay,
// the failing lot is all old in every file.
TEST_F(CsvRegisterImportTest, AFailingLotStaysOld) {
    title(0, QString());
    csv(U("A,100\r\nB,200\r\n"));
    req.fieldCount = 2;
    map(3, 1);
    map(15, 2);
    map(86, 2);
    ASSERT_EQ(RunCsvRegisterImport(req), 2);

    csv(U("A,111\r\nB,222\r\n"));
    int commits = 0;
    SetUnitCommitObserver([&](UnitCommitStage stage, size_t) {
        if (stage == UnitCommitStage::FileCommitted && ++commits == 4) // the first of the second lot's three files
            throw std::runtime_error("cut off");
    });
    EXPECT_THROW(RunCsvRegisterImport(req), std::runtime_error);
    SetUnitCommitObserver({});
    EXPECT_EQ(num(U("SI_101_H.MDB"), U("主テーブル"), U("地積")), 111);
    EXPECT_EQ(num(U("SI_101_M.MDB"), U("主テーブル"), U("今回標準価格A")), 111);
    EXPECT_EQ(num(U("SI_101_H.MDB"), U("主テーブル"), U("地積"), U("B")), 200);
    EXPECT_EQ(num(U("SI_101_M.MDB"), U("主テーブル"), U("今回標準価格A"), U("B")), 200);

    map(92, 5); // beyond the two fields
    EXPECT_THROW(RunCsvRegisterImport(req), CsvReaderError);
    EXPECT_EQ(num(U("SI_101_H.MDB"), U("主テーブル"), U("地積")), 111);
}

// A later file over stored lots: what it leaves unmapped keeps its value, except the fields always written
// (標準宅地番号№, 整理番号, 確定フラグ); option 1 names the appraiser from the prefecture's master, trimmed, and
// leaves both fields alone when the number is unmapped; a code under 100 goes to its +100 municipality file.
TEST_F(CsvRegisterImportTest, ALaterFileKeepsWhatItLeavesUnmapped) {
    title(0, QString());
    req.cityCode = 5;
    csv(U("A,東町,8,120,中通り,35.5,500,98,4\r\n"));
    req.fieldCount = 9;
    map(3, 1);
    map(6, 2);
    map(7, 3);
    map(15, 4);
    map(25, 5);
    map(84, 6);
    map(86, 7);
    map(90, 8);
    map(94, 9);
    map(10, 9);
    map(11, 2);
    ASSERT_EQ(RunCsvRegisterImport(req), 1);
    const QString h = U("SI_105_H.MDB");
    EXPECT_EQ(num(h, U("主テーブル"), U("整理番号")), 8);
    EXPECT_EQ(num(U("SI_105_M.MDB"), U("主テーブル"), U("率1")), 98);
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(h)));
        db.Execute(U("UPDATE 主テーブル SET 確定フラグ = 1, 標準宅地番号№ = 9"));
        DB_Close(db);
    }
    QDir().mkpath(folders().gszLotCodePath);
    MakeLotCodeMaster(folders().gszLotCodePath, LotCodeAppraiser, 13, {{12, U(" 鑑定 一郎  ")}});
    req.appraiserOption = 1;
    for (int i = 0; i < kCsvImportItemCount; ++i)
        req.sourceColumns[i] = QString();
    csv(U("A,品川1-2\r\n"));
    req.fieldCount = 2;
    map(3, 1);
    map(12, 2);
    ASSERT_EQ(RunCsvRegisterImport(req), 1);
    EXPECT_EQ(value(h, U("主テーブル"), U("略称")).toString(), U("東町"));
    EXPECT_EQ(value(h, U("主テーブル"), U("所在地番")).toString(), U("品川1-2"));
    EXPECT_EQ(num(h, U("主テーブル"), U("地積")), 120);
    EXPECT_EQ(num(h, U("主テーブル"), U("緯度")), 35.5);
    EXPECT_EQ(num(h, U("主テーブル"), U("担当鑑定士№")), 4);
    EXPECT_EQ(value(h, U("主テーブル"), U("担当鑑定士")).toString(), U("東町"));
    EXPECT_EQ(num(h, U("主テーブル"), U("整理番号")), 0);
    EXPECT_EQ(num(h, U("主テーブル"), U("確定フラグ")), 0);
    EXPECT_EQ(num(h, U("主テーブル"), U("標準宅地番号№")), 0);
    EXPECT_EQ(num(h, U("主テーブル"), U("市区町村№")), 105);
    EXPECT_EQ(value(h, U("サブテーブル"), U("街路その他")).toString(), U("中通り"));
    EXPECT_EQ(num(U("SI_105_M.MDB"), U("主テーブル"), U("今回標準価格A")), 500);
    EXPECT_EQ(num(U("SI_OPT_006.MDB"), U("サブテーブル"), U("価格1")), 4);

    csv(U("A,12\r\n"));
    map(12, 0);
    map(10, 2);
    ASSERT_EQ(RunCsvRegisterImport(req), 1);
    EXPECT_EQ(num(h, U("主テーブル"), U("担当鑑定士№")), 12);
    EXPECT_EQ(value(h, U("主テーブル"), U("担当鑑定士")).toString(), U("鑑定 一郎"));
}

} // namespace

} // namespace doza::test
