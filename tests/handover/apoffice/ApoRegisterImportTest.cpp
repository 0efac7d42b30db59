// The register and decision records of a lot written from the APOffice lot files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <map>
#include <stdexcept>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Rounding.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "handover/apoffice/ApoFixtureLines.h"
#include "handover/apoffice/ApoLotFiles.h"
#include "handover/apoffice/ApoRegisterImport.h"
#include "handover/othersystems/ImportLotGrid.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "platform/db/Database.h"
#include "platform/db/DbUnitCommit.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "storage/IncomeApproachDb.h"
#include "storage/MasterDbs.h"
#include "storage/RegisterDb.h"
#include "shell/ScreenSwitcher.h"
#include "support/TestEnv.h"

namespace doza::test {
namespace {

using Fields = ApoFixtureFields;

// The line is built to the column count the file's own record declares, so a test names just the
// columns it cares about and the reader still finds a line of full length.
QString apoRegLine(ApoLotFile file, const Fields &fields) {
    return ApoFixtureLine(ApoLotRecord(file).ColumnCount(), fields);
}

// One lot's lines of the five files; the key columns are filled by the fixture.
struct ApoRegLot {
    // Full-width text. With lot number 3 the register's short name is expected in narrow letters
    // as "A1-3", while the stored lot key keeps the full-width form.
    QString lotText = U("Ａ１");
    // These defaults match the ones in importRegister(), importDecision() and key(), so an
    // unchanged lot is found by all three. A change here has to be made there as well.
    int lotNo = 3;
    // 00703.TXT has no member of its own: writeLots() gives it a line with no column set.
    Fields f0051, f00511, f00701, f00702;
};

// One row of a code master. The name goes to 内容 and the gazette word to 官報公示. Where a test gives
// the two different texts, the expected word shows which column the converter read.
struct CodeEntry {
    double code;
    const char *name;
    const char *gazette;
};

// Tests stage the lot files with writeLots(), run a converter through importRegister() or
// importDecision(), and read the databases back with reg(), sub(), dec(), summary() or field().
// Message boxes are caught in boxes instead of being shown, which lets a test tell a quiet end
// from one the user is told about.
class ApoRegisterImportTest : public TestEnv {
protected:
    // The data path and file number are set before LotWorkFolder() is first called, and file
    // number 1 agrees with the "0001" written out in staging(). The grid is set up here because
    // writeLots() later fills its municipality column.
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path(U("data"));
        folders().gszCaseMasterPath = path(U("MASTER"));
        folders().gszUnifiedCodePath = path(U("CODE"));
        workFile().glFileNo = 1;
        titleInfo().gdShikuNo = 201;
        titleInfo().gszCityName = U("北市");
        QDir().mkpath(LotWorkFolder());
        QDir().mkpath(path(U("MASTER")));
        QDir().mkpath(path(U("CODE")));
        QDir().mkpath(staging());
        SetupImportLotGrid(grid);
        // Answering vbOK at once keeps a converter from waiting on a dialog. The earlier handler
        // is kept for TearDown().
        previousBox = SetMsgBoxHandler([this](const MsgBoxCall &call) {
            boxes << call.prompt;
            return vbOK;
        });
    }
    // The box handler holds a pointer to this fixture, so it must be replaced before the fixture
    // goes away. The commit observer and the screen keys also live outside the fixture and would
    // carry over into the next test.
    void TearDown() override {
        SetMsgBoxHandler(previousBox);
        SetUnitCommitObserver({});
        ResetScreenKeys();
        TestEnv::TearDown();
    }

    QString staging() const { return path(U("data/0001/APOfficeData")); }

