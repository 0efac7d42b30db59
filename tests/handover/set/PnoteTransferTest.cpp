// The transfer of ticked lots into a data set of the memo-price collection program and the import back, the
// refusal of an Access data-set file on writing and its reading on import.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "grid/GridModel.h"
#include "handover/set/HandoverContext.h"
#include "handover/set/HandoverKinds.h"
#include "handover/set/PnoteTransfer.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/ForeignMdb.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RateListDb.h"
#include "storage/RegisterDb.h"
#include "support/DbTestUtil.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"

namespace doza {
namespace {

// Lot A has a zero second sub-number, which the grid helpers write as a blank cell. Lot B has all
// parts filled. Together they run both ways a lot key can be built back from grid text.
const LotKey kA{7, QStringLiteral("東町"), QStringLiteral("A"), 1, 0};
const LotKey kB{7, QStringLiteral("東町"), QStringLiteral("B"), 2, 3};
// Copied to wherever a test needs a data-set file that is recognised as Access. The rows in it are
// not checked by any test here.
const QString kAccessFixture = QStringLiteral(DOZA_RESOURCES_DIR "/../tests/platform/db/fixtures/jet3-types.mdb");

// Stands in for the Access reader: the rows of each table of one file.
class FakeAccess : public ForeignMdbReader {
public:
    // Keyed by table name alone. The file path passed to ReadTable is ignored, so the same rows
    // are served for whichever file is asked for.
    std::map<QString, std::vector<QVariantMap>> tables;
    // An unknown table gives false and leaves rows untouched, so a test has to fill in every table
    // it expects to be read.
    bool ReadTable(const QString &, const QString &table, std::vector<QVariantMap> &rows) override {
        const auto it = tables.find(table);
        if (it == tables.end())
            return false;
        rows = it->second;
        return true;
    }
};

// Each test starts with a memo program folder, a work folder, two grids and a context joining
// them. The PN_..._OUT calls take the ticked lots of createList from the work folder to the data
// set, and the PN_..._IN calls bring the lots of restoreList back. The Pnote() link and the
// foreign reader live outside the fixture, so SetUp assigns the first anew and TearDown takes out
// the second.
class PnoteTransferTest : public test::LotTestEnv {
protected:
    void SetUp() override {
        test::LotTestEnv::SetUp();
        memo = path(QStringLiteral("memo"));
        // Only the data folder is made. The numbered folder below it is missing at first, so the
        // plain transfer tests also show that the transfer creates it. Tests that place a file
        // there themselves must make the folder first.
        QDir().mkpath(memo + "/data");
        // The last value is the data-set number that setDb reads back as glPnoteFileNo: 3 leads to
        // data/0003.
        Pnote() = PnoteLink{-1, memo, 3};
        work = LotWorkFolder();
        createList.SetMaxCols(22);
        results.SetMaxCols(12);
        // Set separately from the work member. A test that moves to another folder has to change
        // both, or workDb would look in a different place from the one the import writes to.
        ctx.workFolder = work;
        ctx.programFolder = programFolder();
        ctx.shikuNo = 7;
        ctx.shiku = QStringLiteral("東町");
        // The first flag is the register (_H). Tests that need a single kind, and so a single
        // message, leave only that one on.
        ctx.kinds = {true, true, true, true, false};
        ctx.createList = &createList;
    }
    void TearDown() override {
        // A reader set by one test would otherwise stay in place for the tests after it.
        SetForeignMdbReader(nullptr);
        test::LotTestEnv::TearDown();
    }

    // Uses the current value of work, so the same call names a file in the new folder once a test
    // has reassigned it.
    QString workDb(const QString &name) const { return work + "/" + name; }
    // The number is read from Pnote() on each call and padded to four digits: 3 with "_H.MDB"
    // gives data/0003/PN_007_H.MDB. Raising glPnoteFileNo therefore moves all later calls to the
    // next data set.
    QString setDb(const QString &suffix) const {
        return memo + QStringLiteral("/data/%1/PN_007").arg(Pnote().glPnoteFileNo, 4, 10, QLatin1Char('0')) + suffix;
    }

