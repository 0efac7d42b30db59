// The memo-price, reference-price and item-content files of a hand-over set: both layouts written, read into
// an empty work folder and written again byte for byte, the placeholders, pairing by position and the faults.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/RecordHelpers.h"
#include "grid/GridModel.h"
#include "handover/set/HandoverContext.h"
#include "handover/set/HandoverKinds.h"
#include "lots/LotKey.h"
#include "platform/archive/ZipArchive.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RateListDb.h"
#include "storage/RegisterDb.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"

namespace doza {
namespace {

const LotKey kA{7, QStringLiteral("東町"), QStringLiteral("A"), 1, 0};
const LotKey kB{7, QStringLiteral("東町"), QStringLiteral("B"), 2, 3};
const LotKey kC{7, QStringLiteral("東町"), QStringLiteral("C"), 3, 0};

using WriteFn = void (*)(HandoverContext &, double, const QString &);

class MemoHandoverTest : public test::LotTestEnv {
protected:
    void SetUp() override {
        test::LotTestEnv::SetUp();
        dest = path(QStringLiteral("dest"));
        QDir().mkpath(dest);
        second = path(QStringLiteral("data/0002"));
        QDir().mkpath(second);
        for (const QString &folder : {LotWorkFolder(), second})
            makeRegister(folder, {kA, kB, kC});
        createList.SetMaxCols(22);
        restoreList.SetMaxCols(21);
        ctx.workFolder = LotWorkFolder();
        ctx.programFolder = programFolder();
        ctx.destFolder = dest;
        ctx.sourceFolder = dest;
        ctx.shikuNo = 7;
        ctx.shiku = QStringLiteral("東町");
        ctx.createList = &createList;
        ctx.restoreList = &restoreList;
    }

    static void makeRegister(const QString &folder, std::initializer_list<LotKey> lots) {
        const QString p = AddBackslash(folder) + RegisterDbFileName(7);
        Database made;
        CreateDb_H(1, p, made, RegisterDbFileName(7), false);
        for (const LotKey &k : lots)
            test::InsertRow(p, "主テーブル", {}, &k);
    }

    // The create list: one row per lot, ticked as asked, with the time-correction cells given.
    void listLots(std::initializer_list<std::pair<LotKey, bool>> lots, const QStringList &rates = {}) {
        createList.SetMaxRows(0);
        createList.SetMaxRows(int(lots.size()));
        int r = 0;
        for (const auto &[k, tick] : lots) {
            ++r;
            createList.SetText(1, r, tick ? "1" : "0");
            createList.SetText(3, r, k.lotNo);
            createList.SetText(4, r, k.lotNo1 == 0 ? QString() : QString::number(k.lotNo1));
            createList.SetText(5, r, k.lotNo2 == 0 ? QString() : QString::number(k.lotNo2));
            if (r == 1)
                for (int i = 0; i < rates.size(); ++i)
                    createList.SetText(10 + i, r, rates[i]);
        }
    }

    void tickRestoreRows(std::initializer_list<bool> ticks) {
        restoreList.SetMaxRows(0);
        restoreList.SetMaxRows(int(ticks.size()));
        int r = 0;
        for (bool t : ticks)
            restoreList.SetText(1, ++r, t ? "1" : "0");
    }

    QString memoDb(const QString &folder, MemoPriceDb kind) const {
        return AddBackslash(folder) + MemoPriceDbFileName(7, kind);
    }

    void putRow(const QString &file, MemoPriceDb kind, const LotKey &k, test::InsertValues values) {
        if (!FileExists(file)) {
            Database made;
            if (kind == MemoPriceDb::M)
                CreateDb_M(1, file, made, QFileInfo(file).fileName(), false);
            else if (kind == MemoPriceDb::S)
                CreateDb_S(1, file, made, QFileInfo(file).fileName(), false);
            else
                CreateDb_K(1, file, made, QFileInfo(file).fileName(), false);
        }
        test::InsertRow(file, "主テーブル", values, &k);
    }

    QByteArray zipText(const QString &base) const {
        QByteArray data;
        EXPECT_TRUE(ReadZipEntry(dest + "/" + base + ".zip", base + ".txt", DbPassword2(), data).ok());
        return data;
    }

