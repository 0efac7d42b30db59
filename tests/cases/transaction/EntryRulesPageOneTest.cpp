// The transaction card's page 1 (所在及び地番) as the appraiser works in it: every list an input opens, every
// Enter step, every double-click, and the mirrors, labels, warnings and commands a change sets off.
#include <QDate>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "cases/CaseCardSession.h"
#include "cases/TransactionCard.h"
#include "cases/transaction/EntryRules.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/PickList.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "platform/text/TextLiterals.h"
#include "settings/DefaultInfo.h"
#include "settings/MasterListSupport.h"
#include "storage/MasterDbs.h"
#include "platform/msgbox/MsgBox.h"
#include "support/CardEntryRulesFixture.h"
#include "support/EraMasterFile.h"

using doza::U;

namespace doza {
namespace entry_page_one_test {

// T1 and N1 are the arrays of text and number inputs of page 1. An input is addressed by array and
// index, so the same index in both means two different inputs.
const QString T1 = QStringLiteral("ImT_T01_1");
const QString N1 = QStringLiteral("ImN_T01_1");

// The card's rules with hooks that count what they ask of the screen.
class EntryRulesPageOneTest : public test::CardEntryRulesFixture<T01EntryHooks, T01InputChanged> {
protected:
    // Contexts and titles are global and are reset so that one test's settings do not reach the
    // next. The panels are set up before the hooks are attached, so the counters start at 0 for
    // the first change of a test.
    void SetUp() override {
        CardEntryRulesFixture::SetUp();
        ResetSettingsContexts();
        ResetTitleInfo();
        folders().gszUnifiedCodePath = path("CODE");
        T01InitPanels(card);
        // The hooks just count. Where a change may call one more than once, tests compare with >
        // against an earlier count; an exact count is used where one call is the rule.
        hooks.timeRecompute = [this] { ++times; };
        hooks.mapRefresh = [this] { ++maps; };
        hooks.drawingTool = [this](bool on) { drawing = on ? 1 : 0; };
        hooks.landTypeCheck = [this] { ++landChecks; };
    }