    // An ASSERT in a void helper leaves just the helper, not the test that called it, so a master
    // that fails to open shows up as a failure here first and then as missing words later.
    void codeMaster(const char *file, const std::vector<CodeEntry> &rows) {
        const QString p = path(U("CODE/") + U(file));
        Database db;
        Create_CodeDB(1, 0, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        // The counter is raised before use, so 行番号 runs from 1 in the order of the list.
        double row = 0;
        for (const CodeEntry &r : rows)
            db.Execute(U("INSERT INTO コード表 (行番号, コード, 内容, 評価書, 官報公示) VALUES (?, ?, ?, ?, ?)"),
                       {++row, r.code, U(r.name), U(""), U(r.gazette)});
        DB_Close(db);
    }
    void appraiserMaster() {
        const QString p = path(U("MASTER/MST_004_34.MDB"));
        Database db;
        Create_MasterDB(2, 20, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        // Code 15 is the value fullLot() puts in column 5 of 0051.TXT. The name is expected in
        // 担当鑑定士 and the code itself in 担当鑑定士№.
        db.Execute(U("INSERT INTO マスタ (コード, 評価員) VALUES (?, ?)"), {15.0, U("山田太郎")});
        DB_Close(db);
    }
    // Covers each code that fullLot() uses. A converter run without this call still succeeds, but
    // its looked-up words are empty.
    void allMasters() {
        appraiserMaster();
        // The register is expected to hold "北", the gazette word, not "北側". The entries with an
        // empty gazette word are expected to come out as their 内容 instead.
        codeMaster("CODE_007.MDB", {{1, "北側", "北"}});
        codeMaster("CODE_058.MDB", {{1, "舗装", ""}});
        codeMaster("CODE_010.MDB", {{2, "市道内容", "市道"}});
        codeMaster("CODE_059.MDB", {{1, "普通", ""}});
        codeMaster("CODE_060.MDB", {{1, "上水有", ""}});
        codeMaster("CODE_062.MDB", {{1, "下水有", ""}});
        codeMaster("CODE_110.MDB", {{1, "ガス有", ""}});
        codeMaster("CODE_041.MDB", {{1, "市街化区域", ""}});
        codeMaster("CODE_017.MDB", {{3, "一住内容", "１住居"}});
        codeMaster("CODE_018.MDB", {{1, "防火内容", "準防"}});
        // Two rows, because the standard lot and the lot itself look up different codes in the
        // same master: 2 gives "台形" for 標準形状 and 1 gives "長方形" for 対象形状. The next two masters are
        // shared in the same way.
        codeMaster("CODE_004.MDB", {{1, "長方形", ""}, {2, "台形", ""}});
        codeMaster("CODE_063.MDB", {{1, "等高", ""}, {2, "やや高い", ""}});
        codeMaster("CODE_080.MDB", {{1, "中間画地", ""}, {2, "角地", ""}});
        // Code 9 has a word of its own here, yet the structure case further down expects the text
        // of column 28, "ＲＣ造", in its place.
        codeMaster("CODE_006.MDB", {{1, "木造内容", "Ｗ"}, {9, "その他内容", "その他"}});
    }

    // Writes the lots, one line each, into the files named (all five unless given).
    void writeLots(const std::vector<ApoRegLot> &lots,
                   std::vector<ApoLotFile> files = {ApoLotFile::F0051, ApoLotFile::F00511, ApoLotFile::F00701,
                                                    ApoLotFile::F00702, ApoLotFile::F00703}) {
        // Line n of every file belongs to lot n. A test that changes one lot therefore rewrites
        // all the lots, in the same order.
        for (ApoLotFile file : files) {
            QString text;
            for (const ApoRegLot &lot : lots) {
                // A copy, so the key columns set below do not find their way back into the
                // caller's lot.
                Fields f = file == ApoLotFile::F0051    ? lot.f0051
                           : file == ApoLotFile::F00511 ? lot.f00511
                           : file == ApoLotFile::F00701 ? lot.f00701
                           : file == ApoLotFile::F00702 ? lot.f00702
                                                        : Fields{};
                // 00511.TXT and 00703.TXT get no key columns. Only the position of a line ties it
                // to its lot, so the files must keep the same number and order of lines.
                if (file != ApoLotFile::F00511 && file != ApoLotFile::F00703) {
                    f[1] = U("34");
                    f[2] = U("201");
                    f[3] = lot.lotText;
                    f[4] = QString::number(lot.lotNo);
                }
                text += apoRegLine(file, f) + U("\r\n");
            }
            // The lot files are CP932 with CRLF line ends, so the text is encoded before it is
            // written.
            writeFile(U("data/0001/APOfficeData/") + ApoLotFileName(file), ToCp932(text));
        }
        // Grid rows count from 1 and stand for the lines of the files. Every row is named "北市"
        // with two trailing blanks, while key() has none, so the import has to trim the name.
        // Because each call renames all the rows, a test that wants another municipality sets it
        // after writeLots().
        grid.SetMaxRows(int(lots.size()));
        for (int r = 1; r <= grid.MaxRows(); ++r)
            grid.SetText(import_grid::Shiku, r, U("北市  "));
    }

    // The number in the lot files is handed over as lotNo2, with 0 in the place before it; key()
    // is built the same way.
    ApoConvertResult importRegister(const QString &lotText = U("Ａ１"), double lotNo2 = 3) {
        return DATA_SI_02(staging(), LotWorkFolder(), grid, ApoLotArgs{201, lotText, 0, lotNo2});
    }
    ApoConvertResult importDecision(const QString &lotText = U("Ａ１"), double lotNo2 = 3) {
        return DATA_SI_09(staging(), LotWorkFolder(), grid, ApoLotArgs{201, lotText, 0, lotNo2});
    }

    static LotKey key(const QString &lotText = U("Ａ１"), double lotNo2 = 3) {
        return {201, U("北市"), lotText, 0, lotNo2};
    }

    // An invalid QVariant comes back when the file is missing, will not open or has no row for the
    // lot. Tests use isValid() to show that nothing was stored, without needing to know which of
    // the three it was.
    QVariant field(const QString &file, const QString &table, const QString &name, const LotKey &k = key()) {
        QVariant out;
        const QString p = LotWorkFolder() + U("/") + file;
        Database db;
        if (!QFile::exists(p) || !DB_Open(db, p))
            return out;
        {
            // The recordset lives in its own block so that it is gone before DB_Close() runs.
            Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
            if (SeekLot(rs, k))
                out = rs.Value(name);
        }
        DB_Close(db);
        return out;
    }
    // This and the three readers below look under the default key(). A lot stored under another
    // text, number or municipality name needs field() with its own key.
    QVariant reg(const char *name) { return field(U("SI_201_H.MDB"), U("主テーブル"), U(name)); }
    QVariant sub(const char *name) { return field(U("SI_201_H.MDB"), U("サブテーブル"), U(name)); }
    QVariant dec(const char *name) { return field(U("SI_09.MDB"), U("主テーブル"), U(name)); }
    QVariant summary(const char *name) { return field(U("SI_00.MDB"), U("主テーブル"), U(name)); }

    // Edits a row that an earlier import has stored; without one the SeekLot() check fails. The
    // database is closed again before the next import opens it.
    void setRegister(const char *name, const QVariant &value) {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotWorkFolder() + U("/SI_201_H.MDB")));
        {
            Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
            ASSERT_TRUE(SeekLot(rs, key()));
            rs.Edit();
            rs.SetValue(U(name), value);
            rs.Update();
        }
        DB_Close(db);
    }

