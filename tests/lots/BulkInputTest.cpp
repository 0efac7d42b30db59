#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/PickList.h"
#include "common/TitleInfo.h"
#include "lots/BulkInput.h"
#include "lots/RegisterTestEnv.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "storage/ComparisonTableDbs.h"
#include "support/ComparisonTableFixture.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

class BulkInputTest : public test::RegisterTestEnv {
protected:
    void SetUp() override {
        RegisterTestEnv::SetUp();
        useLotMasters();
        Database db = makeRegister();
        // 標準宅地番号, 番号１, 整理番号, 道路舗装№, 最寄駅直線印刷, 緯度 (null for B)
        db.Execute(U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 整理番号, 道路舗装№, "
                     "最寄駅直線印刷, 緯度, 所在地番) VALUES (7, '東町', 'A', 1, 2, 0, 1, 35.5, '東町1番')"));
        db.Execute(U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 整理番号) "
                     "VALUES (7, '東町', 'B', 2, 1)"));
        db.Execute(U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 整理番号) "
                     "VALUES (7, '東町', 'C', 0, 2)"));
        db.Execute(
            U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 整理番号) VALUES (8, '西町', 'Z', 0)"));
        db.Execute(U("INSERT INTO サブテーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, "
                     "街路その他) VALUES (7, '東町', 'A', 1, 0, '角地')"));
    }
    // Rows are B (整理番号 1), then A and C (整理番号 2, by lot number).
    int rowOf(BulkInput &b, const char *lot) {
        for (int r = 1; r <= b.grid().MaxRows(); ++r)
            if (b.grid().GetText(16, r) == U(lot))
                return r;
        return 0;
    }
    int subRows() {
        Database db = Database::OpenDatabase(RegisterDbPath(7));
        Recordset rs = db.OpenRecordset(U("SELECT Count(*) FROM サブテーブル"), RecordsetType::Snapshot);
        return rs.Value(0).toInt();
    }
    void open(BulkInput &b) {
        MsgBoxResponder none;
        ASSERT_TRUE(b.Disp());
    }
    // An edit made by the user in a cell.
    void type(BulkInput &b, int col, int row, const QString &text) {
        b.grid().SetText(col, row, text);
        b.MarkRowChanged(row);
    }
};

TEST_F(BulkInputTest, LoadsTheMunicipalitysLotsInRegisterOrderWithTheirCells) {
    BulkInput b;
    open(b);
    const GridModel &g = b.grid();
    ASSERT_EQ(g.MaxRows(), 3);
    EXPECT_EQ(g.MaxCols(), 172);
    EXPECT_EQ((QStringList{g.GetText(16, 1), g.GetText(16, 2), g.GetText(16, 3)}), QStringList({"B", "A", "C"}));
    const int a = rowOf(b, "A");
    EXPECT_EQ(g.GetText(37, a), QString()); // a code of 0 shows nothing
    EXPECT_EQ(g.GetText(20, a), QStringLiteral("2"));
    EXPECT_EQ(g.GetText(27, a), QStringLiteral("0")); // 課税用途区分№ shows its 0
    EXPECT_EQ(g.GetText(57, a), QStringLiteral("1"));
    EXPECT_EQ(g.GetText(171, a), QStringLiteral("35.5"));
    EXPECT_EQ(g.GetText(171, rowOf(b, "B")), QStringLiteral("0")); // empty 緯度
    EXPECT_EQ(g.GetText(5, a), U("角地"));
    EXPECT_EQ(g.GetText(1, a), QStringLiteral("0"));
    EXPECT_EQ(g.GetText(34, 0), U("№"));
    EXPECT_EQ(g.GetText(172, 0), U("経度"));
    // Sentences hidden and the key frozen unless the setting shows them.
    EXPECT_TRUE(g.ColHidden(5));
    EXPECT_TRUE(g.ColHidden(51));
    EXPECT_FALSE(g.ColHidden(13));
    EXPECT_EQ(g.ColsFrozen(), 18);
    EXPECT_TRUE(g.Lock(16, 1));
    EXPECT_EQ(b.status, U("【B2-】 "));
}

