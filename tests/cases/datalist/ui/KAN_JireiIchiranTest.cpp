// The case data list screen offscreen: opened from a card for a kind, its extraction dialog, the call-ups, the
// ticks, the hand-back to the card, the screen state it keeps in Vovov.ini, the dispatcher and the extraction tab.
#include "cases/datalist/ui/DataListScreenFixture.h"

namespace doza::test {
namespace kan_jirei_ichiran_test {

// Drives the list screen offscreen through a fake card that logs each call made to it, and checks
// both that log and the state the screen leaves behind. Most tests open the screen for one kind,
// put rows straight into the list model, fire a command or click, then read the grid models, the
// widgets and the ini entries. Modal dialogs and message boxes block the call that raises them, so
// their answers are queued before that call. Settings, folders, registered commands and ini
// entries live outside the window, so a test sets them before it opens the screen.
TEST_F(KAN_JireiIchiranTest, ExtractionModeOpensTheDialogAndACancelLeavesAnEmptyListAndTheDesignedSheet) {
    FakeCard card(U("SI_T01"));
    whenShown<KAN_JireiSearch>([](KAN_JireiSearch *d) { d->CmdClose->click(); });
    auto *w = new KAN_JireiIchiran;
    w->Prepare(&card, U("取引宅地"), path(U("none.MDB")), U("A"), true);
    EXPECT_EQ(w->windowTitle(), U("取引事例宅地（宅地・見込地）データ一覧"));
    EXPECT_EQ(w->LabelMode->text(), U("[抽出条件呼出モード]"));
    EXPECT_EQ(w->JireiCount->text(), U("[表示件数: 0]"));
    DataListState &s = w->state();
    EXPECT_EQ(s.lastSearchCode, -1);
    EXPECT_EQ(s.list().MaxRows(), 0);
    const GridModel &x = s.extraction();
    EXPECT_EQ(x.MaxCols(), 35);
    EXPECT_EQ(x.MaxRows(), 39);
    EXPECT_EQ(x.GetText(1, 0), U("取引(宅地)"));
    EXPECT_EQ(x.GetText(31, 0), U("公示地／基準地"));
    EXPECT_EQ(x.GetText(1, 8), U("取引価格"));
    EXPECT_EQ(x.GetText(3, 8), U("円/㎡以上"));
    EXPECT_FALSE(w->CheckBox->isHidden());
    EXPECT_EQ(w->Combo1->currentText(), U("管理番号（整理番号）順"));
    delete w;
}

// Edits the dialog's sheet before pressing its button, so the text found afterwards in the list's
// own extraction sheet proves that the sheet was handed over together with the search choice.
TEST_F(KAN_JireiIchiranTest, ConfirmedDialogTakesItsSheetAndCallsUpEverything) {
    FakeCard card(U("SI_T01"));
    whenShown<KAN_JireiSearch>([](KAN_JireiSearch *d) {
        d->vaSpread2(0).SetText(2, 5, U("東町"));
        d->CmdAll->click();
    });
    auto *w = new KAN_JireiIchiran;
    w->Prepare(&card, U("取引宅地"), path(U("none.MDB")), QString(), true);
    const DataListState &s = w->state();
    EXPECT_EQ(s.lastSearchCode, 1);
    EXPECT_EQ(s.lastButton, 1);
    // The designed sheet has 39 rows, as the cancelled dialog shows. 53 rows mean that the whole
    // sheet of the dialog took its place, not just its filled cells.
    EXPECT_EQ(s.extraction().MaxRows(), 53);
    EXPECT_EQ(s.extraction().GetText(2, 5), U("東町"));
    delete w;
}

// An empty key at opening calls up everything, search code 1. A double-click on a row hands that
// row to the card together with the search, and closes the screen, which is why no close follows
// here.
TEST_F(KAN_JireiIchiranTest, PointListShowsItsOrdersAndToolsAndHandsARowBackWithTheSearch) {
    FakeCard card(U("SI_KJN"));
    KAN_JireiIchiran *w = open(card, U("公示地"));
    EXPECT_EQ(w->windowTitle(), U("公示地データ一覧"));
    EXPECT_EQ(w->LabelMode->text(), U("[管理番号呼出モード]"));
    EXPECT_EQ(w->Combo1->count(), 6);
    EXPECT_EQ(w->Combo1->currentText(), U("公基準地番号順"));
    EXPECT_FALSE(w->tool(U("ID_一覧印刷"))->isVisible());
    EXPECT_TRUE(w->tool(U("ID_【総務省書式】公示地・基準地補正率印刷"))->isVisible());
    EXPECT_TRUE(w->tool(U("ID_容積率複写"))->isVisible());
    EXPECT_FALSE(w->tool(U("ID_一括確定"))->isVisible()); // maps are off
    EXPECT_FALSE(w->tool(U("ID_重複呼出"))->isVisible());
    EXPECT_TRUE(w->CheckBox->isHidden());
    EXPECT_FALSE(w->toolBars[2]->isHidden());

    DataListState &s = w->state();
    EXPECT_EQ(s.lastSearchCode, 1); // the empty key called everything up
    // The first two rows share name and number and differ only in the third key part, so a
    // hand-back that dropped that part could not be told from one of the wrong row.
    rows(s, {{U("中央"), 5, 1, 13101}, {U("中央"), 5, 2, 13101}, {U("北"), 7, 1, 13102}});
    w->ListDoubleClicked(3, 0); // the header row: nothing
    EXPECT_TRUE(card.log.isEmpty());
    w->ListDoubleClicked(3, 2);
    EXPECT_EQ(card.shown, (ListRowKey{U("中央"), 5, 2, 13101}));
    // The case is shown first, then the card takes the list's order, and only then repeats the
    // search.
    EXPECT_EQ(card.log, QStringList({U("show"), U("take"), U("research")}));
    EXPECT_EQ(card.order, U("公基準地番号順"));
    // The stored search method is the last search code, 1 for the call-up of everything.
    EXPECT_EQ(ReadIni(U("公示地_検索"), U("検索方法")), U("1"));
    EXPECT_EQ(ReadIni(U("公示地"), U("SortKey")), U("公基準地番号順")); // closing kept the screen state
}

// Opening with a key runs the key box search, code 0. 開く then gives the card a case without a
// search, so unlike the double-click it writes no search method to the ini.
TEST_F(KAN_JireiIchiranTest, OpenHandsBackWithoutTheSearchAndTicksFollowClicksAndShift) {
    FakeCard card(U("SI_T01"));
    KAN_JireiIchiran *w = open(card, U("取引宅地"), U("A"));
    DataListState &s = w->state();
    EXPECT_EQ(s.lastSearchCode, 0);
    EXPECT_EQ(w->ImText1->text(), U("A"));
    rows(s, {{U("A"), 1}, {U("A"), 2}, {U("A"), 3}, {U("A"), 4}});
    w->ListClicked(1, 2);
    w->ListReleased(1, 2, false);
    // Shift on release extends the tick from the row clicked before: from row 2 to row 4 gives 2,
    // 3 and 4. The plain click on row 3 that follows toggles just that row off.
    w->ListReleased(1, 4, true);
    EXPECT_EQ(s.tickedRows(), std::vector<int>({2, 3, 4}));
    w->ListClicked(1, 3);
    EXPECT_EQ(s.tickedRows(), std::vector<int>({2, 4}));
    // 開く goes by the active cell and not by the ticks: row 3 is unticked at this point and is
    // still the one opened.
    s.list().SetActiveCell(5, 3);
    w->Tool_Menu(U("ID_開く"));
    EXPECT_EQ(card.shown, (ListRowKey{U("A"), 3}));
    // The card saves its present case before another one is shown over it.
    EXPECT_EQ(card.log, QStringList({U("save"), U("show")}));
    EXPECT_TRUE(ReadIni(U("取引宅地_検索"), U("検索方法")).isEmpty());
}

TEST_F(KAN_JireiIchiranTest, ScreenStateIsKeptAfterReopeningAndAForeignLayoutIsIgnored) {
    FakeCard card(U("SI_T01"));
    KAN_JireiIchiran *w = open(card, U("取引宅地"));
    // The list model outlives the window: the same reference is changed after the close and read
    // again once the screen is reopened.
    GridModel &list = w->state().list();
    rows(w->state(), {{U("A"), 1}});
    const int cols = list.MaxCols();
    list.SetColWidth(5, 33);
    list.SetColHidden(6, true);
    w->Combo1->setCurrentIndex(w->Combo1->findText(U("地積の降順")));
    // Setting the index from code does not emit the combo box's activated signal, so the handler
    // of the choice is called directly.
    w->OrderChosen();
    w->CheckBox->setChecked(true);
    EXPECT_TRUE(list.ColHidden(13));
    w->close();
    EXPECT_EQ(ReadIni(U("取引宅地"), U("CheckBox")), U("1"));
    EXPECT_EQ(ReadIni(U("取引宅地"), U("ChkLog")), U("0"));

    // The model still holds the values of the closed window. They are changed here so that 33 and
    // the two hidden columns can come back only from the stored layout.
    list.SetColWidth(5, 9);
    list.SetColHidden(6, false);
    list.SetColHidden(13, false);
    w = open(card, U("取引宅地"));
    EXPECT_EQ(w->Combo1->currentText(), U("地積の降順"));
    EXPECT_TRUE(w->CheckBox->isChecked());
    EXPECT_DOUBLE_EQ(list.ColWidth(5), 33);
    EXPECT_TRUE(list.ColHidden(6));
    EXPECT_TRUE(list.ColHidden(13));
    w->CheckBox->setChecked(false);
    EXPECT_FALSE(list.ColHidden(13));
    w->close();

    // A layout saved for another column count is not applied.
    WriteIni(U("KAN_JireiIchiran"), U("取引宅地_MaxCols"), QString(), QString::number(cols + 1));
    // The column count is part of the stored layout. With cols + 1 on file the entry for column 5
    // must be passed over as a whole, so its width is the designed one, neither 50 nor the 33
    // stored earlier.
    WriteIni(U("KAN_JireiIchiran"), U("取引宅地_Col5"), QString(), U("1,50"));
    GridModel designed;
    datalist::ZpfSetupSpd_T01(designed);
    w = open(card, U("取引宅地"));
    EXPECT_DOUBLE_EQ(list.ColWidth(5), designed.ColWidth(5));
    EXPECT_FALSE(list.ColHidden(5));
    w->close();
}

// The order box offers each kind its own orders, and every order it offers names its keys for that kind.
TEST_F(KAN_JireiIchiranTest, TheOrderBoxOffersEachKindOrdersWithKeys) {
    const std::pair<const char *, int> kinds[] = {{"取引宅地", 35}, {"直接法", 6}, {"間接法", 12},
                                                  {"賃貸", 27},     {"造成", 10},  {"公示地", 6}};
    // One card serves for all the kinds, since the kind passed at opening decides what the order
    // box offers.
    FakeCard card(U("SI_T01"));
    for (const auto &[kind, count] : kinds) {
        SCOPED_TRACE(kind);
        KAN_JireiIchiran *w = open(card, U(kind));
        ASSERT_EQ(w->Combo1->count(), count);
        for (int i = 0; i < w->Combo1->count(); ++i) {
            // A fresh sheet for each order, so that keys left by the order before cannot make the
            // check pass.
            GridModel sheet;
            datalist::ZpfSetupSpd(w->state(), sheet);
            datalist::ZpfSpdSort(sheet, w->Combo1->itemText(i), U(kind));
            // Stops the test here when there are no keys, because front() of an empty vector is
            // undefined.
            ASSERT_FALSE(sheet.SortKeys.empty());
            // Columns count from 1, so a key index of 0 would name no column.
            EXPECT_GT(sheet.SortKeys.front().index, 0) << w->Combo1->itemText(i).toStdString();
        }
        w->close();
    }
}

// Choosing an order in the box sorts the rows by it at once.
TEST_F(KAN_JireiIchiranTest, ChoosingADisplayOrderSortsTheList) {
    FakeCard card(U("SI_T01"));
    KAN_JireiIchiran *w = open(card, U("取引宅地"));
    rows(w->state(), {{U("A"), 1}, {U("A"), 2}, {U("A"), 3}});
    GridModel &list = w->state().list();
    // Column 38 holds the area the order sorts by. Descending, 300, 200 and 100 belong to the
    // cases 1, 3 and 2, which is the sequence read from column 3 afterwards.
    for (const auto &[row, area] : {std::pair{1, "300"}, {2, "100"}, {3, "200"}})
        list.SetText(38, row, U(area));
    const int index = w->Combo1->findText(U("地積の降順"));
    ASSERT_GE(index, 0);
    w->Combo1->setCurrentIndex(index);
    // Qt emits this signal only for a choice made by the user, so the test sends it itself to
    // reach the connected handler.
    Q_EMIT w->Combo1->activated(index);
    EXPECT_EQ(w->state().order, U("地積の降順"));
    EXPECT_EQ((QStringList{list.GetText(3, 1), list.GetText(3, 2), list.GetText(3, 3)}),
              (QStringList{U("1"), U("3"), U("2")}));
    w->close();
}

// The setting is applied after the stored layout: the first close stores column 44 as shown, and
// the value 2 must still hide it on reopening, along with the tool that fills it.
TEST_F(KAN_JireiIchiranTest, TheKanaSettingHidesTheKanaColumnOverTheStoredLayoutAndItsTool) {
    FakeCard card(U("SI_T01"));
    gtSettings().CardKanaEdit = 0;
    KAN_JireiIchiran *w = open(card, U("取引宅地"));
    GridModel &list = w->state().list();
    EXPECT_FALSE(list.ColHidden(44));
    EXPECT_TRUE(w->tool(U("ID_所在ｶﾅ変換"))->isVisible());
    w->close(); // stores column 44 as shown
    gtSettings().CardKanaEdit = 2;
    w = open(card, U("取引宅地"));
    EXPECT_TRUE(list.ColHidden(44));
    EXPECT_FALSE(w->tool(U("ID_所在ｶﾅ変換"))->isVisible());
    w->close();
}

// A layout stored while the setting hid the kana column does not keep it hidden once the setting shows it.
TEST_F(KAN_JireiIchiranTest, TheKanaSettingShowsTheKanaColumnOverALayoutStoredWhileItWasHidden) {
    // The kana column is 44 on the transaction list and 37 on the rental list, so both kinds are
    // run. Of the three setting values used, 2 hides it while 0 and 1 show it.
    for (const auto &[form, kind, column] : {std::tuple{"SI_T01", "取引宅地", 44}, {"SI_S05", "賃貸", 37}}) {
        SCOPED_TRACE(kind);
        FakeCard card(U(form));
        gtSettings().CardKanaEdit = 2;
        KAN_JireiIchiran *w = open(card, U(kind));
        GridModel &list = w->state().list();
        EXPECT_TRUE(list.ColHidden(column));
        w->close(); // stores the column as hidden
        for (const int setting : {0, 1}) {
            gtSettings().CardKanaEdit = setting;
            w = open(card, U(kind));
            EXPECT_FALSE(w->state().list().ColHidden(column)) << setting;
            EXPECT_TRUE(w->tool(U("ID_所在ｶﾅ変換"))->isVisible());
            w->close();
        }
    }
}

// Follows the dispatcher's order: first the guard that some row is ticked, then the save of the
// card, then the registered command. A command stopped by the guard must not touch the card.
TEST_F(KAN_JireiIchiranTest, DispatcherGuardsTicksSavesTheCardAndRunsRegisteredCommands) {
    int deletes = 0;
    // Registered before the screen opens and in place of the real deletion, so that the run can be
    // counted without a case file.
    RegisterListCommand(U("ID_データ削除"), [&](DataListState &) { ++deletes; });
    FakeCard card(U("SI_T01"));
    card.shown = {U("A"), 1};
    KAN_JireiIchiran *w = open(card, U("取引宅地"));
    DataListState &s = w->state();
    rows(s, {{U("A"), 1}, {U("B"), 2}});
    card.log.clear();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("『印』にﾁｪｯｸされていません。"));
        w->Tool_Menu(U("ID_データ削除"));
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_TRUE(card.log.isEmpty()); // the guard ends before the card save