    // A lot that fills every column the register reads.
    static ApoRegLot fullLot() {
        ApoRegLot lot;
        // Several values test the reading itself. The quoted owner name holds a comma and must
        // stay one column, and " ＪＲ " must lose its blanks to give "ＪＲ線北駅". The area is 250.5 less
        // 0.5, so 250, because column 138 is 0. The station takes 800 from column 115 and ignores
        // 900, while the bus stop has 0 in column 120 and falls to 150.
        lot.f0051 = {{5, U("15")},        {9, U("北市1-2")},    {10, U("北町1番")}, {12, U("\"山田,花子\"")},
                     {27, U("1")},        {29, U("2")},         {30, U("1")},       {45, U("98")},
                     {103, U("1")},       {104, U("6.5")},      {107, U("1")},      {108, U("2")},
                     {109, U("市道1号")}, {110, U("1")},        {112, U(" ＪＲ ")}, {113, U("北")},
                     {115, U("800")},     {116, U("900")},      {118, U("北口")},   {120, U("0")},
                     {121, U("150")},     {124, U("北市中心")}, {125, U("1200")},   {126, U("国道")},
                     {127, U("300")},     {131, U("1")},        {132, U("1")},      {133, U("1")},
                     {134, U("工場")},    {137, U("250.5")},    {138, U("0")},      {139, U("0.5")},
                     {140, U("12")},      {141, U("20")},       {142, U("2")},      {143, U("1.5")},
                     {144, U("0.5")},     {148, U("1")},        {149, U("2")},      {162, U("1")},
                     {163, U("3")},       {179, U("60")},       {181, U("200")},    {182, U("160")},
                     {183, U("1")}};
        // Columns 38 and 39 are trimmed and joined, so " 北町 " and " 一帯 " become "北町一帯". Columns 14
        // and 15 are the prices the decision record stores, 100000 and 98000.
        lot.f00511 = {{6, U("環境他")},  {7, U("特記")},    {14, U("100000")}, {15, U("98000")}, {16, U("街路他")},
                      {17, U("北駅")},   {18, U("700")},    {19, U("交通他")}, {20, U("2")},     {21, U("0")},
                      {22, U("3")},      {24, U("行政他")}, {25, U("200")},    {26, U("10")},    {27, U("20")},
                      {28, U("1")},      {29, U("0.3")},    {30, U("0.2")},    {31, U("2")},     {32, U("1")},
                      {33, U("標準他")}, {34, U("住宅地")}, {35, U("対象他")}, {36, U("戸建")},  {37, U("住宅")},
                      {38, U(" 北町 ")}, {39, U(" 一帯 ")}};
        // With 0 in column 23 the decision sentence has no ＄Ｃ clause. The test without an income
        // record sets 5 there and leaves the other two columns out, and then ＄Ｃ is the one clause
        // that appears.
        lot.f00701 = {{14, U("99000")}, {23, U("0")}, {62, U("101000")}};
        // Each sentence is split over two columns. The blanks around the parts must go before they
        // are joined, or "中段１中段２" would have a gap in the middle.
        lot.f00702 = {{7, U("中段１ ")}, {8, U("中段２")},    {14, U("鑑定１ ")},
                      {15, U("鑑定２")}, {21, U(" 個性１ ")}, {22, U("個性２")}};
        return lot;
    }