TEST_F(BulkInputTest, TheHeaderMunicipalitySelectsTheLots) {
    Database db = Database::OpenDatabase(RegisterDbPath(7));
    db.Execute(U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号) VALUES (7, '北''町', 'Q')"));
    db.Close();
    ASSERT_TRUE(QFile::copy(RegisterDbPath(7), RegisterDbPath(0))); // the register file of number 0
    struct Case {
        double no;
        const char *name;
        int rows;
    } cases[] = {{0, "", 5}, {0, "  ", 5}, {0, "西町", 1}, {7, "", 4}, {7, "北'町", 1}, {7, "南町", 0}};
    for (const Case &c : cases) {
        BulkInput b;
        b.shikuNo = c.no;
        b.shiku = U(c.name);
        b.grid().SetMaxRows(0);
        MsgBoxResponder none;
        ASSERT_TRUE(b.LoadBulkGrid());
        EXPECT_EQ(b.grid().MaxRows(), c.rows) << c.no << c.name;
        EXPECT_EQ(b.status.isEmpty(), c.rows == 0);
    }
}

TEST_F(BulkInputTest, EachColumnShowsItsListAndSetsTheTools) {
    LotMaster_AddItem(EnsureLotMaster(2), 1, U("住宅"));
    for (int m : {4, 31, 32, 44, 46})
        LotMaster_AddItem(EnsureLotMaster(m), 1, U("項目"));
    BulkInput b;
    open(b);
    struct Case {
        int col;
        int master; // the file the list reads; 0 none
        bool visible;
        QRgb color;
        bool tableView, masterEntry;
    } cases[] = {
        {13, 0, false, 0, false, false},                     // the lot key: nothing
        {36, 0, false, 0, true, false},                      // 道路幅員: the table only
        {21, 2, true, kCodeListBackColor, false, false},     // 用途区分: fixed
        {27, 44, true, kChoiceListBackColor, false, true},   // 課税用途区分
        {105, 46, true, kChoiceListBackColor, false, true},  // 地域種別: the master, never headings
        {134, 32, true, kChoiceListBackColor, false, true},  // 標準高低差
        {151, 32, true, kChoiceListBackColor, false, true},  // 対象高低差
        {147, 31, true, kChoiceListBackColor, false, true},  // 対象高低差区分
        {101, 21, false, kChoiceListBackColor, false, false} // 施設名: master missing
    };
    for (const Case &c : cases) {
        MsgBoxResponder boxes;
        if (c.col == 101)
            boxes.answer(vbOK, U("対象のファイルが存在しません！"));
        b.grid().SetActiveCell(c.col, 2);
        b.CellEntered(c.col, 2);
        EXPECT_EQ(b.masterFilePath.isEmpty(), c.master == 0) << c.col;
        if (c.master)
            EXPECT_TRUE(b.masterFilePath.endsWith(QStringLiteral("simt_%1.MDB").arg(c.master, 3, 10, QLatin1Char('0')),
                                                  Qt::CaseInsensitive))
                << c.col << b.masterFilePath.toStdString();
        EXPECT_EQ(b.listVisible, c.visible) << c.col;
        if (c.visible)
            EXPECT_EQ(b.listColor, c.color) << c.col;
        EXPECT_EQ(b.tableViewEnabled, c.tableView) << c.col;
        EXPECT_EQ(b.masterEntryEnabled, c.masterEntry) << c.col;
        EXPECT_EQ(b.listOwnerColumn, c.col);
        EXPECT_TRUE(boxes.allAnswered()) << c.col;
    }
    // A jump keeps the row and lists the target column's choices.
    b.grid().SetActiveCell(20, 3);
    b.ExecBulkCommand(U("ID_街路"));
    EXPECT_EQ(b.grid().ActiveCol(), 34);
    EXPECT_EQ(b.grid().ActiveRow(), 3);
    EXPECT_EQ(b.listOwnerColumn, 34);
    EXPECT_FALSE(b.changed);
}

TEST_F(BulkInputTest, HeadingColumnsListTheTableRowsOfTheRowsUseElseTheirMaster) {
    LotMaster_AddItem(EnsureLotMaster(32), 5, U("等高"));
    EnsureLotMaster(33); // the next column's master
    test::MakeFactorItemSets(U("高低差"), U("高低差"), U("高低差"), U("高低差"));
    test::MakeComparisonTable(5, U("画地条件"), U("高低差"), {{1, U("高い")}, {2, U("低い")}});
    BulkInput b;
    open(b);
    GridModel &g = b.grid();
    g.SetText(22, 1, U("住宅"));
    g.SetText(22, 2, U("商業"));
    for (int col : {136, 157}) {
        g.SetActiveCell(col, 1);
        b.CellEntered(col, 1);
        EXPECT_EQ(b.listItems, QStringList({U("  1|高い"), U("  2|低い")}));
        EXPECT_EQ(b.listColor, kCodeListBackColor);
        EXPECT_TRUE(b.tableViewEnabled);
        EXPECT_FALSE(b.masterEntryEnabled);
        g.SetActiveCell(col, 2); // no table for 商業: choice master 32
        b.CellEntered(col, 2);
        EXPECT_EQ(b.listColor, kChoiceListBackColor);
        EXPECT_EQ(b.listItems.size(), 1);
        EXPECT_FALSE(b.tableViewEnabled);
        EXPECT_TRUE(b.masterEntryEnabled);
    }
    // A heading picked from the list names the cell.
    g.SetActiveCell(136, 1);
    b.CellEntered(136, 1);
    b.ApplyCellCode(QStringLiteral("IDX1"), 2);
    EXPECT_EQ(g.GetText(136, 1), QStringLiteral("2"));
    EXPECT_EQ(g.GetText(137, 1), U("低い"));
}