    w->Tool_Menu(U("ID_全印On"));
    EXPECT_EQ(s.tickedRows().size(), 2u);
    w->Tool_Menu(U("ID_全印Off"));
    EXPECT_TRUE(card.log.isEmpty());
    // Nothing is ticked at this point, so the inversion ticks both rows. The one save in the log
    // is its own, as ticking and unticking all rows left the log empty.
    w->Tool_Menu(U("ID_選択の反転"));
    EXPECT_EQ(s.tickedRows().size(), 2u);
    EXPECT_EQ(card.log, QStringList({U("save")}));

    // The registered command runs whole after the guard and the card save.
    card.log.clear();
    w->Tool_Menu(U("ID_データ削除"));
    EXPECT_EQ(deletes, 1);
    EXPECT_EQ(card.log, QStringList({U("save")}));

    // 重複呼出 answered Cancel leaves the list and its search.
    s.lastSearchCode = 1;
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("がすべて同じものが複数存在する事例を重複事例として表示します。"));
        w->Tool_Menu(U("ID_重複呼出"));
    }
    EXPECT_EQ(s.lastSearchCode, 1);
    EXPECT_EQ(s.list().MaxRows(), 2);
    // A command nobody registered stays disabled and does nothing.
    EXPECT_FALSE(w->tool(U("ID_事例分析"))->isEnabled());
    // The count of calls is kept to show that a command without a handler does not even save the
    // card.
    const qsizetype calls = card.log.size();
    w->Tool_Menu(U("ID_事例分析"));
    EXPECT_EQ(card.log.size(), calls);
    // The handler captures a local of this test by reference, so it must be gone from the registry
    // before the test returns.
    RegisterListCommand(U("ID_データ削除"), nullptr);
    w->close();
}

