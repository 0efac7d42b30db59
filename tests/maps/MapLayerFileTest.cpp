/*
 * Checks how the rows of a map session's list become one KML file per layer and how saved
 * positions come back. Tests fill the list and, where needed, the settings file, then call
 * fCreateXml, which hands back the page address and marks the rows it placed in kShown; the file
 * is then read and compared as text. fSaveXml puts such files under SaveXml, from where
 * Map_RestoreSavedCoordinates returns positions to rows whose marker id and description still
 * match. Rows and settings must be in place before a write. The last test covers number and
 * currency texts without files.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "maps/MapDisplaySettings.h"
#include "maps/MapJs.h"
#include "maps/MapLayerFile.h"
#include "maps/MapSession.h"
#include "platform/ini/PrivateProfile.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

class MapLayerFileTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path(QStringLiteral("data"));
        // File number 3 appears as the four-digit 0003, both in the data folder made here and in
        // the SaveXml paths the save tests read.
        workFile().glFileNo = 3;
        QDir().mkpath(path(QStringLiteral("data/0003")));
        // The main key becomes the front of every layer file name, as in 12-5_対象地.xml. It is
        // separate from the marker ids, which come from the three key columns of a row.
        s.mainKey = QStringLiteral("12-5");
        // With this caller all markers of a layer share one style; the slot style test switches to
        // SI_05 to get one per mark.
        s.caller = QStringLiteral("SI_T01");
    }
    // Fills only the columns common to all layers and returns the row index, so a test can set
    // further columns by number. The first row added has index 1, which is why later checks use 1,
    // 2 or 5 directly.
    int addRow(const QString &layer, const QString &mark, const QString &k1, const QString &k2, const QString &k3,
               const QString &location, const QString &lat, const QString &lon) {
        const int r = AppendListRow(s.list);
        SetGridText(s.list, r, MapCol::kLayer, layer);
        SetGridText(s.list, r, MapCol::kMark, mark);
        SetGridText(s.list, r, MapCol::kKey1, k1);
        SetGridText(s.list, r, MapCol::kKey2, k2);
        SetGridText(s.list, r, MapCol::kKey3, k3);
        SetGridText(s.list, r, MapCol::kLocation, location);
        SetGridText(s.list, r, MapCol::kLat, lat);
        SetGridText(s.list, r, MapCol::kLon, lon);
        return r;
    }
    // The call must succeed even when the layer has no rows; an empty address is then the sign
    // that nothing was written.
    QString write(const QString &layer, const QString &icon = QStringLiteral("./Image/x.png")) {
        QString js;
        EXPECT_TRUE(fCreateXml(s, QStringLiteral("Xml"), layer, icon, js, 0));
        return js;
    }
    // Opened without the Text flag, so line ends are not translated and the \r\n in the expected
    // texts are really compared. A file that cannot be opened reads as empty, so tests for absence
    // ask QFile::exists instead.
    QString fileText(const QString &layer, const QString &folder = QStringLiteral("Xml")) {
        QFile f(LayerFilePath(folder, s.mainKey, layer));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll());
    }
    MapSession s;
};

// Compares a whole file with no settings written, so it also fixes the defaults for the target
// layer: number, standard memo price and road price. Any change to element order, line ends or
// labels fails here first.
TEST_F(MapLayerFileTest, TargetLayerFileWithDefaultLabelItems) {
    // Keys 12, 0 and 5 give the marker id 12-5, as a zero part is left out.
    const int r1 = addRow(kLayerTarget, QStringLiteral("対"), QStringLiteral("12"), QStringLiteral("0"),
                          QStringLiteral("5"), QStringLiteral("本町1-2"), QStringLiteral("35.5"), QStringLiteral("139.25"));
    // Column 32 supplies the ID_015 item. Column 60 below supplies the road price, which the
    // writer wraps as (路:95,000).
    SetGridText(s.list, r1, 32, QStringLiteral("120,000円"));
    SetGridText(s.list, r1, 60, QStringLiteral("95,000"));
    const int r2 = addRow(kLayerTarget, QString(), QStringLiteral("13"), QString(), QString(), QStringLiteral("x"),
                          QString(), QStringLiteral("139"));
    const int r3 = addRow(kLayerTarget, QString(), QStringLiteral("14"), QString(), QString(), QStringLiteral("y"),
                          QStringLiteral("35"), QStringLiteral("139"));
    // This row has both coordinates, so being hidden is the only thing that can keep it off the
    // map.
    s.list.SetRowHidden(r3, true);

    // The address carries the layer name as percent-encoded UTF-8, three bytes per character here,
    // while the file on disk keeps the characters themselves.
    EXPECT_EQ(write(kLayerTarget, QStringLiteral("./Image/対象地.png")),
              QStringLiteral("./Xml/12-5_%E5%AF%BE%E8%B1%A1%E5%9C%B0.xml"));
    const QString text = fileText(kLayerTarget);
    // KML wants longitude before latitude, so latitude 35.5 and longitude 139.25 become
    // 139.25,35.5,0. Each item value starts with a full-width space, and the icon path is written
    // as given, without encoding.
    const QString head =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<kml xmlns=\"http://www.opengis.net/kml/2.2\" "
                       "xmlns:gx=\"http://www.google.com/kml/ext/2.2\" xmlns:kml=\"http://www.opengis.net/kml/2.2\" "
                       "xmlns:atom=\"http://www.w3.org/2005/Atom\">\r\n<Document>\r\n<name>対象地</name>\r\n"
                       "<description/>\r\n<Style id=\"SYM01_Symbol\">\r\n<scale>1.0</scale>\r\n<heading>0.0</heading>"
                       "\r\n<IconStyle>\r\n<Icon>\r\n<href>./Image/対象地.png</href></Icon>\r\n<hotSpot x=\"0.5\" "
                       "y=\"0\" xunits=\"fraction\" yunits=\"fraction\"/></IconStyle></Style>\r\n<Folder>\r\n"
                       "<name>KMLレイヤー</name>\r\n<Placemark id=\"12-5\">\r\n<name>対象地</name>\r\n"
                       "<description>本町1-2</description>\r\n<ExtendedData>\r\n<Data name=\"ID_Feature\">\r\n"
                       "<displayName>Feature</displayName>\r\n<value>　12-5</value></Data>\r\n<Data name=\"ID_002\">"
                       "\r\n<displayName>番号</displayName>\r\n<value>display:1;value:　12-5</value></Data>\r\n"
                       "<Data name=\"ID_015\">\r\n<displayName>メモ標準</displayName>\r\n"
                       "<value>display:1;value:　120,000円</value></Data>\r\n<Data name=\"ID_013\">\r\n"
                       "<displayName>相続路線価</displayName>\r\n<value>display:1;value:　(路:95,000)</value></Data>"
                       "</ExtendedData>\r\n<styleUrl>#SYM01_Symbol</styleUrl>\r\n<Point>\r\n"
                       "<coordinates>139.25,35.5,0</coordinates></Point></Placemark></Folder></Document></kml>");
    EXPECT_EQ(text, head);
    // kShown is set to 1 only for the row that got a placemark; the two rows left out keep the
    // column as it was.
    EXPECT_EQ(GetGridText(s.list, r1, MapCol::kShown), QStringLiteral("1"));
    EXPECT_EQ(GetGridText(s.list, r2, MapCol::kShown), QString()); // no latitude
    EXPECT_EQ(GetGridText(s.list, r3, MapCol::kShown), QString()); // hidden
}

TEST_F(MapLayerFileTest, LayerWithoutRowsWritesNothingAndRowsWithoutCoordinatesAnEmptyFolder) {
    addRow(kLayerTarget, QString(), QStringLiteral("1"), QString(), QString(), QString(), QString(), QString());
    // The single row belongs to the target layer, so the transaction layer has none and gets
    // neither address nor file.
    EXPECT_EQ(write(kLayerTransaction), QString());
    EXPECT_FALSE(QFile::exists(LayerFilePath(QStringLiteral("Xml"), s.mainKey, kLayerTransaction)));
    // One row is enough for a file, even without a position: the page gets a valid but empty layer
    // to load.
    EXPECT_FALSE(write(kLayerTarget).isEmpty());
    const QString text = fileText(kLayerTarget);
    EXPECT_TRUE(text.endsWith(QStringLiteral("<Folder>\r\n<name>KMLレイヤー</name></Folder></Document></kml>")));
    EXPECT_FALSE(text.contains(QStringLiteral("<Placemark")));
}

TEST_F(MapLayerFileTest, SlotStylesOnlyForTheCaseScreens) {
    addRow(kLayerTarget, QStringLiteral("対"), QStringLiteral("1"), QString(), QString(), QString(),
           QStringLiteral("35"), QStringLiteral("139"));
    // The mark decides the slot: 予2 leads to style suffix 2 with icon 予2.png, and the full-width ａ
    // below to suffix a with icon a.png.
    addRow(kLayerTransaction, QStringLiteral("予2"), QStringLiteral("7"), QString(), QString(), QString(),
           QStringLiteral("35.1"), QStringLiteral("139.1"));
    addRow(kLayerTransaction, QStringLiteral("ａ"), QStringLiteral("8"), QString(), QString(), QString(),
           QStringLiteral("35.2"), QStringLiteral("139.2"));
    // A row of another layer and without coordinates. It can get no placemark, yet its style is
    // still expected in the transaction file once slot styles are on.
    addRow(kLayerRental, QStringLiteral("ｂ"), QStringLiteral("9"), QString(), QString(), QString(), QString(), QString());

    write(kLayerTransaction, QStringLiteral("./Image/取引.png"));
    QString text = fileText(kLayerTransaction);
    // With the caller from SetUp the marks play no part: one style is written and both placemarks
    // point to it.
    EXPECT_EQ(text.count(QStringLiteral("<Style ")), 1);
    EXPECT_EQ(text.count(QStringLiteral("<styleUrl>#SYM01_Symbol</styleUrl>")), 2);

    // Same rows and same file name, so the next write replaces the file and only the caller makes
    // the difference.
    s.caller = QStringLiteral("SI_05");
    write(kLayerTransaction, QStringLiteral("./Image/取引.png"));
    text = fileText(kLayerTransaction);
    // The three are the styles for 予2, ａ and ｂ. The target row marked 対 gets none, and the shared
    // SYM01_Symbol style is gone as well.
    EXPECT_EQ(text.count(QStringLiteral("<Style ")), 3); // every unmarked-by-publication row, any layer
    EXPECT_TRUE(text.contains(QStringLiteral("<Style id=\"SYM01_Symbol_2\">\r\n<scale>1.0</scale>\r\n"
                                             "<heading>0.0</heading>\r\n<IconStyle>\r\n<Icon>\r\n"
                                             "<href>./Image/予2.png</href>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<href>./Image/a.png</href>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<Style id=\"SYM01_Symbol_b\">")));
    EXPECT_TRUE(text.contains(QStringLiteral("<href>./Image/賃b.png</href>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<Placemark id=\"7\">")));
    EXPECT_TRUE(text.contains(QStringLiteral("<styleUrl>#SYM01_Symbol_2</styleUrl>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<styleUrl>#SYM01_Symbol_a</styleUrl>")));
}

TEST_F(MapLayerFileTest, TransactionItemsFollowTheSettings) {
    const QString file = MapSettingFile();
    // For these keys 0 hides an item and 1 shows it, while the price key is a choice: 8 takes the
    // 査定価格 from column 22.
    for (const auto &[key, value] : std::vector<std::pair<QString, QString>>{
             {QStringLiteral("TORI_VISIBLE_NO"), QStringLiteral("0")},
             {QStringLiteral("TORI_VISIBLE_KAKAKU"), QStringLiteral("8")},
             {QStringLiteral("TORI_VISIBLE_JITEN"), QStringLiteral("1")},
             {QStringLiteral("TORI_VISIBLE_BAISHU"), QStringLiteral("1")}})
        ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("ToriJireiSetting"), key, value, file));
    // The rows differ only in id and date, so any difference between their items comes from the
    // date handling.
    const auto row = [&](const QString &id, const QString &date) {
        const int r = addRow(kLayerTransaction, QString(), id, QString(), QString(), QString(), QStringLiteral("35"),
                             QStringLiteral("139"));
        SetGridText(s.list, r, 13, date);
        SetGridText(s.list, r, 22, QStringLiteral("80,000円／㎡"));
        SetGridText(s.list, r, 72, QStringLiteral("0"));
        // Angle brackets and the ampersand would break the XML if written as they are; the file
        // must hold them as &lt;, &gt; and &amp;.
        SetGridText(s.list, r, 74, QStringLiteral("法人<A&B>"));
    };
    row(QStringLiteral("1"), QString());
    // A western date is turned into the Japanese era: 2023 less 2018 is year 5, written with two
    // digits as 令和05年03月15日. The text in the next row is no full date and must pass unchanged.
    row(QStringLiteral("2"), QStringLiteral("2023/03/15"));
    row(QStringLiteral("3"), QStringLiteral("令和5年3月"));
    write(kLayerTransaction);
    const QString text = fileText(kLayerTransaction);
    EXPECT_FALSE(text.contains(QStringLiteral("ID_002")));
    EXPECT_FALSE(text.contains(QStringLiteral("ID_018"))); // road price 0
    EXPECT_FALSE(text.contains(QStringLiteral("ID_038"))); // type off (key absent in an existing file)
    // The price must appear once for each of the three rows, whatever their date.
    EXPECT_EQ(text.count(QStringLiteral("<displayName>査定価格</displayName>\r\n"
                                        "<value>display:1;value:　80,000円／㎡</value>")),
              3);
    // A missing date does not drop the item; its value is then just the full-width space.
    EXPECT_TRUE(text.contains(QStringLiteral("<displayName>取引時点</displayName>\r\n<value>display:1;value:　</value>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<value>display:1;value:　令和05年03月15日</value>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<value>display:1;value:　令和5年3月</value>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<value>display:1;value:　法人&lt;A&amp;B&gt;</value>")));
}

TEST_F(MapLayerFileTest, SavedFilesGiveTheirCoordinatesBackWhenTheDescriptionMatches) {
    const int r1 = addRow(kLayerTarget, QString(), QStringLiteral("12"), QStringLiteral("0"), QStringLiteral("5"),
                          QStringLiteral("本町1-2"), QStringLiteral("35.5"), QStringLiteral("139.25"));
    const int r2 = addRow(kLayerTransaction, QString(), QStringLiteral("40"), QString(), QString(),
                          QStringLiteral("南町3"), QStringLiteral("35.6"), QStringLiteral("139.35"));
    addRow(kLayerOfficial, QString(), QStringLiteral("50"), QString(), QString(), QString(), QStringLiteral("35"),
           QStringLiteral("139"));
    // Saves from the list while it still holds the original positions; the changes further down
    // then stand for a later load.
    ASSERT_TRUE(fSaveXml(s));
    EXPECT_EQ(s.message, QStringLiteral("保存しました。"));
    EXPECT_FALSE(fileText(kLayerTarget, QStringLiteral("SaveXml/0003")).isEmpty());
    EXPECT_FALSE(fileText(kLayerTransaction, QStringLiteral("SaveXml/0003")).isEmpty());
    // The official row has coordinates too, but the save is expected to leave no file for its
    // layer.
    EXPECT_FALSE(QFile::exists(LayerFilePath(QStringLiteral("SaveXml/0003"), s.mainKey, kLayerOfficial)));

    // Loaded again with other coordinates; the second row's address changed by one character.
    SetGridText(s.list, r1, MapCol::kLat, QStringLiteral("1"));
    SetGridText(s.list, r1, MapCol::kLon, QStringLiteral("2"));
    SetGridText(s.list, r2, MapCol::kLat, QStringLiteral("3"));
    SetGridText(s.list, r2, MapCol::kLocation, QStringLiteral("南町4"));
    // A row is found by marker id, then its location is compared with the saved description. Row
    // r1 still reads 本町1-2 and gets 35.5 and 139.25 back; r2 now reads 南町4 against the saved 南町3,
    // so it keeps its 3.
    Map_RestoreSavedCoordinates(s);
    EXPECT_EQ(GetGridText(s.list, r1, MapCol::kLat), QStringLiteral("35.5"));
    EXPECT_EQ(GetGridText(s.list, r1, MapCol::kLon), QStringLiteral("139.25"));
    // addRow never sets this column, so any text in it was filled in by the code under test.
    EXPECT_FALSE(GetGridText(s.list, r1, MapCol::kLatDms).isEmpty());
    EXPECT_EQ(GetGridText(s.list, r2, MapCol::kLat), QStringLiteral("3"));
}

TEST_F(MapLayerFileTest, ReadBackMatchesLocalNamesAndTakesTheFirstPlacemark) {
    const QString file = path(QStringLiteral("saved.xml"));
    // Elements carry a prefix bound to another namespace, so only matching by local name finds
    // them. Id 9 occurs twice to show that the first entry wins, and the blanks around the
    // coordinates must be trimmed.
    writeFile(QStringLiteral("saved.xml"),
              "<?xml version=\"1.0\"?><k:kml xmlns:k=\"urn:other\"><k:Document><k:Folder>"
              "<k:Placemark id=\"9\"><k:description>A</k:description><k:Point><k:coordinates> 139.1,35.1,0 "
              "</k:coordinates></k:Point></k:Placemark>"
              "<k:Placemark id=\"9\"><k:description>B</k:description></k:Placemark>"
              "</k:Folder></k:Document></k:kml>");
    QString description, coordinates;
    ASSERT_TRUE(ReadSavedPlacemark(file, QStringLiteral("9"), description, coordinates));
    EXPECT_EQ(description, QStringLiteral("A"));
    EXPECT_EQ(coordinates, QStringLiteral("139.1,35.1,0"));
    EXPECT_FALSE(ReadSavedPlacemark(file, QStringLiteral("8"), description, coordinates));

    // The file ends inside the placemark. The id and description have been read by then, but an
    // XML error still has to make the answer false.
    writeFile(QStringLiteral("broken.xml"), "<kml><Folder><Placemark id=\"9\"><description>A</description>");
    EXPECT_FALSE(ReadSavedPlacemark(path(QStringLiteral("broken.xml")), QStringLiteral("9"), description, coordinates));
    writeFile(QStringLiteral("entity.xml"), "<?xml version=\"1.0\"?><!DOCTYPE kml [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
                                            "<kml><Folder><Placemark id=\"9\"><description>&e;</description>"
                                            "</Placemark></Folder></kml>");
    // Empties what the first read left behind, so the check sees only text from this file. The
    // return value is left open: what counts is that the content of the outer file named by the
    // entity never gets into the description.
    description.clear();
    ReadSavedPlacemark(path(QStringLiteral("entity.xml")), QStringLiteral("9"), description, coordinates);
    EXPECT_FALSE(description.contains(QStringLiteral("root")));
}

TEST_F(MapLayerFileTest, MainKeyStaysInsideTheFolderAndIsEncodedInTheAddress) {
    addRow(kLayerTarget, QString(), QStringLiteral("1"), QString(), QString(), QStringLiteral("x"),
           QStringLiteral("35"), QStringLiteral("139"));
    const struct {
        // key is what the session holds, file the expected name on disk, and address what the page
        // is given. The last two differ because only the address is percent-encoded.
        QString key, file, address;
    } cases[] = {
        {QStringLiteral("12-5"), QStringLiteral("12-5_対象地.xml"),
         QStringLiteral("./Xml/12-5_%E5%AF%BE%E8%B1%A1%E5%9C%B0.xml")},
        {QStringLiteral("12 3-4"), QStringLiteral("12 3-4_対象地.xml"),
         QStringLiteral("./Xml/12%203-4_%E5%AF%BE%E8%B1%A1%E5%9C%B0.xml")},
        {QStringLiteral("../../up"), QStringLiteral(".._.._up_対象地.xml"),
         QStringLiteral("./Xml/.._.._up_%E5%AF%BE%E8%B1%A1%E5%9C%B0.xml")},
        {QStringLiteral("a\\b:c\x0b"), QStringLiteral("a_b_c__対象地.xml"),
         QStringLiteral("./Xml/a_b_c__%E5%AF%BE%E8%B1%A1%E5%9C%B0.xml")},
        {QStringLiteral("1#2?3%41&"), QStringLiteral("1#2?3%41&_対象地.xml"),
         QStringLiteral("./Xml/1%232%3F3%2541%26_%E5%AF%BE%E8%B1%A1%E5%9C%B0.xml")},
    };
    // Taken before the first write, so that the folder's content can be compared afterwards. In
    // the cases, slashes, backslash, colon and the control character each become an underscore:
    // ../../up gives .._.._up. Characters such as # and % stay in the file name but are encoded in
    // the address, where %41 becomes %2541 and cannot be read as the letter A.
    const QStringList mapEntries = QDir(path(QStringLiteral("Map"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const auto &c : cases) {
        s.mainKey = c.key;
        EXPECT_EQ(write(kLayerTarget), c.address) << c.key.toStdString();
        EXPECT_TRUE(QFile::exists(path(QStringLiteral("Map/Xml/") + c.file))) << c.key.toStdString();
        // LayerFilePath must change the key just as the writer does, or the read-back would look
        // for a file under another name.
        EXPECT_EQ(LayerFilePath(QStringLiteral("Xml"), c.key, kLayerTarget), path(QStringLiteral("Map/Xml/") + c.file));
    }
    // Nothing landed beside or above the folder.
    QStringList now = QDir(path(QStringLiteral("Map"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QStringList before = mapEntries;
    // The Xml folder is taken out of both lists because the writes may create it, which is
    // expected and must not count as a difference.
    now.removeOne(QStringLiteral("Xml"));
    before.removeOne(QStringLiteral("Xml"));
    EXPECT_EQ(now, before);
    // A slash kept in the key would show up here as a subfolder.
    EXPECT_EQ(QDir(path(QStringLiteral("Map/Xml"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    EXPECT_EQ(QDir(programFolder()).entryList({QStringLiteral("*up*")}), QStringList());
}

TEST_F(MapLayerFileTest, ControlCharactersOfRecordTextsAreLeftOut) {
    // The vertical tab, form feed, \x01 and the lone surrogate \xd800 are not allowed in XML 1.0
    // and must go. The tab and the emoji, a complete surrogate pair, are allowed and must stay.
    addRow(kLayerTarget, QString(), QStringLiteral("1"), QString(), QString(),
           QString::fromUtf16(u"本町\v1\f-2\x01\t\U0001F600\xd800"), QStringLiteral("35"), QStringLiteral("139"));
    write(kLayerTarget);
    const QString text = fileText(kLayerTarget);
    EXPECT_TRUE(text.contains(QString::fromUtf16(u"<description>本町1-2\t\U0001F600</description>")))
        << text.toStdString();
    // The saved-file reader takes the file, so the position comes back.
    QString description, coordinates;
    // An XML parser rejects a file at the first forbidden character, so one such address text
    // would cost every row of the layer its saved position.
    EXPECT_TRUE(ReadSavedPlacemark(LayerFilePath(QStringLiteral("Xml"), s.mainKey, kLayerTarget),
                                   RowMarkerId(s.list, 1), description, coordinates));
    EXPECT_EQ(coordinates, QStringLiteral("139,35,0"));
}

TEST_F(MapLayerFileTest, SaveFailureShowsTheErrorBox) {
    addRow(kLayerTarget, QString(), QStringLiteral("1"), QString(), QString(), QString(), QStringLiteral("35"),
           QStringLiteral("139"));
    // A plain file takes the place of the SaveXml folder, so the folders below it cannot be made
    // and the save has to fail.
    writeFile(QStringLiteral("Map/SaveXml"), "a file where the folder should be");
    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    EXPECT_FALSE(fSaveXml(s));
    // The queued answer has been used up, which shows that the box really came up.
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_NE(s.message, QStringLiteral("保存しました。"));
}

TEST_F(MapLayerFileTest, MarkerIdLeavesOutZeroParts) {
    const struct {
        // Missing and zero parts are dropped before joining. The last remaining part is set off by
        // a hyphen and, with three parts, the first two by a space: 12, 3, 4 gives 12 3-4, but 12,
        // 0, 5 gives 12-5.
        const char *k1, *k2, *k3, *id;
    } cases[] = {{"12", "0", "5", "12-5"}, {"12", "0", "0", "12"}, {"12", "3", "4", "12 3-4"},
                 {"12", "3", "", "12-3"},  {"12", "", "", "12"}};
    for (const auto &c : cases)
        EXPECT_EQ(MakeMarkerId(QString::fromUtf8(c.k1), QString::fromUtf8(c.k2), QString::fromUtf8(c.k3)),
                  QString::fromUtf8(c.id))
            << c.k1 << "/" << c.k2 << "/" << c.k3;
}

// The items of the other layers and the other price choices, each as the settings file picks it.
TEST_F(MapLayerFileTest, LabelItemsOfEveryLayerFollowTheirPriceChoice) {
    const QString file = MapSettingFile();
    // An ASSERT leaves only the function it stands in, here the lambda, so a failed settings write
    // is reported but the test goes on.
    const auto set = [&](const char *section, const char *key, const char *value) {
        ASSERT_TRUE(WritePrivateProfileString(QString::fromUtf8(section), QString::fromUtf8(key),
                                              QString::fromUtf8(value), file));
    };
    // Most cell texts name their own column, such as S20 for column 20, so a value taken from the
    // wrong column is seen at once in the output.
    const int t = addRow(kLayerTarget, QString(), QStringLiteral("1"), QString(), QString(), QString(),
                         QStringLiteral("35"), QStringLiteral("139"));
    SetGridText(s.list, t, 20, QStringLiteral("S20"));
    SetGridText(s.list, t, 34, QStringLiteral("A34"));
    SetGridText(s.list, t, 35, QStringLiteral("M35"));
    // The target's road price; it accounts for the third item counted in the target cases below.
    SetGridText(s.list, t, 60, QStringLiteral("90,000"));
    const int p = addRow(kLayerOfficial, QString(), QStringLiteral("2"), QString(), QString(), QString(),
                         QStringLiteral("35"), QStringLiteral("139"));
    SetGridText(s.list, p, 14, QStringLiteral("P14"));
    SetGridText(s.list, p, 22, QStringLiteral("P22"));
    const int r = addRow(kLayerRental, QString(), QStringLiteral("3"), QString(), QString(), QString(),
                         QStringLiteral("35"), QStringLiteral("139"));
    SetGridText(s.list, r, 48, QStringLiteral("R48"));
    SetGridText(s.list, r, 49, QStringLiteral("R49"));
    // Builds the whole element, so key, label and value must stand together and not merely occur
    // somewhere in the file.
    const auto item = [](const char *key, const char *label, const char *value) {
        return QStringLiteral("<Data name=\"ID_") + QString::fromUtf8(key) + QStringLiteral("\">\r\n<displayName>") +
               QString::fromUtf8(label) + QStringLiteral("</displayName>\r\n<value>display:1;value:　") +
               QString::fromUtf8(value) + QStringLiteral("</value></Data>");
    };
    // Each choice number picks column, item key and label together. For the target, 2 takes column
    // 35 as ID_018, 3 takes column 20 as ID_014 and 4 takes column 34 as ID_017.
    const struct {
        const char *section, *key, *value;
        QString layer;
        const char *itemKey, *label, *shown;
    } cases[] = {
        {"TaisyouchiSetting", "TAISYOU_VISIBLE_KAKAKU", "2", kLayerTarget, "018", "メモ鑑定", "M35"},
        {"TaisyouchiSetting", "TAISYOU_VISIBLE_KAKAKU", "3", kLayerTarget, "014", "標準価格", "S20"},
        {"TaisyouchiSetting", "TAISYOU_VISIBLE_KAKAKU", "4", kLayerTarget, "017", "㎡鑑定価格", "A34"},
        {"KoukichiSetting", "KOUKI_VISIBLE_KAKAKU", "10", kLayerOfficial, "009", "取引価格", "P14"},
        {"KoukichiSetting", "KOUKI_VISIBLE_KAKAKU", "11", kLayerOfficial, "010", "査定価格", "P22"},
        {"ChintaiSetting", "CHINTAI_VISIBLE_KAKAKU", "13", kLayerRental, "011", "実質賃料", "R48"},
        {"ChintaiSetting", "CHINTAI_VISIBLE_KAKAKU", "14", kLayerRental, "012", "支払賃料", "R49"},
    };
    // The cases share one settings file: each overwrites the price choice of the one before in its
    // section, and settings made for one layer stay in force for the rest of the test.
    for (const auto &c : cases) {
        set(c.section, c.key, c.value);
        write(c.layer);
        const QString text = fileText(c.layer);
        EXPECT_TRUE(text.contains(item(c.itemKey, c.label, c.shown))) << c.key << "=" << c.value;
        // Feature and the price; the target adds its road price, the rental its number (on when absent).
        EXPECT_EQ(text.count(QStringLiteral("<Data ")), c.layer == kLayerOfficial ? 2 : 3) << c.key << "=" << c.value;
    }
    // Any other choice shows no price; the road price goes when it is switched off.
    set("TaisyouchiSetting", "TAISYOU_VISIBLE_KAKAKU", "5");
    set("TaisyouchiSetting", "TAISYOU_VISIBLE_ROSEN", "1");
    set("TaisyouchiSetting", "TAISYOU_VISIBLE_NO", "1");
    set("KoukichiSetting", "KOUKI_VISIBLE_KAKAKU", "12");
    set("KoukichiSetting", "KOUKI_VISIBLE_NO", "1");
    // The two items left are Feature and the number. For the target the two switches work in
    // opposite ways: 1 under TAISYOU_VISIBLE_ROSEN removes the road price, while 1 under
    // TAISYOU_VISIBLE_NO adds the number.
    for (const auto &[layer, id] : {std::pair{kLayerTarget, "1"}, std::pair{kLayerOfficial, "2"}}) {
        write(layer);
        const QString text = fileText(layer);
        EXPECT_EQ(text.count(QStringLiteral("<Data ")), 2) << id;
        EXPECT_TRUE(text.contains(item("002", "番号", id))) << id;
    }
    set("ChintaiSetting", "CHINTAI_VISIBLE_KAKAKU", "");
    set("ChintaiSetting", "CHINTAI_VISIBLE_NO", "0");
    // With the choice left empty the result is the same item as for choice 13, while the number,
    // on in the cases above, is now switched off by 0.
    write(kLayerRental);
    const QString text = fileText(kLayerRental);
    EXPECT_TRUE(text.contains(item("011", "実質賃料", "R48"))); // empty key: its default
    EXPECT_FALSE(text.contains(QStringLiteral("ID_002")));
}

// The writer passes marked rows freely and stops once more unmarked rows than a page have gone by.
TEST_F(MapLayerFileTest, WriterStopsAfterAPageOfUnmarkedRows) {
    // With a page of 2, the marked row 1 does not count, and rows 2, 3 and 4 are still written.
    // The third unmarked row takes the count past 2, so row 5 is never reached: four placemarks in
    // all.
    s.pageSize = 2;
    addRow(kLayerTransaction, QStringLiteral("ａ"), QStringLiteral("1"), QString(), QString(), QString(),
           QStringLiteral("35"), QStringLiteral("139"));
    for (int i = 2; i <= 5; ++i)
        addRow(kLayerTransaction, QString(), QString::number(i), QString(), QString(), QString(), QStringLiteral("35"),
               QStringLiteral("139"));
    write(kLayerTransaction);
    const QString text = fileText(kLayerTransaction);
    EXPECT_EQ(text.count(QStringLiteral("<Placemark ")), 4);
    EXPECT_FALSE(text.contains(QStringLiteral("<Placemark id=\"5\">")));
    // Row 5 is not touched at all, so its kShown stays empty.
    EXPECT_EQ(GetGridText(s.list, 5, MapCol::kShown), QString());

    // A saved position that is no number leaves the row as loaded.
    writeFile(QStringLiteral("Map/SaveXml/0003/12-5_取引事例.xml"),
              "<kml><Document><Folder><Placemark id=\"2\"><description></description><Point>"
              "<coordinates>x,y,0</coordinates></Point></Placemark></Folder></Document></kml>");
    // Id 2 and the empty description both fit row 2, so only the unreadable coordinates can stop
    // the restore. The row must keep 35 rather than receive a 0 from a failed conversion.
    Map_RestoreSavedCoordinates(s);
    EXPECT_EQ(GetGridText(s.list, 2, MapCol::kLat), QStringLiteral("35"));
}

// A position read as 0 is no position: such a row gets no marker off the coast of Africa.
TEST_F(MapLayerFileTest, RowsWhosePositionReadsZeroGetNoMarker) {
    const int none = addRow(kLayerTarget, QString(), QStringLiteral("1"), QString(), QString(), QString(),
                            QStringLiteral("0"), QStringLiteral("0"));
    // One coordinate reading 0 is enough to leave the row out, even when the other is valid.
    const int half = addRow(kLayerTarget, QString(), QStringLiteral("2"), QString(), QString(), QString(),
                            QStringLiteral("35.5"), QStringLiteral("0"));
    addRow(kLayerTarget, QString(), QStringLiteral("3"), QString(), QString(), QString(), QStringLiteral("35.5"),
           QStringLiteral("139.25"));
    // Set beforehand to show that the writer leaves the column of a skipped row alone, neither
    // clearing it nor setting it to 1.
    SetGridText(s.list, half, MapCol::kShown, QStringLiteral("0"));
    EXPECT_FALSE(write(kLayerTarget).isEmpty());
    const QString text = fileText(kLayerTarget);
    EXPECT_EQ(text.count(QStringLiteral("<Placemark ")), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("<Placemark id=\"3\">")));
    EXPECT_EQ(GetGridText(s.list, none, MapCol::kShown), QString());
    EXPECT_EQ(GetGridText(s.list, half, MapCol::kShown), QStringLiteral("0"));
}

// A plain TEST without the fixture, since these functions need only their arguments.
TEST(MapValueFormat, NumberAndCurrencyTexts) {
    struct Case {
        const char *value;
        const char *format;
        const char *expected;
    };
    // Empty text and the text 0 give nothing, not even the unit, but 0.0 is formatted and gives
    // 0.0ｍ. Halves round up, so 1234.5 becomes 1,235, and text that is no number comes back
    // unchanged without a unit.
    for (const Case &c : std::initializer_list<Case>{{"", "0.0", ""},
                                                    {"0", "0.00㎡", ""},
                                                    {"123.456", "0.00㎡", "123.46㎡"},
                                                    {"1234.5", "#,##0m", "1,235m"},
                                                    {"0.0", "0.0ｍ", "0.0ｍ"},
                                                    {"abc", "0.0", "abc"}})
        EXPECT_EQ(fStringNumberFormat(QString::fromUtf8(c.value), QString::fromUtf8(c.format)),
                  QString::fromUtf8(c.expected))
            << c.value << " " << c.format;
    EXPECT_EQ(fStringCurrencyFormat(QStringLiteral("1234567")), QStringLiteral("1,234,567円"));
    // The second argument replaces the default unit 円 and is appended to the grouped number as it
    // stands.
    EXPECT_EQ(fStringCurrencyFormat(QStringLiteral("98000"), QStringLiteral("円／㎡")), QStringLiteral("98,000円／㎡"));
    // Zero and empty both give an empty text, so a label shows no price rather than 0円.
    EXPECT_EQ(fStringCurrencyFormat(QStringLiteral("0")), QString());
    EXPECT_EQ(fStringCurrencyFormat(QString()), QString());
}

} // namespace
} // namespace doza
