/*
 * Exercises the way of drawings from a marked list through the staging folder into an archive
 * split over volumes, and back into the work folder and its database. The round trips click
 * through the real copy and restore screens, while the table-driven tests call the pack, unpack,
 * move and copy steps directly to reach their stops. Message boxes are answered either by BoxLog,
 * which accepts any order, or by a responder with queued answers. Free disk space is replaced by a
 * test function, which decides how many volumes a set gets. Most loops empty the folders between
 * cases, because a stopped run may leave files behind.
 */
#include <map>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include "grid/ui/SpreadWidget.h"
#include <QLineEdit>
#include <QProgressBar>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>

#include "cases/drawingbackup/DrawingStaging.h"
#include "cases/drawingbackup/ui/DrawingCopyForm.h"
#include "cases/drawingbackup/ui/DrawingRestForm.h"
#include "common/Paths.h"
#include "common/Version.h"
#include "platform/archive/LzhArchive.h"
#include "platform/text/Cp932.h"
#include "support/LzhFixture.h"
#include "cases/drawingbackup/DrawingBackupFixture.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

using doza::U;

// Answers every box with OK unless its prompt holds `cancelOn`, and keeps the prompts.
struct BoxLog {
    QStringList prompts;
    QString cancelOn;
    // Kept so that the destructor can put it back; without that, the handler would go on writing
    // into a destroyed object.
    MsgBoxHandler previous;
    BoxLog() {
        previous = SetMsgBoxHandler([this](const MsgBoxCall &c) {
            prompts << c.prompt;
            // The check for an empty text is needed because each string contains the empty one,
            // and without it a log with no cancelOn would cancel everything.
            return !cancelOn.isEmpty() && c.prompt.contains(cancelOn) ? vbCancel : vbOK;
        });
    }
    ~BoxLog() { SetMsgBoxHandler(previous); }
    // Tells whether a prompt contained the text, but not when or how often; tests that need the
    // order look at the prompts themselves.
    bool any(const QString &part) const {
        return std::any_of(prompts.begin(), prompts.end(), [&](const QString &p) { return p.contains(part); });
    }
};

class DrawingBackupTest : public test::DrawingBackupFixture {
protected:
    // 中央 has pictures in places 1 and 3 with a gap between them, 西 has both numbers, and 北 has one
    // of each. The tests choose among them by their marks.
    std::vector<test::LotRow> threeLots() {
        return {{7, U("東町"), U("中央"), 1, 0, {U("中央1-01.jpg"), QString(), U("中央1-03.bmp"), QString()}},
                {7, U("東町"), U("西"), 2, 3, {U("西2-3-01.bmp"), QString(), QString(), QString()}},
                {7, U("東町"), U("北"), 5, 0, {U("北5-01.bmp"), QString(), QString(), QString()}}};
    }
    // One lot whose two pictures fill a set of two volumes.
    std::vector<test::LotRow> twoVolumeLot() {
        // A 90 by 90 BMP with 24-bit pixels has rows of 272 bytes, about 24,500 in all. The two
        // pictures make about 49,000 bytes, more than one volume of 30,000 and less than two.
        std::vector<test::LotRow> lots{{7, U("東町"), U("南"), 1, 0, {U("p1.bmp"), U("p2.bmp"), QString(), QString()}}};
        addLots(lots);
        put(work(U("p1.bmp")), test::NoisyPicture("BMP", 90, 90, 1));
        put(work(U("p2.bmp")), test::NoisyPicture("BMP", 90, 90, 2));
        SetDrawingDiskFreeForTests([](const QString &) { return 33000.0; });
        return lots;
    }
    // Does the whole backup within the one click, so its effects can be checked on return. The
    // click raises message boxes, so the callers have a BoxLog in place beforehand.
    void backUpLots(test::DrawingBackupFixture::Caller &caller) {
        SI_pic_copy form;
        form.Prepare({QVariant::fromValue<QObject *>(&caller.form)});
        form.FD_Path->setText(backup());
        form.CSCmdBtn1[0]->click();
        form.close();
    }
    // Button 0 reads the set and fills the grid. The form is returned open, because restoring
    // works on that listing: button 2 marks all rows, 3 clears the marks and 1 restores.
    std::unique_ptr<SI_pic_rest> listLots() {
        auto form = std::make_unique<SI_pic_rest>();
        form->Prepare();
        form->FD_Path->setText(backup());
        form->CSCmdBtn1[0]->click();
        return form;
    }
};

// What the staging folder held before a backup goes to the desktop trash, not away for good.
TEST_F(DrawingBackupTest, TheBackupSendsWhatTheStagingFolderHeldToTheTrash) {
    const auto lots = threeLots();
    addLots(lots);
    put(work(U("北5-01.bmp")), "BM..");
    put(AddBackslash(DrawingStagingFolder()) + U("earlier.txt"), "earlier");
    // Only the third lot is marked, so its picture is the only one that has to exist.
    auto caller = lotCaller(lots, {false, false, true});
    {
        BoxLog boxes;
        backUpLots(*caller);
        EXPECT_TRUE(boxes.any(U("1件のデータを複写しました。")));
    }
    EXPECT_TRUE(QFile::exists(backup(U("Qv_Si_Pic_Bk.000"))));
    // The file is found below TMP in the trash, which shows that the staging folder went there as
    // a whole and not file by file.
    EXPECT_EQ(bytesOf(trashFolder() + U("/files/TMP/earlier.txt")), QByteArray("earlier"));
    EXPECT_TRUE(QFile::exists(trashFolder() + U("/info/TMP.trashinfo")));
}

TEST_F(DrawingBackupTest, LotsSurviveBackupDeleteAndRestoreByteForByte) {
    const auto lots = threeLots();
    addLots(lots);
    const QByteArray jpeg = test::NoisyPicture("JPG", 20, 20, 1), bmp = test::NoisyPicture("BMP", 12, 9, 2);
    put(work(U("中央1-01.jpg")), jpeg);
    put(work(U("中央1-03.bmp")), bmp);
    put(work(U("西2-3-01.bmp")), jpeg); // JPEG data under a .bmp name
    put(work(U("北5-01.bmp")), bmp);
    // Taken before anything changes. 北 is in this snapshot too but not in the set, so the
    // comparison at the end also shows that the restore leaves other rows alone.
    const QStringList before = lotRows();
    auto caller = lotCaller(lots, {true, true, false});
    {
        BoxLog boxes;
        backUpLots(*caller);
        EXPECT_TRUE(boxes.any(U("に複写しても良いですか？")));
        EXPECT_TRUE(boxes.any(U("2件のデータを複写しました。")));
        EXPECT_FALSE(boxes.any(U("失敗")));
    }
    EXPECT_TRUE(QFile::exists(backup(U("Qv_Si_Pic_Bk.000"))));
    EXPECT_FALSE(QFile::exists(backup(U("Qv_Si_Pic_Bk.001"))));
    // The list file is CP932 text with CRLF line ends. Index 3 is its fourth line, the one the
    // restore reads the number of volumes from.
    const QStringList list = FromCp932(bytesOf(backup(U("Qv_Si_Pic_Bk.LST")))).split(QStringLiteral("\r\n"));
    ASSERT_GE(list.size(), 4);
    EXPECT_EQ(list[2], U("FileType = 固定資産評価システムバックアップファイル"));
    EXPECT_EQ(list[3], U("BackUpDiskCount = 1"));
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(caller->list.GetText(3, r), QStringLiteral("0")) << r;
    EXPECT_TRUE(QDir(DrawingStagingFolder()).isEmpty() || !QDir(DrawingStagingFolder()).exists());

    // Lot 中央 is deleted with its pictures; lot 西 is changed and its picture replaced.
    {
        // One record has to be inserted again and the other overwritten. If the restore inserted
        // both, 西 would appear twice and the rows would no longer equal the snapshot.
        Database d = Database::OpenDatabase(DrawingDatabasePath(DrawingSetKind::Lots));
        d.Execute(U("DELETE FROM T_HYOTAKU WHERE F_NUMBER1 = '中央'"));
        d.Execute(U("UPDATE T_HYOTAKU SET F_SYOZAI = 'x', F_TISEKI = 1 WHERE F_NUMBER1 = '西'"));
    }
    QFile::remove(work(U("中央1-01.jpg")));
    QFile::remove(work(U("中央1-03.bmp")));
    // The name is occupied by other content, so the restore has to replace a file here, while the
    // two pictures of 中央 are simply missing.
    put(work(U("西2-3-01.bmp")), "other");

    BoxLog boxes;
    auto rest = listLots();
    EXPECT_TRUE(boxes.any(U("ドライブより読み込んでも良いですか？")));
    EXPECT_TRUE(boxes.any(U("2件のデータを表示しました！")));
    ASSERT_EQ(rest->grid().MaxRows(), 2);
    EXPECT_EQ(rest->grid().GetText(2, 1), U("中央"));
    EXPECT_EQ(rest->grid().GetText(4, 1), QString()); // 0 stays empty
    EXPECT_EQ(rest->grid().GetText(6, 1), U("東町1丁目2番, 3"));
    rest->CSCmdBtn1[2]->click(); // 全ON
    rest->CSCmdBtn1[1]->click();
    // The first seven characters are the sentence itself; whatever the status line adds after it
    // is not checked.
    EXPECT_EQ(rest->ImText2_1->text().left(7), U("終了しました。"));
    EXPECT_EQ(rest->grid().GetText(1, 1), QStringLiteral("0"));
    rest->close();

    EXPECT_EQ(lotRows(), before);
    EXPECT_EQ(bytesOf(work(U("中央1-01.jpg"))), jpeg);
    EXPECT_EQ(bytesOf(work(U("中央1-03.bmp"))), bmp);
    EXPECT_EQ(bytesOf(work(U("西2-3-01.bmp"))), jpeg);
    // A restored picture is a file of its own, not a second name of the staged copy.
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(work(U("中央1-01.jpg"))).constData(), &info), 0);
    EXPECT_EQ(info.st_nlink, 1u);
}

