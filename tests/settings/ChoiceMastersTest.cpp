/*
 * Exercises choice masters from file creation through lookup, list filling, single-row writing and
 * the splitting of a list entry. The fixture directs the master folder into the test environment,
 * and makeMaster builds a full hundred-row file there. Results travel two ways: as return values,
 * and through the shared mstLookup() and pickList() records that the calls overwrite. Several
 * tests therefore load those records or the fake windows with stale values first, so that a missed
 * reset shows up.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "common/PickList.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "settings/MasterListSupport.h"
#include "storage/MasterDbs.h"
#include "support/FakePickList.h"
#include "support/TestEnv.h"

using namespace doza;
using doza::test::ColumnValues;
using doza::test::FakeListBox;
using doza::test::FakePickList;
using doza::test::InsertRows;

namespace {

const QString kInsert = QStringLiteral("INSERT INTO 主テーブル (行番号, 項目, 項目２) VALUES (?, ?, ?)");

class ChoiceMasters : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszLotMasterPath = path("MST_SI");
        QDir().mkpath(folders().gszLotMasterPath);
    }
    // Master n as the editor leaves it: rows 1 to 100, text only where given.
    QString makeMaster(int n, const std::map<int, std::pair<QString, QString>> &items) {
        const QString file = EnsureLotMaster(n);
        std::vector<QVariantList> rows;
        for (int i = 1; i <= 100; ++i) {
            const auto it = items.find(i);
            // A row absent from the map is still stored, with null text in both columns. With one
            // item given for row 3, the file holds 100 rows and 99 of them have no text.
            rows.push_back({double(i), it == items.end() ? QString() : it->second.first,
                            it == items.end() ? QString() : it->second.second});
        }
        InsertRows(file, kInsert, rows);
        return file;
    }
};

TEST_F(ChoiceMasters, TheListOfMastersIsFixed) {
    // ASSERT stops the test here on null, since the next line dereferences the result.
    ASSERT_NE(LotMasterList(1), nullptr);
    EXPECT_STREQ(LotMasterList(1)->name, "標準宅地番号");
    EXPECT_EQ(LotMasterList(3)->bytes, 80);
    EXPECT_STREQ(LotMasterList(44)->name, "課税用途区分");
    EXPECT_STREQ(LotMasterList(59)->name, "(農)農用地区域");
    // Numbers 1 and 59 are both found, while their outer neighbours 0 and 60 give null instead of
    // an entry.
    EXPECT_EQ(LotMasterList(0), nullptr);
    EXPECT_EQ(LotMasterList(60), nullptr);
    // The two pairs pin both edges of the kana range: it starts at 11 and ends with 16.
    EXPECT_FALSE(LotMasterHasKana(10));
    EXPECT_TRUE(LotMasterHasKana(11));
    EXPECT_TRUE(LotMasterHasKana(16));
    EXPECT_FALSE(LotMasterHasKana(17));
}

TEST_F(ChoiceMasters, EnsureMakesTheFileAndNamesItForTheEditor) {
    const QString file = EnsureLotMaster(7);
    EXPECT_EQ(file, path("MST_SI/simt_007.MDB"));
    EXPECT_TRUE(QFile::exists(file));
    // The path is also left in the shared pick list record, so the call has an effect beyond its
    // return value.
    EXPECT_EQ(pickList().gszMdbPath, file);
    // An existing file in another letter case is found, not made again.
    QFile::rename(file, path("MST_SI/SIMT_007.mdb"));
    // The returned path uses the spelling found on disk, not the default one.
    EXPECT_EQ(EnsureLotMaster(7), path("MST_SI/SIMT_007.mdb"));
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(ChoiceMasters, LookupGivesTheTrimmedItemOfARow) {
    const QString file = makeMaster(5, {{3, {QStringLiteral(" 舗装 "), QString()}}, {4, {QStringLiteral("   "), {}}}});
    struct Case {
        double row;
        const char *item;
        double code;
    } cases[] = {
        {3, "舗装", 3}, // trimmed
        {4, "", 0},     // a blank item counts as none
        {5, "", 0},     // an empty row
        {101, "", 0},   // no such row
    };
    for (const Case &c : cases) {
        // The stale pair proves that a lookup without a hit clears both parts. If it left them
        // alone, code 99 and "old" would survive as a false result.
        mstLookup() = {99, QStringLiteral("old")};
        EXPECT_EQ(LotMaster_Lookup(file, c.row), QString::fromUtf8(c.item)) << c.row;
        EXPECT_EQ(mstLookup().gdMstCode, c.code) << c.row;
        EXPECT_EQ(mstLookup().gszMstItem, QString::fromUtf8(c.item)) << c.row;
    }
    mstLookup() = {99, QStringLiteral("old")};
    // No file exists for this path, and the lookup still resets the shared pair just as a missing
    // row does.
    EXPECT_EQ(LotMaster_Lookup(path("MST_SI/simt_009.MDB"), 3), QString());
    EXPECT_EQ(mstLookup().gdMstCode, 0);
    EXPECT_EQ(mstLookup().gszMstItem, QString());
}

TEST_F(ChoiceMasters, PickListShowsTheRowsWithTextInRowOrder) {
    const QString file = makeMaster(4, {{7, {QStringLiteral("南 "), {}}}, {3, {QStringLiteral("北"), {}}}});
    InsertRows(file, kInsert, {{1234.0, QStringLiteral("東"), QString()}});
    FakePickList window;
    LotMaster_FillList(window, file);

    // The row number takes three characters: 3 is padded to "  3", and 1234 keeps only "234". The
    // 98 rows without text are left out. Unlike a lookup, the list keeps the trailing space of "南
    // ".
    EXPECT_EQ(window.lines,
              QStringList({QStringLiteral("  3|北"), QStringLiteral("  7|南 "), QStringLiteral("234|東")}));
    EXPECT_EQ(window.caption, QStringLiteral("固定マスタ － [simt_004]"));
    EXPECT_EQ(window.background, kChoiceListBackColor);
    EXPECT_EQ(window.enables, 1);
    EXPECT_TRUE(window.fillterPanel); // every master made here has the kana field
    EXPECT_FALSE(window.hidden);
    EXPECT_EQ(pickList().giPickListMasterKind, 1);
    EXPECT_EQ(pickList().gszPickListFile, file);
    EXPECT_EQ(pickList().gszPickListNo, QStringLiteral("4"));

    // The entry of a long row number splits back to its last three digits.
    EXPECT_EQ(SplitListItem(window.lines[2]), QStringLiteral("東"));
    EXPECT_EQ(mstLookup().gdMstCode, 234);
}

TEST_F(ChoiceMasters, KanaMastersFilterThePickListByALiteralPrefix) {
    const QString file = makeMaster(12, {{1, {QStringLiteral("天神"), QStringLiteral("ﾃﾝｼﾞﾝ")}},
                                         {2, {QStringLiteral("博多"), QStringLiteral("ﾊｶﾀ")}},
                                         {3, {QStringLiteral("天神南"), QStringLiteral("ﾃﾝｼﾞﾝﾐﾅﾐ")}},
                                         {4, {QStringLiteral("星"), QStringLiteral("*ﾎｼ")}}});
    // The filter is compared with the start of the kana, so "ｶ" finds nothing although "ﾊｶﾀ"
    // contains it. Read as a wildcard, "*" would list all four rows instead of only row 4, whose
    // kana begins with that character.
    struct Case {
        const char *filter;
        QStringList expected;
    } cases[] = {
        {"ﾃﾝｼﾞﾝ", {QStringLiteral("  1|天神"), QStringLiteral("  3|天神南")}},
        {"テンジンミ", {QStringLiteral("  3|天神南")}}, // width does not matter
        {"*", {QStringLiteral("  4|星")}},              // taken as written, not as a pattern
        {"ｶ", {}},
        {"",
         {QStringLiteral("  1|天神"), QStringLiteral("  2|博多"), QStringLiteral("  3|天神南"),
          QStringLiteral("  4|星")}},
    };
    for (const Case &c : cases) {
        // A fresh window is needed for each case, because filling clears the filter text and
        // leaves lines behind.
        FakePickList window;
        window.filterText = QString::fromUtf8(c.filter);
        LotMaster_FillList(window, file);
        EXPECT_EQ(window.lines, c.expected) << c.filter;
        EXPECT_TRUE(window.fillterPanel);
        EXPECT_TRUE(window.filterText.isEmpty()); // the window empties it once filled
        EXPECT_EQ(window.caption, QStringLiteral("固定マスタ － [simt_012]"));
    }
    // A screen's own list box is never filtered.
    FakeListBox box;
    // Filling a plain list box still updates the shared pick list record, here with master number
    // 12.
    LotMaster_FillList(box, file);
    EXPECT_EQ(box.lines.size(), 4);
    EXPECT_EQ(box.background, kChoiceListBackColor);
    EXPECT_EQ(pickList().gszPickListNo, QStringLiteral("12"));
}

TEST_F(ChoiceMasters, AMasterWithoutAKanaFieldListsEverythingWithoutAFilterPanel) {
    const QString file = path("MST_SI/simt_013.MDB");
    Database db;
    // The schema is written out by hand because makeMaster gives its files the kana column 項目２,
    // and this case needs a table without it.
    CreateMasterFileFromSchema(file, db,
                               QStringLiteral("table 主テーブル\n行番号 | Double | 0 |\n"
                                              "項目 | Text(255) | | allowed\nindex IDX1 | primary | 行番号\n"));
    InsertRows(file, QStringLiteral("INSERT INTO 主テーブル (行番号, 項目) VALUES (?, ?)"),
               {{2.0, QStringLiteral("中心")}, {1.0, QStringLiteral("駅前")}});
    FakePickList window;
    // No kana can match this filter, yet both rows must appear, because there is no field to
    // compare it with. They are inserted as 2, 1 and listed as 1, 2.
    window.filterText = QStringLiteral("ｴ");
    LotMaster_FillList(window, file);
    EXPECT_EQ(window.lines, QStringList({QStringLiteral("  1|駅前"), QStringLiteral("  2|中心")}));
    EXPECT_FALSE(window.fillterPanel);
}

TEST_F(ChoiceMasters, AMissingMasterHidesTheList) {
    const QString missing = path("MST_SI/simt_020.MDB");
    {
        // The inner block destroys this responder before the second one below is created, so the
        // two never overlap.
        MsgBoxResponder answers;
        answers.answer(vbOK, QStringLiteral("対象のファイルが存在しません！"));
        FakePickList window;
        // The old line must vanish; a hidden list that kept it could still hand out entries of
        // another master.
        window.lines << QStringLiteral("old");
        LotMaster_FillList(window, missing);
        EXPECT_TRUE(window.hidden);
        EXPECT_TRUE(window.lines.isEmpty());
        EXPECT_EQ(window.caption, QStringLiteral("固定マスタ"));
        EXPECT_EQ(MsgBoxIcon(answers.calls().at(0).buttons), vbExclamation);
    }
    MsgBoxResponder answers;
    answers.answer(vbOK, QStringLiteral("対象のファイルが存在しません！"));
    FakeListBox box;
    LotMaster_FillList(box, missing);
    EXPECT_TRUE(box.hidden);
    EXPECT_EQ(box.clears, 1);
    EXPECT_TRUE(answers.allAnswered());
}

TEST_F(ChoiceMasters, AddItemWritesOneRowAsGiven) {
    const QString file = makeMaster(39, {{2, {QStringLiteral("市長"), {}}}});
    int beeps = 0;
    // The handler captures the local counter by reference, so the old handler must be restored
    // before the function returns. The checks in between use EXPECT, which carries on after a
    // failure and still reaches that restore.
    const BeepHandler old = SetBeepHandler([&] { ++beeps; });

    EXPECT_TRUE(LotMaster_AddItem(file, 2, QStringLiteral(" 区長 ")));
    // Row 2 already exists and is overwritten, while row 250 is new. The total of 101 checked
    // below is the 100 rows from makeMaster plus this one.
    EXPECT_TRUE(LotMaster_AddItem(file, 250, QStringLiteral("知事")));
    EXPECT_EQ(beeps, 0);
    // Row number 0 and a missing file are both refused with false and one beep, which makes two
    // beeps in total.
    EXPECT_FALSE(LotMaster_AddItem(file, 0, QStringLiteral("無")));
    EXPECT_FALSE(LotMaster_AddItem(path("MST_SI/simt_038.MDB"), 1, QStringLiteral("無")));
    EXPECT_EQ(beeps, 2);
    SetBeepHandler(old);

    EXPECT_EQ(
        ColumnValues(file, QStringLiteral("SELECT 項目 FROM 主テーブル WHERE 行番号 IN (2, 250) ORDER BY 行番号")),
        QVariantList({QStringLiteral(" 区長 "), QStringLiteral("知事")}));
    EXPECT_EQ(ColumnValues(file, QStringLiteral("SELECT COUNT(*) FROM 主テーブル")).value(0).toInt(), 101);
    // A refused write must not create the master as a side effect.
    EXPECT_FALSE(QFile::exists(path("MST_SI/simt_038.MDB")));
}

TEST_F(ChoiceMasters, SplittingAnEntry) {
    struct Case {
        const char *entry;
        const char *item;
        double code;
    } cases[] = {
        {"  7|角地 ", "角地", 7},
        {"12345|区長", "区長", 12345}, // code lists use five characters
        {"abc|x", "x", 0},             // not a number before the bar
        {"  7|a|b", "a|b", 7},         // only the first bar splits
        {"角地", "", 0},               // no bar
        {"", "", 0},
    };
    // Without a bar nothing is taken as the item: "角地" gives an empty text and code 0, not "角地"
    // with no code. With a bar, the text after it is trimmed, so "角地 " loses its space.
    for (const Case &c : cases) {
        mstLookup() = {99, QStringLiteral("old")};
        EXPECT_EQ(SplitListItem(QString::fromUtf8(c.entry)), QString::fromUtf8(c.item)) << c.entry;
        EXPECT_EQ(mstLookup().gdMstCode, c.code) << c.entry;
        EXPECT_EQ(mstLookup().gszMstItem, QString::fromUtf8(c.item)) << c.entry;
    }
}

} // namespace