    // Lot A gets rows in every work file, while lot B is only in the register. Both are ticked in
    // createList, so a transfer also meets a lot that has nothing to send for the other kinds.
    void seedWorkFile() {
        Database made;
        CreateDb_H(1, workDb(RegisterDbFileName(7)), made, RegisterDbFileName(7), false);
        test::InsertRow(workDb(RegisterDbFileName(7)), "主テーブル", {{"略称", "東一"}, {"地積", 150.5}}, &kA);
        test::InsertRow(workDb(RegisterDbFileName(7)), "サブテーブル", {{"街路その他", "街路"}}, &kA);
        test::InsertRow(workDb(RegisterDbFileName(7)), "主テーブル", {{"略称", "東二"}}, &kB);
        CreateDb_M(1, workDb("SI_007_M.MDB"), made, "SI_007_M.MDB", false);
        test::InsertRow(workDb("SI_007_M.MDB"), "主テーブル",
                        {{"今回標準価格A", 1000.0}, {"代表不動産鑑定士意見", "意見"}}, &kA);
        CreateDb_SI_OPT_006(1, workDb("SI_OPT_006.MDB"), made);
        test::InsertRow(workDb("SI_OPT_006.MDB"), "サブテーブル", {{"時点修正率1", 1.5}, {"価格3", 300.0}}, &kA);
        CreateDb_S(1, workDb("SI_007_S.MDB"), made, "SI_007_S.MDB", false);
        // The price is the row number times 100, so a value read back tells which row it came
        // from: row 5 holds 500. Row 21 lies just past the last row that is transferred.
        for (double row : {1.0, 5.0, 21.0})
            test::InsertRow(workDb("SI_007_S.MDB"), "主テーブル", {{"行番号", row}, {"行価格", row * 100}}, &kA);
        CreateDb_K(1, workDb("SI_007_K.MDB"), made, "SI_007_K.MDB", false);
        test::InsertRow(workDb("SI_007_K.MDB"), "主テーブル", {{"第1項目", "項目一"}, {"第10項目", "項目十"}}, &kA);
        createList.SetMaxRows(2);
        for (int r = 1; r <= 2; ++r) {
            const LotKey &k = r == 1 ? kA : kB;
            // Here the lot number parts stand in columns 3 to 5, one column to the left of where
            // resultRows puts them. The municipality is not in the grid at all and comes from
            // ctx.shikuNo and ctx.shiku.
            createList.SetText(1, r, "1");
            createList.SetText(3, r, k.lotNo);
            createList.SetText(4, r, QString::number(k.lotNo1));
            createList.SetText(5, r, k.lotNo2 == 0 ? QString() : QString::number(k.lotNo2));
        }
    }

    // The dialog's result list: tick, then the lot number parts in columns 4 to 6.
    void resultRows(std::initializer_list<LotKey> lots) {
        results.SetMaxRows(0);
        results.SetMaxRows(int(lots.size()));
        int r = 0;
        for (const LotKey &k : lots) {
            // The row counter is raised inside this call, so the three calls below write to the
            // same row. Rows count from 1.
            results.SetText(1, ++r, "1");
            results.SetText(4, r, k.lotNo);
            results.SetText(5, r, k.lotNo1 == 0 ? QString() : QString::number(k.lotNo1));
            results.SetText(6, r, k.lotNo2 == 0 ? QString() : QString::number(k.lotNo2));
        }
    }

    // Gives an invalid QVariant when the lot is not found. Through Nz_Str or Nz_Num that looks
    // like an empty field, so callers compare with a non-empty text or a non-zero number. The
    // values in more extend the lot key for tables with several rows per lot, such as the row
    // number in _S.
    static QVariant valueOf(const QString &file, const char *table, const LotKey &key, const char *field,
                            QVariantList more = {}) {
        Database db;
        EXPECT_TRUE(DB_Open(db, file));
        Recordset rs = db.OpenRecordset(QString::fromUtf8(table), RecordsetType::Table);
        const bool found = more.isEmpty() ? SeekLot(rs, key) : SeekLot(rs, key, more);
        const QVariant v = found ? rs.Value(QString::fromUtf8(field)) : QVariant();
        rs.Close();
        DB_Close(db);
        return v;
    }

