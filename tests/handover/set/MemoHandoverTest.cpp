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
#include "support/BoxLimit.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"

namespace doza {
namespace memo_handover_test {

// Lot A has 0 as its last number and lot B has 3, so lines for both check that a zero is written
// as 0 and that a real value is not lost. Lot C is put in the registers but left unticked or
// unlisted, so its absence from a file shows that the ticks are obeyed.
const LotKey kA{7, QStringLiteral("東町"), QStringLiteral("A"), 1, 0};
const LotKey kB{7, QStringLiteral("東町"), QStringLiteral("B"), 2, 3};
const LotKey kC{7, QStringLiteral("東町"), QStringLiteral("C"), 3, 0};

using WriteFn = void (*)(HandoverContext &, double, const QString &);
using ReadFn = bool (*)(HandoverContext &, double, const QString &);

// Fixture for the hand-over writers and readers. A writer takes the lots ticked in createList from
// ctx.workFolder and leaves a file in dest. A reader takes that file and stores its lines in
// ctx.workFolder for the rows ticked in restoreList. Tests switch direction by pointing
// ctx.workFolder at second, so whoever changes it must set it back before writing from the first
// folder again.
class MemoHandoverTest : public test::LotTestEnv {
protected:
    void SetUp() override {
        test::LotTestEnv::SetUp();
        dest = path(QStringLiteral("dest"));
        QDir().mkpath(dest);
        second = path(QStringLiteral("data/0002"));
        QDir().mkpath(second);
        // Both folders need a register holding the lots, because a reader skips a line whose lot
        // the register of its work folder does not have. Without one in second, the read half of a
        // round trip would store nothing.
        for (const QString &folder : {LotWorkFolder(), second})
            makeRegister(folder, {kA, kB, kC});
        createList.SetMaxCols(22);
        restoreList.SetMaxCols(21);
        ctx.workFolder = LotWorkFolder();
        ctx.programFolder = programFolder();
        // Writers put their file where readers look for it, so a test can write and read in turn
        // without copying anything. It also means that a file left by an earlier step is visible
        // to the next read.
        ctx.destFolder = dest;
        ctx.sourceFolder = dest;
        ctx.shikuNo = 7;
        ctx.shiku = QStringLiteral("東町");
        ctx.createList = &createList;
        ctx.restoreList = &restoreList;
    }

    // Registers get rows that carry just the lot key. The file must be created before the inserts,
    // which address it by path.
    static void makeRegister(const QString &folder, std::initializer_list<LotKey> lots) {
        const QString p = AddBackslash(folder) + RegisterDbFileName(7);
        Database made;
        CreateDb_H(1, p, made, RegisterDbFileName(7), false);
        for (const LotKey &k : lots)
            test::InsertRow(p, "主テーブル", {}, &k);
    }

    // The create list: one row per lot, ticked as asked, with the time-correction cells given.
    void listLots(std::initializer_list<std::pair<LotKey, bool>> lots, const QStringList &rates = {}) {
        // The grid goes down to zero rows before it grows, because the loop below writes no rate
        // cell when rates is empty and would not overwrite one from an earlier call.
        createList.SetMaxRows(0);
        createList.SetMaxRows(int(lots.size()));
        int r = 0;
        for (const auto &[k, tick] : lots) {
            ++r;
            createList.SetText(1, r, tick ? "1" : "0");
            createList.SetText(3, r, k.lotNo);
            // A zero number becomes an empty cell, so lot A shows "A", "1", "" and lot B shows
            // "B", "2", "3". The writer has to turn the blank back into 0 to match the key in the
            // databases.
            createList.SetText(4, r, k.lotNo1 == 0 ? QString() : QString::number(k.lotNo1));
            createList.SetText(5, r, k.lotNo2 == 0 ? QString() : QString::number(k.lotNo2));
            // Rates go to the first row, from column 10 on, as three pairs of rate and price.
            // {"1.5", "1200", "-0.5", "1300", "", ""} fills columns 10 to 15 and ends the file
            // line as 1.5, 1200, -0.5, 1300, 0, 0, since a blank is written as 0.
            if (r == 1)
                for (int i = 0; i < rates.size(); ++i)
                    createList.SetText(10 + i, r, rates[i]);
        }
    }

    // Rows receive a tick and no lot, because the readers pair row n with the nth lot of the file
    // and take the key from the line itself. Grid rows count from 1, hence the increment before
    // use.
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

    // Inserts one record and creates the database on first use. A second call for the same lot
    // adds another record, which is how a lot gets several numbered reference-price lines. A test
    // that never calls this has no such database in its work folder, and WriterRefusals depends on
    // that.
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
        // EXPECT is used because a fatal assertion cannot stand in a function that returns a
        // value. A failed read is therefore recorded here, and the caller goes on with whatever
        // data holds.
        EXPECT_TRUE(ReadZipEntry(dest + "/" + base + ".zip", base + ".txt", DbPassword2(), data).ok());
        return data;
    }