    GridModel grid;
    // Grows through the whole test and is not cleared between imports, so a check late in a test
    // covers every earlier import too.
    QStringList boxes;
    MsgBoxHandler previousBox;
};

// One lot with all its columns filled is checked against each stored field. Since the inputs
// differ from one another in most places, a value taken from a neighbouring column shows up as a
// mismatch.
TEST_F(ApoRegisterImportTest, RegisterRecordTakesEveryItemFromItsColumnOrMaster) {
    allMasters();
    writeLots({fullLot()});
    const ApoConvertResult r = importRegister();
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.written, 1);
    // The returned key carries "北市" without the blanks of the grid cell, so a screen opened with
    // it finds the stored row.
    EXPECT_EQ(r.screenKey, key());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(U("|")).toStdString();

    const std::pair<const char *, QVariant> expected[] = {
        {"略称", U("A1-3")},
        {"担当鑑定士№", 15.0},
        {"担当鑑定士", U("山田太郎")},
        {"所在地番", U("北市1-2")},
        {"住居表示", U("北町1番")},
        {"所有者名", U("山田,花子")},
        {"地積", 250.0},
        {"近隣地域", U("北町一帯")},
        {"道路方位", U("北")},
        {"道路幅員", 6.5},
        {"道路舗装", U("舗装")},
        {"道路種別", U("市道")},
        {"路線名", U("市道1号")},
        {"道路系統", U("普通")},
        {"最寄駅", U("ＪＲ線北駅")},
        {"最寄駅ｍ", 800.0},
        {"最寄バス停", U("北口")},
        {"最寄バス停ｍ", 150.0},
        {"圏域中心", U("北駅")},
        {"圏域中心ｍ", 700.0},
        {"商業中心", U("北市中心")},
        {"商業中心ｍ", 1200.0},
        {"幹線道路", U("国道")},
        {"幹線道路ｍ", 300.0},
        {"上水道", U("上水有")},
        {"下水道", U("下水有")},
        {"都市ガス", U("ガス有")},
        {"公害嫌悪", U("有")},
        {"施設名", U("工場")},
        {"自然的状態", U("高台地")},
        {"営業種別", U("娯楽街")},
        {"土地区画", U("事業計画なし")},
        {"区域", U("市街化区域")},
        {"用途地域", U("１住居")},
        {"指定建ぺい率", 60.0},
        {"指定容積率", 200.0},
        {"基準容積率", 160.0},
        {"防火規制", U("準防")},
        {"標準規模", 200.0},
        {"標準形状", U("台形")},
        {"標準間口", 10.0},
        {"標準奥行", 20.0},
        {"標準高低差区分", U("等高")},
        {"標準高低差１", 0.3},
        {"標準高低差２", 0.2},
        {"標準接面関係", U("中間画地")},
        {"標準標準的使用", U("住宅地")},
        {"対象規模", 250.0},
        {"対象間口", 12.0},
        {"対象奥行", 20.0},
        {"対象高低差区分", U("高低差")},
        {"対象高低差", U("やや高い")},
        {"対象高低差１", 1.5},
        {"対象高低差２", 0.5},
        {"対象形状", U("長方形")},
        {"対象接面関係", U("角地")},
        {"対象利用現況", U("住宅")},
        {"対象構造", U("Ｗ")},
        {"対象階層Ｆ", 2.0},
        {"対象階層Ｂ", 1.0},
        {"対象最有効使用", U("戸建")},
        {"予備文字", U("")},
        {"予備数字", 0.0},
    };
    // EXPECT lets the loop go on after a mismatch, so one run names all the fields that are wrong.
    for (const auto &[name, value] : expected)
        EXPECT_EQ(reg(name), value) << name;

