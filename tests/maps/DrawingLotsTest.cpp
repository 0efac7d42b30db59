/*
 * Covers the lots of the drawing database: how a lot's label is built, how a picture is scaled
 * into its box, what deleting a lot removes, and which INI defaults are written again. The first
 * two are pure functions run over tables of cases. The deletion tests build a work folder with a
 * database and drawing files, delete by the full key, then compare the remaining rows and the
 * trash. Labels matter there too, since files can belong to a lot by name alone.
 */
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "maps/DrawingDb.h"
#include "maps/DrawingLots.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

TEST(DrawingLotsLabelTest, LabelsJoinTheTextAndTheNumbers) {
    // A zero number is left out, and the text is trimmed. The hyphen appears only when something
    // stands before the second number: 中央, 0, 5 gives 中央-5, but an empty text with 0, 5 gives 5.
    const struct {
        const char *text;
        double no1, no2;
        const char *label;
    } cases[] = {
        {"中央", 3, 1, "中央3-1"}, {"中央", 3, 0, "中央3"}, {"中央", 0, 5, "中央-5"}, {"", 0, 5, "5"},
        {"中央", 0, 0, "中央"},    {"", 3, 0, "3"},         {" 中央 ", 12, 7, "中央12-7"}, {"", 0, 0, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GenkyoLotLabel(U(c.text), c.no1, c.no2), U(c.label)) << c.text << c.no1 << c.no2;
}

TEST(DrawingLotsFitTest, PicturesShrinkToTheBoxAndNeverGrow) {
    const struct {
        // The scale is the smaller of the two box-to-picture ratios, at most 1: 300 x 600 in 200 x
        // 200 gives min(0.67, 0.33), so a third. A side of the box that is 0 gives 0. A picture
        // width of 0 leaves the height to decide, so 40 / 50 is 0.8.
        double w, h, boxW, boxH, scale;
    } cases[] = {
        {400, 300, 200, 200, 0.5}, // width decides
        {300, 600, 200, 200, 1.0 / 3}, {100, 50, 200, 200, 1}, {200, 200, 200, 200, 1}, {400, 300, 0, 200, 0},
        {400, 300, 200, 0, 0},         {0, 0, 200, 200, 0},    {0, 50, 200, 40, 0.8},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(GenkyoPic_FitScale(c.w, c.h, c.boxW, c.boxH), c.scale) << c.w << "x" << c.h;
}

class DrawingLotsTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // The data path and file number must be set before work() is called, as the work folder is
        // derived from them; number 1 gives Data/0001/.
        folders().gszDataPath = path(U("Data"));
        workFile().glFileNo = 1;
        QDir().mkpath(work(QString()));
    }
    QString work(const QString &name) const { return WorkFolderPath() + name; }
    // Every row gets 1 and 本町 as its first two key parts, so a deletion must pass the same to
    // match it.
    void addLot(const char *lotNo, long no1, long no2, const char *pic1, const char *pic2 = "") {
        Database db = Database::OpenDatabase(work(U("GenkyoMap.mdb")));
        db.Execute(U("INSERT INTO T_HYOTAKU (F_SIKUNO, F_SIKU, F_NUMBER1, F_NUMBER2, F_NUMBER3, F_PIC_PATH01, "
                      "F_PIC_PATH02) VALUES (1, '本町', ?, ?, ?, ?, ?)"),
                   {U(lotNo), qlonglong(no1), qlonglong(no2), U(pic1), U(pic2)});
        db.Close();
    }
    QStringList lots() {
        Database db = Database::OpenDatabase(work(U("GenkyoMap.mdb")));
        // Sorted by the three selected key columns, so the expected lists don't depend on the
        // order of insertion.
        Recordset rs = db.OpenRecordset(U("SELECT F_NUMBER1, F_NUMBER2, F_NUMBER3 FROM T_HYOTAKU ORDER BY 1, 2, 3"),
                                        RecordsetType::Snapshot);
        QStringList out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out << GenkyoLotLabel(rs.Value(0).toString(), rs.Value(1).toDouble(), rs.Value(2).toDouble());
        db.Close();
        return out;
    }
};

TEST_F(DrawingLotsTest, MissingDatabaseIsNotMade) {
    EXPECT_FALSE(GenkyoDB_DeleteLot(1, U("本町"), U("中央"), 3, 0));
    EXPECT_FALSE(QFileInfo::exists(work(U("GenkyoMap.mdb"))));
}

