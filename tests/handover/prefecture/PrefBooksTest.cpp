/*
 * Runs the two workbook exports on databases filled in the test's own folder and reads the saved
 * .xls files back cell by cell. A test queues the answers to the questions, calls ExportPriceList
 * or ExportTimeRateList with a request, and then checks the book, the boxes asked and the folders
 * opened. A cell that expectRow is not told about must be empty, so stray values fail as well as
 * missing ones. Opening a folder goes through a replaced URL opener, so it is recorded and no file
 * manager starts.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QUrl>
#include <optional>
#include <vector>

#include "common/DbOpener.h"
#include "common/ShellOps.h"
#include "handover/prefecture/PrefBooks.h"
#include "handover/prefecture/PrefExport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/workbook/WorkbookReader.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RateListDb.h"
#include "storage/RegisterDb.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"

namespace doza::test {
namespace {

// The keys differ in how they are written out: this one reads 住 12 － 3 in a book, while the next,
// with no text and a first number of 0, reads just 5.
const LotKey kBookLotFull = LotKey::FromInputs(7, U(u"東町"), U(u"住"), 12, 3);
const LotKey kBookLotBare = LotKey::FromInputs(7, U(u"東町"), QString(), 0, 5);
const LotKey kBookLotGone = LotKey::FromInputs(7, U(u"東町"), U(u"商"), 9, 0);

// One expected cell: a number, a text, or (neither) an empty cell.
struct BookCell {
    // Counted from 0: 0 is column A, 25 is Z, 44 is AS and 47 is AV.
    int col;
    std::optional<double> number;
    QString text;
};

BookCell num(int col, double v) {
    return {col, v, QString()};
}
BookCell txt(int col, const char16_t *t) {
    return {col, std::nullopt, U(t)};
}

class PrefBooksTest : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        out = path(QStringLiteral("out"));
        QDir().mkpath(out);
        // SetUrlOpener hands back the opener it replaces. The lambda holds this fixture's pointer,
        // so TearDown has to put the old one back before the fixture is gone.
        m_opener = SetUrlOpener([this](const QUrl &url) {
            opened.push_back(url.toLocalFile());
            return true;
        });
    }
    void TearDown() override {
        SetUrlOpener(m_opener);
        LotTestEnv::TearDown();
    }
    static void mkRegister(long, const QString &p, Database &db) { CreateDb_H(1, p, db, U(u"SI_007_H.MDB"), false); }
    static void mkMemo(long, const QString &p, Database &db) { CreateDb_M(1, p, db, U(u"SI_007_M.MDB"), false); }

    // The municipality number stays 7, the one in the keys above; the code can be changed on its
    // own because it goes into the file name.
    PrefExportRequest request(std::vector<LotKey> lots, const QString &code = U(u"東町")) const {
        PrefExportRequest r;
        r.workFolder = LotWorkFolder();
        r.outFolder = out;
        r.municipalityNo = 7;
        r.municipalityCode = code;
        r.lots = std::move(lots);
        return r;
    }
    QString priceBook() const { return out + U(u"/東町鑑定評価価格一覧表.xls"); }
    QString rateBook() const { return out + U(u"/東町標準宅地の時点修正率一覧表.xls"); }

    // Reads the file into the member book and returns a reference into it, so a second call makes
    // the sheet from the first one invalid. On failure it returns a static empty sheet, which
    // keeps the caller's reference valid while the failure is already recorded. The book must hold
    // exactly one sheet.
    const ReadSheet &sheetOf(const QString &file, const QString &name) {
        QString error;
        book = ReadWorkbook(file, &error);
        if (!book) {
            ADD_FAILURE() << error.toStdString();
            static const ReadSheet none;
            return none;
        }
        EXPECT_EQ(book->sheets.size(), 1u);
        const ReadSheet *s = book->sheet(name);
        EXPECT_NE(s, nullptr) << name.toStdString();
        static const ReadSheet none;
        return s ? *s : none;
    }
    // Every column up to `cols` of the row: the expected cells hold their value, all others are empty.
    static void expectRow(const ReadSheet &s, int row, int cols, const std::vector<BookCell> &cells) {
        // Going by column and not by expected cell is what catches a value in a place where none
        // belongs.
        for (int c = 0; c < cols; ++c) {
            const ReadCell &got = s.cell(row, c);
            const BookCell *want = nullptr;
            for (const BookCell &w : cells)
                if (w.col == c)
                    want = &w;
            SCOPED_TRACE(testing::Message() << "row " << row << " col " << c);
            if (!want) {
                EXPECT_TRUE(got.isEmpty()) << got.text.toStdString() << got.number;
            } else if (want->number) {
                // The kind comes before the value, so a number written as text fails. ASSERT
                // leaves the function, and the row's later columns are then not compared.
                ASSERT_EQ(got.kind, ReadCell::Kind::Number);
                EXPECT_DOUBLE_EQ(got.number, *want->number);
            } else {
                ASSERT_EQ(got.kind, ReadCell::Kind::Text);
                EXPECT_EQ(got.text, want->text);
            }
        }
    }

    // Row 1 holds the headers, each a text cell, and nothing beyond them.
    static void expectHeaders(const ReadSheet &s, const QStringList &headers, int cols) {
        ASSERT_EQ(headers.size(), cols);
        std::vector<BookCell> cells;
        for (int c = 0; c < cols; ++c)
            cells.push_back({c, std::nullopt, headers.at(c)});
        // One column more than there are headers: the extra one has no expected cell and must be
        // empty.
        expectRow(s, 0, cols + 1, cells);
    }

    QString out;
    std::vector<QString> opened;
    std::optional<ReadBook> book;

private:
    UrlOpener m_opener;
};

// ---- the price list ----

class PriceListBookTest : public PrefBooksTest {
protected:
    void SetUp() override {
        PrefBooksTest::SetUp();
        PutLotRow(U(u"SI_007_H.MDB"), mkRegister, kBookLotFull,
                  {{U(u"整理番号"), 4.0},           {U(u"所在地番"), U(u"東町1-2")},
                   {U(u"用途区分"), U(u"普住")},     {U(u"道路幅員"), 6.5},
                   {U(u"道路方位"), U(u"南")},       {U(u"道路舗装"), U(u"有")},
                   {U(u"道路種別"), U(u"市道")},     {U(u"道路系統"), U(u"普通")},
                   {U(u"最寄駅"), U(u"東駅")},       {U(u"最寄駅ｍ"), 800.0},
                   {U(u"最寄バス停"), U(u"東口")},   {U(u"最寄バス停ｍ"), 120.0},
                   {U(u"上水道"), U(u"有")},         {U(u"下水道"), U(u"無")},
                   {U(u"都市ガス"), U(u"有")},       {U(u"区域"), U(u"市街化")},
                   {U(u"用途地域"), U(u"１住居")},   {U(u"指定建ぺい率"), 60.0},
                   {U(u"指定容積率"), 200.0},        {U(u"基準容積率"), 180.0},
                   {U(u"標準規模"), 165.0},          {U(u"標準形状"), U(u"長方形")},
                   {U(u"標準間口"), 11.0},           {U(u"標準奥行"), 15.0},
                   {U(u"標準高低差区分"), U(u"ほぼ等高")}, {U(u"標準接面関係"), U(u"中間画地")},
                   {U(u"標準標準的使用"), U(u"住宅")}, {U(u"対象規模"), 170.5},
                   {U(u"対象形状"), U(u"台形")},     {U(u"対象間口"), 10.0},
                   {U(u"対象奥行"), 17.0},           {U(u"対象高低差区分"), U(u"等　高")},
                   {U(u"対象接面関係"), U(u"角地")}, {U(u"対象利用現況"), U(u"住宅")},
                   {U(u"対象最有効使用"), U(u"住宅")}, {U(u"担当鑑定士"), U(u"山田一郎")},
                   {U(u"緯度"), 34.385},             {U(u"経度"), 132.455}});
        InsertRow(U(u"SI_007_H.MDB"), "サブテーブル", {{"対象その他特記", U(u"角地に近い")}}, &kBookLotFull);
        // 前回鑑定価格D and 率2 are stored as 0 and must come out as number cells with 0; empty cells in
        // these columns are for a lot without this record.
        PutLotRow(U(u"SI_007_M.MDB"), mkMemo, kBookLotFull,
                  {{U(u"今回標準価格A"), 101000.0},
                   {U(u"前回標準価格B"), 100000.0},
                   {U(u"今回鑑定価格C"), 102000.0},
                   {U(u"前回鑑定価格D"), 0.0},
                   {U(u"率1"), 101.0},
                   {U(u"率2"), 0.0}});
        // No price comparison, no remarks row, 整理番号 left null.
        PutLotRow(U(u"SI_007_H.MDB"), mkRegister, kBookLotBare, {{U(u"整理番号"), QVariant()}});
    }
};

TEST_F(PriceListBookTest, WritesTheTickedLotsCellByCellInGridOrder) {
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U(u"鑑定評価価格一覧表を作成しますか？")).answer(vbOK, U(u"エクセル出力が完了しました。"));
    // The lot without a record comes first, so its empty row 1 also shows that the export keeps
    // the order of the request and does not close the gap.
    ExportPriceList(request({kBookLotGone, kBookLotFull, kBookLotBare}));
    EXPECT_EQ(boxes.calls().back().prompt, U(u"エクセル出力が完了しました。\r\n\r\n出力したフォルダを開きますか？"));
    EXPECT_EQ(opened, std::vector<QString>{out});

    const ReadSheet &s = sheetOf(priceBook(), U(u"鑑定評価価格一覧表"));
    ASSERT_EQ(s.colCount, 48);
    EXPECT_EQ(s.rowCount, 4); // header and three lots, the missing one an empty row
    expectHeaders(s, PriceListBookHeaders(), 48);
    EXPECT_EQ(s.text(0, 0), U(u"整理番号"));
    EXPECT_EQ(s.text(0, 9), U(u"A/B"));
    EXPECT_EQ(s.text(0, 46), U(u"緯度"));
    EXPECT_EQ(s.text(0, 47), U(u"経度"));

    expectRow(s, 1, 48, {});
    // Columns C and AB (2 and 27) are not listed, so they must be empty even for a lot with all
    // its records.
    expectRow(s, 2, 48,
              {num(0, 4),          txt(1, u"住 12 － 3"), txt(3, u"東町1-2"),   txt(4, u"普通住宅地区"),
               num(5, 101000),     num(6, 100000),         num(7, 102000),       num(8, 0),
               num(9, 101),        num(10, 0),             num(11, 6.5),         txt(12, u"南"),
               txt(13, u"舗装"),   txt(14, u"市道"),       txt(15, u"普通"),     txt(16, u"東駅"),
               num(17, 800),       txt(18, u"東口"),       num(19, 120),         txt(20, u"有"),
               txt(21, u"無"),     txt(22, u"有"),         txt(23, u"市街化"),   txt(24, u"第一種住居地域"),
               num(25, 60),        num(26, 200),           num(28, 180),         num(29, 165),
               txt(30, u"長方形"), num(31, 11),            num(32, 15),          txt(33, u"一部等高"),
               txt(34, u"中間画地"), txt(35, u"住宅"),     num(36, 170.5),       txt(37, u"台形"),
               num(38, 10),        num(39, 17),            txt(40, u"等高"),     txt(41, u"角地"),
               txt(42, u"住宅"),   txt(43, u"住宅"),       txt(44, u"角地に近い"), txt(45, u"山田一郎"),
               num(46, 34.385),    num(47, 132.455)});
    // Without price comparison and remarks rows: F to K and AS empty, a null 整理番号 an empty A, the
    // register's empty texts empty cells and its numbers 0 (the converters pass an empty text through).
    std::vector<BookCell> bare = {txt(1, u"5")};
    // These number columns show 0 although the lot's row sets none of them; 27 is not among them
    // and must stay empty, as in the full lot's row.
    for (int c : {11, 17, 19, 25, 26, 28, 29, 31, 32, 36, 38, 39, 46, 47})
        bare.push_back(num(c, 0));
    expectRow(s, 3, 48, bare);
}

TEST_F(PriceListBookTest, StopsAtEachQuestionWithoutWriting) {
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U(u"出力対象が選択されていません。"));
        ExportPriceList(request({}));
        EXPECT_EQ(MsgBoxIcon(boxes.calls().at(0).buttons), vbExclamation);
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U(u"鑑定評価価格一覧表を作成しますか？"));
        ExportPriceList(request({kBookLotFull}));
    }
    EXPECT_FALSE(QFile::exists(priceBook()));

    // An existing workbook kept on Cancel, with both databases closed again; replaced on OK.
    QFile old(priceBook());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    {
        MsgBoxResponder boxes;
        // A queued text need be just a part of the prompt: 作成しますか？ matches the full question that
        // names the price list.
        boxes.answer(vbOK, U(u"作成しますか？"))
            .answer(vbCancel, U(u"同名のファイルが存在します。鑑定評価価格一覧表を上書きしてもよいですか？"));
        ExportPriceList(request({kBookLotFull}));
    }
    EXPECT_EQ(readFile(QStringLiteral("out/東町鑑定評価価格一覧表.xls")), QByteArray("old"));
    for (const char16_t *f : {u"SI_007_H.MDB", u"SI_007_M.MDB"}) {
        Database db;
        EXPECT_TRUE(DB_Open(db, LotFilePath(U(f))));
        DB_Close(db);
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U(u"作成しますか？")).answer(vbOK, U(u"上書き")).answer(vbCancel, U(u"完了しました"));
        ExportPriceList(request({kBookLotFull}));
    }
    EXPECT_EQ(sheetOf(priceBook(), U(u"鑑定評価価格一覧表")).text(1, 3), U(u"東町1-2"));
    EXPECT_TRUE(opened.empty()); // Cancel on the last question opens no folder
}

TEST_F(PriceListBookTest, AFailedSaveIsToldAndNeverReportedAsDone) {
    // A folder in the way of the workbook: it cannot take the file's place.
    QDir().mkpath(priceBook());
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U(u"作成しますか？")).answer(vbOK, U(u"エクセルファイルが開けませんでした。"));
    ExportPriceList(request({kBookLotFull}));
    // Two boxes in all: the folder of that name raises no overwrite question, and after the failed
    // save there is no report of completion.
    EXPECT_EQ(boxes.calls().size(), 2u);
    EXPECT_TRUE(QFileInfo(priceBook()).isDir());
    EXPECT_TRUE(opened.empty());
}

TEST_F(PriceListBookTest, AMunicipalityCodeThatIsNoFileNameWritesNothing) {
    // Each code holds a path separator. ../東町 would otherwise put the book beside the output
    // folder instead of into it, which is why the folder above is searched for .xls files too.
    for (const char16_t *code : {u"../東町", u"a/b", u"a\\b"}) {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U(u"作成しますか？")).answer(vbOK, U(u"ファイル名に使えない文字"));
        ExportPriceList(request({kBookLotFull}, U(code)));
    }
    EXPECT_EQ(QDir(out).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    EXPECT_EQ(QDir(path(QString())).entryList({QStringLiteral("*.xls")}, QDir::Files), QStringList());
}

TEST_F(PrefBooksTest, MissingDatabasesAreCreatedAndTheLotsLeaveEmptyRows) {
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U(u"作成しますか？")).answer(vbCancel, U(u"完了しました"));
    // No rows are stored in this test, so neither database exists when the export starts, and both
    // files found below come from it.
    ExportPriceList(request({kBookLotFull, kBookLotBare}));
    EXPECT_TRUE(FileExists(LotFilePath(U(u"SI_007_H.MDB"))));
    EXPECT_TRUE(FileExists(LotFilePath(U(u"SI_007_M.MDB"))));
    const ReadSheet &s = sheetOf(priceBook(), U(u"鑑定評価価格一覧表"));
    // Just the header counts: empty rows at the end hold no cells, unlike the empty row in front
    // of filled ones in the cell-by-cell test, which is part of the 4 rows there.
    EXPECT_EQ(s.rowCount, 1);
    EXPECT_EQ(s.text(0, 47), U(u"経度"));
}

// ---- the time-correction rates ----

class TimeRateBookTest : public PrefBooksTest {
protected:
    void SetUp() override {
        PrefBooksTest::SetUp();
        Database made;
        CreateDb_SI_OPT_006(1, LotFilePath(U(u"SI_OPT_006.MDB")), made);
        // 時点修正率4 and 価格1 have no column in the rate workbook; 98 and 1000 must not appear in the
        // lot's row.
        InsertRow(U(u"SI_OPT_006.MDB"), "サブテーブル",
                  {{"時点修正率1", 100.5},
                   {"時点修正率2", 0.0},
                   {"時点修正率3", 99.8},
                   {"時点修正率4", 98.0},
                   {"価格1", 1000.0},
                   {"備考", U(u"横ばい")}},
                  &kBookLotFull);
        // 時点修正率2 and 時点修正率3 are not set here, yet the book is expected to show them as the number
        // 0.
        InsertRow(U(u"SI_OPT_006.MDB"), "サブテーブル", {{"時点修正率1", 0.0}}, &kBookLotBare);
        // The rate workbook writes 整理番号 as text, so 4.0 is expected as the text 4, whereas the
        // price list has it as a number.
        PutLotRow(U(u"SI_007_H.MDB"), mkRegister, kBookLotFull,
                  {{U(u"整理番号"), 4.0},
                   {U(u"所在地番"), U(u"東町1-2")},
                   {U(u"担当鑑定士"), U(u"山田一郎")},
                   {U(u"緯度"), 34.385},
                   {U(u"経度"), 132.455}});
        // This lot has a price record but no register row, the full lot the other way round, so
        // each source is seen missing once.
        PutLotRow(U(u"SI_007_M.MDB"), mkMemo, kBookLotBare, {{U(u"今回標準価格A"), 5.0}});
        // In the register alone: the rate list decides whether a lot's row is filled, so 商1 must
        // not reach the book.
        PutLotRow(U(u"SI_007_H.MDB"), mkRegister, kBookLotGone, {{U(u"所在地番"), U(u"商1")}});
    }
};

TEST_F(TimeRateBookTest, WritesTheRateRowsWithWhatTheOtherRecordsHold) {
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U(u"標準宅地の時点修正率一覧表を作成しますか？")).answer(vbOK, U(u"エクセル出力が完了しました。"));
    ExportTimeRateList(request({kBookLotFull, kBookLotGone, kBookLotBare}));
    EXPECT_EQ(opened, std::vector<QString>{out});

    const ReadSheet &s = sheetOf(rateBook(), U(u"標準宅地の時点修正率一覧表"));
    ASSERT_EQ(s.colCount, 12);
    EXPECT_EQ(s.rowCount, 4);
    expectHeaders(s, TimeRateBookHeaders(), 12);
    EXPECT_EQ(s.text(0, 5), U(u"時点修正率1"));
    EXPECT_EQ(s.text(0, 11), U(u"経度"));
    // Lot in the rate list and the register, no price comparison: D and E empty, a rate of 0 the number 0.
    expectRow(s, 1, 12,
              {txt(0, u"4"), txt(1, u"住 12 － 3"), txt(2, u"東町1-2"), num(5, 100.5), num(6, 0), num(7, 99.8),
               txt(8, u"横ばい"), txt(9, u"山田一郎"), num(10, 34.385), num(11, 132.455)});
    // In the register but not in the rate list: an empty row.
    expectRow(s, 2, 12, {});
    // In the rate list and the price comparison but not the register: A, C and J to L empty.
    expectRow(s, 3, 12, {txt(1, u"5"), num(3, 5), num(4, 0), num(5, 0), num(6, 0), num(7, 0)});
}

// The overwrite question names the rate workbook; Cancel keeps the old file and asks nothing more.
TEST_F(TimeRateBookTest, AnExistingWorkbookIsKeptOnCancel) {
    QFile old(rateBook());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U(u"標準宅地の時点修正率一覧表を作成しますか？"))
        .answer(vbCancel, U(u"同名のファイルが存在します。標準宅地の時点修正率一覧表を上書きしてもよいですか？"));
    ExportTimeRateList(request({kBookLotFull}));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().size(), 2u);
    QFile kept(rateBook());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old"));
    EXPECT_TRUE(opened.empty());
}

TEST_F(PrefBooksTest, NoRateListStopsSilentlyAfterTheQuestion) {
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U(u"標準宅地の時点修正率一覧表を作成しますか？"));
    // SI_OPT_006.MDB does not exist in this test. Unlike the price list export, which creates its
    // missing databases, this one ends without a message, a workbook or a new register file.
    ExportTimeRateList(request({kBookLotFull}));
    EXPECT_EQ(boxes.calls().size(), 1u);
    EXPECT_FALSE(QFile::exists(rateBook()));
    EXPECT_FALSE(FileExists(LotFilePath(U(u"SI_007_H.MDB"))));
}

} // namespace
} // namespace doza::test
