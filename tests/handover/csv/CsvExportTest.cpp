/*
 * Tests the CSV export of lots at two levels: the number forms and the table of items on their
 * own, then whole runs of RunCsvExport over small databases. A run looks up the title page, takes
 * the lots of that municipality from the register in key order and writes one quoted field per
 * requested item, adding memo prices and time-correction rates where they exist. The tests compare
 * the written bytes in CP932 and tell apart a completed run, a failure reported in a box and a
 * missing title page.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "CsvExpTitle.h"
#include "common/DbOpener.h"
#include "handover/csv/CsvExport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "storage/CatalogueDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RateListDb.h"
#include "storage/RegisterDb.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"

namespace doza::test {
namespace {

TEST(CsvExpForms, NumbersArePlainAndPlusMinusRoundsHalfAwayFromZero) {
    // The text never uses an exponent, and the noise of binary fractions is dropped: 0.1 + 0.2 is
    // slightly above 0.3 as a double but gives "0.3". Negative zero loses its sign.
    const std::pair<double, const char *> numbers[] = {
        {0, "0"},
        {-0.0, "0"},
        {3, "3"},
        {1.5, "1.5"},
        {-2.25, "-2.25"},
        {123456789012345.0, "123456789012345"},
        {0.1 + 0.2, "0.3"},
        {1e20, "100000000000000000000"},
        {-1.5e-7, "-0.00000015"},
        {1234567.125, "1234567.125"},
    };
    for (const auto &[value, text] : numbers)
        EXPECT_EQ(CsvPlainNumber(value), U(text)) << value;

    // The result is the stored rate minus 100 with one decimal: 103.25 gives 3.25 and then 3.3. A
    // stored 0 gives 0.0 and not -100.0, and 99.96 gives 0.0 without a minus sign. In binary,
    // 100.05 minus 100 lies just below 0.05, so rounding that difference directly would give 0.0
    // instead of 0.1.
    const std::pair<const char *, const char *> rates[] = {
        {"", ""},          {"103.25", "3.3"}, {"96.5", "-3.5"}, {"100", "0.0"},   {"0", "0.0"},
        {"100.05", "0.1"}, {"99.96", "0.0"},  {"110", "10.0"},  {"-5", "-105.0"}, {"96.44", "-3.6"},
    };
    for (const auto &[stored, text] : rates)
        EXPECT_EQ(CsvPlusMinusText(U(stored)), U(text)) << stored;
}

TEST(CsvExpForms, TheItemTableHoldsTheFixedItems) {
    // Item numbers run from 1 to 114, and a number outside that range gives a null pointer, which
    // callers have to check.
    EXPECT_EQ(CsvExportItemAt(0), nullptr);
    EXPECT_EQ(CsvExportItemAt(115), nullptr);
    const CsvExportItem *first = CsvExportItemAt(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->source, CsvItemSource::Screen);
    const CsvExportItem *last = CsvExportItemAt(114);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(U(last->header), U("交通その他距離5"));
    EXPECT_EQ(CsvExportItemAt(104)->form, CsvItemForm::PlusMinus);
    EXPECT_EQ(CsvExportItemAt(26)->source, CsvItemSource::S);
}

const LotKey kExpLotA = LotKey::FromInputs(7, U("東町"), U("宅"), 1, 0);
const LotKey kExpLotB = LotKey::FromInputs(7, U("東町"), U("宅"), 2, 0);
const LotKey kExpLotC = LotKey::FromInputs(7, U("東町"), U("商"), 1, 0);
const LotKey kExpOtherTown = LotKey::FromInputs(7, U("西町"), U("宅"), 1, 0);

class CsvExpRunTest : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        PutCsvExpTitle(U("東京都"));
        // Stored out of the order the file takes: 整理番号 first.
        PutLotRow(U("SI_007_H.MDB"), mkRegister, kExpLotC, {{U("整理番号"), 1.0}, {U("所在地番"), U("1\"番,地")}});
        // B is stored before A under the same 整理番号 2, so the order A, B in the file has to come
        // from the lot number.
        PutLotRow(U("SI_007_H.MDB"), mkRegister, kExpLotB, {{U("整理番号"), 2.0}, {U("地積"), 12.5}});
        PutLotRow(U("SI_007_H.MDB"), mkRegister, kExpLotA, {{U("整理番号"), 2.0}, {U("所在地番"), U("2番")}});
        // With 整理番号 0 this lot would come first if the export did not leave out other towns.
        PutLotRow(U("SI_007_H.MDB"), mkRegister, kExpOtherTown, {{U("整理番号"), 0.0}});
        InsertRow(U("SI_007_H.MDB"), "サブテーブル", {{"街路その他", U("角地")}}, &kExpLotA);
        PutLotRow(U("SI_007_M.MDB"), mkMemo, kExpLotA, {{U("今回標準価格A"), 98000.0}, {U("率1"), 103.25}});
        // A stored 0 differs from a missing row: C gets "0" and "0.0" in the rate columns, while
        // B, which has no memo row, gets empty fields.
        PutLotRow(U("SI_007_M.MDB"), mkMemo, kExpLotC, {{U("率1"), 0.0}});
        Database rates;
        CreateDb_SI_OPT_006(1, LotFilePath(U("SI_OPT_006.MDB")), rates);
        InsertRow(U("SI_OPT_006.MDB"), "サブテーブル", {{"時点修正率1", 96.5}}, &kExpLotA);
        // This only names the folder. A test that needs it before the run creates it itself.
        out = path(QStringLiteral("out/csv"));
    }
    // These two give the database creators the signature PutLotRow takes; the first argument is
    // ignored.
    static void mkRegister(long, const QString &p, Database &db) { CreateDb_H(1, p, db, U("SI_007_H.MDB"), false); }
    static void mkMemo(long, const QString &p, Database &db) { CreateDb_M(1, p, db, U("SI_007_M.MDB"), false); }

    CsvExportResult run(const QStringList &items, bool header = false) {
        CsvExportRequest r;
        r.workFolder = LotWorkFolder();
        r.outputFolder = out;
        r.itemNumbers = items;
        // Each item gets the header of its table entry, or an empty one when the number is
        // unknown. The two lists therefore keep the same length, and a bad number still reaches
        // the export.
        for (const QString &item : items) {
            const CsvExportItem *it = CsvExportItemAt(item.toInt());
            r.headers << (it ? U(it->header) : QString());
        }
        r.prefectureText = QStringLiteral("13");
        r.headerLine = header;
        return RunCsvExport(r);
    }
    QString file() const { return out + U("/7_東町.csv"); }
    QByteArray written() const {
        QFile f(file());
        // The marker keeps a file that is missing apart from one that is empty, which several
        // tests expect.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }

    QString out;
};

TEST_F(CsvExpRunTest, WritesTheLotsInKeyOrderWithEveryFieldQuoted) {
    MsgBoxResponder boxes; // no box at all
    // Item 13 is requested twice and must appear twice, in the order asked for and not in that of
    // the table.
    ASSERT_EQ(run({"1", "2", "3", "4", "5", "8", "13", "16", "26", "87", "91", "100", "94", "102", "13"}, true),
              CsvExportResult::Completed);
    const QString expected =
        U("\"県コード\",\"市区町村番号\",\"市区町村名\",\"標準宅地番号(文字20ﾊﾞｲﾄ)\",\"標準宅地番号1(数値4ﾊﾞｲﾄ)\","
          "\"整理番号\",\"所在地番\",\"地積\",\"街路条件その他\",\"標準価格_今回(Ａ)\",\"Ａ／Ｂ(%)\",\"Ａ／Ｂ(±)\","
          "\"時点修正1_変動率(%)\",\"時点修正1_変動率(±)\",\"所在地番\"\r\n"
          // 商 1: a quote inside a text is doubled, a comma kept; a stored 0 is "0" and "0.0"; no T row.
          "\"13\",\"7\",\"東町\",\"商\",\"1\",\"1\",\"1\"\"番,地\",\"0\",\"\",\"0\",\"0\",\"0.0\",\"\",\"\",\"1\"\"番,"
          "地\"\r\n"
          // 宅 1 before 宅 2 under the same 整理番号; every source row present.
          "\"13\",\"7\",\"東町\",\"宅\",\"1\",\"2\",\"2番\",\"0\",\"角地\",\"98000\",\"103.25\",\"3.3\",\"96.5\","
          "\"-3.5\",\"2番\"\r\n"
          // 宅 2: no sub-table, memo-price or time-correction row.
          "\"13\",\"7\",\"東町\",\"宅\",\"2\",\"2\",\"\",\"12.5\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
    EXPECT_EQ(written(), ToCp932(expected));
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(CsvExpRunTest, MissingMemoAndRateDatabasesGiveEmptyFieldsForEveryLot) {
    ASSERT_TRUE(QFile::remove(LotFilePath(U("SI_007_M.MDB"))));
    ASSERT_TRUE(QFile::remove(LotFilePath(U("SI_OPT_006.MDB"))));
    ASSERT_EQ(run({"4", "87", "101", "99"}), CsvExportResult::Completed);
    // All three lots are still listed, with 商 first for its 整理番号 1. The missing files empty their
    // own fields but drop no line.
    EXPECT_EQ(written(), ToCp932(U("\"商\",\"\",\"\",\"\"\r\n\"宅\",\"\",\"\",\"\"\r\n\"宅\",\"\",\"\",\"\"\r\n")));
}

TEST_F(CsvExpRunTest, AnEmptyMappingReplacesAnEarlierFileByAnEmptyOne) {
    ASSERT_TRUE(QDir().mkpath(out));
    {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old contents\r\n");
    }
    // Without items even the header line is left out, so the file is empty and has no blank line.
    for (bool header : {false, true}) {
        ASSERT_EQ(run({}, header), CsvExportResult::Completed);
        EXPECT_EQ(written(), QByteArray()) << header;
    }
    // A second run with items replaces rather than appends.
    run({"8"});
    run({"8"});
    EXPECT_EQ(written(), QByteArray("\"1\"\r\n\"2\"\r\n\"2\"\r\n"));
}

TEST_F(CsvExpRunTest, AnItemAbove114EndsInTheErrorBoxAfterTheLinesBeforeIt) {
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("インデックスが有効範囲にありません。"));
    EXPECT_EQ(run({"3", "115"}, true), CsvExportResult::Failed);
    // The separator after 東町 is already in the file when item 115 fails, so the line ends in a
    // comma without a line break.
    EXPECT_TRUE(boxes.allAnswered());
    // The header and the first field of the first lot were written; the file is closed and kept.
    EXPECT_EQ(written(), ToCp932(U("\"市区町村名\",\"\"\r\n\"東町\",")));
    // Each of these cells stops the run as a number above 114 does; toInt in run() turns all three
    // into 0, for which the table has no entry.
    for (const char *cell : {"", "0", "2.5"}) {
        boxes.answer(vbOK, U("インデックス"));
        EXPECT_EQ(run({"4", cell}), CsvExportResult::Failed) << cell;
    }
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(CsvExpRunTest, NoTitleOrNoRegisterWritesNothing) {
    MsgBoxResponder boxes;
    ASSERT_TRUE(QFile::remove(LotFilePath(U("SI_007_H.MDB"))));
    // A missing register counts as completed, without a box and without a file.
    EXPECT_EQ(run({"3"}), CsvExportResult::Completed);
    EXPECT_FALSE(QFile::exists(file()));
    // The title record is the row with 頁番号 1.
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_01.MDB"))));
        // The row stays in the table, so it is the page number that decides whether a title is
        // found.
        db.Execute(U("UPDATE 主テーブル SET 頁番号 = 2"));
        DB_Close(db);
    }
    // The register is still missing here, yet the result is NoTitle: the title is looked up before
    // the register.
    EXPECT_EQ(run({"3"}), CsvExportResult::NoTitle);
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(CsvExpRunTest, AMunicipalityNameWithASeparatorIsRefused) {
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_01.MDB"))));
        // The name becomes part of the file name, where its slash would turn it into a path. The
        // run has to fail before a file is created, so the output folder and the one above it are
        // both checked.
        db.Execute(U("UPDATE 主テーブル SET 市区町村コード = ?"), {U("../東町")});
        DB_Close(db);
    }
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("ファイル名"));
    EXPECT_EQ(run({"3"}), CsvExportResult::Failed);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(QDir(out).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("out/7_東町.csv"))));
}

} // namespace
} // namespace doza::test