TEST_F(BulkInputTest, SettingsDecideSentencesAndFrontageDecimals) {
    gtSettings().ListShowText = 1;
    gtSettings().PrintStyleNo = 5; // 2027標準様式
    gtSettings().StandardFrontDepth2Dec = 1;
    BulkInput b;
    b.grid().SetMaxRows(1);
    b.SetupBulkGrid();
    EXPECT_FALSE(b.grid().ColHidden(5));
    EXPECT_EQ(b.grid().ColsFrozen(), 0);
    EXPECT_EQ(b.grid().TypeFloatDecimalPlaces(128, 1), 2);
    EXPECT_DOUBLE_EQ(b.grid().TypeFloatMax(128, 1), 999.99);
    EXPECT_EQ(b.grid().TypeFloatDecimalPlaces(145, 1), 1); // the subject lot has its own setting
    gtSettings().PrintStyleNo = 4;                         // H21横浜市様式: one decimal whatever the setting
    b.SetupBulkGrid();
    EXPECT_DOUBLE_EQ(b.grid().TypeFloatMax(128, 1), 9999.9);
}

TEST_F(BulkInputTest, MissingRegisterSaysSoAndCloses) {
    QFile::remove(RegisterDbPath(7));
    BulkInput b;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("はじめに、標準宅地番号を作成してください。"));
    EXPECT_FALSE(b.Disp());
    EXPECT_TRUE(b.closeRequested);
}

TEST_F(BulkInputTest, LeavingSavesOnlyTheChangedRowsAndMakesTheirSubRecord) {
    BulkInput b;
    open(b);
    const int bRow = rowOf(b, "B");
    type(b, 32, bRow, U("山田"));
    b.grid().SetText(32, rowOf(b, "C"), U("not marked"));
    type(b, 57, bRow, QStringLiteral("1"));
    type(b, 171, bRow, QString());
    MsgBoxResponder none;
    b.ExecBulkCommand(U("ID_戻る"));
    EXPECT_TRUE(b.closeRequested);
    EXPECT_EQ(mainField("B", "所有者名").toString(), U("山田"));
    EXPECT_DOUBLE_EQ(mainField("B", "最寄駅直線印刷").toDouble(), 1);
    EXPECT_TRUE(mainField("B", "緯度").isValid());
    EXPECT_DOUBLE_EQ(mainField("B", "緯度").toDouble(), 0);
    EXPECT_EQ(mainField("C", "所有者名").toString(), QString());
    EXPECT_EQ(subRows(), 2); // B's new sentences row beside A's
}

// A changed row writes every number of the lot back: those the cells show rounded (a frontage of 12.35 m shown
// with one decimal, an area of three decimals) go back as the register held them.
TEST_F(BulkInputTest, AChangedRowWritesItsNumbersBackAsStoredNotAsShown) {
    {
        Database db = Database::OpenDatabase(RegisterDbPath(7));
        db.Execute(U("UPDATE 主テーブル SET 標準間口 = 12.35, 地積 = 165.255 WHERE 標準宅地番号 = 'B'"));
    }
    BulkInput b;
    open(b);
    const int bRow = rowOf(b, "B");
    EXPECT_EQ(b.grid().DisplayText(128, bRow), QStringLiteral("12.4"));
    EXPECT_EQ(b.grid().DisplayText(33, bRow), QStringLiteral("165.26"));
    type(b, 32, bRow, U("山田"));
    MsgBoxResponder none;
    b.ExecBulkCommand(U("ID_戻る"));
    EXPECT_EQ(mainField("B", "所有者名").toString(), U("山田"));
    EXPECT_DOUBLE_EQ(mainField("B", "標準間口").toDouble(), 12.35);
    EXPECT_DOUBLE_EQ(mainField("B", "地積").toDouble(), 165.255);
}