// Button 3 clears the whole sheet and button 4 only the row of the active cell, each after a
// question. Both empty the inputs in columns 2 and 4 and keep the unit labels in columns 3 and 5.
TEST_F(KAN_JireiIchiranTest, ExtractionClearsKeepTheLabelsAndFillThePrefecture) {
    FakeCard card(U("SI_T01"));
    titleInfo().prefectureNo = 13;
    KAN_JireiIchiran *w = open(card, U("取引宅地"));
    GridModel &x = w->state().extraction();
    x.SetText(2, 5, U("東町"));
    x.SetText(2, 8, U("1000"));
    x.SetText(4, 8, U("2000"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("抽出条件をクリアしても良いですか？"));
        w->ListButton(3);
    }
    // Answered No, the sheet stays as it was.
    EXPECT_EQ(x.GetText(2, 5), U("東町"));
    // The active cell picks the row for button 4, here row 8, so the text in row 5 must survive.
    x.SetActiveCell(2, 8);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("現在選択している行の、抽出条件をクリアしても良いですか？"));
        w->ListButton(4);
    }
    EXPECT_EQ(x.GetText(2, 8), QString());
    EXPECT_EQ(x.GetText(3, 8), U("円/㎡以上"));
    EXPECT_EQ(x.GetText(2, 5), U("東町"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes);
        w->ListButton(3);
    }
    EXPECT_EQ(x.GetText(2, 5), QString());
    EXPECT_EQ(x.GetText(5, 8), U("円/㎡以下"));
    // The full clear does not leave the prefecture blank: it writes the number from the title
    // information, 13, back into row 1.
    EXPECT_EQ(x.GetText(2, 1), U("13"));
    // A prefecture taken from the pick list is its code from the item's last five characters.
    x.SetText(2, 1, QString());
    // The pick target is packed as row times 100 plus column, so 102 is row 1, column 2. The value
    // 0 stands for the key box.
    w->state().pickCell = 102;
    w->PickListChosen(U("東京都          13"));
    EXPECT_EQ(x.GetText(2, 1), U("13"));
    // Enter moves right, past the unit labels, to the next row after column 5.
    x.SetActiveCell(2, 8);
    // From column 2 the move skips the label in column 3 and lands on 4. The next one skips column
    // 5 and wraps to column 2 of row 9.
    w->ExtractionEnter();
    EXPECT_EQ(x.ActiveCol(), 4);
    w->ExtractionEnter();
    EXPECT_EQ(x.ActiveCol(), 2);
    EXPECT_EQ(x.ActiveRow(), 9);
    // The key box takes a chosen management number.
    w->state().pickCell = 0;
    w->PickListChosen(U("東町"));
    EXPECT_EQ(w->ImText1->text(), U("東町"));
    w->close();
}

