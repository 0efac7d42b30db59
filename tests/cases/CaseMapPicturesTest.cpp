/*
 * Checks which location and terrain pictures of a case end up on the printed form and on the case
 * card. SetUp writes one SI_MAP.MDB and a few tiny files, and both tests read those same rows.
 * Between them the rows cover usable pictures, text posing as a bitmap, a missing file and a PDF.
 * Print results are gathered as a map from object name to file name, card results are read from a
 * CardBuffer.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <map>

#include "cases/CaseMapPictures.h"
#include "cases/TransactionCard.h"
#include "common/Context.h"
#include "settings/MasterListSupport.h"
#include "storage/SentenceDbs.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class CaseMapPicturesTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("data");
        folders().giJireiStoreMode = 3;
        workFile().glFileNo = 1;
        folder = path("data/0001");
        QDir().mkpath(folder);
        Database db;
        Create_MapDB(folder + U("/SI_MAP.MDB"), db);
        // The values are kind, the two keys, a zero, the location file and the terrain file. Files
        // may be shared between rows: r_pos.jpg serves three cases.
        test::InsertRows(folder + U("/SI_MAP.MDB"), U("INSERT INTO 図形１ VALUES (?, ?, ?, ?, ?, ?)"),
                         {{U("取引(宅地・見込地)"), U("A"), 1.0, 0.0, U("a_pos.jpg"), U("a_ter.bmp")},
                          {U("賃貸事例"), U("R"), 1.0, 0.0, U("r_pos.jpg"), U("")},
                          {U("賃貸事例"), U("R"), 2.0, 0.0, U("r_pos.jpg"), U("a_ter.bmp")},
                          {U("造成事例"), U("Z"), 1.0, 0.0, U("fake.bmp"), U("missing.jpg")},
                          {U("造成事例"), U("Z"), 2.0, 0.0, U("r_pos.jpg"), U("plan.pdf")}});
        // The escape \xE0 ends at the x, which is no hex digit, giving four marker bytes and four
        // of filler. Filler starting with a digit or a to f would be read as part of the escape.
        write("a_pos.jpg", QByteArray("\xFF\xD8\xFF\xE0xxxx", 8));
        write("r_pos.jpg", QByteArray("\xFF\xD8\xFF\xE0xxxx", 8));
        write("a_ter.bmp", QByteArray("BMxxxxxxxxxxxx"));
        write("fake.bmp", QByteArray("plain text, not a picture"));
        write("plan.pdf", QByteArray("%PDF-1.4"));
    }
    void write(const char *name, const QByteArray &bytes) {
        QFile f(folder + QLatin1Char('/') + U(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // An object that receives no picture has no entry in the result, so an empty map means nothing
    // was placed. The folder member is read on each call, which lets a test switch folders between
    // calls.
    std::map<QString, QString> print(const char *kind, const char *key, double no, int rentalLayout = 0,
                                     int printMaps = 1) {
        std::map<QString, QString> objects;
        Print_CaseMapPictures([&](const QString &o, const QString &p) { objects[o] = QFileInfo(p).fileName(); },
                              printMaps, U(kind), folder, U(key), no, 0, rentalLayout);
        return objects;
    }
    QString folder;
};

TEST_F(CaseMapPicturesTest, ObjectsByKind) {
    using M = std::map<QString, QString>;
    EXPECT_EQ(print("取引(宅地・見込地)", "A", 1), (M{{U("位置図"), U("a_pos.jpg")}, {U("地形図"), U("a_ter.bmp")}}));
    // A rental case without a terrain map gets its location map in the large object.
    EXPECT_EQ(print("賃貸事例", "R", 1), (M{{U("位置図"), U("r_pos.jpg")}}));
    // R-1 has only a location map: layout 0 puts it in 位置図, layout 1 in 位置図1. R-2 has both maps
    // and uses the numbered objects even under layout 0.
    EXPECT_EQ(print("賃貸事例", "R", 1, 1), (M{{U("位置図1"), U("r_pos.jpg")}}));
    EXPECT_EQ(print("賃貸事例", "R", 2), (M{{U("位置図1"), U("r_pos.jpg")}, {U("地形図1"), U("a_ter.bmp")}}));
    // Text named .bmp and a missing file leave their objects empty.
    EXPECT_TRUE(print("造成事例", "Z", 1).empty());
    EXPECT_TRUE(print("取引(宅地・見込地)", "A", 2).empty());
    // The same case filled two objects above; with printMaps at 0 neither is placed.
    EXPECT_TRUE(print("取引(宅地・見込地)", "A", 1, 0, 0).empty());
    // A folder without the drawing list places nothing.
    folder = path("data/0002");
    QDir().mkpath(folder);
    EXPECT_TRUE(print("取引(宅地・見込地)", "A", 1).empty());
}

TEST_F(CaseMapPicturesTest, DrawingsOnTheCard) {
    CardBuffer card;
    // Leftover text in the terrain slot shows that a picture which cannot be drawn also clears
    // what was there before.
    card.setText("Pic", 1, U("old"));
    Jirei_ShowPictures(card, U("SI_Z01"), {U("Z"), 1});
    // A text file named .bmp and a missing JPEG: the panels instead of pictures.
    EXPECT_EQ(card.text("J_Map1", 0), U("fake.bmp"));
    EXPECT_EQ(card.text("J_Map2", 0), U("missing.jpg"));
    EXPECT_TRUE(card.visible({"sspPic", 0}));
    EXPECT_TRUE(card.visible({"sspPic", 1}));
    EXPECT_EQ(card.text("Pic", 1), QString());

    // A JPEG location map is drawn; a PDF site plan shows the panel.
    Jirei_ShowPictures(card, U("SI_Z01"), {U("Z"), 2});
    EXPECT_EQ(QFileInfo(card.text("Pic", 0)).fileName(), U("r_pos.jpg"));
    // The card is reused from the call before, which had shown this panel, so drawing a picture
    // must also hide it again.
    EXPECT_FALSE(card.visible({"sspPic", 0}));
    EXPECT_EQ(card.text("Pic", 1), QString());
    EXPECT_TRUE(card.visible({"sspPic", 1}));

    Jirei_ShowPictures(card, U("SI_T01"), {U("A"), 1});
    EXPECT_EQ(QFileInfo(card.text("Pic", 0)).fileName(), U("a_pos.jpg"));
    EXPECT_EQ(QFileInfo(card.text("Pic", 1)).fileName(), U("a_ter.bmp"));
    EXPECT_FALSE(card.visible({"sspPic", 0}));

    // The panel depends on a file being named: Z-1 names a missing JPEG and shows it, while a case
    // without a row names nothing and does not.
    Jirei_ShowPictures(card, U("SI_T01"), {U("none"), 1}); // no row: both empty, no panel
    EXPECT_EQ(card.text("Pic", 0), QString());
    EXPECT_EQ(card.text("J_Map1", 0), QString());
    EXPECT_FALSE(card.visible({"sspPic", 0}));
}

} // namespace
