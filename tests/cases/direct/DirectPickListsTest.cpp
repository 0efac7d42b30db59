/*
 * Checks the pick lists of the direct-method card: which list an input opens, and what a chosen
 * line does to the card. S01ListFor reads the card and returns either a request on a master file,
 * ready lines or a message, together with an owner number for the input. S01ListEnter later uses
 * that owner and the page to find the target, writes the choice, and returns the next focus. The
 * tests mostly drive both through choose(), so each call depends on what the card holds at that
 * moment. The floor-row rule is also tested directly, without a list.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "cases/CaseCardSession.h"
#include "cases/direct/DirectPickLists.h"
#include "common/DbOpener.h"
#include "common/SettingsRecord.h"
#include "common/TextBytes.h"
#include "lots/LotFixture.h"
#include "settings/DefaultInfo.h"
#include "storage/MasterDbs.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"

using namespace doza;

namespace direct_pick_lists_test {

const QString kT1 = U("ImT_S01_1");
const QString kN1 = U("ImN_S01_1");
const QString kGrid = U("vaSpread_S01_3");

class DirectPickListsTest : public test::LotFixture {
protected:
    void SetUp() override {
        LotFixture::SetUp();
        ResetCardSessions();
        // The defaults are reached through one shared object, so they are reset here and again in
        // TearDown. A prefecture or appraiser left over from another test would otherwise
        // preselect a row.
        defaultInfo() = DefaultInfoContext{};
        folders().gszCaseMasterPath = path("MASTER");
        folders().gszUnifiedCodePath = path("CODE");
        QDir().mkpath(path("MASTER"));
    }
    void TearDown() override {
        defaultInfo() = DefaultInfoContext{};
        ResetCardSessions();
        LotFixture::TearDown();
    }
    // The three options act as one choice: 0 is 標準地, 1 is 基準地 and 2 is 一般. Exactly one is set to
    // 1, and the others are written as 0 so that an earlier choice on the same card doesn't
    // remain.
    static void setLotClass(CardBuffer &card, int option) {
        for (int i = 0; i < 3; ++i)
            card.setNumber("SSOption_S01_1", i, i == option ? 1 : 0);
    }
    // Chooses `line` from the list the input opens.
    static S01ListEnterResult choose(CardBuffer &card, const CardAddress &input, const QString &line, int row = 0) {
        // Plays the part of the screen: it opens the list, notes the page and the owner under that
        // page, then enters the line. S01ListEnter must reset the page to 0, so each use of this
        // helper checks that as well. `row` matters to the grid inputs, whose owner doesn't tell
        // the row.
        const S01ListSetup s = S01ListFor(card, input);
        CardListOwner owner;
        owner.tab = s.page;
        owner.index[size_t(s.page)] = s.owner;
        S01ListEnterResult r = S01ListEnter(card, owner, line, row);
        EXPECT_EQ(owner.tab, 0);
        return r;
    }
    // A code row: the name padded to the width, two TABs, the code right-aligned in five characters.
    static QString codeRow(const QString &name, int width, int code) {
        // The width counts ANSI bytes, not characters, and a Japanese character takes two: 市街化 in
        // a width of 10 is 6 bytes and gets 4 blanks. Padding by character count would shift the
        // code out of its column.
        return name + QString(width - AnsiLen(name), u' ') + U("\t\t") + QString::number(code).rightJustified(5);
    }
};

TEST_F(DirectPickListsTest, SettingsPreselectOnlyIntoEmptyInputs) {
    defaultInfo().gaSetteiPrefCode[0] = 13;
    defaultInfo().gaSetteiAppraiserName[0] = U("山田太郎");
    CardBuffer card;
    for (const CardAddress &pref : {CardAddress{kN1, 2}, CardAddress{U("ImN_S01_2"), 29}}) {
        // The list rows count from 0, so prefecture code 13 is row 12. Once the input holds a
        // value of its own, here 27, the setting is ignored and -1 selects nothing.
        EXPECT_EQ(S01ListFor(card, pref).request->selectRow, 12);
        card.setNumber(pref.array, pref.index, 27);
        EXPECT_EQ(S01ListFor(card, pref).request->selectRow, -1);
    }
    // The municipality list follows the prefecture just chosen.
    EXPECT_TRUE(S01ListFor(card, {kN1, 3}).request->master.endsWith(U("MST_003_27.MDB")));

    S01ListSetup appraiser = S01ListFor(card, {kT1, 3});
    EXPECT_EQ(appraiser.request->selectName, U("山田太郎"));
    // The 20 bytes equal the width of the name column in this list.
    EXPECT_EQ(appraiser.request->selectBytes, 20);
    card.setText(kT1, 3, U("佐藤"));
    EXPECT_TRUE(S01ListFor(card, {kT1, 3}).request->selectName.isEmpty());
}

TEST_F(DirectPickListsTest, LotNumberListFollowsTheLotClass) {
    CardBuffer card;
    for (int i = 0; i < 3; ++i)
        card.setNumber("SSOption_S01_1", i, 0);
    // Without a lot class there is no way to choose a list, so the setup carries a message for the
    // user and no request.
    EXPECT_EQ(S01ListFor(card, {kT1, 2}).message, U("宅地区分（標準地,基準地,一般）を選択して下さい！"));
    EXPECT_FALSE(S01ListFor(card, {kT1, 2}).request);

    card.setNumber(kN1, 2, 27);
    // Both classes open the municipality master of the card's prefecture, 27, and differ only in
    // the kind, 8 or 9. The lot number is read-only for them, and the first number has a list too.
    for (int option : {0, 1}) {
        setLotClass(card, option);
        const S01ListSetup s = S01ListFor(card, {kT1, 2});
        EXPECT_EQ(s.request->kind, option == 0 ? 8 : 9);
        EXPECT_TRUE(s.request->master.endsWith(U("MST_003_27.MDB")));
        EXPECT_EQ(s.lotNumberReadOnly, true);
        EXPECT_TRUE(S01ListFor(card, {kN1, 4}).request);
    }

    setLotClass(card, 2);
    S01ListSetup general = S01ListFor(card, {kT1, 2}); // no lot setting yet: the text master
    // Owner 2 is simply the index of the text input. When the work folder has lots, the same input
    // gets owner 200 instead, since a lot line has to be split into three inputs on entry.
    EXPECT_EQ(general.owner, 2);
    EXPECT_EQ(general.request->kind, 6);
    EXPECT_EQ(general.lotNumberReadOnly, false);
    EXPECT_FALSE(S01ListFor(card, {kN1, 4}).request); // no first-number list for 一般
}

TEST_F(DirectPickListsTest, LotListOfAGeneralCardWritesThreeInputs) {
    addParent(lot(U("中央"), 5, 3), 2);
    addParent(lot(U("北"), 0, 0), 1);  // listed: the text alone is a number
    addParent(lot(U(""), 0, 0), 3);    // nothing to list
    addParent(lot(U("南"), 12, 0), 4); // 番号２ 0 is written as 0
    CardBuffer card;
    setLotClass(card, 2);
    const S01ListSetup s = S01ListFor(card, {kT1, 2});
    EXPECT_EQ(s.owner, 200);
    ASSERT_TRUE(s.lines);
    EXPECT_TRUE(s.navy);
    // Four lots were added and the one with an empty text and zero numbers is dropped. The others
    // come by position, 北 1, 中央 2, 南 4, and not in the order they were added.
    ASSERT_EQ(s.lines->size(), 3);
    EXPECT_TRUE(s.lines->at(0).startsWith(U("北 ")));
    // The text column is 20 bytes wide: 中央 takes 4 and 16 blanks follow. The first number is
    // right-aligned in five characters, and the second in six after the dash.
    EXPECT_EQ(s.lines->at(1), U("中央") + QString(16, u' ') + U("    5－     3"));

    S01ListEnterResult r = choose(card, {kT1, 2}, s.lines->at(1));
    EXPECT_EQ(card.text(kT1, 2), U("中央"));
    EXPECT_EQ(card.number(kN1, 4), 5);
    EXPECT_EQ(card.number(kN1, 5), 3);
    EXPECT_EQ(r.focus, (CardAddress{kT1, 3}));
    // The list serves 宅地番号 still: entering it again keeps the list.
    CardListOwner owner;
    // Slot 1 is the page of the ImT_S01_1 inputs. Owner 200 isn't the index of 宅地番号, so the check
    // has to know that the two belong together.
    owner.index[1] = 200;
    EXPECT_TRUE(S01ListServes(owner, {kT1, 2}));

    // The 8 is put there so that the 0 expected below can only come from the chosen line. A zero
    // that was skipped would leave 8 beside the new lot.
    card.setNumber(kN1, 5, 8);
    choose(card, {kT1, 2}, s.lines->at(2));
    EXPECT_EQ(card.text(kT1, 2), U("南"));
    EXPECT_EQ(card.number(kN1, 4), 12);
    EXPECT_EQ(card.number(kN1, 5), 0);
}

// The lot-order option: the parents by 位置, or each parent followed by its children.
TEST_F(DirectPickListsTest, LotListOrderFollowsTheSettings) {
    // The parents are added against their positions, 親B with 2 before 親A with 1, so a list in
    // order of insertion would fail.
    addParent(lot(U("親B"), 1, 0), 2);
    addParent(lot(U("親A"), 2, 0), 1);
    addChild(lot(U("子B"), 3, 0), lot(U("親B"), 1, 0), 5);
    addChild(lot(U("子A"), 4, 0), lot(U("親A"), 2, 0), 3);
    const auto names = [] {
        QStringList out;
        const std::optional<QStringList> lines = S01LotListLines();
        // The lot text is cut by bytes, the first 20 of the line, and loses its padding; the
        // numbers play no part in this comparison.
        for (const QString &line : lines.value_or(QStringList{}))
            out << RTrimBlanks(MidB_Ansi(line, 1, 20));
        return out;
    };
    gtSettings().GroupEvaluation = 0;
    EXPECT_EQ(names(), (QStringList{U("親A"), U("親B")}));
    // With grouping on, 子A stands between the two parents, directly after its own. With grouping
    // off the children aren't listed at all.
    gtSettings().GroupEvaluation = 1;
    EXPECT_EQ(names(), (QStringList{U("親A"), U("子A"), U("親B"), U("子B")}));
    // The settings are shared too, so grouping is switched off again at the end.
    gtSettings().GroupEvaluation = 0;
}

TEST_F(DirectPickListsTest, CodedChoicesWriteTheirBytesAndCodes) {
    CardBuffer card;
    // 区域区分 keeps its ten bytes as they are, trailing blanks included.
    S01ListEnterResult r = choose(card, {kT1, 9}, codeRow(U("市街化"), 10, 1));
    EXPECT_EQ(card.text(kT1, 9), U("市街化    "));
    // The code comes from the end of the line, after the two tabs, and is kept apart from the
    // text.
    EXPECT_EQ(card.code(9, 1), 1);
    EXPECT_EQ(r.focus, (CardAddress{kT1, 10}));
    // 評価員 is trimmed.
    choose(card, {kT1, 3}, codeRow(U("山田"), 20, 7));
    EXPECT_EQ(card.text(kT1, 3), U("山田"));
    EXPECT_EQ(card.code(3, 1), 7);

    // A municipality of a 標準地 card names its 標準地番号; of an 一般 card nothing, and the focus goes to 宅地番号.
    Database db;
    Create_MasterDB(5, 20, path("MASTER/MST_003_27.MDB"), db);
    ASSERT_TRUE(DB_Open(db, path("MASTER/MST_003_27.MDB")));
    // One row carries a different number text for each class, so the result shows which column was
    // read: 都島 for 標準地, 大阪都島 for 基準地.
    db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容, 標準地番号, 基準地番号) VALUES (1, 102, ?, ?, ?)"),
               {U("大阪市都島区"), U("都島"), U("大阪都島")});
    DB_Close(db);
    // The chosen line holds only the name and the code. The number text has to be looked up in the
    // master of this prefecture, so 27 must be on the card before the choice.
    card.setNumber(kN1, 2, 27);
    const struct {
        int option;
        const char *number;
        CardAddress focus;
    } towns[] = {{0, "都島", {kN1, 4}}, {1, "大阪都島", {kN1, 4}}, {2, "", {kT1, 2}}};
    for (const auto &t : towns) {
        setLotClass(card, t.option);
        // Cleared for each class, because for 一般 the expected text is empty and the text of the
        // class before would hide that nothing was written.
        card.setText(kT1, 2, QString());
        r = choose(card, {kN1, 3}, codeRow(U("大阪市都島区"), 20, 102));
        EXPECT_EQ(card.number(kN1, 3), 102);
        EXPECT_EQ(card.text(kT1, 2), U(t.number)) << t.option;
        EXPECT_EQ(r.focus, t.focus) << t.option;
    }
    // Without a lot class the code alone is written and the focus stays.
    for (int i = 0; i < 3; ++i)
        card.setNumber("SSOption_S01_1", i, 0);
    // An empty array name in the focus address means that the focus doesn't move.
    EXPECT_TRUE(choose(card, {kN1, 3}, codeRow(U("大阪市都島区"), 20, 102)).focus.array.isEmpty());
}

TEST_F(DirectPickListsTest, GridChoicesWriteTheActiveRow) {
    CardBuffer card;
    // A cell address gives the column first and then the row: this is column 2 of row 3. Its list
    // is a fixed set of lines and needs no master file.
    const S01ListSetup system = S01ListFor(card, CardAddress::Cell(kGrid, 2, 3));
    EXPECT_EQ(system.owner, 102);
    EXPECT_EQ(*system.lines, (QStringList{U("地下"), U("塔屋"), U("一括")}));
    // The active row is passed separately as 3, and the focus moves one column to the right in
    // that row. The choice also asks the caller to recompute.
    S01ListEnterResult r = choose(card, CardAddress::Cell(kGrid, 2, 3), U("塔屋"), 3);
    EXPECT_EQ(card.cell(kGrid, 2, 3), U("塔屋"));
    EXPECT_EQ(r.focus, CardAddress::Cell(kGrid, 3, 3));
    EXPECT_TRUE(r.recompute);

    // Column 8 is the parking tick. It is set before the use is chosen, so that writing 事務所 in
    // column 5 is the step that breaks the rule.
    card.setCell(kGrid, 8, 2, U("1"));
    r = choose(card, CardAddress::Cell(kGrid, 5, 2), U("事務所"), 2);
    EXPECT_EQ(card.cell(kGrid, 5, 2), U("事務所"));
    EXPECT_TRUE(card.visible({U("SSPanel1_S01_3"), 3})); // the rule ran: an office row with the parking tick
    EXPECT_EQ(r.focus, CardAddress::Cell(kGrid, 6, 2));
    // No active row: nothing is written.
    EXPECT_FALSE(choose(card, CardAddress::Cell(kGrid, 5, 2), U("店舗"), 0).written);
}

TEST_F(DirectPickListsTest, FloorRowRule) {
    // One floor row of the grid: the use goes to column 5, the ratio to 7, the tick to 8 and the
    // effective area to 9. Empty strings stand for cells without an entry.
    struct Row {
        int row;
        const char *use;
        const char *ratio;
        const char *tick;
        const char *area9;
    };
    // A parking row needs the tick and must have neither a ratio nor an effective area, while
    // other uses must not have the tick. 屋内駐車場 counts as parking as well, since it breaks the rule
    // for want of a tick. A ratio over 100 isn't a breach of this rule and raises a panel of its
    // own. In the last case row 1 ends the scan, so the 101 in row 2 raises nothing.
    const struct Case {
        const char *name;
        std::vector<Row> rows;
        int breaking; // 0 = passes
        bool ratioPanel;
    } cases[] = {
        {"parking with area and tick", {{1, "駐車場", "", "1", ""}}, 0, false},
        {"parking with a ratio", {{1, "駐車場", "80", "1", ""}}, 1, false},
        {"parking without tick", {{2, "屋内駐車場", "", "", ""}}, 2, false},
        {"parking with effective area", {{1, "駐車場", "", "1", "10"}}, 1, false},
        {"office with tick", {{3, "事務所", "100", "1", ""}}, 3, false},
        {"office without tick", {{1, "事務所", "100", "", ""}}, 0, false},
        {"ratio just above 100", {{1, "事務所", "100.5", "", ""}}, 0, true},
        {"row 6 never counts", {{6, "事務所", "120", "1", ""}}, 0, false},
        {"scan stops at the first", {{1, "事務所", "", "1", ""}, {2, "店舗", "101", "", ""}}, 1, false},
    };
    for (const Case &c : cases) {
        CardBuffer card;
        for (const Row &r : c.rows) {
            card.setCell(kGrid, 5, r.row, U(r.use));
            // Column 6 gets the same figure in each row, so it can't account for a difference
            // between the cases.
            card.setCell(kGrid, 6, r.row, U("120.5"));
            card.setCell(kGrid, 7, r.row, U(r.ratio));
            card.setCell(kGrid, 8, r.row, U(r.tick));
            card.setCell(kGrid, 9, r.row, U(r.area9));
        }
        S01_CheckHosokuRule(card);
        // Panel 3 shows the breach and names the row it was found in; panel 0 shows the ratio
        // warning. For 100.5 in row 1 only panel 0 appears.
        EXPECT_EQ(card.visible({U("SSPanel1_S01_3"), 3}), c.breaking != 0) << c.name;
        if (c.breaking)
            EXPECT_EQ(card.text("SSPanel1_S01_3", 3),
                      QString::number(c.breaking) + U("行目は画面右側にある補足説明の入力ﾙｰﾙと違います。"))
                << c.name;
        EXPECT_EQ(card.visible({U("SSPanel1_S01_3"), 0}), c.ratioPanel) << c.name;
    }
}

TEST_F(DirectPickListsTest, EachInputOpensItsMaster) {
    CardBuffer card;
    card.setNumber(kN1, 2, 27);
    // The second page has a prefecture input of its own. It gets 13 against 27 on the first page,
    // so a municipality list that looked at the wrong page would open the wrong file.
    card.setNumber("ImN_S01_2", 15, 13);
    const struct {
        const char *array;
        int index;
        const char *file; // ends the master path
        int type;
        int width;
        bool navy;
    } rows[] = {
        {"ImT_S01_1", 1, "MASTER/MST_001.MDB", 2, 4, false},     {"ImT_S01_1", 3, "MASTER/MST_004_27.MDB", 0, 20, false},
        {"ImT_S01_1", 4, "MASTER/MST_005_27.MDB", 2, 16, false}, {"ImT_S01_1", 6, "MASTER/MST_008.MDB", 6, 24, true},
        {"ImT_S01_1", 8, "CODE/CODE_042.MDB", 4, 6, false},      {"ImT_S01_1", 9, "CODE/CODE_041.MDB", 4, 10, false},
        {"ImT_S01_1", 10, "CODE/CODE_017.MDB", 4, 6, false},     {"ImT_S01_1", 17, "CODE/CODE_107.MDB", 5, 12, false},
        {"ImT_S01_1", 13, "CODE/CODE_018.MDB", 4, 6, false},     {"ImT_S01_1", 14, "CODE/CODE_010.MDB", 4, 10, false},
        {"ImN_S01_1", 2, "MASTER/MST_002.MDB", 2, 8, false},     {"ImN_S01_1", 3, "MASTER/MST_003_27.MDB", 2, 20, false},
        {"ImN_S01_1", 4, "CODE/CODE_003.MDB", 3, 20, false},     {"ImN_S01_2", 29, "MASTER/MST_002.MDB", 2, 8, false},
        {"ImN_S01_2", 16, "MASTER/MST_003_13.MDB", 2, 10, false}, {"ImT_S01_2", 5, "MASTER/MST_009.MDB", 6, 20, true},
        {"ImT_S01_3", 0, "MASTER/MST_010.MDB", 6, 60, true},     {"ImT_S01_3", 1, "MASTER/MST_088.MDB", 6, 64, true},
        {"ImT_S01_3", 2, "MASTER/MST_089.MDB", 6, 46, true},     {"ImT_S01_5", 1, "MASTER/MST_012.MDB", 6, 40, true},
    };
    for (const auto &r : rows) {
        const CardAddress input{U(r.array), r.index};
        const S01ListSetup s = S01ListFor(card, input);
        // The request is dereferenced in the checks below, so a missing one must end the test
        // here.
        ASSERT_TRUE(s.request) << r.array << r.index;
        EXPECT_EQ(s.request->master, path(U(r.file))) << r.array << r.index;
        EXPECT_EQ(s.request->kind, r.type) << r.array << r.index;
        EXPECT_EQ(s.request->width, r.width) << r.array << r.index;
        // In this table the phrase flag is set for the rows of kind 6 and for no others.
        EXPECT_EQ(s.request->phrase, r.navy) << r.array << r.index;
        // Number inputs add 100 to their index, so that a text and a number input of one page stay
        // apart: ImT_S01_1 index 2 would be 2, ImN_S01_1 index 2 is 102.
        EXPECT_EQ(s.owner, input.array.startsWith(u"ImN_") ? 100 + r.index : r.index) << r.array << r.index;
    }
    // Inputs without a list of their own only hide it.
    for (const CardAddress &none : {CardAddress{kT1, 12}, CardAddress{kT1, 16}, CardAddress{kN1, 5},
                                    CardAddress{U("ImN_S01_3"), 10}, CardAddress{U("ImN_S01_2"), 3}}) {
        const S01ListSetup s = S01ListFor(card, none);
        EXPECT_FALSE(s.request || s.lines) << none.array.toStdString() << none.index;
    }
    // The subcommittee master of storage mode 2.
    folders().giJireiStoreMode = 2;
    // Only the master changes with the mode, from MST_005 to MST_105; the prefecture suffix still
    // follows the card.
    EXPECT_EQ(S01ListFor(card, {kT1, 4}).request->master, path(U("MASTER/MST_105_27.MDB")));
    folders().giJireiStoreMode = 3;
}

TEST_F(DirectPickListsTest, ChoicesMoveTheFocusAlongTheCard) {
    const QString kT2 = U("ImT_S01_2"), kN2 = U("ImN_S01_2");
    // The type of `value` decides how a row is checked, a string as text and a number as number.
    // Number inputs store the code and not the name, so 大阪府 gives 27. Some text inputs keep their
    // full column width, as 一住 with two blanks, while others are trimmed, as RC.
    const struct {
        CardAddress input;
        QString line;
        CardAddress written;
        QVariant value;
        CardAddress focus;
    } rows[] = {
        {{kT1, 0}, U("中央５  "), {kT1, 0}, U("中央５"), {kN1, 0}},
        {{kT1, 1}, codeRow(U("令和"), 4, 5), {kT1, 1}, U("令和"), {kN1, 1}},
        {{kT1, 4}, codeRow(U("第一分科会"), 16, 1), {kT1, 4}, U("第一分科会"), {kT1, 5}},
        {{kT1, 5}, U("木造"), {kT1, 5}, U("木造"), {kT1, 6}},
        {{kT1, 6}, U("鉄骨造"), {kT1, 6}, U("鉄骨造"), {kN1, 6}},
        {{kT1, 7}, codeRow(U("RC"), 6, 3), {kT1, 7}, U("RC"), {kN1, 8}},
        {{kT1, 8}, codeRow(U("SRC"), 6, 4), {kT1, 8}, U("SRC"), {kN1, 10}},
        {{kT1, 10}, codeRow(U("一住"), 6, 5), {kT1, 10}, U("一住  "), {kT1, 11}},
        {{kT1, 11}, codeRow(U("共同住宅"), 12, 2), {kT1, 11}, U("共同住宅    "), {kT1, 17}},
        {{kT1, 13}, codeRow(U("準防"), 6, 2), {kT1, 13}, U("準防  "), {kN1, 14}},
        {{kT1, 14}, codeRow(U("市道"), 10, 40), {kT1, 14}, U("市道      "), {kN1, 20}},
        {{kN1, 2}, codeRow(U("大阪府"), 8, 27), {kN1, 2}, 27, {kN1, 3}},
        {{kN1, 4}, codeRow(U("1"), 20, 12), {kN1, 4}, 12, {kN1, 5}},
        {{kN2, 15}, codeRow(U("東京都"), 8, 13), {kN2, 15}, 13, {kN2, 16}},
        {{kN2, 30}, codeRow(U("北区"), 10, 117), {kN2, 30}, 117, {kT2, 5}},
        {{kT2, 3}, U("賃貸ハイツ"), {kT2, 3}, U("賃貸ハイツ"), {kN2, 17}},
        {{U("ImT_S01_3"), 1}, U("月極"), {U("ImT_S01_3"), 1}, U("月極"), {U("ImN_S01_3"), 16}},
        {{U("ImT_S01_3"), 2}, U("共益費"), {U("ImT_S01_3"), 2}, U("共益費"), {U("ImN_S01_3"), 18}},
        {{U("ImT_S01_5"), 0}, U("修繕"), {U("ImT_S01_5"), 0}, U("修繕"), {U("ImN_S01_5"), 8}},
        {{U("ImT_S01_5"), 1}, U("保険"), {U("ImT_S01_5"), 1}, U("保険"), {U("ImN_S01_5"), 16}},
        {{U("ImT_S01_5"), 2}, U("その他"), {U("ImT_S01_5"), 2}, U("その他"), {U("ImT_S01_5"), 2}},
    };
    for (const auto &r : rows) {
        // A new card for each row keeps the writes of one choice from satisfying the check of the
        // next.
        CardBuffer card;
        setLotClass(card, 0);
        const S01ListEnterResult e = choose(card, r.input, r.line);
        EXPECT_TRUE(e.written) << r.input.array.toStdString() << r.input.index;
        if (r.value.typeId() == QMetaType::QString)
            EXPECT_EQ(card.text(r.written.array, r.written.index), r.value.toString()) << r.input.array.toStdString() << r.input.index;
        else
            EXPECT_EQ(card.number(r.written.array, r.written.index), r.value.toDouble())
                << r.input.array.toStdString() << r.input.index;
        EXPECT_EQ(e.focus, r.focus) << r.input.array.toStdString() << r.input.index;
    }
    // A target no row names writes nothing; the page is forgotten all the same.
    CardBuffer card;
    CardListOwner owner;
    owner.tab = 1;
    // Index 12 of the first page is an input without a list, so the owner leads to no target.
    owner.index[1] = 12;
    EXPECT_FALSE(S01ListEnter(card, owner, U("x")).written);
    EXPECT_EQ(owner.tab, 0);
}

} // namespace direct_pick_lists_test