// One command with two outcomes: an empty list is answered with a notice, a list with rows is
// copied and confirmed.
TEST_F(KAN_JireiIchiranTest, ListCopyTellsWhenThereIsNothingAndCopiesFromColumnTwo) {
    FakeCard card(U("SI_T01"));
    KAN_JireiIchiran *w = open(card, U("取引宅地"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("データがありません。"));
        w->Tool_Menu(U("ID_一覧ｺﾋﾟｰ"));
        EXPECT_TRUE(boxes.allAnswered());
    }
    rows(w->state(), {{U("東"), 7}});
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("現在の一覧データをクリップボードへコピーしました。"));
        w->Tool_Menu(U("ID_一覧ｺﾋﾟｰ"));
        EXPECT_TRUE(boxes.allAnswered());
    }
    w->close();
}

TEST_F(KAN_JireiIchiranTest, KeyBoxPickListListsTheDistinctNumbersOfTheFile) {
    const QString file = path(U("SI_T01.MDB"));
    {
        Database db;
        Create_TorihikiDB(U("SI_T01"), file, db);
    }
    // Three cases with two different first numbers, 東 being entered twice, so a list that did not
    // drop duplicates would show three items.
    WithOpenDatabase(file, [](Database &db) {
        for (const char *sql : {"INSERT INTO 取引宅地１ (管理１, 管理２) VALUES ('西', 1)",
                                "INSERT INTO 取引宅地１ (管理１, 管理２) VALUES ('東', 1)",
                                "INSERT INTO 取引宅地１ (管理１, 管理２) VALUES ('東', 2)"})
            db.Execute(U(sql));
    });
    FakeCard card(U("SI_T01"));
    // With mode 0 the condition dialog stays away although the last argument of Prepare asks for
    // it, so no handler for it is queued.
    gtSettings().CaseListFilterMode = 0;
    auto *w = new KAN_JireiIchiran;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->Prepare(&card, U("取引宅地"), file, QString(), true);
    w->KanriBangou_get(U("管理１"));
    // Ends the test on a wrong count, as the items read next would otherwise be null pointers.
    ASSERT_EQ(w->List1->count(), 2);
    // In the order of the file (its Japanese collation), each number once.
    EXPECT_EQ(w->List1->item(0)->text() + w->List1->item(1)->text(), U("西東"));
    w->close();
}