    // The free texts lie in a second table of the same database under the same lot key, so both
    // tables must have been written for this to pass.
    const std::pair<const char *, const char *> subs[] = {
        {"街路その他", "街路他"}, {"交通その他", "交通他"}, {"環境その他", "環境他"},   {"行政その他", "行政他"},
        {"標準その他", "標準他"}, {"対象その他", "対象他"}, {"対象その他特記", "特記"},
    };
    for (const auto &[name, value] : subs)
        EXPECT_EQ(sub(name).toString(), U(value)) << name;
}

// The rules that choose between columns or words, one small lot each.
TEST_F(ApoRegisterImportTest, ChoicesBetweenColumnsAndWordsFollowTheirRules) {
    allMasters();
    // A case names just the columns its rule depends on. The label tells which case failed, as all
    // of them run in one test.
    struct Case {
        const char *what;
        Fields f0051, f00511;
        const char *field;
        QVariant expected;
    };
    // Area: column 138 holds 280, so it is used in place of 300, and 280 less 10 gives 270.
    // Business code 0 takes the free text of column 23, 9 gives an empty word even with that text
    // present, and " 1" matches no code because it is not trimmed. A level code missing from the
    // master still counts as "高低差", though its word stays empty.
    const Case cases[] = {
        {"line blank", {{112, U("")}, {113, U("北")}}, {}, "最寄駅", U("北駅")},
        {"line and station blank", {}, {}, "最寄駅", U("駅")},
        {"station distance 0", {{115, U("0")}, {116, U("400")}}, {}, "最寄駅ｍ", 400.0},
        {"no nuisance", {{134, U("  ")}}, {}, "公害嫌悪", U("無")},
        {"no nuisance name", {}, {}, "施設名", U("")},
        {"business code 0", {}, {{22, U("0")}, {23, U("温泉街")}}, "営業種別", U("温泉街")},
        {"business code 9", {}, {{22, U("9")}, {23, U("温泉街")}}, "営業種別", U("")},
        {"business code with a blank", {}, {{22, U(" 1")}}, "営業種別", U("")},
        {"natural state 3", {}, {{20, U("3")}}, "自然的状態", U("低　地")},
        {"natural state 6", {}, {{20, U("6")}}, "自然的状態", U("")},
        {"readjustment 4", {}, {{21, U("4")}}, "土地区画", U("")},
        {"structure その他", {{27, U("9")}, {28, U("ＲＣ造")}}, {}, "対象構造", U("ＲＣ造")},
        {"level code without a row", {{142, U("7")}}, {}, "対象高低差区分", U("高低差")},
        {"level code without a row word", {{142, U("7")}}, {}, "対象高低差", U("")},
        {"code without a row", {{103, U("5")}}, {}, "道路方位", U("")},
        {"area B wins", {{137, U("300")}, {138, U("280")}, {139, U("10")}}, {}, "地積", 270.0},
        {"bus distance", {{120, U("90")}, {121, U("150")}}, {}, "最寄バス停ｍ", 90.0},
        {"appraiser blank", {{5, U("")}}, {}, "担当鑑定士", U("")},
    };
    // The database is not removed between cases, so each one after the first edits the row the
    // last one left. An expected empty word therefore also proves that the old word was cleared.
    for (const Case &c : cases) {
        ApoRegLot lot;
        // With number 0 the short name is "B2" alone, with no "-0" behind it.
        lot.lotNo = 0;
        lot.lotText = U("Ｂ２");
        lot.f0051 = c.f0051;
        lot.f00511 = c.f00511;
        writeLots({lot});
        ASSERT_TRUE(importRegister(U("Ｂ２"), 0).ok) << c.what;
        EXPECT_EQ(field(U("SI_201_H.MDB"), U("主テーブル"), U(c.field), key(U("Ｂ２"), 0)), c.expected) << c.what;
        EXPECT_EQ(field(U("SI_201_H.MDB"), U("主テーブル"), U("略称"), key(U("Ｂ２"), 0)), QVariant(U("B2"))) << c.what;
    }
}

