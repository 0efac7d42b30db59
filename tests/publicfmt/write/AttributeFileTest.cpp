/*
 * Runs JIREI_PTF against a case database filled row by row, then checks the CP932 text it writes,
 * the archive it packs from that text and the calls it makes to its hooks. A test inserts cases
 * with addCase(), sets the fixture's switches and calls run(), which turns those switches into
 * hooks and a run description. The results are read back from the work folder by text(), lines()
 * and column(), and from the recorded hook calls. The recordings pile up over the runs of one
 * test, so a test that runs twice clears what it checks again. The first tests pin the columns of
 * a line, the later ones what remains on disk after a skip, a stop or a failure.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <sys/resource.h>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "exchange/PubFmt2027.h"
#include "platform/archive/ZipArchive.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "publicfmt/write/AttributeFile.h"
#include "settings/unifiedcodes/UniCodeLists.h"
#include "storage/CodeTableCache.h"
#include "storage/MasterDbs.h"
#include "storage/TransactionCaseDb.h"
#include "support/FileSizeLimit.h"
#include "support/TestEnv.h"

using namespace doza;

namespace attribute_file_test {

using AttrFields = std::map<QString, QVariant>;
using Values = std::vector<std::tuple<int, int, double>>; // 頁番号, 値番号, 値

const QDateTime kStart(QDate(2026, 3, 4), QTime(5, 6, 7));
// kStart written as year, month, day, hour, minute and second. The text file takes this name, so
// two runs in one test write to the same name.
const QString kText = QStringLiteral("20260304050607");

// Holds one work folder with an empty case database, plus the recordings of the hooks. SetUp()
// closes the database again, and the helpers open and close it themselves, so no connection of the
// fixture is open while the run works on the file.
class PubAttributeFileTest : public test::TestEnv {
protected:
    QString work, dbPath;
    // Row numbers in the order the run reported them: unticked as the rows are handled, reticked
    // when a failed run gives the ticks back.
    std::vector<int> unticked, reticked;
    std::vector<std::pair<int, int>> progress;
    QStringList statuses;
    int stopAt = 0; // the checkAbort call that answers true (0: never)
    // Counts over all runs of a test. It has to go back to 0 before stopAt is set for a second
    // run, or the chosen call number may already have passed.
    int checks = 0;
    // Passed on as bothForLeasehold. With it on, a 底地 case gets its corrected price in column 101
    // even when that equals the first price; with it off, the column is 0.
    bool both = false;
    // Called from inside the run with each status text, after the text is recorded. Tests use it
    // to change the disk conditions at the moment a certain case is announced.
    std::function<void(const QString &)> onStatus;

    void SetUp() override {
        TestEnv::SetUp();
        work = path("data/0001");
        QDir().mkpath(work);
        folders().gszCaseMasterPath = path("MST");
        folders().gszUnifiedCodePath = path("CODE_U"); // no code database: the built-in lists
        QDir().mkpath(path("MST"));
        QDir().mkpath(path("CODE_U"));
        dbPath = work + "/SI_T01.MDB";
        Database db;
        Create_TorihikiDB("SI_T01", dbPath, db);
        DB_Close(db);
    }
    // Runs one statement on a connection of its own. A failed ASSERT here only leaves this helper;
    // the calling test goes on.
    void exec(const QString &file, const QString &sql, const QVariantList &params = {}) {
        Database db;
        ASSERT_TRUE(DB_Open(db, file));
        db.Execute(sql, params);
        DB_Close(db);
    }
    // Names go into the SQL text as they are, while values are bound, so an invalid QVariant
    // arrives as Null. Names, marks and parameters grow in the same loop and stay in step: one
    // field 類型 gives "(管理１, 管理２, 類型) VALUES (?, ?, ?)" with three parameters.
    static void insert(Database &db, const QString &table, const QString &k1, double k2, const AttrFields &fields) {
        QString names = U("管理１, 管理２"), marks = "?, ?";
        QVariantList params{k1, k2};
        for (const auto &[name, value] : fields) {
            names += ", " + name;
            marks += ", ?";
            params << value;
        }
        db.Execute("INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")", params);
    }
    // Writes one case over its four tables. The default for the correction is an empty map, which
    // still inserts a row holding the two keys alone; pass std::nullopt for a case that has no
    // correction row.
    void addCase(const QString &k1, double k2, const AttrFields &header, const Values &v2 = {}, const Values &v3 = {},
                 const std::optional<AttrFields> &correction = AttrFields{}) {
        Database db;
        ASSERT_TRUE(DB_Open(db, dbPath));
        insert(db, U("取引宅地１"), k1, k2, header);
        if (correction)
            insert(db, U("取引宅地補正"), k1, k2, *correction);
        // Both value tables take the same five columns in order: the two keys, page, value number,
        // value. The rows are reached through pointers, so the lists are not copied.
        for (const auto &[table, rows] : {std::pair{U("取引宅地２"), &v2}, {U("取引宅地３"), &v3}})
            for (const auto &[p, n, v] : *rows)
                db.Execute("INSERT INTO " + table + " VALUES (?, ?, ?, ?, ?)", {k1, k2, p, n, v});
        DB_Close(db);
    }
    // The prefecture 13's city master with 101 printed "千代田区".
    void addCityMaster() {
        const QString p = path("MST/MST_003_13.MDB");
        Database db;
        CreateMasterFileFromSchema(p, db,
                                   U("table マスタ\n行番号 | Double | 0 |\nコード | Double | 0 |\n内容 | Text(40) | | "
                                     "allowed\n印刷内容 | Text(30) | | allowed\nindex IDX1 | primary | 行番号\n"));
        DB_Close(db);
        // The printed text has two trailing blanks on purpose: the expected column 9 is "千代田区"
        // without them.
        exec(p, U("INSERT INTO マスタ (行番号, コード, 内容, 印刷内容) VALUES (1, 101, '千代田区', '千代田区  ')"));
    }
    // Runs the writer once for the given keys, with the fixture's members as the only switches.
    // The hook lambdas capture the fixture, so a test may change stopAt or onStatus up to the
    // call, and onStatus may act during it.
    AttributeFileResult run(const std::vector<PubCaseKey> &keys) {
        PubRunHooks hooks;
        // True for exactly one call. With stopAt at 0 it is never true, since the counter is
        // raised before it is compared.
        hooks.checkAbort = [this] { return ++checks == stopAt; };
        hooks.untick = [this](int row) { unticked.push_back(row); };
        hooks.retick = [this](int row) { reticked.push_back(row); };
        hooks.status = [this](const QString &s) {
            statuses << s;
            if (onStatus)
                onStatus(s);
        };
        hooks.progress = [this](int done, int total) { progress.emplace_back(done, total); };
        // Declared before the two code objects, so it is destroyed after them and spans their
        // whole life.
        CodeTableCacheScope scope;
        gszUniCodePath() = folders().gszUnifiedCodePath;
        gszPubCodePath() = folders().gszCaseMasterPath;
        const ClsUniCode2011 uni;
        const ClsPubCode2013 pub;
        AttributeFileRun r;
        r.workFolder = work;
        r.keys = keys;
        r.bothForLeasehold = both;
        r.started = kStart;
        return JIREI_PTF(r, {uni, pub}, hooks);
    }
    QByteArray text() const {
        QFile f(work + "/" + kText);
        // A marker instead of an empty array, so a file that does not exist cannot pass for one
        // that is empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QString archive() const { return work + U("/KOTEI_ZOKUSEI_2026.ptf"); }
    // The fields of each line of the text (the test texts hold no comma inside a field).
    std::vector<QStringList> lines() const {
        // Decodes the text and cuts it at CR LF; the empty piece after the last line end is
        // dropped. Quotes stay part of a field, which is why the expected values carry them:
        // "\"A\"" for a text but "3" for a number.
        std::vector<QStringList> out;
        for (const QString &l : FromCp932(text()).split("\r\n", Qt::SkipEmptyParts))
            out.push_back(l.split(u','));
        return out;
    }
    // The entries of the work folder but the database opener's lock policy.
    QStringList workFiles() const {
        // QDir sorts by name, so the expected lists stand in that order: the digits of the text's
        // name, then K, then S. Folders are listed too, which the tests that block a name with a
        // folder depend on.
        QStringList names = QDir(work).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        names.removeAll("VovovLock.Ini");
        return names;
    }
    // The line counts from 0, the column from 1. A missing line gives the marker, and a column
    // past the end of a line gives an empty string without quotes, which differs from an empty
    // text field.
    QString column(int line, int col) const {
        const auto l = lines();
        return size_t(line) < l.size() ? l[size_t(line)].value(col - 1) : QStringLiteral("<no line>");
    }
    void addFilledLot(const QString &k1, double k2);
};

// Every source of a lot: header texts named in the code lists (some not), value rows of pages 1 to 4, the code
// rows of the appraiser numbers and a correction row with three detail items.
void PubAttributeFileTest::addFilledLot(const QString &k1, double k2) {
    const AttrFields h{
        {U("郵便番号"), "1000005"},
        {U("所在地番"), U("丸の内一丁目1番")},
        {U("地域の特性"), U("中高層の事務所ビルが建ち並ぶ")},
        {U("土地の種別"), U("商業地（オフィス街）")},
        {U("類型"), U("底地")},
        {U("その他類型"), U("類型他")},
        {U("現況地目"), U("宅地")},
        {U("登記地目"), U("雑種地")},
        {U("高低差"), U("等高")},
        {U("傾斜度"), U("有")},
        {U("傾斜向"), U("南東")},
        {U("形状"), U("不整形")},
        {U("セットバック"), U("無")},
        {U("画地その他"), U("角地")},
        {U("接面状況"), U("角地")},
        {U("街路方位"), U("南")},
        {U("歩道の状態"), U("有")},
        {U("舗装の状態"), U("コンクリート")},
        {U("街路種類"), U("市町村道")},
        {U("接面方位１"), U("東")},
        {U("接面舗装１"), U("舗装")},
        {U("接面種類１"), U("私道")},
        {U("接面方位２"), U("不明")},
        {U("地代月額年額区分"), U("月額")},
        {U("借地開始時期"), U("不明")},
        {U("建築和暦"), U("平成")},
        {U("構造"), U("ＲＣ")},
        {U("その他構造"), U("構造他")},
        {U("再構築の適否"), U("適")},
        {U("再構築の理由"), U("理由")},
        {U("用途"), U("事務所")},
        {U("標準画地高低差"), U("等高")},
        {U("標準画地形状"), U("長方形")},
        {U("標準画地方位"), U("北")},
        {U("標準画地接面状況"), U("中間画地")},
        {U("属性売主"), U("法人")},
        {U("所有者前"), U("甲社")},
        {U("属性買主"), U("個人")},
        {U("所有者後"), U("乙")},
        {U("配分法の適用区分"), U("有")},
        {U("配分法の適用その他"), U("配分他")},
        {U("取引価格特記事項"), U("価格特記")},
        {U("事情の有無"), U("有")},
        {U("事情の内容"), U("売急ぎ")},
        {U("限定価格"), U("限定")},
        {U("その他事情"), U("事情他")},
        {U("契約日和暦"), U("令和")},
        {U("取引和暦"), U("令和")},
        {U("評価員"), U("鑑定太郎")},
        {U("契約当事者"), U("売主")},
        {U("自己取扱"), U("有")},
        {U("その他収集源"), U("収集源他")},
        {U("調査和暦"), U("令和")},
        {U("事例区分公開"), 1},
        {U("固定資産状況類似地域番号"), U("類似-3")},
        {U("固定資産和暦"), U("令和")},
        {U("固定資産備考"), U("固定備考")},
        {U("固定路線価和暦"), U("令和")},
        {U("固定路線価番号"), U("路線-9")},
        {U("路線価和暦１"), U("令和")},
        {U("路線価和暦２"), U("平成")},
        {U("路線価和暦３"), U("令和")},
        {U("街路駅前区分"), U("駅前")},
        {U("道路名"), U("大手町通り")},
        {U("系統連続性"), U("良")},
        {U("最寄り駅線"), U("山手線")},
        {U("最寄り駅"), U("東京")},
        {U("最寄り駅方位"), U("北西")},
        {U("最寄り駅近接区分"), U("近接")},
        {U("最寄りバス停"), U("丸の内南口")},
        {U("最寄りバス停方位"), U("西")},
        {U("最寄り公共施設"), U("区役所")},
        {U("最寄圏域中心名"), U("東京駅")},
        {U("最寄り商業施設"), U("百貨店")},
        {U("最寄商業中心名"), U("銀座")},
        {U("最寄幹線道路名"), U("国道1号")},
        {U("最寄りその他"), U("公園")},
        {U("接近条件条件その他１"), U("接近1")},
        {U("接近条件条件その他２"), U("接近2")},
        {U("接近条件条件その他３"), U("接近3")},
        {U("日照通風等"), U("優る")},
        {U("地質地盤地勢等"), U("普通")},
        {U("隣接不動産"), U("北側 事務所\r\n南側 店舗")},
        {U("水道"), U("有")},
        {U("ガス"), U("引込可")},
        {U("下水道"), U("有")},
        {U("危険嫌悪施設有無"), U("有")},
        {U("嫌悪施設"), U("変電所")},
        {U("区域区分"), U("市街化区域")},
        {U("主たる用途地域"), U("商業地域")},
        {U("防火地域"), U("防火")},
        {U("地域地区１"), U("高度地区")},
        {U("その他の時１"), U("地区他1")},
        {U("地域地区高度１"), U("最高限")},
        {U("地域地区２"), U("該当なし")},
        {U("その他特記事項"), U("特記1行目\r\n特記2行目 \"引用\"")},
        {U("特記事項"), U("特記f  ")},
        {U("その他特記事項２項目２"), U("特記g")},
        {U("その他特記事項２項目３"), U("特記h")},
        {U("備考"), U("備考の文")},
        {U("文字予備１"), U("予備1")},
        {U("文字予備１０"), U("予備10")},
        {U("閲覧和暦"), U("令和")},
        {U("閲覧ログ番号"), U("LOG-1")},
        {U("事例番号"), U("収集-5")},
    };
    // Page 1 values. Several columns are worked out from them: values 38, 37 and 39 (6, 2, 0) with
    // 令和 give the contract date 20240200, since 2018 + 6 = 2024. Value 27 (-10) becomes 90 in
    // column 106, as 100 is added. Values 12 and 13 are equal, so the correction shows only with
    // the leasehold option.
    Values v2;
    for (const auto &[n, value] : std::vector<std::pair<int, double>>{
             {2, 13}, {3, 101}, {4, 55}, {5, 7}, {6, 8}, {7, 9}, {11, 150000000}, {12, 1500000}, {13, 1500000},
             {14, 20000000}, {15, 250000}, {16, 300000}, {18, 10}, {19, 4}, {20, 80.5}, {21, 320.25}, {22, 5},
             {23, 1}, {24, 6}, {25, 3}, {26, 15}, {27, -10}, {36, 20}, {37, 2}, {38, 6}, {39, 0}, {40, 120000},
             {41, 7}, {42, 900000}, {43, 31}, {44, 850000}, {45, 0}, {46, 700000}, {48, 25000}, {49, 2000000},
             {52, 2000000}, {53, 22000000}, {54, 275000}, {55, 30000}, {56, 330000}, {57, 10}, {61, 7},
             {62, 5000000}, {63, 3000000}, {64, 7}, {65, 11}, {66, 30}, {67, 7}, {68, 1200000}})
        v2.emplace_back(1, n, value);
    // Filler values that tell their own number: 115 in the line is page 2, number 15.
    for (int n = 0; n <= 15; ++n)
        v2.emplace_back(2, n, 100 + n);
    // Here 11.5 is number 1 and 12 is number 2; odd numbers end in .5, so decimals are covered as
    // well. The three numbers left out are added below with values of their own, which keeps one
    // row per number.
    for (int n = 0; n <= 42; ++n)
        if (n != 24 && n != 25 && n != 29)
            v2.emplace_back(3, n, 10 + n + 0.5 * (n % 2));
    // Written as whole ten-millionths of a degree: 35.68123625 gives 356812363 in column 4, with
    // the half rounded up, and the next value gives 1397671249 in column 5.
    v2.emplace_back(3, 25, 35.68123625);
    v2.emplace_back(3, 24, 139.7671249);
    v2.emplace_back(3, 29, -2.5);
    for (int n = 4; n <= 13; ++n)
        v2.emplace_back(4, n, 90 + n);
    v2.emplace_back(4, 3, -0.25);
    // Numbers 105, 205 up to 1205 hold the rates of the twelve detail items, 99 down to 88. They
    // land in every third column from 123 to 156.
    for (int k = 1; k <= 12; ++k)
        v2.emplace_back(4, 100 * k + 5, 100 - k);
    // A detail code depends on condition and content together: その他 gives 1115 under 街路 but 1126
    // under 交通接近. The third item has a content no list holds and no condition, so its code is
    // 0000, while its free text is still written.
    const AttrFields k{
        {U("建付スラッシュ"), 0},   {U("標準条件１"), U("街路")},    {U("標準内容１"), U("その他")},
        {U("標準その他内容１"), U("幅員狭い")}, {U("標準条件２"), U("交通接近")}, {U("標準内容２"), U("その他")},
        {U("標準内容３"), U("存在しない要因")},   {U("標準その他内容３"), U("文言3")},
    };
    addCase(k1, k2, h, v2, {{1, 3, 123}, {1, 56, 45}}, k);
}

// The line of the filled lot, column by column as the sources give it (codes zero-filled, "0" for a name no list
// holds, texts cut and cleaned as the line form does).
const QString kGolden = U(
    R"("T",12,"",356812363,1397671249,-2.5,"13","101","千代田区","1000005",)"
    R"("丸の内一丁目1番","","","","","中高層の事務所ビルが建ち並ぶ","72","2","類型他","宅地","雑種地",10,)"
    R"(11.5,12,13.5,14,"0",15.5,16,"1","5",17.5,"07","0",21.5,"角地","1","2",100,)"
    R"("1","2","00","1",18,"1","40","0",19.5,"","","",20,"","","1",120000,"0",)"
    R"(20,"2",10,4,"02","構造他",5,1,80.5,320.25,"適","理由",25000,2000000,"事務所",40,)"
    R"(41.5,42,"0","03","4","6","2","甲社","1","乙",0,0,0,150000000,1500000,)"
    R"(20000000,2000000,22000000,250000,275000,300000,30000,330000,"0","配分他",)"
    R"("価格特記",10,1500000,"1","2","限定","事情他",90,20240200,20240315,20240200,94,)"
    R"(-0.25,"1",95,96,98,99,100,101,102,103,"1115","幅員狭い",99,"1126","",98,)"
    R"("0000","文言3",97,"","",96,"","",95,"","",94,"","",93,"","",92,"","",91,)"
    R"("","",90,"","",89,"","",88,97,"00123","鑑定太郎","1","0","収集源他",20250809,)"
    R"("1","",0,"類似-3",2025,5000000,3000000,"固定備考",2025,1200000,"路線-9",2025,)"
    R"(900000,2019,850000,0,700000,"0","大手町通り","0",101,"","","","山手線","東京","",)"
    R"("","7",102,103,"1","丸の内南口","3",104,105,"区役所",106,"東京駅",111,"百貨店",107,)"
    R"("銀座",110,"国道1号",112,"公園",108,"接近1",113,"接近2",114,"接近3",115,"0","0",)"
    R"("北側 事務所南側 店舗","0","3","0","1","変電所",109,"","","","1","05","1","02",)"
    R"("地区他1",22,"0",23.5,"00","",24,"",25.5,"","",26,"",27.5,28,29.5,30,31.5,)"
    R"("","","","特記１行目","特記２行目　”引用”","","","","特記f","特記g","特記h","備考の文","","",)"
    R"("",43.5,44,45.5,46,47.5,48,49.5,50,51.5,52,"予備1","","","","","","","",)"
    R"("","予備10","00045",20251130,"LOG-1","収集-5",55,"VESTREL")"
    "\r\n");

TEST_F(PubAttributeFileTest, AFilledLotGivesTheGoldenLineInTheArchive) {
    addCityMaster();
    addFilledLot("T", 12);
    WriteIni("DbPassword", "PubFmt", QString(), "Cfg-Pass-1234567");
    both = true; // 底地 with an unchanged price: the correction is written
    ASSERT_EQ(run({{1, "T", 12}}), AttributeFileResult::Written);
    const QByteArray bytes = text();
    EXPECT_EQ(bytes, ToCp932(kGolden));
    // The comparison above reports only that two long lines differ. This one names the columns at
    // fault, and can cut at commas because no text of the filled lot holds one. The chopped two
    // characters are the CR LF.
    if (bytes != ToCp932(kGolden)) {
        const QStringList want = kGolden.chopped(2).split(u',');
        for (int c = 1; c <= 292; ++c)
            EXPECT_EQ(column(0, c), want.value(c - 1)) << "column " << c;
    }
    EXPECT_EQ(statuses, QStringList{U("ただいま、取引事例（宅地）T－12作成中・・")});
    EXPECT_EQ(unticked, std::vector<int>{1});
    // The text stays beside the archive; nothing else is left.
    EXPECT_EQ(workFiles(), (QStringList{kText, "KOTEI_ZOKUSEI_2026.ptf", "SI_T01.MDB"}));

    // The archive holds the text alone, under its name, opened by the configured password only.
    QStringList names;
    ASSERT_TRUE(ListZipEntries(archive(), names).ok());
    EXPECT_EQ(names, QStringList{kText});
    QByteArray packed;
    ASSERT_TRUE(ReadZipEntry(archive(), kText, PubFmtArchivePassword(), packed).ok());
    EXPECT_EQ(PubFmtArchivePassword(), "Cfg-Pass-1234567");
    EXPECT_EQ(packed, bytes);
    EXPECT_EQ(ReadZipEntry(archive(), kText, "Tq8%mLx2GpVa5nKd", packed).kind, ZipErrorKind::WrongPassword);
    // The archive reads back as the record class reads it.
    QDir().mkpath(path("back"));
    ASSERT_TRUE(ExtractZipArchive(archive(), path("back"), PubFmtArchivePassword()).ok());
    ClsPubFmt2027 rec;
    ASSERT_TRUE(rec.InitClass(0, 3));
    ASSERT_TRUE(rec.FileReadOpenText(path("back/") + kText));
    // One read takes in the single record of the file, after which the fields can be fetched by
    // name and FileEOFText() must already be true.
    EXPECT_EQ(rec.FileReadExJIREI(), 0);
    EXPECT_EQ(rec.COLDATA(U("[取引事例番号][取引事例番号1]")).toString(), "T");
    EXPECT_EQ(rec.COLDATA(U("[収集用事例番号][収集用事例番号1]")).toString(), U("収集-5"));
    EXPECT_TRUE(rec.FileEOFText());
}

// Columns 110 to 157 of a lot whose depreciation is struck out, a prospective case after it, and a lot without a
// correction row after that: nothing of one case stays in the next.
TEST_F(PubAttributeFileTest, LotAndProspectiveLandPages) {
    // The three cases share these rows, and a value tells where it was read: 404 is page 4, number
    // 4; 5001 is page 5, item 1. A column fed from the wrong page or number therefore shows at
    // once.
    Values pages;
    for (int p : {4, 5}) {
        for (int n = 3; n <= 13; ++n)
            pages.emplace_back(p, n, p * 100 + n);
        for (int k = 1; k <= 12; ++k)
            pages.emplace_back(p, 100 * k + 5, p * 1000 + k);
    }
    // An ordinary lot that also has a 見込地 content filled in. It has to be ignored: column 121 is
    // 1152, from 画地 and その他 in the 標準 fields.
    addCase("L", 1, {{U("土地の種別"), U("宅地")}}, pages, {},
            AttrFields{{U("建付スラッシュ"), 1},
                   {U("標準条件１"), U("画地")},
                   {U("標準内容１"), U("その他")},
                   {U("見込地標準内容１"), U("道路との関係位置")}});
    // The type has full-width brackets and trailing blanks and must still count as prospective
    // land. Page 5 is read with another numbering, for example number 5 for column 114 where a lot
    // uses number 6, and columns 115 to 117 are 0. The 標準 content is ignored in favour of the 見込地
    // fields.
    addCase("P", 2, {{U("土地の種別"), U("宅地見込地（森林）  ")}}, pages, {},
            AttrFields{{U("建付スラッシュ"), 2},
                   {U("標準内容１"), U("その他")},
                   {U("見込地標準条件１"), U("画地")},
                   {U("見込地標準内容１"), U("その他")},
                   {U("見込地標準その他内容１"), U("見込文言")},
                   {U("見込地標準条件２"), U("行政")},
                   {U("見込地標準内容２"), U("その他")},
                   {U("見込地標準内容３"), U("道路との関係位置")}});
    // This type has half-width brackets and the case has no correction row. The values come from
    // page 4 and the item codes are empty texts, not the codes of the case before it.
    addCase("N", 3, {{U("土地の種別"), U("宅地見込地(森林)")}}, pages, {}, std::nullopt);
    ASSERT_EQ(run({{1, "L", 1}, {2, "P", 2}, {3, "N", 3}}), AttributeFileResult::Written);
    ASSERT_EQ(lines().size(), 3u);
    // Expected fields as they stand in the file, quotes included, one for each of the three lines.
    struct Col {
        int col;
        const char *lot, *prospective, *noCorrection;
    } const cols[] = {
        {110, "404", "504", "404"},   {111, "403", "503", "403"},  {112, "\"0\"", "\"0\"", "\"1\""},
        {113, "100", "100", "405"},   {114, "406", "505", "406"},  {115, "408", "0", "408"},
        {116, "409", "0", "409"},     {117, "410", "0", "410"},    {118, "411", "507", "411"},
        {119, "412", "508", "412"},   {120, "413", "509", "413"},  {121, "\"1152\"", "\"2113\"", "\"\""},
        {122, "\"\"", "\"見込文言\"", "\"\""}, {123, "4001", "5001", "4001"}, {124, "\"\"", "\"2123\"", "\"\""},
        {127, "\"\"", "\"2111\"", "\"\""}, {156, "4012", "5012", "4012"}, {157, "407", "506", "407"},
    };
    for (const Col &c : cols) {
        EXPECT_EQ(column(0, c.col), U(c.lot)) << "lot, column " << c.col;
        EXPECT_EQ(column(1, c.col), U(c.prospective)) << "prospective, column " << c.col;
        EXPECT_EQ(column(2, c.col), U(c.noCorrection)) << "no correction row, column " << c.col;
    }
}

// Each case changes one input; the column it feeds is checked.
TEST_F(PubAttributeFileTest, ColumnCases) {
    // One case per entry: the header fields and page 1 values to store, then the single column to
    // look at, counted from 1, and its field with quotes.
    struct Case {
        AttrFields fields;
        Values v2;
        int col;
        QString expected;
    };
    const QString kana700 = QString(700, QChar(0x3042));
    // Worked dates: 平成 5, month 7 and no day row give 1988 + 5 = 1993, so 19930700. 令和 5 with
    // month 0 is no contract date, so column 109 falls back to the second date, 2018 + 5 = 2023,
    // 20230607. The 700 characters fill columns 255 to 259 with 100 each and the rest is cut;
    // likewise the fifth line of 備考 is dropped, since its last column, 266, takes the fourth.
    const std::vector<Case> cases{
        {{{U("類型"), U("等価交換")}}, {}, 18, "\"0\""},         // a name the list lacks
        {{{U("類型"), U("   ")}}, {}, 18, "\"0\""},              // blanks are a name, trimmed to nothing
        {{{U("類型"), QVariant()}}, {}, 18, "\"\""},              // Null: no lookup
        {{{U("土地の種別"), U("住宅地(高級)")}}, {}, 17, "\"99\""}, // the later of two entries
        {{{U("土地の種別"), U("宅地見込地")}}, {}, 17, "\"41\""},
        // The contract date: day 0 kept; month 0, a three-digit year or an unknown era give 0, and the time point
        // then takes the registration-cause date.
        {{{U("契約日和暦"), U("平成")}}, {{1, 38, 5}, {1, 37, 7}}, 107, "19930700"},
        {{{U("契約日和暦"), U("令和")}, {U("取引和暦"), U("令和")}},
         {{1, 38, 5}, {1, 37, 0}, {1, 39, 1}, {1, 24, 5}, {1, 25, 6}, {1, 26, 7}}, 109, "20230607"},
        {{{U("契約日和暦"), U("令和")}}, {{1, 38, 100}, {1, 37, 1}, {1, 39, 1}}, 107, "0"},
        {{{U("契約日和暦"), U("天平")}}, {{1, 38, 5}, {1, 37, 1}, {1, 39, 1}}, 107, "0"},
        {{{U("契約日和暦"), U("令和")}}, {{1, 38, 5}, {1, 37, 1}, {1, 39, 1}}, 109, "20230101"},
        {{{U("固定路線価和暦"), U("平成")}}, {{1, 67, 0}, {1, 68, 5000}}, 172, "0"},
        {{{U("固定路線価和暦"), U("平成")}}, {{1, 67, 0}, {1, 68, 5000}}, 173, "5000"},
        {{}, {{1, 2, 14}, {1, 3, 101}}, 9, "\"\""},  // no city master of that prefecture
        {{}, {{1, 2, 13}, {1, 3, 101}}, 9, U("\"千代田区\"")},
        {{}, {}, 56, "0"},                          // no value row
        {{}, {{1, 27, 5.5}}, 106, "105.5"},
        {{}, {{1, 12, 1000}, {1, 13, 900}}, 101, "900"}, // the correction changes the price
        {{{U("類型"), U("底地")}}, {{1, 12, 1000}, {1, 13, 1000}}, 101, "0"}, // option off
        {{{U("隣接不動産"), QVariant()}}, {}, 220, "\"\""},
        {{{U("事例区分公開"), QVariant()}}, {}, 164, "\"0\""},
        {{{U("事例区分公開"), U("1,2")}}, {}, 164, "\"12\""}, // read as a number, the comma left out
        {{{U("その他特記事項"), kana700}}, {}, 255, '"' + QString(100, QChar(0x3042)) + '"'},
        {{{U("その他特記事項"), kana700}}, {}, 259, '"' + QString(100, QChar(0x3042)) + '"'},
        {{{U("その他特記事項"), "ab\r\ncd"}}, {}, 256, U("\"ｃｄ\"")},
        {{{U("備考"), U("１\r\n２\r\n３\r\n４\r\n５")}}, {}, 266, U("\"４\"")},
        {{{U("特記事項"), U("  前後  ")}}, {}, 260, U("\"  前後\"")},
    };
    {
        // A real code database for the land types, so this test decides the codes itself. One name
        // stands there twice, with 61 and then 99, and the lookup must give 99.
        const QString p = path("CODE_U/CODE_106.MDB");
        Database db;
        Create_CodeDB(1, 0, p, db);
        DB_Close(db);
        for (const auto &[row, code, name] :
             {std::tuple{1, 61, "住宅地(高級)"}, {2, 41, "宅地見込地"}, {3, 99, "住宅地(高級)"}, {4, 0, "その他"}})
            exec(p, U("INSERT INTO コード表 (行番号, コード, 内容) VALUES (?, ?, ?)"), {row, code, U(name)});
    }
    addCityMaster();
    std::vector<PubCaseKey> keys;
    for (size_t i = 0; i < cases.size(); ++i) {
        // The second key is the index plus one, and the lines come in the order of the keys, so
        // line i belongs to case i.
        addCase("C", double(i + 1), cases[i].fields, cases[i].v2);
        keys.push_back({int(i + 1), "C", double(i + 1)});
    }
    ASSERT_EQ(run(keys), AttributeFileResult::Written);
    const auto l = lines();
    // Fatal, as the loop below indexes both lists by the same number; a case that was skipped
    // would shift all lines after it.
    ASSERT_EQ(l.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        ASSERT_EQ(l[i].size(), 292) << "case " << i;
        EXPECT_EQ(l[i][cases[i].col - 1], cases[i].expected) << "case " << i << ", column " << cases[i].col;
    }
}

TEST_F(PubAttributeFileTest, MissingCasesAreSkippedAndAStopPacksTheLinesWritten) {
    addCase("A", 1, {});
    addCase("A", 3, {});
    addCase("A", 4, {});
    // The missing case is unticked and counted all the same.
    ASSERT_EQ(run({{1, "A", 1}, {2, "A", 2}, {3, "A", 3}}), AttributeFileResult::Written);
    EXPECT_EQ(lines().size(), 2u);
    EXPECT_EQ(column(1, 1), "\"A\"");
    EXPECT_EQ(column(1, 2), "3");
    EXPECT_EQ(unticked, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
    // Kept to prove later that the second run made a new archive and did not leave this one in
    // place.
    const QByteArray first = readFile("data/0001/KOTEI_ZOKUSEI_2026.ptf");

    // Stopped before the second row: the first line is packed; the earlier archive went to the trash and the
    // text of the same start time was replaced.
    unticked.clear();
    checks = 0;
    // The abort check is asked once before each row: the first call lets row 1 through, the second
    // stops the run before row 3. Only row 1 loses its tick.
    stopAt = 2;
    ASSERT_EQ(run({{1, "A", 1}, {3, "A", 3}, {4, "A", 4}}), AttributeFileResult::Stopped);
    EXPECT_EQ(unticked, std::vector<int>{1});
    EXPECT_EQ(lines().size(), 1u);
    QByteArray packed;
    ASSERT_TRUE(ReadZipEntry(archive(), kText, PubFmtArchivePassword(), packed).ok());
    EXPECT_EQ(packed, text());
    EXPECT_TRUE(trashedNames().contains("KOTEI_ZOKUSEI_2026.ptf"));
    EXPECT_NE(readFile("data/0001/KOTEI_ZOKUSEI_2026.ptf"), first);
}

TEST_F(PubAttributeFileTest, WithoutACaseDatabaseNothingHappens) {
    // SetUp() has made the database, so it is removed here. The run must give up before it touches
    // anything: the earlier archive is not even moved to the trash.
    QFile::remove(dbPath);
    writeFile("data/0001/KOTEI_ZOKUSEI_2026.ptf", "earlier");
    EXPECT_EQ(run({{1, "A", 1}}), AttributeFileResult::NoDatabase);
    EXPECT_EQ(workFiles(), QStringList{"KOTEI_ZOKUSEI_2026.ptf"});
    EXPECT_TRUE(unticked.empty());
}

// A text that cannot be written whole leaves neither a text under the start time nor a new archive: the earlier
// archive stays as it was.
TEST_F(PubAttributeFileTest, AFailedTextLeavesNoArchiveOfTheRun) {
    addCase("A", 1, {});
    addCase("A", 2, {});
    writeFile("data/0001/KOTEI_ZOKUSEI_2026.ptf", "earlier");
    // Answers are queued before each run because the message box comes up during it. allAnswered()
    // then proves that the expected box was really shown.
    MsgBoxResponder r;
    {
        // The disk is full from the second line on.
        SCOPED_TRACE("write");
        struct rlimit before {};
        getrlimit(RLIMIT_FSIZE, &before);
        // Writing past the limit raises SIGXFSZ, which by default ends the process. With the
        // signal ignored, the write fails with an error that the run can handle.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        onStatus = [&](const QString &s) {
            if (s.contains(U("A－2"))) {
                struct rlimit small = before;
                // The text grows under a ".~part" name and takes its final name only when
                // complete. The status comes before the line of the second case is written, so ten
                // more bytes are too few for it. Only the soft limit is lowered, so it can be
                // raised again.
                small.rlim_cur = QFileInfo(work + "/" + kText + ".~part").size() + 10;
                setrlimit(RLIMIT_FSIZE, &small);
            }
        };
        r.answer(vbOK, U("「") + kText + U("」に書き込めませんでした。"));
        const AttributeFileResult result = run({{1, "A", 1}, {2, "A", 2}});
        // Put back before the checks, as the limit holds for the whole process and would hit any
        // other file written.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_EQ(result, AttributeFileResult::Failed);
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(workFiles(), (QStringList{"KOTEI_ZOKUSEI_2026.ptf", "SI_T01.MDB"}));
        EXPECT_EQ(readFile("data/0001/KOTEI_ZOKUSEI_2026.ptf"), "earlier");
        // The row written before the failure gets its tick back.
        EXPECT_EQ(reticked, std::vector<int>{1});
        reticked.clear();
    }
    {
        // The text's name is taken by a folder: the lines cannot be put in place.
        SCOPED_TRACE("rename");
        // The old callback refers to a variable of the block above, which no longer exists, so it
        // must be gone before the next run.
        onStatus = {};
        // The folder is given content so that it cannot simply be replaced or removed as an empty
        // one. The lines are written first and fail only when they are to take this name.
        QDir().mkpath(work + "/" + kText + "/inside");
        r.answer(vbOK, U("「") + kText + U("」を作成できませんでした。"));
        EXPECT_EQ(run({{1, "A", 1}}), AttributeFileResult::Failed);
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(workFiles(), (QStringList{kText, "KOTEI_ZOKUSEI_2026.ptf", "SI_T01.MDB"}));
        EXPECT_TRUE(QFileInfo(work + "/" + kText).isDir());
        EXPECT_EQ(readFile("data/0001/KOTEI_ZOKUSEI_2026.ptf"), "earlier");
        EXPECT_EQ(reticked, std::vector<int>{1});
        reticked.clear();
    }
    {
        // The archive's name is taken by a folder: the text is written, the archive cannot be made.
        SCOPED_TRACE("archive");
        // Frees the text's name again and removes the earlier archive, so that the folder made
        // next is the only obstacle.
        QDir(work + "/" + kText).removeRecursively();
        QFile::remove(archive());
        QDir().mkpath(archive() + "/inside");
        r.answer(vbOK, U("ファイルの読み書きができません。"));
        EXPECT_EQ(run({{1, "A", 1}}), AttributeFileResult::Failed);
        EXPECT_TRUE(r.allAnswered());
        EXPECT_TRUE(QFileInfo(archive()).isDir());
        EXPECT_EQ(reticked, std::vector<int>{1});
    }
}

// The earlier archive goes to the trash before the pack, so a pack that fails leaves none in the work folder;
// the text stays, and the run is not reported as made.
TEST_F(PubAttributeFileTest, AFailedPackLeavesTheEarlierArchiveInTheTrash) {
    addCityMaster();
    addFilledLot("T", 12);
    writeFile("data/0001/KOTEI_ZOKUSEI_2026.ptf", "earlier");
    // From the second (missing) key on, no file may grow past 400 bytes: the text is already whole, the
    // archive of its 2 KB line is not.
    std::optional<test::FileSizeLimit> limit;
    // The missing key 13 serves as the trigger: its status is still announced, although no line
    // follows. The limit sits in an optional so that it can start inside the run and end with
    // reset() before the results are read.
    onStatus = [&](const QString &s) {
        if (s.contains(U("T－13")))
            limit.emplace(400);
    };
    // Needed for the golden line, whose column 101 holds the corrected price of a 底地 case with an
    // unchanged price.
    both = true;
    MsgBoxResponder r;
    r.answer(vbOK, U("ファイルの読み書きができません。"));
    const AttributeFileResult result = run({{1, "T", 12}, {2, "T", 13}});
    limit.reset();
    EXPECT_EQ(result, AttributeFileResult::Failed);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_TRUE(trashedNames().contains("KOTEI_ZOKUSEI_2026.ptf"));
    EXPECT_FALSE(QFileInfo::exists(archive()));
    EXPECT_EQ(text(), ToCp932(kGolden));
    // Both rows get their ticks back, the missing case as well, because it had been unticked like
    // the written one.
    EXPECT_EQ(reticked, (std::vector<int>{1, 2}));
}

} // namespace attribute_file_test