TEST_F(BulkInputTest, LeavingWithoutChangeOrDecliningTheQuestionWritesNothing) {
    {
        BulkInput b;
        open(b);
        MsgBoxResponder none;
        b.ExecBulkCommand(U("ID_戻る"));
        EXPECT_TRUE(b.closeRequested);
        b.CloseBox(); // after no change: no question
    }
    BulkInput b;
    open(b);
    type(b, 32, rowOf(b, "A"), U("田中"));
    MsgBoxResponder boxes;
    boxes.answer(vbNo, U("保存しないで終了しても良いですか？"));
    b.ExecBulkCommand(U("ID_保存しないで終了"));
    EXPECT_FALSE(b.closeRequested);
    boxes.answer(vbNo, U("保存しますか？"));
    b.CloseBox();
    EXPECT_TRUE(b.closeRequested);
    EXPECT_EQ(mainField("A", "所有者名").toString(), QString());
    EXPECT_EQ(subRows(), 1);
    // Yes to the close box's question saves.
    BulkInput yes;
    open(yes);
    type(yes, 32, rowOf(yes, "A"), U("田中"));
    boxes.answer(vbYes, U("保存しますか？"));
    yes.CloseBox();
    EXPECT_TRUE(yes.closeRequested);
    EXPECT_EQ(mainField("A", "所有者名").toString(), U("田中"));
}

TEST_F(BulkInputTest, ClearAndPasteMarkTheirRowsAndLeaveTheKeyAndBadNumbersAlone) {
    BulkInput b;
    open(b);
    GridModel &g = b.grid();
    g.SetText(33, 1, QStringLiteral("120.5"));
    MsgBoxResponder boxes;
    g.SetSelBlock(GridBlock(16, 1, 33, 2));
    boxes.answer(vbCancel, U("指定した範囲の内容をクリアしても良いですか？"));
    b.ExecBulkCommand(U("ID_クリア"));
    EXPECT_EQ(g.GetText(33, 1), QStringLiteral("120.5"));
    EXPECT_FALSE(b.changed);
    boxes.answer(vbOK, U("指定した範囲の内容をクリアしても良いですか？"));
    b.ExecBulkCommand(U("ID_クリア"));
    EXPECT_EQ(g.GetText(33, 1), QString());
    EXPECT_EQ(g.GetText(16, 1), QStringLiteral("B"));
    EXPECT_EQ(g.GetText(1, 2), QStringLiteral("1"));
    EXPECT_EQ(g.GetText(1, 3), QStringLiteral("0"));

    // One copied row repeats into each selected row; text in a number cell is refused.
    QGuiApplication::clipboard()->setText(U("略A\t77\r\n"));
    g.SetSelBlock(GridBlock(19, 1, 20, 3));
    b.ExecBulkCommand(U("ID_貼り付け"));
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(g.GetText(19, r), U("略A"));
        EXPECT_EQ(g.GetText(20, r), QStringLiteral("77"));
        EXPECT_EQ(g.GetText(1, r), QStringLiteral("1"));
    }
    QGuiApplication::clipboard()->setText(U("abc"));
    g.SetSelBlock(GridBlock(20, 1, 20, 1));
    b.ExecBulkCommand(U("ID_貼り付け"));
    EXPECT_EQ(g.GetText(20, 1), QStringLiteral("77"));
    QGuiApplication::clipboard()->setText(U("1234567")); // beyond 999999
    b.ExecBulkCommand(U("ID_貼り付け"));
    EXPECT_EQ(g.GetText(20, 1), QStringLiteral("77"));
    EXPECT_TRUE(boxes.allAnswered());

    // A text past its cell's length is refused whole and told, never cut: a sentence cell takes 255 characters.
    std::vector<int> told;
    QObject::connect(&g, &GridModel::UserPasteRefused, [&](int cells) { told.push_back(cells); });
    const int sentence = 8;
    g.SetText(sentence, 1, U("元"));
    QGuiApplication::clipboard()->setText(QString(256, u'長'));
    g.SetSelBlock(GridBlock(sentence, 1, sentence, 1));
    b.ExecBulkCommand(U("ID_貼り付け"));
    EXPECT_EQ(g.GetText(sentence, 1), U("元"));
    EXPECT_EQ(told, std::vector<int>{1});
    QGuiApplication::clipboard()->setText(QString(255, u'長'));
    b.ExecBulkCommand(U("ID_貼り付け"));
    EXPECT_EQ(g.GetText(sentence, 1), QString(255, u'長'));
}

