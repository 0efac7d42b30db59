/*
 * Checks that a development case survives the way from card to database file and back, and that
 * the card session loads, steps and saves by the rules users see. The lower tests hand a
 * CardBuffer to SaveCaseCard and ReadCaseCard and then look into the tables with plain SQL; the
 * later ones put a key into the card, call Load or Save on the shared session and compare the
 * card, the session's current key and the file. A save goes under the session's current key, not
 * under the key shown in the card. Page 5's time correction governs page 1's, so several tests set
 * it on purpose before saving. Batch mode, file format and the session live outside the fixture,
 * and a test that changes them affects the calls that follow.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "cases/CaseCardStore.h"
#include "cases/DevelopmentCard.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/RecordHelpers.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/DevelopmentCaseDb.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace development_card_test {

const QString kGrid[] = {U("vaSpread_Z01_4(0)"), U("vaSpread_Z01_4(1)"), U("vaSpread_Z01_4(2)")};
// Rows up to this one have an item name in column 1 that belongs to the case. The rows below it,
// up to kLastRow, have a fixed caption there, such as 合計 in row 13 of the first grid, and only
// columns 2 and 3 are inputs.
const int kItemRows[] = {12, 9, 7};
const int kLastRow[] = {14, 13, 9};

// The inputs of the card as the screen has them: array, first and last index.
struct Inputs {
    const char *array;
    int first;
    int last;
};
// Page 1 starts at 1 because its index 0 is the number half of the case key, which showKey sets.
// The ranges add up to 45 + 9 + 17 + 16 + 17 = 104 stored numbers, a part of the row count checked
// in the round trip.
const Inputs kNumbers[] = {
    {"ImN_Z01_1", 1, 45}, {"ImN_Z01_2", 0, 8}, {"ImN_Z01_3", 0, 16}, {"ImN_Z01_4", 0, 15}, {"ImN_Z01_5", 0, 16},
};
// Index 0 of the first array is the text half of the key. The first three ranges are also the code
// ranges of pages 1 to 3: 30 + 26 + 25 = 81 rows in 造成３.
const Inputs kTexts[] = {{"ImT_Z01_1", 1, 30}, {"ImT_Z01_2", 0, 25}, {"ImT_Z01_3", 0, 24}, {"ImT_Z01_4", 0, 5}};

class DevelopmentCardTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("Data");
        folders().giJireiStoreMode = 1; // the kind ignores the storage mode
        workFile().glFileNo = 1;
        // This has to be the path the session works out from the data folder and file number 1,
        // since several tests call Load without setting mdbPath and expect it to find the cases
        // stored here.
        dbPath = path("Data/0001/SI_Z01.MDB");
        QDir().mkpath(QFileInfo(dbPath).path());
        Database db;
        Create_ZouseiDB("SI_Z01", 0, dbPath, db);
    }

    // A card with every input, grid cell and code set to a value of its own (texts of two characters, the
    // narrowest field's width).
    static CardBuffer fullCard() {
        CardBuffer card;
        ClearDevelopmentCard(card);
        for (const Inputs &in : kNumbers)
            for (int i = in.first; i <= in.last; ++i)
                card.setNumber(in.array, i, numberOf(in.array, i));
        for (const Inputs &in : kTexts)
            for (int i = in.first; i <= in.last; ++i)
                card.setText(in.array, i, textOf(in.array, i));
        for (int g = 0; g < 3; ++g)
            for (int row = 1; row <= kLastRow[g]; ++row) {
                // A caption row gets no text in column 1, so a comparison of the whole card never
                // expects a caption to come back from the file.
                if (row <= kItemRows[g])
                    card.setCell(kGrid[g], 1, row, U("項目%1-%2").arg(g).arg(row));
                // Grid, row and column are all in the value, so two swapped cells show up: grid 1,
                // row 13, column 3 gives 1133.25. The quarter also proves that decimals are kept.
                for (int col = 2; col <= 3; ++col)
                    card.setCell(kGrid[g], col, row, QString::number(g * 1000 + row * 10 + col + 0.25));
            }
        // Sets more codes than the file stores, for instance index 0 on page 1 and index 26 on
        // page 2. The round trip relies on this to show that such codes get no row.
        for (int page = 1; page <= 3; ++page)
            for (int i = 0; i <= 30; ++i)
                card.setCode(i, page, page * 100 + i);
        // The opposite of the cleared state, in which option 2 is chosen and the box is not
        // ticked, so neither a clear nor a load that skips these controls can pass unnoticed.
        card.setNumber("SSOption_Z01_1", 2, 0);
        card.setNumber("SSOption_Z01_1", 3, 1);
        card.setNumber("SSCheck_Z01_2", 0, 1);
        return card;
    }
    // The last digit of the array name is the page: ImN_Z01_1 with index 31 gives 131.5, ImN_Z01_5
    // with index 16 gives 516.5. No index reaches 100, so no two inputs share a value.
    static double numberOf(const char *array, int i) {
        return QString::fromUtf8(array).right(1).toInt() * 100 + i + 0.5;
    }
    // One letter for the page and the index in base 36, which stays a single character up to 35:
    // ImT_Z01_1 with index 30 gives "bu".
    static QString textOf(const char *array, int i) {
        return QString(QChar(u'a' + QString::fromUtf8(array).right(1).toInt())) + QString::number(i, 36);
    }

    // Reads the first row without testing for the end, so the query must be one that yields a row
    // even over an empty table, as COUNT(*) does.
    long count(const QString &sql) {
        Database db;
        EXPECT_TRUE(DB_Open(db, dbPath));
        const long n = long(Nz_Num(db.OpenRecordset(sql).Value(0)));
        db.Close();
        return n;
    }
    // Table and field names are put into the SQL text because only values can be bound. A missing
    // case gives an empty QVariant, for which isNull is true just as for a NULL field.
    QVariant field(const char *table, const char *name, const CaseKey &key) {
        Database db;
        EXPECT_TRUE(DB_Open(db, dbPath));
        Recordset rs = db.OpenRecordset(U("SELECT %1 FROM %2 WHERE 管理１ = ? AND 管理２ = ?").arg(U(name), U(table)),
                                        RecordsetType::Snapshot, {key.kanri1, key.kanri2});
        const QVariant v = rs.IsEOF() ? QVariant() : rs.Value(0);
        db.Close();
        return v;
    }
    double value(int page, int no, const CaseKey &key) {
        Database db;
        EXPECT_TRUE(DB_Open(db, dbPath));
        Recordset rs =
            db.OpenRecordset(U("SELECT 値 FROM 造成２ WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = ? AND 値番号 = ?"),
                             RecordsetType::Snapshot, {key.kanri1, key.kanri2, page, no});
        // -1 stands for a missing row, which keeps it apart from a stored 0 or NULL; both of those
        // come out as 0.
        const double v = rs.IsEOF() ? -1 : Nz_Num(rs.Value(0));
        db.Close();
        return v;
    }
    // The buffer is deliberately not cleared here: defaults seen after a read, such as the 100 of
    // a time correction without a row, have to come from ReadCaseCard itself.
    CardBuffer read(const CaseKey &key) {
        CardBuffer card;
        Database db;
        EXPECT_TRUE(DB_Open(db, dbPath));
        ReadCaseCard(db, DevelopmentCardKind(), key, card);
        db.Close();
        return card;
    }
    // Goes to the store directly and not through the session, so nothing is recalculated and page
    // 5's time correction is not copied to page 1. The made-up, inconsistent values of fullCard
    // reach the file as they are. A failed assertion leaves only this helper; the calling test
    // runs on.
    void save(const CaseKey &key, const CardBuffer &card) {
        ASSERT_EQ(SaveCaseCard(dbPath, DevelopmentCardKind(), key, card), CaseSaveResult::Saved);
    }
    static void showKey(CardBuffer &card, const CaseKey &key) {
        card.setText("ImT_Z01_1", 0, key.kanri1);
        card.setNumber("ImN_Z01_1", 0, key.kanri2);
    }

    QString dbPath;
};

TEST_F(DevelopmentCardTest, ClearEmptiesEverythingButTheKeyAndTheCaptions) {
    CardBuffer card = fullCard();
    showKey(card, {U("K"), 4});
    card.setText("LabelTop", 0, U("K－4"));
    card.setText("Label_KYouseki_Z01_3", 0, U("容積"));
    card.setFormat({"ImT_Z01_1", 30}, U("9"));
    card.setFormat({"ImT_Z01_2", 3}, U("9"));
    card.setEnabled({"ImN_Z01_1", 31}, false);
    card.setCell(kGrid[0], 1, 13, U("合計"));
    card.setCell(kGrid[1], 1, 0, U("項目"));
    card.setCell(kGrid[2], 1, 8, U("計"));

    ClearDevelopmentCard(card);
    // A second clear must change nothing, which would fail if clearing depended on what the card
    // held before.
    const auto once = card.values();
    ClearDevelopmentCard(card);
    EXPECT_EQ(card.values(), once);

    EXPECT_EQ(card.text("ImT_Z01_1", 0), U("K"));
    EXPECT_EQ(card.number("ImN_Z01_1", 0), 4);
    EXPECT_EQ(card.text("LabelTop", 0), QString());
    EXPECT_EQ(card.text("Label_KYouseki_Z01_3", 0), QString());
    // Clearing resets values, not the lock: an input closed before stays closed.
    EXPECT_FALSE(card.enabled({"ImN_Z01_1", 31}));
    for (const Inputs &in : kNumbers)
        for (int i = in.first; i <= in.last; ++i) {
            // Indexes 3, 8 and 13 of page 5 are time corrections. They are percentages, so the
            // neutral value is 100, while 0 has a meaning of its own: no correction given on page
            // 5.
            const bool timeCorrection = QLatin1String(in.array) == QLatin1String("ImN_Z01_5") && i % 5 == 3;
            EXPECT_EQ(card.number(in.array, i), timeCorrection ? 100 : 0) << in.array << i;
        }
    for (const Inputs &in : kTexts)
        for (int i = in.first; i <= in.last; ++i)
            EXPECT_EQ(card.text(in.array, i), QString()) << in.array << i;
    EXPECT_EQ(card.format({"ImT_Z01_2", 3}), U("Ｚ"));
    EXPECT_EQ(card.format({"ImT_Z01_1", 30}), U("9")); // the postcode keeps its format
    EXPECT_EQ(card.number("SSOption_Z01_1", 2), 1);
    EXPECT_EQ(card.number("SSOption_Z01_1", 3), 0);
    EXPECT_EQ(card.number("SSCheck_Z01_2", 0), 0);
    EXPECT_EQ(card.code(30, 1), 0);
    // Column 1 is expected empty only in the item rows; in the rows below it holds captions,
    // checked after the loop together with the heading in row 0.
    for (int g = 0; g < 3; ++g)
        for (int row = 1; row <= kLastRow[g]; ++row)
            for (int col = row <= kItemRows[g] ? 1 : 2; col <= 3; ++col)
                EXPECT_EQ(card.cell(kGrid[g], col, row), QString()) << g << row << col;
    EXPECT_EQ(card.cell(kGrid[0], 1, 13), U("合計"));
    EXPECT_EQ(card.cell(kGrid[1], 1, 0), U("項目"));
    EXPECT_EQ(card.cell(kGrid[2], 1, 8), U("計"));
}

// Every input of the card is stored in a place of its own and comes back; saving again edits the same rows.
TEST_F(DevelopmentCardTest, AFullCardRoundTrips) {
    const CaseKey key{U("造成Ａ"), 7};
    CardBuffer card = fullCard();
    save(key, card);

    // 104 numbers of the five pages plus two amounts for each grid row: (14 + 13 + 9) × 2 = 72.
    EXPECT_EQ(count(U("SELECT COUNT(*) FROM 造成２")), 176);
    EXPECT_EQ(count(U("SELECT COUNT(*) FROM 造成３")), 81);
    struct PageRows {
        int page, first, last, rows;
    };
    // Grid cells share page 4 with its plain numbers and are numbered (grid + 1) × 1000 + row × 10
    // + column. 1143 is thus grid 0, row 14, column 3, and the first grid has 14 × 2 = 28 rows
    // between 1012 and 1143. The plain numbers end at 15, far below the first cell.
    for (const PageRows &p : {PageRows{1, 1, 45, 45}, PageRows{2, 0, 8, 9}, PageRows{3, 0, 16, 17},
                              PageRows{4, 0, 15, 16}, PageRows{4, 1012, 1143, 28}, PageRows{4, 2012, 2133, 26},
                              PageRows{4, 3012, 3093, 18}, PageRows{5, 0, 16, 17}}) {
        SCOPED_TRACE(p.first);
        EXPECT_EQ(count(U("SELECT COUNT(*) FROM 造成２ WHERE 頁番号 = %1 AND 値番号 BETWEEN %2 AND %3")
                            .arg(p.page)
                            .arg(p.first)
                            .arg(p.last)),
                  p.rows);
    }
    EXPECT_EQ(value(4, 2133, key), 1000 + 130 + 3 + 0.25);
    EXPECT_EQ(value(1, 31, key), 131.5);
    // fullCard did set this code, but text 0 of page 1 is the key and has no code to store.
    EXPECT_EQ(count(U("SELECT COUNT(*) FROM 造成３ WHERE 頁番号 = 1 AND 値番号 = 0")), 0);

    // Every field of the header and correction rows is written.
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, dbPath));
        // Every input holds a value, so a NULL here means a column that no input of the card is
        // written to.
        for (const char *table : {"造成１", "造成補正"}) {
            Recordset rs = db.OpenRecordset(U("SELECT * FROM ") + U(table));
            ASSERT_FALSE(rs.IsEOF());
            for (int i = 0; i < rs.FieldCount(); ++i)
                EXPECT_FALSE(rs.Value(i).isNull()) << table << " " << rs.Field(i).name.toStdString();
        }
        db.Close();
    }
    // A few fields by name, as other readers of the file find them.
    EXPECT_EQ(field("造成１", "眺望景観等", key).toString(), textOf("ImT_Z01_2", 17));
    EXPECT_EQ(field("造成１", "地域地区４", key).toString(), textOf("ImT_Z01_3", 20));
    EXPECT_EQ(field("造成１", "郵便番号", key).toString(), textOf("ImT_Z01_1", 30));
    EXPECT_EQ(field("造成１", "付帯項目７", key).toString(), U("項目2-7"));
    EXPECT_EQ(field("造成１", "事例区分公開", key).toInt(), 9);
    EXPECT_EQ(field("造成１", "街路接面道路", key).toInt(), 1);
    EXPECT_EQ(field("造成補正", "付帯標準内容３", key).toString(), textOf("ImT_Z01_4", 5));

    CardBuffer back = read(key);
    EXPECT_EQ(back.text("ImT_Z01_1", 0), key.kanri1);
    EXPECT_EQ(back.number("ImN_Z01_1", 0), key.kanri2);
    // Compared as text because the type may change on the way through the file: a cell is set as a
    // string but stored as a number.
    for (const auto &[address, v] : card.values())
        EXPECT_EQ(back.value(address).toString(), v.toString())
            << address.array.toStdString() << " " << address.index << " " << address.row;
    // Codes are checked over the stored ranges only, since the further ones set by fullCard have
    // no row to come back from.
    for (int page = 1; page <= 3; ++page)
        for (int i = page == 1 ? 1 : 0; i <= (page == 1 ? 30 : page == 2 ? 25 : 24); ++i)
            EXPECT_EQ(back.code(i, page), page * 100 + i) << page << " " << i;

    // A number set to 0 and a cell emptied after the first save. Both must be written as 0 over
    // the old values: leaving them out would keep the old amounts, and deleting the rows would
    // lower the count.
    card.setNumber("ImN_Z01_5", 16, 0);
    card.setCell(kGrid[2], 3, 9, QString());
    save(key, card);
    EXPECT_EQ(count(U("SELECT COUNT(*) FROM 造成２")), 176);
    EXPECT_EQ(value(5, 16, key), 0);
    EXPECT_EQ(value(4, 3093, key), 0);
}

// Stored values that the card cannot show as they are, and rows that are missing.
TEST_F(DevelopmentCardTest, UnusualStoredValuesLoadAndSaveBack) {
    struct Case {
        QVariant publicClass, frontage;
        int shownPublic, shownPrivate, ticked; // what the card shows
        int savedClass, savedFrontage;
    };
    // Only 9 selects the private option, and NULL or 0 the public one. Any other class selects
    // neither and is saved as 0, so a stored 2 does not survive a save. The box is ticked by
    // exactly 1: -1 and 2 show unticked and are saved as 0.
    const Case cases[] = {
        {QVariant(), QVariant(), 1, 0, 0, 0, 0},
        {0, 1, 1, 0, 1, 0, 1},
        {9, 0, 0, 1, 0, 9, 0},
        {1, -1, 0, 0, 0, 0, 0},
        {2, 2, 0, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.publicClass.toString().toStdString() + "/" + c.frontage.toString().toStdString());
        const CaseKey key{U("A"), 1};
        {
            Database db;
            ASSERT_TRUE(DB_Open(db, dbPath));
            // The save at the end of the previous pass left a full A-1, which would collide with
            // the insert and fill the rows this test needs missing.
            db.Execute(U("DELETE FROM 造成１"));
            db.Execute(U("DELETE FROM 造成２"));
            db.Execute(U("INSERT INTO 造成１ (管理１, 管理２, 事例区分公開, 街路接面道路, 直接項目１, 間接項目２) "
                         "VALUES (?, ?, ?, ?, '杭打ち  ', NULL)"),
                       {key.kanri1, key.kanri2, c.publicClass, c.frontage});
            // The cell numbers are grid 0, row 1: 1012 is column 2 and 1013 is column 3. The rest
            // of 造成２ stays empty on purpose.
            for (const char *row : {"4, 1012, 0", "4, 1013, 250.5", "5, 0, NULL"})
                db.Execute(U("INSERT INTO 造成２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, %1)").arg(U(row)),
                           {key.kanri1, key.kanri2});
            db.Close();
        }
        CardBuffer card = read(key);
        EXPECT_EQ(card.number("SSOption_Z01_1", 2), c.shownPublic);
        EXPECT_EQ(card.number("SSOption_Z01_1", 3), c.shownPrivate);
        EXPECT_EQ(card.number("SSCheck_Z01_2", 0), c.ticked);
        // The trailing spaces stored with the item name are cut off on loading.
        EXPECT_EQ(card.cell(kGrid[0], 1, 1), U("杭打ち"));
        EXPECT_EQ(card.cell(kGrid[1], 1, 2), QString());
        EXPECT_EQ(card.cell(kGrid[0], 2, 1), QString()); // 0 shows as an empty cell
        EXPECT_EQ(card.cell(kGrid[0], 3, 1), U("250.5"));
        // Missing rows leave the cleared state: the time corrections show 100.
        EXPECT_EQ(card.number("ImN_Z01_5", 0), 0);
        EXPECT_EQ(card.number("ImN_Z01_5", 3), 100);
        EXPECT_EQ(card.number("ImN_Z01_5", 8), 100);
        EXPECT_EQ(card.number("ImN_Z01_1", 31), 0);

        save(key, card);
        EXPECT_EQ(field("造成１", "事例区分公開", key).toInt(), c.savedClass);
        EXPECT_EQ(field("造成１", "街路接面道路", key).toInt(), c.savedFrontage);
        // The cell that showed as empty goes back as 0, and the time correction 13, which had no
        // row, gets one holding the 100 the card showed. Saving thus fills in the missing rows.
        EXPECT_EQ(value(4, 1012, key), 0);
        EXPECT_EQ(value(5, 13, key), 100);
    }
}

// The load shows the stored derived values; page 1's time correction is open only while page 5's is 0.
TEST_F(DevelopmentCardTest, LoadShowsStoredValuesAndLocksTheTimeCorrection) {
    CardBuffer stored = fullCard();
    stored.setNumber("ImN_Z01_5", 3, 95);
    save({U("A"), 1}, stored);
    stored.setNumber("ImN_Z01_5", 3, 0);
    save({U("A"), 2}, stored);

    CaseCardSession &s = developmentCardSession();
    int recalcs = 0;
    // Counts the calls, since a load that recalculated would replace the stored results with its
    // own.
    s.recalc = [&](CardBuffer &, bool) { ++recalcs; };
    s.cardState = 1;
    CardBuffer card;
    ClearDevelopmentCard(card);
    showKey(card, {U("A"), 1});
    s.Load(card);
    EXPECT_EQ(recalcs, 0);
    // 403.5 does not follow from the other inputs, so it can only be the stored value.
    EXPECT_EQ(card.number("ImN_Z01_4", 3), numberOf("ImN_Z01_4", 3));
    EXPECT_FALSE(card.enabled({"ImN_Z01_1", 31}));
    EXPECT_EQ(s.loading, 0);

    showKey(card, {U("A"), 2});
    s.Load(card);
    // The first load left this input closed, so the load has to open it again as well as close it.
    EXPECT_TRUE(card.enabled({"ImN_Z01_1", 31}));
}

// A save with page 5's time correction set stores it as page 1's and the values recomputed from it, batch
// saves included.
TEST_F(DevelopmentCardTest, SaveTakesTheTimeCorrectionOfPage5) {
    struct Case {
        int batch;
        double page5, page1, stored31, stored33;
    };
    // In the first case page 5's 95 replaces the 100 and the price becomes 1000 × 95 / 100 = 950.
    // With 0 on page 5 the 102 stays, yet an ordinary save still recalculates, giving 1020. A
    // batch save recalculates only when it takes over page 5's value: 90 gives 900, while in the
    // last case the price stays at the 0 it was cleared to.
    const Case cases[] = {{0, 95, 100, 95, 950}, {0, 0, 102, 102, 1020}, {1, 90, 100, 90, 900}, {1, 0, 97, 97, 0}};
    CaseCardSession &s = developmentCardSession();
    // A stand-in for the card's calculation: the price after correction is price × time correction.
    s.recalc = [](CardBuffer &card, bool) {
        card.setNumber("ImN_Z01_1", 33, card.number("ImN_Z01_1", 30) * card.number("ImN_Z01_1", 31) / 100);
    };
    double no = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(no);
        workFile().gvBatchMode = c.batch;
        s.mdbPath = dbPath;
        // A new number for each pass, so no save meets an existing case and the overwrite question
        // of a batch run stays out of this test.
        s.current = {U("A"), ++no};
        CardBuffer card;
        ClearDevelopmentCard(card);
        card.setNumber("ImN_Z01_1", 30, 1000);
        card.setNumber("ImN_Z01_1", 31, c.page1);
        card.setNumber("ImN_Z01_5", 3, c.page5);
        ASSERT_EQ(s.Save(card), CaseSaveResult::Saved);
        EXPECT_EQ(value(1, 31, s.current), c.stored31);
        EXPECT_EQ(value(1, 33, s.current), c.stored33);
        EXPECT_EQ(value(5, 3, s.current), c.page5);
    }
    workFile().gvBatchMode = 0;
}

// A key without a case: one line, Yes keeps the whole card under the new key, No clears it, Cancel goes back.
TEST_F(DevelopmentCardTest, KeyWithoutACase) {
    CardBuffer stored = fullCard();
    stored.setNumber("ImN_Z01_5", 3, 0); // the saves before the loads keep the card as it is
    save({U("A"), 1}, stored);
    CaseCardSession &s = developmentCardSession();
    s.recalc = nullptr; // the answers, not the card's calculation before each save
    CardBuffer card;
    ClearDevelopmentCard(card);
    showKey(card, {U("A"), 1});
    s.Load(card);
    ASSERT_EQ(card.text("ImT_Z01_1", 2), textOf("ImT_Z01_1", 2));
    // Taken after the load, so that it includes the heading; Cancel has to bring back exactly this
    // state, the old key among it.
    const auto shown = card.values();
    {
        MsgBoxResponder r;
        r.answer(vbCancel, U("B－2のデータは存在しません！　このデータを編集しますか？"));
        showKey(card, {U("B"), 2});
        s.Load(card);
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(s.current, (CaseKey{U("A"), 1}));
        EXPECT_EQ(card.values(), shown);
    }
    {
        MsgBoxResponder r;
        r.answer(vbYes);
        showKey(card, {U("B"), 2});
        s.Load(card);
        EXPECT_EQ(s.current, (CaseKey{U("B"), 2}));
        const CardAddress keyText{U("ImT_Z01_1"), 0}, keyNumber{U("ImN_Z01_1"), 0}, heading{U("LabelTop"), 0};
        for (const auto &[address, v] : shown)
            if (!(address == keyText) && !(address == keyNumber) && !(address == heading))
                EXPECT_EQ(card.value(address), v) << address.array.toStdString() << " " << address.index;
        EXPECT_EQ(card.code(30, 1), 130);
        // Yes only moves the card to the new key. Nothing is written until the next save.
        EXPECT_EQ(count(U("SELECT COUNT(*) FROM 造成１")), 1);
    }
    // The next load saves the shown card under the new key first: the case now exists twice.
    showKey(card, {U("A"), 1});
    // The card already shows A-1 at this point, so the save that comes first must go by the
    // session's current key, B-2. Going by the shown key would write B-2's card over A-1.
    s.Load(card);
    EXPECT_EQ(count(U("SELECT COUNT(*) FROM 造成１")), 2);
    EXPECT_EQ(field("造成補正", "造成標準内容１", {U("B"), 2}).toString(), textOf("ImT_Z01_4", 0));
    EXPECT_EQ(count(U("SELECT COUNT(*) FROM 造成２ WHERE 管理１ = 'B'")), 176);
    {
        MsgBoxResponder r;
        r.answer(vbNo);
        showKey(card, {U("C"), 0});
        s.Load(card);
        EXPECT_EQ(card.text("ImT_Z01_1", 0), U("C"));
        EXPECT_EQ(card.text("ImT_Z01_1", 2), QString());
        EXPECT_EQ(card.number("ImN_Z01_5", 3), 100);
        EXPECT_EQ(count(U("SELECT COUNT(*) FROM 造成１")), 2);
    }
}

// While the sibling system's files are in use the load reads its fixed file; the save still writes the work
// folder's.
TEST_F(DevelopmentCardTest, SiblingFileWhileItsFormatIsSet) {
    const QString sibling = U("/PELMAR_V1/CRD/CRD_Z01.MDB");
    // The path is absolute and lies outside the test's own folder, so a file found there would be
    // read and upset the checks below.
    if (QFileInfo::exists(sibling))
        GTEST_SKIP() << "this machine has a sibling file";
    save({U("A"), 1}, fullCard());
    caseStore().giCaseFileFormat = 1;
    CaseCardSession &s = developmentCardSession();
    s.cardState = 1;
    CardBuffer card;
    ClearDevelopmentCard(card);
    showKey(card, {U("A"), 1});
    s.Load(card); // no such file: nothing happens, no message
    EXPECT_EQ(s.mdbPath, sibling);
    // A-1 does exist in the work folder with a text in this field; an empty field shows that the
    // load did not fall back to that file. The current key moves to A-1 all the same, which is
    // what lets the save below find its case.
    EXPECT_EQ(card.text("ImT_Z01_1", 2), QString());
    EXPECT_EQ(s.current, (CaseKey{U("A"), 1}));

    card.setText("ImT_Z01_1", 2, U("新"));
    EXPECT_EQ(s.Save(card), CaseSaveResult::Saved);
    EXPECT_EQ(s.mdbPath, dbPath);
    EXPECT_EQ(field("造成１", "事例番号", {U("A"), 1}).toString(), U("新"));
}

// The folder standing for the sibling system's drive root is a setting of the program folder.
TEST_F(DevelopmentCardTest, SiblingRootFolderComesFromTheSetting) {
    caseStore().giCaseFileFormat = 1;
    CaseCardSession &s = developmentCardSession();
    CardBuffer card;
    ClearDevelopmentCard(card);
    showKey(card, {U("A"), 1});
    // With or without a closing slash the folder must give the same path, with a single slash at
    // the join.
    for (const QString &setting : {path("Sibling"), path("Sibling") + u'/'}) {
        ASSERT_NE(WriteIni(U("SiblingSystem"), U("RootFolder"), QString(), setting), 0);
        s.cardState = 1;
        s.Load(card); // no such file: nothing happens
        EXPECT_EQ(s.mdbPath, path("Sibling") + U("/PELMAR_V1/CRD/CRD_Z01.MDB")) << setting.toStdString();
    }
}

// A file of an older layout gets the postcode fields at the first load; the case loads them empty.
TEST_F(DevelopmentCardTest, OlderFileWithoutPostcodeFields) {
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, dbPath));
        // The definition has to be fetched before the table is dropped; the table is then rebuilt
        // from it without the two fields.
        TableDef def = db.GetTableDef(U("造成１"));
        std::erase_if(def.fields, [](const FieldDef &f) { return f.name == U("郵便検索") || f.name == U("郵便番号"); });
        db.DeleteTableDef(def.name);
        db.CreateTableDef(def);
        db.Execute(U("INSERT INTO 造成１ (管理１, 管理２, 所在地番) VALUES ('A', 1, '一丁目')"));
        db.Close();
    }
    CaseCardSession &s = developmentCardSession();
    s.cardState = 1;
    CardBuffer card;
    ClearDevelopmentCard(card);
    // Put in before the load so that an empty field afterwards proves it was cleared and not
    // merely never filled.
    card.setText("ImT_Z01_1", 30, U("1000001"));
    showKey(card, {U("A"), 1});
    s.Load(card);
    EXPECT_EQ(card.text("ImT_Z01_1", 6), U("一丁目"));
    EXPECT_EQ(card.text("ImT_Z01_1", 30), QString());
    // The query names the column, so it also shows that the load has added it to the table.
    EXPECT_TRUE(field("造成１", "郵便番号", {U("A"), 1}).isNull());

    card.setText("ImT_Z01_1", 30, U("1000001"));
    ASSERT_EQ(s.Save(card), CaseSaveResult::Saved);
    EXPECT_EQ(field("造成１", "郵便番号", {U("A"), 1}).toString(), U("1000001"));
}

// Steps through the cases, the drawings of a found case only, a file that cannot be opened, and a batch run
// whose earlier answer settles an existing case.
TEST_F(DevelopmentCardTest, StepsDrawingsAnUnreadableFileAndTheBatchAnswers) {
    for (double n : {1.0, 2.0, 3.0}) {
        CardBuffer stored;
        ClearDevelopmentCard(stored);
        stored.setText("ImT_Z01_1", 6, QString::number(n));
        save({U("A"), n}, stored);
    }
    CaseCardSession &s = developmentCardSession();
    s.cardState = 1;
    CardBuffer card;
    ClearDevelopmentCard(card);
    struct Step {
        CaseKey from;
        int direction;
        const char *message;
        // Direction 1 goes back and 2 goes forward. At either end the card stays on its case and a
        // message appears. From a key without a case there is no message: forward from B-0, behind
        // all cases, shows the last one, while back from it shows the first, A-1, and not the
        // nearest.
        double shown;
    } steps[] = {
        {{U("A"), 1}, 1, "最初のデータです。", 1}, {{U("A"), 3}, 2, "最後のデータです。", 3},
        {{U("A"), 1}, 2, nullptr, 2},            {{U("B"), 0}, 2, nullptr, 3},
        {{U(" "), 0}, 2, nullptr, 1},            {{U("B"), 0}, 1, nullptr, 1},
    };
    for (const Step &st : steps) {
        SCOPED_TRACE(st.from.kanri1.toStdString() + std::to_string(st.from.kanri2) + "/" +
                     std::to_string(st.direction));
        MsgBoxResponder r;
        if (st.message)
            r.answer(vbOK, U(st.message));
        showKey(card, st.from);
        s.Load(card, {.direction = st.direction});
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(r.calls().size(), st.message ? 1u : 0u);
        EXPECT_EQ(card.text("ImT_Z01_1", 6), QString::number(st.shown));
        EXPECT_EQ(s.current, (CaseKey{U("A"), st.shown}));
    }

    // The drawings are looked up for a found case only (the boxes are emptied first), not after Yes or No.
    for (int answer : {0, int(vbYes), int(vbNo)}) {
        SCOPED_TRACE(answer);
        MsgBoxResponder r;
        if (answer)
            r.answer(answer);
        // Shown beforehand so that a hidden box afterwards reveals that the drawings were looked
        // up. The 0 among the answers means that the case exists and no question is expected.
        card.setVisible({U("sspPic"), 0}, true);
        showKey(card, answer ? CaseKey{U("C"), 9} : CaseKey{U("A"), 2});
        s.Load(card, {.showPictures = true});
        EXPECT_EQ(card.visible({U("sspPic"), 0}), answer != 0);
    }

    // A batch run that answered すべて上書き or 中止 earlier asks no more: 中止 leaves the case and the card alone,
    // page 1's time correction included.
    workFile().gvBatchMode = 1;
    s.mdbPath = dbPath;
    s.current = {U("A"), 2};
    int asked = 0;
    // Counts the questions; the count must still be 0 at the end, because an earlier answer in
    // overwriteAnswer decides instead: 3 skips the existing case and 2 overwrites it.
    s.askOverwrite = [&](const QString &) { return ++asked, 1; };
    card.setText("ImT_Z01_1", 6, U("上書き"));
    card.setNumber("ImN_Z01_5", 3, 90);
    card.setNumber("ImN_Z01_1", 31, 100);
    s.overwriteAnswer = 3;
    EXPECT_EQ(s.Save(card), CaseSaveResult::Skipped);
    // Page 5 holds 90, so an unchanged 100 shows that the skip is decided before the time
    // correction is copied. The same card saved with answer 2 stores 90 on page 1.
    EXPECT_EQ(card.number("ImN_Z01_1", 31), 100);
    EXPECT_EQ(read({U("A"), 2}).text("ImT_Z01_1", 6), U("2"));
    s.overwriteAnswer = 2;
    EXPECT_EQ(s.Save(card), CaseSaveResult::Saved);
    EXPECT_EQ(read({U("A"), 2}).text("ImT_Z01_1", 6), U("上書き"));
    EXPECT_EQ(value(1, 31, {U("A"), 2}), 90);
    EXPECT_EQ(asked, 0);
    // The function refers to the local counter and must not outlive this test.
    s.askOverwrite = nullptr;
    s.overwriteAnswer = 0;
    workFile().gvBatchMode = 0;

    // A file the opener cannot read: the error box naming it, then nothing; the card is neither asked about nor
    // cleared, and its handlers work again.
    {
        // The inner block closes the file, so the text is on disk before Load tries to open it.
        QFile f(dbPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("not a database");
    }
    MsgBoxResponder r;
    r.answer(vbOK, U("SI_Z01.MDB"));
    showKey(card, {U("A"), 1});
    // The failure to open must end in the message box and not reach the caller as an exception.
    EXPECT_NO_THROW(s.Load(card));
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(r.calls().size(), 1u);
    EXPECT_EQ(card.text("ImT_Z01_1", 6), U("上書き"));
    EXPECT_EQ(s.loading, 0);
    // As with a missing file, the current key has already moved to A-1, although the card still
    // shows the text saved for A-2.
    EXPECT_EQ(s.current, (CaseKey{U("A"), 1}));
    s.cardState = 0;
}

} // namespace development_card_test