// A restore takes the staged pictures away into the work folder; the same rows restored again from one listing
// still get the backup's pictures, in the letter case of the work file.
// A text of a drawing record that CP932 cannot hold is named, and no set is made that would carry it as "?".
TEST_F(DrawingBackupTest, ATextCp932CannotHoldIsNamedAndNoSetIsMade) {
    // The first character of the name lies outside the basic plane and takes two UTF-16 units. The
    // message has to name the pair as one character, which is why the test looks for it in whole.
    const std::vector<test::LotRow> lots{
        {7, U("東町"), U("\xF0\xA0\xAE\xB7野"), 1, 0, {U("p.bmp"), QString(), QString(), QString()}}};
    addLots(lots);
    put(work(U("p.bmp")), test::NoisyPicture("BMP", 12, 9, 2));
    auto caller = lotCaller(lots, {true});
    {
        BoxLog boxes;
        backUpLots(*caller);
        EXPECT_TRUE(boxes.any(U("「GenkyoMap.txt」の書式ではそのまま書き出せない")))
            << boxes.prompts.join(u'|').toStdString();
        EXPECT_TRUE(boxes.any(U("Shift-JISで書けない文字「\xF0\xA0\xAE\xB7」")));
        EXPECT_FALSE(boxes.any(U("件のデータを複写しました。")));
    }
    // Neither a volume nor a list file may be left, since either one would look like the beginning
    // of a usable set.
    EXPECT_FALSE(QFile::exists(backup(U("Qv_Si_Pic_Bk.000"))));
    EXPECT_FALSE(QFile::exists(backup(U("Qv_Si_Pic_Bk.LST"))));
}

TEST_F(DrawingBackupTest, RestoringTheSameRowsTwiceFromOneListingBringsThePicturesBackBothTimes) {
    std::vector<test::LotRow> lots{{7, U("東町"), U("南"), 1, 0, {U("p1.bmp"), U("P2.jpg"), QString(), QString()}}};
    addLots(lots);
    const QByteArray p1 = test::NoisyPicture("BMP", 12, 9, 5), p2 = test::NoisyPicture("JPG", 20, 20, 6);
    put(work(U("p1.bmp")), p1);
    put(work(U("P2.jpg")), p2);
    auto caller = lotCaller(lots, {true});
    {
        BoxLog boxes;
        backUpLots(*caller);
    }
    BoxLog boxes;
    auto rest = listLots();
    ASSERT_EQ(rest->grid().MaxRows(), 1);
    for (int round = 0; round < 2; ++round) {
        // One picture is overwritten and the other deleted, so each round has to both replace a
        // file and create one.
        put(work(U("p1.bmp")), "changed");
        QFile::remove(work(U("P2.jpg")));
        // The marks have to be set in each round, as a restore that went through takes them off.
        rest->CSCmdBtn1[2]->click();
        rest->CSCmdBtn1[1]->click();
        EXPECT_EQ(rest->ImText2_1->text().left(7), U("終了しました。")) << round;
        EXPECT_EQ(bytesOf(work(U("p1.bmp"))), p1) << round;
        EXPECT_EQ(bytesOf(work(U("P2.jpg"))), p2) << round;
    }
    rest->close();
}

TEST_F(DrawingBackupTest, CasesRoundTripAndTheGenericSetIsReadWhenTheKindHasNone) {
    const QString kind = U("取引(宅地・見込地)");
    const QString folder = JireiDB_Folder(3);
    ASSERT_TRUE(CaseDrawing_Write(folder, {kind, U("A"), 1, U("A-1_T01位.jpg"), U("A-1_T01地.bmp")}));
    // B has a record but no picture names, and C has no record at all.
    ASSERT_TRUE(CaseDrawing_Write(folder, {kind, U("B"), 2, QString(), QString()}));
    const QByteArray loc = test::NoisyPicture("JPG", 16, 16, 3), ter = test::NoisyPicture("BMP", 8, 8, 4);
    put(AddBackslash(folder) + U("A-1_T01位.jpg"), loc);
    put(AddBackslash(folder) + U("A-1_T01地.bmp"), ter);
    auto caller = caseCaller(kind, {{U("A"), 1}, {U("B"), 2}, {U("C"), 3}});
    {
        BoxLog boxes;
        KAN_MAP_copy form;
        form.Prepare({QVariant::fromValue<QObject *>(&caller->form)});
        form.FD_Path->setText(backup());
        form.CSCmdBtn1[0]->click();
        // All three marked rows are counted, C included. The listing later shows two, because only
        // A and B have a record to write into the set.
        EXPECT_TRUE(boxes.any(U("3件のデータを複写しました。")));
        form.close();
    }
    ASSERT_TRUE(QFile::exists(backup(U("Qv_SI_MAPT01_Bk.LST"))));
    // Renamed to the generic set, which a kind without its own set falls back to.
    for (const char *ext : {".LST", ".000"})
        ASSERT_TRUE(QFile::rename(backup(U("Qv_SI_MAPT01_Bk") + ext), backup(U("Qv_SI_MAP_Bk") + ext)));
    // With the store and both pictures gone, whatever is found after the restore must come from
    // the set.
    QFile::remove(CaseDrawingStorePath(folder));
    QFile::remove(AddBackslash(folder) + U("A-1_T01位.jpg"));
    QFile::remove(AddBackslash(folder) + U("A-1_T01地.bmp"));

    BoxLog boxes;
    KAN_MAP_rest rest;
    rest.Prepare();
    rest.FD_Path->setText(backup());
    // The kind chosen here has no set of its own and differs from the kind of the records inside,
    // so the generic set has to be opened.
    rest.Combo1->setCurrentText(U("賃貸事例"));
    rest.CSCmdBtn1[0]->click();
    EXPECT_TRUE(boxes.any(U("より読み込んでも良いですか？")));
    EXPECT_TRUE(boxes.any(U("1枚目のディスクをセット"))); // the case screen asks for every volume
    ASSERT_EQ(rest.grid().MaxRows(), 2);
    EXPECT_EQ(rest.grid().GetText(5, 1), U("A-1_T01位.jpg"));
    rest.grid().SetText(1, 1, QStringLiteral("1"));
    rest.CSCmdBtn1[1]->click();
    rest.close();

    // The record is found under the kind it was backed up with, not under the one chosen on the
    // restore screen.
    const auto a = CaseDrawing_Read(folder, kind, U("A"), 1);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->terrain, U("A-1_T01地.bmp"));
    EXPECT_FALSE(CaseDrawing_Read(folder, kind, U("B"), 2)); // not marked
    EXPECT_EQ(bytesOf(AddBackslash(folder) + U("A-1_T01位.jpg")), loc);
    EXPECT_EQ(bytesOf(AddBackslash(folder) + U("A-1_T01地.bmp")), ter);
}