    QByteArray fileBytes(const QString &p) const {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Writes, reads into the second work folder, writes from there again: the same bytes.
    void roundTrip(WriteFn write, WriteFn read, const QString &base, bool zip, QByteArray &first) {
        ASSERT_TRUE(PrepareStagingFolder(ctx));
        write(ctx, 7, ctx.shiku);
        first = zip ? zipText(base) : fileBytes(dest + "/" + base + ".txt");
        ASSERT_FALSE(first.isEmpty());
        tickRestoreRows({true, true});
        ctx.workFolder = second;
        read(ctx, 7, ctx.shiku);
        QFile::remove(dest + "/" + base + (zip ? ".zip" : ".txt"));
        ASSERT_TRUE(PrepareStagingFolder(ctx));
        write(ctx, 7, ctx.shiku);
        const QByteArray again = zip ? zipText(base) : fileBytes(dest + "/" + base + ".txt");
        EXPECT_EQ(FromCp932(again), FromCp932(first));
        EXPECT_EQ(again, first);
        ctx.workFolder = LotWorkFolder();
    }

    void seedMemo(const QString &opinion) {
        putRow(memoDb(LotWorkFolder(), MemoPriceDb::M), MemoPriceDb::M, kA,
               {{"今回標準価格A", 1000.0},
                {"前回標準価格B", 900.0},
                {"今回鑑定価格C", 1100.0},
                {"前回鑑定価格D", 950.0},
                {"率1", 111.1},
                {"率2", 115.75},
                {"代表不動産鑑定士意見", opinion}});
        listLots({{kA, true}, {kB, true}, {kC, false}}, {"1.5", "1200", "-0.5", "1300", "", ""});
    }

    QString dest, second;
    GridModel createList, restoreList;
    HandoverContext ctx;
};

TEST_F(MemoHandoverTest, MemoZipWritesTheTableAndAPlaceholderAndReadsBackByteForByte) {
    seedMemo(QStringLiteral("意見|その\r\n二\t末 "));
    QByteArray first;
    MsgBoxResponder boxes;
    roundTrip(&SI_03_copy, &SI_03_rest, "007_m", true, first);
    EXPECT_EQ(FromCp932(first),
              QStringLiteral(
                  "\"SI2027\"|2\r\n"
                  "7|\"東町\"|\"A\"|1|0|1000|900|1100|950|111.1|115.75|\"意見|その二末\"|1.5|1200|-0.5|1300|0|0\r\n"
                  "7|\"東町\"|\"B\"|2|3|0|0|0|0|0|0|\"\"|0|0|0|0|0|0\r\n"));
    // The lot without a memo record got one of zeros, and time corrections of zeros.
    Database db;
    ASSERT_TRUE(DB_Open(db, memoDb(second, MemoPriceDb::M)));
    Recordset rs = db.OpenRecordset("主テーブル", RecordsetType::Table);
    ASSERT_TRUE(SeekLot(rs, kA));
    EXPECT_EQ(Nz_Str(rs.Value("代表不動産鑑定士意見")), QStringLiteral("意見|その二末"));
    EXPECT_EQ(Nz_Num(rs.Value("率2")), 115.75);
    ASSERT_TRUE(SeekLot(rs, kB));
    EXPECT_EQ(Nz_Num(rs.Value("今回標準価格A")), 0);
    rs.Close();
    DB_Close(db);
    ASSERT_TRUE(DB_Open(db, second + "/SI_OPT_006.MDB"));
    rs = db.OpenRecordset("サブテーブル", RecordsetType::Table);
    ASSERT_TRUE(SeekLot(rs, kA));
    EXPECT_EQ(Nz_Num(rs.Value("時点修正率2")), -0.5);
    EXPECT_EQ(Nz_Num(rs.Value("価格2")), 1300);
    rs.Close();
    DB_Close(db);
}

TEST_F(MemoHandoverTest, MemoOldLayoutKeepsTextsAsStoredAndReadsBackOnTheOldScreen) {
    seedMemo(QStringLiteral("意見,その\r\n二"));
    ctx.zipCreate = false;
    ctx.oldScreen = true;
    QByteArray first;
    roundTrip(&SI_03_copy_txt, &SI_03_rest_txt, "007_m", false, first);
    EXPECT_EQ(FromCp932(first),
              QStringLiteral(
                  "2\r\n"
                  "7,\"東町\",\"A\",1,0,1000,900,1100,950,111.1,115.75,\"意見,その\r\n二\",1.5,1200,-0.5,1300,0,0\r\n"
                  "7,\"東町\",\"B\",2,3,0,0,0,0,0,0,\"\",0,0,0,0,0,0\r\n"));
    // The copy in the work folder stays for the clean-up.
    EXPECT_TRUE(FileExists(LotWorkFolder() + "/007_m.txt"));
}

TEST_F(MemoHandoverTest, H24FileStoresZerosForTheTimeCorrections) {
    writeFile("dest/007_m.txt", ToCp932(QStringLiteral("1\r\n7,\"東町\",\"A\",1,0,10,20,30,40,.5,2,\"古い\"\r\n")));
    ctx.oldScreen = true;
    ctx.oldTag = QStringLiteral("H24");
    tickRestoreRows({true});
    SI_03_rest_txt(ctx, 7, ctx.shiku);
    Database db;
    ASSERT_TRUE(DB_Open(db, memoDb(LotWorkFolder(), MemoPriceDb::M)));
    Recordset rs = db.OpenRecordset("主テーブル", RecordsetType::Table);
    ASSERT_TRUE(SeekLot(rs, kA));
    EXPECT_EQ(Nz_Num(rs.Value("率1")), 0.5);
    EXPECT_EQ(Nz_Str(rs.Value("代表不動産鑑定士意見")), QStringLiteral("古い"));
    rs.Close();
    DB_Close(db);
    ASSERT_TRUE(DB_Open(db, LotWorkFolder() + "/SI_OPT_006.MDB"));
    rs = db.OpenRecordset("サブテーブル", RecordsetType::Table);
    ASSERT_TRUE(SeekLot(rs, kA));
    EXPECT_EQ(Nz_Num(rs.Value("時点修正率1")), 0);
    rs.Close();
    DB_Close(db);
}

TEST_F(MemoHandoverTest, LinesPairWithRestoreRowsByPositionAndSkipLotsOutsideTheRegister) {
    const LotKey outside{7, QStringLiteral("東町"), QStringLiteral("Z"), 9, 0};
    writeFile("ZIPSRC/007_m.txt", ToCp932(QStringLiteral("\"SI2027\"|5\r\n"
                                                         "7|\"東町\"|\"A\"|1|0|1|0|0|0|0|0|\"\"|0|0|0|0|0|0\r\n"
                                                         "7|\"東町\"|\"B\"|2|3|2|0|0|0|0|0|\"\"|0|0|0|0|0|0\r\n"
                                                         "7|\"東町\"|\"Z\"|9|0|3|0|0|0|0|0|\"\"|0|0|0|0|0|0\r\n")));
    ASSERT_TRUE(
        WriteZipArchive(dest + "/007_m.zip", {{"007_m.txt", path("ZIPSRC/007_m.txt"), {}}}, DbPassword2()).ok());
    // Row 2 unticked, row 3 a lot the register lacks, row 4 beyond the last line.
    tickRestoreRows({true, false, true, true});
    SI_03_rest(ctx, 7, ctx.shiku);
    Database db;
    ASSERT_TRUE(DB_Open(db, memoDb(LotWorkFolder(), MemoPriceDb::M)));
    Recordset rs = db.OpenRecordset("主テーブル", RecordsetType::Table);
    EXPECT_TRUE(SeekLot(rs, kA));
    EXPECT_FALSE(SeekLot(rs, kB));
    EXPECT_FALSE(SeekLot(rs, outside));
    EXPECT_EQ(rs.RecordCount(), 1);
    rs.Close();
    DB_Close(db);
}

TEST_F(MemoHandoverTest, ReferencePricesCarryTwentyLinesPerLotAndReadBackByteForByte) {
    const QString s = memoDb(LotWorkFolder(), MemoPriceDb::S);
    putRow(s, MemoPriceDb::S, kA,
           {{"行番号", 1.0},
            {"行種別", "公示地"},
            {"行県コード№", 13.0},
            {"行県コード", "東京都"},
            {"行価格", 250000.0},
            {"行ランク", "A"}});
    putRow(s, MemoPriceDb::S, kA, {{"行番号", 5.0}, {"行宅地番号", "x|y"}, {"行宅地番号１", 4.0}});
    listLots({{kA, true}, {kB, true}});
    for (bool zip : {true, false}) {
        SCOPED_TRACE(zip);
        // A fresh work folder each time: files the layer may still hold are never removed under it.
        second = path(zip ? QStringLiteral("data/0003") : QStringLiteral("data/0004"));
        QDir().mkpath(second);
        makeRegister(second, {kA, kB});
        ctx.zipRestore = zip;
        QByteArray first;
        roundTrip(zip ? &SI_03s_copy : &SI_03s_copy_txt, zip ? &SI_03s_rest : &SI_03s_rest, "007_s", zip, first);
        const QStringList lines = FromCp932(first).split("\r\n");
        ASSERT_EQ(lines.size(), 42); // header, 2 x 20, and the empty end
        EXPECT_EQ(lines[0], zip ? QStringLiteral("\"SI2027\"|40") : QStringLiteral("40"));
        const QString sep = zip ? "|" : ",";
        EXPECT_EQ(lines[1], QStringList({"7", "\"東町\"", "\"A\"", "1", "0", "1", "\"公示地\"", "13", "\"東京都\"", "0",
                                         "\"\"", "\"\"", "0", "0", "250000", "\"A\""})
                                .join(sep));
        EXPECT_EQ(lines[2], QStringList({"7", "\"東町\"", "\"A\"", "1", "0", "2", "\"\"", "0", "\"\"", "0", "\"\"",
                                         "\"\"", "0", "0", "0", "\"\""})
                                .join(sep));
        EXPECT_TRUE(lines[5].contains("\"x|y\""));
        EXPECT_TRUE(lines[40].startsWith(QStringList({"7", "\"東町\"", "\"B\"", "2", "3", "20"}).join(sep)));
    }
}

TEST_F(MemoHandoverTest, ItemContentsLoseLineBreaksInZipAndKeepBarsQuotesAndLongTexts) {
    const QString longText = QString(3000, QChar(u'長'));
    putRow(memoDb(LotWorkFolder(), MemoPriceDb::K), MemoPriceDb::K, kA,
           {{"第1項目", "一|二\r\n三\t四"}, {"第2項目", "引用\"符"}, {"第10項目", longText}});
    listLots({{kA, true}, {kB, true}});
    QByteArray first;
    roundTrip(&SI_03k_copy, &SI_03k_rest, "007_k", true, first);
    const QStringList lines = FromCp932(first).split("\r\n");
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], "7|\"東町\"|\"A\"|1|0|\"一|二三四\"|\"引用\"符\"|\"\"|\"\"|\"\"|\"\"|\"\"|\"\"|\"\"|\"" +
                            longText + "\"");
    EXPECT_EQ(lines[2], "7|\"東町\"|\"B\"|2|3|\"\"|\"\"|\"\"|\"\"|\"\"|\"\"|\"\"|\"\"|\"\"|\"\"");
    Database db;
    ASSERT_TRUE(DB_Open(db, memoDb(second, MemoPriceDb::K)));
    Recordset rs = db.OpenRecordset("主テーブル", RecordsetType::Table);
    ASSERT_TRUE(SeekLot(rs, kA));
    EXPECT_EQ(Nz_Str(rs.Value("第1項目")), QStringLiteral("一|二三四"));
    EXPECT_EQ(Nz_Str(rs.Value("第2項目")), QStringLiteral("引用\"符"));
    EXPECT_EQ(Nz_Str(rs.Value("第10項目")), longText);
    rs.Close();
    DB_Close(db);
}

TEST_F(MemoHandoverTest, ItemContentsOldLayoutRoundTrip) {
    putRow(memoDb(LotWorkFolder(), MemoPriceDb::K), MemoPriceDb::K, kA, {{"第3項目", "行1\r\n行2,続き"}});
    listLots({{kA, true}, {kB, true}});
    ctx.oldScreen = true;
    QByteArray first;
    roundTrip(&SI_03k_copy_txt, &SI_03k_rest_txt, "007_k", false, first);
    EXPECT_TRUE(FromCp932(first).contains("\"行1\r\n行2,続き\""));
}

TEST_F(MemoHandoverTest, WriterRefusals) {
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "複写したい標準宅地を選択して下さい！")
        .answer(vbOK, "メモ価格は存在しませんでした。")
        .answer(vbOK, "参考価格は存在しませんでした。")
        .answer(vbOK, "項目内用は存在しませんでした。");
    listLots({{kA, false}});
    SI_03_copy(ctx, 7, ctx.shiku);
    listLots({{kA, true}});
    SI_03_copy(ctx, 7, ctx.shiku);
    SI_03s_copy_txt(ctx, 7, ctx.shiku);
    SI_03k_copy(ctx, 7, ctx.shiku);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(QDir(dest).isEmpty());
}

TEST_F(MemoHandoverTest, ShortAndLongLinesAskTheRetryPromptAndStoreNothingForThem) {
    const char *const lines[] = {"7,\"東町\",\"A\",1,0,5\r\n",
                                 "7,\"東町\",\"A\",1,0,0,0,0,0,0,0,\"\",0,0,0,0,0,0,99\r\n"};
    ctx.zipRestore = false; // the text layout on the 2027 screen
    for (const char *line : lines) {
        SCOPED_TRACE(line);
        writeFile("dest/007_m.txt", ToCp932(QStringLiteral("1\r\n") + QString::fromUtf8(line)));
        tickRestoreRows({true});
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, "継続しますか？");
        SI_03_rest(ctx, 7, ctx.shiku);
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("オープンエラー"));
        Database db;
        ASSERT_TRUE(DB_Open(db, memoDb(LotWorkFolder(), MemoPriceDb::M)));
        Recordset rs = db.OpenRecordset("主テーブル", RecordsetType::Table);
        EXPECT_EQ(rs.RecordCount(), 0);
        rs.Close();
        DB_Close(db);
    }
}

} // namespace
} // namespace doza