// A second import edits the same row: fields it does not name keep their values, and "等高" leaves the
// level-difference word as it was.
TEST_F(ApoRegisterImportTest, ASecondImportEditsTheRowAndKeepsWhatItDoesNotName) {
    allMasters();
    ApoRegLot lot = fullLot();
    writeLots({lot});
    ASSERT_TRUE(importRegister().ok);
    setRegister("整理番号", 42.0);
    setRegister("用途区分", U("住宅地"));
    setRegister("緯度", 34.5);
    setRegister("標準高低差", U("以前の語"));
    // The one changed input. Without it the kept values below could also come from a second import
    // that wrote nothing.
    lot.f0051[9] = U("新所在");
    writeLots({lot});
    ASSERT_TRUE(importRegister().ok);
    EXPECT_EQ(reg("所在地番"), QVariant(U("新所在")));
    EXPECT_EQ(reg("整理番号"), QVariant(42.0));
    EXPECT_EQ(reg("用途区分"), QVariant(U("住宅地")));
    EXPECT_EQ(reg("緯度"), QVariant(34.5));
    EXPECT_EQ(reg("標準高低差"), QVariant(U("以前の語")));
    Database db;
    ASSERT_TRUE(DB_Open(db, LotWorkFolder() + U("/SI_201_H.MDB")));
    {
        // A count of 1 shows the second import found the row by its key and did not add another.
        Recordset rs = db.OpenRecordset(U("SELECT Count(*) FROM 主テーブル"), RecordsetType::Snapshot);
        EXPECT_EQ(rs.Value(0).toDouble(), 1.0);
    }
    DB_Close(db);
}

// Only the lot's line is written, under the name of the grid row of the same number; a missing file is told and
// nothing is written; municipality 0 does nothing.
TEST_F(ApoRegisterImportTest, TheScanWritesOnlyTheLotsLineAndMissingFilesAreTold) {
    ApoRegLot a, b, c;
    a.lotText = U("Ｘ");
    a.lotNo = 1;
    // The trailing blank must not stop the match with "Ａ１", nor end up in the stored key. Lot c
    // has the same number 3 but another text, so the number alone is not enough to match.
    b.lotText = U("Ａ１ ");
    b.f0051[9] = U("二行目");
    c.lotText = U("Ｙ");
    writeLots({a, b, c});
    // Set after writeLots(), which would otherwise put "北市" back. The name in the stored key comes
    // from this grid row, not from the title.
    grid.SetText(import_grid::Shiku, 2, U("南市 "));
    const ApoConvertResult r = importRegister();
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.written, 1);
    const LotKey southKey{201, U("南市"), U("Ａ１"), 0, 3};
    EXPECT_EQ(r.screenKey, southKey);
    EXPECT_EQ(field(U("SI_201_H.MDB"), U("主テーブル"), U("所在地番"), southKey), QVariant(U("二行目")));
    EXPECT_FALSE(field(U("SI_201_H.MDB"), U("主テーブル"), U("所在地番"), {201, U("北市"), U("Ｘ"), 0, 1}).isValid());

    EXPECT_TRUE(DATA_SI_02(staging(), LotWorkFolder(), grid, ApoLotArgs{0, U("Ａ１"), 0, 3}).ok);
    EXPECT_TRUE(boxes.isEmpty());

    QFile::remove(staging() + U("/00511.TXT"));
    // Removed so that its absence after the failed import proves no database was made.
    QFile::remove(LotWorkFolder() + U("/SI_201_H.MDB"));
    const ApoConvertResult missing = importRegister();
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(boxes, QStringList{U("標準宅地調書のファイル【00511.TXT】が存在しません！")});
    EXPECT_FALSE(QFile::exists(LotWorkFolder() + U("/SI_201_H.MDB")));
}