    QByteArray fileBytes(const QString &p) const {
        QFile f(p);
        // A file that cannot be opened gives the same empty array as an empty file. roundTrip
        // rejects both with its check on first.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Writes, reads into the second work folder, writes from there again: the same bytes.
    void roundTrip(WriteFn write, ReadFn read, const QString &base, bool zip, QByteArray &first) {
        // Fatal assertions in this helper end the helper and not the calling test, so a test may
        // go on with first still empty and ctx.workFolder still at second. The staging folder is
        // prepared before each of the two writes, the second time with the other work folder set.
        ASSERT_TRUE(PrepareStagingFolder(ctx));
        write(ctx, 7, ctx.shiku);
        first = zip ? zipText(base) : fileBytes(dest + "/" + base + ".txt");
        ASSERT_FALSE(first.isEmpty());
        // Two ticks suffice even when the create list has three rows, because the file holds the
        // two ticked lots and nothing for the third.
        tickRestoreRows({true, true});
        ctx.workFolder = second;
        EXPECT_TRUE(read(ctx, 7, ctx.shiku));
        // The first output has to go before the second write. Otherwise a writer that produced
        // nothing would leave the old file in place and it would be compared with itself.
        QFile::remove(dest + "/" + base + (zip ? ".zip" : ".txt"));
        ASSERT_TRUE(PrepareStagingFolder(ctx));
        // The create list is unchanged here, so its time-correction cells come out again whatever
        // the reader stored. Equal bytes prove the stored memo records but not the stored
        // corrections, which tests look up in SI_OPT_006.MDB.
        write(ctx, 7, ctx.shiku);
        const QByteArray again = zip ? zipText(base) : fileBytes(dest + "/" + base + ".txt");
        // Comparing the decoded text first gives a readable difference on failure. The byte
        // comparison after it is the real condition, as decoding could hide a difference.
        EXPECT_EQ(FromCp932(again), FromCp932(first));
        EXPECT_EQ(again, first);
        ctx.workFolder = LotWorkFolder();
    }

    // Gives lot A a record and leaves lot B ticked without one, so a writer must make up a line of
    // zeros for B. Lot C is unticked and must not appear. The rates 111.1 and 115.75 check that
    // decimals are written without padding or rounding.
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

    // Every row of the table in key order, each field as text: what a reader stored, without the file's bytes.
    static QStringList tableRows(const QString &file, const char *table) {
        // The index makes the order dependable, so rows[0] belongs to lot A whenever A was stored.
        // Fields are joined as name=value with ";" between them and none after the last, which is
        // why callers look for a value either followed by ";" or at the end of the row. An empty
        // table gives an empty list.
        QStringList rows;
        Database db;
        EXPECT_TRUE(DB_Open(db, file));
        if (!db.IsOpen())
            return rows;
        Recordset rs = db.OpenRecordset(QString::fromUtf8(table), RecordsetType::Table);
        rs.SetIndex("IDX1");
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            QStringList fields;
            for (int i = 0; i < rs.FieldCount(); ++i)
                fields << rs.Field(i).name + "=" + rs.Value(i).toString();
            rows << fields.join(";");
        }
        rs.Close();
        DB_Close(db);
        return rows;
    }

    // The memo reader of the screen in ctx.
    void SI_03_rest_for(bool oldScreen) {
        // The argument chooses the function and does not touch ctx.oldScreen, so callers set that
        // to the same value first. The result is dropped; callers judge the read by its messages
        // and by the tables.
        if (oldScreen)
            SI_03_rest_txt(ctx, 7, ctx.shiku);
        else
            SI_03_rest(ctx, 7, ctx.shiku);
    }

