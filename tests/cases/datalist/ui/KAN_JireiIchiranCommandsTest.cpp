// The case data list offscreen: each kind's caption and orders, the menus of the kinds, the progress panel,
// the map tools, the dialog modes and the screens the commands open.
#include "cases/datalist/ui/DataListScreenFixture.h"

namespace doza::test {
namespace kan_jirei_ichiran_test {

// Each kind's caption, display orders, fallback order and option boxes; a stored order of the old wording is
// shown in the kind's own.
TEST_F(KAN_JireiIchiranTest, EachKindHasItsCaptionOrdersAndOptionBoxes) {
    const struct {
        const char *kind, *card, *caption;
        int orders;
        const char *third, *last, *fallback;
        bool boxes;
    } cases[] = {
        {"取引宅地", "SI_T01", "取引事例宅地（宅地・見込地）データ一覧", 35, "事例番号順", "価格比の降順",
         "管理番号（整理番号）順", true},
        {"直接法", "SI_S01", "収益事例マスタ（直接法）データ一覧", 6, "評価員番号順", "宅地番号順", "宅地番号順",
         false},
        {"間接法", "SI_S02", "収益事例マスタ（間接法）データ一覧", 12, "事例番号順", "事情補正の降順",
         "管理番号（整理番号）順", false},
        {"賃貸", "SI_S05", "収益事例マスタ（賃貸）データ一覧", 27, "事例番号順", "賃貸時点の降順",
         "管理番号（整理番号）順", false},
        {"造成", "SI_Z01", "造成事例マスタデータ一覧", 10, "事例番号順", "素地の取得価格の降順",
         "管理番号（整理番号）順", false},
        {"基準地", "SI_KJN", "基準地データ一覧", 6, "価格時点の昇順", "価格の降順", "公基準地番号順", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        FakeCard card(U(c.card));
        KAN_JireiIchiran *w = open(card, U(c.kind));
        EXPECT_EQ(w->windowTitle(), U(c.caption));
        EXPECT_EQ(w->Combo1->count(), c.orders);
        EXPECT_EQ(w->Combo1->itemText(2), U(c.third));
        EXPECT_EQ(w->Combo1->itemText(w->Combo1->count() - 1), U(c.last));
        EXPECT_EQ(w->Combo1->currentText(), U(c.fallback));
        EXPECT_EQ(w->CheckBox->isHidden(), !c.boxes);
        EXPECT_EQ(w->ChkLog->isHidden(), !c.boxes);
        EXPECT_EQ(w->ListCol(U("土地の種別")), c.boxes ? 30 : 0);
        w->close();
    }

    // The old wording of a stored order, the view box and the count of a long list.
    WriteIni(U("取引宅地"), U("SortKey"), QString(), U("管理番号降順"));
    WriteIni(U("取引宅地"), U("ChkLog"), QString(), U("1"));
    WriteIni(U("基準地"), U("SortKey"), QString(), U("管理番号（整理番号）降順"));
    FakeCard card(U("SI_T01"));
    KAN_JireiIchiran *w = open(card, U("取引宅地"));
    EXPECT_EQ(w->Combo1->currentText(), U("管理番号（整理番号）降順"));
    GridModel &list = w->state().list();
    for (int c : {8, 9, 10})
        EXPECT_TRUE(list.ColHidden(c)) << c;
    EXPECT_FALSE(list.ColHidden(11));
    EXPECT_FALSE(list.ColHidden(13));
    std::vector<ListRowKey> many(1234, ListRowKey{U("A"), 1});
    rows(w->state(), many);
    w->ShowCount();
    EXPECT_EQ(w->JireiCount->text(), U("[表示件数: 1,234]"));
    w->close();
    FakeCard points(U("SI_KJN"));
    w = open(points, U("基準地"));
    EXPECT_EQ(w->Combo1->currentText(), U("公基準地番号降順"));
    w->close();
}

// The address kana and the special calculations belong to the transaction list alone.
TEST_F(KAN_JireiIchiranTest, AddressKanaAndSpecialCalculationsAreOnTheTransactionListOnly) {
    const auto special = [](KAN_JireiIchiran *w) -> QAction * {
        for (QAction *menu : w->menuBar->actions())
            if (menu->menu())
                for (QAction *a : menu->menu()->actions())
                    if (a->objectName() == u"ID_特殊計算")
                        return a;
        return nullptr;
    };
    const struct {
        const char *kind, *card;
        bool shown;
    } cases[] = {{"取引宅地", "SI_T01", true}, {"賃貸", "SI_S05", false}, {"公示地", "SI_KJN", false},
                 {"直接法", "SI_S01", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        FakeCard card(U(c.card));
        KAN_JireiIchiran *w = open(card, U(c.kind));
        EXPECT_EQ(w->tool(U("ID_住所ｶﾅ変換"))->isVisible(), c.shown);
        QAction *menu = special(w);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->isVisible(), c.shown);
        w->close();
    }
}

// The progress panel of a batch: its text and meter, a cancel answered No goes on, one answered Yes stops after
// the row and says so; the extraction start shows the list tab only when it listed something.
TEST_F(KAN_JireiIchiranTest, TheProgressPanelStopsOnCancelAndTheExtractionPicksTheTab) {
    const ListCommand *real = FindListCommand(U("ID_所在分割"));
    const ListCommand kept = real ? *real : ListCommand();
    KAN_JireiIchiran *w = nullptr;
    std::vector<int> visited;
    RegisterListCommand(U("ID_所在分割"), [&](DataListState &s) {
        s.RunTickedRows(U("分割中"), U("分割しました。"), [&](int row, const ListRowKey &) {
            EXPECT_TRUE(w->SSMsg->isVisible());
            EXPECT_EQ(w->SSMsg->lblMsg[0]->text(), U("分割中"));
            EXPECT_EQ(w->SSMsg->CSMeter1->maximum(), 3);
            EXPECT_EQ(w->SSMsg->CSMeter1->value(), row);
            visited.push_back(row);
            w->SSMsg->cmdBreak->click(); // asked before the next row
            return RowOutcome::Changed;
        });
    });
    FakeCard card(U("SI_T01"));
    w = open(card, U("取引宅地"));
    w->show();
    rows(w->state(), {{U("A"), 1}, {U("A"), 2}, {U("A"), 3}});
    w->Tool_Menu(U("ID_全印On"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("処理を中止します。よろしいですか？"));
        boxes.answer(vbYes, U("処理を中止します。よろしいですか？"));
        boxes.answer(vbOK, U("処理を中止しました。"));
        w->Tool_Menu(U("ID_所在分割"));
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(visited, std::vector<int>({1, 2}));
    EXPECT_FALSE(w->SSMsg->isVisible());
    RegisterListCommand(U("ID_所在分割"), kept);

    // Nothing listed (the file is missing and leaves the list as it was): the conditions stay in view; the list
    // tab when rows stand.
    w->SelectTab(1);
    w->ListButton(2);
    EXPECT_EQ(w->currentTab(), 0);
    w->state().list().SetMaxRows(0);
    w->ListButton(2);
    EXPECT_EQ(w->currentTab(), 1);
    EXPECT_TRUE(w->SSPanel1[0]->isHidden());
    EXPECT_TRUE(w->SSCommand1[1]->styleSheet().contains(U("#efb516")));
    EXPECT_TRUE(w->SSCommand1[0]->styleSheet().contains(U("#e0e0e0")));
    EXPECT_EQ(w->JireiCount->text(), U("[表示件数: 0]"));
    w->close();
}

// 位置表示 opens the map on the kind's flag, then reloads the card and runs the search once; 緯度経度取得 asks first
// and ends with the list refreshed by the key box.
TEST_F(KAN_JireiIchiranTest, MapDisplayAndLatLonFetchRefreshTheCardAndTheList) {
    appContext().gszMapSwitch = U("On");
    const ScreenCheck oldCheck = SetScreenCheck([](const QString &s) { return s == U("FrmMapDisp"); });
    QList<ScreenOpenRequest> opened;
    const ScreenOpener oldOpener = SetScreenOpener([&](const ScreenOpenRequest &r) {
        opened << r;
        return true;
    });
    FakeCard card(U("SI_KJN"));
    card.shown = {U("中央"), 5, 1, 13101};
    KAN_JireiIchiran *w = open(card, U("基準地"));
    rows(w->state(), {{U("中央"), 5, 1, 13101}});
    w->Tool_Menu(U("ID_全印On"));
    card.log.clear();
    w->Tool_Menu(U("ID_地図表示"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].screen, U("FrmMapDisp"));
    EXPECT_EQ(opened[0].args.value(0).value<QObject *>(), w);
    EXPECT_EQ(opened[0].args.value(1).toInt(), 2);
    EXPECT_TRUE(opened[0].modal);
    EXPECT_EQ(card.log, QStringList({U("save"), U("reload"), U("research")}));
    w->close();

    // On a rental list the map needs no map switch.
    appContext().gszMapSwitch.clear();
    FakeCard rental(U("SI_S05"));
    w = open(rental, U("賃貸"), U("R"));
    EXPECT_TRUE(w->tool(U("ID_地図表示"))->isEnabled());
    rows(w->state(), {{U("R"), 1}});
    w->Tool_Menu(U("ID_全印On"));
    w->Tool_Menu(U("ID_地図表示"));
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[1].args.value(1).toInt(), 5);
    SetScreenOpener(oldOpener);
    SetScreenCheck(oldCheck);

    // 緯度経度取得: No leaves the list; Yes refreshes it by the key box, or with every case when it is empty.
    const QString question = U("地図確定を行っていないポイントのみ、緯度経度を取得します。\n\n※「住居表示」の無いポイントは、"
                               "正しく取得されません。\n　取得後に、地図表示にて目視し「ポイント移動」を\n　行ってください。\n\n");
    DataListState &s = w->state();
    rows(s, {{U("R"), 1}}); // the search after the map emptied the list (the file is missing)
    s.lastSearchCode = 7;
    w->Tool_Menu(U("ID_全印On"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, question);
        w->Tool_Menu(U("ID_緯度経度変換"));
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(s.lastSearchCode, 7);
    EXPECT_EQ(s.list().MaxRows(), 1);
    w->ImText1->clear();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, question);
        w->Tool_Menu(U("ID_緯度経度変換"));
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(s.lastSearchCode, 1);
    w->close();
}

// The condition dialog's adopted-case and extraction modes set their search codes and leave the tab as chosen; the
// indirect-method list has no extraction search; Enter outside the first block starts it again, and the last row
// stays the last; 宅地番号 of the direct-method block asks for its 宅地区分 first.
TEST_F(KAN_JireiIchiranTest, DialogModesIndirectExtractionEnterAndTheLotKindQuestion) {
    FakeCard card(U("SI_T01"));
    gtSettings().CaseListFilterMode = 1;
    for (const auto &[button, code] : {std::pair{0, 7}, std::pair{1, 2}}) {
        SCOPED_TRACE(code);
        whenShown<KAN_JireiSearch>([button = button](KAN_JireiSearch *d) {
            (button == 0 ? d->CmdAdopted : d->CmdExtract)->click();
        });
        auto *w = new KAN_JireiIchiran;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->Prepare(&card, U("取引宅地"), path(U("none.MDB")), QString(), true);
        EXPECT_EQ(w->state().lastSearchCode, code);
        EXPECT_EQ(w->currentTab(), 0);
        w->close();
    }

    const QString indirect = path(U("SI_S02.MDB"));
    {
        Database db;
        Create_ShuekiDB(QStringLiteral("SI_S02"), indirect, db);
    }
    WithOpenDatabase(indirect, [](Database &db) { db.Execute(U("INSERT INTO 間接法１ (管理１, 管理２) VALUES ('I', 1)")); });
    FakeCard s02(U("SI_S02"));
    gtSettings().CaseListFilterMode = 0;
    auto *w = new KAN_JireiIchiran;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->Prepare(&s02, U("間接法"), indirect, QString(), false);
    EXPECT_EQ(w->state().list().MaxRows(), 1); // 全呼出 found the case
    rows(w->state(), {{U("X"), 1}, {U("Y"), 2}});
    w->ListButton(2);
    EXPECT_EQ(w->state().list().MaxRows(), 2);
    EXPECT_EQ(QStringList({w->state().list().GetText(2, 1), w->state().list().GetText(2, 2)}).filter(U("I")),
              QStringList()); // the case of the file is not listed again
    EXPECT_EQ(w->state().lastSearchCode, 2);
    EXPECT_EQ(w->currentTab(), 0);
    w->close();

    w = open(card, U("取引宅地"));
    GridModel &x = w->state().extraction();
    x.SetActiveCell(8, 3);
    w->ExtractionEnter();
    EXPECT_EQ(x.ActiveCol(), 2);
    EXPECT_EQ(x.ActiveRow(), 1);
    x.SetActiveCell(5, 39);
    w->ExtractionEnter();
    EXPECT_EQ(x.ActiveCol(), 2);
    EXPECT_EQ(x.ActiveRow(), 39);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("宅地区分（標準地,基準地,一般）を選択して下さい！"));
        w->Mst_Disp(12, 6);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_TRUE(w->List1->isHidden());
    w->close();
}

// The commands that open a screen: which screen, with what, modally, after the card save; the renumbering empties
// the card first and refreshes the list after; a menu holder only saves the card and sets the count.
TEST_F(KAN_JireiIchiranTest, ScreenCommandsOpenTheirScreensWithTheCardsArguments) {
    const ScreenCheck oldCheck = SetScreenCheck([](const QString &) { return true; });
    QList<ScreenOpenRequest> opened;
    const ScreenOpener oldOpener = SetScreenOpener([&](const ScreenOpenRequest &r) {
        opened << r;
        return true;
    });
    const struct {
        const char *kind, *card, *tool, *screen, *args, *source;
    } cases[] = {
        {"取引宅地", "SI_T01", "ID_カード印刷", "Qv_SI_T01_P01", "0,1", ""},
        {"直接法", "SI_S01", "ID_カード印刷", "Qv_SI_S01_P01", "", ""},
        {"造成", "SI_Z01", "ID_カード印刷", "Qv_SI_Z01_P01", "0", ""},
        {"基準地", "SI_KJN", "ID_カード印刷", "SI_KJN_P01", "基準地,0", ""},
        {"間接法", "SI_S02", "ID_一覧印刷", "Qv_SI_S02_P02", "", ""},
        {"公示地", "SI_KJN", "ID_【総務省書式】公示地・基準地補正率印刷", "SI_KJN_P02", "公示地,0,true,", ""},
        {"基準地", "SI_KJN", "ID_FD複写", "SI_TXT_COPY", "0", "SI_KIJUN"},
        {"賃貸", "SI_S05", "ID_FD複写", "SI_TXT_COPY", "0", "SI_S05"},
        {"造成", "SI_Z01", "ID_Qv固定Zip作成", "SI_TXT_COPY", "1", "SI_Z01"},
    };
    const auto joined = [](const QVariantList &args) {
        QStringList out;
        for (const QVariant &a : args)
            out << a.toString();
        return out.join(u',');
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.tool);
        FakeCard card(U(c.card));
        KAN_JireiIchiran *w = open(card, U(c.kind));
        rows(w->state(), {{U("A"), 1, 1, 1}});
        w->Tool_Menu(U("ID_全印On"));
        card.log.clear();
        opened.clear();
        gszCallerName().clear();
        w->Tool_Menu(U(c.tool));
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened[0].screen, U(c.screen));
        EXPECT_EQ(joined(opened[0].args), U(c.args));
        EXPECT_TRUE(opened[0].modal);
        EXPECT_EQ(gszCallerName(), U(c.source));
        EXPECT_EQ(card.log, QStringList({U("save")}));
        w->close();
    }

    FakeCard card(U("SI_T01"));
    card.shown = {U("A"), 1};
    KAN_JireiIchiran *w = open(card, U("取引宅地"), U("A"));
    w->state().lastSearchCode = 7;
    card.log.clear();
    opened.clear();
    w->Tool_Menu(U("ID_管理・事例番号置換"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].screen, U("KAN_JireiKeyChange"));
    EXPECT_EQ(card.log, QStringList({U("save"), U("save"), U("clear")}));
    EXPECT_EQ(w->state().lastSearchCode, 0); // refreshed by the key box
    card.log.clear();
    w->JireiCount->clear();
    w->Tool_Menu(U("ID_ツール"));
    EXPECT_EQ(card.log, QStringList({U("save")}));
    EXPECT_EQ(w->JireiCount->text(), U("[表示件数: 0]"));
    w->close();
    SetScreenOpener(oldOpener);
    SetScreenCheck(oldCheck);
}

} // namespace kan_jirei_ichiran_test
} // namespace doza::test