TEST_F(DrawingBackupTest, AMultiVolumeSetIsAskedForDiskByDiskAndJoinedInOrder) {
    std::vector<test::LotRow> lots{
        {7, U("東町"), U("南"), 1, 0, {U("p1.bmp"), U("p2.bmp"), U("p3.bmp"), QString()}}};
    addLots(lots);
    QByteArray pics[3];
    for (int i = 0; i < 3; ++i) {
        // Each picture gets its own seed, so volumes joined in the wrong order or pictures
        // exchanged for one another would show in the bytes.
        pics[i] = test::NoisyPicture("BMP", 90, 90, quint32(10 + i));
        put(work(QStringLiteral("p%1.bmp").arg(i + 1)), pics[i]);
    }
    // 0.9 of this gives volumes of three 10,000-byte blocks, which still fit.
    SetDrawingDiskFreeForTests([](const QString &) { return 33000.0; });
    auto caller = lotCaller(lots, {true});
    {
        BoxLog boxes;
        backUpLots(*caller);
        // Three pictures of about 24,500 bytes make some 73,600. Two volumes of 30,000 hold 60,000
        // of that, so the third carries the rest and no fourth is asked for.
        EXPECT_TRUE(boxes.any(U("2枚目")));
        EXPECT_TRUE(boxes.any(U("3枚目")));
        EXPECT_FALSE(boxes.any(U("4枚目")));
    }
    QByteArray joined;
    // The extension counts from 000 with three digits, so disk 3 is the file ending in .002.
    for (int k = 0; k < 3; ++k)
        joined += bytesOf(backup(QStringLiteral("Qv_Si_Pic_Bk.%1").arg(k, 3, 10, QLatin1Char('0'))));
    EXPECT_EQ(FromCp932(bytesOf(backup(U("Qv_Si_Pic_Bk.LST")))).split(QStringLiteral("\r\n")).value(3),
              U("BackUpDiskCount = 3"));
    for (int i = 0; i < 3; ++i)
        QFile::remove(work(QStringLiteral("p%1.bmp").arg(i + 1)));

    BoxLog boxes;
    auto rest = listLots();
    EXPECT_FALSE(boxes.any(U("に 1枚目"))); // the lot screen asks from disk 2 on
    EXPECT_TRUE(boxes.any(U("に 2枚目")));
    EXPECT_TRUE(boxes.any(U("に 3枚目")));
    // The staged archive must be the plain concatenation of the volumes; a gap or an overlap at a
    // boundary would break it.
    EXPECT_EQ(bytesOf(DrawingStagingFolder() + U("/Qv_Si_Pic_Bk.lzh")), joined);
    rest->CSCmdBtn1[2]->click();
    rest->CSCmdBtn1[1]->click();
    rest->close();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bytesOf(work(QStringLiteral("p%1.bmp").arg(i + 1))), pics[i]) << i;
}

// Cancelling disk 2: without an older set of the name the list and volume 1 stay; an older set stays whole
// and untouched, since the new one replaces it only once every volume is written.
TEST_F(DrawingBackupTest, CancellingTheSecondDiskKeepsTheFirstVolumeOrTheOlderSet) {
    const std::vector<test::LotRow> lots = twoVolumeLot();
    const std::map<QString, QByteArray> older{{U("Qv_Si_Pic_Bk.000"), "older 0"},
                                              {U("Qv_Si_Pic_Bk.LST"), "older list"},
                                              {U("Qv_Si_Pic_Bk.001"), "older 1"}};
    // The same cancellation runs once into an empty folder and once over an older set. The older
    // set has a .001 too, so leftovers of either set can be told by name and content.
    for (const bool withOlder : {false, true}) {
        SCOPED_TRACE(withOlder);
        // The first round leaves its list and volume 1 behind, and these would pass for an older
        // set in the second.
        QDir(backup()).removeRecursively();
        QDir().mkpath(backup());
        if (withOlder)
            for (const auto &[name, bytes] : older)
                put(backup(name), bytes);
        auto caller = lotCaller(lots, {true});
        BoxLog boxes;
        // Only the prompt for the second disk is cancelled; the question before the start still
        // gets OK, so volume 1 is written first.
        boxes.cancelOn = U("2枚目");
        backUpLots(*caller);
        EXPECT_TRUE(boxes.any(U("処理がｷｬﾝｾﾙされました。")));
        // No set was written whole: no count, and the row stays marked for the next try.
        EXPECT_FALSE(boxes.any(U("件のデータを複写しました。")));
        EXPECT_EQ(caller->list.GetText(3, 1), U("1"));
        if (!withOlder) {
            EXPECT_EQ(QDir(backup()).entryList(QDir::Files),
                      (QStringList{U("Qv_Si_Pic_Bk.000"), U("Qv_Si_Pic_Bk.LST")}));
            continue;
        }
        QStringList names;
        for (const auto &[name, bytes] : older) {
            names << name;
            EXPECT_EQ(bytesOf(backup(name)), bytes) << name.toStdString();
        }
        names.sort();
        // Hidden files are listed as well, so a volume left under a temporary name would be
        // noticed.
        EXPECT_EQ(QDir(backup()).entryList(QDir::Files | QDir::Hidden, QDir::Name), names);
    }
}