    int times = 0;
    int maps = 0;
    int landChecks = 0;
    int drawing = -1; // the drawing tool: 1 enabled, 0 not, -1 untouched
};

// Every row of the lists of page 1, and no list for any other input of the page.
TEST_F(EntryRulesPageOneTest, EveryInputOpensTheListItsTableNames) {
    // The flag number chooses the array: true for N1, false for T1. File, kind and width are what
    // the list request must carry.
    struct Row {
        bool number;
        int index;
        const char *file; // under MASTER or CODE
        int kind;
        int width;
    };
    // Suffixes such as _27, _13 and _01 are prefecture codes. The same master appears several
    // times with different suffixes because each address block of the page has its own prefecture
    // input.
    const Row rows[] = {
        {false, 1, "MASTER/MST_001.MDB", 2, 4},   {false, 5, "MASTER/MST_001.MDB", 2, 4},
        {false, 20, "MASTER/MST_001.MDB", 2, 4},  {false, 41, "MASTER/MST_001.MDB", 2, 4},
        {false, 42, "MASTER/MST_001.MDB", 2, 4},  {false, 43, "MASTER/MST_001.MDB", 2, 4},
        {false, 44, "MASTER/MST_001.MDB", 2, 4},  {false, 51, "MASTER/MST_001.MDB", 2, 4},
        {false, 53, "MASTER/MST_001.MDB", 2, 4},  {false, 63, "MASTER/MST_001.MDB", 2, 4},
        {false, 3, "MASTER/MST_004_27.MDB", 0, 20}, {false, 4, "MASTER/MST_005_27.MDB", 2, 16},
        {false, 6, "MASTER/MST_091.MDB", 6, 60},  {false, 11, "CODE/CODE_106.MDB", 3, 20},
        {false, 12, "CODE/CODE_052.MDB", 3, 10},  {false, 14, "MASTER/MST_033.MDB", 6, 16},
        {false, 48, "MASTER/MST_033.MDB", 6, 16}, {false, 16, "CODE/CODE_089.MDB", 3, 4},
        {false, 17, "CODE/CODE_042.MDB", 4, 6},   {false, 19, "MASTER/MST_015.MDB", 6, 36},
        {false, 21, "CODE/CODE_053.MDB", 3, 10},  {false, 22, "CODE/CODE_064.MDB", 3, 2},
        {false, 23, "CODE/CODE_054.MDB", 3, 10},  {false, 26, "CODE/CODE_055.MDB", 3, 8},
        {false, 27, "CODE/CODE_056.MDB", 3, 8},   {false, 29, "MASTER/MST_003_13.MDB", 8, 20},
        {false, 30, "MASTER/MST_003_01.MDB", 9, 20}, {false, 31, "CODE/CODE_057.MDB", 3, 10},
        {false, 32, "CODE/CODE_057.MDB", 3, 10},  {false, 33, "MASTER/MST_018.MDB", 6, 30},
        {false, 37, "CODE/CODE_095.MDB", 3, 14},  {false, 39, "CODE/CODE_087.MDB", 3, 4},
        {false, 40, "CODE/CODE_088.MDB", 3, 10},  {false, 49, "MASTER/MST_207.MDB", 6, 20},
        {true, 2, "MASTER/MST_002.MDB", 2, 8},    {true, 28, "MASTER/MST_002.MDB", 2, 8},
        {true, 32, "MASTER/MST_002.MDB", 2, 8},   {true, 3, "MASTER/MST_003_27.MDB", 2, 20},
        {true, 29, "MASTER/MST_003_13.MDB", 2, 20}, {true, 33, "MASTER/MST_003_01.MDB", 2, 20},
        {true, 30, "CODE/CODE_003.MDB", 3, 20},   {true, 34, "CODE/CODE_003.MDB", 3, 20},
    };
    // These three prefectures must be set before the loop: number 2 gives _27, number 28 gives
    // _13, and number 32 gives _01, the single digit being padded to two.
    card.setNumber(N1, 2, 27);
    card.setNumber(N1, 28, 13);
    card.setNumber(N1, 32, 1);
    // Array and index are stored together, so that a listed text 5 does not hide an unlisted
    // number 5 in the loops below.
    std::set<std::pair<bool, int>> listed;
    for (const Row &r : rows) {
        SCOPED_TRACE((r.number ? "N" : "T") + std::to_string(r.index));
        const auto req = T01ListFor(card, {r.number ? N1 : T1, r.index});
        ASSERT_TRUE(req);
        EXPECT_EQ(req->master, path(r.file));
        EXPECT_EQ(req->kind, r.kind);
        EXPECT_EQ(req->width, r.width);
        EXPECT_EQ(req->phrase, r.kind == 6); // dark blue for phrases, dark cyan for codes
        EXPECT_EQ(req->sized, !r.number && r.index == 11);
        listed.insert({r.number, r.index});
    }
    // Text 0 is checked apart from the table because its request has its own kind, 1010, and no
    // file is compared for it.
    const auto key = T01ListFor(card, {T1, 0});
    ASSERT_TRUE(key);
    EXPECT_EQ(key->kind, 1010);
    EXPECT_EQ(key->width, 4);
    EXPECT_FALSE(key->phrase);
    listed.insert({false, 0});
    // Walking the whole index range catches an input that gains a list by accident, which the
    // table alone would not show.
    for (int i = 0; i <= 63; ++i)
        if (!listed.count({false, i}))
            EXPECT_FALSE(T01ListFor(card, {T1, i})) << "T" << i;
    for (int i = 0; i <= 68; ++i)
        if (!listed.count({true, i}))
            EXPECT_FALSE(T01ListFor(card, {N1, i})) << "N" << i;

    // 分科会: the association master in storage mode 2, the settings' name chosen in an empty input.
    defaultInfo().gaszSetteiName[0] = U("第一分科会");
    auto r = T01ListFor(card, {T1, 4});
    EXPECT_EQ(r->selectName, U("第一分科会"));
    EXPECT_EQ(r->selectBytes, 16);
    card.setText(T1, 4, U("第二"));
    EXPECT_TRUE(T01ListFor(card, {T1, 4})->selectName.isEmpty());
    folders().giJireiStoreMode = 2;
    EXPECT_EQ(T01ListFor(card, {T1, 4})->master, path("MASTER/MST_105_27.MDB"));
    // Text and number inputs share one owner value per page, so number 2 becomes 102 and cannot be
    // mistaken for text 2.
    EXPECT_EQ(T01ListOwnerIndex({N1, 2}), 102);
    EXPECT_EQ(T01ListOwnerIndex({T1, 2}), 2);
}

// Every Enter step of page 1: the listed exceptions, otherwise the next index of the same array.
TEST_F(EntryRulesPageOneTest, EnterFollowsThePagesTableEverywhere) {
    // The steps depend on the card's contents. These hold for a card with no entries: text 55 goes
    // to 16 here, but to 41 once text 12 is 更地. The empty address at 34 means that Enter moves
    // nowhere, as it starts the postal search there.
    const std::map<int, CardAddress> text = {
        {0, {N1, 0}},   {1, {N1, 1}},   {2, {N1, 4}},   {5, {N1, 5}},   {6, {T1, 36}},  {14, {T1, 48}},
        {15, {U("ImN_T01_3"), 22}}, {16, {N1, 18}}, {18, {N1, 22}}, {19, {T1, 49}}, {20, {N1, 24}},
        {25, {N1, 27}}, {28, {T1, 32}}, {29, {N1, 30}}, {30, {N1, 34}}, {31, {U("MenuButton"), 1}},
        {33, {U("MenuButton"), 1}}, {32, {T1, 31}}, {35, {T1, 6}}, {36, {T1, 47}}, {38, {T1, 62}},
        {39, {N1, 40}}, {40, {N1, 36}}, {41, {N1, 38}}, {42, {N1, 41}}, {43, {N1, 43}}, {44, {N1, 45}},
        {45, {T1, 7}},  {47, {T1, 7}},  {48, {N1, 8}},  {50, {N1, 49}}, {51, {N1, 58}}, {53, {N1, 61}},
        {54, {T1, 63}}, {57, {N1, 64}}, {59, {N1, 47}}, {60, {T1, 1}},  {61, {T1, 3}},  {62, {T1, 42}},
        {63, {N1, 67}}, {34, {QString(), -1}}, {55, {T1, 16}},
    };
    // The last index of either array, 63 and 68, is itself an exception, so the rule of the next
    // index does not run past the end of the page.
    const std::map<int, CardAddress> number = {
        {0, {T1, 1}},   {3, {T1, 3}},   {4, {T1, 3}},   {7, {T1, 34}},  {10, {N1, 21}}, {17, {T1, 39}},
        {19, {T1, 17}}, {20, {T1, 19}}, {21, {N1, 57}}, {23, {N1, 20}}, {26, {T1, 22}}, {60, {T1, 22}},
        {27, {T1, 26}}, {29, {T1, 29}}, {33, {T1, 30}}, {35, {T1, 40}}, {40, {T1, 40}}, {36, {T1, 37}},
        {46, {T1, 37}}, {37, {N1, 39}}, {38, {N1, 37}}, {39, {T1, 20}}, {42, {T1, 52}}, {44, {T1, 44}},
        {47, {T1, 60}}, {48, {T1, 41}}, {49, {N1, 48}}, {50, {N1, 12}}, {52, {N1, 15}}, {54, {N1, 16}},
        {55, {N1, 17}}, {57, {N1, 11}}, {63, {T1, 54}}, {66, {T1, 58}}, {68, {T1, 55}},
    };
    // An index without an entry must give its successor: text 3 is not in the map, so text 4 is
    // expected.
    for (int i = 0; i <= 63; ++i) {
        const auto it = text.find(i);
        EXPECT_EQ(T01EnterTarget(card, {T1, i}), it != text.end() ? it->second : CardAddress(T1, i + 1)) << "T" << i;
    }
    for (int i = 0; i <= 68; ++i) {
        const auto it = number.find(i);
        EXPECT_EQ(T01EnterTarget(card, {N1, i}), it != number.end() ? it->second : CardAddress(N1, i + 1))
            << "N" << i;
    }
}

TEST_F(EntryRulesPageOneTest, DoubleClicksEmptyCodesRegisterPhrasesAndFillYears) {
    // These are the coded text inputs. Text and code must go together, because a code left behind
    // an empty text would still be stored for the input.
    for (int i : {1, 3, 4, 5, 11, 12, 16, 17, 20, 21, 22, 23, 26, 27, 31, 32, 37, 39, 40, 41, 42, 43, 44, 51, 53, 63}) {
        SCOPED_TRACE(i);
        card.setText(T1, i, U("名"));
        card.setCode(i, 1, 7);
        const int timesBefore = times;
        const int landBefore = landChecks;
        EXPECT_EQ(T01DoubleClicked(card, {T1, i}, hooks).action, T01DoubleClick::Refill);
        EXPECT_EQ(card.text(T1, i), QString());
        EXPECT_EQ(card.code(i, 1), 0);
        // Indexes 1, 20 and 41 are eras, whose loss changes the time correction; index 11 is the
        // land type. The other inputs must leave both hooks alone.
        EXPECT_EQ(times > timesBefore, i == 1 || i == 20 || i == 41);
        EXPECT_EQ(landChecks > landBefore, i == 11);
    }
    // The list is told which screen it serves, so that later calls can tell this card from others.
    EXPECT_EQ(pickList().gszPickListCaller, U("SI_T01"));

    struct Phrase {
        int index;
        const char *file;
        int width;
    };
    for (const Phrase &p : {Phrase{2, "MST_032.MDB", 20}, Phrase{6, "MST_091.MDB", 60}, Phrase{14, "MST_033.MDB", 16},
                            Phrase{48, "MST_033.MDB", 16}, Phrase{19, "MST_015.MDB", 36},
                            Phrase{33, "MST_018.MDB", 30}, Phrase{49, "MST_207.MDB", 20}}) {
        SCOPED_TRACE(p.index);
        // The phrase carries its index because 14 and 48 share one master: 語14 and 語48 can be told
        // apart there, where equal texts would prove nothing for the second.
        card.setText(T1, p.index, U("語") + QString::number(p.index));
        const auto r = T01DoubleClicked(card, {T1, p.index}, hooks);
        ASSERT_EQ(r.action, T01DoubleClick::Register);
        EXPECT_EQ(r.request->master, path(QStringLiteral("MASTER/") + QString::fromUtf8(p.file)));
        EXPECT_EQ(r.request->kind, 6);
        EXPECT_EQ(r.request->width, p.width);
        // Registering copies the phrase into the master and leaves the input as it was, unlike the
        // coded inputs, which are emptied.
        EXPECT_EQ(card.text(T1, p.index), U("語") + QString::number(p.index));
        EXPECT_TRUE(test::ColumnValues(path(QStringLiteral("MASTER/") + QString::fromUtf8(p.file)),
                                       U("SELECT 内容 FROM マスタ"))
                        .contains(U("語") + QString::number(p.index)));
    }
    // An empty phrase registers nothing.
    card.setText(T1, 19, QString());
    T01DoubleClicked(card, {T1, 19}, hooks);
    // The one row is the phrase registered for input 19 in the loop above, so a count of 1 means
    // that the empty text added none.
    EXPECT_EQ(test::ColumnValues(path("MASTER/MST_015.MDB"), U("SELECT 内容 FROM マスタ")).size(), 1);

    // 閲覧評価員 and 閲覧日 only while they can be edited; 58 never; any other input re-enters.
    for (int i : {56, 57}) {
        card.setText(T1, i, U("閲覧"));
        card.setCode(i, 1, 3);
        // The same double-click is tried twice: read-only it must change neither text nor code,
        // and editable it empties both.
        card.setReadOnly({T1, i}, true);
        EXPECT_EQ(T01DoubleClicked(card, {T1, i}, hooks).action, T01DoubleClick::None);
        EXPECT_EQ(card.text(T1, i), U("閲覧"));
        card.setReadOnly({T1, i}, false);
        T01DoubleClicked(card, {T1, i}, hooks);
        EXPECT_EQ(card.text(T1, i), QString());
        EXPECT_EQ(card.code(i, 1), 0);
    }
    // Emptying the code of input 56 also redraws its label, where 0 is shown as five digits.
    EXPECT_EQ(card.text("lblHyokainCD", 0), U("00000"));
    card.setText(T1, 58, U("残る"));
    EXPECT_EQ(T01DoubleClicked(card, {T1, 58}, hooks).action, T01DoubleClick::None);
    EXPECT_EQ(card.text(T1, 58), U("残る"));
    EXPECT_EQ(T01DoubleClicked(card, {T1, 8}, hooks).action, T01DoubleClick::Reenter);

    // Numbers: the era year of today where it is 0, codes back to 0 with their list, nothing elsewhere.
    const double eraYear = QDate::currentDate().year() - 2018;
    // Both years are still 0 at this point, which is the condition for being filled in.
    for (int i : {18, 24}) {
        T01DoubleClicked(card, {N1, i}, hooks);
        EXPECT_EQ(card.number(N1, i), eraYear) << i;
    }
    // These are the number inputs that have a list in the table of page 1. They hold codes, so the
    // double-click sets them to 0 and offers the list again.
    for (int i : {2, 3, 28, 29, 30, 32, 33, 34}) {
        card.setNumber(N1, i, 5);
        EXPECT_EQ(T01DoubleClicked(card, {N1, i}, hooks).action, T01DoubleClick::EnterAndRefill) << i;
        EXPECT_EQ(card.number(N1, i), 0) << i;
    }
    // An amount is no code: the double-click must leave the typed 5 alone.
    card.setNumber(N1, 11, 5);
    EXPECT_EQ(T01DoubleClicked(card, {N1, 11}, hooks).action, T01DoubleClick::None);
    EXPECT_EQ(card.number(N1, 11), 5);
}

TEST_F(EntryRulesPageOneTest, ChangesFillTheMirrorsAndLabels) {
    QDir().mkpath(path("MASTER"));
    const QString cities = path("MASTER/MST_003_27.MDB");
    Database db;
    // The city file belongs to prefecture 27. The record differs in 内容 and 印刷内容 on purpose, so the
    // result shows which column is used.
    Create_MasterDB(5, 20, cities, db);
    ASSERT_TRUE(DB_Open(db, cities));
    db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容, 印刷内容) VALUES (1, 102, '大阪市都島区', '都島区  ')"));
    DB_Close(db);