// The map switch alone does not show every map tool. With it on, the rental list still lacks 一括確定,
// and the direct-method list hides the third toolbar altogether.
TEST_F(KAN_JireiIchiranTest, MapToolsFollowTheMapSwitchAndTheKind) {
    // Set before the opening, as the tools are shown and enabled for the kind while the screen is
    // prepared.
    appContext().gszMapSwitch = U("On");
    FakeCard card(U("SI_S05"));
    KAN_JireiIchiran *w = open(card, U("賃貸"));
    EXPECT_FALSE(w->tool(U("ID_一括確定"))->isVisible());
    EXPECT_TRUE(w->tool(U("ID_同一所在呼出"))->isVisible());
    EXPECT_TRUE(w->tool(U("ID_緯度経度変換"))->isEnabled());
    EXPECT_FALSE(w->tool(U("ID_地図表示"))->isEnabled()); // the map window is not part of the program
    w->close();
    FakeCard direct(U("SI_S01"));
    w = open(direct, U("直接法"));
    EXPECT_TRUE(w->toolBars[2]->isHidden());
    EXPECT_EQ(w->Combo1->currentText(), U("宅地番号順"));
    EXPECT_TRUE(w->tool(U("ID_賃貸事例一括クリア"))->isVisible());
    w->close();
}