// The new set cannot take its names (a folder stands under the name of volume 2): the older set stays whole
// under its names, nothing of the new one is left, no count is told and the row keeps its mark. Once the name
// is free the new set replaces the older one, which leaves nothing behind.
TEST_F(DrawingBackupTest, ASetThatCannotTakeItsNamesLeavesTheOlderSetAndTheMarks) {
    const std::vector<test::LotRow> lots = twoVolumeLot();
    const std::map<QString, QByteArray> older{{U("Qv_Si_Pic_Bk.000"), "older 0"},
                                              {U("Qv_Si_Pic_Bk.LST"), "older list"}};
    for (const auto &[name, bytes] : older)
        put(backup(name), bytes);
    // A file cannot replace a folder, so the new set fails at its second volume although the names
    // of the list and of volume 1 could be taken.
    ASSERT_TRUE(QDir().mkpath(backup(U("Qv_Si_Pic_Bk.001"))));
    auto caller = lotCaller(lots, {true});
    // Lists files, folders and hidden entries together, so the blocking folder as well as any
    // temporary or set-aside file appears in the result.
    const auto everything = [&] {
        return QDir(backup()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    };
    {
        BoxLog boxes;
        backUpLots(*caller);
        EXPECT_TRUE(boxes.any(U("バックアップに失敗しました。")));
        EXPECT_FALSE(boxes.any(U("件のデータを複写しました。")));
    }
    EXPECT_EQ(caller->list.GetText(3, 1), U("1"));
    for (const auto &[name, bytes] : older)
        EXPECT_EQ(bytesOf(backup(name)), bytes) << name.toStdString();
    // The middle name is still the blocking folder here, whereas after the second run the same
    // three names are all files of the new set.
    EXPECT_EQ(everything(), (QStringList{U("Qv_Si_Pic_Bk.000"), U("Qv_Si_Pic_Bk.001"), U("Qv_Si_Pic_Bk.LST")}));

    ASSERT_TRUE(QDir().rmdir(backup(U("Qv_Si_Pic_Bk.001"))));
    {
        BoxLog boxes;
        // The same caller is used again without a new mark, which works only because the failed
        // run left the mark on.
        backUpLots(*caller);
        EXPECT_FALSE(boxes.any(U("バックアップに失敗しました。")));
        EXPECT_TRUE(boxes.prompts.last().contains(U("1件のデータを複写しました。")));
    }
    EXPECT_EQ(caller->list.GetText(3, 1), U("0"));
    EXPECT_NE(bytesOf(backup(U("Qv_Si_Pic_Bk.000"))), older.at(U("Qv_Si_Pic_Bk.000")));
    EXPECT_EQ(everything(), (QStringList{U("Qv_Si_Pic_Bk.000"), U("Qv_Si_Pic_Bk.001"), U("Qv_Si_Pic_Bk.LST")}));
}

// A set whose list or archive is broken: the display stops with the message and lists nothing.
TEST_F(DrawingBackupTest, BrokenSetsAreReportedAndNothingIsListed) {
    // The first line gives the number of records, here 1, and the record follows as
    // comma-separated values with the picture name in the eleventh place.
    const QString text = U("\"H18固定\",1\r\n7,\"東町\",\"A\",0,0,\"\",0,\"\",\"\",\"\",\"a.bmp\",\"\",\"\",\"\",0,0,\r\n");
    // Builds a good archive and, if a name is given, adds one more entry under it after the two
    // good ones.
    const auto archiveOf = [&](const QByteArray &evilName) {
        std::vector<test::LzhFixtureEntry> entries{{"GenkyoMap.txt", ToCp932(text)}, {"a.bmp", "BM.."}};
        if (!evilName.isEmpty())
            entries.push_back({evilName, "x", 2});
        return test::LzhFixtureArchive(entries);
    };
    const QByteArray whole = archiveOf({});
    const QString list = DrawingListFileText(1);
    const QString notFirst = U("にはバックアップファイルは存在しないか、１枚目のディスクではありません！");
    const QString noText = U("東町のファイルが存在しません！");
    // The first two cases fail at the list file, before any volume is used. The other two have a
    // good list and fail at the archive, so the screen reports the missing text instead.
    struct Case {
        const char *name;
        QString listText; // empty: no list file
        QByteArray volume;
        QString message;
    } cases[] = {
        {"no list file", QString(), whole, notFirst},
        {"no = on line 4", list.section(QStringLiteral("="), 0, 3).replace(U("BackUpDiskCount ="), U("BackUpDiskCount 1")) ,
         whole, notFirst},
        {"truncated archive", list, whole.left(whole.size() - 3), noText},
        {"entry leaving the folder", list, archiveOf("../evil.txt"), noText},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(backup()).removeRecursively();
        QDir().mkpath(backup());
        if (!c.listText.isEmpty())
            put(backup(U("Qv_Si_Pic_Bk.LST")), ToCp932(c.listText));
        put(backup(U("Qv_Si_Pic_Bk.000")), c.volume);
        BoxLog boxes;
        auto rest = listLots();
        // The question before reading comes first, so the message of the stop is looked for in the
        // last prompt.
        EXPECT_TRUE(boxes.prompts.last().contains(c.message)) << boxes.prompts.join(QStringLiteral(" / ")).toStdString();
        EXPECT_EQ(rest->grid().MaxRows(), 0);
        // Not even a.bmp may be left, although that entry is intact and stands before the bad one:
        // a broken archive leaves none of its entries behind.
        EXPECT_FALSE(QFile::exists(DrawingStagingFolder() + U("/GenkyoMap.txt")));
        EXPECT_FALSE(QFile::exists(DrawingStagingFolder() + U("/a.bmp")));
        EXPECT_FALSE(QFile::exists(programFolder() + U("/evil.txt")));
        rest->close();
    }
}

TEST_F(DrawingBackupTest, ARecordNamingAPictureOutsideTheWorkFolderRestoresNothing) {
    const QString staging = DrawingStagingFolder();
    QDir().mkpath(staging);
    // The text is written straight into the staging folder, so the restore step is tested without
    // a set or a screen.
    put(staging + U("/GenkyoMap.txt"),
        ToCp932(U("\"H18固定\",2\r\n7,\"東町\",\"A\",0,0,\"\",0,\"\",\"\",\"\",\"a.bmp\",\"\",\"\",\"\",0,0,\r\n"
                   "7,\"東町\",\"B\",0,0,\"\",0,\"\",\"\",\"\",\"../../outside.bmp\",\"\",\"\",\"\",0,0,\r\n")));
    put(staging + U("/a.bmp"), "BM..");
    BoxLog boxes;
    // Both rows are marked and the first is valid, yet the result is 0. The names have to be
    // checked before the first write, or a.bmp and the database would already be there.
    EXPECT_EQ(RestoreMarkedDrawings(DrawingSetKind::Lots, {true, true}, {}, {}), 0);
    EXPECT_TRUE(boxes.any(U("図面ファイル名が正しくないため読み込めません。")));
    EXPECT_FALSE(QFile::exists(work(U("a.bmp"))));
    EXPECT_FALSE(QFile::exists(DrawingDatabasePath(DrawingSetKind::Lots)));
}

// The safety folder's earlier content goes to the trash as one folder, and the staging folder stays, emptied.
// A copier's copy replaces the spelling already there through the trash and is a file of its own.
TEST_F(DrawingBackupTest, StagingMovesAsideAndCopiesReplaceThroughTheTrash) {
    const QString staging = AddBackslash(DrawingStagingFolder()), safety = AddBackslash(DrawingSafetyFolder());
    put(staging + U("a.bmp"), "a");
    put(staging + U("sub/b.txt"), "b");
    put(safety + U("old.bmp"), "old");
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + U("/Trash");
    // The mode differs from what a newly made folder would usually get, so a folder that was
    // deleted and made again would be noticed.
    ASSERT_EQ(::chmod(QFile::encodeName(staging).constData(), 0750), 0);
    ASSERT_TRUE(MoveDrawingStaging(staging, safety));
    EXPECT_TRUE(QFileInfo(staging).isDir());
    struct stat folder {};
    ASSERT_EQ(::stat(QFile::encodeName(staging).constData(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 07777, 0750u); // the emptied folder keeps its mode
    EXPECT_TRUE(QDir(staging).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    EXPECT_EQ(bytesOf(safety + U("a.bmp")), QByteArray("a"));
    EXPECT_EQ(bytesOf(safety + U("sub/b.txt")), QByteArray("b"));
    EXPECT_FALSE(QFile::exists(safety + U("old.bmp")));
    // The old file lies below restbak in the trash, so the safety folder was put away under its
    // own name.
    EXPECT_EQ(bytesOf(trash + U("/files/restbak/old.bmp")), QByteArray("old"));
    EXPECT_TRUE(QFile::exists(trash + U("/info/restbak.trashinfo")));

    // The work folder holds A.BMP while the copy asks for a.bmp. The file has to land under the
    // existing spelling, or two files would stand for one picture.
    put(work(U("A.BMP")), "old picture");
    QDir().mkpath(work(U("dir.bmp")));
    DrawingFolderCopier copier(work());
    ASSERT_TRUE(copier.copy(safety + U("a.bmp"), U("a.bmp")));
    // A folder under the name and a missing source are both refused with false, and neither stops
    // the following sync from succeeding.
    EXPECT_FALSE(copier.copy(safety + U("a.bmp"), U("dir.bmp")));
    EXPECT_FALSE(copier.copy(safety + U("none.bmp"), U("n.bmp")));
    EXPECT_TRUE(copier.sync());
    EXPECT_EQ(bytesOf(work(U("A.BMP"))), QByteArray("a"));
    EXPECT_EQ(bytesOf(trash + U("/files/A.BMP")), QByteArray("old picture"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(work(U("A.BMP"))).constData(), &info), 0);
    EXPECT_EQ(info.st_nlink, 1u);
    // Nothing half-written or temporary is left beside it.
    const QStringList left = QDir(work()).entryList(QDir::Files | QDir::Hidden);
    // The pattern is part of the names used while a file is being written, so an empty result
    // means that no such file was left, not even by the refused copies.
    EXPECT_EQ(left.filter(QStringLiteral(".~")), QStringList());
    EXPECT_FALSE(QFile::exists(work(U("n.bmp"))));
}

// A move takes the staged file itself to the name (the old file to the keep name) and moveBack undoes it; what
// cannot move is copied or refused with the staged file left where it was.
TEST_F(DrawingBackupTest, AMoveTakesTheStagedFileAndMoveBackReturnsBoth) {
    using Copier = DrawingFolderCopier;
    const QString staged = path(U("st/")), keep = path(U("keep/"));
    // Done means the name was free, and Kept that an older file went to the keep name. The last
    // case is Kept but not moved: moving a file with a second name would leave the work file
    // sharing its data with that name, so it is copied.
    struct Case {
        const char *name;
        QByteArray old;    // the work file before; empty: none
        bool folder;       // a folder under the name instead
        bool secondLink;   // the staged file has a second name
        Copier::Placed placed;
        bool moved;
    } cases[] = {
        {"no old file", {}, false, false, Copier::Placed::Done, true},
        {"an old file", "old", false, false, Copier::Placed::Kept, true},
        {"a folder under the name", {}, true, false, Copier::Placed::Failed, false},
        {"a staged file with a second name", "old", false, true, Copier::Placed::Kept, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without the files of the one before, above all without an old file
        // under the keep name.
        for (const QString &f : {staged, keep, work()})
            QDir(f).removeRecursively();
        QDir().mkpath(keep);
        put(staged + U("P.bmp"), "new");
        if (c.secondLink)
            ASSERT_EQ(::link(QFile::encodeName(staged + U("P.bmp")).constData(),
                             QFile::encodeName(staged + U("twin")).constData()),
                      0);
        if (c.folder)
            QDir().mkpath(work(U("p.BMP")));
        else if (!c.old.isEmpty())
            put(work(U("p.BMP")), c.old);
        QDir().mkpath(work());
        Copier copier(work());
        QString from;
        EXPECT_EQ(copier.move(staged + U("P.bmp"), U("P.bmp"), keep + U("k"), &from), c.placed);
        // The returned path is filled only if the staged file itself was moved. A caller can tell
        // from it whether there is something to move back or just a copy.
        EXPECT_EQ(from.isEmpty(), !c.moved);
        EXPECT_EQ(QFile::exists(staged + U("P.bmp")), !c.moved);
        if (c.placed == Copier::Placed::Failed) {
            EXPECT_TRUE(QFileInfo(work(U("p.BMP"))).isDir());
            continue;
        }
        const QString target = work(c.old.isEmpty() ? U("P.bmp") : U("p.BMP")); // the spelling already there
        EXPECT_EQ(bytesOf(target), QByteArray("new"));
        // Without an old file nothing lies under the keep name, and the empty result of the read
        // equals the empty `old` of the case.
        EXPECT_EQ(bytesOf(keep + U("k")), c.old);
        if (!c.moved)
            continue;
        // An empty keep path says that there was no older file, so going back leaves the name free
        // instead of restoring something.
        EXPECT_TRUE(Copier::moveBack(target, c.old.isEmpty() ? QString() : keep + U("k"), from));
        EXPECT_EQ(bytesOf(staged + U("P.bmp")), QByteArray("new"));
        EXPECT_EQ(bytesOf(target), c.old);
        // The comparison of bytes cannot tell a missing file from an empty one, so its existence
        // is checked separately.
        EXPECT_EQ(QFile::exists(target), !c.old.isEmpty());
        EXPECT_FALSE(QFile::exists(keep + U("k")));
    }
    Copier copier(work());
    QString from;
    EXPECT_EQ(copier.move(staged + U("none.bmp"), U("none.bmp"), keep + U("n"), &from), Copier::Placed::NoSource);
}

// The set of one lot: the list file's four lines, the archive's members (the text and pictures 1 and 3 only)
// and the text's exact bytes, with the empty value kept in place 12 and a comma inside a quoted value; the
// status lines of the run in their order.
TEST_F(DrawingBackupTest, ASetHoldsItsListLinesTextBytesAndStagedPictures) {
    const std::vector<test::LotRow> lots{
        {7, U("東町"), U("中央"), 1, 0, {U("中央1-01.jpg"), QString(), U("中央1-03.bmp"), U("無い.bmp")}}};
    addLots(lots);
    // The fourth picture is named in the record but never written to disk. Its name stays in the
    // text, while the archive has no member for it.
    put(work(U("中央1-01.jpg")), "jpg");
    put(work(U("中央1-03.bmp")), "bmp");
    auto caller = lotCaller(lots, {true});
    QStringList shown;
    DrawingProgress progress;
    progress.status = [&](const QString &t) { shown << t; };
    std::vector<std::pair<int, int>> meter;
    progress.meter = [&](int value, int maximum) { meter.push_back({value, maximum}); };
    // The run is called without the copy screen, so the question before copying does not come up
    // and the closing count is the one box to answer.
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("1件のデータを複写しました。"));
    const DrawingBackupOutcome out =
        BackUpMarkedDrawings(DrawingSetKind::Lots, caller->list, QString(), progress, backup());
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(out.pack, DrawingPackResult::Done);
    // The second number of the lot is 0 and is left out after the dash. The empty strings clear
    // the status line after the preparation and after the last volume.
    EXPECT_EQ(shown, (QStringList{U("1／1件 ただ今、「中央1－」複写中・・・"), U("ただ今、ファイルの準備中・・・"),
                                  QString(), U("1枚中 1 枚目を ") + AddBackslash(backup()) + U(" にｺﾋﾟｰしています．．．"),
                                  QString()}));
    // The rows' meter, then the volumes'.
    EXPECT_EQ(meter, (std::vector<std::pair<int, int>>{{0, 1}, {1, -1}, {0, 1}, {1, -1}}));
    // The version is taken from the program, so raising it does not break the comparison of the
    // list file.
    const ProgramVersionInfo v = ProgramVersion();
    EXPECT_EQ(FromCp932(bytesOf(backup(U("Qv_Si_Pic_Bk.LST")))),
              U("AppTitle = Doza2027\r\nAppVersion = ") + QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision) +
                  U("\r\nFileType = 固定資産評価システムバックアップファイル\r\nBackUpDiskCount = 1\r\n"));
    const QString out1 = path(U("x/"));
    QStringList members;
    ASSERT_TRUE(ExtractLzhArchive(backup(U("Qv_Si_Pic_Bk.000")), out1, &members).ok());
    // The members may be reported with their folder, so they are cut down to the file name before
    // they are compared.
    for (QString &m : members)
        m = QFileInfo(m).fileName();
    members.sort();
    EXPECT_EQ(members, (QStringList{U("GenkyoMap.txt"), U("中央1-01.jpg"), U("中央1-03.bmp")}));
    // A record has 16 values, each followed by a comma, the last one too. Texts are quoted even
    // when empty, and numbers stand bare. Without the quotes the comma in the address would split
    // it and shift all later values.
    EXPECT_EQ(bytesOf(out1 + U("GenkyoMap.txt")),
              ToCp932(U("\"H18固定\",1\r\n7,\"東町\",\"中央\",1,0,\"\",123.45,\"東町1丁目2番, 3\",\"\",\"\",\"中央1-01.jpg\",\"\","
                        "\"中央1-03.bmp\",\"無い.bmp\",0,0,\r\n")));
    EXPECT_EQ(bytesOf(out1 + U("中央1-03.bmp")), QByteArray("bmp"));
}

// The pack step's stops: no target, no staging folder, a drive without free bytes (Cancel, or OK once a disk is
// there) and a volume that does not fit (Cancel stops without a further message). Without a free staging
// folder the run does not start.
TEST_F(DrawingBackupTest, ThePackStepStopsAndAsksForAnotherDisk) {
    const QString staging = DrawingStagingFolder();
    const QString kept = U("ﾊﾞｯｸｱｯﾌﾟ対象ﾌｧｲﾙが存在しません。\r\n画面を閉じてﾊﾞｯｸｱｯﾌﾟする行を選択しなおしてください。\r\n【Path】： ");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("『参照』ﾎﾞﾀﾝを押してﾊﾞｯｸｱｯﾌﾟ先を指定してください。")).answer(vbOK, kept + path(U("none/")));
        // A target of blanks counts as no target, and this is checked before the staging folder is
        // looked at.
        EXPECT_EQ(PackDrawingBackup({}, staging, U("  "), U("S")), DrawingPackResult::Stopped);
        EXPECT_EQ(PackDrawingBackup({}, path(U("none")), backup(), U("S")), DrawingPackResult::Stopped);
        EXPECT_TRUE(boxes.allAnswered());
    }
    const QString noDisk = U("ディスクが認識できないか空き容量がありません。\r\nディスクを交換して[OK]をクリックして下さい。\r\n"
                             "処理を中断する場合は[ｷｬﾝｾﾙ]をクリックして下さい。");
    const QString full = AddBackslash(backup()) + U("の空き容量が足りません。\r\n別のディスクを挿入して[OK]ボタンをクリックして下さい。");
    // Each case describes the free space found at successive looks. With {0, 1e9} the OK leads to
    // a second look that succeeds. With {1e9, 10} the drive passes the first look, but the volume
    // no longer fits when it is to be written.
    struct Case {
        const char *name;
        std::vector<double> free; // the drive's free bytes at each look, the last one repeated
        std::vector<std::pair<int, QString>> boxes;
        DrawingPackResult result;
    } cases[] = {
        {"no disk, cancelled", {0}, {{vbCancel, noDisk}, {vbOK, U("処理がｷｬﾝｾﾙされました。")}}, DrawingPackResult::Stopped},
        {"no disk, then one", {0, 1e9}, {{vbOK, noDisk}}, DrawingPackResult::Done},
        {"volume too large, cancelled", {1e9, 10}, {{vbCancel, full}}, DrawingPackResult::Stopped},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(backup()).removeRecursively();
        QDir(staging).removeRecursively();
        // A text that announces no records is enough to have something to pack, so the cases
        // depend on the free space alone.
        put(staging + U("/GenkyoMap.txt"), ToCp932(DrawingTextHeader(0)));
        size_t looks = 0;
        // Each call moves one value further and then stays at the last one, so the test need not
        // know how often the drive is looked at.
        SetDrawingDiskFreeForTests([&](const QString &) { return c.free[std::min(looks++, c.free.size() - 1)]; });
        MsgBoxResponder boxes;
        for (const auto &[answer, text] : c.boxes)
            boxes.answer(answer, text);
        EXPECT_EQ(PackDrawingBackup({}, staging, backup(), U("S")), c.result);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), c.boxes.size());
        // The two prompts differ in their icon: a question mark for a drive without space, an
        // exclamation mark for a volume that does not fit.
        EXPECT_EQ(boxes.calls().front().buttons, vbOKCancel | (c.boxes.front().second == full ? vbExclamation : vbQuestion));
        // A stopped run must not leave a first volume that could be taken for a set.
        EXPECT_EQ(QFile::exists(backup(U("S.000"))), c.result == DrawingPackResult::Done);
    }

    QDir(staging).removeRecursively();
    // A file under the folder's name keeps the folder from being made. The old folder has to be
    // removed first, or the file could not be created.
    put(staging, "a file where the folder goes");
    const std::vector<test::LotRow> lots{{7, U("東町"), U("A"), 0, 0, {}}};
    addLots(lots);
    auto caller = lotCaller(lots, {true});
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("作業フォルダ(\\tmp)が作成できないので作業を続行できません。"));
    EXPECT_FALSE(BackUpMarkedDrawings(DrawingSetKind::Lots, caller->list, QString(), {}, backup()).packed);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().front().buttons, vbOKOnly | vbCritical);
    // The run ended before its first row, so the mark stays for another try.
    EXPECT_EQ(caller->list.GetText(3, 1), U("1"));
}