    // The prefecture goes in first because it decides the file in which city 102 is looked up. The
    // mirrors take the print name without its trailing blanks.
    type(N1, 2, 27.0);
    type(N1, 3, 102.0);
    EXPECT_EQ(card.text("SikuName_T01_1", 0), U("都島区"));
    EXPECT_EQ(card.text(T1, 46), U("都島区"));
    // Code 5 has no record, and the name of the former city must not stay beside it.
    type(N1, 3, 5.0);
    EXPECT_EQ(card.text(T1, 46), QString());

    // The heading names the case shown with its case number, typed in either part.
    transactionCardSession().current = {U("Ａ"), 12};
    type(T1, 2, U("No"));
    EXPECT_EQ(card.text("LabelTop", 0), U("Ａ－12\r\n  ( No－ )"));
    type(N1, 4, 7.0);
    EXPECT_EQ(card.text("LabelTop", 0), U("Ａ－12\r\n  ( No－7 )"));
    type(T1, 11, U("宅地"));
    EXPECT_EQ(landChecks, 1);

    type(T1, 9, U("甲野"));
    type(T1, 10, U("乙野"));
    EXPECT_EQ(card.text("SSPanel_mae_T01_1", 0), U("甲野"));
    EXPECT_EQ(card.text("SSPanel_ato_T01_1", 0), U("乙野"));

