/*
 * Exercises the import of a prefectural lot text file from the bytes on disk to the records in the
 * lot databases. Most tests write a Shift-JIS file, read it into a grid, tick rows and run the
 * import, then query the register, sub, price and lot order tables; the last three drive the same
 * steps through the screen. Reading must come before ticking, because a read replaces the rows.
 * The title page supplies the municipality under which lots are filed, so the fixture writes it
 * before a test starts. Message boxes are answered from a queue filled before the call that shows
 * them.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <map>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "grid/GridModel.h"
#include "handover/lottext/StandardLotText.h"
#include "handover/prefecture/PrefLotTextImport.h"
#include "handover/prefecture/PrefValueCodes.h"
#include "handover/prefecture/ui/PrefLotTextMode.h"
#include "handover/prefecture/ui/SI_IMP_XLS.h"
#include "lots/LotKey.h"
#include "lots/RegisterStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "settings/CodeMasters.h"
#include "settings/MasterListSupport.h"
#include "storage/CatalogueDbs.h"
#include "storage/LotTreeDbs.h"
#include "support/LotRowField.h"
#include "support/LotTestEnv.h"
#include "support/NoiseFile.h"

namespace doza::test {
namespace {

// File columns and their fields as they stand between the commas.
using TakuchiFields = std::map<int, QString>;

// Builds one line from a sparse map: a column absent from the map becomes an empty field, so the
// number of commas stays right. With {1: 1, 3: "11"} the line starts 1,,"11", and carries 206
// commas in all for 207 fields. A column above count is dropped silently; passing another count is
// how tests make a line of the wrong width.
QString takuchiLine(const TakuchiFields &fields, int count = kPrefLotColumns) {
    QStringList out;
    for (int c = 1; c <= count; ++c) {
        const auto it = fields.find(c);
        out << (it == fields.end() ? QString() : it->second);
    }
    return out.join(u',');
}

// A text as the file's writer quotes it: as it stands, a quote inside written once.
QString quotedText(const char *text) {
    // Quotes inside the text are deliberately not doubled, so a reader following the usual CSV
    // rule would see different text.
    return u'"' + U(text) + u'"';
}

// Gives each test a title page for municipality 7, two appraisers (101 and 102) and an empty
// current lot. The lookup helpers below are tied to that title: they search the SI_007_ files with
// a key of 7 and 東町.
class PrefLotTextImportTest : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        // The master's folder has to exist before EnsureLotCode is asked for the appraiser master.
        folders().gszLotCodePath = path(QStringLiteral("CODE_SI"));
        QDir().mkpath(folders().gszLotCodePath);
        const QString appraisers = EnsureLotCode(LotCodeAppraiser, 34);
        InsertRows(appraisers,
                   QStringLiteral("INSERT INTO 主テーブル (行番号, コード, 項目１, 項目５) VALUES (?, ?, ?, ?)"),
                   {{1.0, 101.0, U("鑑定　一郎"), 1.0}, {2.0, 102.0, U("評価　次郎"), 1.0}});
        // Trailing blanks are put in on purpose: the tests look lots up under 東町 without them, so
        // the import has to trim what it takes from the title page.
        setTitle(7, U("東町  "), U("表題　太郎 "));
        // The current lot lives outside the fixture and an import changes it. It is cleared here
        // and again in TearDown so that no test sees the lot of another.
        registerEntry().registerKey = LotKey{};
    }
    void TearDown() override {
        registerEntry().registerKey = LotKey{};
        LotTestEnv::TearDown();
    }
    // Replaces the title page rather than adding one, so a test can call it again to change the
    // municipality. It also recreates the database if a test has removed it. A failed ASSERT
    // leaves this helper only, not the calling test.
    void setTitle(double shikuNo, const QString &shiku, const QString &name) {
        const QString p = LotFilePath(QStringLiteral("SI_01.MDB"));
        Database db;
        if (!QFile::exists(p))
            CreateDb_SI_01(1, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        // The old page is deleted first, so that exactly one row with page number 1 remains.
        db.Execute(QStringLiteral("DELETE FROM 主テーブル"));
        db.Execute(QStringLiteral(
                       "INSERT INTO 主テーブル (頁番号, 市区町村コード№, 市区町村コード, 氏名) VALUES (1, ?, ?, ?)"),
                   {shikuNo, shiku, name});
        DB_Close(db);
    }
    // The heading line and the lines, as Shift-JIS with CR LF.
    QString writeTakuchi(const QStringList &lines, const QString &heading = StandardLotHeadingLine(kPrefLotColumns),
                         const QString &folder = QStringLiteral("in")) {
        // The heading is converted and ended like any other line. Passing another heading gives a
        // file of another layout, which the reader tells by its heading.
        QByteArray bytes = ToCp932(heading + QStringLiteral("\r\n"));
        for (const QString &l : lines)
            bytes += ToCp932(l + QStringLiteral("\r\n"));
        writeFile(folder + QStringLiteral("/標準宅地.txt"), bytes);
        return path(folder + QStringLiteral("/標準宅地.txt"));
    }
    // Reads the file into a fresh grid and ticks every row.
    void readAndTick(const QString &file) {
        // The order matters: the grid needs its columns before the read, and the ticks can be set
        // only once the read has made the rows. Column 1 holds the tick, "1" for ticked; a read
        // leaves it at "0".
        InitTakuchiGrid(grid);
        ASSERT_TRUE(ReadTakuchiText(grid, file));
        for (int r = 1; r <= grid.MaxRows(); ++r)
            grid.SetText(1, r, QStringLiteral("1"));
    }
    void importExpecting(const char *message) {
        // The answer is queued before the import runs, since the box appears during the call. The
        // message may be a part of the prompt: callers pass fragments such as 標準宅地番号は.
        boxes.answer(vbOK, U(message));
        ImportTakuchiText(grid);
        EXPECT_TRUE(boxes.allAnswered()) << message;
    }
    // Must agree with the title page set in SetUp. The file itself holds no municipality for the
    // lot, so a different title would file the lot under a key this helper does not find.
    static LotKey key(const char *lotNo) { return LotKey{7, U("東町"), U(lotNo), 0, 0}; }
    // Reads one field of the lot's record. The tests take an invalid QVariant to mean that the lot
    // has no such record, which is how they prove that nothing was stored.
    static QVariant fieldOf(const QString &file, const QString &table, const LotKey &k, const QString &field) {
        return LotRowField(LotFilePath(file), table, k, field);
    }
    static QVariant reg(const char *lotNo, const char *field) {
        return fieldOf(QStringLiteral("SI_007_H.MDB"), QStringLiteral("主テーブル"), key(lotNo), U(field));
    }
    static QVariant sub(const char *lotNo, const char *field) {
        return fieldOf(QStringLiteral("SI_007_H.MDB"), QStringLiteral("サブテーブル"), key(lotNo), U(field));
    }
    static QVariant price(const char *lotNo, const char *field) {
        return fieldOf(QStringLiteral("SI_007_M.MDB"), QStringLiteral("主テーブル"), key(lotNo), U(field));
    }
    static QVariant order(const char *lotNo, const char *field) {
        return fieldOf(QStringLiteral("SI_04.MDB"), QStringLiteral("主テーブル"), key(lotNo), U(field));
    }
    static long orderRows() {
        // Starts at -1 so that a database whose query never ran cannot pass for an empty lot
        // order.
        long n = -1;
        WithOpenDatabase(LotFilePath(QStringLiteral("SI_04.MDB")), [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Count(*) FROM 主テーブル"), RecordsetType::Snapshot);
            n = long(rs.Value(0).toDouble());
        });
        return n;
    }

    // Filled by the tests that call the reader directly. The screen tests use the grid owned by
    // the form instead.
    GridModel grid;
    // Keeps the queued answers and a record of the boxes shown. The record grows over the whole
    // test, so calls().back() is the latest box, not the first one of the last step.
    MsgBoxResponder boxes;
};

// A lot with every column the store converts.
TakuchiFields fullLot() {
    // Keys are file columns, which lie one below the grid columns. Coordinates are whole numbers
    // in units of a ten-millionth of a degree: 1396917000 in column 206 is longitude 139.6917, and
    // 356895000 in column 207 is latitude 35.6895. Several other columns hold codes that the
    // import turns into words; column 69 with 3 becomes 低, and column 83 with 2 becomes 高.
    return {
        {1, QStringLiteral("5")},           {3, quotedText("12")},          {7, quotedText("東町1-2")},
        {9, quotedText("東町一丁目2番")},   {10, quotedText("山田 花子")},  {12, QStringLiteral("165.5")},
        {14, QStringLiteral("100000")},     {15, QStringLiteral("105000")}, {24, quotedText("歩道あり")},
        {38, quotedText("駅近")},           {43, quotedText("工場")},       {49, quotedText("閑静")},
        {56, QStringLiteral("60")},         {57, QStringLiteral("200")},    {58, quotedText("地区計画")},
        {64, QStringLiteral("10.5")},       {65, QStringLiteral("15.8")},   {66, QStringLiteral("3")},
        {67, QStringLiteral("1")},          {69, QStringLiteral("3")},      {70, QStringLiteral("0.2")},
        {71, QStringLiteral("1.2")},        {72, QStringLiteral("5")},      {73, quotedText("角")},
        {75, quotedText("東町一丁目周辺")}, {76, quotedText("住宅")},       {77, quotedText("戸建住宅")},
        {78, quotedText("戸建")},           {79, QStringLiteral("165")},    {80, QStringLiteral("8")},
        {81, QStringLiteral("10")},         {82, QStringLiteral("16")},     {83, QStringLiteral("2")},
        {84, QStringLiteral("0.5")},        {85, QStringLiteral("0.5")},    {86, QStringLiteral("6")},
        {87, quotedText("標準")},           {154, QStringLiteral("30000")}, {155, QStringLiteral("100001")},
        {156, QStringLiteral("12")},        {157, QStringLiteral("102")},   {206, QStringLiteral("1396917000")},
        {207, QStringLiteral("356895000")},
    };
}

TEST_F(PrefLotTextImportTest, GridHasTheFileColumnsWithTheFirstElevenShown) {
    InitTakuchiGrid(grid);
    EXPECT_EQ(grid.MaxCols(), kTakuchiGridColumns);
    EXPECT_EQ(grid.MaxRows(), 0);
    // Grid column 1 is the tick, so file column n stands in grid column n + 1: the lot number of
    // file column 3 is in grid column 4, and file columns 206 and 207 are in 207 and 208.
    const std::pair<int, const char *> titles[] = {{1, "印"},      {2, "ＩＤ番号"}, {4, "画地番号"},
                                                   {11, "所有者"}, {207, "座標X"},  {208, "座標Y"}};
    for (const auto &[c, title] : titles)
        EXPECT_EQ(grid.GetText(c, 0), U(title)) << c;
    for (int c = 1; c <= kTakuchiGridColumns; ++c)
        EXPECT_EQ(grid.ColHidden(c), c > 11) << c;
    // Column 5 is compared with the width in an untouched grid, which shows that the set-up leaves
    // it at the default.
    const std::pair<int, double> widths[] = {
        {1, 4}, {2, 7}, {3, 11}, {4, 8}, {8, 30}, {11, 15}, {5, GridModel().ColWidth(5)}};
    for (const auto &[c, w] : widths)
        EXPECT_EQ(grid.ColWidth(c), w) << c;
}

TEST_F(PrefLotTextImportTest, ReadingListsOnlyLotLinesOfTheFullWidth) {
    // One line that gathers the cases of cleaning a field: blanks round a number and inside quotes
    // are trimmed, a comma between quotes does not split the field, and a tab becomes a space.
    TakuchiFields special{{1, QStringLiteral(" 8 ")},
                          {3, quotedText("  21 ")},
                          {10, quotedText("山田, \"花子\"")},
                          {12, QStringLiteral("99")},
                          {75, u'"' + U("東町\t一丁目") + u'"'}};
    // Six lines of which two are lots. One field too few (206), one too many (208) and an empty
    // line are passed over, and so is a repeated heading, although it has the full 207 fields.
    const QString file = writeTakuchi({takuchiLine({{1, "1"}, {3, quotedText("11")}}),
                                       takuchiLine({{1, "2"}, {3, quotedText("206")}}, 206), QString(),
                                       StandardLotHeadingLine(kPrefLotColumns),
                                       takuchiLine({{1, "3"}, {3, quotedText("208")}}, 208), takuchiLine(special)});
    InitTakuchiGrid(grid);
    grid.SetMaxRows(5); // rows of an earlier read go
    ASSERT_TRUE(ReadTakuchiText(grid, file));
    ASSERT_EQ(grid.MaxRows(), 2);
    EXPECT_EQ(grid.GetText(4, 1), QStringLiteral("11"));
    // Rows arrive unticked, so nothing is stored unless the user picks it.
    EXPECT_EQ(grid.GetText(1, 1), QStringLiteral("0"));
    EXPECT_EQ(grid.GetText(1, 2), QStringLiteral("0"));
    EXPECT_EQ(grid.GetText(2, 2), QStringLiteral("8"));
    EXPECT_EQ(grid.GetText(4, 2), QStringLiteral("21"));
    EXPECT_EQ(grid.GetText(11, 2), U("山田, \"花子\""));
    EXPECT_EQ(grid.GetText(13, 2), QStringLiteral("99"));
    EXPECT_EQ(grid.GetText(76, 2), U("東町 一丁目"));
}

// A text ending in a quote is listed as it stands; two quotes side by side, as other writers double a quote,
// stay two.
TEST_F(PrefLotTextImportTest, QuotesInsideATextAreListedAsTheyStand) {
    // Column 10 ends in two quotes in a row, one of the text and one closing the field. Taking the
    // pair for an escaped quote would lose the end of the field, and would also shorten a""b in
    // column 9.
    const QString file = writeTakuchi({takuchiLine(
        {{1, "1"}, {3, quotedText("11")}, {10, u'"' + U("山田\"花子\"") + u'"'}, {9, quotedText("a\"\"b")}})});
    InitTakuchiGrid(grid);
    ASSERT_TRUE(ReadTakuchiText(grid, file));
    ASSERT_EQ(grid.MaxRows(), 1);
    EXPECT_EQ(grid.GetText(11, 1), U("山田\"花子\""));
    EXPECT_EQ(grid.GetText(10, 1), U("a\"\"b"));
}

TEST_F(PrefLotTextImportTest, FileOnlyWithItsHeadingListsNothing) {
    InitTakuchiGrid(grid);
    // A file without lots counts as read, unlike the file of zero bytes in the next test, which is
    // refused.
    ASSERT_TRUE(ReadTakuchiText(grid, writeTakuchi({})));
    EXPECT_EQ(grid.MaxRows(), 0);
}

TEST_F(PrefLotTextImportTest, FilesThatAreNoPrefecturalLotFileAreRefused) {
    const QString lot = takuchiLine({{1, "1"}, {3, quotedText("11")}});
    writeFile(QStringLiteral("empty.txt"), QByteArray());
    // The reason is matched apart from the common opening of the message. For a heading of another
    // layout it names the number of columns found, 200 or 219, so the user can tell which kind of
    // file was chosen.
    struct Case {
        const char *name;
        QString file;
        const char *reason;
    } cases[] = {
        {"missing", path(QStringLiteral("none.txt")), "開けません"},
        {"empty", path(QStringLiteral("empty.txt")), "空"},
        {"topology", writeTakuchi({lot}, StandardLotHeadingLine(kTopologyLotColumns), QStringLiteral("topo")),
         "200項目"},
        {"wider", writeTakuchi({lot}, StandardLotHeadingLine(kStandardLotFullColumns), QStringLiteral("full")),
         "219項目"},
    };
    for (const Case &c : cases) {
        InitTakuchiGrid(grid);
        // Rows are put in beforehand so that the count of 0 afterwards proves that a refused file
        // also clears the old list.
        grid.SetMaxRows(3);
        boxes.answer(vbOK, U("標準宅地の取り込みに失敗しました。 ｴﾗｰ内容："));
        EXPECT_FALSE(ReadTakuchiText(grid, c.file)) << c.name;
        ASSERT_FALSE(boxes.calls().empty());
        EXPECT_TRUE(boxes.calls().back().prompt.contains(U(c.reason))) << c.name;
        EXPECT_EQ(grid.MaxRows(), 0) << c.name;
    }
    EXPECT_TRUE(boxes.allAnswered());
}

// The shared text check before a row is listed: a UTF-8 copy of a sound file (also with one stray byte that
// CP932 reads), a NUL or a byte that is no CP932 inside a text are refused with the file; the sound file and
// one whose texts are half-width katakana are listed.
TEST_F(PrefLotTextImportTest, DamagedAndUtf8CopiesAreRefusedBeforeARowIsListed) {
    const QString heading = StandardLotHeadingLine(kPrefLotColumns) + QStringLiteral("\r\n");
    const QString lots = takuchiLine({{1, "1"}, {3, quotedText("11")}, {10, quotedText("主要標準宅地")}}) +
                         QStringLiteral("\r\n") +
                         takuchiLine({{1, "2"}, {3, quotedText("12")}, {10, quotedText("山田%")}}) +
                         QStringLiteral("\r\n");
    const QByteArray sound = ToCp932(heading + lots);
    const QByteArray utf8 = (heading + lots).toUtf8();
    // "%" is never the second byte of a CP932 character.
    const auto with = [](QByteArray bytes, const QByteArray &at) { return bytes.replace("%", at); };
    // The NUL case builds its array with an explicit length, because a plain string literal would
    // end at the NUL and insert nothing. The byte 0xB1 is a half-width katakana in CP932, so it is
    // valid there but breaks the UTF-8; the file must still be reported as UTF-8.
    struct Case {
        const char *name;
        QByteArray bytes;
        const char *fault; // empty: listed
    } cases[] = {
        {"sound", with(sound, ""), ""},
        {"half-width katakana", ToCp932(heading + takuchiLine({{1, "1"}, {3, quotedText("11")}, {10, quotedText("ﾂｱ")}})),
         ""},
        {"UTF-8 copy", with(utf8, ""), "はUTF-8で保存されています"},
        {"UTF-8 with a stray byte", with(utf8, "\xB1"), "はUTF-8で保存されています"},
        {"NUL", with(sound, QByteArray(1, '\0')), "の3行目にNUL文字"},
        {"0x80", with(sound, "\x80"), "の3行目にShift-JIS"},
    };
    for (const Case &c : cases) {
        writeFile(QStringLiteral("in/標準宅地.txt"), c.bytes);
        InitTakuchiGrid(grid);
        if (*c.fault == 0) {
            EXPECT_TRUE(ReadTakuchiText(grid, path(QStringLiteral("in/標準宅地.txt")))) << c.name;
            EXPECT_GE(grid.MaxRows(), 1) << c.name;
            continue;
        }
        // The full path is part of the expected text, in the platform's separators, directly
        // followed by the fault.
        boxes.answer(vbOK, U("標準宅地の取り込みに失敗しました。 ｴﾗｰ内容：ファイル「") +
                               NativeSeparators(path(QStringLiteral("in/標準宅地.txt"))) + U("」") + U(c.fault));
        EXPECT_FALSE(ReadTakuchiText(grid, path(QStringLiteral("in/標準宅地.txt")))) << c.name;
        EXPECT_EQ(grid.MaxRows(), 0) << c.name;
        EXPECT_TRUE(boxes.allAnswered()) << c.name;
    }
    writeFile(QStringLiteral("in/標準宅地.txt"), with(sound, ""));
    ASSERT_TRUE(ReadTakuchiText(grid, path(QStringLiteral("in/標準宅地.txt"))));
    ASSERT_EQ(grid.MaxRows(), 2);
    EXPECT_EQ(grid.GetText(11, 1), U("主要標準宅地"));
    writeFile(QStringLiteral("in/標準宅地.txt"),
              ToCp932(heading + takuchiLine({{1, "1"}, {3, quotedText("11")}, {10, quotedText("ﾂｱ")}})));
    ASSERT_TRUE(ReadTakuchiText(grid, path(QStringLiteral("in/標準宅地.txt"))));
    ASSERT_EQ(grid.MaxRows(), 1);
    EXPECT_EQ(grid.GetText(11, 1), U("ﾂｱ"));
}

// A line ends at CR LF or at a lone CR: a lone CR between two lots loses neither.
TEST_F(PrefLotTextImportTest, ALoneCrBetweenTwoLotsEndsTheFirst) {
    // The CR is placed inside one entry, so writeTakuchi adds CR LF only after the second lot. If
    // the CR did not end the line, the two lots would run together into one line of 413 fields and
    // both would be passed over.
    const QString lots = takuchiLine({{1, "1"}, {3, quotedText("11")}}) + QStringLiteral("\r") +
                         takuchiLine({{1, "2"}, {3, quotedText("12")}});
    const QString file = writeTakuchi({lots, takuchiLine({{1, "3"}, {3, quotedText("13")}})});
    InitTakuchiGrid(grid);
    PrefSkippedLines skipped;
    ASSERT_TRUE(ReadTakuchiText(grid, file, &skipped));
    ASSERT_EQ(grid.MaxRows(), 3);
    EXPECT_EQ(grid.GetText(4, 1), QStringLiteral("11"));
    EXPECT_EQ(grid.GetText(4, 2), QStringLiteral("12"));
    EXPECT_EQ(grid.GetText(4, 3), QStringLiteral("13"));
    // A zero count shows that the lots were parted properly and no remainder was dropped as a line
    // of the wrong width.
    EXPECT_EQ(skipped.count, 0);
}

TEST_F(PrefLotTextImportTest, NewLotIsStoredIntoRegisterPricesAndLotOrder) {
    readAndTick(writeTakuchi({takuchiLine(fullLot())}));
    importExpecting("取込が完了しました。");

    struct Case {
        const char *field;
        QVariant value;
    } regCases[] = {
        {"市区町村№", 7.0},
        {"市区町村", U("東町")},
        {"標準宅地番号１", 0.0},
        {"略称", U("12")},
        {"整理番号", 5.0},
        {"予備数字", 0.0},
        {"予備文字", U("高度商業地区Ⅱ")},
        {"用途区分", U("高商")},
        {"担当鑑定士№", 102.0},
        {"担当鑑定士", U("評価　次郎")},
        {"所在地番", U("東町1-2")},
        {"住居表示", U("東町一丁目2番")},
        {"所有者名", U("山田 花子")},
        {"地積", 165.5},
        {"近隣地域", U("東町一丁目周辺")},
        {"道路方位", U("南東")},
        {"施設名", U("工場")},
        {"指定建ぺい率", 60.0},
        {"指定容積率", 200.0},
        {"標準規模", 165.0},
        {"標準形状", U("ほぼ整形")},
        {"標準間口", 10.0},
        {"標準奥行", 16.0},
        {"標準高低差区分", U("等高")},
        {"標準高低差", U("高")},
        {"標準高低差１", 0.5},
        {"標準高低差２", 0.5},
        {"標準接面関係", U("中間画地")},
        {"標準標準的使用", U("戸建住宅")},
        {"対象規模", 165.5},
        {"対象間口", 10.5},
        {"対象奥行", 15.8},
        {"対象高低差区分", U("高低差")},
        {"対象高低差", U("低")},
        {"対象高低差１", 0.2},
        {"対象高低差２", 1.2},
        {"対象形状", U("長方形")},
        {"対象接面関係", U("角地")},
        {"対象利用現況", U("住宅")},
        {"対象最有効使用", U("戸建")},
        {"緯度", 35.6895},
        {"経度", 139.6917},
    };
    for (const Case &c : regCases)
        EXPECT_EQ(reg("12", c.field), c.value) << c.field;
    // The free texts go to the sub table of the register database under the same key, so they are
    // checked apart from the main record.
    const std::pair<const char *, const char *> others[] = {{"街路その他", "歩道あり"}, {"交通その他", "駅近"},
                                                            {"環境その他", "閑静"},     {"行政その他", "地区計画"},
                                                            {"標準その他", "標準"},     {"対象その他", "角"}};
    for (const auto &[field, text] : others)
        EXPECT_EQ(sub("12", field), U(text)) << field;
    // The two rates are worked out, not read: 105000 / 100000 gives 105.0, and 100001 / 30000
    // gives 333.336…, stored as 333.3.
    const std::pair<const char *, double> prices[] = {{"今回標準価格A", 105000},
                                                      {"前回標準価格B", 100000},
                                                      {"今回鑑定価格C", 100001},
                                                      {"前回鑑定価格D", 30000},
                                                      {"率1", 105.0},
                                                      {"率2", 333.3}};
    for (const auto &[field, value] : prices)
        EXPECT_DOUBLE_EQ(price("12", field).toDouble(), value) << field;
    // The first lot of a new order file becomes a parent at position 1 with no parent lot number
    // of its own.
    EXPECT_EQ(order("12", "親").toDouble(), 1.0);
    EXPECT_EQ(order("12", "位置").toDouble(), 1.0);
    EXPECT_EQ(order("12", "親標準宅地番号").toString(), QString());
    // The stored lot becomes the current one of the register entry.
    EXPECT_EQ(registerEntry().registerKey, key("12"));
}

TEST_F(PrefLotTextImportTest, ChangeRateRoundsToOneDecimal) {
    // The rate is a percentage of a over b. A zero on either side gives 0, so a missing earlier
    // price causes no division by zero. Negative values round by size: -333.336… becomes -333.3,
    // and 2 / 3 becomes 66.7.
    const struct {
        double a, b, rate;
    } cases[] = {{105000, 100000, 105.0},
                 {100001, 30000, 333.3},
                 {0, 100, 0},
                 {100, 0, 0},
                 {-100001, 30000, -333.3},
                 {2, 3, 66.7}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(ChangeRate(c.a, c.b), c.rate) << c.a << "/" << c.b;
}

TEST_F(PrefLotTextImportTest, ImportingAgainUpdatesTheSameLotAndKeepsWhatItDoesNotName) {
    TakuchiFields lot = fullLot();
    readAndTick(writeTakuchi({takuchiLine(lot)}));
    importExpecting("取込が完了しました。");
    // The road width is not among the file's columns. Setting it by hand shows whether the second
    // import updates the record or replaces it.
    WithOpenDatabase(LotFilePath(QStringLiteral("SI_007_H.MDB")),
                     [](Database &db) { db.Execute(QStringLiteral("UPDATE 主テーブル SET 道路幅員 = 6")); });

    lot[15] = QStringLiteral("110000");
    // An empty coordinate and a coordinate of 0 both count as not given.
    lot[206] = QString(); // no coordinates: the stored ones stay
    lot[207] = QStringLiteral("0");
    lot[157] = QStringLiteral("999"); // unknown to the master: the name found last stays
    readAndTick(writeTakuchi({takuchiLine(lot)}));
    importExpecting("取込が完了しました。");
    EXPECT_EQ(reg("12", "道路幅員").toDouble(), 6.0);
    EXPECT_EQ(reg("12", "緯度").toDouble(), 35.6895);
    EXPECT_EQ(reg("12", "経度").toDouble(), 139.6917);
    EXPECT_EQ(reg("12", "担当鑑定士№").toDouble(), 999.0);
    EXPECT_EQ(reg("12", "担当鑑定士").toString(), U("表題　太郎"));
    EXPECT_DOUBLE_EQ(price("12", "率1").toDouble(), 110.0);
    // Still one row: a lot already in the order is not added a second time.
    EXPECT_EQ(orderRows(), 1);
}

TEST_F(PrefLotTextImportTest, NewLotsFollowTheLastParentInTheLotOrder) {
    const QString orderPath = LotFilePath(QStringLiteral("SI_04.MDB"));
    {
        // The handle goes out of scope before InsertRows works on the same file.
        Database db;
        CreateDb_SI_04(1, orderPath, db);
    }
    // Two parents at 1 and 3, and a row that is no parent at 9. New lots count on from the highest
    // parent, so lot 40 gets 3 + 1 = 4 and not 10, and lot 41 gets 5. Lot 2 is already listed,
    // which makes 3 + 2 = 5 rows in the end.
    InsertRows(orderPath,
               QStringLiteral(
                   "INSERT INTO 主テーブル (親, 市区町村№, 市区町村, 標準宅地番号, 位置) VALUES (?, 7, '東町', ?, ?)"),
               {{1.0, U("1"), 1.0}, {1.0, U("2"), 3.0}, {0.0, U("3"), 9.0}});
    readAndTick(
        writeTakuchi({takuchiLine({{1, "1"}, {3, quotedText("40")}}), takuchiLine({{1, "2"}, {3, quotedText("2")}}),
                      takuchiLine({{1, "3"}, {3, quotedText("41")}})}));
    importExpecting("取込が完了しました。");
    EXPECT_EQ(order("40", "位置").toDouble(), 4.0);
    EXPECT_EQ(order("2", "位置").toDouble(), 3.0); // known lots keep their place
    EXPECT_EQ(order("41", "位置").toDouble(), 5.0);
    EXPECT_EQ(orderRows(), 5);
    // After several lots the current one is the last stored.
    EXPECT_EQ(registerEntry().registerKey, key("41"));
}

TEST_F(PrefLotTextImportTest, LotNumberWithItsPartsIsStoredWhole) {
    readAndTick(writeTakuchi({takuchiLine({{1, "1"}, {3, quotedText("12 3 － 4")}})}));
    importExpecting("取込が完了しました。");
    // The number is not split at its blanks or dash: the second number field stays 0 and the whole
    // text serves as the key.
    EXPECT_EQ(reg("12 3 － 4", "標準宅地番号２").toDouble(), 0.0);
    EXPECT_EQ(reg("12 3 － 4", "略称").toString(), U("12 3 － 4"));
}

TEST_F(PrefLotTextImportTest, NothingIsWrittenWhenTheTitleOrTheTickedRowsAreUnfit) {
    const QString lot = takuchiLine({{1, "1"}, {3, quotedText("11")}});
    // In the cases with two lines the first is a good lot. That neither database exists afterwards
    // shows that all ticked rows are checked before the first one is stored.
    struct Case {
        const char *name;
        QStringList lines;
        std::function<void()> prepare;
        const char *message;
    } cases[] = {
        {"no title page",
         {lot},
         [] { QFile::remove(LotFilePath(QStringLiteral("SI_01.MDB"))); },
         "表題入力を行ってから、ファイルを取り込んでください。"},
        {"no municipality",
         {lot},
         [this] { setTitle(0, U("東町"), QString()); },
         "表題入力で市区町村を入力してください。"},
        {"repeated lot", {lot, takuchiLine({{1, "2"}, {3, quotedText("11")}})}, [] {}, "画地番号「11」の行が複数"},
        {"no lot number", {lot, takuchiLine({{1, "2"}})}, [] {}, "2行目に画地番号がありません。"},
        {"lot number too long", {lot, takuchiLine({{1, "2"}, {3, QString(300, u'9')}})}, [] {}, "標準宅地番号は"},
    };
    for (const Case &c : cases) {
        // Puts back a valid title page for each case, since an earlier one may have removed or
        // emptied it. The case's own change comes after the read, just before the import looks at
        // the title.
        setTitle(7, U("東町"), QString());
        readAndTick(writeTakuchi(c.lines));
        c.prepare();
        importExpecting(c.message);
        EXPECT_FALSE(QFile::exists(LotFilePath(QStringLiteral("SI_007_H.MDB")))) << c.name;
        EXPECT_FALSE(QFile::exists(LotFilePath(QStringLiteral("SI_04.MDB")))) << c.name;
    }
}

TEST_F(PrefLotTextImportTest, NoTickedRowWritesNothingAndStillReportsCompletion) {
    // Reads without readAndTick, so the row keeps its "0".
    InitTakuchiGrid(grid);
    ASSERT_TRUE(ReadTakuchiText(grid, writeTakuchi({takuchiLine({{1, "1"}, {3, quotedText("11")}})})));
    importExpecting("取込が完了しました。");
    EXPECT_FALSE(QFile::exists(LotFilePath(QStringLiteral("SI_007_H.MDB"))));
}

// A failure at a lot ends the run: the lots before it stay stored, the failing lot keeps none of its records.
TEST_F(PrefLotTextImportTest, FailingLotIsLeftWholeAsItWas) {
    TakuchiFields bad = fullLot();
    bad[3] = quotedText("13");
    bad[206] = QStringLiteral("13969.17"); // a point the layout never writes
    // The middle one of three lots fails. Lot 11 before it must be complete, lot 13 must leave no
    // trace in the register or sub table, and lot 14 must not be tried.
    readAndTick(writeTakuchi({takuchiLine({{1, "1"}, {3, quotedText("11")}}), takuchiLine(bad),
                              takuchiLine({{1, "3"}, {3, quotedText("14")}})}));
    importExpecting("座標の値「13969.17」が正しくありません。\n\n2行目で取込を中止しました。\n"
                    "それより前の行は取り込まれています。");
    EXPECT_EQ(reg("11", "整理番号").toDouble(), 1.0);
    EXPECT_FALSE(reg("13", "整理番号").isValid());
    EXPECT_FALSE(sub("13", "街路その他").isValid());
    EXPECT_FALSE(reg("14", "整理番号").isValid());
    EXPECT_EQ(orderRows(), 1);
    // The current lot is the last one stored, not the one that failed.
    EXPECT_EQ(registerEntry().registerKey, key("11"));

    // A price file that cannot be opened keeps the lot's register record out as well.
    ASSERT_TRUE(QFile::remove(LotFilePath(QStringLiteral("SI_007_M.MDB"))));
    // A file with unusable content stands where the price database belongs, so the failure comes
    // from the prices while the register itself could be written.
    ASSERT_TRUE(WriteNoiseFile(LotFilePath(QStringLiteral("SI_007_M.MDB"))));
    readAndTick(writeTakuchi({takuchiLine({{1, "4"}, {3, quotedText("15")}})}));
    // Answers without a text accept whatever the box says; the loop then checks that none of the
    // boxes so far reported completion.
    boxes.answer(vbOK);
    boxes.answer(vbOK);
    ImportTakuchiText(grid);
    for (const MsgBoxCall &call : boxes.calls())
        EXPECT_FALSE(call.prompt.contains(U("取込が完了しました。")));
    EXPECT_FALSE(reg("15", "整理番号").isValid());
    EXPECT_EQ(orderRows(), 1);
}

// A text through the field setter is cut to the field; one stored as it stands that is too long, or a missing
// appraiser master, ends the run at that lot with the failure told.
TEST_F(PrefLotTextImportTest, LongTextsAreCutOrEndTheRunAsTheyAreWritten) {
    // The place is three characters over the field's limit of 127, so lot 11 is stored with its
    // first 127. The owner name of lot 12 is written as it stands, and its 300 characters make
    // that lot fail.
    const QString longPlace = QString(130, u'東');
    readAndTick(writeTakuchi({takuchiLine({{1, "1"}, {3, quotedText("11")}, {7, u'"' + longPlace + u'"'}}),
                              takuchiLine({{1, "2"}, {3, quotedText("12")}, {10, u'"' + QString(300, u'a') + u'"'}})}));
    boxes.answer(vbOK);
    ImportTakuchiText(grid);
    ASSERT_TRUE(boxes.allAnswered());
    EXPECT_FALSE(boxes.calls().back().prompt.contains(U("取込が完了しました。")));
    // The mask 0x70 picks the icon out of the box flags, so the check does not depend on which
    // buttons are shown.
    EXPECT_EQ(boxes.calls().back().buttons & 0x70, vbExclamation);
    EXPECT_EQ(reg("11", "所在地番").toString(), longPlace.left(127));
    EXPECT_FALSE(reg("12", "整理番号").isValid());

    // Only the master is missing now. A lot that names an appraiser cannot be stored without it,
    // even though number 101 was in it before.
    ASSERT_TRUE(QFile::remove(PrefAppraiserMasterPath()));
    readAndTick(writeTakuchi({takuchiLine({{1, "3"}, {3, quotedText("13")}, {157, QStringLiteral("101")}})}));
    // The opener's standard box names the file, then the run tells its failure.
    boxes.answer(vbOK, U("sicd_434.MDB")).answer(vbOK, U("sicd_434.MDB"));
    ImportTakuchiText(grid);
    ASSERT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().back().buttons & 0x70, vbExclamation);
    EXPECT_FALSE(boxes.calls().back().prompt.contains(U("取込が完了しました。")));
    EXPECT_FALSE(reg("13", "整理番号").isValid());
}

TEST_F(PrefLotTextImportTest, ALotWrittenByThePrefecturalOutputComesBackAsStored) {
    // The values are chosen so that a trip through the file can give them back unchanged: the
    // words have codes in the layout, and the owner name carries a comma and quotes to test both.
    // When a field is added here it is compared automatically by the loops below.
    StandardLotRows rows;
    rows.reg = {{U("標準宅地番号"), U("31")},
                {U("標準宅地番号１"), 0.0},
                {U("標準宅地番号２"), 0.0},
                {U("整理番号"), 9.0},
                {U("所在地番"), U("西町3-4")},
                {U("住居表示"), U("西町三丁目4番")},
                {U("所有者名"), U("川上, \"商事\"")},
                {U("地積"), 210.25},
                {U("施設名"), U("変電所")},
                {U("指定建ぺい率"), 80.0},
                {U("指定容積率"), 400.0},
                {U("対象間口"), 12.5},
                {U("対象奥行"), 16.8},
                {U("対象形状"), U("台形")},
                {U("対象接面関係"), U("準角地")},
                {U("対象高低差"), U("高")},
                {U("対象高低差１"), 0.5},
                {U("対象高低差２"), 1.5},
                {U("道路方位"), U("北西")},
                {U("対象利用現況"), U("店舗")},
                {U("標準標準的使用"), U("店舗")},
                {U("対象最有効使用"), U("店舗")},
                {U("標準規模"), 200.0},
                {U("標準形状"), U("長方形")},
                {U("標準間口"), 12.0},
                {U("標準奥行"), 17.0},
                {U("標準高低差"), U("低")},
                {U("標準高低差１"), 0.3},
                {U("標準高低差２"), 0.4},
                {U("標準接面関係"), U("２方路")},
                {U("用途区分"), U("普商")},
                {U("担当鑑定士№"), 101.0},
                {U("経度"), 139.6917},
                {U("緯度"), 35.6895}};
    rows.other =
        QVariantMap{{U("街路その他"), U("一方通行")}, {U("交通その他"), U("バス便")}, {U("環境その他"), U("商店街")},
                    {U("行政その他"), U("防火地域")}, {U("標準その他"), U("角")},     {U("対象その他"), U("私道")}};
    rows.memo = QVariantMap{{U("今回標準価格A"), 300000.0},
                            {U("前回標準価格B"), 290000.0},
                            {U("今回鑑定価格C"), 310000.0},
                            {U("前回鑑定価格D"), 300000.0}};
    const QString file = path(QStringLiteral("out/標準宅地.txt"));
    QDir().mkpath(path(QStringLiteral("out")));
    {
        StandardLotTextWriter writer;
        ASSERT_TRUE(writer.Open(file));
        writer.WriteLine(StandardLotHeadingLine(kPrefLotColumns));
        writer.WriteLine(PrefLotLine(rows, 7));
        ASSERT_TRUE(writer.Close());
    }
    readAndTick(file);
    ASSERT_EQ(grid.MaxRows(), 1);
    importExpecting("取込が完了しました。");
    for (auto it = rows.reg.cbegin(); it != rows.reg.cend(); ++it)
        EXPECT_EQ(reg("31", it.key().toUtf8().constData()), it.value()) << it.key().toStdString();
    // The name is not among the values written; it is looked up again from number 101.
    EXPECT_EQ(reg("31", "担当鑑定士").toString(), U("鑑定　一郎"));
    for (auto it = rows.other->cbegin(); it != rows.other->cend(); ++it)
        EXPECT_EQ(sub("31", it.key().toUtf8().constData()), it.value()) << it.key().toStdString();
    for (auto it = rows.memo->cbegin(); it != rows.memo->cend(); ++it)
        EXPECT_EQ(price("31", it.key().toUtf8().constData()).toDouble(), it.value().toDouble())
            << it.key().toStdString();
}

TEST_F(PrefLotTextImportTest, ScreenListsTheFileAndStoresTheTickedLot) {
    // The modes are shared by the whole program. Slot 5 is emptied so that the installer has to
    // fill it, and its former content is put back at the end for other tests.
    const PrefImportMode saved = SetPrefImportMode(5, {});
    InstallPrefLotTextImport();
    const QString file =
        writeTakuchi({takuchiLine({{1, "1"}, {3, quotedText("11")}}), takuchiLine({{1, "2"}, {3, quotedText("12")}})});
    {
        SI_IMP_XLS form;
        // The calls follow the user's path: set up the screen, name the file, list it with
        // CmdNext_Click, tick by double-clicking column 1, then store with CmdOk_Click. Storing
        // shows two boxes, the question and the completion, so both answers are queued beforehand.
        form.InitImportScreen(5);
        EXPECT_EQ(form.grid().MaxCols(), kTakuchiGridColumns);
        form.imTxt0->setText(file);
        form.CmdNext_Click();
        ASSERT_EQ(form.grid().MaxRows(), 2);
        EXPECT_EQ(form.grid().RowHeight(0), 20); // title row
        EXPECT_EQ(form.grid().RowHeight(2), 10);
        form.Spd_DblClick(1, 2);
        boxes.answer(vbOK, U("取込を開始しますか？")).answer(vbOK, U("取込が完了しました。"));
        form.CmdOk_Click();
        EXPECT_TRUE(boxes.allAnswered());
        form.close();
    }
    SetPrefImportMode(5, saved);
    // The first lot was listed but not ticked, so it must not reach the register.
    EXPECT_FALSE(reg("11", "整理番号").isValid());
    EXPECT_EQ(reg("12", "整理番号").toDouble(), 2.0);
}

// Through the screen: a UTF-8 copy of the file is refused with nothing listed; the file itself, whose two lots
// a lone CR parts, lists and stores both.
TEST_F(PrefLotTextImportTest, TheScreenRefusesAUtf8CopyAndListsLotsALoneCrParts) {
    const PrefImportMode saved = SetPrefImportMode(5, {});
    InstallPrefLotTextImport();
    // One text serves both files, and only the encoding differs, so the refusal can come from
    // nothing else.
    const QString text = StandardLotHeadingLine(kPrefLotColumns) + QStringLiteral("\r\n") +
                         takuchiLine({{1, "1"}, {3, quotedText("11")}, {10, quotedText("山田")}}) +
                         QStringLiteral("\r") + takuchiLine({{1, "2"}, {3, quotedText("12")}}) +
                         QStringLiteral("\r\n");
    writeFile(QStringLiteral("in/utf8.txt"), text.toUtf8());
    writeFile(QStringLiteral("in/標準宅地.txt"), ToCp932(text));
    {
        SI_IMP_XLS form;
        form.InitImportScreen(5);
        form.imTxt0->setText(path(QStringLiteral("in/utf8.txt")));
        boxes.answer(vbOK, U("はUTF-8で保存されています"));
        form.CmdNext_Click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(form.grid().MaxRows(), 0);
        form.close();
    }
    {
        SI_IMP_XLS form;
        form.InitImportScreen(5);
        form.imTxt0->setText(path(QStringLiteral("in/標準宅地.txt")));
        form.CmdNext_Click();
        ASSERT_EQ(form.grid().MaxRows(), 2);
        form.Spd_DblClick(1, 1);
        form.Spd_DblClick(1, 2);
        boxes.answer(vbOK, U("取込を開始しますか？")).answer(vbOK, U("取込が完了しました。"));
        form.CmdOk_Click();
        EXPECT_TRUE(boxes.allAnswered());
        // The completion mentions a field count only when lines were passed over. Its absence
        // shows that the lone CR parted the lots without leaving a line of the wrong width.
        EXPECT_FALSE(boxes.calls().back().prompt.contains(U("項目数"))) << boxes.calls().back().prompt.toStdString();
        form.close();
    }
    SetPrefImportMode(5, saved);
    EXPECT_EQ(reg("11", "所有者名").toString(), U("山田"));
    EXPECT_EQ(reg("12", "整理番号").toDouble(), 2.0);
}

// Lines of another field count are not listed; the completion of the store counts them and names the first.
TEST_F(PrefLotTextImportTest, TheScreensCompletionCountsTheLinesOfAnotherFieldCount) {
    const PrefImportMode saved = SetPrefImportMode(5, {});
    InstallPrefLotTextImport();
    const QString file = writeTakuchi({takuchiLine({{1, "1"}, {3, quotedText("11")}}),
                                       takuchiLine({{1, "2"}, {3, quotedText("12")}}, kPrefLotColumns - 1),
                                       takuchiLine({{1, "3"}, {3, quotedText("13")}}),
                                       takuchiLine({{1, "4"}, {3, quotedText("14")}}, kPrefLotColumns + 1)});
    {
        SI_IMP_XLS form;
        form.InitImportScreen(5);
        form.imTxt0->setText(file);
        form.CmdNext_Click();
        ASSERT_EQ(form.grid().MaxRows(), 2);
        form.Spd_DblClick(1, 1);
        boxes.answer(vbOK, U("取込を開始しますか？")).answer(vbOK, U("取込が完了しました。"));
        form.CmdOk_Click();
        EXPECT_TRUE(boxes.allAnswered());
        // Exactly the question and the completion: the passed-over lines are told in the
        // completion and raise no box of their own when the file is listed.
        ASSERT_EQ(boxes.calls().size(), 2u);
        EXPECT_TRUE(boxes.calls()[1].prompt.contains(U("項目数が207ではない行が2行")))
            << boxes.calls()[1].prompt.toStdString();
        EXPECT_TRUE(boxes.calls()[1].prompt.contains(U("最初は3行目"))) << boxes.calls()[1].prompt.toStdString();
        form.close();
    }
    SetPrefImportMode(5, saved);
    EXPECT_EQ(reg("11", "整理番号").toDouble(), 1.0);
}

} // namespace
} // namespace doza::test