// A lot set of two records into a work file without GenkyoMap.mdb: the display lists both rows (trailing
// blanks dropped, 0 shown empty); only the marked second row is restored, with every field of its record, the
// database made first and its picture; the unmarked first is read past. 全OFF and then 読込開始 asks for a mark.
TEST_F(DrawingBackupTest, AMarkedRowAfterAnUnmarkedOneRestoresEveryFieldIntoANewDatabase) {
    // Row 2 has trailing blanks in two texts, a comma in a quoted one and a value in almost every
    // place, so values read into the wrong field would show. Row 1 differs in its key and its
    // picture.
    const QString text = U("\"H18固定\",2\r\n"
                           "7,\"東町\",\"A\",0,0,\"\",0,\"\",\"\",\"\",\"a.bmp\",\"\",\"\",\"\",0,0,\r\n"
                           "8,\"西町  \",\"B \",2,3,\"住宅\",45.5,\"西町2番, 3\",\"2-3-4\",\"所有者\",\"\",\"b.bmp\",\"\",\"\",500,12,\r\n");
    put(backup(U("Qv_Si_Pic_Bk.LST")), ToCp932(DrawingListFileText(1)));
    put(backup(U("Qv_Si_Pic_Bk.000")),
        test::LzhFixtureArchive({{"GenkyoMap.txt", ToCp932(text)}, {"a.bmp", "A"}, {"b.bmp", "B"}}));
    ASSERT_FALSE(QFile::exists(DrawingDatabasePath(DrawingSetKind::Lots)));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("ドライブより読み込んでも良いですか？")).answer(vbOK, U("2件のデータを表示しました！"));
    auto rest = listLots();
    ASSERT_TRUE(boxes.allAnswered());
    ASSERT_EQ(rest->grid().MaxRows(), 2);
    QStringList row2;
    for (int c = 1; c <= 8; ++c)
        row2 << rest->grid().GetText(c, 2);
    // The grid does not follow the order of the file: the mark comes first, then the numbers, the
    // use and the address, and the district number and name come last.
    EXPECT_EQ(row2, (QStringList{U("0"), U("B"), U("2"), U("3"), U("住宅"), U("西町2番, 3"), U("8"), U("西町")}));
    EXPECT_EQ(rest->grid().GetText(7, 1), U("7"));
    EXPECT_EQ(rest->grid().GetText(3, 1), QString());

    rest->CSCmdBtn1[2]->click(); // 全ON
    rest->CSCmdBtn1[3]->click(); // 全OFF
    EXPECT_EQ(rest->grid().GetText(1, 1) + rest->grid().GetText(1, 2), U("00"));
    // Queued only now, because the two answers for the listing are used up and this box must come
    // from the restore button.
    boxes.answer(vbOK, U("取り込みたい宅地にチェックして下さい！"));
    rest->CSCmdBtn1[1]->click();
    EXPECT_TRUE(boxes.allAnswered());
    // The run without a mark stops before it creates the database, so the later restore still
    // starts without one.
    EXPECT_FALSE(QFile::exists(DrawingDatabasePath(DrawingSetKind::Lots)));

    // A click on the mark of row 2 marks it; a second click takes it off, a third puts it back.
    rest->show();
    // The view has to be shown and laid out before the position of a cell can be asked for.
    QApplication::processEvents();
    // The columns on the left may be drawn by a separate view lying over the grid. The click has
    // to go to the view that is on top there, or it would not reach the mark.
    QTableView *view = rest->vaSpread1->frozenView() && rest->vaSpread1->frozenView()->isVisible()
                           ? rest->vaSpread1->frozenView()
                           : static_cast<QTableView *>(rest->vaSpread1);
    const QPoint mark = view->visualRect(rest->grid().index(1, 0)).center();
    // An odd number of clicks leaves row 2 marked for the restore that follows.
    for (const char *after : {"1", "0", "1"}) {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, mark, view->viewport()->mapToGlobal(mark), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view->viewport(), &e);
        }
        EXPECT_EQ(rest->grid().GetText(1, 2), U(after));
    }
    EXPECT_EQ(rest->grid().GetText(1, 1), U("0"));
    rest->CSCmdBtn1[1]->click();
    // Two boxes came from the listing and one from the missing mark, so the restore itself raised
    // none.
    EXPECT_EQ(boxes.calls().size(), 3u);
    EXPECT_EQ(rest->grid().GetText(1, 2), U("0"));
    EXPECT_EQ(rest->CSMeter1->value(), 1);
    EXPECT_TRUE(rest->ImText2_1->text().startsWith(U("終了しました。")));
    rest->close();
    Database d = Database::OpenDatabase(DrawingDatabasePath(DrawingSetKind::Lots));
    Recordset rs = d.OpenRecordset(QStringLiteral("SELECT * FROM T_HYOTAKU"), RecordsetType::Snapshot);
    ASSERT_FALSE(rs.IsEOF());
    QStringList got;
    // The values are read in the order of the field list, which is that of the text file. The
    // picture name b.bmp belongs in place 12, after the empty first picture.
    for (const DrawingTextField &f : LotDrawingFields())
        got << rs.Value(QString::fromUtf8(f.name)).toString();
    EXPECT_EQ(got, (QStringList{U("8"), U("西町"), U("B"), U("2"), U("3"), U("住宅"), U("45.5"), U("西町2番, 3"),
                                U("2-3-4"), U("所有者"), QString(), U("b.bmp"), QString(), QString(), U("500"), U("12")}));
    // No second row may follow: the unmarked record is read from the text, because the next one
    // starts behind it, but it is not stored.
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(bytesOf(work(U("b.bmp"))), QByteArray("B"));
    EXPECT_FALSE(QFile::exists(work(U("a.bmp"))));
}