    // Both numbers are given values first, so that the zeros afterwards come from the entry 不詳 and
    // not from an empty card.
    card.setNumber(N1, 18, 5);
    card.setNumber(N1, 19, 6);
    type(T1, 16, U("不詳"));
    EXPECT_EQ(card.number(N1, 18), 0);
    EXPECT_EQ(card.number(N1, 19), 0);

    type(T1, 37, U("適用"));
    EXPECT_EQ(card.text("lblHaibun", 0), U("適用"));
    // The label shows the code and not the name, so the code is set before the change that redraws
    // it: 123 becomes 00123.
    card.setCode(56, 1, 123);
    type(T1, 56, U("山田"));
    EXPECT_EQ(card.text("lblHyokainCD", 0), U("00123"));

    // The area is put in silently, and a change in another input brings its label up to date, with
    // thousands separators and two decimals.
    card.setNumber(N1, 21, 1234.5);
    type(N1, 15, 100.0);
    EXPECT_EQ(card.text("LabelNobeyuka", 0), U("1,234.50"));

    // 所在地番 into the extra-items dialog also when 地番 changes; the kana follows into it and empties with both.
    type(T1, 6, U("本町"));
    type(T1, 36, U("一番"));
    EXPECT_EQ(card.text("ImText1", 6), U("本町"));
    type(T1, 45, U("ホンマチ"));
    EXPECT_EQ(card.text("ImText1", 0), U("ホンマチ"));
    // The kana belongs to both address parts together. Emptying one part keeps it as long as the
    // other holds text, and it goes when the second is emptied too.
    type(T1, 36, QString());
    EXPECT_EQ(card.text(T1, 45), U("ホンマチ")); // 所在地番 still holds text
    type(T1, 6, QString());
    EXPECT_EQ(card.text("ImText1", 6), QString());
    EXPECT_EQ(card.text(T1, 45), QString());
    EXPECT_EQ(card.text("ImText1", 0), QString());
    // A case shown with a kana but no address keeps its kana.
    card.setText(T1, 45, U("ホンマチ"));
    T01RefreshDisplays(card);
    EXPECT_EQ(card.text(T1, 45), U("ホンマチ"));
    EXPECT_EQ(card.text("ImText1", 0), U("ホンマチ"));