TEST_F(BulkInputTest, CodesFindTheirNamesAndTheCursorMovesOn) {
    LotMaster_AddItem(EnsureLotMaster(44), 3, U("住宅用地"));
    LotMaster_AddItem(EnsureLotMaster(5), 1, U("舗装"));
    LotMaster_AddItem(EnsureLotMaster(5), 2, U("未舗装"));
    for (int next : {3, 6}) // the masters of the columns the cursor moves on to
        EnsureLotMaster(next);
    // A comparison-table file without the items: the heading columns list their masters.
    workFile().gszWorkPath = LotWorkFolder();
    CreateDb_SI_HJN(LotFilePath("SI_HJN.MDB"));
    BulkInput b;
    open(b);
    GridModel &g = b.grid();
    // A typed code looks its name up and moves two columns on.
    g.SetActiveCell(27, 1);
    b.CellEntered(27, 1);
    EXPECT_TRUE(b.listVisible);
    EXPECT_TRUE(b.masterEntryEnabled);
    g.SetText(27, 1, QStringLiteral("3"));
    b.EnterKey();
    EXPECT_EQ(g.GetText(28, 1), U("住宅用地"));
    EXPECT_EQ(g.ActiveCol(), 29);
    EXPECT_EQ(g.GetText(1, 1), QStringLiteral("1"));
    // The code already there keeps a name typed by hand; a pick from the list always writes it.
    g.SetActiveCell(27, 1);
    b.CellEntered(27, 1);
    g.SetText(28, 1, U("手入力"));
    b.EnterKey();
    EXPECT_EQ(g.GetText(28, 1), U("手入力"));
    g.SetActiveCell(37, 2);
    b.CellEntered(37, 2);
    ASSERT_EQ(b.listItems.size(), 2);
    b.PageKey(true); // Page Down: toward the end, stopping at the last entry
    EXPECT_EQ(b.listIndex, 1);
    b.PageKey(false);
    EXPECT_EQ(b.listIndex, 0);
    b.ApplyCellCode(QStringLiteral("IDX1"), 2);
    EXPECT_EQ(g.GetText(37, 2), QStringLiteral("2"));
    EXPECT_EQ(g.GetText(38, 2), U("未舗装"));
    EXPECT_EQ(g.GetText(1, 2), QStringLiteral("1"));
    // Down: same column, next row.
    b.moveRight = false;
    g.SetActiveCell(37, 2);
    b.CellEntered(37, 2);
    b.ApplyCellCode(QStringLiteral("IDX1"), 1);
    EXPECT_EQ(g.ActiveCol(), 37);
    EXPECT_EQ(g.ActiveRow(), 3);
    // Right past the last column: 略称 of the next row.
    b.moveRight = true;
    g.SetActiveCell(172, 1);
    b.CellEntered(172, 1);
    b.EnterKey();
    EXPECT_EQ(g.ActiveCol(), 19);
    EXPECT_EQ(g.ActiveRow(), 2);
}