// The display's stops, each with its message and nothing listed: a blank source, a missing folder, a cancelled
// second disk, a missing volume (the retry prompt, cancelled), a staging folder that cannot be made (lots); a
// case set without a staged text, and a staged text shorter than its first line says (the retry prompt,
// cancelled). The case kinds offered and the case headers.
TEST_F(DrawingBackupTest, TheDisplayStopsWithItsMessageAndListsNothing) {
    const QString staging = DrawingStagingFolder();
    // A case gives the screen, the source folder, the files to prepare and the boxes in their
    // order. The case screen goes on to the staged text even after reporting that no first disk is
    // there, so the last two cases reach that text without any set.
    struct Case {
        const char *name;
        bool lots;
        QString folder;
        std::function<void()> setUp;
        std::vector<std::pair<int, QString>> boxes;
    } cases[] = {
        {"blank source", true, U(" "), [] {}, {{vbOK, U("ドライブより")}, {vbOK, U("『参照』ﾎﾞﾀﾝを押して復元元を指定してください。")}}},
        {"missing folder", true, path(U("none")), [] {},
         {{vbOK, U("ドライブより")}, {vbOK, U("指定先にはファイルが存在しません。『参照』ﾎﾞﾀﾝを押して復元元を指定してください。")}}},
        {"second disk cancelled", true, backup(),
         [&] {
             // The volumes hold no real archive, which is enough because the run is cancelled
             // before anything would be unpacked.
             put(backup(U("Qv_Si_Pic_Bk.LST")), ToCp932(DrawingListFileText(2)));
             put(backup(U("Qv_Si_Pic_Bk.000")), "0");
             put(backup(U("Qv_Si_Pic_Bk.001")), "1");
         },
         {{vbOK, U("ドライブより")}, {vbCancel, AddBackslash(backup()) + U("に 2枚目のディスクをセットして[OK]をクリックして下さい。")}}},
        {"missing volume", true, backup(), [&] { put(backup(U("Qv_Si_Pic_Bk.LST")), ToCp932(DrawingListFileText(1))); },
         {{vbOK, U("ドライブより")}, {vbCancel, U("ディスクがセットされていません！ 継続しますか？")}}},
        {"no staging folder", true, backup(), [&] { put(staging, "a file"); },
         {{vbOK, U("ドライブより")}, {vbOK, U("作業フォルダ(\\tmp)が作成できないので作業を続行できません。")}}},
        {"no case text", false, backup(), [] {},
         {{vbOK, U("より読み込んでも良いですか？")}, {vbOK, U("１枚目のディスクではありません！")}, {vbOK, U("ファイルが存在しません！")}}},
        {"short case text", false, backup(),
         [&] { put(staging + U("/SI_MAP.txt"), ToCp932(U("\"H18固定\",2\r\n\"取引(林地)\",\"A\",1,0,\"\",\"\",\r\n"))); },
         {{vbOK, U("より読み込んでも良いですか？")},
          {vbOK, U("１枚目のディスクではありません！")},
          {vbCancel, U("エラー番号62が発生しました。\r\n\r\nエラー内容：ファイルの終わりを越えて読み込もうとしました。\r\n\r\n 継続しますか？")}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(backup()).removeRecursively();
        QDir().mkpath(backup());
        // The staging name may belong to a file or to a folder, depending on the case before, so
        // both ways of removing it are needed.
        QFile::remove(staging);
        QDir(staging).removeRecursively();
        // Runs after the folders are emptied, as its files would be deleted again otherwise.
        c.setUp();
        std::unique_ptr<DrawingRestForm> rest;
        if (c.lots)
            rest = std::make_unique<SI_pic_rest>();
        else
            rest = std::make_unique<KAN_MAP_rest>();
        rest->Prepare();
        // The single row stands for a list shown earlier; a stop must not clear it or add to it.
        rest->grid().SetMaxRows(1);
        rest->FD_Path->setText(c.folder);
        MsgBoxResponder boxes;
        for (const auto &[answer, text] : c.boxes)
            boxes.answer(answer, text);
        rest->CSCmdBtn1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), c.boxes.size());
        // The prompts that ask whether to go on carry their own title. The cancelled question for
        // the second disk is left out by its text.
        if (c.boxes.back().first == vbCancel && c.boxes.back().second.contains(U("継続しますか？")))
            EXPECT_EQ(boxes.calls().back().title, U("オープンエラー"));
        EXPECT_EQ(rest->grid().MaxRows(), 1); // the earlier list stays
        rest->close();
        QFile::remove(staging);
    }
    KAN_MAP_rest rest;
    QStringList kinds, heads;
    for (int i = 0; i < rest.Combo1->count(); ++i)
        kinds << rest.Combo1->itemText(i);
    EXPECT_EQ(kinds, (QStringList{U("取引(宅地・見込地)"), U("取引(林地)"), U("収益(間接)"), U("賃貸事例"), U("造成事例")}));
    for (int c = 1; c <= rest.grid().MaxCols(); ++c)
        heads << rest.grid().ColHeaderText(c);
    EXPECT_EQ(heads, (QStringList{"", U("事例区分"), U("管　理"), U("番号"), U("位置図"), U("地形図")}));
}

