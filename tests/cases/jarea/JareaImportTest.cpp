/*
 * Drives the drawing import end to end: ZIP archives go in, and the tests check the case folder,
 * the case database, the list cells, the trash and the message boxes. The first fixture writes
 * archives under zips, calls the run or the dialog on a list held in memory, then reopens the
 * database read-only to see what was stored. The second fixture leaves out archives and dialog and
 * hands one attribute file straight to the reader. Tables, list columns and seeded rows are shared
 * by number: page 3 holds scales (22, 23), longitude (24) and latitude (25), while list columns 4
 * and 5 hold the two drawing names.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QKeyEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <map>
#include <set>

#include "cases/drawings/CaseMapFixture.h"
#include "cases/jarea/JareaImport.h"
#include "cases/jarea/ui/KAN_JAREA_IMP.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "platform/archive/ZipArchive.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "settings/MasterListSupport.h"
#include "storage/TransactionCaseDb.h"
#include "support/TestEnv.h"
#include "support/WhenShown.h"
#include "support/ZipFixture.h"

using namespace doza;

namespace {

// The case-site list as the import sees it: cells by (column, row), ticks by row.
struct FakeList : JareaCaseList {
    // Rows are numbered from 1: addRow raises the count first and then uses it as the row number.
    int count = 0;
    std::map<std::pair<int, int>, QString> cells;
    std::set<int> ticks;
    int rows() const override { return count; }
    bool ticked(int row) const override { return ticks.count(row) > 0; }
    QString cell(int column, int row) const override {
        // A cell never written reads as a null string, which compares equal to an empty one, so a
        // check against QString() covers both.
        const auto it = cells.find({column, row});
        return it == cells.end() ? QString() : it->second;
    }
    void setCell(int column, int row, const QString &text) override { cells[{column, row}] = text; }
    // Columns 2 and 3 are the key of the case in the database. Columns 6 and 7 name the archive
    // when the case number is the key, so "K" and 7 lead to K-7.zip. The new row is ticked at
    // once; a test that wants it passed over has to erase the tick.
    void addRow(const QString &kanri1, double kanri2, const QString &caseText, double caseNo) {
        ++count;
        cells[{2, count}] = kanri1;
        cells[{3, count}] = QString::number(kanri2);
        cells[{6, count}] = caseText;
        cells[{7, count}] = QString::number(caseNo);
        ticks.insert(count);
    }
};

// One flat colour in 6 by 4 pixels, large enough for the pixel at (2, 2) that the grey check
// reads.
QByteArray png(QColor colour) {
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// 18 fields: codes 13/101, 所在地番, 地番, four notes (the fourth in four pieces), longitude and latitude × 10^7.
QByteArray csv18(const QString &lonE7, const QString &latE7) {
    // The two parameters are fields 17 and 18 and are passed as raw text, so "1397665000" stands
    // for 139.7665 and "0" for no coordinate. The pieces 備, 考, の and 続き are fields 13 to 16. The
    // line is encoded as CP932 before it goes into the archive.
    return ToCp932(QStringLiteral("a,b,c,d,13,101,g,\"大手町一丁目\",\"1-2\",特記１,特記２,特記３,備,考,の,続き,") + lonE7 +
                   QLatin1Char(',') + latE7 + QStringLiteral("\r\n"));
}

// Gives its tests a fresh case, A12 with second key 3, and an empty zips folder. A test adds
// archives with makeSet, runs the import and reads back through value and header.
class JareaImportTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("data");
        folders().giJireiStoreMode = 3;
        // File number 1 and the folder data/0001 belong together: the import is given no case
        // folder by the tests, yet they look for its drawings there.
        workFile().glFileNo = 1;
        caseFolder = path("data/0001");
        QDir().mkpath(caseFolder);
        QDir().mkpath(path("zips"));
        Database db;
        Create_TorihikiDB(QStringLiteral("SI_T01"), db_path(), db);
        // The header starts with known texts, so a test can tell a field that was left alone from
        // one that was overwritten or emptied.
        test::InsertRows(db_path(), QStringLiteral("INSERT INTO 取引宅地１ (管理１, 管理２, 特記事項, 地番) VALUES (?, ?, ?, ?)"),
                         {{QStringLiteral("A12"), 3.0, QStringLiteral("元の特記"), QStringLiteral("99")}});
        // This is the latitude, page 3 item 25. It shows whether a latitude of 0 leaves the stored
        // one standing, and it keeps the value table from being empty, a state in which the
        // attribute reader writes nothing.
        test::InsertRows(db_path(), QStringLiteral("INSERT INTO 取引宅地２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, ?, ?, ?)"),
                         {{QStringLiteral("A12"), 3.0, 3.0, 25.0, 35.5}});
    }
    QString db_path() const { return caseFolder + QStringLiteral("/SI_T01.MDB"); }
    // Packs a set as the import expects it, inside a folder named like the archive: K-7.zip holds
    // K-7/K-7-04.csv, the location drawing -05 in red and the topographic drawing -06 in blue. A
    // failed ASSERT_TRUE leaves this helper but not the test that called it.
    void makeSet(const QString &base, const QByteArray &csv) const {
        const QString dir = base + QLatin1Char('/');
        ASSERT_TRUE(WriteZipArchive(path("zips/" + base + ".zip"),
                                    {{dir + base + "-04.csv", {}, csv},
                                     {dir + base + "-05.png", {}, png(Qt::red)},
                                     {dir + base + "-06.png", {}, png(Qt::blue)}},
                                    QString())
                        .ok());
    }
    // A missing row comes back as an invalid QVariant, so isValid() tells "never written" from a
    // stored 0. The open is checked with EXPECT_TRUE because the ASSERT macros need a function
    // returning void.
    QVariant value(int page, int item) const {
        Database db;
        EXPECT_TRUE(DB_OpenReadOnly(db, db_path()));
        Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT 値 FROM 取引宅地２ WHERE 管理１='A12' AND 管理２=3 AND 頁番号=? AND 値番号=?"),
            RecordsetType::Snapshot, {page, item});
        return rs.IsEOF() ? QVariant() : rs.Value(0);
    }
    // Reads the first record without asking for IsEOF, so it relies on the A12 row from SetUp. The
    // column name is put into the text because a parameter can stand for a value but not for a
    // column.
    QString header(const QString &field) const {
        Database db;
        EXPECT_TRUE(DB_OpenReadOnly(db, db_path()));
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT [%1] FROM 取引宅地１ WHERE 管理１='A12'").arg(field));
        return rs.Value(0).toString();
    }
    // Common starting point: location drawing in slot 1, topographic drawing in slot 2. The
    // remaining members keep the defaults of the struct, under which the archive is found by case
    // number, coordinates are taken and drawings turn grey.
    JareaImportOptions options() const {
        JareaImportOptions o;
        o.zipFolder = path("zips");
        o.slot1Choice = JareaChoiceLocation();
        o.slot2Choice = JareaChoiceTerrain();
        return o;
    }
    QString caseFolder;
    const QString kT01 = QStringLiteral("取引(宅地・見込地)");
};

TEST_F(JareaImportTest, SwappedDrawingsNarrowKeyCoordinatesAndScale) {
    makeSet("A12-3", csv18("1397665000", "0"));
    FakeList list;
    list.addRow(QStringLiteral("Ａ１２"), 3, QString(), 0); // full width: Ａ１２-3.zip is missing, A12-3.zip is found
    JareaImportOptions o = options();
    // The archive name now comes from columns 2 and 3, giving A12-3 instead of the case text and
    // number.
    o.keyByCaseNumber = false;
    o.slot1Choice = JareaChoiceTerrain();
    o.slot2Choice = JareaChoiceLocation();
    o.slot1Scale = 500;
    o.slot2Scale = 0;
    ASSERT_TRUE(JareaImport_Run(list, kT01, o));
    EXPECT_EQ(list.cell(4, 1), "A12-3-06.jpg"); // the topographic drawing went into slot 1
    EXPECT_EQ(list.cell(5, 1), "A12-3-05.jpg");
    const QImage slot1(caseFolder + "/A12-3-06.jpg");
    ASSERT_FALSE(slot1.isNull());
    // The source picture is pure blue, with red 0 and blue 255, so equal channels can only come
    // from the conversion to grey.
    EXPECT_EQ(qRed(slot1.pixel(2, 2)), qBlue(slot1.pixel(2, 2))); // grey by default
    EXPECT_FALSE(QFile::exists(caseFolder + "/A12-3-06.png"));   // the PNG copies went to the trash
    EXPECT_TRUE(trashedNames().contains("A12-3-06.png"));
}

TEST_F(JareaImportTest, AttributesTakenOverAsChosen) {
    makeSet("K-7", csv18("1397665000", "0"));
    FakeList list;
    list.addRow(QStringLiteral("A12"), 3, QStringLiteral("K"), 7);
    JareaImportOptions o = options();
    o.slot1Scale = 500;
    o.note1 = true;
    o.note4 = true;
    o.place = true;
    ASSERT_TRUE(JareaImport_Run(list, kT01, o));
    // Field 17 divided by 10^7: 1397665000 becomes 139.7665, in the database and as text in list
    // column 11.
    EXPECT_EQ(value(3, 24).toDouble(), 139.7665);
    EXPECT_EQ(list.cell(11, 1), "139.7665");
    EXPECT_EQ(value(3, 25).toDouble(), 35.5); // latitude 0: untouched
    EXPECT_EQ(list.cell(10, 1), QString());
    EXPECT_EQ(value(3, 22).toDouble(), 500);
    // Slot 2 takes a drawing here, but its scale was left at the default, and no row is made for
    // it.
    EXPECT_FALSE(value(3, 23).isValid());
    EXPECT_EQ(value(1, 2).toDouble(), 13);
    EXPECT_EQ(value(1, 3).toDouble(), 101);
    EXPECT_EQ(header("特記事項"), "特記１");
    // The four pieces of the fourth note are joined without a separator: 備 + 考 + の + 続き.
    EXPECT_EQ(header("備考"), "備考の続き");
    EXPECT_EQ(header("所在地番"), "大手町一丁目");
    EXPECT_EQ(header("地番"), "1-2");
}

// The grey tick is one of the boxes that let the case data in: with the texts and the coordinates off, the
// scales still reach the case; with every box off nothing does.
TEST_F(JareaImportTest, ScalesComeInWithTheGreyTickAlone) {
    makeSet("K-7", csv18("1397665000", "0"));
    FakeList list;
    list.addRow(QStringLiteral("A12"), 3, QStringLiteral("K"), 7);
    JareaImportOptions o = options();
    o.coordinates = false;
    o.slot1Scale = 500;
    o.slot2Scale = 1000;
    // The run without the grey tick has to come first. Both runs use the same database, so in the
    // other order the 500 already stored would make the check for "nothing written" fail.
    o.grey = false;
    ASSERT_TRUE(JareaImport_Run(list, kT01, o));
    EXPECT_FALSE(value(3, 22).isValid());
    o.grey = true;
    ASSERT_TRUE(JareaImport_Run(list, kT01, o));
    EXPECT_EQ(value(3, 22).toDouble(), 500);
    EXPECT_EQ(value(3, 23).toDouble(), 1000);
    EXPECT_FALSE(value(3, 24).isValid()); // the coordinates stay out
}

// 取込まない leaves slot 1 and its scale alone; a file where the staging folder belongs goes to the trash and
// the folder is made; what the staging folder held before a set is trashed first; Enter in a scale box moves
// on to the 地形図 scale.
TEST_F(JareaImportTest, NoDrawingForASlotAndTheStagingFolder) {
    makeSet("K-7", csv18("1397665000", "0"));
    // Puts a plain file at the path the import uses as its staging folder.
    writeFile("TMP", "a file in the way");
    FakeList list;
    list.addRow(QStringLiteral("A12"), 3, QStringLiteral("K"), 7);
    list.setCell(4, 1, QStringLiteral("kept.jpg"));
    JareaImportOptions o = options();
    o.slot1Choice = JareaChoiceNone();
    o.slot1Scale = 500;
    o.slot2Scale = 1000;
    ASSERT_TRUE(JareaImport_Run(list, kT01, o));
    EXPECT_EQ(list.cell(4, 1), "kept.jpg");
    EXPECT_EQ(list.cell(5, 1), "K-7-06.jpg");
    // The 500 was set for slot 1, but with no drawing chosen there the scale is dropped too.
    EXPECT_FALSE(value(3, 22).isValid());
    EXPECT_EQ(value(3, 23).toDouble(), 1000);
    EXPECT_TRUE(QFileInfo(path("TMP")).isDir());
    EXPECT_TRUE(trashedNames().contains("TMP"));

    // The second run starts with the staging folder in place, holding the set from the first run
    // and this stray file. The set just unpacked stays there after the run, which the check on
    // K-7-06.png relies on.
    writeFile("TMP/stray.txt", "left over");
    ASSERT_TRUE(JareaImport_Run(list, kT01, o));
    EXPECT_FALSE(QFile::exists(path("TMP/stray.txt")));
    EXPECT_TRUE(QFile::exists(path("TMP/K-7/K-7-06.png")));

    // A drawing that does not convert: its PNG copy stays in the case folder and the slot keeps its name.
    const QString dir = QStringLiteral("B-1/");
    ASSERT_TRUE(WriteZipArchive(path("zips/B-1.zip"),
                                {{dir + "B-1-04.csv", {}, csv18("0", "0")}, {dir + "B-1-05.png", {}, QByteArray("no picture")}},
                                QString())
                    .ok());
    list.addRow(QStringLiteral("A12"), 3, QStringLiteral("B"), 1);
    // Row 1 is unticked so that this run handles row 2 alone.
    list.ticks.erase(1);
    list.setCell(4, 2, QStringLiteral("kept.jpg"));
    o.slot1Choice = JareaChoiceLocation();
    // A picture that cannot be read does not fail the run: it still returns true, unlike an
    // archive that does not unpack.
    ASSERT_TRUE(JareaImport_Run(list, kT01, o));
    EXPECT_EQ(list.cell(4, 2), "kept.jpg");
    EXPECT_TRUE(QFile::exists(caseFolder + "/B-1-05.png"));

    // 閉じる imports nothing and refreshes nothing.
    test::whenShown<KAN_JAREA_IMP>([](KAN_JAREA_IMP *d) { d->cmdClose->click(); });
    bool refreshed = false;
    ImportJareaDrawings(nullptr, list, kT01, [&] { refreshed = true; });
    EXPECT_FALSE(refreshed);

    KAN_JAREA_IMP dialog;
    test::whenShown<KAN_JAREA_IMP>([](KAN_JAREA_IMP *d) {
        d->ImN[1]->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(d->ImN[1], &enter);
        // sendEvent delivers the key before it returns, so the focus can be checked at once. The
        // dialog's own focusWidget() is asked because it does not depend on the window being
        // active.
        EXPECT_EQ(d->focusWidget(), d->ImN[2]);
        d->cmdClose->click();
    });
    EXPECT_FALSE(dialog.Disp(nullptr));
}

// The line carries a longitude in field 17, but one field short of 18 it is not used. The run for
// the other kind comes first because the second run empties the seeded texts for good.
TEST_F(JareaImportTest, ShortLineEmptiesTheChosenTextsAndOtherKindsTakeNoText) {
    // 17 fields: everything counts as empty or 0.
    makeSet("K-7", ToCp932(QStringLiteral("a,b,c,d,13,101,g,所在,地番,特記,x,x,x,x,x,x,1397665000\r\n")));
    FakeList list;
    list.addRow(QStringLiteral("A12"), 3, QStringLiteral("K"), 7);
    JareaImportOptions o = options();
    o.note1 = true;
    o.place = true;

    ASSERT_TRUE(JareaImport_Run(list, QStringLiteral("賃貸事例"), o));
    EXPECT_EQ(header("特記事項"), "元の特記");
    EXPECT_EQ(list.cell(4, 1), "K-7-05.jpg"); // the drawings come in for every kind

    // Same list and options, now with the kind whose texts are taken over: the chosen fields are
    // overwritten with empty text, not skipped.
    ASSERT_TRUE(JareaImport_Run(list, kT01, o));
    EXPECT_EQ(header("特記事項"), QString());
    EXPECT_EQ(header("地番"), QString());
    EXPECT_FALSE(value(1, 2).isValid()); // no codes written
    EXPECT_FALSE(value(3, 24).isValid());
}

TEST_F(JareaImportTest, MissingAndBrokenArchives) {
    FakeList list;
    list.addRow(QStringLiteral("A12"), 3, QStringLiteral("NONE"), 1); // no ZIP: skipped silently
    list.addRow(QStringLiteral("A12"), 3, QStringLiteral("K"), 7);
    list.addRow(QStringLiteral("A12"), 3, QStringLiteral("BAD"), 1);
    list.addRow(QStringLiteral("A12"), 3, QStringLiteral("K"), 8);
    makeSet("K-7", csv18("0", "0"));
    // K-8 is a good archive, so the empty cell in row 4 proves that the run stopped at row 3 and
    // not that a file was missing.
    makeSet("K-8", csv18("0", "0"));
    writeFile("zips/BAD-1.zip", "PK\x03\x04 broken");
    MsgBoxResponder boxes;
    // Answers are queued before the run, since the box comes up inside it.
    boxes.answer(vbOK, QStringLiteral("復元に失敗しました。"));
    EXPECT_FALSE(JareaImport_Run(list, kT01, options()));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(list.cell(4, 2), "K-7-05.jpg"); // the rows before the failure stay imported
    EXPECT_EQ(list.cell(4, 4), QString());     // the run ended at the broken one

    // Called directly, the unpacking reports a missing archive and returns false, whereas the run
    // passed over row 1 without a box.
    boxes.answer(vbOK, QStringLiteral("[X.zip]は存在しません！"));
    EXPECT_FALSE(UnzipToStaging(path("zips"), "X.zip", path("TMP")));
}

// An archive that does not unpack: the message, then the archive and the reader's reason; the run ends with
// nothing of the set taken over (no drawing, no text) and nothing of it left in the case folder.
TEST_F(JareaImportTest, AnArchiveThatDoesNotUnpackSaysWhyAndImportsNothing) {
    const QByteArray drawing = png(Qt::red);
    // The opening that the four messages share; each case adds the reader's reason and, where one
    // entry is to blame, its name.
    const QString failed = QStringLiteral("復元に失敗しました。\n") + path("zips/K-7.zip") + QStringLiteral("\n");
    // The archives are kept as bytes, so the cases can be built one after another under the same
    // name made.zip and written out later as K-7.zip.
    const struct {
        const char *what;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"a password", test::ZipFixtureArchive(path("made.zip"), {{"K-7/K-7-05.png", drawing}}, "pw"),
         failed + QStringLiteral("書庫のパスワードが違います。\nK-7/K-7-05.png")},
        {"not an archive", "PK\x03\x04 broken",
         failed + QStringLiteral("書庫ファイルが壊れているか、ZIP形式ではありません。")},
        {"a damaged entry",
         test::ZipFixtureChanged(test::ZipFixtureArchive(path("made.zip"), {{"K-7/K-7-05.png", drawing}}), 0, 20),
         failed + QStringLiteral("書庫のファイルのデータが壊れています（CRCが一致しません）。\nK-7/K-7-05.png")},
        {"a name outside the folder", test::ZipFixtureArchive(path("made.zip"), {{"../K-7-05.png", drawing}}),
         failed + QStringLiteral("書庫に展開先のフォルダの外を指す名前があるため展開しません。\n../K-7-05.png")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("zips/K-7.zip", c.bytes);
        FakeList list;
        list.addRow(QStringLiteral("A12"), 3, QStringLiteral("K"), 7);
        MsgBoxResponder boxes;
        // No text is given for the expected box; the full prompt is compared below instead.
        boxes.answer(vbOK);
        JareaImportOptions o = options();
        // With the place texts switched on, a 地番 still at 99 shows that the failure kept them out.
        o.place = true;
        EXPECT_FALSE(JareaImport_Run(list, kT01, o));
        // Stops the test if no box came up, as the next line reads the first call.
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].prompt, c.message);
        EXPECT_EQ(list.cell(4, 1), QString());
        EXPECT_EQ(header("地番"), QStringLiteral("99"));
        EXPECT_EQ(QDir(caseFolder).entryList({QStringLiteral("*.jpg"), QStringLiteral("*.png")}, QDir::Files),
                  QStringList());
        // Seen from the staging folder TMP, the entry ../K-7-05.png would land here, one level
        // above it.
        EXPECT_FALSE(QFile::exists(path("K-7-05.png")));
    }
}

// Check1[1] stands for the coordinates, Check1[6] for the place texts and Option1[1] for naming
// archives by the case key. The first dialog goes out of scope before the second is built, so the
// choices can only travel through the INI file.
TEST_F(JareaImportTest, DialogKeepsItsChoices) {
    {
        KAN_JAREA_IMP dialog;
        EXPECT_EQ(dialog.ImTxtPath->text(), programFolder());
        EXPECT_TRUE(dialog.Option1[0]->isChecked());
        EXPECT_TRUE(dialog.Check1[0]->isChecked() && dialog.Check1[1]->isChecked());
        EXPECT_FALSE(dialog.Check1[6]->isChecked());
        test::whenShown<KAN_JAREA_IMP>([](KAN_JAREA_IMP *d) {
            d->ImTxtPath->setText("/zips");
            d->Combo1->setCurrentText(JareaChoiceNone());
            d->ImN[2]->setText("2500");
            d->Option1[1]->setChecked(true);
            d->Check1[1]->setChecked(false);
            d->Check1[6]->setChecked(true);
            // isHidden() tells whether the panel itself was hidden, so the check does not depend
            // on its parents being on screen.
            EXPECT_FALSE(d->panelPlace->isHidden());
            d->cmdImport->click();
        });
        EXPECT_TRUE(dialog.Disp(nullptr));
    }
    EXPECT_EQ(ReadIni("KAN_JAREA_IMP", "Check1(6)"), "1");
    // Option1(0) was never cleared by hand: ticking the other radio button switched it off, and
    // that is what gets stored.
    EXPECT_EQ(ReadIni("KAN_JAREA_IMP", "Option1(0)"), "0");
    KAN_JAREA_IMP again;
    const JareaImportOptions o = again.options();
    EXPECT_EQ(o.zipFolder, "/zips");
    EXPECT_EQ(o.slot1Choice, JareaChoiceNone());
    EXPECT_EQ(o.slot2Scale, 2500);
    EXPECT_FALSE(o.keyByCaseNumber);
    EXPECT_FALSE(o.coordinates);
    EXPECT_TRUE(o.place);
}

TEST_F(JareaImportTest, CoordinatesOffAndCancelledImportsNothing) {
    makeSet("K-7", csv18("1397665000", "0"));
    // The settings are written before the dialog exists because it takes its starting values from
    // them; the coordinates start unticked, which brings up the question.
    WriteIni("KAN_JAREA_IMP", "Check1(1)", QString(), "0");
    WriteIni("KAN_JAREA_IMP", "ImTxtPath", QString(), path("zips"));
    FakeList list;
    list.addRow(QStringLiteral("A12"), 3, QStringLiteral("K"), 7);
    MsgBoxResponder boxes;
    boxes.answer(vbCancel, QStringLiteral("座標情報を取り込みませんがよろしいですか？"));
    test::whenShown<KAN_JAREA_IMP>([](KAN_JAREA_IMP *d) { d->cmdImport->click(); });
    bool refreshed = false;
    ImportJareaDrawings(nullptr, list, kT01, [&] { refreshed = true; });
    EXPECT_FALSE(refreshed);
    EXPECT_EQ(list.cell(4, 1), QString());

    // Two boxes are expected in this order: the question about the coordinates, now accepted, and
    // the message that the import is complete.
    boxes.answer(vbOK, QStringLiteral("座標情報")).answer(vbOK, QStringLiteral("JAREA図面の取込が完了しました。"));
    test::whenShown<KAN_JAREA_IMP>([](KAN_JAREA_IMP *d) { d->cmdImport->click(); });
    ImportJareaDrawings(nullptr, list, kT01, [&] { refreshed = true; });
    EXPECT_TRUE(refreshed);
    EXPECT_EQ(list.cell(4, 1), "K-7-05.jpg");
    EXPECT_TRUE(boxes.allAnswered());
}

} // namespace

// The attribute file of a JAREA drawing set taken over into one transaction case and its list row: the numbers
// as the null-safe reading gives them, the location column led by prefecture and municipality, the scales
// without any check, and what an empty value table or a missing case leaves alone.
namespace doza::test {
namespace jarea_attributes_test {

// A list of exactly one row that ignores the row number and keys its cells by column alone.
struct Row : JareaCaseList {
    std::map<int, QString> cells;
    int rows() const override { return 1; }
    bool ticked(int) const override { return true; }
    QString cell(int column, int) const override {
        const auto it = cells.find(column);
        return it == cells.end() ? QString() : it->second;
    }
    void setCell(int column, int, const QString &text) override { cells[column] = text; }
};

// Works on cases made with addCase and on a CSV file on disk, so that JAREA_ReadAttributes can be
// checked without unpacking anything.
class JareaAttributesTest : public CaseMapFixture {
protected:
    // The QFile is closed when the function returns, so the line is fully on disk before the
    // reader opens it.
    QString writeCsv(const QString &line) const {
        const QString p = path("A-04.csv");
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ToCp932(line + U("\r\n")));
        return p;
    }
    // The second key is fixed at 1, which matches the addCase calls and column 3 of rowOf.
    QVariant value(const QString &k1, int page, int item) const {
        Database db;
        EXPECT_TRUE(DB_OpenReadOnly(db, caseDb("T01")));
        Recordset rs = db.OpenRecordset(
            U("SELECT 値 FROM 取引宅地２ WHERE 管理１=? AND 管理２=1 AND 頁番号=? AND 値番号=?"), RecordsetType::Snapshot,
            {k1, page, item});
        return rs.IsEOF() ? QVariant() : rs.Value(0);
    }
    QString header(const QString &k1, const char *field) const {
        Database db;
        EXPECT_TRUE(DB_OpenReadOnly(db, caseDb("T01")));
        Recordset rs = db.OpenRecordset(U("SELECT [%1] FROM 取引宅地１ WHERE 管理１=?").arg(U(field)),
                                        RecordsetType::Snapshot, {k1});
        return rs.IsEOF() ? QString() : rs.Value(0).toString();
    }
    // Column 8 starts with an old location text, so a test can see whether the reader replaced it.
    static Row rowOf(const QString &k1) {
        Row r;
        r.cells[2] = k1;
        r.cells[3] = U("1");
        r.cells[8] = U("前の所在");
        return r;
    }
};

TEST_F(JareaAttributesTest, NumbersReadAsTheNullSafeConversionAndThePlaceLedByItsCodes) {
    // The CSV has just the codes 13都 and 101区, so the names 東京都 and 千代田区 expected at the end have
    // to be looked up; the master lists are made first for that.
    makeMasters();
    addCase("T01", U("A"), 1, {{"地番", U("99")}}, {{3, 25, 35.5}});
    // Codes followed by their names, the longitude with thousands separators.
    const QString csv = writeCsv(U("a,b,c,d,13都,101区,g,大手町一丁目,1-2,特記,,,,,,,\"1,397,665,000\",356812362"));
    Row row = rowOf(U("A"));
    JareaImportOptions o;
    o.coordinates = true;
    o.place = true;
    JAREA_ReadAttributes(csv, row, 1, o);
    // The digits at the front count and the rest is ignored: 13都 gives 13 and 101区 gives 101.
    EXPECT_EQ(value(U("A"), 1, 2).toDouble(), 13);
    EXPECT_EQ(value(U("A"), 1, 3).toDouble(), 101);
    // The quotes keep 1,397,665,000 together as one field; its separators are dropped before the
    // division by 10^7. The latitude below replaces the seeded 35.5.
    EXPECT_DOUBLE_EQ(value(U("A"), 3, 24).toDouble(), 139.7665);
    EXPECT_DOUBLE_EQ(value(U("A"), 3, 25).toDouble(), 35.6812362);
    EXPECT_EQ(row.cells[11], U("139.7665"));
    EXPECT_EQ(row.cells[10], U("35.6812362"));
    EXPECT_EQ(header(U("A"), "所在地番"), U("大手町一丁目"));
    EXPECT_EQ(header(U("A"), "地番"), U("1-2"));
    // The database keeps the two place fields apart, while the list column joins them behind the
    // names: 東京都 + 千代田区 + 大手町一丁目 + 1-2.
    EXPECT_EQ(row.cells[8], U("東京都千代田区大手町一丁目1-2"));
}

TEST_F(JareaAttributesTest, ScalesWithoutChecksAndWhatAnEmptyTableOrAMissingCaseLeaves) {
    const QString csv = writeCsv(U("a,b,c,d,13,101,g,所在,地番,特記,,,,,,,1397665000,356812362"));
    JareaImportOptions none;
    none.coordinates = false;
    none.note1 = true;
    none.slot1Choice = JareaChoiceLocation();
    none.slot1Scale = 500;
    // The value table holds no row at all: nothing is written, not even the header's note.
    addCase("T01", U("A"), 1, {{"特記事項", U("元")}}, {});
    Row a = rowOf(U("A"));
    JAREA_ReadAttributes(csv, a, 1, none);
    EXPECT_FALSE(value(U("A"), 3, 22).isValid());
    EXPECT_EQ(header(U("A"), "特記事項"), U("元"));

    // With a value row somewhere, the scale of a drawing choice goes in although no check is set; a scale whose
    // choice takes no drawing does not.
    addCase("T01", U("B"), 1, {}, {{1, 4, 1}});
    JareaImportOptions scales;
    scales.coordinates = false;
    scales.slot1Choice = JareaChoiceTerrain();
    scales.slot1Scale = 500;
    scales.slot2Choice = JareaChoiceNone();
    scales.slot2Scale = 2500;
    // The row is still that of case A, while the one value row belongs to B. The test for an empty
    // table therefore looks at the whole table and not at the case being filled.
    JAREA_ReadAttributes(csv, a, 1, scales);
    EXPECT_EQ(value(U("A"), 3, 22).toDouble(), 500);
    EXPECT_FALSE(value(U("A"), 3, 23).isValid());
    EXPECT_FALSE(value(U("A"), 3, 24).isValid());
    EXPECT_EQ(header(U("A"), "特記事項"), U("元"));

    // A case without header row: its values are written, the header part passes it over and the row keeps its place.
    JareaImportOptions place;
    place.coordinates = false;
    place.place = true;
    // Z was never added, so it has neither header nor values; the value table is not empty thanks
    // to B, and the codes are written under Z's key.
    Row z = rowOf(U("Z"));
    JAREA_ReadAttributes(csv, z, 1, place);
    EXPECT_EQ(value(U("Z"), 1, 2).toDouble(), 13);
    EXPECT_EQ(z.cells[8], U("前の所在"));
}

} // namespace jarea_attributes_test
} // namespace doza::test
