/*
 * Runs ExportTakuchiText on real register and memo databases in a test folder, then checks the
 * bytes of the text file, the message boxes in order, the folder opened and the lot left as the
 * register's. SetUp stores two lots of municipality 7 and replaces the URL opener with one that
 * records paths. A test queues its box answers first, runs the export, then reads the result
 * through outFile(), opened and registerEntry(). Expected lines come from lineOf(), which sends
 * the stored records through StandardLotReader and PrefLotLine, so the literal pieces in the first
 * test are what pin the layout's content.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "common/DbOpener.h"
#include "common/ShellOps.h"
#include "handover/lottext/StandardLotText.h"
#include "handover/othersystems/QuotedLine.h"
#include "handover/prefecture/PrefExport.h"
#include "lots/RegisterStore.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "storage/CatalogueDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RegisterDb.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"

namespace doza::test {
namespace {

// The last three inputs form the printed lot number: "12", 3, 4 comes out as "12 3 － 4". In
// kPrefOutC the 0 is left out, giving "商 － 2".
const LotKey kPrefOutA = LotKey::FromInputs(7, U(u"東町"), U(u"12"), 3, 4);
// Must not be stored by any test: it stands for a ticked lot the register lacks, and its "99" is
// what the completion box names.
const LotKey kPrefOutGone = LotKey::FromInputs(7, U(u"東町"), U(u"99"), 0, 0);
const LotKey kPrefOutC = LotKey::FromInputs(7, U(u"東町"), U(u"商"), 0, 2);

class PrefLotTextOutTest : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        // Returning true reports the folder as opened, so no window appears during the tests. The
        // opener in force before is kept so that TearDown can put it back.
        m_opener = SetUrlOpener([this](const QUrl &u) {
            opened << u.toLocalFile();
            return true;
        });
        PutLotRow(U(u"SI_007_H.MDB"), mkRegister, kPrefOutA,
                  {{U(u"整理番号"), 5.0},
                   {U(u"所在地番"), U(u"1番")},
                   {U(u"地積"), 150.5},
                   {U(u"用途区分"), U(u"住宅")},
                   {U(u"経度"), 139.7},
                   {U(u"緯度"), 35.68}});
        // Has no area, no coordinates and no memo record on purpose. The first test relies on
        // those gaps to see what an absent value prints as.
        PutLotRow(U(u"SI_007_H.MDB"), mkRegister, kPrefOutC, {{U(u"整理番号"), 6.0}, {U(u"所在地番"), U(u"2番")}});
        PutLotRow(U(u"SI_007_M.MDB"), mkMemo, kPrefOutA,
                  {{U(u"前回標準価格B"), 90000.0}, {U(u"今回標準価格A"), 100000.0}});
        // InsertRow is handed no maker function, so it comes after the PutLotRow calls that make
        // the register file.
        InsertRow(U(u"SI_007_H.MDB"), "サブテーブル", {{"街路その他", QString(80, u'街')}}, &kPrefOutA);
        out = path(QStringLiteral("out"));
        QDir().mkpath(out);
        // The register entry outlives a single fixture. It is reset here and in TearDown so that a
        // lot set by one test cannot satisfy the check of another.
        ResetRegisterEntry();
    }
    void TearDown() override {
        SetUrlOpener(m_opener);
        ResetRegisterEntry();
        LotTestEnv::TearDown();
    }
    // Both makers ignore the municipality they are passed and name the files of 007, so they suit
    // municipality 7 only.
    static void mkRegister(long, const QString &p, Database &db) { CreateDb_H(1, p, db, U(u"SI_007_H.MDB"), false); }
    static void mkMemo(long, const QString &p, Database &db) { CreateDb_M(1, p, db, U(u"SI_007_M.MDB"), false); }

    // Municipality 7 has databases from SetUp. Passing 9 picks one without any, which shows
    // whether a run creates them.
    PrefExportRequest request(std::vector<LotKey> lots, int municipality = 7) const {
        PrefExportRequest r;
        r.workFolder = LotWorkFolder();
        r.outFolder = out;
        r.municipalityNo = municipality;
        r.municipalityCode = U(u"東町");
        r.lots = std::move(lots);
        return r;
    }
    // The line the layout makes from the stored records.
    QString lineOf(const LotKey &key) {
        // Checks here are EXPECT because gtest's ASSERT needs a function returning void. The inner
        // block ends the reader's life before the two databases it was given are closed.
        Database reg, memo;
        EXPECT_TRUE(DB_OpenReadOnly(reg, LotFilePath(U(u"SI_007_H.MDB"))));
        EXPECT_TRUE(DB_OpenReadOnly(memo, LotFilePath(U(u"SI_007_M.MDB"))));
        StandardLotRows rows;
        QString line;
        {
            StandardLotReader reader(reg, &memo);
            EXPECT_TRUE(reader.Read(key, rows));
            line = PrefLotLine(rows, 7);
        }
        DB_Close(memo);
        DB_Close(reg);
        return line;
    }
    QString target() const { return out + U(u"/標準宅地.txt"); }
    // A file that cannot be opened reads as empty, the same as an empty file, so tests for absence
    // ask QFile::exists instead.
    QByteArray outFile() const {
        QFile f(target());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // An earlier file of that name, reading "old".
    void oldFile() const {
        // A failed ASSERT leaves only this helper, not the calling test. The text reaches the disk
        // when the QFile is destroyed on return.
        QFile old(target());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }

    QString out;
    QStringList opened;

private:
    UrlOpener m_opener;
};

TEST_F(PrefLotTextOutTest, WritesTheHeadingAndOneLineForEachFoundLotInTickOrder) {
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("標準宅地txtを作成しますか？"));
    // The count is of the lines written; the lot the register lacks is named.
    boxes.answer(vbOK, U("標準宅地txtの出力が完了しました。（2件）\r\n台帳にない次の宅地は出力していません：99"
                         "\r\n\r\n出力したフォルダを開きますか？"));
    // The missing lot sits between the two stored ones, so the check of the whole file also shows
    // that skipping it leaves no blank line and keeps the order.
    ExportTakuchiText(request({kPrefOutA, kPrefOutGone, kPrefOutC}));
    ASSERT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls()[0].buttons, vbOKCancel | vbQuestion);
    EXPECT_EQ(boxes.calls()[1].buttons, vbOKCancel | vbInformation);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QDir(opened[0]).absolutePath(), QDir(out).absolutePath());

    const QString heading = StandardLotHeadingLine(kPrefLotColumns);
    const QString a = lineOf(kPrefOutA), c = lineOf(kPrefOutC);
    EXPECT_EQ(outFile(), ToCp932(heading + "\r\n" + a + "\r\n" + c + "\r\n"));
    // Golden pieces of the line: the fixed text, the lot number, nothing in column 4, the title page's
    // municipality, the location alone, empty texts in 8, 11 and 13, prices from the memo record.
    EXPECT_TRUE(
        a.startsWith(U(u"5,\"主要標準宅地\",\"12 3 － 4\",,7,,\"1番\",\"\",\"\",\"\",\"\",150.5,\"\",90000,100000,,")))
        << a.toStdString();
    // Degrees are written multiplied by ten million, longitude first: 139.7 becomes 1397000000 and
    // 35.68 becomes 356800000.
    EXPECT_TRUE(a.endsWith(U(u",1397000000,356800000"))) << a.toStdString();
    for (const QString &line : {heading, a, c})
        EXPECT_EQ(CutQuotedLine(line).size(), kPrefLotColumns);
    EXPECT_EQ(CutQuotedLine(heading).at(206), U(u"座標Y"));
    // The other text whole; a lot without memo prices has nothing there.
    EXPECT_EQ(CutQuotedLine(a).at(23), QString(80, u'街'));
    // An absent area prints as 0, while absent prices leave their columns empty.
    EXPECT_TRUE(c.startsWith(U(u"6,\"主要標準宅地\",\"商 － 2\",,7,,\"2番\",\"\",\"\",\"\",\"\",0,\"\",,,")))
        << c.toStdString();
    EXPECT_EQ(registerEntry().registerKey, kPrefOutC);
}

TEST_F(PrefLotTextOutTest, TheLastTickedLotBecomesTheRegisterLotEvenWhenMissing) {
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("標準宅地txtを作成しますか？"));
    boxes.answer(vbCancel, U("出力したフォルダを開きますか？"));
    // The missing lot is ticked last, so the register entry must follow the ticks and not the
    // lines written.
    ExportTakuchiText(request({kPrefOutC, kPrefOutGone}));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(registerEntry().registerKey, kPrefOutGone);
    EXPECT_EQ(outFile(), ToCp932(StandardLotHeadingLine(kPrefLotColumns) + "\r\n" + lineOf(kPrefOutC) + "\r\n"));
}

TEST_F(PrefLotTextOutTest, DeclinedRunsLeaveNoFileAndKeepAnOldOne) {
    // Nothing ticked: no question, no database made.
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("出力対象が選択されていません。"));
        ExportTakuchiText(request({}, 9));
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls()[0].buttons, vbExclamation);
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("標準宅地txtを作成しますか？"));
        ExportTakuchiText(request({kPrefOutA}, 9));
        EXPECT_TRUE(boxes.allAnswered());
    }
    // Neither refusal got as far as making the databases of municipality 9. They appear only once
    // the first question is answered OK, as MissingDatabasesAreMadeAndTheFileHoldsTheHeadingOnly
    // shows.
    EXPECT_FALSE(QFile::exists(LotFilePath(U(u"SI_009_H.MDB"))));
    EXPECT_FALSE(QFile::exists(target()));

    // An old file and Cancel to the overwrite question: unchanged, no completion question.
    oldFile();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("標準宅地txtを作成しますか？"));
    boxes.answer(vbCancel, U("同名のファイルが存在します。標準宅地.txtを上書きしてもよいですか？"));
    ExportTakuchiText(request({kPrefOutA}));
    EXPECT_TRUE(boxes.allAnswered());
    // Counted before the second run because the same responder goes on collecting calls.
    EXPECT_EQ(boxes.calls().size(), 2u);
    EXPECT_EQ(outFile(), QByteArray("old"));
    // The databases were closed again.
    Database reg;
    EXPECT_TRUE(DB_Open(reg, LotFilePath(U(u"SI_007_H.MDB"))));
    DB_Close(reg);

    // OK replaces it.
    boxes.answer(vbOK, U("標準宅地txtを作成しますか？"));
    boxes.answer(vbOK, U("を上書きしてもよいですか？"));
    boxes.answer(vbCancel, U("出力が完了しました。"));
    ExportTakuchiText(request({kPrefOutA}));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(outFile(), ToCp932(StandardLotHeadingLine(kPrefLotColumns) + "\r\n" + lineOf(kPrefOutA) + "\r\n"));
}

// Texts go into the file as they stand; one the file cannot carry (a quote before a comma, a line break, which
// would split the lot's line) is named with its lot and column, and no file is written: an old one stays.
TEST_F(PrefLotTextOutTest, TextsTheFileCannotCarryAreNamedAndNoFileIsWritten) {
    PutLotRow(U(u"SI_007_H.MDB"), mkRegister, kPrefOutC,
              {{U(u"整理番号"), 6.0}, {U(u"所在地番"), U(u"2番\",3")}, {U(u"所有者名"), U(u"山田\r\n花子")}});
    oldFile();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("標準宅地txtを作成しますか？"));
    boxes.answer(vbOK, U("を上書きしてもよいですか？"));
    boxes.answer(vbOK, U("ファイルを書き出しませんでした。"));
    // Lot A has nothing wrong with it, yet it is not written either: one bad text holds back the
    // whole file.
    ExportTakuchiText(request({kPrefOutA, kPrefOutC}));
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(boxes.calls().size(), 3u);
    const QString told = boxes.calls()[2].prompt;
    // The box uses the file's column titles, not the database field names: 所在地番 is told as 町丁目字
    // and 所有者名 as 所有者. The lot number is also set without the spaces it has in the file.
    EXPECT_TRUE(told.contains(U(u"商－2　町丁目字：「\"」の直後に「,」"))) << told.toStdString();
    EXPECT_TRUE(told.contains(U(u"商－2　所有者：改行があります"))) << told.toStdString();
    EXPECT_FALSE(told.contains(U(u"12 3－4"))) << told.toStdString();
    // The overwrite was agreed to, so the old content survives only if the texts are checked
    // before the file is replaced.
    EXPECT_EQ(outFile(), QByteArray("old"));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(PrefLotTextOutTest, MissingDatabasesAreMadeAndTheFileHoldsTheHeadingOnly) {
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("作成しますか？"));
    boxes.answer(vbCancel, U("出力が完了しました。"));
    // The lot is in no database, so creating empty ones and finding nothing still counts as a
    // completed export.
    ExportTakuchiText(request({LotKey::FromInputs(9, U(u"南町"), U(u"1"), 0, 0)}, 9));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(QFile::exists(LotFilePath(U(u"SI_009_H.MDB"))));
    EXPECT_TRUE(QFile::exists(LotFilePath(U(u"SI_009_M.MDB"))));
    EXPECT_EQ(outFile(), ToCp932(StandardLotHeadingLine(kPrefLotColumns) + "\r\n"));
}

TEST_F(PrefLotTextOutTest, AFileThatCannotBeWrittenIsToldNotReportedDone) {
    // A folder where the file should go.
    ASSERT_TRUE(QDir().mkpath(target()));
    MsgBoxResponder boxes; // no completion question may come
    boxes.answer(vbOK, U("作成しますか？"));
    boxes.answer(vbOK, U("標準宅地.txtを出力できませんでした。"));
    ExportTakuchiText(request({kPrefOutA}));
    EXPECT_TRUE(boxes.allAnswered());
    // Two boxes mean that a folder of the target's name does not raise the overwrite question.
    EXPECT_EQ(boxes.calls().size(), 2u);
    EXPECT_TRUE(QFileInfo(target()).isDir());
    EXPECT_TRUE(opened.isEmpty());
    Database reg;
    EXPECT_TRUE(DB_Open(reg, LotFilePath(U(u"SI_007_H.MDB"))));
    DB_Close(reg);
}

} // namespace
} // namespace doza::test