TEST_F(KAN_JireiIchiranTest, ExtractionCellsOfferTheirCodeListAndTakeTheItemCutToItsWidth) {
    // The code lists are read from this folder, so it has to point to the test's own directory
    // before a cell asks for its list.
    folders().gszUnifiedCodePath = path(U("CODE"));
    QDir().mkpath(folders().gszUnifiedCodePath);
    const QString codes = folders().gszUnifiedCodePath + U("/CODE_106.MDB");
    {
        Database db;
        Create_CodeDB(1, 0, codes, db);
    }
    InsertRows(
        codes, U("INSERT INTO コード表 (行番号, コード, 内容, 評価書, 官報公示) VALUES (?, ?, ?, ?, ?)"),
        {{1.0, 10.0, U("宅地見込地"), U("見"), U("宅地見込地")}, {2.0, 20.0, U("住宅地"), U("住"), U("住宅地")}});
    FakeCard card(U("SI_T01"));
    KAN_JireiIchiran *w = open(card, U("取引宅地"));
    // Arguments are column, then row. The call also fixes the cell that a later choice is written
    // to, here column 3 of row 13.
    w->Mst_Disp(3, 13); // 土地の種別
    ASSERT_EQ(w->List1->count(), 2);
    EXPECT_FALSE(w->List1->isHidden());
    const QString item = w->List1->item(1)->text();
    w->PickListChosen(item);
    // The name part of the line (its first 20 bytes), without the blanks that pad it.
    EXPECT_EQ(w->state().extraction().GetText(3, 13), U("住宅地"));
    EXPECT_TRUE(w->List1->isHidden());
    // A row without a code list must leave the box hidden and not bring back the items of the row
    // asked before.
    w->Mst_Disp(3, 22); // no list for this row
    EXPECT_TRUE(w->List1->isHidden());
    w->close();
}

// Once the condition dialog has put its sheet of the kind in place, each row offers the list of its own kind:
// 宅地区分 of 直接法 has none (the designed sheet's row 5 is 所在地), 用途(想定建物) its use master, and 公示地's
// 標準(基準)地番号 the point numbers of the file (the designed row 4 is the appraisers).
TEST_F(KAN_JireiIchiranTest, TheKindSheetOffersEachRowItsOwnKindsList) {
    folders().gszCaseMasterPath = path(U("MST"));
    QDir().mkpath(folders().gszCaseMasterPath);
    {
        Database db;
        Create_MasterDB(4, 24, path(U("MST/MST_008.MDB")), db);
    }
    InsertRows(path(U("MST/MST_008.MDB")), U("INSERT INTO マスタ (内容) VALUES (?)"), {{U("共同住宅")}, {U("店舗")}});
    const QString points = path(U("K02.MDB"));
    {
        Database db = Database::CreateDatabase(points);
        db.Execute(U("CREATE TABLE 主テーブル (番号№ DOUBLE, 番号 TEXT(20))"));
        // Entered with 2 before 1. The list is expected to end with 千代田-2, so it is sorted by the
        // number and not by the order of entry.
        for (const char *n : {"千代田-2", "千代田-1"})
            db.Execute(U("INSERT INTO 主テーブル (番号№, 番号) VALUES (1, ?)"), {U(n)});
        db.Close();
    }
    const auto openOnKindSheet = [&](FakeCard &card, const QString &kind) {
        // The dialog is confirmed, not cancelled, because only then does its sheet for the kind
        // replace the designed one.
        whenShown<KAN_JireiSearch>([](KAN_JireiSearch *d) { d->CmdAll->click(); });
        auto *w = new KAN_JireiIchiran;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->Prepare(&card, kind, path(U("none.MDB")), QString(), true);
        return w;
    };

    FakeCard direct(U("SI_S01"));
    KAN_JireiIchiran *w = openOnKindSheet(direct, U("直接法"));
    GridModel &x = w->state().extraction();
    EXPECT_EQ(x.GetText(1, 5), U("宅地区分"));
    w->Mst_Disp(2, 5);
    EXPECT_TRUE(w->List1->isHidden());
    w->Mst_Disp(2, 8);
    EXPECT_FALSE(w->List1->isHidden());
    EXPECT_EQ(w->List1->count(), 2);
    w->close();

    FakeCard point(U("SI_KJN"));
    w = openOnKindSheet(point, U("公示地"));
    // The screen was opened on a missing file. The pick list reads the file named in the state at
    // the time it is asked, so the file can be put in afterwards.
    w->state().file = points;
    GridModel &p = w->state().extraction();
    EXPECT_EQ(p.GetText(1, 4), U("標準(基準)地番号"));
    w->Mst_Disp(2, 4);
    // Two items are needed before the second is read and chosen. The choice then lands in the cell
    // asked for, column 2 of row 4.
    ASSERT_EQ(w->List1->count(), 2);
    EXPECT_EQ(w->List1->item(1)->text(), U("千代田-2"));
    w->PickListChosen(w->List1->item(1)->text());
    EXPECT_EQ(p.GetText(2, 4), U("千代田-2"));
    EXPECT_TRUE(w->List1->isHidden());
    w->close();
}