    static long rowCount(const QString &file) {
        Database db;
        EXPECT_TRUE(DB_Open(db, file));
        Recordset rs = db.OpenRecordset("主テーブル", RecordsetType::Table);
        const long n = rs.RecordCount();
        rs.Close();
        DB_Close(db);
        return n;
    }

    // Every row of the table in key order, each field as name=value: rows compared across files. The copy takes
    // a null number as 0 and a null text as empty (Nz_Num, Nz_Str), so they are shown so here.
    static QStringList tableRows(const QString &file, const char *table) {
        QStringList rows;
        Database db;
        EXPECT_TRUE(DB_Open(db, file));
        // EXPECT_TRUE does not end the function, so a file that failed to open has to be left
        // here. The empty list then fails the caller's check for rows.
        if (!db.IsOpen())
            return rows;
        Recordset rs = db.OpenRecordset(QString::fromUtf8(table), RecordsetType::Table);
        // Walking by the index makes the lists of two files comparable even if their rows were
        // inserted in a different order.
        rs.SetIndex("IDX1");
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            QStringList fields;
            for (int i = 0; i < rs.FieldCount(); ++i)
                fields << rs.Field(i).name + "=" +
                              (rs.Field(i).type == DbType::Text || rs.Field(i).type == DbType::Memo
                                   ? Nz_Str(rs.Value(i))
                                   : CStr(Nz_Num(rs.Value(i))));
            rows << fields.join(";");
        }
        rs.Close();
        DB_Close(db);
        return rows;
    }