    QString dest, second;
    // ctx holds pointers to these two grids, so tests refill them in place and they must live as
    // long as ctx.
    GridModel createList, restoreList;
    HandoverContext ctx;
};

TEST_F(MemoHandoverTest, MemoZipWritesTheTableAndAPlaceholderAndReadsBackByteForByte) {
    // The opinion mixes what the bar layout keeps and what it drops: the bar stays inside the
    // quotes, while the CR LF, the tab and the trailing space vanish, leaving 意見|その二末.
    seedMemo(QStringLiteral("意見|その\r\n二\t末 "));
    QByteArray first;
    MsgBoxResponder boxes;
    roundTrip(&SI_03_copy, &SI_03_rest, "007_m", true, first);
    // The header gives the tag and the number of lot lines. Each line has 18 values: five for the
    // key, six numbers, the opinion, and three pairs of rate and price.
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
    // Time corrections are kept apart from the memo record, in another database of the same work
    // folder, so a reader has two places to fill for one line. The values -0.5 and 1300 are the
    // third and fourth rate cells of the create list.
    ASSERT_TRUE(DB_Open(db, second + "/SI_OPT_006.MDB"));
    rs = db.OpenRecordset("サブテーブル", RecordsetType::Table);
    ASSERT_TRUE(SeekLot(rs, kA));
    EXPECT_EQ(Nz_Num(rs.Value("時点修正率2")), -0.5);
    EXPECT_EQ(Nz_Num(rs.Value("価格2")), 1300);
    rs.Close();
    DB_Close(db);
}

// (A line break in an old-layout text is named before writing: QuotedOpinionsReadBackOrAreNamedBeforeWriting.)
TEST_F(MemoHandoverTest, MemoOldLayoutReadsBackOnTheOldScreen) {
    seedMemo(QStringLiteral("意見,その二"));
    ctx.zipCreate = false;
    ctx.oldScreen = true;
    QByteArray first;
    roundTrip(&SI_03_copy_txt, &SI_03_rest_txt, "007_m", false, first);
    EXPECT_EQ(
        FromCp932(first),
        QStringLiteral("2\r\n"
                       "7,\"東町\",\"A\",1,0,1000,900,1100,950,111.1,115.75,\"意見,その二\",1.5,1200,-0.5,1300,0,0\r\n"
                       "7,\"東町\",\"B\",2,3,0,0,0,0,0,0,\"\",0,0,0,0,0,0\r\n"));
    // The copy in the work folder stays for the clean-up.
    EXPECT_TRUE(FileExists(LotWorkFolder() + "/007_m.txt"));
}

TEST_F(MemoHandoverTest, H24FileStoresZerosForTheTimeCorrections) {
    // This line has 12 values and ends at the opinion, so the six corrections must be supplied as
    // zeros. The rate is written as .5 without a leading zero and has to be read as 0.5.
    writeFile("dest/007_m.txt", ToCp932(QStringLiteral("1\r\n7,\"東町\",\"A\",1,0,10,20,30,40,.5,2,\"古い\"\r\n")));
    ctx.oldScreen = true;
    // The tag tells the old screen's reader to expect 12 values rather than 18; with the other
    // tag, the same line would count as short.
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
    // The header announces 5 lines while three follow, and lot A must still be stored. The first
    // prices 1, 2 and 3 differ so that the lines can be told apart.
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
        // The same reader serves both passes, and this flag tells it whether to open the archive
        // or the plain text. The writer is picked by function instead.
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
    // 3000 characters of two bytes each make a 6000-byte value, placed in the last item so that a
    // cut text would show at the end of the line.
    const QString longText = QString(3000, QChar(u'長'));
    putRow(memoDb(LotWorkFolder(), MemoPriceDb::K), MemoPriceDb::K, kA,
           {{"第1項目", "一|二\r\n三\t四"}, {"第2項目", "引用\"符"}, {"第10項目", longText}});
    listLots({{kA, true}, {kB, true}});
    QByteArray first;
    roundTrip(&SI_03k_copy, &SI_03k_rest, "007_k", true, first);
    const QStringList lines = FromCp932(first).split("\r\n");
    ASSERT_EQ(lines.size(), 4);
    // A quote inside a text is written as it is, not doubled, so 引用"符 becomes "引用"符". The reader
    // must therefore not end a value at the first quote it meets.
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
    putRow(memoDb(LotWorkFolder(), MemoPriceDb::K), MemoPriceDb::K, kA, {{"第3項目", "行1行2,続き"}});
    listLots({{kA, true}, {kB, true}});
    ctx.oldScreen = true;
    QByteArray first;
    roundTrip(&SI_03k_copy_txt, &SI_03k_rest_txt, "007_k", false, first);
    EXPECT_TRUE(FromCp932(first).contains("\"行1行2,続き\""));
}

// Each of the four answers belongs to one of the four calls below. The first call has no ticked
// lot. The other three have one, but no memo, reference or item database was seeded, so each
// writer reports its own kind as absent.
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
    // A writer that declines must leave nothing behind, not even an empty file or archive.
    EXPECT_TRUE(QDir(dest).isEmpty());
}

TEST_F(MemoHandoverTest, ShortAndLongLinesAskTheRetryPromptAndStoreNothingForThem) {
    // A sound line has 18 values. The first of these has 6 and the second has 19, so the count is
    // checked in both directions.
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
        // The database opens although nothing was stored: the reader creates it before it meets
        // the bad line, so the proof is an empty table and not an absent file.
        ASSERT_TRUE(DB_Open(db, memoDb(LotWorkFolder(), MemoPriceDb::M)));
        Recordset rs = db.OpenRecordset("主テーブル", RecordsetType::Table);
        EXPECT_EQ(rs.RecordCount(), 0);
        rs.Close();
        DB_Close(db);
    }
}