TEST_F(BulkInputTest, ReverseRegistrationWritesTheTypedNameIntoTheMaster) {
    const QString master = EnsureLotMaster(44);
    LotMaster_AddItem(master, 1, U("一"));
    LotMaster_AddItem(EnsureLotMaster(2), 1, U("住宅"));
    BulkInput b;
    open(b);
    GridModel &g = b.grid();
    g.SetActiveCell(27, 1);
    b.CellEntered(27, 1);
    g.SetText(27, 1, QStringLiteral("9"));
    b.PlusKey();
    EXPECT_EQ(b.reverseEntryColumn, 27);
    EXPECT_EQ(g.ActiveCol(), 28);
    g.SetText(28, 1, U("新区分"));
    b.EnterKey();
    EXPECT_EQ(LotMaster_Lookup(master, 9), U("新区分"));
    EXPECT_EQ(b.reverseEntryColumn, -1);
    // The tool arms it too; a move the user makes before Enter drops it.
    g.SetActiveCell(27, 2);
    b.CellEntered(27, 2);
    b.ExecBulkCommand(U("ID_マスタ登録"));
    EXPECT_EQ(b.reverseEntryColumn, 27);
    EXPECT_EQ(g.ActiveCol(), 28);
    g.SetActiveCell(32, 2);
    b.CellEntered(32, 2);
    EXPECT_EQ(b.reverseEntryColumn, -1);
    // 用途区分 takes no new entries.
    g.SetActiveCell(21, 1);
    b.CellEntered(21, 1);
    g.SetText(21, 1, QStringLiteral("1"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("この項目は逆登録できません！"));
    b.PlusKey();
    EXPECT_EQ(b.reverseEntryColumn, -1);
}

TEST_F(BulkInputTest, SortKeepsEachRowWithItsLotAndRemembersTheKeys) {
    BulkInput b;
    open(b);
    b.sortDialog = [](const QStringList &items, std::vector<SortKeyName> &keys) {
        EXPECT_EQ(items.first(), U("市区町村№"));
        EXPECT_TRUE(items.contains(U("№(道路舗装№)")));
        keys = {{U("整理番号"), false}, {U("番号１"), true}};
        return true;
    };
    b.ExecBulkCommand(U("ID_並替"));
    GridModel &g = b.grid();
    EXPECT_EQ((QStringList{g.GetText(16, 1), g.GetText(16, 2), g.GetText(16, 3)}), QStringList({"C", "A", "B"}));
    const QString ini = LotFilePath("QvSystem.ini");
    EXPECT_EQ(ReadIni(U("Sort(SI_02_Hyo)"), U("項目1"), ini), U("整理番号"));
    EXPECT_EQ(ReadIni(U("Sort(SI_02_Hyo)"), U("ソート順1"), ini), U("降順"));
    type(b, 32, 1, U("C所有"));
    MsgBoxResponder none;
    b.ExecBulkCommand(U("ID_戻る"));
    EXPECT_EQ(mainField("C", "所有者名").toString(), U("C所有"));
    EXPECT_EQ(b.FindColumnByTitle(U("№(道路舗装№)")), 37);
    EXPECT_EQ(b.FindColumnByTitle(U("№")), 3);
    // Texts sort in the Japanese collation (letter case aside), not in the bytes' order.
    g.SetText(19, 1, U("B"));
    g.SetText(19, 2, U("a"));
    g.SetText(19, 3, U("c"));
    b.ApplySort({{U("略称"), true}});
    EXPECT_EQ((QStringList{g.GetText(16, 1), g.GetText(16, 2), g.GetText(16, 3)}), QStringList({"A", "C", "B"}));
    // A new-row line "*" stays last; a key whose heading is gone is passed over.
    g.SetText(0, 3, QStringLiteral("*"));
    b.ApplySort({{U("無い項目"), true}, {U("略称"), false}});
    EXPECT_EQ((QStringList{g.GetText(16, 1), g.GetText(16, 2), g.GetText(16, 3)}), QStringList({"C", "A", "B"}));
}

// Block and appraiser codes come from the prefecture's code masters: a pick takes the entry's five-byte code
// and a typed code its name. The comparison-table command hands over the row's use and the column's item.
TEST_F(BulkInputTest, CodeMasterColumnsAndTheComparisonTableOfACell) {
    folders().gszLotCodePath = path(QStringLiteral("codes"));
    QDir().mkpath(folders().gszLotCodePath);
    titleInfo().prefectureNo = 13;
    LotCode_SaveGrid(LotCodeBlock, 13, {{QStringLiteral("3"), U("北")}, {QStringLiteral("12345"), U("南ブロック")}});
    EnsureLotCode(LotCodeAppraiser, 13); // the next column's master
    BulkInput b;
    open(b);
    GridModel &g = b.grid();
    g.SetActiveCell(23, 1);
    b.CellEntered(23, 1);
    ASSERT_EQ(b.listItems.size(), 2);
    EXPECT_EQ(b.listColor, kCodeListBackColor);
    b.ApplyCellCode(QStringLiteral("IDX1"), 2);
    EXPECT_EQ(g.GetText(23, 1), QStringLiteral("12345"));
    EXPECT_EQ(g.GetText(24, 1), U("南ブロック"));
    EXPECT_EQ(g.ActiveCol(), 25);
    g.SetActiveCell(23, 2);
    b.CellEntered(23, 2);
    g.SetText(23, 2, QStringLiteral("3"));
    b.EnterKey();
    EXPECT_EQ(g.GetText(24, 2), U("北"));
    EXPECT_EQ(g.GetText(1, 2), QStringLiteral("1"));

    // The popup opens on data rows except on the marks, the key and (sentences hidden) the remarks.
    struct Pop {
        int col, row;
        bool sentences, allowed;
    } pops[] = {{2, 1, false, false}, {12, 1, false, false}, {18, 2, false, false}, {19, 1, false, true},
                {5, 1, false, false}, {5, 1, true, true},    {30, 0, false, false}};
    for (const Pop &p : pops) {
        gtSettings().ListShowText = p.sentences ? 1 : 0;
        EXPECT_EQ(b.PopupAllowed(p.col, p.row), p.allowed) << p.col << ',' << p.row;
    }

    test::MakeFactorItemSets(U("高低差"), U("高低差"), U("高低差"), U("高低差"));
    CreateDb_SI_HJN(LotFilePath("SI_HJN.MDB"));
    EnsureLotMaster(32);
    g.SetText(21, 1, QStringLiteral("2"));
    g.SetText(22, 1, U("住宅"));
    g.SetActiveCell(157, 1);
    int opened = 0;
    b.comparisonTable = [&] { ++opened; };
    b.ExecBulkCommand(U("ID_比準表表示"));
    EXPECT_EQ(opened, 1);
    const HijunTableKey &key = pickList().hjnKey;
    EXPECT_EQ(key.gszHjnYoutoKuiki, U("住宅"));
    EXPECT_EQ(key.gszHjnHijunName, U("2027標準"));
    EXPECT_EQ(key.gszHjnJoken, U("画地条件"));
    EXPECT_EQ(key.gszHjnKomokuName, U("高低差"));
    EXPECT_EQ(key.gdHjnYoutoKuikiNo, 2);
    EXPECT_EQ(key.gdHjnYoutoNo, 5);
    g.SetActiveCell(50, 1); // no item and no group
    b.ExecBulkCommand(U("ID_比準表表示"));
    EXPECT_EQ(pickList().hjnKey.gszHjnJoken, QString());
    EXPECT_EQ(pickList().hjnKey.gdHjnYoutoNo, 0);
}

// A heading column without the comparison-table file says so and shows nothing; a row without 用途区分 falls
// back to the column's choice master, whose missing file is said once.
TEST_F(BulkInputTest, HeadingColumnsWithoutTheirTableOrTheRowsUse) {
    BulkInput b;
    open(b);
    GridModel &g = b.grid();
    workFile().gszWorkPath = LotWorkFolder();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("対象のファイルが存在しません！"));
        g.SetActiveCell(37, 1);
        b.CellEntered(37, 1);
        EXPECT_FALSE(b.listVisible);
        EXPECT_EQ(b.listOwnerColumn, -1);
        EXPECT_TRUE(b.tableViewEnabled);
        EXPECT_TRUE(boxes.allAnswered());
    }
    test::MakeFactorItemSets(U("舗装の有無"), U("舗装の有無"), U("舗装の有無"), U("舗装の有無"));
    test::MakeComparisonTable(1, U("街路条件"), U("舗装の有無"), {{1, U("有")}});
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("対象のファイルが存在しません！")); // choice master 5
        g.SetText(22, 1, QString());
        b.CellEntered(37, 1);
        EXPECT_FALSE(b.listVisible);
        EXPECT_EQ(b.listOwnerColumn, 37);
        EXPECT_TRUE(boxes.allAnswered());
    }
    LotMaster_AddItem(EnsureLotMaster(5), 1, U("舗装"));
    MsgBoxResponder none;
    b.CellEntered(37, 1);
    EXPECT_TRUE(b.listVisible);
    EXPECT_EQ(b.listColor, kChoiceListBackColor);
    EXPECT_EQ(b.listItems.size(), 1);
    EXPECT_TRUE(b.masterEntryEnabled);
    EXPECT_FALSE(b.tableViewEnabled);
    g.SetText(22, 1, U("住宅"));
    b.CellEntered(37, 1);
    EXPECT_EQ(b.listColor, kCodeListBackColor);
    EXPECT_EQ(b.listItems, QStringList({U("  1|有")}));
}

