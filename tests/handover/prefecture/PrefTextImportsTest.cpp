/*
 * Runs the prefectural text imports for appraisers, sentences and income reasons from a CP932 file
 * through a grid into the lot work files. A test lays the grid out with its Init function, reads a
 * file written on the spot, ticks rows in column 1 and calls the store, then reopens the work
 * files to compare fields. The stores tested here take their municipality or title row from
 * SI_01.MDB, so makeTitle has to run before a store that is to succeed. Message boxes are answered
 * by a MsgBoxResponder set up before the call that raises them, and the expected texts are part of
 * what is tested.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "common/DbOpener.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "handover/prefecture/PrefTextImports.h"
#include "handover/prefecture/ui/PrefTextImportModes.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbVariant.h"
#include "settings/CodeMasters.h"
#include "storage/CatalogueDbs.h"
#include "storage/LotTreeDbs.h"
#include "support/LotTestEnv.h"

namespace doza::test {
namespace {

// Holds the one grid that a reader fills and a store empties into the work files. An Init call
// lays that grid out anew, so a test may go through several import kinds in turn, as long as the
// matching Init precedes the read.
class PrefTextImportsTest : public LotTestEnv {
protected:
    // The title page of the work file with municipality 7 東町 (trailing blank stripped from the key).
    void makeTitle(bool withRow = true) {
        Database made;
        CreateDb_SI_01(1, LotFilePath(U("SI_01.MDB")), made);
        if (!withRow)
            return;
        Database db = Database::OpenDatabase(LotFilePath(U("SI_01.MDB")));
        Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        rs.AddNew();
        rs.SetValue(U("頁番号"), 1.0);
        rs.SetValue(U("市区町村コード№"), 7.0);
        rs.SetValue(U("市区町村コード"), U("東町 "));
        rs.SetValue(U("資格"), U("鑑定士補"));
        rs.Update();
        rs.Close();
        db.Close();
    }
    // The literals are UTF-8 in the source and have to be converted, since the readers expect
    // CP932 and refuse a file saved as UTF-8.
    QString textFile(const char *name, const char *content) {
        writeFile(U(name), ToCp932(U(content)));
        return path(U(name));
    }
    QVariant fieldOf(const QString &file, const QString &lotNo, const QString &field) {
        Database db = Database::OpenDatabase(LotFilePath(file));
        Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        // Number parts 0 and 0 match lots whose number is a single text, which is how the imported
        // lot numbers are stored.
        const bool found = SeekLot(rs, LotKey{7, U("東町"), lotNo, 0, 0});
        // The marker keeps a lot that has no row apart from a lot whose field is empty; the test
        // of the failing lot relies on this.
        QVariant v = found ? rs.Value(field) : QVariant(U("<none>"));
        rs.Close();
        db.Close();
        return v;
    }
    // Column 1 is the tick column: "1" picks a row for the store, "0" leaves it out.
    void tickAll(GridModel &g) {
        for (int r = 1; r <= g.MaxRows(); ++r)
            g.SetText(1, r, U("1"));
    }
    GridModel grid;
};

TEST_F(PrefTextImportsTest, ReadersCutLinesAndSkipWrongCounts) {
    InitAppraiserGrid(grid);
    // Of the four lines below the heading two are listed: the blank one and the one with three
    // fields lack the eight fields of a record. The comma inside the quotes of "山田,太郎" does not
    // count as a separator, nor does the full-width one in 本店，支店.
    const QString appraisers = textFile("評価員.txt", "コード,県,名,事務所,TEL,FAX,所在地,資格\r\n"
                                                  " 12 ,34,\"山田,太郎\",本店，支店,1,2,\"広島\",1\r\n"
                                                  "\r\n"
                                                  "13,34,鈴木\r\n"
                                                  "14,34,佐藤,x,1,2,y,z\r\n");
    ASSERT_TRUE(ReadAppraiserText(grid, appraisers));
    ASSERT_EQ(grid.MaxRows(), 2);
    // A listed row starts unticked. The tick takes column 1, so field n of the file stands in
    // column n + 1.
    EXPECT_EQ(grid.GetText(1, 1), U("0"));
    EXPECT_EQ(grid.GetText(2, 1), U(" 12 ")); // the appraiser file's first field is not trimmed
    EXPECT_EQ(grid.GetText(4, 1), U("山田,太郎"));
    EXPECT_EQ(grid.GetText(5, 1), U("本店，支店"));
    EXPECT_EQ(grid.GetText(9, 1), U("1"));
    // The second listed row ends in "z", which the number cell for 資格区分 drops, leaving the cell
    // empty while the row itself stays.
    EXPECT_EQ(grid.GetText(9, 2), QString()); // a number cell takes no text

    InitSentenceGrid(grid);
    // The heading has four fields: the placeholders behind its last position stay.
    const QString sentences =
        textFile("文章登録.txt", "a,b,c,d\r\n 001 ,\"x,y\",\"p,q\",3,1000,2000,\"理由，一\",\"原,価\",s,5000,t,u\r\n");
    ASSERT_TRUE(ReadSentenceText(grid, sentences));
    ASSERT_EQ(grid.MaxRows(), 1);
    EXPECT_EQ(grid.GetText(2, 1), U("001"));
    EXPECT_EQ(grid.GetText(3, 1), U("x,y"));
    EXPECT_EQ(grid.GetText(8, 1), U("理由!!@@@@@!!一"));
    EXPECT_EQ(grid.GetText(9, 1), U("原??@@@@@??価"));
}

TEST_F(PrefTextImportsTest, ReaderFailuresAreToldWithTheModePrefix) {
    InitIncomeGrid(grid);
    QString heading;
    // Each name is followed by a comma, so the heading has 29 names and an empty piece after the
    // last comma, against the 28 values of the record. That mismatch makes the read fail.
    for (int i = 0; i < 29; ++i)
        heading += QStringLiteral("h%1,").arg(i);
    QString record;
    for (int i = 0; i < 28; ++i)
        record += (i ? QStringLiteral(",") : QString()) + QString::number(i);
    writeFile(U("収益価格.txt"), ToCp932(heading + U("\r\n") + record + U("\r\n")));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("収益価格の取り込みに失敗しました。 ｴﾗｰ内容："));
        EXPECT_FALSE(ReadIncomeText(grid, path(U("収益価格.txt"))));
        EXPECT_EQ(grid.MaxRows(), 0);
    }
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("評価員の取り込みに失敗しました。 ｴﾗｰ内容："));
    // No file of this name is written, so this covers a file that cannot be opened; the message
    // carries the prefix of the appraiser import instead of the income one.
    EXPECT_FALSE(ReadAppraiserText(grid, path(U("none.txt"))));
}

// A NUL or bytes that are no CP932 text: the reader names the file and the line and lists nothing, so nothing
// can be stored from it.
TEST_F(PrefTextImportsTest, ATextThatIsNoCp932IsRefusedBeforeARowIsListed) {
    InitAppraiserGrid(grid);
    const QByteArray good = ToCp932(U("コード,県,名,事務所,TEL,FAX,所在地,資格\r\n12,34,山田,x,1,2,y,1\r\n"));
    // The first line needs its length given, because a QByteArray made from the bare literal would
    // end at the NUL. In the second, 0x82 opens a two-byte CP932 character, and the comma after it
    // cannot be the second byte.
    for (const QByteArray &bad : {good + QByteArray("13,34,\0,x,1,2,y,1\r\n", 20), good + "13,34,\x82,x,1,2,y,1\r\n"}) {
        // Reading the good file first leaves one row in the grid, so the 0 rows after the bad read
        // show that a refused file also clears what was listed before.
        writeFile(U("評価員.txt"), good);
        ASSERT_TRUE(ReadAppraiserText(grid, path(U("評価員.txt"))));
        ASSERT_EQ(grid.MaxRows(), 1);
        writeFile(U("評価員.txt"), bad);
        MsgBoxResponder boxes;
        // Lines are counted from the heading: heading 1, the good record 2, the bad one 3.
        boxes.answer(vbOK, U("評価員の取り込みに失敗しました。 ｴﾗｰ内容：ファイル「") + path(U("評価員.txt")) + U("」の3行目"));
        EXPECT_FALSE(ReadAppraiserText(grid, path(U("評価員.txt"))));
        EXPECT_EQ(grid.MaxRows(), 0);
    }
}

// A line ends at CR LF or at a lone CR; a heading whose line ends in LF alone takes the next line into it and
// is named with the file and its line.
TEST_F(PrefTextImportsTest, LinesEndAtALoneCrAndAHeadingEndingInLfIsNamed) {
    InitAppraiserGrid(grid);
    QString cr = U("コード,県,名,事務所,TEL,FAX,所在地,資格\r");
    // QString::arg replaces both %1 marks, so record 500 carries the code 500 and the name 山田500,
    // which shows that the last line was cut correctly too.
    for (int i = 1; i <= 500; ++i)
        cr += U("%1,34,山田%1,x,1,2,y,1\r").arg(i);
    writeFile(U("評価員.txt"), ToCp932(cr));
    PrefSkippedLines skipped;
    ASSERT_TRUE(ReadAppraiserText(grid, path(U("評価員.txt")), &skipped));
    ASSERT_EQ(grid.MaxRows(), 500);
    EXPECT_EQ(grid.GetText(4, 500), U("山田500"));
    EXPECT_EQ(skipped.count, 0);

    // The LF does not end the heading, so it runs on to the first CR LF. 資格, the LF and 12 become
    // one field, and 8 + 8 fields make the 15 that the message names.
    writeFile(U("評価員.txt"),
              ToCp932(U("コード,県,名,事務所,TEL,FAX,所在地,資格\n12,34,山田,x,1,2,y,1\r\n13,34,鈴木,x,1,2,y,1\r\n")));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("評価員の取り込みに失敗しました。 ｴﾗｰ内容：ファイル「") + path(U("評価員.txt")) +
                           U("」の1行目（見出し行）は15項目あり、8項目の行より多いため読み込めません。1行目の行末がLFだけ"));
    EXPECT_FALSE(ReadAppraiserText(grid, path(U("評価員.txt"))));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(grid.MaxRows(), 0);
}

// Half-width katakana whose CP932 bytes happen to be UTF-8 (ﾂｱ is C2 B1) are read, not refused as UTF-8.
TEST_F(PrefTextImportsTest, HalfWidthKatakanaThatLookLikeUtf8AreListed) {
    InitAppraiserGrid(grid);
    // The heading is plain ASCII so that the katakana are the only bytes above 0x7F. ﾃｽ is C3 BD,
    // also a valid UTF-8 pair, so the whole file would pass as UTF-8.
    writeFile(U("評価員.txt"), ToCp932(U("code,pref,name,office,tel,fax,address,kind\r\n12,34,ﾂｱ,ﾃｽ,1,2,y,1\r\n")));
    ASSERT_TRUE(ReadAppraiserText(grid, path(U("評価員.txt"))));
    ASSERT_EQ(grid.MaxRows(), 1);
    EXPECT_EQ(grid.GetText(4, 1), U("ﾂｱ"));
    EXPECT_EQ(grid.GetText(5, 1), U("ﾃｽ"));
    // The counterpart with kanji really saved as UTF-8 must still be refused, so the reader cannot
    // simply accept whatever looks like katakana pairs, nor refuse whatever is valid UTF-8.
    writeFile(U("評価員.txt"), U("code,pref,name,office,tel,fax,address,kind\r\n12,34,山田,x,1,2,y,1\r\n").toUtf8());
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("評価員の取り込みに失敗しました。 ｴﾗｰ内容：ファイル「") + path(U("評価員.txt")) +
                           U("」はUTF-8で保存されています。"));
    EXPECT_FALSE(ReadAppraiserText(grid, path(U("評価員.txt"))));
    EXPECT_TRUE(boxes.allAnswered());
}

// The three grids: their titles, number cells (with separators where the file's prices stand) and widths.
TEST_F(PrefTextImportsTest, GridsOfTheThreeTextModes) {
    InitAppraiserGrid(grid);
    // Cell types are asked for row 1, so the freshly laid out grid needs a row first.
    grid.SetMaxRows(1);
    ASSERT_EQ(grid.MaxCols(), 9);
    EXPECT_EQ(grid.GetText(9, 0), U("資格区分"));
    EXPECT_EQ(grid.CellType(9, 1), kCellTypeFloat);
    EXPECT_NE(grid.CellType(2, 1), kCellTypeFloat);
    for (const auto &[col, width] : {std::pair{1, 4.0}, {2, 7.0}, {3, 7.0}, {4, 12.0}, {7, 12.0}, {8, 25.0}})
        EXPECT_EQ(grid.ColWidth(col), width) << "appraisers " << col;

    InitSentenceGrid(grid);
    grid.SetMaxRows(1);
    ASSERT_EQ(grid.MaxCols(), 13);
    EXPECT_EQ(grid.GetText(3, 0), U("選択事例番号１"));
    EXPECT_EQ(grid.GetText(13, 0), U("市場特性"));
    // Columns 6, 7 and 11 take fields 5, 6 and 10 of the file, the prices.
    for (int col : {6, 7, 11}) {
        EXPECT_EQ(grid.CellType(col, 1), kCellTypeFloat) << col;
        EXPECT_TRUE(grid.TypeFloatSeparator(col, 1)) << col;
        EXPECT_EQ(grid.TypeHAlign(col, 1), 1) << col;
    }
    for (int col : {8, 9, 10, 12, 13})
        EXPECT_EQ(grid.ColWidth(col), 25) << "sentences " << col;
    EXPECT_EQ(grid.ColWidth(1), 4);

    InitIncomeGrid(grid);
    grid.SetMaxRows(1);
    ASSERT_EQ(grid.MaxCols(), 29);
    EXPECT_EQ(grid.GetText(3, 0), U("採用方法"));
    EXPECT_EQ(grid.GetText(4, 0), U("直支払賃料"));
    EXPECT_EQ(grid.GetText(29, 0), U("間接事例番号"));
    EXPECT_EQ(grid.CellType(3, 1), kCellTypeFloat);
    EXPECT_NE(grid.CellType(4, 1), kCellTypeFloat);
    EXPECT_EQ(grid.ColWidth(28), 30);
    EXPECT_EQ(grid.ColWidth(1), 4);
}

TEST_F(PrefTextImportsTest, StoreAppraiserWritesTheTitlePage) {
    makeTitle();
    const QString master = LotCodePath(LotCodePrefecture, 0);
    QDir().mkpath(QFileInfo(master).path());
    EnsureLotCode(LotCodePrefecture, 0);
    {
        // The text file gives the prefecture as the number 34 alone; the store finds the name 広島県
        // for the title page in this master.
        Database db = Database::OpenDatabase(LotCodePath(LotCodePrefecture, 0));
        Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        rs.AddNew();
        rs.SetValue(U("行番号"), 1.0);
        rs.SetValue(U("コード"), 34.0);
        rs.SetValue(U("項目１"), U("広島県"));
        rs.Update();
        rs.Close();
        db.Close();
    }
    InitAppraiserGrid(grid);
    // A heading of one field does not keep the eight-field records from being listed, so a
    // record's length is not measured against the heading.
    ASSERT_TRUE(ReadAppraiserText(grid, textFile("a.txt", "h\r\n12,34,山田,事務所,t,f,広島市,2\r\n"
                                                         "99,34,別人,x,t,f,y,1\r\n")));
    tickAll(grid);
    // Opens the file anew at each call and seeks page 1, the row made by makeTitle, so the checks
    // see what was stored and not a value held in memory.
    const auto title = [](const char *field) {
        Database db = Database::OpenDatabase(LotFilePath(U("SI_01.MDB")));
        Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        rs.SetIndex(U("IDX1"));
        rs.Seek(U("="), 1.0);
        QVariant v = rs.Value(U(field));
        rs.Close();
        db.Close();
        return v;
    };
    MsgBoxResponder boxes;
    // The rows left out are named.
    boxes.answer(vbOK, U("取込が完了しました。\n表題に登録できる評価員は一人のため、「山田」だけを取り込みました。\n"
                         "チェックした他の1件（「別人」）は取り込んでいません。"));
    ASSERT_TRUE(StoreAppraiser(grid));
    EXPECT_EQ(Nz_Num(title("氏名№")), 12); // the first ticked row only
    EXPECT_EQ(Nz_Str(title("氏名")), U("山田"));
    EXPECT_EQ(Nz_Str(title("名称")), U("事務所"));
    EXPECT_EQ(Nz_Str(title("住所")), U("広島市"));
    EXPECT_EQ(Nz_Num(title("県コード№")), 34);
    EXPECT_EQ(Nz_Str(title("県コード")), U("広島県"));
    EXPECT_EQ(Nz_Str(title("資格")), U("鑑定士補")); // 資格区分 2 leaves it
    EXPECT_EQ(Nz_Num(title("市区町村コード№")), 7);  // fields not named stay
    // The screens' copy of the title page follows at once.
    EXPECT_EQ(titleInfo().gszTantoShimei, U("山田"));
    EXPECT_EQ(titleInfo().prefectureNo, 34);

    // With the first row unticked, 別人 becomes the first ticked row. Its 資格区分 is 1, which sets 資格
    // to 不動産鑑定士, where 2 left the old text alone.
    grid.SetText(1, 1, U("0"));
    boxes.answer(vbOK, U("取込が完了しました。"));
    ASSERT_TRUE(StoreAppraiser(grid));
    // The message of the first store begins with this same sentence, so the exact comparison is
    // what shows that no row was named as left out.
    EXPECT_EQ(boxes.calls().back().prompt, U("取込が完了しました。"));
    EXPECT_EQ(Nz_Str(title("資格")), U("不動産鑑定士"));
    EXPECT_EQ(Nz_Num(title("氏名№")), 99);

    for (int r = 1; r <= grid.MaxRows(); ++r)
        grid.SetText(1, r, U("0"));
    boxes.answer(vbOK, U("取込対象が選択されていません。"));
    EXPECT_FALSE(StoreAppraiser(grid));
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(PrefTextImportsTest, StoreSentencesWritesEachLotAndItsTreePlace) {
    makeTitle();
    // Lot "002" already sits in the tree under a parent; the new lot goes behind the last top-level lot.
    {
        Database made;
        CreateDb_SI_04(1, LotFilePath(U("SI_04.MDB")), made);
        Database db = Database::OpenDatabase(LotFilePath(U("SI_04.MDB")));
        Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        // A 親 of 1 marks a top-level lot here, 0 a lot under a parent. Lot 900 is the last
        // top-level one at place 5, so the new lot 001 is expected at 5 + 1 = 6, and 002 must keep
        // its 0 and 1.
        const struct {
            const char *lot;
            double parent, place;
        } rows[] = {{"900", 1, 5}, {"002", 0, 1}};
        for (const auto &r : rows) {
            rs.AddNew();
            WriteLotKey(rs, LotKey{7, U("東町"), U(r.lot), 0, 0});
            rs.SetValue(U("親"), r.parent);
            rs.SetValue(U("位置"), r.place);
            rs.Update();
        }
        rs.Close();
        db.Close();
    }
    InitSentenceGrid(grid);
    ASSERT_TRUE(ReadSentenceText(
        grid, textFile("s.txt", "1,2,3,4,5,6,7,8,9,10,11,12\r\n"
                                "001,k1,k2,k3,\"1,500\",2000,比準理由,原価理由,標準理由,3000,鑑定理由,市場\r\n"
                                "002,,,,0,0,r,,s,0,t,u\r\n")));
    ASSERT_EQ(grid.MaxRows(), 2);
    tickAll(grid);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("取込が完了しました。"));
    ASSERT_TRUE(StoreSentences(grid));
    // One grid row is spread over several files: the comparison price and reason go to SI_05, the
    // cost reason to SI_07, the appraisal texts and standard price to SI_09. The quoted "1,500"
    // arrives as the number 1500.
    EXPECT_EQ(Nz_Str(fieldOf(U("SI_05.MDB"), U("001"), U("管理2"))), U("k2"));
    EXPECT_EQ(Nz_Num(fieldOf(U("SI_05.MDB"), U("001"), U("平均価格"))), 1500);
    EXPECT_EQ(Nz_Str(fieldOf(U("SI_05.MDB"), U("001"), U("理由"))), U("比準理由"));
    EXPECT_EQ(Nz_Str(fieldOf(U("SI_07.MDB"), U("001"), U("理由"))), U("原価理由"));
    EXPECT_EQ(Nz_Num(fieldOf(U("SI_07.MDB"), U("001"), U("算定方法"))), 3);
    EXPECT_EQ(Nz_Num(fieldOf(U("SI_07.MDB"), U("002"), U("算定方法"))), 0); // blank reason: defaults kept
    EXPECT_EQ(Nz_Str(fieldOf(U("SI_09.MDB"), U("001"), U("鑑定価格文章"))), U("鑑定理由"));
    EXPECT_EQ(Nz_Num(fieldOf(U("SI_09.MDB"), U("001"), U("標準価格"))), 3000);
    EXPECT_EQ(Nz_Str(fieldOf(U("SI_09.MDB"), U("002"), U("市場の特性"))), U("u"));
    EXPECT_EQ(Nz_Num(fieldOf(U("SI_04.MDB"), U("001"), U("位置"))), 6);
    EXPECT_EQ(Nz_Num(fieldOf(U("SI_04.MDB"), U("001"), U("親"))), 1);
    EXPECT_EQ(Nz_Num(fieldOf(U("SI_04.MDB"), U("002"), U("親"))), 0);
    EXPECT_EQ(Nz_Num(fieldOf(U("SI_04.MDB"), U("002"), U("位置"))), 1);

    // Storing again adds nothing to the tree.
    boxes.answer(vbOK, U("取込が完了しました。"));
    ASSERT_TRUE(StoreSentences(grid));
    Database db = Database::OpenDatabase(LotFilePath(U("SI_04.MDB")));
    Recordset n = db.OpenRecordset(U("SELECT COUNT(*) FROM 主テーブル"), RecordsetType::Snapshot);
    // The three are 900, 002 and 001; a second store has to find the lots by their key instead of
    // adding them again.
    EXPECT_EQ(Nz_Num(n.Value(0)), 3);
}

// An average price of the file with a fraction of a yen is stored as the file gives it; the cell shows whole
// yen.
TEST_F(PrefTextImportsTest, StoreSentencesKeepsThePricesAsTheFileGivesThem) {
    makeTitle();
    InitSentenceGrid(grid);
    ASSERT_TRUE(ReadSentenceText(grid, textFile("s.txt", "1,2,3,4,5,6,7,8,9,10,11,12\r\n"
                                                         "001,k1,k2,k3,1500.4,2000,r,,s,3000.5,t,u\r\n")));
    ASSERT_EQ(grid.MaxRows(), 1);
    // The rounding belongs to the display. A store working from the shown text would write 1500
    // and fail the check on 1500.4 below.
    EXPECT_EQ(grid.DisplayText(6, 1), U("1,500"));
    tickAll(grid);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("取込が完了しました。"));
    ASSERT_TRUE(StoreSentences(grid));
    EXPECT_EQ(Nz_Num(fieldOf(U("SI_05.MDB"), U("001"), U("平均価格"))), 1500.4);
    EXPECT_EQ(Nz_Num(fieldOf(U("SI_09.MDB"), U("001"), U("標準価格"))), 3000.5);
}

TEST_F(PrefTextImportsTest, StoreIncomeReasonsAndMissingTitle) {
    InitIncomeGrid(grid);
    QStringList heading;
    for (int i = 0; i < 28; ++i)
        heading << QStringLiteral("h%1").arg(i);
    QString body = heading.join(u',') + U("\r\n");
    for (const char *lot : {" 001 ", "002"}) {
        QStringList f;
        for (int i = 0; i < 28; ++i)
            f << QString::number(i);
        f[0] = U(lot);
        // Field 27 is the reason. Lot 002 gets a blank one, so its 算定方法 stays at the default 0,
        // while the text of 001 sets it to 3 and keeps its quoted comma.
        f[26] = QString::fromUtf8(lot) == U("002") ? U(" ") : U("\"収益,理由\"");
        body += f.join(u',') + U("\r\n");
    }
    writeFile(U("i.txt"), ToCp932(body));
    ASSERT_TRUE(ReadIncomeText(grid, path(U("i.txt"))));
    ASSERT_EQ(grid.MaxRows(), 2);
    tickAll(grid);
    {
        // Without the title page nothing is stored.
        MsgBoxResponder boxes;
        boxes.answer(vbOK).answer(vbOK);
        EXPECT_FALSE(StoreIncomeReasons(grid));
        EXPECT_FALSE(QFileInfo::exists(LotFilePath(U("SI_06.MDB"))));
    }
    makeTitle();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("取込が完了しました。"));
    ASSERT_TRUE(StoreIncomeReasons(grid));
    EXPECT_EQ(Nz_Str(fieldOf(U("SI_06.MDB"), U("001"), U("理由"))), U("収益,理由"));
    EXPECT_EQ(Nz_Num(fieldOf(U("SI_06.MDB"), U("001"), U("算定方法"))), 3);
    EXPECT_EQ(Nz_Num(fieldOf(U("SI_06.MDB"), U("002"), U("算定方法"))), 0);
    // No lot was put in the tree beforehand, so the two lots are numbered in the order of the grid
    // and 002 comes second.
    EXPECT_EQ(Nz_Num(fieldOf(U("SI_04.MDB"), U("002"), U("位置"))), 2);
}

TEST_F(PrefTextImportsTest, AFailingLotKeepsNothingOfItself) {
    makeTitle();
    // SI_09.MDB cannot be opened as a database, so the lot fails although its rows for SI_05 and
    // SI_07 could be written. Those must not remain, or the lot would be half imported.
    writeFile(U("data/0001/SI_09.MDB"), "not a database");
    InitSentenceGrid(grid);
    ASSERT_TRUE(ReadSentenceText(grid, textFile("s.txt", "1,2,3,4,5,6,7,8,9,10,11,12\r\n"
                                                         "001,k1,k2,k3,1,2,比準理由,原価理由,s,3,t,u\r\n")));
    tickAll(grid);
    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    EXPECT_FALSE(StoreSentences(grid));
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_TRUE(boxes.calls()[0].prompt.contains(U("SI_09.MDB")));
    EXPECT_TRUE(boxes.calls()[0].prompt.contains(U("1行目で取込を中止しました。")));
    EXPECT_EQ(fieldOf(U("SI_05.MDB"), U("001"), U("理由")), QVariant(U("<none>")));
    EXPECT_EQ(fieldOf(U("SI_07.MDB"), U("001"), U("理由")), QVariant(U("<none>")));
    // Either outcome is accepted: no tree file at all, or one without the lot. The existence test
    // comes first so that fieldOf does not open a missing file.
    EXPECT_FALSE(QFileInfo::exists(LotFilePath(U("SI_04.MDB"))) &&
                 fieldOf(U("SI_04.MDB"), U("001"), U("親")) != QVariant(U("<none>")));
}

} // namespace
} // namespace doza::test