// Lot 中央3 goes; the lot 中央3-1, whose label extends it, keeps its row and its drawings, and a file another
// row still names or a name leading out of the work folder is not touched.
TEST_F(DrawingLotsTest, DeletedLotTakesItsRowAndOwnFilesToTheTrash) {
    ASSERT_TRUE(GenkyoDB_Create(work(U("GenkyoMap.mdb"))));
    addLot("中央", 3, 0, "中央3-01.bmp", "共有.jpg");
    addLot("中央", 3, 1, "中央3-1-01.jpg", "共有.jpg");
    addLot("西", 0, 0, "../outside.bmp");
    // No row names the last two files. The one starting with 001 fits the first argument 1 and the
    // label 中央3 and goes with the lot; the one with 002 stays.
    for (const char *name : {"中央3-01.bmp", "共有.jpg", "中央3-1-01.jpg", "001-中央3-memo.txt", "002-中央3-x.txt"})
        writeFile(U("Data/0001/") + U(name), "x");
    writeFile(U("Data/outside.bmp"), "x");

    EXPECT_TRUE(GenkyoDB_DeleteLot(1, U("本町"), U("中央"), 3, 0));
    EXPECT_EQ(lots(), (QStringList{U("中央3-1"), U("西")}));
    QStringList trashed = trashedNames();
    // The trash is listed in no promised order, so the names are sorted before the comparison.
    trashed.sort();
    EXPECT_EQ(trashed, (QStringList{U("001-中央3-memo.txt"), U("中央3-01.bmp")}));

    // The row naming a path outside the folder is removed; the file outside stays.
    EXPECT_TRUE(GenkyoDB_DeleteLot(1, U("本町"), U("西"), 0, 0));
    EXPECT_EQ(lots(), QStringList{U("中央3-1")});
    EXPECT_TRUE(QFileInfo::exists(path(U("Data/outside.bmp"))));

    // A key that matches no row changes nothing.
    EXPECT_TRUE(GenkyoDB_DeleteLot(2, U("本町"), U("中央"), 3, 1));
    EXPECT_EQ(lots(), QStringList{U("中央3-1")});
    EXPECT_TRUE(QFileInfo::exists(work(U("中央3-1-01.jpg"))));
    EXPECT_TRUE(QFileInfo::exists(work(U("共有.jpg"))));
}

TEST_F(DrawingLotsTest, DefaultsKeepTheUserChoicesButRestoreEveryCaptureSize) {
    const QString ini = path(U("GaikyoPic.ini"));
    GaikyoIni_WriteDefaults(ini);
    EXPECT_EQ(ReadIni(U("PRNINFO"), U("SHOSIKI"), ini), U("1"));
    EXPECT_EQ(ReadIni(U("SPREAD"), U("CURSOL"), ini), U("5"));
    // Both values differ from the defaults 1 and 5 seen above, so a second write that replaced
    // them would show.
    WriteIni(U("PRNINFO"), U("SHOSIKI"), ini, U("3"));
    WriteIni(U("SPREAD"), U("CURSOL"), ini, U("2"));
    WriteIni(U("現況写真"), U("WIDTH"), ini, U("1"));
    // An emptied size has to come back as well as a changed one.
    WriteIni(U("その他３－２"), U("HALFHEIGHT"), ini, QString());

    GaikyoIni_WriteDefaults(ini);
    EXPECT_EQ(ReadIni(U("PRNINFO"), U("SHOSIKI"), ini), U("3"));
    EXPECT_EQ(ReadIni(U("SPREAD"), U("CURSOL"), ini), U("2"));
    // The half sizes are stored as values of their own, each exactly half of its full size: 370 x
    // 240 goes with 185 x 120. A change to one size therefore needs its half changed too.
    const struct {
        const char *section;
        const char *w, *h, *hw, *hh;
    } sizes[] = {
        {"標準宅地調書その２", "370", "240", "185", "120"}, {"現況写真", "348", "270", "174", "135"},
        {"標準位置図１", "344", "410", "172", "205"},       {"標準位置図２", "332", "214", "166", "107"},
        {"位置図・公図", "350", "378", "175", "189"},       {"その他３－１", "354", "470", "177", "235"},
        {"その他３－２", "360", "230", "180", "115"},
    };
    for (const auto &s : sizes) {
        const QString section = U(s.section);
        EXPECT_EQ(ReadIni(section, U("WIDTH"), ini), U(s.w)) << s.section;
        EXPECT_EQ(ReadIni(section, U("HEIGHT"), ini), U(s.h)) << s.section;
        EXPECT_EQ(ReadIni(section, U("HALFWIDTH"), ini), U(s.hw)) << s.section;
        EXPECT_EQ(ReadIni(section, U("HALFHEIGHT"), ini), U(s.hh)) << s.section;
    }
}

} // namespace