TEST_F(BulkInputTest, TheGridsMarksColoursAndKeyCells) {
    Database db = Database::OpenDatabase(RegisterDbPath(7));
    db.Execute(U("UPDATE 主テーブル SET 住居表示№ = 12, 標準宅地番号№ = 0, 分科会№ = 4, 分科会 = '北' "
                 "WHERE 標準宅地番号 = 'B'"));
    db.Close();
    BulkInput b;
    open(b);
    const GridModel &g = b.grid();
    const int row = rowOf(b, "B");
    EXPECT_EQ(g.GetText(3, row), QStringLiteral("12"));
    EXPECT_EQ(g.GetText(13, row), QStringLiteral("7"));
    EXPECT_EQ(g.GetText(15, row), QString());
    EXPECT_EQ(g.GetText(23, row), QStringLiteral("4"));
    EXPECT_EQ(g.GetText(24, row), U("北"));
    for (int mark : {1, 2, 12})
        EXPECT_EQ(g.GetText(mark, row), QStringLiteral("0")) << mark;
    EXPECT_EQ(g.ActiveCol(), 1);
    EXPECT_EQ(g.ActiveRow(), 1);
    struct Cell {
        int col;
        bool locked;
        long fore, back;
    } cells[] = {{13, true, 0xFF0000, 0xFFFFFF}, {18, true, 0xFF0000, 0xFFFFFF}, {19, false, 0, 0xFFFFFF},
                 {21, false, 0, 0xC0FFFF},       {22, false, 0, 0xFFFFFF},       {169, false, 0, 0xC0FFFF}};
    for (const Cell &c : cells) {
        EXPECT_EQ(g.Lock(c.col, row), c.locked) << c.col;
        EXPECT_EQ(g.ForeColor(c.col, row), c.fore) << c.col;
        EXPECT_EQ(g.BackColor(c.col, row), c.back) << c.col;
    }
    EXPECT_EQ(g.RowHeight(0), 30);
    EXPECT_EQ(g.RowHeight(row), 12);
    for (int col : {1, 3, 12, 51, 52})
        EXPECT_TRUE(g.ColHidden(col)) << col;
    // A register the engine cannot open is reported and nothing is loaded.
    QFile file(RegisterDbPath(7));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not a database");
    file.close();
    BulkInput broken;
    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    EXPECT_FALSE(broken.Disp());
    EXPECT_EQ(broken.grid().MaxRows(), 0);
    EXPECT_TRUE(boxes.allAnswered());
}