    // A file that cannot be opened gives an empty array, so two missing files would compare equal.
    // The caller asserts that the copy succeeded before relying on it.
    static QByteArray bytesOf(const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString memo, work;
    // Declared before ctx, which holds pointers to both grids, so that ctx is destroyed first.
    GridModel createList, results;
    HandoverContext ctx;
};

TEST_F(PnoteTransferTest, TransferWritesTheDataSetAndTheImportBringsItBack) {
    seedWorkFile();
    // The register goes with the PN_02 call. The remaining kinds are checked only after PN_03 has
    // run as well.
    PN_02_OUT(ctx);
    PN_03_OUT(ctx);
    ASSERT_TRUE(FileExists(setDb("_H.MDB")));
    EXPECT_FALSE(IsAccessFile(setDb("_H.MDB")));
    // A new data-set file carries no password.
    EXPECT_TRUE(Database::IsPlainSqliteFile(setDb("_H.MDB")));
    EXPECT_EQ(Nz_Str(valueOf(setDb("_H.MDB"), "主テーブル", kA, "略称")), "東一");
    EXPECT_EQ(Nz_Num(valueOf(setDb("_H.MDB"), "主テーブル", kA, "地積")), 150.5);
    EXPECT_EQ(Nz_Str(valueOf(setDb("_H.MDB"), "サブテーブル", kA, "街路その他")), "街路");
    EXPECT_EQ(Nz_Str(valueOf(setDb("_H.MDB"), "主テーブル", kB, "略称")), "東二");
    // B has no memo prices: no _M row; A's time corrections come from SI_OPT_006.
    EXPECT_EQ(rowCount(setDb("_M.MDB")), 1);
    // The field names differ between the two files: 時点修正率1 (1.5) arrives as 時点修正1変動率, and 価格3
    // (300) as 時点修正3価格.
    EXPECT_EQ(Nz_Num(valueOf(setDb("_M.MDB"), "主テーブル", kA, "時点修正1変動率")), 1.5);
    EXPECT_EQ(Nz_Num(valueOf(setDb("_M.MDB"), "主テーブル", kA, "時点修正3価格")), 300);
    // Rows 1 to 20 only.
    EXPECT_EQ(rowCount(setDb("_S.MDB")), 2);
    EXPECT_EQ(Nz_Str(valueOf(setDb("_K.MDB"), "主テーブル", kA, "第10項目")), "項目十");

    // Back into an empty work folder.
    work = path("data/0002");
    QDir().mkpath(work);
    ctx.workFolder = work;
    ctx.restoreList = &results;
    resultRows({kA, kB});
    PN_02_IN(ctx);
    PN_03_IN(ctx);
    EXPECT_EQ(Nz_Str(valueOf(workDb("SI_007_H.MDB"), "主テーブル", kA, "略称")), "東一");
    EXPECT_EQ(Nz_Str(valueOf(workDb("SI_007_H.MDB"), "サブテーブル", kA, "街路その他")), "街路");
    EXPECT_EQ(Nz_Str(valueOf(workDb("SI_007_H.MDB"), "主テーブル", kB, "略称")), "東二");
    EXPECT_EQ(Nz_Num(valueOf(workDb("SI_007_M.MDB"), "主テーブル", kA, "今回標準価格A")), 1000);
    // Row 5 is picked by the extra key value, and 5 times 100 gives the 500 expected.
    EXPECT_EQ(Nz_Num(valueOf(workDb("SI_007_S.MDB"), "主テーブル", kA, "行価格", {5.0})), 500);
    EXPECT_EQ(Nz_Str(valueOf(workDb("SI_007_K.MDB"), "主テーブル", kA, "第1項目")), "項目一");
    // The memo's time corrections do not come back.
    EXPECT_FALSE(FileExists(workDb("SI_OPT_006.MDB")));
}

TEST_F(PnoteTransferTest, AnAccessDataSetFileIsRefusedOnTransferAndLeftAsItIs) {
    seedWorkFile();
    // QFile::copy does not create folders, so the data-set folder must exist beforehand.
    QDir().mkpath(memo + "/data/0003");
    ASSERT_TRUE(QFile::copy(kAccessFixture, setDb("_H.MDB")));
    // The file object is local to the lambda, so the file is closed again before the transfer
    // runs.
    const QByteArray before = [&] {
        QFile f(setDb("_H.MDB"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "メモ価格集計システムのデータベースには書き込めません。");
    ctx.kinds = {true, false, false, false, false};
    PN_02_OUT(ctx);
    EXPECT_TRUE(boxes.allAnswered());
    QFile f(setDb("_H.MDB"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(PnoteTransferTest, AnAccessDataSetFileIsReadOnImport) {
    QDir().mkpath(memo + "/data/0003");
    ASSERT_TRUE(QFile::copy(kAccessFixture, setDb("_H.MDB")));
    // The copied fixture only makes the file count as Access. The rows imported are those given
    // here, which is why the name アクセス can be expected below.
    auto fake = std::make_shared<FakeAccess>();
    // The five key fields have to spell out kA in both tables (7, 東町, A, 1, 0), since the import
    // looks for the lot listed in the results grid.
    QVariantMap main{{"市区町村№", 7.0},      {"市区町村", "東町"},    {"標準宅地番号", "A"},
                     {"標準宅地番号１", 1.0}, {"標準宅地番号２", 0.0}, {"略称", "アクセス"}};
    QVariantMap sub{{"市区町村№", 7.0},      {"市区町村", "東町"},    {"標準宅地番号", "A"},
                    {"標準宅地番号１", 1.0}, {"標準宅地番号２", 0.0}, {"対象その他特記", "特記"}};
    fake->tables["主テーブル"] = {main};
    fake->tables["サブテーブル"] = {sub};
    SetForeignMdbReader(fake);
    ctx.kinds = {true, false, false, false, false};
    ctx.restoreList = &results;
    resultRows({kA});
    PN_02_IN(ctx);
    EXPECT_EQ(Nz_Str(valueOf(workDb("SI_007_H.MDB"), "主テーブル", kA, "略称")), "アクセス");
    EXPECT_EQ(Nz_Str(valueOf(workDb("SI_007_H.MDB"), "サブテーブル", kA, "対象その他特記")), "特記");
}

TEST_F(PnoteTransferTest, ImportWithoutTheMemoRegisterSaysSoAndStillTakesTheOtherKinds) {
    QDir().mkpath(memo + "/data/0003");
    Database made;
    // Only the _K file is made, so the register is missing and so are _M and _S. The message
    // concerns the register alone, and no _M work file may appear from a source that is not there.
    CreateDb_K(3, setDb("_K.MDB"), made, "PN_007_K.MDB", true);
    test::InsertRow(setDb("_K.MDB"), "主テーブル", {{"第2項目", "二"}}, &kB);
    ctx.restoreList = &results;
    // Differs from kB in the municipality name only. The grid row stays the same, because that
    // name is not one of its columns.
    const LotKey other{7, QStringLiteral("西町"), QStringLiteral("B"), 2, 3};
    resultRows({kB});
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "メモ価格集計システムに標準宅地調書がありません");
    PN_02_IN(ctx);
    PN_03_IN(ctx);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(Nz_Str(valueOf(workDb("SI_007_K.MDB"), "主テーブル", kB, "第2項目")), "二");
    EXPECT_FALSE(FileExists(workDb("SI_007_M.MDB")));
    // A listed lot of another municipality name is not found under the dialog's key.
    ctx.shiku = other.shiku;
    PN_03_IN(ctx);
    // The one row is B from the first import. A second would mean the lot had been taken under the
    // other name.
    EXPECT_EQ(rowCount(workDb("SI_007_K.MDB")), 1);
}

TEST_F(PnoteTransferTest, FileNamesOfTheDataSet) {
    EXPECT_EQ(PnoteDataSetFolder("M", 0), AddBackslash("M") + "data\\0000");
    // Padding sets a least width and cuts nothing: 12 becomes 0012 and 7 becomes 007, while 1234
    // in the next check stays whole.
    EXPECT_EQ(PnoteDataSetFile("M", 12, 7, "_H.MDB"), AddBackslash("M") + "data\\0012\\PN_007_H.MDB");
    EXPECT_EQ(PnoteDataSetFile("M", 12, 1234, "_K.MDB"), AddBackslash("M") + "data\\0012\\PN_1234_K.MDB");
}

TEST_F(PnoteTransferTest, TransferAndImportBackGiveTheSameRowsInEveryTable) {
    seedWorkFile();
    // Fields of every type the register has, and texts no exchange text could carry.
    test::InsertRow(workDb("SI_007_K.MDB"), "主テーブル", {{"第5項目", "一行目\r\n二行目\t\"引用\"|,"}}, &kB);
    PN_02_OUT(ctx);
    PN_03_OUT(ctx);
    // Kept because work is about to change and the rows of both folders are compared afterwards.
    const QString original = work;
    work = path("data/0002");
    QDir().mkpath(work);
    ctx.workFolder = work;
    ctx.restoreList = &results;
    resultRows({kA, kB});
    PN_02_IN(ctx);
    PN_03_IN(ctx);
    const struct {
        const char *file;
        const char *table;
    } tables[] = {{"SI_007_H.MDB", "主テーブル"},
                  {"SI_007_H.MDB", "サブテーブル"},
                  {"SI_007_M.MDB", "主テーブル"},
                  {"SI_007_S.MDB", "主テーブル"},
                  {"SI_007_K.MDB", "主テーブル"}};
    for (const auto &t : tables) {
        SCOPED_TRACE(std::string(t.file) + " " + t.table);
        // Each row is text like "...;行番号=21;...", so the filter below finds the row number by its
        // name and both semicolons. It would miss the field if it were the first or last of its
        // table.
        QStringList before = tableRows(original + "/" + t.file, t.table);
        // Reference rows beyond 20 never travel.
        before.removeIf([](const QString &row) { return row.contains(";行番号=21;"); });
        const QStringList after = tableRows(work + "/" + t.file, t.table);
        // Joined into one text, so a missing, extra or misplaced row fails as surely as a changed
        // value.
        EXPECT_EQ(after.join("\n").toStdString(), before.join("\n").toStdString());
        // Two empty tables would pass the comparison above.
        EXPECT_FALSE(after.isEmpty());
    }
}

TEST_F(PnoteTransferTest, EveryKindRefusesAnAccessDataSetFileAndLeavesItByteForByte) {
    for (const char *suffix : {"_H.MDB", "_M.MDB", "_S.MDB", "_K.MDB"}) {
        SCOPED_TRACE(suffix);
        // A data set of its own each time.
        ++Pnote().glPnoteFileNo;
        QDir().mkpath(QFileInfo(setDb(suffix)).path());
        // The work file serves all four rounds. Seeding it again would insert the same lots a
        // second time.
        if (!FileExists(workDb(RegisterDbFileName(7))))
            seedWorkFile();
        ASSERT_TRUE(QFile::copy(kAccessFixture, setDb(suffix)));
        const QByteArray before = bytesOf(setDb(suffix));
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "メモ価格集計システムのデータベースには書き込めません。");
        PN_02_OUT(ctx);
        PN_03_OUT(ctx);
        EXPECT_TRUE(boxes.allAnswered());
        // Exactly one message, from the kind whose file is Access. The other three are written
        // without a word.
        EXPECT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(bytesOf(setDb(suffix)), before);
        // The other kinds are still written in this program's format.
        for (const char *other : {"_H.MDB", "_M.MDB", "_S.MDB", "_K.MDB"})
            if (QByteArray(other) != suffix) {
                ASSERT_TRUE(FileExists(setDb(other))) << other;
                EXPECT_TRUE(Database::IsPlainSqliteFile(setDb(other))) << other;
            }
    }
}

} // namespace
} // namespace doza

namespace doza {
namespace {

// A lot the data set refuses is not passed over in silence: the transfer stops that kind there and its end
// message counts what was not written with the database's reason; so does the import for the work file.
TEST_F(PnoteTransferTest, WhatTheDatabaseRefusedIsCountedInTheEndMessage) {
    seedWorkFile();
    ctx.kinds = {true, false, false, false, false};
    // The first transfer goes through for both lots. It creates the data-set file and its table,
    // which the triggers need to exist.
    PN_02_OUT(ctx);
    // Both UPDATE and INSERT are covered, so B is refused whichever way its row is written, while
    // A passes the WHEN condition. The triggers are stored in the database file and so also act on
    // the connection the transfer opens. RAISE(ABORT) undoes the statement and hands back the text
    // 'refused'.
    const auto refuseB = [](const QString &file) {
        for (const char *sql : {"CREATE TRIGGER refuse_b BEFORE UPDATE ON 主テーブル WHEN NEW.標準宅地番号 = 'B' "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                                "CREATE TRIGGER refuse_nb BEFORE INSERT ON 主テーブル WHEN NEW.標準宅地番号 = 'B' "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"})
            ASSERT_EQ(test::ExecEngineSql(file, sql), "");
    };
    refuseB(setDb("_H.MDB"));
    {
        Database db = Database::OpenDatabase(workDb(RegisterDbFileName(7)));
        // Changes 東一 to 東一改, so that A's second transfer can be told from the first.
        db.Execute("UPDATE 主テーブル SET 略称 = 略称 || '改'");
        db.Close();
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, "メモ価格集計システムに転送しても良いですか?")
            .answer(vbOK, "転送終了しました。\r\n\r\n1件のデータは転送できませんでした。");
        // Unlike the PN_02_OUT call above, this one asks first and shows the end message itself,
        // hence two answers in that order.
        SendConfirmedToPnote(ctx);
        EXPECT_TRUE(boxes.allAnswered());
        // The masked value is compared with the whole constant, because the exclamation icon takes
        // more than one bit and a non-zero result could come from another icon.
        EXPECT_EQ(boxes.calls().back().buttons & vbExclamation, vbExclamation);
        EXPECT_TRUE(boxes.calls().back().prompt.contains("refused"));
    }
    // A stands before B in the list, so it was already written when B was refused.
    EXPECT_EQ(Nz_Str(valueOf(setDb("_H.MDB"), "主テーブル", kA, "略称")), "東一改");

    // Back into the work file, whose register refuses B.
    refuseB(workDb(RegisterDbFileName(7)));
    ctx.restoreList = &results;
    resultRows({kA, kB});
    PnoteUnwritten unwritten;
    // The optional second argument collects the refused lots, so the test can read the count and
    // build the end message without a box.
    PN_02_IN(ctx, &unwritten);
    EXPECT_EQ(unwritten.lots, 1);
    EXPECT_TRUE(
        unwritten.message("取込終了しました。", "取込").startsWith("取込終了しました。\r\n\r\n1件のデータは取込"));
}

} // namespace
} // namespace doza
