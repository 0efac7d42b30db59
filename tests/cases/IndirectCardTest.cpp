/*
 * Checks the indirect-method card from its inputs to the tables and back. FullCard fills a card
 * with telling values, SaveCaseCard and ReadCaseCard move it through the file, and SQL or index
 * seeks look at the records between the two. The later tests go through indirectCardSession(),
 * whose current key, card state and file path live outside the fixture and are set by each test as
 * it needs them. The session's Load may save the shown card before it looks for the asked one, so
 * these tests set cardState before most loads.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "cases/CaseCardStore.h"
#include "cases/IndirectCard.h"
#include "cases/calc/IndirectCalc.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/CaseTableMigrations.h"
#include "storage/IndirectCaseDb.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace indirect_card_test {

// The card's inputs: array, first and last index.
struct Inputs {
    const char *array;
    int first, last;
};
// ImT_S02_1 starts at 1 because its index 0 holds the first part of the case key. ImN_S02_1 does
// the same with the second part, so loops over these tables never overwrite the key.
constexpr Inputs kTexts[] = {{"ImT_S02_1", 1, 30}, {"ImT_S02_2", 0, 24}, {"ImT_S02_3", 0, 25},
                             {"ImT_S02_4", 0, 3},  {"ImT_S02_6", 0, 2},  {"ImT_S02_7", 0, 0}};
constexpr Inputs kNumbers[] = {{"ImN_S02_1", 1, 22}, {"ImN_S02_2", 0, 9},  {"ImN_S02_3", 0, 23}, {"ImN_S02_4", 0, 22},
                               {"ImN_S02_5", 0, 18}, {"ImN_S02_6", 0, 25}, {"ImN_S02_7", 0, 10}, {"ImN_S02_8", 0, 12}};

class IndirectCardTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("Data");
        folders().giJireiStoreMode = 1; // the indirect-method file does not follow the storage mode
        workFile().glFileNo = 1;
        dbPath = JireiDB_Path("S02.MDB", 3);
        QDir().mkpath(QFileInfo(dbPath).path());
        {
            // The block destroys this handle before the next call works on the file by its path.
            Database db;
            Create_KansetsuDB(db, dbPath);
        }
        AddTokyoFields_S02(dbPath); // 印刷所在; the postcode fields come with the first load or save
    }

    // Opens the file anew for each look, and recordsets made inside f are gone before the close.
    // ASSERT_TRUE leaves this function alone: if the file does not open, f is skipped and the
    // calling test goes on. An ASSERT inside f likewise ends just f.
    template <class F> void withDb(F &&f) {
        Database db;
        ASSERT_TRUE(DB_Open(db, dbPath));
        f(db);
        db.Close();
    }

    // Gives the first field of the first record, and 0 when the file could not be opened.
    long count(const char *sql, const QVariantList &params = {}) {
        long n = 0;
        withDb([&](Database &db) {
            n = long(Nz_Num(db.OpenRecordset(U(sql), RecordsetType::Snapshot, params).Value(0)));
        });
        return n;
    }

    // Reads into a fresh card and past the session, so what it returns comes from the file and
    // neither the session's key nor its state changes.
    CardBuffer read(const CaseKey &key) {
        CardBuffer card;
        withDb([&](Database &db) { ReadCaseCard(db, IndirectCardKind(), key, card); });
        return card;
    }

    // Puts a key into the two inputs from which the session's Load takes the case to look for.
    void showKey(CardBuffer &card, const CaseKey &key) {
        card.setText("ImT_S02_1", 0, key.kanri1);
        card.setNumber("ImN_S02_1", 0, key.kanri2);
    }

    QString dbPath;
    const CaseKey key{U("K-1"), 7};
};

// Every item of the card holds a value of its own: texts of two characters (the shortest fields), numbers, the
// options, the check box, both grids and every code.
CardBuffer FullCard() {
    CardBuffer card;
    ClearIndirectCard(card);
    // Runs on through all the text arrays, so the first character differs from text to text, and
    // the second follows the index. Two fields swapped in the save or the load cannot pass
    // unnoticed.
    int n = 0;
    for (const Inputs &in : kTexts)
        for (int i = in.first; i <= in.last; ++i, ++n)
            card.setText(in.array, i, QString(QChar(0x4E00 + n)) + QChar(0x3041 + i));
    // The ninth character of the name is the array's digit, so ImN_S02_4 at index 22 gets 4022.25.
    // The value tells where it came from, and the quarter shows that fractions are kept.
    for (const Inputs &in : kNumbers)
        for (int i = in.first; i <= in.last; ++i)
            card.setNumber(in.array, i, (in.array[8] - '0') * 1000 + i + 0.25);
    card.setNumber("SSOption_S02_1", 1, 1); // 基準地
    // ClearIndirectCard leaves index 1 switched on, so it has to be switched off before index 0 is
    // chosen.
    card.setNumber("SSOption_S02_3", 1, 0); // 公簿
    card.setNumber("SSOption_S02_3", 0, 1);
    card.setNumber("SSCheck_S02_2", 0, 1);
    // Odd rows are ticked. Row 8 gets no text in column 2, as the record has 算出区分 for rows 1 to 7.
    // The numbers are row * 100 + column, so row 8, column 13 holds 813.
    for (int row = 1; row <= 8; ++row) {
        card.setCell("vaSpread_S02_4", 1, row, row % 2 ? U("1") : U("0"));
        if (row <= 7)
            card.setCell("vaSpread_S02_4", 2, row, U("区") + QString::number(row));
        for (int col = 3; col <= 13; ++col)
            card.setCell("vaSpread_S02_4", col, row, QString::number(row * 100 + col));
    }
    for (int row = 1; row <= 12; ++row) {
        card.setCell("vaSpread_S02_8", 1, row, U("街路"));
        card.setCell("vaSpread_S02_8", 2, row, QString::number(row));
        card.setCell("vaSpread_S02_8", 3, row, U("内容") + QString::number(row));
        card.setCell("vaSpread_S02_8", 4, row, U("他") + QString::number(row));
        card.setCell("vaSpread_S02_8", 5, row, QString::number(row + 0.5));
    }
    // The pages have 29, 25, 26 and 4 codes. Page 1 starts at 1, and its code is page * 100 +
    // index, such as 129 for the last one.
    for (auto [page, first, last] : {std::tuple{1, 1, 29}, {2, 0, 24}, {3, 0, 25}, {4, 0, 3}})
        for (int i = first; i <= last; ++i)
            card.setCode(i, page, page * 100 + i);
    return card;
}

TEST_F(IndirectCardTest, RoundTripThroughTheFourTables) {
    const CardBuffer card = FullCard();
    // The session's Save adds these fields by itself; this test calls SaveCaseCard directly and
    // has to add them first.
    AddPostcodeFields(dbPath, "S02");
    ASSERT_EQ(SaveCaseCard(dbPath, IndirectCardKind(), key, card), CaseSaveResult::Saved);
    // Shares the first part of the key with the other case, so a save or read that matched on 管理１
    // alone would mix the two.
    const CaseKey other{U("K-1"), 8};
    ASSERT_EQ(SaveCaseCard(dbPath, IndirectCardKind(), other, card), CaseSaveResult::Saved);
    // The eight number arrays have 148 values, the 13 by 8 grid 104 cells and the 5 by 12 grid 60,
    // which makes 312. Text cells are counted too, as they have a record with no value.
    EXPECT_EQ(count("SELECT COUNT(*) FROM 間接法２ WHERE 管理２ = 7"), 312);
    // 29 + 25 + 26 + 4 codes.
    EXPECT_EQ(count("SELECT COUNT(*) FROM 間接法３ WHERE 管理２ = 7"), 84);
    EXPECT_EQ(count("SELECT COUNT(*) FROM 間接法補正"), 2);

    // The fields and rows hold the items the card's labels name.
    withDb([&](Database &db) {
        Recordset h = db.OpenRecordset(U("SELECT * FROM 間接法１ WHERE 管理２ = 7"));
        // Option groups are stored as the index plus 1, so that 0 can mean that nothing is
        // selected: index 1 of the first group gives 宅地区分 2, and index 0 of the other gives 規模区分
        // 1.
        struct {
            const char *field;
            QVariant expected;
        } fields[] = {
            {"管理１", U("K-1")},
            {"宅地区分", 2},
            {"規模区分", 1},
            {"事例番号", card.text("ImT_S02_1", 2)},
            {"郵便番号", card.text("ImT_S02_1", 29)},
            {"印刷所在", card.text("ImT_S02_1", 30)},
            {"地域の特性", card.text("ImT_S02_2", 0)},
            {"街路方位", card.text("ImT_S02_2", 1)},
            {"街路駅前区分", card.text("ImT_S02_2", 2)},
            {"嫌悪施設", card.text("ImT_S02_2", 19)},
            {"街路接面道路", 1},
            {"備考", card.text("ImT_S02_3", 25)},
            {"算出区分７", U("区7")},
            {"支払時期", card.text("ImT_S02_4", 3)},
            {"その他費用", card.text("ImT_S02_6", 2)},
            {"その他特記事項", card.text("ImT_S02_7", 0)},
        };
        for (const auto &f : fields)
            EXPECT_EQ(h.Value(U(f.field)).toString(), f.expected.toString()) << f.field;
        Recordset c = db.OpenRecordset(U("SELECT * FROM 間接法補正 WHERE 管理２ = 7"));
        EXPECT_EQ(c.Value(U("標準内容１２")).toString(), U("内容12"));
        EXPECT_EQ(c.Value(U("標準その他内容３")).toString(), U("他3"));

        Recordset v = db.OpenRecordset(U("間接法２"), RecordsetType::Table);
        // A plain number is filed under its array's digit and its index, a grid cell under row *
        // 100 + column on the grid's page. Page 8, number 1205 is thus row 12, column 5, holding
        // 12.5. Grid numbers begin at 101 and cannot meet the indexes, which end at 25.
        struct {
            int page, no;
            double expected;
        } rows[] = {{1, 22, 1022.25}, {3, 23, 3023.25}, {4, 22, 4022.25}, {4, 101, 1},     {4, 201, 0},
                    {4, 801, 0},      {4, 813, 813},    {8, 12, 8012.25}, {8, 1205, 12.5}, {8, 1202, 12}};
        for (const auto &r : rows)
            EXPECT_EQ(Jirei_SeekValue(v, key.kanri1, key.kanri2, r.page, r.no), r.expected) << r.page << "/" << r.no;
        // The text columns have rows without a value.
        v.Seek("=", {key.kanri1, key.kanri2, 4.0, 302.0});
        ASSERT_FALSE(v.NoMatch());
        EXPECT_TRUE(v.Value("値").isNull());
        v.Seek("=", {key.kanri1, key.kanri2, 1.0, 0.0});
        EXPECT_TRUE(v.NoMatch()); // the key number has no row
    });

    CardBuffer back = read(key);
    for (const Inputs &in : kTexts)
        for (int i = in.first; i <= in.last; ++i)
            EXPECT_EQ(back.text(in.array, i), card.text(in.array, i)) << in.array << i;
    for (const Inputs &in : kNumbers)
        for (int i = in.first; i <= in.last; ++i)
            EXPECT_EQ(back.number(in.array, i), card.number(in.array, i)) << in.array << i;
    for (int row = 1; row <= 8; ++row)
        for (int col = 2; col <= 13; ++col)
            EXPECT_EQ(back.cell("vaSpread_S02_4", col, row), card.cell("vaSpread_S02_4", col, row))
                << col << "," << row;
    // Stops at row 7: the card holds "0" as the tick of row 8, but a read leaves that cell empty.
    for (int row = 1; row <= 7; ++row)
        EXPECT_EQ(back.cell("vaSpread_S02_4", 1, row), card.cell("vaSpread_S02_4", 1, row)) << row;
    for (int row = 1; row <= 12; ++row)
        for (int col = 1; col <= 5; ++col)
            EXPECT_EQ(back.cell("vaSpread_S02_8", col, row), card.cell("vaSpread_S02_8", col, row))
                << col << "," << row;
    // Runs over indexes that a page does not use as well, so a code that landed outside its page's
    // range would show up.
    for (int page = 1; page <= 4; ++page)
        for (int i = 0; i <= 29; ++i)
            EXPECT_EQ(back.code(i, page), card.code(i, page)) << i << "/" << page;
    EXPECT_EQ(back.text("ImT_S02_1", 0), U("K-1"));
    EXPECT_EQ(back.number("ImN_S02_1", 0), 7);
    EXPECT_EQ(back.number("SSOption_S02_1", 0), 0);
    EXPECT_EQ(back.number("SSOption_S02_1", 1), 1);
    EXPECT_EQ(back.number("SSOption_S02_3", 0), 1);
    EXPECT_EQ(back.number("SSOption_S02_3", 1), 0);
    EXPECT_EQ(back.number("SSCheck_S02_2", 0), 1);

    // Saving again edits the rows in place.
    ASSERT_EQ(SaveCaseCard(dbPath, IndirectCardKind(), key, back), CaseSaveResult::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM 間接法２"), 2 * 312);
    EXPECT_EQ(count("SELECT COUNT(*) FROM 間接法３"), 2 * 84);
}

// What the stored values turn into on the card and back.
TEST_F(IndirectCardTest, StoredFlagsAndCells) {
    AddPostcodeFields(dbPath, "S02");
    // The first six values go into the tables, the rest is what the card must show. A class n
    // selects option n - 1, so 3 selects the last of three, while 0, 4 and null select none. The
    // road and the ticks count as set at exactly 1; a 2 is read as off. A cell of 0 or null is
    // shown empty, but -3 stays.
    struct Case {
        QVariant lotClass, scale, road, tick, total, cell;
        int lot0, lot1, lot2, scale0, scale1, roadOn;
        const char *tickCell, *cellText;
    } cases[] = {
        {1, 2, 1, 1, 1, 12.5, 1, 0, 0, 0, 1, 1, "1", "12.5"},
        {3, 1, 2, 2, 1, 0, 0, 0, 1, 1, 0, 0, "0", ""},
        {0, 0, 0, 0, 0, -3, 0, 0, 0, 0, 0, 0, "0", "-3"},
        {4, 3, QVariant(), QVariant(), QVariant(), QVariant(), 0, 0, 0, 0, 0, 0, "0", ""},
        {QVariant(), QVariant(), QVariant(), 1, 1, 1, 0, 0, 0, 0, 0, 0, "1", "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lotClass.toString().toStdString() + "/" + c.scale.toString().toStdString());
        // The cases share one key, so the records of the previous one have to go first. No
        // correction record is ever inserted here, and the read has to manage without it.
        withDb([&](Database &db) {
            for (const char *t : {"間接法１", "間接法２"})
                db.Execute(U("DELETE FROM ") + U(t));
            db.Execute(
                U("INSERT INTO 間接法１ (管理１, 管理２, 宅地区分, 規模区分, 街路接面道路) VALUES (?, ?, ?, ?, ?)"),
                {key.kanri1, key.kanri2, c.lotClass, c.scale, c.road});
            // 101 and 801 are the ticks of rows 1 and 8, 305 is row 3, column 5 of the first grid,
            // and 1202 is row 12, column 2 of the second. Numbers above 1000 occur on page 8
            // alone, which picks the page.
            for (auto [no, v] : {std::pair{101, c.tick}, {801, c.total}, {305, c.cell}, {1202, c.cell}})
                db.Execute(U("INSERT INTO 間接法２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, ?, ?, ?)"),
                           {key.kanri1, key.kanri2, no > 1000 ? 8 : 4, no, v});
        });
        CardBuffer card = read(key);
        EXPECT_EQ(card.number("SSOption_S02_1", 0), c.lot0);
        EXPECT_EQ(card.number("SSOption_S02_1", 1), c.lot1);
        EXPECT_EQ(card.number("SSOption_S02_1", 2), c.lot2);
        EXPECT_EQ(card.number("SSOption_S02_3", 0), c.scale0);
        EXPECT_EQ(card.number("SSOption_S02_3", 1), c.scale1);
        EXPECT_EQ(card.number("SSCheck_S02_2", 0), c.roadOn);
        EXPECT_EQ(card.cell("vaSpread_S02_4", 1, 1), U(c.tickCell));
        EXPECT_EQ(card.cell("vaSpread_S02_4", 1, 8), QString()); // the totals' tick is never read
        EXPECT_EQ(card.cell("vaSpread_S02_4", 5, 3), U(c.cellText));
        EXPECT_EQ(card.cell("vaSpread_S02_8", 2, 12), U(c.cellText));
    }

    // Unselected groups are saved as 0, an empty cell as 0, any tick but "1" as 0.
    CardBuffer card;
    ClearIndirectCard(card);
    // A cleared card has this option on; without this line 規模区分 would be saved as 2 instead of 0.
    card.setNumber("SSOption_S02_3", 1, 0);
    card.setCell("vaSpread_S02_4", 1, 2, U("x"));
    ASSERT_EQ(SaveCaseCard(dbPath, IndirectCardKind(), key, card), CaseSaveResult::Saved);
    withDb([&](Database &db) {
        Recordset h = db.OpenRecordset(U("SELECT 宅地区分, 規模区分 FROM 間接法１"));
        EXPECT_EQ(h.Value(0).toInt(), 0);
        EXPECT_EQ(h.Value(1).toInt(), 0);
        Recordset v = db.OpenRecordset(U("間接法２"), RecordsetType::Table);
        v.SetIndex("IDX1");
        // Row 3, column 5 was never filled, and its record still holds 0 rather than null.
        v.Seek("=", {key.kanri1, key.kanri2, 4.0, 305.0});
        EXPECT_EQ(v.Value("値").toDouble(), 0);
        // The tick "x" of row 2.
        v.Seek("=", {key.kanri1, key.kanri2, 4.0, 201.0});
        EXPECT_EQ(v.Value("値").toDouble(), 0);
    });
}

TEST_F(IndirectCardTest, MissingCorrectionRowLeavesTheTextCellsEmpty) {
    AddPostcodeFields(dbPath, "S02");
    ASSERT_EQ(SaveCaseCard(dbPath, IndirectCardKind(), key, FullCard()), CaseSaveResult::Saved);
    // Columns 1, 3 and 4 of the second grid come from this table. Its numbers are kept in 間接法２ and
    // the 算出区分 texts in 間接法１, so both must still load.
    withDb([&](Database &db) { db.Execute(U("DELETE FROM 間接法補正")); });
    CardBuffer card = read(key);
    for (int row = 1; row <= 12; ++row) {
        for (int col : {1, 3, 4})
            EXPECT_EQ(card.cell("vaSpread_S02_8", col, row), QString()) << col << "," << row;
        EXPECT_EQ(card.cell("vaSpread_S02_8", 2, row), QString::number(row));
    }
    EXPECT_EQ(card.cell("vaSpread_S02_4", 2, 7), U("区7"));
}

// The correction texts: 標準条件 and 標準内容 load as stored, 標準その他内容 and 算出区分 without their trailing blanks.
TEST_F(IndirectCardTest, TrailingBlanksOfTheGridTexts) {
    AddPostcodeFields(dbPath, "S02");
    // Written with SQL, not with a save, so that the blanks are sure to be in the file and the
    // read alone decides what happens to them.
    withDb([&](Database &db) {
        db.Execute(U("INSERT INTO 間接法１ (管理１, 管理２, 算出区分１) VALUES (?, ?, '区 ')"), {key.kanri1, key.kanri2});
        db.Execute(U("INSERT INTO 間接法補正 (管理１, 管理２, 標準条件１, 標準内容２, 標準その他内容３) "
                     "VALUES (?, ?, '街路  ', '内容 ', '他  ')"),
                   {key.kanri1, key.kanri2});
    });
    const CardBuffer card = read(key);
    EXPECT_EQ(card.cell("vaSpread_S02_4", 2, 1), U("区"));
    EXPECT_EQ(card.cell("vaSpread_S02_8", 1, 1), U("街路  "));
    EXPECT_EQ(card.cell("vaSpread_S02_8", 3, 2), U("内容 "));
    EXPECT_EQ(card.cell("vaSpread_S02_8", 4, 3), U("他"));
}

TEST_F(IndirectCardTest, ClearKeepsTheKeyAndSetsTheDefaults) {
    // Set before the clearing, because a clear must leave the session's key alone as well as the
    // two key inputs on the card.
    indirectCardSession().current = key;
    CardBuffer card = FullCard();
    showKey(card, key);
    // Gives three inputs a foreign format. The clear sets that of index 6 back and must not touch
    // the other two.
    for (int i : {6, 28, 29})
        card.setFormat({"ImT_S02_1", i}, U("9"));
    card.setColour({"ImN_S02_7", 9}, Qt::red, CardBuffer::ColourRole::Value);
    for (const char *label : {"LabelTop", "ImText2", "Label5", "Label_KYouseki_S02_3"})
        card.setText(label, 0, U("x"));

    ClearIndirectCard(card);
    EXPECT_EQ(card.text("ImT_S02_1", 0), key.kanri1);
    EXPECT_EQ(card.number("ImN_S02_1", 0), key.kanri2);
    EXPECT_EQ(indirectCardSession().current, key);
    // Two inputs of ImN_S02_8, at 3 and 5, start at 100; the other numbers go to 0.
    for (const Inputs &in : kNumbers)
        for (int i = in.first; i <= in.last; ++i)
            EXPECT_EQ(card.number(in.array, i), QString(in.array) == U("ImN_S02_8") && (i == 3 || i == 5) ? 100 : 0)
                << in.array << i;
    for (const Inputs &in : kTexts)
        for (int i = in.first; i <= in.last; ++i)
            EXPECT_EQ(card.text(in.array, i), QString()) << in.array << i;
    EXPECT_EQ(card.format({"ImT_S02_1", 6}), U("Ｚ"));
    EXPECT_EQ(card.format({"ImT_S02_1", 28}), U("9")); // the postcode inputs keep their formats
    EXPECT_EQ(card.format({"ImT_S02_1", 29}), U("9"));
    EXPECT_FALSE(card.colour({"ImN_S02_7", 9}, CardBuffer::ColourRole::Value).isValid());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(card.number("SSOption_S02_1", i), 0);
    EXPECT_EQ(card.number("SSOption_S02_3", 0), 0);
    EXPECT_EQ(card.number("SSOption_S02_3", 1), 1); // 実測
    EXPECT_EQ(card.number("SSCheck_S02_2", 0), 0);
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 13; ++col)
            EXPECT_EQ(card.cell("vaSpread_S02_4", col, row), QString());
    for (int row = 1; row <= 12; ++row)
        for (int col = 1; col <= 5; ++col)
            EXPECT_EQ(card.cell("vaSpread_S02_8", col, row), QString());
    for (const char *label : {"LabelTop", "ImText2", "Label5", "Label_KYouseki_S02_3"})
        EXPECT_EQ(card.text(label, 0), QString()) << label;
    // The last code of page 1 and the last of page 4, both filled by FullCard.
    EXPECT_EQ(card.code(29, 1), 0);
    EXPECT_EQ(card.code(3, 4), 0);
}

TEST_F(IndirectCardTest, IncomePriceLine) {
    CardBuffer card;
    EXPECT_EQ(IndirectIncomePriceLine(card), U("収益価格= 0円 （ 0円／㎡）"));
    // The first amount is far beyond 32 bits and loses its .4. 98765.5 becomes 98,766 whether
    // halves go up or to the even number, so this value does not tell the two apart.
    card.setNumber("ImN_S02_7", 9, 123456789012.4);
    card.setNumber("ImN_S02_7", 10, 98765.5);
    EXPECT_EQ(IndirectIncomePriceLine(card), U("収益価格= 123,456,789,012円 （ 98,766円／㎡）"));
}

// The not-found question: one line, Yes and No; Yes keeps the card for the new key, No clears it.
TEST_F(IndirectCardTest, NotFoundQuestionAnswers) {
    CaseCardSession &s = indirectCardSession();
    CardBuffer card = FullCard();
    // A stale result. If the save did not compute anew, the stored line would show this 5,000
    // beside the 7010.25 that FullCard put at index 10, rounded to 7,010.
    card.setNumber("ImN_S02_7", 9, 5000);
    showKey(card, key);
    // The shown key and the current key are the same, so the load first saves the card under K-1
    // and 7 and can then find that very case.
    s.current = key;
    s.Load(card); // saves the shown card, recomputed, under the current key first, then finds it
    EXPECT_EQ(count("SELECT COUNT(*) FROM 間接法１"), 1);
    const QString line = IndirectIncomePriceLine(read(key));
    EXPECT_NE(line, U("収益価格= 5,000円 （ 7,010円／㎡）"));
    EXPECT_EQ(card.text("Label5", 0), line);
    {
        MsgBoxResponder r;
        r.answer(vbYes);
        // Changed after the save, so the 55 exists on the card alone. It shows below that Yes
        // keeps the codes and that the later save writes them.
        card.setCode(2, 1, 55);
        s.cardState = 1; // what the card shows is not saved first
        // A second key part of 0 is left out of the question, which reads "N－"; with 3 it reads
        // "M－3".
        showKey(card, {U("N"), 0});
        s.Load(card);
        ASSERT_EQ(r.calls().size(), 1u);
        EXPECT_EQ(r.calls()[0].prompt, U("N－のデータは存在しません！　このデータを編集しますか？"));
        EXPECT_EQ(r.calls()[0].buttons, vbYesNo | vbQuestion);
        EXPECT_EQ(s.current, (CaseKey{U("N"), 0}));
        EXPECT_EQ(card.text("ImT_S02_1", 2), FullCard().text("ImT_S02_1", 2)); // 事例番号 stays
        EXPECT_EQ(card.number("ImN_S02_1", 4), 1004.25);
        EXPECT_EQ(card.code(2, 1), 55);
        EXPECT_EQ(card.text("Label5", 0), line);
        // Yes by itself stores nothing; the new case exists on the card until the next save.
        EXPECT_EQ(count("SELECT COUNT(*) FROM 間接法１"), 1);
    }
    // The next save stores the whole card under the new key.
    s.cardState = 0;
    s.Load(card);
    EXPECT_EQ(count("SELECT COUNT(*) FROM 間接法１"), 2);
    EXPECT_EQ(read({U("N"), 0}).code(2, 1), 55);
    EXPECT_EQ(read({U("N"), 0}).text("ImT_S02_1", 2), FullCard().text("ImT_S02_1", 2));
    {
        MsgBoxResponder r;
        r.answer(vbNo, U("M－3のデータは存在しません！"));
        s.cardState = 1;
        // The clear after No leaves this new key on the card and in the session, while the other
        // inputs go back to their defaults, such as 100 at index 3.
        showKey(card, {U("M"), 3});
        s.Load(card);
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(card.text("ImT_S02_1", 0), U("M"));
        EXPECT_EQ(card.number("ImN_S02_1", 0), 3);
        EXPECT_EQ(s.current, (CaseKey{U("M"), 3}));
        EXPECT_EQ(card.text("ImT_S02_1", 2), QString());
        EXPECT_EQ(card.number("ImN_S02_8", 3), 100);
        EXPECT_EQ(card.text("Label5", 0), U("収益価格= 0円 （ 0円／㎡）"));
    }
    // Batch runs are asked as well.
    workFile().gvBatchMode = 1;
    s.mdbPath = dbPath;
    // The card still shows M and 3, yet the question names Z－1: in a batch run the case comes from
    // here and not from the card's inputs.
    s.current = {U("Z"), 1};
    {
        MsgBoxResponder r;
        r.answer(vbNo, U("Z－1のデータは存在しません！　このデータを編集しますか？"));
        s.Load(card);
        EXPECT_TRUE(r.allAnswered());
    }
    workFile().gvBatchMode = 0;
}

// An older file gains the postcode fields with the save; the work folder's file is used whatever the storage
// mode, and the sibling system's file only by loads.
TEST_F(IndirectCardTest, FilesAndTheOlderLayout) {
    withDb([&](Database &db) { EXPECT_EQ(db.GetTableDef(U("間接法１")).field(U("郵便番号")), nullptr); });
    CaseCardSession &s = indirectCardSession();
    // The card's own key inputs are empty here. The save files the case under this key, which is
    // why read(key) finds it.
    s.current = key;
    CardBuffer card;
    ClearIndirectCard(card);
    card.setText("ImT_S02_1", 29, U("3300001"));
    ASSERT_EQ(s.Save(card), CaseSaveResult::Saved);
    EXPECT_EQ(s.mdbPath, dbPath);
    withDb([&](Database &db) {
        const TableDef def = db.GetTableDef(U("間接法１"));
        ASSERT_NE(def.field(U("郵便検索")), nullptr);
        EXPECT_EQ(def.field(U("郵便検索"))->size, 6);
        EXPECT_EQ(def.field(U("郵便番号"))->size, 7);
    });
    EXPECT_EQ(read(key).text("ImT_S02_1", 29), U("3300001"));

    // Sends loads to the sibling system's file. It stays at 1 during the save below, which must go
    // to dbPath all the same.
    caseStore().giCaseFileFormat = 1;
    CardBuffer shown = card;
    showKey(shown, {U("B"), 2});
    // Keeps the load from saving the shown card first, so the count at the end depends on the
    // explicit saves.
    s.cardState = 1;
    {
        MsgBoxResponder r; // no box: a missing sibling file ends the load silently
        s.Load(shown);
        EXPECT_TRUE(r.calls().empty());
    }
    // The load sets the path and the current key even though it finds no file, and leaves the
    // card's contents as shown. The next save therefore has to work out its path again.
    EXPECT_EQ(s.mdbPath, DriveRoot(QDir::currentPath()) + U("PELMAR_V1/CRD/CRD_S02.MDB"));
    EXPECT_EQ(s.current, (CaseKey{U("B"), 2}));
    EXPECT_EQ(shown.text("ImT_S02_1", 29), U("3300001"));
    ASSERT_EQ(s.Save(shown), CaseSaveResult::Saved);
    EXPECT_EQ(s.mdbPath, dbPath);
    // The first save made K-1 and 7, the second B and 2.
    EXPECT_EQ(count("SELECT COUNT(*) FROM 間接法１"), 2);
    caseStore().giCaseFileFormat = 0;
}

TEST_F(IndirectCardTest, StepsThroughTheCases) {
    CaseCardSession &s = indirectCardSession();
    // Stepping must not store the shown card, which would put a case into the empty table and
    // spoil the first check.
    s.cardState = 1;
    CardBuffer card;
    ClearIndirectCard(card);
    {
        MsgBoxResponder r;
        r.answer(vbOK, U("対象データが存在しません。"));
        // Direction 2 goes to the next case and 1 to the one before.
        s.Load(card, {.direction = 2});
        EXPECT_TRUE(r.allAnswered());
    }
    AddPostcodeFields(dbPath, "S02");
    for (double n : {1.0, 2.0}) {
        // The 事例番号 repeats the second key part, so the text on the card tells which case was
        // really loaded and not just which key is shown.
        card.setText("ImT_S02_1", 2, QString::number(n));
        ASSERT_EQ(SaveCaseCard(dbPath, IndirectCardKind(), {U("A"), n}, card), CaseSaveResult::Saved);
    }
    showKey(card, {U("A"), 1});
    s.Load(card, {.direction = 2});
    EXPECT_EQ(card.number("ImN_S02_1", 0), 2);
    EXPECT_EQ(card.text("ImT_S02_1", 2), U("2"));
    EXPECT_EQ(s.current, (CaseKey{U("A"), 2}));
    {
        MsgBoxResponder r;
        r.answer(vbOK, U("最後のデータです。"));
        // At the last case the step gives a message and leaves case 2 on the card; it does not
        // wrap round to the first.
        s.Load(card, {.direction = 2});
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(card.text("ImT_S02_1", 2), U("2"));
    }
    s.Load(card, {.direction = 1});
    EXPECT_EQ(card.text("ImT_S02_1", 2), U("1"));
}

} // namespace indirect_card_test