// The register writes every row of the lot, the decision only the first; each row read shows the status line.
// Without masters the looked-up words are empty and the import goes on; a missing 0051.TXT is told.
TEST_F(ApoRegisterImportTest, RegisterWritesEveryMatchingRowAndDecisionOnlyTheFirst) {
    ApoRegLot a = fullLot(), other, again = fullLot();
    other.lotText = U("Ｘ");
    again.f0051[9] = U("三行目");
    again.f00511[14] = U("70000");
    writeLots({a, other, again});
    // With another municipality name on row 3 the two matching lines get different keys. Under one
    // name the second would edit the row of the first, and the two writes could not be told apart.
    grid.SetText(import_grid::Shiku, 3, U("南市"));
    QStringList shown;
    const ApoStatusLine status = [&](const QString &s) { shown << s; };
    const ApoConvertResult r = DATA_SI_02(staging(), LotWorkFolder(), grid, ApoLotArgs{201, U("Ａ１"), 0, 3}, status);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.written, 2);
    // Three texts for two written rows: the status line is shown for the line that does not match
    // as well.
    EXPECT_EQ(shown, QStringList(3, U("ただ今、標準宅地調書取込中・・・")));
    const LotKey south{201, U("南市"), U("Ａ１"), 0, 3};
    // With several rows written, the key returned is that of the last one.
    EXPECT_EQ(r.screenKey, south);
    EXPECT_EQ(reg("所在地番"), QVariant(U("北市1-2")));
    EXPECT_EQ(field(U("SI_201_H.MDB"), U("主テーブル"), U("所在地番"), south), QVariant(U("三行目")));
    EXPECT_EQ(reg("担当鑑定士"), QVariant(U("")));
    EXPECT_EQ(reg("道路方位"), QVariant(U("")));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(U("|")).toStdString();

    shown.clear();
    const ApoConvertResult d = DATA_SI_09(staging(), LotWorkFolder(), grid, ApoLotArgs{201, U("Ａ１"), 0, 3}, status);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.written, 1);
    EXPECT_EQ(shown, QStringList{U("ただ今、鑑定評価額取込中・・・")});
    EXPECT_EQ(dec("標準価格"), QVariant(100000.0));
    EXPECT_FALSE(field(U("SI_09.MDB"), U("主テーブル"), U("標準価格"), south).isValid());

    QFile::remove(staging() + U("/0051.TXT"));
    EXPECT_FALSE(importRegister().ok);
    EXPECT_EQ(boxes, QStringList{U("標準宅地調書のファイル【0051.TXT】が存在しません！")});
}

// A lot whose 00511.TXT line is cut short is not written from half a row: told, nothing stored.
TEST_F(ApoRegisterImportTest, AShortLineOfTheLotIsToldAndNothingIsWritten) {
    ApoRegLot lot = fullLot();
    writeLots({lot});
    // Only 00511.TXT is replaced. Its single line splits into four empty columns, far short of the
    // prices the converter needs, while the other files stay whole.
    writeFile(U("data/0001/APOfficeData/00511.TXT"), ToCp932(U(",,,\r\n")));
    EXPECT_FALSE(importRegister().ok);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(U("00511.TXT"))) << boxes[0].toStdString();
    EXPECT_FALSE(reg("略称").isValid());
}

// Covers what the decision record is made of: prices copied from the files, a total worked out
// from them, sentences put together from clauses, and the summary row and screen keys that follow
// from the save.
TEST_F(ApoRegisterImportTest, DecisionRecordJoinsItsSentencesAndRefreshesTheSummary) {
    allMasters();
    ApoRegLot lot = fullLot();
    writeLots({lot});
    // An income record of the lot with a price: the income clause appears.
    {
        const QString p = LotWorkFolder() + U("/SI_06.MDB");
        Database made;
        // The income database is made and filled before the import, and closed at the end of the
        // block, so the converter finds 95000 and adds the ＄Ｓ clause.
        CreateDb_SI_06(1, p, made);
        Database db;
        ASSERT_TRUE(DB_Open(db, p));
        {
            Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
            rs.AddNew();
            WriteLotKey(rs, key());
            rs.SetValue(U("収益価格"), 95000.0);
            rs.Update();
        }
        DB_Close(db);
    }
    const ApoConvertResult r = importDecision();
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.written, 1);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(U("|")).toStdString();
    EXPECT_EQ(dec("標準価格"), QVariant(100000.0));
    EXPECT_EQ(dec("個性率"), QVariant(98.0));
    EXPECT_EQ(dec("鑑定価格"), QVariant(98000.0));
    // 98000 times 250 is 24500000 before rounding. No register has been imported in this test, so
    // the area of 250 has to come from the lot files.
    const double total = RoundByMethodName(98000.0 * 250, 3);
    EXPECT_EQ(dec("総額"), QVariant(total));
    EXPECT_EQ(
        dec("標準価格文章").toString(),
        U("以上により、比準価格 ＄Ｊ円/㎡ 収益価格 ＄Ｓ円/㎡ 公示価格を規準とした価格 ＄Ｏ円/㎡ が求められた。\r\n"
          "中段１中段２\r\n上記により、標準価格を ＄Ｈ円/㎡ と決定した。"));
    EXPECT_EQ(dec("鑑定価格文章").toString(), U("鑑定１鑑定２"));
    EXPECT_EQ(dec("個性率文章").toString(), U("個性１個性２"));
    // The summary row lies under the title's municipality.
    EXPECT_EQ(summary("標準価格"), QVariant(100000.0));
    // The summary must hold the same figures as the decision; a total rounded in two different
    // ways would show here.
    EXPECT_EQ(summary("総額"), QVariant(total));
    EXPECT_EQ(summary("鑑定価格"), QVariant(98000.0));
    // The decision screen opens on the lot written.
    EXPECT_EQ(ScreenKeys(U("SI_09")).value(U("標準宅地番号")), QVariant(r.screenKey.lotNo));
    EXPECT_EQ(ScreenKeys(U("SI_09")).value(U("標準宅地番号２")).toDouble(), r.screenKey.lotNo2);
}