// Jumps keep the row and change nothing; a copied block pastes back row by row; a marked row whose lot has
// left the register still gets its sentences; a register gone before the save is no failure.
TEST_F(BulkInputTest, JumpsCopyAndSavesOfLotsThatAreGone) {
    for (int m : {4, 11, 17, 26})
        EnsureLotMaster(m);
    BulkInput b;
    open(b);
    GridModel &g = b.grid();
    const std::pair<const char *, int> jumps[] = {{"ID_行頭", 12},  {"ID_交通", 53},    {"ID_環境", 93},
                                                  {"ID_行政", 113}, {"ID_標準的", 125}, {"ID_対象地", 144}};
    workFile().gszWorkPath = LotWorkFolder();
    CreateDb_SI_HJN(LotFilePath("SI_HJN.MDB"));
    for (const auto &[id, col] : jumps) {
        g.SetActiveCell(20, 2);
        b.ExecBulkCommand(U(id));
        EXPECT_EQ(g.ActiveCol(), col) << id;
        EXPECT_EQ(g.ActiveRow(), 2) << id;
    }
    EXPECT_FALSE(b.changed);
    g.SetText(19, 1, U("略B"));
    g.SetText(20, 1, QStringLiteral("5"));
    g.SetSelBlock(GridBlock(19, 1, 20, 1));
    b.ExecBulkCommand(U("ID_記憶"));
    EXPECT_EQ(QGuiApplication::clipboard()->text().trimmed(), U("略B\t5"));
    g.SetSelBlock(GridBlock(19, 2, 19, 3));
    b.ExecBulkCommand(U("ID_貼り付け"));
    EXPECT_EQ(g.GetText(19, 3), U("略B"));
    EXPECT_EQ(g.GetText(20, 3), QStringLiteral("5"));

    const int cRow = rowOf(b, "C");
    type(b, 5, cRow, U("C街路"));
    type(b, 32, cRow, U("C所有"));
    Database db = Database::OpenDatabase(RegisterDbPath(7));
    db.Execute(U("DELETE FROM 主テーブル WHERE 標準宅地番号 = 'C'"));
    db.Close();
    MsgBoxResponder none;
    b.ExecBulkCommand(U("ID_戻る"));
    EXPECT_TRUE(b.closeRequested);
    db = Database::OpenDatabase(RegisterDbPath(7));
    Recordset rs =
        db.OpenRecordset(U("SELECT 街路その他 FROM サブテーブル WHERE 標準宅地番号 = 'C'"), RecordsetType::Snapshot);
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.Value(0).toString(), U("C街路"));
    rs.Close();
    Recordset main = db.OpenRecordset(U("SELECT Count(*) FROM 主テーブル"), RecordsetType::Snapshot);
    EXPECT_EQ(main.Value(0).toInt(), 3); // no lot is added back
    main.Close();
    db.Close();

    BulkInput gone;
    open(gone);
    type(gone, 32, 1, U("誰か"));
    QFile::remove(RegisterDbPath(7));
    gone.ExecBulkCommand(U("ID_戻る"));
    EXPECT_TRUE(gone.closeRequested);
    EXPECT_FALSE(QFile::exists(RegisterDbPath(7)));

    // A register that cannot be opened is reported, and the screen stays with its edits.
    QFile file(RegisterDbPath(7));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a database");
    file.close();
    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    type(gone, 32, 1, U("誰か"));
    gone.closeRequested = false;
    gone.ExecBulkCommand(U("ID_戻る"));
    EXPECT_FALSE(gone.closeRequested);
    EXPECT_EQ(gone.grid().GetText(32, 1), U("誰か"));
    EXPECT_TRUE(boxes.allAnswered());
}

} // namespace
} // namespace doza
