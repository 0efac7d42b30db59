/*
 * Drives BulkAreaFactorInput through its two tabs and checks the lists, the factor grid and what
 * reaches the work file SI_HOSEI.MDB. Tab 0 extracts, sorts and edits the case list, whose title
 * values are stored cell by cell. Tab 1 shows one case at a time, and its item rows are stored
 * when that case is left, by choosing another one or by going back to tab 0. Most tests therefore
 * load the list first, then switch the tab, edit, and leave the case before they look at the
 * store.
 */
#include <gtest/gtest.h>

#include "BulkAreaFactorTestFixture.h"
#include "approach/ConditionStore.h"
#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/arealists/BulkAreaFactor.h"
#include "settings/DefaultInfo.h"
#include "platform/text/TextLiterals.h"

using namespace doza;
using doza::U;

namespace bulk_area_factor_test {

using C = BulkAreaFactorInput;

class BulkAreaFactorTest : public test::BulkAreaFactorEnv {
protected:
    void SetUp() override {
        BulkAreaFactorEnv::SetUp();
        // The settings and the default info are global, so a value set by one test, such as
        // AddEkiCases, would reach the next one without this reset.
        gtSettings() = SettingsRecord{};
        defaultInfo().gaSetteiPrefCode[0] = 13;
    }
    // Puts the globals back before the base class cleans up, in the reverse order of SetUp.
    void TearDown() override {
        gtSettings() = SettingsRecord{};
        defaultInfo().gaSetteiPrefCode[0] = 0;
        BulkAreaFactorEnv::TearDown();
    }
    // The four cases are chosen for their edge cases: they are out of key order, one name has an
    // apostrophe, one lot number ends in a space, and the last case has no key.
    void AddFourCases() {
        AddCases({{"B", 1, "東町", "5", "1住", "O'Neil", 12, 200, 0},
                  {"A", 2, "西町", "3", "商業", "鈴木", 13, 100, 0},
                  {"A", 1, "東町", "12 ", "1住", "O'Neil", 13, 101, 0},
                  {"", 0, "南町", "1", "1住", "鈴木", 13, 100, 0}});
    }
    // All cases listed, sorted by 管理番号.
    void LoadAll(C &in) {
        // RestoreSettings loads the option too, so it has to run before option is set to 1 for all
        // cases.
        in.RestoreSettings();
        in.option = 1;
        in.DATA_JIREI_LOAD();
    }
    // Joins both key columns of each row from top to bottom, as in A-1. The case without a key
    // reads -0.
    static QStringList Keys(const GridModel &g) {
        QStringList keys;
        for (int r = 1; r <= g.MaxRows(); ++r)
            keys << g.GetText(C::kKanri1, r) + u'-' + g.GetText(C::kKanri2, r);
        return keys;
    }
    // Finds a case again after its row has moved. The second key is compared as a number, not as
    // text. The result 0 means not found, as data rows start at 1.
    static int RowOf(const GridModel &g, const char *kanri1, double kanri2) {
        for (int r = 1; r <= g.MaxRows(); ++r)
            if (g.GetText(C::kKanri1, r) == U(kanri1) && Nz_Num(g.GetText(C::kKanri2, r)) == kanri2)
                return r;
        return 0;
    }
};

// No cases are added here, so there is no case file to read.
TEST_F(BulkAreaFactorTest, WithoutTheCaseFileBothListsStayEmpty) {
    C in;
    in.RestoreSettings();
    MsgBoxResponder r;
    r.answer(vbOK, U("取引事例マスタが存在しません!"));
    in.DATA_JIREI_LOAD();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(in.caseList.MaxRows(), 0);
    EXPECT_FALSE(QFileInfo::exists(LotFilePath(QStringLiteral("SI_HOSEI.MDB")))); // no title values loaded
}

TEST_F(BulkAreaFactorTest, ExtractionByAppraiserAndOfAllCases) {
    AddFourCases();
    C in;
    in.RestoreSettings();
    // Without saved settings the screen starts with these two choices.
    EXPECT_EQ(in.caseKind, U("取引事例"));
    EXPECT_EQ(in.sortOrder, U("管理番号順"));

    // A name with an apostrophe is a value like any other.
    in.appraiserName = U(" O'Neil ");
    // The option is still at its default, so the list is filtered by appraiser. The spaces around
    // the name don't count: both cases of O'Neil are found.
    in.DATA_JIREI_LOAD();
    EXPECT_EQ(Keys(in.caseList), (QStringList{U("A-1"), U("B-1")}));
    // The place joins 東町 and the lot number "12 ", whose trailing space is dropped.
    EXPECT_EQ(in.caseList.GetText(C::kPlace, 1), U("東町12"));
    EXPECT_EQ(in.caseList.GetText(C::kLotNo, 1), U("12"));
    EXPECT_EQ(in.caseList.GetText(C::kPrefCode, 2), U("12"));
    EXPECT_EQ(in.caseList.GetText(C::kCityCode, 2), U("200"));
    EXPECT_EQ(in.caseList.GetText(C::kBan, 1), QString());

    {
        MsgBoxResponder r;
        r.answer(vbOK, U("評価員名 『 田中 』 のデータが存在しません！"));
        in.appraiserName = U("田中");
        in.DATA_JIREI_LOAD();
        EXPECT_TRUE(r.allAnswered());
        // The two rows of the previous extraction are gone as well; a search without a result
        // doesn't leave the old list standing.
        EXPECT_EQ(in.caseList.MaxRows(), 0);
    }
    in.option = 1;
    in.DATA_JIREI_LOAD();
    // The unknown name is still set, but with option 1 it no longer matters.
    EXPECT_EQ(Keys(in.caseList), (QStringList{U("-0"), U("A-1"), U("A-2"), U("B-1")}));
}

TEST_F(BulkAreaFactorTest, TitleValuesAreStoredAtOnceAndComeBack) {
    AddFourCases();
    C in;
    LoadAll(in);
    const int a1 = RowOf(in.caseList, "A", 1);
    // The two spaces at the end are there to be trimmed: the store must hold 住宅地域 alone.
    in.caseList.SetText(C::kUseDistrict, a1, U("住宅地域  "));
    in.DATA_YOUTO_SAVE(C::kUseDistrict, a1);
    in.caseList.SetText(C::kClass, a1, U("3"));
    in.DATA_YOUTO_SAVE(C::kClass, a1);
    in.DATA_YOUTO_SAVE(C::kZoning, a1); // not a title column
    EXPECT_EQ(Stored(U("A"), 1, "タイトル", "用途区分"), U("住宅地域"));
    EXPECT_EQ(Stored(U("A"), 1, "タイトル", "状類番号"), U("3"));
    // Each title value has a row of its own, so the two saves make two rows and the zoning column
    // adds none.
    EXPECT_EQ(StoredRows(), 2);

    // The case without a key never gets a row.
    const int empty = RowOf(in.caseList, "", 0);
    in.caseList.SetText(C::kClass, empty, U("9"));
    in.DATA_YOUTO_SAVE(C::kClass, empty);
    EXPECT_EQ(StoredRows(), 2);

    // A second object has nothing in memory, so the values it shows must come from the work file.
    C again;
    LoadAll(again);
    const int row = RowOf(again.caseList, "A", 1);
    EXPECT_EQ(again.caseList.GetText(C::kUseDistrict, row), U("住宅地域"));
    EXPECT_EQ(again.caseList.GetText(C::kClass, row), U("3"));
}

TEST_F(BulkAreaFactorTest, SortOrders) {
    AddFourCases();
    C in;
    LoadAll(in);
    // Gives class 1 to B-1 and A-2 and class 2 to the other two, so that the class order has ties
    // to settle.
    in.caseList.SetText(C::kClass, RowOf(in.caseList, "B", 1), U("1"));
    in.caseList.SetText(C::kClass, RowOf(in.caseList, "A", 2), U("1"));
    in.caseList.SetText(C::kClass, RowOf(in.caseList, "A", 1), U("2"));
    in.caseList.SetText(C::kClass, RowOf(in.caseList, "", 0), U("2"));
    // Ties in the class order are settled by key, so A-2 comes before B-1. The place order agrees
    // with the prefecture and city codes: B-1 with 12/200, the two cases of 13/100, then A-1 with
    // 13/101, which is why the two 東町 cases stand apart. In the third order the three 1住 cases
    // come before 商業.
    const struct {
        const char *order;
        QStringList keys;
    } cases[] = {
        {"状類番号順", {U("A-2"), U("B-1"), U("-0"), U("A-1")}},
        {"所在及び地番順", {U("B-1"), U("A-2"), U("-0"), U("A-1")}},
        {"用途区分順", {U("-0"), U("A-1"), U("B-1"), U("A-2")}},
        {"管理番号順", {U("-0"), U("A-1"), U("A-2"), U("B-1")}},
    };
    for (const auto &c : cases) {
        // The sorts run on the same list one after the other, so each starts from the order the
        // previous one left.
        in.SortList(U(c.order));
        EXPECT_EQ(Keys(in.caseList), c.keys) << c.order;
    }
    // Every column moves with its row.
    EXPECT_EQ(in.caseList.GetText(C::kPlace, RowOf(in.caseList, "A", 2)), U("西町3"));
}

TEST_F(BulkAreaFactorTest, SettingsAndTheTitlePageAppraiser) {
    const QString ini = C::IniFile();
    // This saved order is not taken over: after RestoreSettings the list is back at 管理番号順, while
    // the option and the appraiser below do come back.
    WriteIni(QStringLiteral("SI_OPT_008"), QStringLiteral("Combo1_02"), ini, U("状類番号順"));
    WriteIni(QStringLiteral("SI_OPT_008"), QStringLiteral("Option1"), ini, QStringLiteral("1"));
    WriteIni(QStringLiteral("SI_OPT_008"), QStringLiteral("ImNumber1_00"), ini, QStringLiteral("12"));
    WriteIni(QStringLiteral("SI_OPT_008"), QStringLiteral("ImText1_00"), ini, U("鈴木"));
    C in;
    in.RestoreSettings();
    in.TakeTitleAppraiser(); // no SI_01.MDB: nothing changes
    EXPECT_EQ(in.sortOrder, U("管理番号順"));
    EXPECT_EQ(in.option, 1);
    EXPECT_EQ(in.appraiserCode, 12);
    EXPECT_EQ(in.appraiserName, U("鈴木"));

    in.appraiserCode = 7;
    in.classChoice = U("2");
    in.sortOrder = U("所在及び地番順");
    // Writes the current choices to the same keys that were prepared above, the sort order
    // included.
    in.WriteSettings();
    EXPECT_EQ(ReadIni(QStringLiteral("SI_OPT_008"), QStringLiteral("ImNumber1_00"), ini), QStringLiteral("7"));
    EXPECT_EQ(ReadIni(QStringLiteral("SI_OPT_008"), QStringLiteral("Combo1_01"), ini), U("2"));
    EXPECT_EQ(ReadIni(QStringLiteral("SI_OPT_008"), QStringLiteral("Combo1_02"), ini), U("所在及び地番順"));
}

TEST_F(BulkAreaFactorTest, PasteAndDeleteTouchOnlyTitleCellsAndStoreThem) {
    AddFourCases();
    C in;
    LoadAll(in); // -0, A-1, A-2, B-1
    // A one-row text fills every cell of a block of several rows.
    in.PasteIntoList(GridBlock(C::kUseDistrict, 2, C::kTableName, 4), U("住宅\r\n"));
    // Three rows by two columns: the single text lands in all six cells.
    for (int r = 2; r <= 4; ++r) {
        EXPECT_EQ(in.caseList.GetText(C::kUseDistrict, r), U("住宅"));
        EXPECT_EQ(in.caseList.GetText(C::kTableName, r), U("住宅"));
    }
    EXPECT_EQ(in.caseList.GetText(C::kUseDistrict, 1), QString());
    // The paste reaches the store as well as the grid, without a separate save.
    EXPECT_EQ(Stored(U("B"), 1, "タイトル", "比準表名"), U("住宅"));

    // A block of lines starting in column 3 never overwrites the case key beside it.
    in.PasteIntoList(GridBlock(C::kTableName, 2), U("表1\tX\r\n表2\tY\r\n"));
    // Each line has two texts, but only the first has a title column to go to; the X and Y beside
    // it are dropped.
    EXPECT_EQ(in.caseList.GetText(C::kTableName, 2), U("表1"));
    EXPECT_EQ(in.caseList.GetText(C::kTableName, 3), U("表2"));
    EXPECT_EQ(in.caseList.GetText(C::kKanri1, 2), U("A"));
    // Nothing goes into the key columns.
    in.PasteIntoList(GridBlock(C::kKanri1, 2), U("Z"));
    EXPECT_EQ(in.caseList.GetText(C::kKanri1, 2), U("A"));

    // Deleting a block of columns 2 and 3 stores empty texts for both title values of every row.
    in.ClearListBlock(GridBlock(C::kUseDistrict, 2, C::kKanri1, 3));
    EXPECT_EQ(Stored(U("A"), 1, "タイトル", "用途区分"), QString());
    EXPECT_EQ(Stored(U("A"), 2, "タイトル", "比準表名"), QString());
    // B-1 is in row 4, below the cleared block, so its stored text stays.
    EXPECT_EQ(Stored(U("B"), 1, "タイトル", "比準表名"), U("住宅"));
    // The block also covers the first key column, which is left as it was.
    EXPECT_EQ(in.caseList.GetText(C::kKanri1, 3), U("A"));
}

// The user's paste keeps a cell whose text would pass what the cell takes, and the grid says how many it kept.
TEST_F(BulkAreaFactorTest, APasteKeepsTheCellsItsTextsWouldPass) {
    AddFourCases();
    C in;
    LoadAll(in);
    in.caseList.SetText(C::kClass, 2, U("1"));
    int refused = 0;
    // The signal carries the number of cells kept back by a paste; the sum shows whether a later
    // paste was refused too.
    QObject::connect(&in.caseList, &GridModel::UserPasteRefused, [&](int cells) { refused += cells; });
    // The limit is taken from the grid, so the test follows it if the column is given another
    // length.
    const int takes = in.caseList.TypeMaxEditLen(C::kClass, 2);
    // One character more than the cell takes: it is refused whole, not cut to fit.
    in.PasteIntoList(GridBlock(C::kClass, 2), QString(takes + 1, u'9'));
    EXPECT_EQ(in.caseList.GetText(C::kClass, 2), U("1"));
    EXPECT_EQ(refused, 1);
    // Exactly the limit still fits, and the count stays at 1.
    in.PasteIntoList(GridBlock(C::kClass, 2, C::kClass, 3), QString(takes, u'9'));
    EXPECT_EQ(in.caseList.GetText(C::kClass, 3), QString(takes, u'9'));
    EXPECT_EQ(refused, 1);

    // A title text its field cannot hold is named and never stored; the stored one stays.
    in.PasteIntoList(GridBlock(C::kUseDistrict, 4), U("住宅"));
    MsgBoxResponder r;
    r.answer(vbOK, U("「用途区域」は、255文字以内で入力して下さい。（256文字入力されています）"));
    // 256 characters are one more than the field holds; the message gives both numbers.
    in.PasteIntoList(GridBlock(C::kUseDistrict, 4), QString(256, u'x'));
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(Stored(U("B"), 1, "タイトル", "用途区分"), U("住宅"));
}

TEST_F(BulkAreaFactorTest, InputTabWithoutCasesShowsNoneAndRefusesTheClassCopy) {
    C in;
    in.visible = true;
    in.SwitchTab(1);
    EXPECT_EQ(in.inputList.MaxRows(), 0);
    // Entries 2 and 4 of key hold the two parts of the displayed case's key; an empty one means
    // that no case is shown.
    EXPECT_EQ(in.key[2], QString());
    MsgBoxResponder r;
    r.answer(vbOK, U("データが読み込まれていません。"));
    // -1 says that the copy was not carried out, unlike 0, which is a finished copy without
    // targets.
    EXPECT_EQ(in.ClassCopy(), -1);
    EXPECT_TRUE(r.allAnswered());
}

constexpr int kOtherRow = 74; // the first item under 【その他条件】

TEST_F(BulkAreaFactorTest, LeavingACaseStoresEveryItemRow) {
    AddFourCases();
    C in;
    in.visible = true;
    LoadAll(in);
    in.SwitchTab(1);
    ASSERT_EQ(in.inputList.MaxRows(), 4);
    EXPECT_EQ(in.inputList.GetText(C::kKanri1, 2), U("A"));
    // The displayed case is marked by this background; when another one is chosen, its row turns
    // white again.
    EXPECT_EQ(in.inputList.BackColor(1, 1), 0xC0E0FFL);
    in.ChooseCase(2);
    EXPECT_EQ(in.key[2], U("A"));
    EXPECT_EQ(in.key[4], U("1"));
    EXPECT_EQ(in.inputList.BackColor(1, 1), 0xFFFFFFL);
    EXPECT_EQ(in.inputList.BackColor(1, 2), 0xC0E0FFL);
    // Column 1 holds the item's label. In this free row the label typed here becomes the name
    // under which the value is stored, as the check for 騒音 shows.
    in.factor.SetText(1, kOtherRow, U("騒音"));
    in.factor.SetText(C::kAreaCol, 4, U("6.0m"));
    in.factor.SetText(C::kAreaCol, kOtherRow, U("なし"));
    // Leaving A-1 is what stores it; no save is called by hand.
    in.ChooseCase(3);
    EXPECT_EQ(Stored(U("A"), 1, "街路", "道路幅員"), U("6.0m"));
    EXPECT_EQ(Stored(U("A"), 1, "行政", "騒音"), U("なし"));
    EXPECT_EQ(Stored(U("A"), 1, "環境", "上水道"), QString()); // empty values are stored too
    // A-2 has no stored road width, so the cell must be empty and not keep the 6.0m of the case
    // before.
    EXPECT_EQ(in.factor.GetText(C::kAreaCol, 4), QString());

    // Back on A-1: its values come again; the item rows of the same table stay.
    in.ChooseCase(2);
    EXPECT_EQ(in.factor.GetText(C::kAreaCol, 4), U("6.0m"));
    EXPECT_EQ(in.factor.GetText(C::kAreaCol, kOtherRow), U("なし"));

    // The extraction tab stores it once more and shows no case.
    in.factor.SetText(C::kAreaCol, 4, U("8.0m"));
    in.SwitchTab(0);
    EXPECT_EQ(Stored(U("A"), 1, "街路", "道路幅員"), U("8.0m"));
    EXPECT_EQ(in.key[2], QString());
}

// A station name loads with 駅 appended when the setting asks for it; showing another case of the same table
// keeps the item labels and refills only the values.
TEST_F(BulkAreaFactorTest, StationNamesLoadWithTheirSuffixAndTheItemRowsStay) {
    AddFourCases();
    C in;
    in.visible = true;
    LoadAll(in);
    in.SwitchTab(1);
    in.ChooseCase(2);
    in.factor.SetText(1, kOtherRow, U("最寄り駅名"));
    // The suffix is added once and only to a name: 東 becomes 東駅, 西駅 stays as it is, an empty text
    // stays empty, and with the setting at 0 nothing is added.
    const struct {
        const char *stored;
        int addEki;
        const char *shown;
    } cases[] = {{"東", 1, "東駅"}, {"西駅", 1, "西駅"}, {"", 1, ""}, {"東", 0, "東"}};
    for (const auto &c : cases) {
        // Set before A-1 is shown again, because the suffix is added while the values load.
        gtSettings().AddEkiCases = qint16(c.addEki);
        in.factor.SetText(C::kAreaCol, kOtherRow, U(c.stored));
        in.ChooseCase(3);
        EXPECT_EQ(in.factor.GetText(1, kOtherRow), U("最寄り駅名")) << c.stored;
        EXPECT_EQ(in.factor.GetText(C::kAreaCol, kOtherRow), QString()) << c.stored;
        in.ChooseCase(2);
        // The store keeps the text as typed; 駅 is added only to what is shown.
        EXPECT_EQ(Stored(U("A"), 1, "行政", "最寄り駅名"), U(c.stored));
        EXPECT_EQ(in.factor.GetText(C::kAreaCol, kOtherRow), U(c.shown)) << c.stored << " " << c.addEki;
    }
}

TEST_F(BulkAreaFactorTest, ClassCopyWritesEveryOtherCaseOfTheClass) {
    AddFourCases();
    C in;
    in.visible = true;
    LoadAll(in); // -0, A-1, A-2, B-1
    // A-1 and A-2 share class 1 but not the table name, and B-1 is in class 2. A copy from A-1
    // must therefore reach A-2 alone.
    in.caseList.SetText(C::kClass, 2, U("1"));
    in.caseList.SetText(C::kClass, 3, U("1"));
    in.caseList.SetText(C::kTableName, 3, U("別の表"));
    in.caseList.SetText(C::kClass, 4, U("2"));
    in.SwitchTab(1);
    // Class 1 appears once although two cases have it, and the empty text comes first.
    EXPECT_EQ(in.ClassList(), (QStringList{QString(), U("1"), U("2")}));
    in.ChooseCase(2);
    in.factor.SetText(C::kAreaCol, 4, U("4.0m"));

    {
        MsgBoxResponder r;
        r.answer(vbOK, U("状類番号を指定してください。"));
        EXPECT_EQ(in.ClassCopy(), -1);
    }
    in.classChoice = U("1");
    {
        MsgBoxResponder r;
        r.answer(vbCancel, U("状類[1]へコピーします。"));
        EXPECT_EQ(in.ClassCopy(), -1);
        // After Cancel A-2 has no row at all, so the question comes before anything is written to
        // the targets.
        EXPECT_EQ(Stored(U("A"), 2, "街路", "道路幅員"), U("<none>"));
    }
    {
        MsgBoxResponder r;
        // Two boxes follow each other in one call: the question, then the report with the number
        // of copies.
        r.answer(vbOK, U("状類[1]へコピーします。")).answer(vbOK, U("1件のデータをコピーしました。"));
        // The class has two members, but the displayed case is the source and doesn't count.
        EXPECT_EQ(in.ClassCopy(), 1);
        EXPECT_TRUE(r.allAnswered());
    }
    // The source gets stored too, although the case was not left after the edit.
    EXPECT_EQ(Stored(U("A"), 1, "街路", "道路幅員"), U("4.0m"));
    EXPECT_EQ(Stored(U("A"), 2, "街路", "道路幅員"), U("4.0m")); // another table: written all the same
    EXPECT_EQ(Stored(U("B"), 1, "街路", "道路幅員"), U("<none>"));
    // Writing the other case must not change which one is displayed.
    EXPECT_EQ(in.key[2], U("A"));
    EXPECT_EQ(in.key[4], U("1"));

    // A class whose only member is the displayed case copies nothing.
    in.caseList.SetText(C::kClass, 3, U("3"));
    in.classChoice = U("3");
    // Row 3 is A-2, now the only case of class 3.
    in.ChooseCase(3);
    MsgBoxResponder r;
    r.answer(vbOK).answer(vbOK, U("0件のデータをコピーしました。"));
    EXPECT_EQ(in.ClassCopy(), 0);
}

TEST_F(BulkAreaFactorTest, CaseToAreaCopyAndTheRoadWidthMode) {
    // The last value, 5.5, is the road width on the case card, which is needed at the end of this
    // test.
    AddCases({{"A", 1, "東町", "1", "1住", "X", 13, 1, 5.5}});
    C in;
    in.visible = true;
    LoadAll(in);
    in.SwitchTab(1);
    // Row 4 is the road width and row 37 an ordinary item; the two are treated differently once
    // the width is fixed by the card.
    in.factor.SetText(C::kCaseCol, 4, U("4"));
    in.factor.SetText(C::kCaseCol, 37, U("有"));
    {
        MsgBoxResponder r;
        r.answer(vbNo, U("事例地の内容を地域格差の内容に複写しても良いですか？"));
        EXPECT_FALSE(in.CopyCaseToArea());
        EXPECT_EQ(in.factor.GetText(C::kAreaCol, 37), QString());
        r.answer(vbYes);
        EXPECT_TRUE(in.CopyCaseToArea());
        EXPECT_EQ(in.factor.GetText(C::kAreaCol, 4), U("4"));
        EXPECT_EQ(in.factor.GetText(C::kAreaCol, 37), U("有"));
    }
    in.SwitchTab(0); // stores A-1

    // This code and the table setting are changed before the input tab is opened again, so that
    // the case is shown in the road width mode.
    defaultInfo().gaSetteiPrefCode[0] = 9;
    gtSettings().StandardizeByTable = 1;
    in.SwitchTab(1);
    // The road width of the area is the card's 標準的画地街路幅員, blue and locked, never the stored one.
    EXPECT_EQ(in.factor.GetText(C::kAreaCol, 4), U("5.5"));
    EXPECT_TRUE(in.factor.Lock(C::kAreaCol, 4));
    // The red part is in the low byte of these colour values, so 0xFF0000 is blue.
    EXPECT_EQ(in.factor.ForeColor(C::kAreaCol, 4), 0xFF0000L);
    EXPECT_EQ(in.factor.GetText(C::kAreaCol, 37), U("有"));
    // Changed from 有 so that the copy can be seen; the area column already holds 有.
    in.factor.SetText(C::kCaseCol, 37, U("無"));
    MsgBoxResponder r;
    r.answer(vbYes, U("事例地の内容（道路幅員は除く）を地域格差の内容に複写しても良いですか？"));
    EXPECT_TRUE(in.CopyCaseToArea());
    // The case column was given 4 for this row, but the copy leaves the road width out, so the
    // card's 5.5 stays.
    EXPECT_EQ(in.factor.GetText(C::kAreaCol, 4), U("5.5"));
    EXPECT_EQ(in.factor.GetText(C::kAreaCol, 37), U("無"));
}

} // namespace bulk_area_factor_test