// A text every layout carries: both separators, a tab, a CR LF pair the 2027 layout drops with the tab.
const QString kTricky = QStringLiteral("前|後,中間\t末");
const QString kTricky2027 = QStringLiteral("前|後,中間末");
// The old layout keeps the tab, so the text arrives unchanged. This copy is made at start-up in
// order of definition and must stay below kTricky.
const QString kTrickyOld = kTricky;

// One way through the code: zip selects the writer and both zip flags of ctx, oldScreen selects
// the reader. The two are not set together in the tables below, as the bar layout is read by the
// 2027 screen's functions.
struct LayoutCase {
    const char *name;
    char kind;      // 'm', 's', 'k'
    bool zip;       // 2027 layout, else old
    bool oldScreen; // read by the old screen's item reader, else by the 2027 screen
};

TEST_F(MemoHandoverTest, EveryKindAndLayoutRoundTripsByteForByte) {
    const LayoutCase cases[] = {
        {"m 2027", 'm', true, false},
        {"m old, 2027 screen", 'm', false, false},
        {"m old, old screen", 'm', false, true},
        {"s 2027", 's', true, false},
        {"s old, 2027 screen", 's', false, false},
        {"s old, old screen", 's', false, true},
        {"k 2027", 'k', true, false},
        {"k old, 2027 screen", 'k', false, false},
        {"k old, old screen", 'k', false, true},
    };
    // The source records are seeded once for all cases, since each case reads into a folder of its
    // own and the first work folder is just written from. The values probe the edges: a nine-digit
    // whole number, a negative rate, a price below one, the last line number 20, and separators in
    // the last field.
    putRow(memoDb(LotWorkFolder(), MemoPriceDb::M), MemoPriceDb::M, kA,
           {{"今回標準価格A", 123456789.0}, {"率1", -0.25}, {"代表不動産鑑定士意見", kTricky}});
    const QString s = memoDb(LotWorkFolder(), MemoPriceDb::S);
    putRow(s, MemoPriceDb::S, kA, {{"行番号", 1.0}, {"行種別", kTricky}, {"行価格", 0.5}});
    putRow(s, MemoPriceDb::S, kA, {{"行番号", 20.0}, {"行ランク", "|"}});
    putRow(memoDb(LotWorkFolder(), MemoPriceDb::K), MemoPriceDb::K, kA, {{"第1項目", kTricky}, {"第10項目", ",|,"}});
    int folderNo = 10;
    for (const LayoutCase &c : cases) {
        SCOPED_TRACE(c.name);
        listLots({{kA, true}, {kB, true}, {kC, false}}, {"2.5", "1000", "", "", "0.125", "7"});
        // The counter is raised before use and padded to four digits, so the cases get data/0011,
        // data/0012 and so on. A new folder means that rows found later were stored by this case's
        // reader, and it needs its own register before the read.
        second = path(QStringLiteral("data/%1").arg(++folderNo, 4, 10, QLatin1Char('0')));
        QDir().mkpath(second);
        makeRegister(second, {kA, kB, kC});
        ctx.zipCreate = c.zip;
        ctx.zipRestore = c.zip;
        ctx.oldScreen = c.oldScreen;
        WriteFn write = c.kind == 'm'   ? (c.zip ? &SI_03_copy : &SI_03_copy_txt)
                        : c.kind == 's' ? (c.zip ? &SI_03s_copy : &SI_03s_copy_txt)
                                        : (c.zip ? &SI_03k_copy : &SI_03k_copy_txt);
        // The 2027 screen's readers handle both layouts and go by ctx.zipRestore, so the old
        // layout is tried with two different readers while its writer stays the same.
        ReadFn read = c.kind == 'm'   ? (c.oldScreen ? &SI_03_rest_txt : &SI_03_rest)
                      : c.kind == 's' ? (c.oldScreen ? &SI_03s_rest_txt : &SI_03s_rest)
                                      : (c.oldScreen ? &SI_03k_rest_txt : &SI_03k_rest);
        const QString base = QStringLiteral("007_") + QChar(c.kind);
        MsgBoxResponder boxes; // no message is expected
        QByteArray first;
        roundTrip(write, read, base, c.zip, first);
        EXPECT_TRUE(boxes.calls().empty());
        const QString text = FromCp932(first);
        const QString guarded = c.zip ? kTricky2027 : kTrickyOld;
        EXPECT_TRUE(text.contains("\"" + guarded + "\"")) << text.toStdString();
        // The reader stored the text as written, and nothing for the unticked lot.
        const MemoPriceDb db = c.kind == 'm' ? MemoPriceDb::M : c.kind == 's' ? MemoPriceDb::S : MemoPriceDb::K;
        const QStringList rows = tableRows(memoDb(second, db), "主テーブル");
        // Reference prices have 20 rows for each of the two ticked lots, also where the source had
        // no record; the other kinds have one row per lot.
        ASSERT_EQ(rows.size(), c.kind == 's' ? 40 : 2);
        EXPECT_TRUE(rows[0].contains("=" + guarded + ";") || rows[0].endsWith("=" + guarded));
        EXPECT_FALSE(rows.join("\n").contains("標準宅地番号=C;"));
        if (c.kind == 'm') {
            EXPECT_TRUE(rows[0].contains("今回標準価格A=123456789;"));
            const QStringList rates = tableRows(second + "/SI_OPT_006.MDB", "サブテーブル");
            ASSERT_EQ(rates.size(), 2);
            EXPECT_TRUE(rates[0].contains("時点修正率1=2.5")) << rates[0].toStdString();
            EXPECT_TRUE(rates[0].contains("時点修正率3=0.125"));
        }
    }
}