    // 底地 and 更地 tick the built-on reduction too.
    for (const char *type1 : {"底地", "更地"}) {
        card.setNumber("SSCheck_T01_4", 0, 0);
        card.setNumber("ImN_T01_4", 5, 80);
        // The input is emptied first so that each name arrives as a real change. The tick going to
        // 1 also clears the rate of 80, since the two inputs must not both apply.
        type(T1, 12, QString());
        type(T1, 12, U(type1));
        EXPECT_EQ(card.number("SSCheck_T01_4", 0), 1) << type1;
        EXPECT_EQ(card.number("ImN_T01_4", 5), 0) << type1;
    }
}

TEST_F(EntryRulesPageOneTest, ChangesRunTheToolsTheMapAndTheTimeRecomputation) {
    // The drawing tool needs both parts of the key: it stays off with the text alone, comes on
    // with the number, and goes off again when the text is emptied.
    type(T1, 0, U("ａ"));
    EXPECT_EQ(drawing, 0);
    type(N1, 0, 3.0);
    EXPECT_EQ(drawing, 1);
    type(T1, 0, QString());
    EXPECT_EQ(drawing, 0);

    // The last member says whether the map must follow. Text 8 and number 3 are included as inputs
    // that must not cause a refresh.
    for (const auto &[array, index, refresh] : std::initializer_list<std::tuple<QString, int, bool>>{
             {T1, 0, true}, {T1, 6, true}, {T1, 36, true}, {T1, 7, true}, {N1, 2, true}, {T1, 8, false},
             {N1, 3, false}}) {
        const int before = maps;
        // The value has to fit the array, a text for T1 and a number for N1.
        type(array, index, array == T1 ? QVariant(U("東")) : QVariant(9.0));
        EXPECT_EQ(maps > before, refresh) << array.toStdString() << index;
    }
    int before = maps;
    // Leaving an input is a trigger of its own, apart from changing it: number 2 refreshes the map
    // exactly once and number 5 not at all.
    T01NumberLeft(card, 2, hooks);
    EXPECT_EQ(maps, before + 1);
    T01NumberLeft(card, 5, hooks);
    EXPECT_EQ(maps, before + 1);

    // Eras 1, 20 and 41 run the recomputation together with the year, month and day numbers beside
    // them. Text 5, number 5 and number 36 mark the limits of that set.
    for (const auto &[array, index, runs] : std::initializer_list<std::tuple<QString, int, bool>>{
             {T1, 1, true}, {T1, 20, true}, {T1, 41, true}, {T1, 5, false}, {N1, 1, true}, {N1, 24, true},
             {N1, 25, true}, {N1, 26, true}, {N1, 37, true}, {N1, 38, true}, {N1, 39, true}, {N1, 5, false},
             {N1, 36, false}}) {
        before = times;
        type(array, index, array == T1 ? QVariant(U("令和")) : QVariant(2.0));
        EXPECT_EQ(times > before, runs) << array.toStdString() << index;
    }
}

TEST_F(EntryRulesPageOneTest, DateAndOtherContentWarnings) {
    // An era without year, month and day is not a date, so the warning shows at once. It goes when
    // 令和2年2月3日 is complete.
    type(T1, 5, U("令和"));
    EXPECT_TRUE(shown("MsgWareki", 1));
    EXPECT_EQ(caption("MsgWareki", 1), U("注：調査年月日和暦が正しくありません！"));
    type(N1, 5, 2.0);
    type(N1, 6, 2.0);
    type(N1, 7, 3.0);
    EXPECT_FALSE(shown("MsgWareki", 1));

    // The price level of pages 4 and 5: year and month of an era (a year beyond 平成 is not).
    for (int page : {4, 5}) {
        const QString t = QStringLiteral("ImT_T01_%1").arg(page);
        const QString n = QStringLiteral("ImN_T01_%1").arg(page);
        // Page 4 or 5 is filled silently, and a change on page 1 then runs the checks. The typed
        // amounts alternate between 1 and 2 so that each one is a change.
        card.setText(t, 5, U("平成"));
        // 平成 ended in its year 31, so year 35 is refused and year 30 is accepted.
        card.setNumber(n, 14, 35);
        card.setNumber(n, 15, 1);
        type(N1, 11, 1.0);
        EXPECT_TRUE(shown("MsgWareki", page)) << page;
        EXPECT_EQ(caption("MsgWareki", page), U("注：価格年和暦が正しくありません！"));
        card.setNumber(n, 14, 30);
        type(N1, 11, 2.0);
        EXPECT_FALSE(shown("MsgWareki", page)) << page;
    }

    // A choice input, the input for its free text, and the number of the panel that watches over
    // the two.
    struct Pair {
        int choice, other, panel;
    };
    for (const Pair &p : {Pair{17, 18, 3}, Pair{23, 25, 4}, Pair{37, 38, 2}}) {
        SCOPED_TRACE(p.panel);
        // The four steps walk through both mismatches and both ways out: その他 without content
        // warns, content settles it, another choice with that content still there warns with the
        // second text, and emptying the content settles it again.
        type(T1, p.choice, U("その他"));
        EXPECT_TRUE(shown("MsgPanel", p.panel));
        EXPECT_EQ(caption("MsgPanel", p.panel), U("※その他で[その他の内容]が入っていません。"));
        type(T1, p.other, U("内容"));
        EXPECT_FALSE(shown("MsgPanel", p.panel));
        type(T1, p.choice, U("木造"));
        EXPECT_EQ(caption("MsgPanel", p.panel), U("※その他以外で[その他の内容]が入っています。"));
        type(T1, p.other, QString());
        EXPECT_FALSE(shown("MsgPanel", p.panel));
    }
}

// Clicking an option of 規模区分 or 事例区分公開 recomputes the card; the mouse on 公簿 or 実測 also the land
// unit price by the settings, without a message.
TEST_F(EntryRulesPageOneTest, OptionsRecomputeTheCard) {
    // The two prices are set silently, so number 17 can become 1200 just through the option
    // clicked next.
    card.setNumber(N1, 11, 1000);
    card.setNumber(N1, 14, 200);
    type(U("SSOption_T01_1"), 2, 1.0);
    EXPECT_EQ(card.number(N1, 17), 1200);

    gtSettings().UnitPriceCalc = 3;
    // The option chooses the area: option 1 divides 1000 by number 9 and gives 1000 / 50 = 20,
    // option 0 divides by number 8 and gives 1000 / 100 = 10.
    card.setNumber(N1, 8, 100);
    card.setNumber(N1, 9, 50);
    card.setNumber("SSOption_T01_1", 1, 1);
    T01SizeOptionMouse(card, 1);
    EXPECT_EQ(card.number(N1, 12), 20);
    // The buffer does not exclude one option by another as the radio buttons do, so the old one is
    // cleared by hand before the new one is set.
    card.setNumber("SSOption_T01_1", 1, 0);
    card.setNumber("SSOption_T01_1", 0, 1);
    T01SizeOptionMouse(card, 0);
    EXPECT_EQ(card.number(N1, 12), 10);
    // With the setting at 0 the mouse must not compute. An area of 200 would give 5, so the
    // unchanged 10 shows that nothing ran.
    gtSettings().UnitPriceCalc = 0;
    card.setNumber(N1, 8, 200);
    T01SizeOptionMouse(card, 0);
    EXPECT_EQ(card.number(N1, 12), 10);
}

// A typed era name takes its code from the era master; a master that cannot be read is told and leaves no code of
// the era shown before beside the new name.
TEST_F(EntryRulesPageOneTest, ATypedEraTakesItsCodeOrTellsThatTheMasterCannotBeRead) {
    QDir().mkpath(path("MASTER"));
    ASSERT_TRUE(test::WriteEraMasterFile(path("MASTER/MST_001.MDB")));
    // The code is the offset of the era: 2018 plus the era year gives the calendar year.
    type(T1, 1, U("令和"));
    EXPECT_EQ(card.code(1, 1), 2018);
    // The file stays in place but its contents no longer form a database, so this tests a failed
    // read and not an absent master.
    QFile damaged(path("MASTER/MST_001.MDB"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write(QByteArray(4096, '\x5a'));
    damaged.close();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("MST_001.MDB"));
    type(T1, 1, U("平成"));
    EXPECT_TRUE(boxes.allAnswered());
    // Code 2018 beside the name 平成 would turn its years into wrong dates, so a failed lookup
    // resets the code to 0.
    EXPECT_EQ(card.code(1, 1), 0);
}

// While a case is loaded into the card the settings' unit prices, the copy into 更地価格等補正 and the time
// recomputation wait for the loader.
TEST_F(EntryRulesPageOneTest, NothingAutomaticWhileACaseIsLoading) {
    // All automatic settings are switched on, so that the zeros checked while loading come from
    // the loading flag and not from a setting that is off.
    gtSettings().UnitPriceCalc = 3;
    gtSettings().BuildingUnitPriceCalc = 3;
    gtSettings().CopyUnitPriceToVacant = 1;
    gtSettings().SalesTimeRateAuto = 1;
    // 登記原因日 令和7年6月1日 and 価格年 令和8 at 0.3 % a month give a candidate once loading is over.
    for (int era : {1, 20}) {
        // Name and code are set directly, so no era master is needed for this test.
        card.setText(T1, era, U("令和"));
        card.setCode(era, 1, 2018);
    }
    card.setNumber(N1, 1, 8);
    card.setNumber(N1, 24, 7);
    card.setNumber(N1, 25, 6);
    card.setNumber(N1, 26, 1);
    card.setNumber("ImN_T01_4", 3, 0.3);
    folders().giJireiStoreMode = 3;
    // The flag is raised before anything is typed, as changes made during loading must neither
    // compute nor overwrite what the case has stored.
    transactionCardSession().loading = 1;
    card.setNumber("SSOption_T01_1", 0, 1);
    type(N1, 8, 100.0);
    type(N1, 11, 1000.0);
    type(N1, 21, 10.0);
    type(N1, 14, 500.0);
    // The unit price typed by hand would be copied to number 13 outside loading. Number 15 stays 0
    // as well, although a price of 500 and an area of 10 are there.
    type(N1, 12, 7.0);
    EXPECT_EQ(card.number(N1, 13), 0);
    EXPECT_EQ(card.number(N1, 15), 0);
    // The recomputation is called directly, which shows that it checks the flag itself and does
    // not rely on its callers.
    T01TimeRecompute(card);
    EXPECT_EQ(card.text("Label_Jiten_Syuusei_T01_4", 0), QString());
    transactionCardSession().loading = 0;
    // The next change after loading catches up: 2000 / 100 is 20, which replaces the 7 typed
    // before and is copied to number 13.
    type(N1, 11, 2000.0);
    EXPECT_EQ(card.number(N1, 12), 20);
    EXPECT_EQ(card.number(N1, 13), 20);
    T01TimeRecompute(card);
    // The check asks just for some text in the label, not for the value of the candidate.
    EXPECT_NE(card.text("Label_Jiten_Syuusei_T01_4", 0), QString());
}

} // namespace entry_page_one_test
} // namespace doza