// Without an income record and with the middle paragraph blank: no income clause, two line breaks in a row.
TEST_F(ApoRegisterImportTest, DecisionWithoutIncomeOrMiddleParagraph) {
    ApoRegLot lot;
    lot.f00701 = {{23, U("5")}};
    writeLots({lot});
    ASSERT_TRUE(importDecision().ok);
    // The test made no income database, so this file is one the converter created while looking
    // for an income price.
    EXPECT_TRUE(QFile::exists(LotWorkFolder() + U("/SI_06.MDB")));
    EXPECT_EQ(dec("標準価格文章").toString(), U("以上により、基準価格を比準とした価格 ＄Ｃ円/㎡ "
                                                "が求められた。\r\n\r\n上記により、標準価格を ＄Ｈ円/㎡ と決定した。"));

    // A missing 00702.TXT ends the converter quietly.
    QFile::remove(LotWorkFolder() + U("/SI_09.MDB"));
    // Unlike the register, which names a missing file in a box, the decision returns not ok
    // without a word. The earlier SI_09.MDB is already gone, so finding none afterwards means none
    // was made.
    QFile::remove(staging() + U("/00702.TXT"));
    EXPECT_FALSE(importDecision().ok);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_FALSE(QFile::exists(LotWorkFolder() + U("/SI_09.MDB")));
}

// A commit cut off after its first file leaves the decision and the summary both as they were.
TEST_F(ApoRegisterImportTest, AFailedCommitLeavesTheDecisionAndSummaryOld) {
    ApoRegLot lot = fullLot();
    writeLots({lot});
    ASSERT_TRUE(importDecision().ok);
    ASSERT_EQ(dec("標準価格"), QVariant(100000.0));

    lot.f00511[14] = U("120000");
    lot.f00511[15] = U("110000");
    writeLots({lot});
    // By the FileCommitted stage one file has already been replaced, so this is the point at which
    // the decision and the summary could come apart.
    SetUnitCommitObserver([](UnitCommitStage stage, size_t) {
        if (stage == UnitCommitStage::FileCommitted)
            throw std::runtime_error("cut off");
    });
    const ApoConvertResult r = importDecision();
    // Cleared before the results are read, so the throwing observer cannot fire again in a later
    // save.
    SetUnitCommitObserver({});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(boxes.size(), 1); // the error box
    EXPECT_EQ(dec("標準価格"), QVariant(100000.0));
    EXPECT_EQ(dec("鑑定価格"), QVariant(98000.0));
    EXPECT_EQ(summary("標準価格"), QVariant(100000.0));
    EXPECT_EQ(summary("鑑定価格"), QVariant(98000.0));
}

// Inside a save the import run holds, both converters join it: nothing is on disk until that save commits, and a
// failure is thrown to it.
TEST_F(ApoRegisterImportTest, InsideTheRunsSaveTheConvertersJoinIt) {
    writeLots({fullLot()});
    {
        // The block ends without Commit(), which drops everything both converters reported as
        // written.
        LotTransaction run;
        ASSERT_TRUE(importRegister().ok);
        ASSERT_TRUE(importDecision().ok);
    } // dropped uncommitted
    EXPECT_FALSE(reg("略称").isValid());
    EXPECT_FALSE(dec("標準価格").isValid());
    {
        LotTransaction run;
        ASSERT_TRUE(importRegister().ok);
        ASSERT_TRUE(importDecision().ok);
        ASSERT_TRUE(run.Commit());
    }
    EXPECT_EQ(reg("略称"), QVariant(U("A1-3")));
    EXPECT_EQ(dec("標準価格"), QVariant(100000.0));

    writeFile(U("data/0001/APOfficeData/00511.TXT"), ToCp932(U(",,,\r\n")));
    LotTransaction run;
    // Outside a save the same short line gives a result that is not ok. Here it throws, so the run
    // that owns the save cannot go on to commit half an import. The user is still told, and just
    // once.
    EXPECT_ANY_THROW(importRegister());
    EXPECT_EQ(boxes.size(), 1);
}

} // namespace
} // namespace doza::test