// Opinions with quotes at the start, inside, before either separator and at the end, commas, CR and LF,
// through each layout's writer and the screens that read it: each arrives as its layout writes it, or the
// create run names the lot and the item in one message and writes nothing.
TEST_F(MemoHandoverTest, QuotedOpinionsReadBackOrAreNamedBeforeWriting) {
    // The old layout names any text with a quote, CR or LF. The 2027 layout drops line breaks and
    // names just a quote directly before a bar: 前"|後 would be written as "前"|後", where the inner
    // pair looks like the end of the value. 前",後 passes there because a comma does not separate.
    const struct {
        const char *text;
        const char *arrives2027; // nullptr: named
        bool oldNamed;
    } cases[] = {
        {"\"始め", "\"始め", true},   {"中\"間", "中\"間", true},   {"意見 \"", "意見 \"", true},
        {"前\"|後", nullptr, true},   {"前\",後", "前\",後", true}, {"a,b|c", "a,b|c", false},
        {"改\r\n行", "改行", true},   {"CR\r末", "CR末", true},    {"LF\n末", "LF末", true},
        // The markers other readers put back as the characters they stand for.
        {"x()@@@@@()y", "x()@@@@@()y", false}, {"x??@@@@@??y", "x??@@@@@??y", false},
        {"x$$@@@@@$$y", "x$$@@@@@$$y", false}, {"x!!@@@@@!!y", "x!!@@@@@!!y", false},
    };
    const LayoutCase layouts[] = {
        {"2027", 'm', true, false}, {"old, 2027 screen", 'm', false, false}, {"old, old screen", 'm', false, true}};
    int folderNo = 30;
    for (const auto &k : cases) {
        const QString text = QString::fromUtf8(k.text);
        // seedMemo adds a record to whatever file exists, so the old database has to go first or
        // lot A would have one opinion from each case so far.
        QFile::remove(memoDb(LotWorkFolder(), MemoPriceDb::M));
        seedMemo(text);
        for (const LayoutCase &c : layouts) {
            SCOPED_TRACE(std::string(k.text) + " " + c.name);
            second = path(QStringLiteral("data/%1").arg(++folderNo, 4, 10, QLatin1Char('0')));
            QDir().mkpath(second);
            makeRegister(second, {kA, kB, kC});
            // The previous pass may have ended with the work folder at second, and the writer must
            // start from the seeded one.
            ctx.workFolder = LotWorkFolder();
            ctx.zipCreate = c.zip;
            ctx.zipRestore = c.zip;
            ctx.oldScreen = c.oldScreen;
            ctx.oldTag = QStringLiteral("H27");
            // Both outputs are removed so that the checks for an absent file below speak of this
            // run, and so that the reader cannot pick up a file from the pass before.
            QFile::remove(dest + "/007_m.zip");
            QFile::remove(dest + "/007_m.txt");
            const bool named = c.zip ? k.arrives2027 == nullptr : k.oldNamed;
            ASSERT_TRUE(PrepareStagingFolder(ctx));
            {
                // The block ends this responder before the read sets up its own, so messages of
                // the write and of the read are counted separately.
                MsgBoxResponder boxes;
                if (named)
                    boxes.answer(vbOK, "書き出しませんでした");
                (c.zip ? SI_03_copy : SI_03_copy_txt)(ctx, 7, ctx.shiku);
                if (named) {
                    ASSERT_EQ(boxes.calls().size(), 1u);
                    const QString said = boxes.calls()[0].prompt;
                    // The message must give the text file's name, even when the target is an
                    // archive, then the lot as A1 (letter and first number) and the field that
                    // cannot be carried.
                    EXPECT_TRUE(said.contains("007_m.txt") && said.contains("A1") &&
                                said.contains("代表不動産鑑定士意見"))
                        << said.toStdString();
                    EXPECT_FALSE(QFile::exists(dest + "/007_m.zip"));
                    EXPECT_FALSE(QFile::exists(dest + "/007_m.txt"));
                    continue;
                }
                EXPECT_TRUE(boxes.calls().empty());
            }
            tickRestoreRows({true, true});
            ctx.workFolder = second;
            MsgBoxResponder none;
            SI_03_rest_for(c.oldScreen);
            EXPECT_TRUE(none.calls().empty());
            const QStringList rows = tableRows(memoDb(second, MemoPriceDb::M), "主テーブル");
            ASSERT_EQ(rows.size(), 2);
            // The null entries of arrives2027 never get here, because a named text has already
            // left the pass by continue.
            const QString arrives = c.zip ? QString::fromUtf8(k.arrives2027) : text;
            EXPECT_TRUE(rows[0].contains("代表不動産鑑定士意見=" + arrives + ";") ||
                        rows[0].endsWith("代表不動産鑑定士意見=" + arrives))
                << rows[0].toStdString();
            const QStringList rates = tableRows(second + "/SI_OPT_006.MDB", "サブテーブル");
            ASSERT_EQ(rates.size(), 2);
            // This price comes after the opinion in the line. If a quote or separator inside the
            // opinion had split the value, the later values would have shifted and 1300 would sit
            // in another field.
            EXPECT_TRUE(rates[0].contains("価格2=1300")) << rates[0].toStdString();
        }
    }
    ctx.workFolder = LotWorkFolder();
}