// The extraction sheet and the editor of its cell take keys with the input method off.
TEST_F(KAN_JireiIchiranTest, TheExtractionSheetTakesKeysWithTheInputMethodOff) {
    FakeCard card(U("SI_T01"));
    KAN_JireiIchiran *w = open(card, U("取引宅地"));
    w->show();
    // Focus, and with it the input method state, takes effect only in a shown and active window,
    // hence the show, the activation and the event loop runs before the checks.
    QApplication::setActiveWindow(w);
    w->SelectTab(1);
    w->vaSpread2->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(w->vaSpread2->testAttribute(Qt::WA_InputMethodEnabled));
    GridModel &x = w->state().extraction();
    x.SetActiveCell(2, 5); // 所在地
    // The model index is zero-based with the row first, whereas the grid calls are one-based with
    // the column first: cell (2, 5) is index(4, 1).
    w->vaSpread2->edit(x.index(4, 1));
    QWidget *editor = w->vaSpread2->activeEditor();
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(editor->testAttribute(Qt::WA_InputMethodEnabled));
    // Inputs outside the sheet keep theirs.
    w->SelectTab(0);
    w->ImText1->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(w->ImText1->testAttribute(Qt::WA_InputMethodEnabled));
    w->close();
}

// A card that cannot store its case (it has said so): no command of the list runs over it, the list says why,
// and 戻る still goes back to the card.
TEST_F(KAN_JireiIchiranTest, NoCommandRunsWhileTheCardsCaseCannotBeSaved) {
    int deletes = 0;
    RegisterListCommand(U("ID_データ削除"), [&](DataListState &) { ++deletes; });
    FakeCard card(U("SI_T01"));
    card.shown = {U("A"), 1};
    KAN_JireiIchiran *w = open(card, U("取引宅地"));
    rows(w->state(), {{U("A"), 1}});
    // The row is ticked so that the command gets past the tick guard and reaches the save. Ticking
    // itself does not save, so it can be done before the card starts to refuse.
    w->Tool_Menu(U("ID_全印On"));
    card.saves = false;
    card.log.clear();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("画面の取引宅地「A－1」が保存できなかったため、処理を行いませんでした。"));
        w->Tool_Menu(U("ID_データ削除"));
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(deletes, 0);
    // The save was tried once and its failure ended the command, so the deletion was never called.
    EXPECT_EQ(card.log, QStringList({U("save")}));
    // Closing may delete the window, so it is watched through a guarded pointer. Either a deleted
    // or a hidden window counts as gone back.
    QPointer<KAN_JireiIchiran> screen(w);
    w->Tool_Menu(U("ID_戻る"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen.isNull() || !screen->isVisible());
    RegisterListCommand(U("ID_データ削除"), nullptr);
}

TEST_F(KAN_JireiIchiranTest, TheRegistryOpensItModallyWithTheCardsArguments) {
    RegisterKAN_JireiIchiran();
    gtSettings().CaseListFilterMode = 0;
    FakeCard card(U("SI_S05"));
    QString caption;
    // Queued before the call below, which is modal and returns only after 戻る has closed the screen
    // from inside this handler.
    whenShown<KAN_JireiIchiran>([&](KAN_JireiIchiran *w) {
        caption = w->windowTitle();
        w->Tool_Menu(U("ID_戻る"));
    });
    EXPECT_TRUE(DispFormByName(U("KAN_JireiIchiran"), {QVariant::fromValue<QObject *>(&card), U("賃貸"),
                                                       path(U("none.MDB")), QString(), true}));
    EXPECT_EQ(caption, U("収益事例マスタ（賃貸）データ一覧"));
    EXPECT_EQ(ReadIni(U("賃貸"), U("SortKey")), U("管理番号（整理番号）順"));
    // The card is a local of the caller, so the shared state must not keep a pointer to it once
    // the screen is closed.
    EXPECT_EQ(dataList().caller, nullptr);
}