TEST_F(DrawingBackupTest, ListFilesTextsAndPdfFolders) {
    // The number is read after the equals sign, past blanks and up to the first other character,
    // so `  12x` gives 12. A fourth line without the sign gives no count but no error either,
    // while a missing fourth line gives error 62.
    struct {
        const char *text;
        std::optional<int> count;
        int error;
    } lists[] = {{"a\r\nb\r\nc\r\nBackUpDiskCount = 3\r\n", 3, 0},
                 {"a\r\nb\r\nc\r\nBackUpDiskCount =  12x\r\n", 12, 0},
                 {"a\r\nb\r\nc\r\nBackUpDiskCount 3\r\n", std::nullopt, 0},
                 {"a\r\nb\r\nc\r\n", std::nullopt, 62}};
    for (const auto &l : lists) {
        put(path(U("x.LST")), l.text);
        // Starts at a value that no case expects, so the function has to set the error on success
        // too.
        int error = -1;
        EXPECT_EQ(ReadDrawingVolumeCount(path(U("x.LST")), &error), l.count) << l.text;
        EXPECT_EQ(error, l.error) << l.text;
    }

    const QString f = path(U("ex/"));
    EXPECT_EQ(GetRestName(f), QString());
    // The files are added from the lowest rank up: KO_MAP.txt wins over CRD_MAP.txt, and
    // SI_MAP.txt wins over both, so a folder with several texts gives one definite answer.
    put(f + U("CRD_MAP.txt"), "x");
    put(f + U("KO_MAP.txt"), "x");
    EXPECT_EQ(GetRestName(f), f + U("KO_MAP.txt"));
    put(f + U("SI_MAP.txt"), "x");
    EXPECT_EQ(GetRestName(f), f + U("SI_MAP.txt"));

    put(f + U("PDF/a.pdf"), "%PDF");
    // The name has dots before the extension. Only .zip may be dropped for the folder name, or
    // .2024 would be lost with it.
    const QString archive = path(U("out/Qv固定Zip_T01.2024.zip"));
    EXPECT_EQ(RestorePdfFolder(nullptr, f, archive), path(U("out/Qv固定Zip_T01.2024")));
    EXPECT_EQ(bytesOf(path(U("out/Qv固定Zip_T01.2024/a.pdf"))), QByteArray("%PDF"));
    EXPECT_EQ(RestorePdfFolder(nullptr, path(U("nopdf")), archive), QString());
}