// A memo line of 18 values whose opinion ends in a quote, as every version wrote it, reads as 18 values: the
// opinion as written and the six time corrections in their fields. A line cut or folded to another count is
// named and stores nothing.
TEST_F(MemoHandoverTest, OpinionEndingInAQuoteReadsAsEighteenValuesAndAFoldedLineIsNamed) {
    // The opinion is 意見 followed by a blank and a quote, so the line shows two quotes before the
    // bar: the text's own and the closing one. Taking the pair as one escaped quote would run on
    // into the corrections. The folded line stops after 1200 and has 14 values.
    const QByteArray eighteen = ToCp932(QStringLiteral(
        "\"SI2027\"|1\r\n7|\"東町\"|\"A\"|1|0|1000|900|1100|950|111.1|115.75|\"意見 \"\"|1.5|1200|-0.5|1300|2|3\r\n"));
    const QByteArray folded = ToCp932(QStringLiteral(
        "\"SI2027\"|1\r\n7|\"東町\"|\"A\"|1|0|1000|900|1100|950|111.1|115.75|\"意見 \"\"|1.5|1200\r\n"));
    for (const bool fold : {false, true}) {
        SCOPED_TRACE(fold ? "folded" : "eighteen");
        second = path(fold ? QStringLiteral("data/0041") : QStringLiteral("data/0040"));
        QDir().mkpath(second);
        makeRegister(second, {kA});
        // The entry is given by its bytes with an empty path, unlike the archives built from a
        // file under ZIPSRC.
        ASSERT_TRUE(WriteZipArchive(dest + "/007_m.zip", {{QStringLiteral("007_m.txt"), QString(), fold ? folded : eighteen}},
                                    DbPassword2())
                        .ok());
        ctx.zipRestore = true;
        ctx.workFolder = second;
        tickRestoreRows({true});
        MsgBoxResponder boxes;
        if (fold)
            boxes.answer(vbCancel, "項目数が足りません");
        SI_03_rest(ctx, 7, ctx.shiku);
        if (fold) {
            ASSERT_EQ(boxes.calls().size(), 1u);
            EXPECT_TRUE(boxes.calls()[0].prompt.contains("A1")) << boxes.calls()[0].prompt.toStdString();
            EXPECT_TRUE(tableRows(memoDb(second, MemoPriceDb::M), "主テーブル").isEmpty());
            continue;
        }
        EXPECT_TRUE(boxes.calls().empty());
        const QStringList rows = tableRows(memoDb(second, MemoPriceDb::M), "主テーブル");
        ASSERT_EQ(rows.size(), 1);
        EXPECT_TRUE(rows[0].contains("代表不動産鑑定士意見=意見 \"")) << rows[0].toStdString();
        const QStringList rates = tableRows(second + "/SI_OPT_006.MDB", "サブテーブル");
        ASSERT_EQ(rates.size(), 1);
        EXPECT_TRUE(rates[0].contains("時点修正率1=1.5") && rates[0].contains("価格3=3")) << rates[0].toStdString();
    }
    ctx.workFolder = LotWorkFolder();
}