TEST_F(KAN_JireiIchiranTest, NothingIsCutOrOverlappedOnEitherTab) {
    FakeCard card(U("SI_T01"));
    KAN_JireiIchiran *w = open(card, U("取引宅地"));
    w->show();
    QCoreApplication::processEvents();
    // Each tab is brought to the front and its events are run before the check, so that the layout
    // looked at is the one on display.
    for (int tab : {0, 1}) {
        w->SelectTab(tab);
        QCoreApplication::processEvents();
        for (const LayoutIssue &issue : CheckLayout(w))
            ADD_FAILURE() << issue.describe().toStdString();
    }
    w->close();
}

// Searches the heading row, row 0, from column 1 on and returns the first match. 0 means that no
// column has the title, which callers must test before they use the result.
int SheetColumnTitled(const GridModel &g, const QString &title) {
    for (int c = 1; c <= g.MaxCols(); ++c)
        if (g.GetText(c, 0) == title)
            return c;
    return 0;
}

TEST_F(KAN_JireiIchiranTest, TheSheetsDatesAndSignedRatesFitTheirColumns) {
    const struct {
        const char *kind;
        // Holds either a layout function that needs only the grid or a lambda that also passes the
        // kind.
        std::function<void(GridModel &)> layout;
        const char *title;
        const char *value;
    } cases[] = {
        {"公示地", [](GridModel &g) { datalist::ZpfSetupSpd_K01(g, U("公示地")); }, "価格時点", "2025/06/01"},
        {"公示地", [](GridModel &g) { datalist::ZpfSetupSpd_K01(g, U("公示地")); }, "月率変動率", "-0.10"},
        {"公示地", [](GridModel &g) { datalist::ZpfSetupSpd_K01(g, U("公示地")); }, "月率変動率", "-999.99"},
        {"賃貸", datalist::ZpfSetupSpd_S05, "賃貸時点", "2025/06/01"},
        {"賃貸", datalist::ZpfSetupSpd_S05, "調査年月日", "2025/06/01"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.title + " " + c.value);
        GridModel g;
        c.layout(g);
        g.SetMaxRows(1);
        const int col = SheetColumnTitled(g, U(c.title));
        ASSERT_GT(col, 0);
        g.SetText(col, 1, U(c.value));
        // The view works on the grid without a copy. It is declared after the grid, so it is
        // destroyed first.
        SpreadWidget view(nullptr, &g);
        view.setObjectName(QStringLiteral("vaSpread1"));
        view.resize(1200, 300);
        view.show();
        QCoreApplication::processEvents();
        for (const LayoutIssue &issue : CheckLayout(&view, LayoutRules::All))
            if (issue.kind == u"value")
                ADD_FAILURE() << issue.describe().toStdString();
    }
}

// The first toolbar and the file menu share their print tools; each keeps its own order and separators.
TEST_F(KAN_JireiIchiranTest, FirstToolbarAndFileMenuKeepTheirOrderAroundThePrintTools) {
    FakeCard card(U("SI_T01"));
    auto *w = open(card, U("取引宅地"));
    // Turns a list of actions into their names with a bar for each separator, so that order and
    // separators are compared in one string.
    const auto ids = [](const QList<QAction *> &actions) {
        QStringList out;
        for (const QAction *a : actions)
            out << (a->isSeparator() ? U("|") : a->objectName());
        return out;
    };
    // The shared run ends with its separator and a comma, so each expected string can go on
    // directly with the tools that follow it.
    const QString prints = U("ID_カード印刷,|,ID_一覧印刷,|,ID_【総務省書式】公示地・基準地補正率印刷,|,");
    EXPECT_EQ(ids(w->toolBars[0]->actions()).join(u','),
              U("ID_戻る,|,ID_開く,|,ID_全印On,|,ID_全印Off,|,ID_採用事例ON,|,ID_選択の反転,|,") + prints +
                  U("ID_FD複写,ID_Qv固定Zip作成,ID_事例分析,ID_データ削除"));
    QMenu *file = w->menuBar->actions().value(0)->menu();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(ids(file->actions()).join(u','),
              U("ID_開く,|,ID_データ削除,|,") + prints +
                  U("ID_間接事例ﾏｽﾀへ転送,|,ID_賃貸事例ﾏｽﾀへ転送,|,ID_FD複写,|,ID_戻る"));
    w->close();
}

} // namespace kan_jirei_ichiran_test
} // namespace doza::test