// The master restore's staging of a case set: the kind's set, else the generic one; the volumes joined in
// their order and unpacked; what the staging folder held before kept in the safety folder.
TEST_F(DrawingBackupTest, TheMasterRestoreStagesTheKindsSetOrTheGenericOne) {
    const QString kind = U("賃貸事例");
    const QByteArray whole = test::LzhFixtureArchive({{"SI_MAP.txt", "\"固定2024\",0\r\n"}, {"x.bmp", "BM.."}});
    const QString notFirst = U("にはバックアップファイルは存在しないか、１枚目のディスクではありません！");
    const QString staging = AddBackslash(DrawingStagingFolder());
    // Replaces the backup folder by a set with the given number of volumes. A count of 0 writes
    // the list file alone.
    const auto writeSet = [&](const QString &name, int volumes) {
        QDir(backup()).removeRecursively();
        QDir().mkpath(backup());
        put(backup(name + U(".LST")), ToCp932(DrawingListFileText(volumes)));
        // Rounded up, so three parts cover the archive: 100 bytes would give 34, 34 and 32. The
        // last volume takes everything that is left, which for a single volume is the whole
        // archive.
        const int part = (whole.size() + 2) / 3;
        for (int k = 1; k <= volumes; ++k)
            put(backup(DrawingVolumeName(name, k)), whole.mid((k - 1) * part, k == volumes ? -1 : part));
    };
    {
        SCOPED_TRACE("three volumes of the generic set, the kind's own missing");
        writeSet(U("Qv_SI_MAP_Bk"), 3);
        put(staging + U("earlier.txt"), "earlier");
        BoxLog boxes;
        ASSERT_TRUE(UnpackDrawingVolumes(nullptr, backup(), DrawingStagingFolder(), kind));
        EXPECT_EQ(bytesOf(staging + U("Qv_SI_MAP_Bk.lzh")), whole);
        EXPECT_EQ(GetRestName(staging), staging + U("SI_MAP.txt"));
        EXPECT_EQ(bytesOf(staging + U("x.bmp")), QByteArray("BM.."));
        // The earlier file must be in the safety folder and gone from staging, or it could be
        // taken for a part of the set.
        EXPECT_EQ(bytesOf(AddBackslash(DrawingSafetyFolder()) + U("earlier.txt")), QByteArray("earlier"));
        EXPECT_FALSE(QFile::exists(staging + U("earlier.txt")));
        // The volumes are copied without a question for a further disc.
        EXPECT_TRUE(boxes.prompts.isEmpty()) << boxes.prompts.join(u'|').toStdString();
    }
    {
        SCOPED_TRACE("a missing second volume goes to the retry prompt, Cancel stops");
        writeSet(U("Qv_SI_MAP_Bk"), 3);
        const QByteArray second = bytesOf(backup(U("Qv_SI_MAP_Bk.001")));
        // The list still promises three volumes, so the gap is noticed at the second one, after
        // the first has been found.
        QFile::remove(backup(U("Qv_SI_MAP_Bk.001")));
        BoxLog boxes;
        boxes.cancelOn = U("継続しますか？");
        EXPECT_FALSE(UnpackDrawingVolumes(nullptr, backup(), DrawingStagingFolder(), kind));
        EXPECT_EQ(boxes.prompts, QStringList{U("ディスクがセットされていません！ 継続しますか？")});
        put(backup(U("Qv_SI_MAP_Bk.001")), second);
    }
    {
        SCOPED_TRACE("a list file of three lines goes to the retry prompt");
        writeSet(U("Qv_SI_MAP_Bk"), 1);
        put(backup(U("Qv_SI_MAP_Bk.LST")), "a\r\nb\r\nc\r\n");
        BoxLog boxes;
        boxes.cancelOn = U("継続しますか？");
        EXPECT_FALSE(UnpackDrawingVolumes(nullptr, backup(), DrawingStagingFolder(), kind));
        ASSERT_EQ(boxes.prompts.size(), 1);
        // The restore screens' form of the prompt: the number without a blank, then the error's description.
        EXPECT_EQ(boxes.prompts[0], U("エラー番号62が発生しました。\r\n\r\nエラー内容：ファイルの終わりを越えて読み込もうとしました。"
                                      "\r\n\r\n 継続しますか？"));
    }
    {
        SCOPED_TRACE("the kind's own set is read before the generic one");
        writeSet(U("Qv_SI_MAP_Bk"), 1);
        QFile::rename(backup(U("Qv_SI_MAP_Bk.LST")), backup(CaseDrawingSetName(kind) + U(".LST")));
        QFile::rename(backup(U("Qv_SI_MAP_Bk.000")), backup(CaseDrawingSetName(kind) + U(".000")));
        // The generic list is made unreadable on purpose: if it were opened before the kind's own,
        // the result would be a stop and not an empty log.
        put(backup(U("Qv_SI_MAP_Bk.LST")), "not a list");
        BoxLog boxes;
        ASSERT_TRUE(UnpackDrawingVolumes(nullptr, backup(), DrawingStagingFolder(), kind));
        EXPECT_EQ(bytesOf(staging + CaseDrawingSetName(kind) + U(".lzh")), whole);
        EXPECT_TRUE(boxes.prompts.isEmpty());
    }
    {
        SCOPED_TRACE("a count of 0 forms no archive");
        writeSet(U("Qv_SI_MAP_Bk"), 0);
        BoxLog boxes;
        // Nothing to join counts as success, so a caller has to ask for the staged text to learn
        // whether there is anything to restore.
        EXPECT_TRUE(UnpackDrawingVolumes(nullptr, backup(), DrawingStagingFolder(), kind));
        EXPECT_EQ(GetRestName(staging), QString());
        EXPECT_TRUE(QDir(staging).isEmpty());
    }
    // A folder that is not there stops without a word here, whereas the restore screen tells the
    // user about it.
    struct Case {
        const char *name;
        QString folder;
        QString message; // empty: stops silently
    } stops[] = {{"an empty folder", QString(), U("『参照』ﾎﾞﾀﾝを押して復元元を指定してください。")},
                 {"a folder that is not there", path(U("none")), QString()},
                 {"no list file", path(U("fd")), AddBackslash(path(U("fd"))) + notFirst}};
    for (const Case &c : stops) {
        SCOPED_TRACE(c.name);
        QDir(backup()).removeRecursively();
        QDir().mkpath(backup());
        BoxLog boxes;
        EXPECT_FALSE(UnpackDrawingVolumes(nullptr, c.folder, DrawingStagingFolder(), kind));
        // The whole list is compared, so a second message after the expected one would fail as
        // well.
        EXPECT_EQ(boxes.prompts, c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

// The ZIP source: an empty path is silent, a missing file is told. The PDF folder: an existing target is
// emptied first; one that cannot be made is told and nothing is given back.
TEST_F(DrawingBackupTest, TheZipSourceAndThePdfFolderRefuseWhatIsNotThere) {
    {
        BoxLog boxes;
        EXPECT_FALSE(PrepareZipSource(nullptr, QString(), path(U("ZIP"))));
        EXPECT_TRUE(boxes.prompts.isEmpty());
        EXPECT_FALSE(PrepareZipSource(nullptr, path(U("none.zip")), path(U("ZIP"))));
        EXPECT_EQ(boxes.prompts, QStringList{U("指定先にはファイルが存在しません。『参照』ﾎﾞﾀﾝを押して読込元を指定してください。")});
    }
    const QString source = path(U("ex/"));
    put(source + U("PDF/a.pdf"), "%PDF");
    // The target folder exists with a file from earlier; after the restore just a.pdf may be in
    // it.
    put(path(U("out/A/old.pdf")), "old");
    EXPECT_EQ(RestorePdfFolder(nullptr, source, path(U("out/A.zip"))), path(U("out/A")));
    EXPECT_EQ(QDir(path(U("out/A"))).entryList(QDir::Files), QStringList{U("a.pdf")});
    // A file stands where the parent folder of the target would have to be, so the folder B below
    // it cannot be made.
    put(path(U("file")), "x");
    BoxLog boxes;
    EXPECT_EQ(RestorePdfFolder(nullptr, source, path(U("file/B.zip"))), QString());
    EXPECT_EQ(boxes.prompts, QStringList{U("PDFフォルダが作成できないので作業を続行できません。")});
}

} // namespace
} // namespace doza