// A file holding a NUL is refused before the first lot is stored, naming the file and the line.
TEST_F(MemoHandoverTest, ATextThatIsNoCp932IsRefusedBeforeAnythingIsStored) {
    QByteArray text = ToCp932(QStringLiteral(
        "\"SI2027\"|2\r\n7|\"東町\"|\"A\"|1|0|1000|900|1100|950|111.1|115.75|\"意見\"|1.5|1200|-0.5|1300|2|3\r\n"
        "7|\"東町\"|\"B\"|2|3|5|0|0|0|0|0|\"x"));
    // The length is passed because the literal starts with a NUL and would otherwise end there,
    // giving an empty array. It counts 17 bytes: the NUL, y, the quote, six pairs of bar and 0,
    // and CR LF.
    text += QByteArray("\0y\"|0|0|0|0|0|0\r\n", 17);
    ASSERT_TRUE(WriteZipArchive(dest + "/007_m.zip", {{QStringLiteral("007_m.txt"), QString(), text}}, DbPassword2()).ok());
    ctx.zipRestore = true;
    ctx.workFolder = second;
    tickRestoreRows({true, true});
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "NUL");
    EXPECT_FALSE(SI_03_rest(ctx, 7, ctx.shiku));
    ASSERT_EQ(boxes.calls().size(), 1u);
    // Lines are counted from the header as 1, so lot B's line is the third. Lot A's line before it
    // is sound, and the empty table below shows that the text is checked as a whole before storing
    // begins.
    EXPECT_TRUE(boxes.calls()[0].prompt.contains("007_m.txt") && boxes.calls()[0].prompt.contains("3行目"))
        << boxes.calls()[0].prompt.toStdString();
    EXPECT_TRUE(tableRows(memoDb(second, MemoPriceDb::M), "主テーブル").isEmpty());
    ctx.workFolder = LotWorkFolder();
}

TEST_F(MemoHandoverTest, AnotherLayoutIsRefusedWithItsMessageAndStoresNothing) {
    // The bar and comma texts carry the same lot with a first price of 5, so the layout is what
    // makes them unreadable, not their content. The register text starts with a tag of its own and
    // has just the five key values.
    const QByteArray bar =
        ToCp932(QStringLiteral("\"SI2027\"|1\r\n7|\"東町\"|\"A\"|1|0|5|0|0|0|0|0|\"\"|0|0|0|0|0|0\r\n"));
    const QByteArray comma = ToCp932(QStringLiteral("1\r\n7,\"東町\",\"A\",1,0,5,0,0,0,0,0,\"\",0,0,0,0,0,0\r\n"));
    const QByteArray registerText = ToCp932(QStringLiteral("\"H27\",1\r\n7,\"東町\",\"A\",1,0\r\n"));
    struct Case {
        const char *name;
        QByteArray text;
        bool zip, oldScreen;
    } const cases[] = {
        {"2027 text read as TXT", bar, false, false},      {"old text inside the archive", comma, true, false},
        {"2027 text on the old screen", bar, false, true}, {"a register text", registerText, false, true},
        {"an empty file", QByteArray(), false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("ZIPSRC/007_m.txt", c.text);
        if (c.zip)
            ASSERT_TRUE(
                WriteZipArchive(dest + "/007_m.zip", {{"007_m.txt", path("ZIPSRC/007_m.txt"), {}}}, DbPassword2())
                    .ok());
        else
            writeFile("dest/007_m.txt", c.text);
        // Files of earlier cases stay in dest, so an archive and a text may lie side by side. On
        // the 2027 screen this flag decides which of them is opened.
        ctx.zipRestore = c.zip;
        ctx.oldScreen = c.oldScreen;
        tickRestoreRows({true});
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "メモ価格の形式が違うため読込めません。");
        SI_03_rest_for(c.oldScreen);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_TRUE(tableRows(memoDb(LotWorkFolder(), MemoPriceDb::M), "主テーブル").isEmpty());
    }
}

