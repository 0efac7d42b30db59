/*
 * Runs whole lots from a topology text set into the work folder's files and reads the rows back. A
 * TopologyRun is begun once for a standard-lot file, which checks the file's width and the
 * presence of the rest of the set, and then imports lots one by one by key. One lot touches the
 * register, its text table, the memo prices, the decision, the lot tree and SI_00. The tests fix
 * the conversions, what a second import keeps, and that a failing step undoes the lot in all of
 * those files.
 */
#include <gtest/gtest.h>

#include "common/Rounding.h"
#include "handover/othersystems/topology/TopologyFixture.h"
#include "handover/othersystems/topology/TopologyImport.h"
#include "lots/RegisterStore.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/LotTreeDbs.h"

namespace doza::test {
namespace {

// Values go by column heading, so a test changes one by its name. Texts carry blanks on purpose to
// show the trimming, and "200.5㎡" has to be read as 200.5.
TopoValues fullTopoLot() {
    return {{U("ＩＤ番号"), U("12")},
            {U("画地番号"), U(" A1 ")},
            {U("適用地区"), U("D1")},
            {U("町丁目字"), U(" 本町 ")},
            {U("地番"), U(" 3-1 ")},
            {U("住居表示"), U(" 本町1-2 ")},
            {U("所有者"), U(" 甲野 ")},
            {U("地積"), U("200.5㎡")},
            {U("近隣地域範囲"), U(" 北へ ")},
            {U("接面方位"), U("5")},
            {U("用途地区"), U("12")},
            {U("地目"), U("本町通")},
            {U("価格"), U("105,000")}, // a thousands separator ends the number
            {U("前回価格"), U("100000")},
            {U("今回鑑定価格"), U("105000")},
            {U("前回鑑定価格"), U("0")},
            {U("個性率標準化補正"), U("98.5")},
            {U("公害施設名"), U("工場")},
            {U("指定建ぺい率"), U("60")},
            {U("指定容積率"), U("200")},
            {U("標準規模"), U("180")},
            {U("標準間口"), U("12")},
            {U("標準奥行"), U("15")},
            {U("標準形状"), U("3")},
            {U("標準高低差区分"), U("2")},
            {U("標準接面高低差１"), U("0.5")},
            {U("標準接面関係"), U("6")},
            {U("標準的使用"), U("戸建住宅")},
            {U("間口"), U("10")},
            {U("奥行"), U("20")},
            {U("高低差区分"), U("1")},
            {U("画地の形状"), U("9")},
            {U("接面関係"), U("1")},
            {U("利用現況"), U("住宅")},
            {U("最有効使用"), U("住宅地")},
            {U("座標Y"), U("350000000")},
            {U("座標X"), U("1397000000")},
            {U("他街路条件名"), U("角")},
            {U("他画地条件名"), U("崖")},
            {U("街路条件１"), U("6.5")},
            {U("街路条件２"), U("1")},
            {U("交通接近条件１"), U("東駅")},
            {U("交通接近条件１距離"), U("800")},
            {U("交通接近条件２"), U("東停")},
            {U("交通接近条件２距離"), U("120")},
            {U("環境条件１"), U("2")}};
}

class TopologyImportTest : public TopoEnv {
protected:
    // The imported lot's key stays in the shared register entry, so it is cleared before and after
    // each test.
    void SetUp() override {
        TopoEnv::SetUp();
        ResetRegisterEntry();
    }
    void TearDown() override {
        ResetRegisterEntry();
        TopoEnv::TearDown();
    }
    // A run over the file with the real steps, or a stand-in income step that fails (the run's own handling).
    std::unique_ptr<TopologyRun> begin(const QString &file, int rows, bool incomeFails = false) {
        // The income step is replaced before Begin. Begin is checked with EXPECT, which doesn't
        // return, so the caller gets the run even when Begin failed.
        auto run = std::make_unique<TopologyRun>();
        if (incomeFails)
            run->steps.income = [](const LotKey &, const QString &) { return false; };
        EXPECT_TRUE(run->Begin(file, rows));
        return run;
    }
};

TEST_F(TopologyImportTest, ALotReachesRegisterMemoPricesTreeAndDecision) {
    writeOtherFiles();
    TopoValues other = fullTopoLot();
    other[U("画地番号")] = U("B2");
    other[U("適用地区")] = U("D9"); // no factor row: no labels, direct columns still stored
    other[U("前回価格")] = U("0");
    const QString file = writeStandard({TopoLine(fullTopoLot()), TopoLine(other)});
    MsgBoxResponder boxes; // no question: the set is complete
    // The responder has no answers announced, so a box raised from Begin or from either import is
    // unexpected.
    auto run = begin(file, 2);
    EXPECT_EQ(run->ImportLot(key(U("A1"))), TopologyRun::LotResult::Imported);
    EXPECT_EQ(run->ImportLot(key(U("B2"))), TopologyRun::LotResult::Imported);
    // The entry follows the import and ends on the last lot.
    EXPECT_EQ(registerEntry().registerKey, key(U("B2")));

    const QVariantMap r = lotRow(U("SI_007_H.MDB"), key(U("A1")));
    // Several values are derived. 用途地区 12 gives the name, the class number 2 and the short text
    // 高商. 町丁目字 and 地番 are trimmed and joined to 本町3-1. A facility name by itself sets 公害嫌悪 to 1 有.
    // 対象規模 repeats the lot's area. Coordinates are divided by 10,000,000, so 350000000 becomes
    // 35.0. Shape code 9 has no text and leaves the field empty.
    const std::pair<const char *, QVariant> expected[] = {
        {"略称", U("A1")},          {"整理番号", 12.0},          {"予備文字", U("高度商業地区Ⅱ")},
        {"用途区分№", 2.0},        {"用途区分", U("高商")},     {"担当鑑定士№", 17.0},
        {"担当鑑定士", U("山田")},  {"所在地番", U("本町3-1")},  {"住居表示", U("本町1-2")},
        {"所有者名", U("甲野")},    {"地積", 200.5},             {"近隣地域", U("北へ")},
        {"道路方位", U("南東")},    {"道路幅員", 6.5},           {"道路舗装", U("舗装")},
        {"路線名", U("本町通")},    {"最寄駅", U("東駅")},       {"最寄駅ｍ", 800.0},
        {"最寄バス停", U("東停")},  {"最寄バス停ｍ", 120.0},     {"上水道", U("有")},
        {"施設名", U("工場")},      {"公害嫌悪№", 1.0},          {"公害嫌悪", U("有")},
        {"指定容積率", 200.0},      {"標準形状", U("長方形")},   {"標準高低差区分№", 2.0},
        {"標準高低差区分", U("高低差")}, {"標準高低差", U("高")}, {"標準高低差１", 0.5},
        {"標準接面関係", U("中間画地")}, {"標準標準的使用", U("戸建住宅")}, {"対象規模", 200.5},
        {"対象高低差区分№", 1.0},  {"対象高低差区分", U("等　高")}, {"対象高低差", QString()},
        {"対象形状", QString()},    {"対象接面関係", U("角地")}, {"対象最有効使用", U("住宅地")},
        {"緯度", 35.0},             {"経度", 139.7}};
    for (const auto &[field, value] : expected)
        EXPECT_EQ(r.value(U(field)), value) << field;

    // Condition slots get their meaning from the district's factor row. D9 has none, so 道路幅員 stays
    // 0 although the slot holds 6.5, and the station name stays empty. Address and latitude come
    // from fixed columns and are stored all the same.
    const QVariantMap b = lotRow(U("SI_007_H.MDB"), key(U("B2")));
    EXPECT_EQ(b.value(U("道路舗装")), QString());
    EXPECT_EQ(b.value(U("最寄駅")), QString());
    EXPECT_EQ(b.value(U("道路幅員")), 0.0);
    EXPECT_EQ(b.value(U("所在地番")), U("本町3-1"));
    EXPECT_EQ(b.value(U("緯度")), 35.0);

    const QVariantMap sub = lotRow(U("SI_007_H.MDB"), key(U("A1")), U("サブテーブル"));
    EXPECT_EQ(sub.value(U("街路その他")), U("角"));
    EXPECT_EQ(sub.value(U("対象その他")), U("崖"));

    const QVariantMap memo = lotRow(U("SI_007_M.MDB"), key(U("A1")));
    // "105,000" is read up to the comma, hence 105 and not 105000.
    EXPECT_EQ(memo.value(U("今回標準価格A")), 105.0);
    const QVariantMap memoB = lotRow(U("SI_007_M.MDB"), key(U("B2")));
    // B2 has a previous price of 0, and A1 a previous appraisal price of 0. In both cases there is
    // nothing to divide by, and the rate is stored as 0.
    EXPECT_EQ(memoB.value(U("率1")), 0.0);
    EXPECT_EQ(memo.value(U("率2")), 0.0);

    const QVariantMap dec = lotRow(U("SI_09.MDB"), key(U("A1")));
    // A new decision row starts with an individuality rate of 100. The file's 98.5 doesn't go into
    // the rate but is kept as text beside it.
    EXPECT_EQ(dec.value(U("個性率")), 100.0);
    EXPECT_EQ(dec.value(U("個性率文章")), U("旧個性率:98.5"));
    EXPECT_EQ(dec.value(U("鑑定価格")), 105000.0);
    // The total is the appraisal price times the area before rounding: 105000 × 200.5 =
    // 21,052,500.
    EXPECT_EQ(dec.value(U("総額")), RoundByMethodName(105000.0 * 200.5, 3));

    // Lots enter the tree in the order they are imported, so A1 takes position 1 and B2 position
    // 2.
    EXPECT_EQ(lotRow(U("SI_04.MDB"), key(U("A1"))).value(U("位置")), 1.0);
    EXPECT_EQ(lotRow(U("SI_04.MDB"), key(U("B2"))).value(U("位置")), 2.0);
    EXPECT_EQ(lotRow(U("SI_04.MDB"), key(U("B2"))).value(U("親")), 1.0);
    EXPECT_FALSE(lotRow(U("SI_00.MDB"), key(U("A1"))).isEmpty());
}

// Every condition field reads its own slot: a label names the slot, the code and the district it came from.
TEST_F(TopologyImportTest, EachConditionFieldReadsItsOwnSlot) {
    // Maps a factor name to the slot that carries it. The lambdas below hold this map by
    // reference, and it is declared before the run so that it outlives it.
    const std::map<QString, QString> slots = {
        {U("舗装の状態"), U("街路条件２")},       {U("道路の種類"), U("街路条件３")},
        {U("系統・連続性"), U("街路条件４")},     {U("最寄りバス停への距離"), U("交通接近条件２")},
        {U("圏域の中心"), U("交通接近条件３")},   {U("商業中心への接近性"), U("交通接近条件４")},
        {U("幹線道路への距離"), U("交通接近条件５")}, {U("公共施設への接近性"), U("交通接近条件６")},
        {U("上水道"), U("環境条件１")},           {U("下水道"), U("環境条件２")},
        {U("都市ガス"), U("環境条件３")},         {U("自然的状態"), U("環境条件４")},
        {U("区画整理・再開発等"), U("環境条件５")}, {U("営業の種別"), U("環境条件６")},
        {U("区域区分"), U("行政的条件１")},       {U("用途地域"), U("行政的条件２")},
        {U("基準容積率"), U("行政的条件３")},     {U("防火規制"), U("行政的条件４")}};
    TopoValues v = fullTopoLot();
    // The map is walked in key order, which gives each slot a different code from 1 to 18. A field
    // that read a neighbour's slot would therefore show the wrong number.
    int code = 0;
    for (const auto &[factor, slot] : slots)
        v[slot] = QString::number(++code);
    // The headings use full-width digits, so the digit is picked from this string: i = 2 takes
    // index 0, which is ２, and sets 交通接近条件２距離 to 200.
    const QString wide = U("２３４５６");
    for (int i = 2; i <= 6; ++i)
        v[U("交通接近条件") + wide[i - 2] + U("距離")] = QString::number(i * 100);
    // Level differences that fullTopoLot leaves out, with distinct values so that a swap between
    // standard and subject lot, or between first and second, shows up.
    v[U("標準接面高低差２")] = U("0.7");
    v[U("接面高低差１")] = U("1.5");
    v[U("接面高低差２")] = U("2.5");
    writeOtherFiles();
    const QString file = writeStandard({TopoLine(v)});
    TopologyRun run;
    // Replaces the lookups that would otherwise come from the set's comparison and factor files.
    // The first gives the slot of a factor, or an empty string for one that isn't in the map. The
    // second spells its three arguments into the label instead of translating the code.
    run.lookupsFor = [&slots](Database &) {
        return TopologyLookups{[&slots](const QString &factor, const QString &) {
                                   const auto it = slots.find(factor);
                                   return it == slots.end() ? QString() : it->second;
                               },
                               [](const QString &district, const QString &slot, const QString &c) {
                                   return slot + U("=") + c + U("@") + district;
                               }};
    };
    ASSERT_TRUE(run.Begin(file, 1));
    ASSERT_EQ(run.ImportLot(key(U("A1"))), TopologyRun::LotResult::Imported);
    const QVariantMap r = lotRow(U("SI_007_H.MDB"), key(U("A1")));
    // Builds the label a field must hold if it asked for the right factor, passed on that slot's
    // code and named the lot's district. 上水道 sorts first and gets code 1, so its label is
    // 環境条件１=1@D1.
    const auto label = [&](const char16_t *factor) {
        const QString slot = slots.at(QString::fromUtf16(factor));
        return QVariant(slot + U("=") + v[slot] + U("@D1"));
    };
    // Three kinds of field are mixed here. Coded conditions hold the label. Names of stops,
    // centres and roads hold the slot's raw value, with the distance from the matching 距離 column.
    // 基準容積率 is the raw value read as a number. 交通その他２ has no slot and stays empty.
    const std::pair<const char *, QVariant> expected[] = {
        {"道路舗装", label(u"舗装の状態")},   {"道路種別", label(u"道路の種類")},
        {"道路系統", label(u"系統・連続性")}, {"最寄バス停", v[U("交通接近条件２")]},
        {"最寄バス停ｍ", 200.0},              {"圏域中心", v[U("交通接近条件３")]},
        {"圏域中心ｍ", 300.0},                {"商業中心", v[U("交通接近条件４")]},
        {"商業中心ｍ", 400.0},                {"幹線道路", v[U("交通接近条件５")]},
        {"幹線道路ｍ", 500.0},                {"交通その他１", v[U("交通接近条件６")]},
        {"交通その他１ｍ", 600.0},            {"交通その他２", QString()},
        {"上水道", label(u"上水道")},         {"下水道", label(u"下水道")},
        {"都市ガス", label(u"都市ガス")},     {"自然的状態", label(u"自然的状態")},
        {"土地区画", label(u"区画整理・再開発等")}, {"営業種別", label(u"営業の種別")},
        {"区域", label(u"区域区分")},         {"用途地域", label(u"用途地域")},
        {"基準容積率", v[U("行政的条件３")].toDouble()}, {"防火規制", label(u"防火規制")},
        {"指定建ぺい率", 60.0},               {"標準規模", 180.0},
        {"標準間口", 12.0},                   {"標準奥行", 15.0},
        {"標準高低差２", 0.7},                {"対象間口", 10.0},
        {"対象奥行", 20.0},                   {"対象高低差１", 1.5},
        {"対象高低差２", 2.5},                {"対象利用現況", U("住宅")}};
    for (const auto &[field, value] : expected)
        EXPECT_EQ(r.value(U(field)), value) << field;
}

TEST_F(TopologyImportTest, ARateOfTheFilesPrices) {
    TopoValues v = fullTopoLot();
    // Overrides the price with the thousands separator, which would be read as 105. The rate is
    // then 105000 / 100000 × 100 = 105, measured against 前回価格.
    v[U("価格")] = U("105000");
    writeOtherFiles();
    auto run = begin(writeStandard({TopoLine(v)}), 1);
    run->ImportLot(key(U("A1")));
    EXPECT_EQ(lotRow(U("SI_007_M.MDB"), key(U("A1"))).value(U("率1")), 105.0);
}

TEST_F(TopologyImportTest, ImportingAgainUpdatesTheSameRowsAndKeepsTreePlaceAndIndividuality) {
    writeOtherFiles();
    // A lot already in the tree as the third parent, with an individuality rate of 98.
    PutLotRow(U("SI_04.MDB"), &CreateDb_SI_04, key(U("A1")), {{U("親"), 1.0}, {U("位置"), 3.0}});
    // A second lot at position 5 makes a move visible: an import that appended A1 again would put
    // it behind Z9 rather than leave it at 3.
    PutLotRow(U("SI_04.MDB"), &CreateDb_SI_04, key(U("Z9")), {{U("親"), 1.0}, {U("位置"), 5.0}});
    const QString file = writeStandard({TopoLine(fullTopoLot())});
    for (int pass = 0; pass < 2; ++pass) {
        auto run = begin(file, 1);
        run->ImportLot(key(U("A1")));
        // Between the passes the rate is changed as a user's edit would change it. The update has
        // no WHERE clause, which is fine while the table holds the single row of A1.
        if (pass == 0) {
            Database db;
            ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_09.MDB"))));
            db.Execute(QStringLiteral("UPDATE 主テーブル SET 個性率 = 98"));
            DB_Close(db);
        }
    }
    EXPECT_EQ(rowCount(U("SI_007_H.MDB")), 1);
    EXPECT_EQ(rowCount(U("SI_007_H.MDB"), U("サブテーブル")), 1);
    EXPECT_EQ(rowCount(U("SI_007_M.MDB")), 1);
    EXPECT_EQ(rowCount(U("SI_09.MDB")), 1);
    // The two rows are the seeded A1 and Z9, so neither pass added one.
    EXPECT_EQ(rowCount(U("SI_04.MDB")), 2);
    EXPECT_EQ(lotRow(U("SI_04.MDB"), key(U("A1"))).value(U("位置")), 3.0);
    // The second pass keeps the edited 98 instead of going back to 100, while the text beside it
    // is still the one from the file.
    EXPECT_EQ(lotRow(U("SI_09.MDB"), key(U("A1"))).value(U("個性率")), 98.0);
    EXPECT_EQ(lotRow(U("SI_09.MDB"), key(U("A1"))).value(U("個性率文章")), U("旧個性率:98.5"));
}

TEST_F(TopologyImportTest, AFailingStepLeavesTheWholeLotAsItWas) {
    writeOtherFiles();
    const QString file = writeStandard({TopoLine(fullTopoLot())});
    // The temporary run is destroyed at the end of this statement, before the second writeStandard
    // call writes to the same path.
    begin(file, 1)->ImportLot(key(U("A1")));

    // Owner and price differ from the first import, so a step that was saved in spite of the
    // failure would show 乙野 or a changed price below.
    TopoValues changed = fullTopoLot();
    changed[U("所有者")] = U("乙野");
    changed[U("価格")] = U("90000");
    changed[U("画地番号")] = U("A1");
    const QString file2 = writeStandard({TopoLine(changed)});
    auto run = begin(file2, 1, /*incomeFails=*/true);
    // The income step returns false and ImportLot turns that into an exception. The register, memo
    // and decision rows must then still hold the values of the first import.
    EXPECT_THROW(run->ImportLot(key(U("A1"))), std::exception);
    EXPECT_EQ(lotRow(U("SI_007_H.MDB"), key(U("A1"))).value(U("所有者名")), U("甲野"));
    EXPECT_EQ(lotRow(U("SI_007_M.MDB"), key(U("A1"))).value(U("今回標準価格A")), 105.0);
    EXPECT_EQ(lotRow(U("SI_09.MDB"), key(U("A1"))).value(U("標準価格")), 105.0);

    // A new lot that fails leaves no trace in any file.
    TopoValues fresh = fullTopoLot();
    fresh[U("画地番号")] = U("N1");
    auto run2 = begin(writeStandard({TopoLine(fresh)}), 1, true);
    EXPECT_THROW(run2->ImportLot(key(U("N1"))), std::exception);
    // These are the five files that a successful import adds a row to. lotRow also returns an
    // empty map when the file itself doesn't exist, so either outcome passes.
    for (const char16_t *f : {u"SI_007_H.MDB", u"SI_007_M.MDB", u"SI_04.MDB", u"SI_09.MDB", u"SI_00.MDB"})
        EXPECT_TRUE(lotRow(U(f), key(U("N1"))).isEmpty()) << QString::fromUtf16(f).toStdString();
}

TEST_F(TopologyImportTest, NothingIsWrittenWithoutAMunicipalityOrForALotTheFileLacks) {
    writeOtherFiles();
    auto run = begin(writeStandard({TopoLine(fullTopoLot())}), 1);
    // The file does have a lot A1, so the refusal comes from municipality number 0 alone, and no
    // register file named after that number may appear.
    EXPECT_EQ(run->ImportLot(LotKey::FromInputs(0, QString(), U("A1"), 0, 0)),
              TopologyRun::LotResult::NoMunicipality);
    EXPECT_FALSE(FileExists(LotFilePath(U("SI_000_H.MDB"))));
    EXPECT_EQ(run->ImportLot(key(U("Q7"))), TopologyRun::LotResult::NotInFile);
    EXPECT_TRUE(lotRow(U("SI_007_H.MDB"), key(U("Q7"))).isEmpty());
    // Refused lots must not become the current register entry either.
    EXPECT_EQ(registerEntry().registerKey, LotKey{});
}

TEST_F(TopologyImportTest, AHeadingLineOfAnotherWidthIsRefused) {
    writeOtherFiles();
    for (int width : {207, 200}) {
        // Heading and record are written at the same width, so the two agree with each other and
        // it is the width itself that Begin refuses. It does so with a plain message, and the
        // caller gets false and must not import.
        const QString file = writeStandard({TopoLine(fullTopoLot(), width)}, width);
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("標準宅地ファイルの形式(項目数)が間違っています"));
        TopologyRun run;
        EXPECT_FALSE(run.Begin(file, 1)) << width;
        EXPECT_TRUE(boxes.allAnswered()) << width;
    }
}

TEST_F(TopologyImportTest, MissingSetFilesAreAskedAbout) {
    const QString file = writeStandard({TopoLine(fullTopoLot())});
    // A file that holds nothing but a heading line counts as present, so 要因名 is absent from the
    // list of missing files.
    writeSetFile(U("市要因名.txt"), {QStringLiteral("\"h\"")});
    EXPECT_EQ(MissingTopologyFiles(file),
              QStringList({U("*比準表.txt"), U("*評価員.txt"), U("*文書登録.txt"), U("*収益価格.txt")}));
    {
        MsgBoxResponder boxes;
        // The question lists the missing patterns one per line in the same order as
        // MissingTopologyFiles gives them. Cancel makes Begin return false.
        boxes.answer(vbCancel, U("*比準表.txt\n*評価員.txt\n*文書登録.txt\n*収益価格.txt\nが存在しません。\n\nこのまま実行しますか？"));
        TopologyRun run;
        EXPECT_FALSE(run.Begin(file, 1));
        ASSERT_EQ(boxes.calls().size(), 1u);
        // The second button, Cancel, is the default, so pressing Enter without reading doesn't
        // start a run on an incomplete set.
        EXPECT_EQ(boxes.calls()[0].buttons, vbOKCancel | vbQuestion | vbDefaultButton2);
    }
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("このまま実行しますか？"));
    auto run = std::make_unique<TopologyRun>();
    EXPECT_TRUE(run->Begin(file, 1));
    // After OK the lot is imported even though the comparison, appraiser, sentence and income
    // files don't exist.
    EXPECT_EQ(run->ImportLot(key(U("A1"))), TopologyRun::LotResult::Imported);
}

TEST(TopologyDistrictCodes, CodesGiveNameClassAndShortText) {
    // The class number isn't the code: 10 belongs to class 2 and 11 to class 1. Codes without a
    // district, here 0 and 99, fall back to class 14 with the short text 他 and an empty name.
    const struct {
        int code;
        const char16_t *name;
        double no;
        const char16_t *shortName;
    } cases[] = {{10, u"高度商業地区Ⅰ", 2, u"高商"}, {11, u"繁華街", 1, u"繁華"}, {33, u"普通住宅地区", 6, u"普住"},
                 {51, u"観光地区", 13, u"観光"},     {0, u"", 14, u"他"},         {99, u"", 14, u"他"}};
    for (const auto &c : cases) {
        const TopologyDistrictClass d = TopologyDistrict(c.code);
        EXPECT_EQ(d.name, QString::fromUtf16(c.name)) << c.code;
        EXPECT_EQ(d.classNo, c.no) << c.code;
        EXPECT_EQ(d.shortName, QString::fromUtf16(c.shortName)) << c.code;
    }
}

} // namespace
} // namespace doza::test
