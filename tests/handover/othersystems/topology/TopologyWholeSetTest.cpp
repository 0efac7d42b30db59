/*
 * Imports a complete topology set for lots A1 and B2 and checks what reaches the work files. The
 * first test runs the set once and reads back the title page, register, memo, sentence, income and
 * price summary records. The second imports the good set, then runs a bad sentence or income line
 * for A1 and compares the lot's rows before and after. A run is Begin on the set's file, then
 * ImportLot for one lot after another, with a MsgBoxResponder alive to answer message boxes. The
 * register entry is state shared between tests, so the fixture resets it on both sides of each
 * one.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "common/Rounding.h"
#include "common/SettingsRecord.h"
#include "handover/othersystems/topology/TopologyFixture.h"
#include "handover/othersystems/topology/TopologyImport.h"
#include "lots/RegisterStore.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/CodeMasters.h"

namespace doza::test {
namespace {

// A lot of district D1: its street-paving and water codes, price and owner as given.
QString wholeSetLot(const QString &lotNo, int id, const QString &paving, const QString &water, const QString &price,
                    const QString &owner) {
    // The id goes into both ＩＤ番号 and 地番, so B2 with id 2 is later expected at 本町2. The price goes
    // into both 価格 and 今回鑑定価格, while 前回価格 stays at 100000 for every lot.
    return TopoLine({{U("ＩＤ番号"), QString::number(id)},
                     {U("画地番号"), lotNo},
                     {U("適用地区"), U("D1")},
                     {U("町丁目字"), U("本町")},
                     {U("地番"), QString::number(id)},
                     {U("所有者"), owner},
                     {U("地積"), U("200.5")},
                     {U("用途地区"), U("33")},
                     {U("価格"), price},
                     {U("前回価格"), U("100000")},
                     {U("今回鑑定価格"), price},
                     {U("個性率標準化補正"), U("97")},
                     {U("座標Y"), U("350000000")},
                     {U("他街路条件名"), U("角")},
                     {U("街路条件１"), U("6.5")},
                     {U("街路条件２"), paving},
                     {U("交通接近条件１"), U("東駅")},
                     {U("交通接近条件１距離"), U("800")},
                     {U("交通接近条件２"), U("東停")},
                     {U("交通接近条件２距離"), U("120")},
                     {U("環境条件１"), water}});
}

// Adds the prefecture code table and the two-lot set to the topology environment; the helpers are
// static because they need nothing from the fixture.
class TopologyWholeSetTest : public TopoEnv {
protected:
    void SetUp() override {
        TopoEnv::SetUp();
        ResetRegisterEntry();
        gtSettings().CalcAreaChoice = 0;
        // mkpath builds the whole chain of folders and succeeds when it is already there, so the
        // code file has a folder to be created in.
        QDir().mkpath(QFileInfo(LotCodePath(LotCodePrefecture, 0)).path());
        EnsureLotCode(LotCodePrefecture, 0);
        Database codes = Database::OpenDatabase(LotCodePath(LotCodePrefecture, 0));
        // The appraiser lines carry just the number 34. This row supplies the name, and the title
        // page check expects both 34 and 広島県.
        codes.Execute(U("INSERT INTO 主テーブル (行番号, コード, 項目１) VALUES (1, 34, '広島県')"));
        codes.Close();
    }
    void TearDown() override {
        ResetRegisterEntry();
        TopoEnv::TearDown();
    }
    static TopoSet twoLots() {
        TopoSet set;
        // The codes are crossed on purpose of the checks: A1 has paving 1 and water 2, B2 the
        // reverse. Code 1 must read 舗装 for paving but 無 for water, so a mix-up of columns or label
        // lists shows.
        set.standard = {wholeSetLot(U("A1"), 1, U("1"), U("2"), U("105000"), U("甲野")),
                        wholeSetLot(U("B2"), 2, U("2"), U("1"), U("90000"), U("乙野"))};
        set.comparison = TopoD1Comparison();
        set.factors = TopoD1Factors();
        // The firm name holds a comma, and the title page must show 鈴木鑑定,本店 in one piece.
        set.appraisers = {TopoAppraiserLine(21, 34, U("鈴木 一郎"), U("鈴木鑑定,本店"), U("広島市中区"), 1),
                          TopoAppraiserLine(22, 34, U("佐藤"), U("佐藤鑑定"), U("呉市"), 1)};
        // Fields run in order: lot, average price, comparison price, then the texts. B2's cost
        // reason is a null string, and its 算定方法 in SI_07 must then not be 3, unlike A1's.
        set.sentences = {TopoSentenceRecord({U("A1"), U("1200"), U("1300"), U("比準,理由A"), U("原価A"), U("標準A"),
                                             U("鑑定A"), U("市場,A")}),
                         TopoSentenceRecord({U("B2"), U("900"), U("950"), U("比準B"), QString(), U("標準B"),
                                             U("鑑定B"), U("市場B")})};
        // Each pair is a field index and its text. A1 has method 1 and fills fields 4 to 13; B2
        // has method 2 and fills fields from 14 on. For A1, 1000 less 300 is 700, less 200 is 500,
        // and 333 at 0.05 is 6660. Field 26 is quoted because its text holds a comma.
        set.income = {TopoIncomeLine({{0, U("A1")}, {1, U("1")}, {4, U("1000")}, {5, U("300")}, {6, U("700")},
                                      {7, U("200")}, {8, U("500")}, {9, U("333")}, {11, U("0.05")}, {12, U("6660")},
                                      {13, U("66")}}),
                      TopoIncomeLine({{0, U("B2")}, {1, U("2")}, {14, U("北町")}, {21, U("0")}, {23, U("0.06")},
                                      {24, U("10000")}, {26, U("\"理由,一\"")}})};
        return set;
    }
    // Every row the import writes for the lot, by file and table.
    static std::map<QString, QVariantMap> lotRows(const LotKey &k) {
        std::map<QString, QVariantMap> rows;
        for (const char16_t *f : {u"SI_007_H.MDB", u"SI_007_M.MDB", u"SI_04.MDB", u"SI_05.MDB", u"SI_06.MDB",
                                  u"SI_07.MDB", u"SI_09.MDB", u"SI_00.MDB"})
            rows[QString::fromUtf16(f)] = lotRow(QString::fromUtf16(f), k);
        // The second table of the same file needs a key of its own; under the plain file name it
        // would replace the main table's row.
        rows[U("SI_007_H.MDB/サブテーブル")] = lotRow(U("SI_007_H.MDB"), k, U("サブテーブル"));
        return rows;
    }
    // ASSERT_TRUE needs a function returning void and leaves just this helper, so after a failed
    // Begin the calling test still goes on to its own checks.
    static void importAll(const QString &file) {
        MsgBoxResponder boxes; // the set is whole: no box
        TopologyRun run;
        // The second argument matches the number of lots imported afterwards: 2 here, 1 in the
        // failing cases below.
        ASSERT_TRUE(run.Begin(file, 2));
        EXPECT_EQ(run.ImportLot(key(U("A1"))), TopologyRun::LotResult::Imported);
        EXPECT_EQ(run.ImportLot(key(U("B2"))), TopologyRun::LotResult::Imported);
    }
};

TEST_F(TopologyWholeSetTest, EveryFileOfTheSetReachesTheWorkFile) {
    importAll(writeSet(twoLots()));
    // B2 was imported last, so the register entry is left on B2, not on A1.
    EXPECT_EQ(registerEntry().registerKey, key(U("B2")));

    // The title page's appraisers, then the register with the condition codes as the staged labels.
    Database title;
    ASSERT_TRUE(DB_OpenReadOnly(title, LotFilePath(U("SI_01.MDB"))));
    Recordset page = title.OpenRecordset(U("SELECT * FROM 主テーブル WHERE 頁番号 = 1"), RecordsetType::Snapshot);
    ASSERT_FALSE(page.IsEOF());
    // Both appraiser lines land on the one page row: number 21 gives the firm, address, 氏名№ and
    // 氏名, number 22 just 氏名№２ and 氏名２.
    const std::pair<const char *, QVariant> titleFields[] = {
        {"県コード№", 34.0},      {"県コード", U("広島県")},     {"住所", U("広島市中区")},
        {"名称", U("鈴木鑑定,本店")}, {"資格", U("不動産鑑定士")}, {"氏名№", 21.0},
        {"氏名", U("鈴木 一郎")},  {"氏名№２", 22.0},           {"氏名２", U("佐藤")},
        {"市区町村コード№", 7.0}};
    for (const auto &[field, value] : titleFields)
        EXPECT_EQ(page.Value(U(field)), value) << field;
    page.Close();
    DB_Close(title);

    // Each entry names a lot, a register field and the value it must hold. 座標Y 350000000 is
    // expected as a 緯度 of 35.0, that is divided by 10,000,000, and 所在地番 joins 町丁目字 and 地番, 本町 and
    // 2.
    const struct {
        const char *lot, *field;
        QVariant value;
    } registerFields[] = {
        {"A1", "道路舗装", U("舗装")},   {"B2", "道路舗装", U("未舗装")}, {"A1", "上水道", U("有")},
        {"B2", "上水道", U("無")},       {"A1", "道路幅員", 6.5},        {"A1", "最寄駅", U("東駅")},
        {"A1", "最寄駅ｍ", 800.0},       {"A1", "最寄バス停", U("東停")}, {"A1", "最寄バス停ｍ", 120.0},
        {"B2", "所有者名", U("乙野")},   {"A1", "担当鑑定士№", 21.0},   {"A1", "担当鑑定士", U("鈴木 一郎")},
        {"A1", "予備文字", U("普通住宅地区")}, {"A1", "緯度", 35.0},    {"B2", "所在地番", U("本町2")}};
    for (const auto &c : registerFields)
        EXPECT_EQ(lotRow(U("SI_007_H.MDB"), key(U(c.lot))).value(U(c.field)), c.value) << c.lot << " " << c.field;
    // 他街路条件名 is looked for in the register's second table, which is why lotRow gets a table name
    // here.
    EXPECT_EQ(lotRow(U("SI_007_H.MDB"), key(U("A1")), U("サブテーブル")).value(U("街路その他")), U("角"));

    const QVariantMap memo = lotRow(U("SI_007_M.MDB"), key(U("A1")));
    EXPECT_EQ(memo.value(U("今回標準価格A")), 105000.0);
    // The price of 105000 against the 前回価格 of 100000 makes 105.0 in percent.
    EXPECT_EQ(memo.value(U("率1")), 105.0);
    EXPECT_EQ(lotRow(U("SI_04.MDB"), key(U("A1"))).value(U("位置")), 1.0);
    EXPECT_EQ(lotRow(U("SI_04.MDB"), key(U("B2"))).value(U("位置")), 2.0);

    // Sentences.
    const QVariantMap salesA = lotRow(U("SI_05.MDB"), key(U("A1")));
    EXPECT_EQ(salesA.value(U("平均価格")).toDouble(), 1200);
    EXPECT_EQ(salesA.value(U("比準価格")).toDouble(), 1300);
    EXPECT_EQ(salesA.value(U("理由")), U("比準,理由A"));
    EXPECT_EQ(lotRow(U("SI_07.MDB"), key(U("A1"))).value(U("理由")), U("原価A"));
    EXPECT_EQ(lotRow(U("SI_07.MDB"), key(U("A1"))).value(U("算定方法")).toDouble(), 3);
    EXPECT_NE(lotRow(U("SI_07.MDB"), key(U("B2"))).value(U("算定方法")).toDouble(), 3); // no cost reason
    const QVariantMap decA = lotRow(U("SI_09.MDB"), key(U("A1")));
    EXPECT_EQ(decA.value(U("市場の特性")), U("市場,A"));
    EXPECT_EQ(lotRow(U("SI_09.MDB"), key(U("B2"))).value(U("市場の特性")), U("市場B"));
    EXPECT_EQ(decA.value(U("標準価格文章")), U("標準A"));
    EXPECT_EQ(decA.value(U("鑑定価格文章")), U("鑑定A"));
    EXPECT_EQ(decA.value(U("標準価格")), 105000.0); // the standard-lot step's, not the sentence's 標準宅地価格
    // The 97 is the 個性率標準化補正 of the lot's own line, carried over as text.
    EXPECT_EQ(decA.value(U("個性率文章")), U("旧個性率:97"));

    // Income: A1 by the direct method, B2 by the indirect one; the area is the register's, written in the same
    // save.
    const QVariantMap incomeA = lotRow(U("SI_06.MDB"), key(U("A1")));
    EXPECT_EQ(incomeA.value(U("算定方法")).toDouble(), 1);
    EXPECT_EQ(incomeA.value(U("直総収益")).toDouble(), 1000);
    // The rate is not a field of the income line as written above: 333 over the 500 of field 8
    // gives 0.666. A division need not hit the literal exactly, hence the comparison with
    // floating-point tolerance.
    EXPECT_DOUBLE_EQ(incomeA.value(U("直純収益率")).toDouble(), 0.666);
    // This equals field 13 of the line, 66, and not the 6660 of field 12.
    EXPECT_EQ(incomeA.value(U("収益価格")).toDouble(), 66);
    EXPECT_EQ(incomeA.value(U("地積")).toDouble(), 200.5);
    const QVariantMap incomeB = lotRow(U("SI_06.MDB"), key(U("B2")));
    EXPECT_EQ(incomeB.value(U("算定方法")).toDouble(), 2);
    EXPECT_EQ(incomeB.value(U("間所在")), U("北町"));
    EXPECT_EQ(incomeB.value(U("間地域印")).toDouble(), 1);
    // For the indirect method the price is that of field 24.
    EXPECT_EQ(incomeB.value(U("収益価格")).toDouble(), 10000);
    EXPECT_EQ(incomeB.value(U("地積")).toDouble(), 200.5);

    // The price summary gathers the lot's records.
    const QVariantMap sumA = lotRow(U("SI_00.MDB"), key(U("A1")));
    EXPECT_EQ(sumA.value(U("比準価格")).toDouble(), 1300);
    EXPECT_EQ(sumA.value(U("収益価格")).toDouble(), 66);
    EXPECT_EQ(sumA.value(U("標準価格")).toDouble(), 105000);
    EXPECT_EQ(sumA.value(U("鑑定価格")).toDouble(), 105000);
    // Appraised and standard price are both 105000, so their ratio in percent is 100; the 97 of
    // the lot line does not enter here.
    EXPECT_EQ(sumA.value(U("個性率")).toDouble(), 100);
    // 105000 times 200.5 is 21,052,500 before rounding. The expected value goes through the same
    // rounding function, so the check follows that function's rules.
    EXPECT_EQ(sumA.value(U("総額")).toDouble(), RoundByMethodName(105000.0 * 200.5, 3));
    // The summary must take B2's price from the indirect method just as it takes A1's from the
    // direct one.
    EXPECT_EQ(lotRow(U("SI_00.MDB"), key(U("B2"))).value(U("収益価格")).toDouble(), 10000);
}

// The first case fails on a sentence price that is text, the second on an income line of three
// fields whose sentence is good. In both, the new register data are valid, so old values can
// survive just by the lot being kept back as a whole.
TEST_F(TopologyWholeSetTest, ALotWhoseSentenceOrIncomeStepFailsKeepsAllItsFiles) {
    importAll(writeSet(twoLots()));
    const struct {
        const char *name;
        QString sentence, income;
        const char16_t *told;
    } cases[] = {
        {"sentence price not a number",
         TopoSentenceRecord({U("A1"), U("1"), U("千円"), U("新"), U("新"), U("新"), U("新"), U("新")}),
         TopoIncomeLine({{0, U("A1")}, {1, U("3")}, {26, U("新")}}), u"文書登録の取り込みに失敗しました。 ｴﾗｰ内容："},
        {"short income line", TopoSentenceRecord({U("A1"), U("1"), U("2"), U("新"), U("新"), U("新"), U("新"), U("新")}),
         U("A1,3,2"), u"収益価格の取り込みに失敗しました。 ｴﾗｰ内容："},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case. As a failing case must change nothing, the second one starts
        // from the same rows as the first.
        const std::map<QString, QVariantMap> before = lotRows(key(U("A1")));
        TopoSet set = twoLots();
        // Codes, price and owner all differ from the first import, 80000 against 105000 for
        // instance, so a single record that slipped through would make the comparison fail.
        set.standard = {wholeSetLot(U("A1"), 1, U("2"), U("1"), U("80000"), U("丙野"))};
        set.sentences = {c.sentence};
        set.income = {c.income};
        const QString file = WriteTopoSet(path(QStringLiteral("set2")), set);
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QString::fromUtf16(c.told));
        TopologyRun run;
        ASSERT_TRUE(run.Begin(file, 1));
        // The failure is told in the box and thrown on to the caller as well; the test needs both.
        EXPECT_THROW(run.ImportLot(key(U("A1"))), std::exception);
        EXPECT_TRUE(boxes.allAnswered());
        const std::map<QString, QVariantMap> after = lotRows(key(U("A1")));
        for (const auto &[file, row] : before) {
            // Without this check two empty rows would compare equal, and the test would pass with
            // nothing stored at all.
            EXPECT_FALSE(row.isEmpty()) << file.toStdString();
            EXPECT_EQ(after.at(file), row) << file.toStdString();
        }
    }
}

} // namespace
} // namespace doza::test