TEST_F(MemoHandoverTest, ABadLineSkipsOnlyItsLotAndTheNextLinesKeepTheirRows) {
    // Row 1's line is short (old screen: its items end early) or long, row 2's is sound: OK at the prompt goes
    // on, and row 2 still gets line 2, not the rest of line 1.
    const QString good = QStringLiteral("7,\"東町\",\"B\",2,3,22,0,0,0,0,0,\"良\",0,0,0,0,0,0\r\n");
    const QString shortLine = QStringLiteral("7,\"東町\",\"A\",1,0,11\r\n");
    const QString longLine = QStringLiteral("7,\"東町\",\"A\",1,0,11,0,0,0,0,0,\"長\",0,0,0,0,0,0,99\r\n");
    struct Case {
        const char *name;
        QString bad;
        bool oldScreen;
        const char *oldTag;
    } const cases[] = {
        {"short, 2027 screen", shortLine, false, "H27"},
        {"long, 2027 screen", longLine, false, "H27"},
        {"short, old screen", shortLine, true, "H27"},
        {"long, old screen", longLine, true, "H27"},
        {"H27 lines read as H24", QStringLiteral("7,\"東町\",\"A\",1,0,11,0,0,0,0,0,\"a\",0,0,0,0,0,0\r\n"), true,
         "H24"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString goodLine = good;
        // Under this tag a sound line has 12 values, so lot B's line is shortened to match. The
        // bad line of that case has 18, which is right for the other tag and too long for this
        // one.
        if (QByteArray(c.oldTag) == "H24")
            goodLine = QStringLiteral("7,\"東町\",\"B\",2,3,22,0,0,0,0,0,\"良\"\r\n");
        writeFile("dest/007_m.txt", ToCp932("2\r\n" + c.bad + goodLine));
        ctx.zipRestore = false;
        ctx.oldScreen = c.oldScreen;
        ctx.oldTag = QString::fromLatin1(c.oldTag);
        tickRestoreRows({true, true});
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "継続しますか？");
        SI_03_rest_for(c.oldScreen);
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("オープンエラー"));
        const QStringList rows = tableRows(memoDb(LotWorkFolder(), MemoPriceDb::M), "主テーブル");
        // The cases share one work folder, so from the second on lot B already has a record. The
        // count stays at 1 because reading a lot again replaces its record instead of adding one.
        ASSERT_EQ(rows.size(), 1);
        EXPECT_TRUE(rows[0].contains("標準宅地番号=B;"));
        EXPECT_TRUE(rows[0].contains("今回標準価格A=22;"));
    }
}

TEST_F(MemoHandoverTest, AReferenceLotIsOneUnitAndTheOldReaderStopsOnceAtTheEnd) {
    // Lot A's 20th line has a price that is no number: none of its 20 rows is stored; lot B's are.
    QString text = QStringLiteral("40\r\n");
    for (const LotKey &k : {kA, kB})
        for (int n = 1; n <= 20; ++n)
            text += QStringLiteral("7,\"東町\",\"%1\",%2,%3,%4,\"\",0,\"\",0,\"\",\"\",0,0,%5,\"\"\r\n")
                        .arg(k.lotNo)
                        .arg(k.lotNo1)
                        .arg(k.lotNo2)
                        .arg(n)
                        .arg(k.lotNo == u"A" && n == 20 ? QStringLiteral("x") : QString::number(n * 10));
    writeFile("dest/007_s.txt", ToCp932(text));
    ctx.oldScreen = true;
    // A third row has no lines left: the old reader asks once and ends.
    tickRestoreRows({true, true, true});
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "型が一致しません。").answer(vbOK, "ファイルにこれ以上データがありません。");
    SI_03s_rest_txt(ctx, 7, ctx.shiku);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().size(), 2u);
    const QStringList rows = tableRows(memoDb(LotWorkFolder(), MemoPriceDb::S), "主テーブル");
    ASSERT_EQ(rows.size(), 20);
    EXPECT_TRUE(rows[0].contains("標準宅地番号=B;"));
    EXPECT_TRUE(rows[19].contains("行価格=200;"));
}

TEST_F(MemoHandoverTest, AWrongArchivePasswordIsNamedOnceAndStoresNothing) {
    writeFile("ZIPSRC/007_m.txt", ToCp932(QStringLiteral("\"SI2027\"|1\r\n"
                                                         "7|\"東町\"|\"A\"|1|0|5|0|0|0|0|0|\"\"|0|0|0|0|0|0\r\n")));
    ASSERT_TRUE(
        WriteZipArchive(dest + "/007_m.zip", {{"007_m.txt", path("ZIPSRC/007_m.txt"), {}}}, "not-the-password").ok());
    tickRestoreRows({true});
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "007_m.zip]は読み込めません。\r\n書庫のパスワードが違");
    const test::BoxLimit once(1);
    EXPECT_FALSE(SI_03_rest(ctx, 7, ctx.shiku));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().size(), 1u);
    // An archive that cannot be opened stops the reader before it creates the database. This
    // differs from a bad line or a wrong layout, which leaves an empty table behind.
    EXPECT_FALSE(QFile::exists(memoDb(LotWorkFolder(), MemoPriceDb::M)));
}

} // namespace memo_handover_test
} // namespace doza
