#include "lots/ui/SI_02Fixture.h"

#include <QFile>

#include "lots/RegisterChecks.h"

#include "common/Context.h"
#include "common/PickList.h"
#include "lots/SentencePickRequest.h"
#include "grid/ColumnLayout.h"
#include "controls/Twips.h"
#include "maps/OutsidePages.h"
#include "shell/CaseServiceLogin.h"
#include "storage/CatalogueDbs.h"
#include "support/FakePointMap.h"

namespace doza {
namespace si_02_test {

namespace {

bool bold(QWidget *w) {
    return w->styleSheet().contains(QStringLiteral("font-weight: bold"));
}

} // namespace

// The screen's frame: its caption, the default appraiser of the title page, the drawing switch read back, the
// sections' colours and the buttons above the list.
TEST_F(SI_02Test, OpensWithTheDefaultAppraiserAndTheDrawingSwitchAndSelectsASectionByItsTitle) {
    {
        Database made;
        CreateDb_SI_01(1, LotFilePath(QStringLiteral("SI_01.MDB")), made);
        made.Close();
        Database db = Database::OpenDatabase(LotFilePath(QStringLiteral("SI_01.MDB")));
        db.Execute(QStringLiteral("INSERT INTO 主テーブル (頁番号, 氏名№, 氏名) VALUES (1, 12, '鑑定 花子  ')"));
        db.Close();
    }
    WriteIni(QStringLiteral("DATA"), QStringLiteral("HYOTAKUDISP"), LotFilePath(QStringLiteral("GaikyoPic.ini")),
             QStringLiteral("1"));
    SI_02 *f = open();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("標準宅地調書"));
    EXPECT_EQ(registerEntry().inputs.Number(7), 12);
    EXPECT_EQ(registerEntry().inputs.Text(5), QStringLiteral("鑑定 花子"));
    EXPECT_TRUE(f->drawingsShown());
    EXPECT_FALSE(f->DrawingPane->isHidden());
    EXPECT_EQ(f->TabTitle[3]->text(), QStringLiteral("　　 設 定 図 面 表 示"));

    EXPECT_EQ(f->currentSection(), 0);
    EXPECT_TRUE(bold(f->TabTitle[0]));
    f->TabTitle[2]->click();
    EXPECT_EQ(f->currentSection(), 2);
    EXPECT_TRUE(bold(f->TabTitle[2]));
    EXPECT_TRUE(f->TabTitle[2]->styleSheet().contains(QStringLiteral("#efb516")));
    EXPECT_FALSE(bold(f->TabTitle[0]));
    EXPECT_TRUE(f->TabTitle[0]->styleSheet().contains(QStringLiteral("#e0e0e0")));

    // The drawing switch closes the pane; the closing writes it.
    f->TabTitle[3]->click();
    EXPECT_EQ(f->TabTitle[3]->text(), QStringLiteral("　　 設定図面非表示中"));
    EXPECT_TRUE(f->DrawingPane->isHidden());
    f->close();
    EXPECT_EQ(
        ReadIni(QStringLiteral("DATA"), QStringLiteral("HYOTAKUDISP"), LotFilePath(QStringLiteral("GaikyoPic.ini"))),
        QStringLiteral("0"));
}

// The key-panel buttons but 抽出 want 市区町村№ first; nothing else happens.
TEST_F(SI_02Test, TheKeyButtonsWithoutMunicipalityOnlySaySo) {
    SI_02 *f = open();
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    f->tool(QStringLiteral("ID_保存"))->trigger();
    registerEntry().inputs.SetNumber(0, 0);
    for (int index : {1, 2, 3}) {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("市区町村コードを入力して下さい！"));
        if (index == 1) // the focus on 市区町村№, whose code master this work file lacks
            boxes.answer(vbOK, QStringLiteral("対象のファイルが存在しません！"));
        f->CSCmdBtn1[index]->click();
        EXPECT_TRUE(boxes.allAnswered()) << index;
        EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImText1[1])->text(), QStringLiteral("A")) << index;
    }
    registerEntry().inputs.SetNumber(0, 7);
}

// The commands that open another screen, with what each hands over, and what the screen does afterwards.
TEST_F(SI_02Test, CommandsOpenTheirScreensWithTheLotAndRebuildTheList) {
    SetScreenCheck([](const QString &) { return true; });
    std::vector<ScreenOpenRequest> opened;
    SetScreenOpener([&](const ScreenOpenRequest &r) {
        opened.push_back(r);
        return true;
    });
    SI_02 *f = open();
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    enterNewLot(f, kLotB, QStringLiteral("乙野"));
    const QVariant self = QVariant::fromValue<QObject *>(f);

    opened.clear();
    f->tool(QStringLiteral("ID_印刷"))->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, QStringLiteral("SI_prn_02"));
    EXPECT_EQ(opened[0].args, (QVariantList{self, 7.0, QStringLiteral("東町"), QStringLiteral("B"), 2.0, 0.0}));
    EXPECT_EQ(reg(kLotB, QStringLiteral("所有者名")).toString(), QStringLiteral("乙野")); // saved first

    opened.clear();
    f->tool(QStringLiteral("ID_図面設定"))->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, QStringLiteral("frmPicEntry"));
    EXPECT_EQ(opened[0].args, (QVariantList{qlonglong(1), self}));
    // Back from the drawing screen: the lot's drawings are read again, once.
    {
        Database db = Database::OpenDatabase(LotFilePath(QStringLiteral("GenkyoMap.mdb")));
        db.Execute(QStringLiteral("UPDATE T_HYOTAKU SET F_PIC_PATH01 = '図面.png'"));
    }
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(f, &activate);
    EXPECT_EQ(f->FNameLabel[0]->text(), QStringLiteral("図面.png"));
    {
        Database db = Database::OpenDatabase(LotFilePath(QStringLiteral("GenkyoMap.mdb")));
        db.Execute(QStringLiteral("UPDATE T_HYOTAKU SET F_PIC_PATH01 = '別.png'"));
    }
    QCoreApplication::sendEvent(f, &activate);
    EXPECT_EQ(f->FNameLabel[0]->text(), QStringLiteral("図面.png"));

    // The hand-over screen may change the register: the lot comes back as stored, without a save over it.
    SetScreenOpener([&](const ScreenOpenRequest &r) {
        opened.push_back(r);
        Database db = Database::OpenDatabase(RegisterDbPath(7));
        db.Execute(QStringLiteral("UPDATE 主テーブル SET 所有者名 = '授受'"));
        return true;
    });
    opened.clear();
    type(f->ImText1[8], QStringLiteral("乙野２"));
    f->tool(QStringLiteral("ID_ＦＤ復元"))->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, QStringLiteral("SI_FD_2027"));
    EXPECT_EQ(opened[0].args, (QVariantList{self}));
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImText1[8])->text(), QStringLiteral("授受"));
    EXPECT_EQ(reg(kLotB, QStringLiteral("所有者名")).toString(), QStringLiteral("授受"));
    SetScreenOpener([&](const ScreenOpenRequest &r) {
        opened.push_back(r);
        return true;
    });

    opened.clear();
    f->tool(QStringLiteral("ID_メモ価格集計システムより取込"))->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].args.isEmpty());

    opened.clear();
    f->tool(QStringLiteral("ID_文字列一括置換"))->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, QStringLiteral("SI_02_Conv"));
    EXPECT_TRUE(opened[0].modal);
    EXPECT_EQ(registerEntry().saved, 0); // reloaded without a save, then back to saving

    // The extraction: the chosen lots come into the list; the lot shown is not among them, so the first comes.
    SetScreenOpener([&](const ScreenOpenRequest &r) {
        opened.push_back(r);
        if (r.screen == u"SI_02_0") {
            RegisterListConditions conditions;
            conditions.number[0] = QStringLiteral("7");
            conditions.text[1] = QStringLiteral("A");
            CopyConditionsToRegisterScreen(conditions);
        }
        return true;
    });
    opened.clear();
    f->CSCmdBtn1[0]->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, QStringLiteral("SI_02_0"));
    EXPECT_TRUE(opened[0].modal);
    ASSERT_EQ(f->listGrid()->MaxRows(), 1);
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImText1[1])->text(), QStringLiteral("A"));
    EXPECT_FALSE(f->PanLeft->isHidden());
    // An extraction that lists no lot loads none: the lot shown stays, the list pane closes.
    SetScreenOpener([&](const ScreenOpenRequest &r) {
        opened.push_back(r);
        RegisterListConditions conditions;
        conditions.number[0] = QStringLiteral("7");
        conditions.text[1] = QStringLiteral("Z");
        CopyConditionsToRegisterScreen(conditions);
        return true;
    });
    f->CSCmdBtn1[0]->click();
    SetScreenOpener([&](const ScreenOpenRequest &r) {
        opened.push_back(r);
        return true;
    });
    EXPECT_EQ(f->listGrid()->MaxRows(), 0);
    EXPECT_TRUE(f->PanLeft->isHidden());
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImText1[1])->text(), QStringLiteral("A"));
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImText1[8])->text(), QStringLiteral("授受"));
    CopyConditionsToRegisterScreen([] {
        RegisterListConditions conditions;
        conditions.number[0] = QStringLiteral("7");
        return conditions;
    }());

    // Bulk numbering rebuilds the list without a save first.
    opened.clear();
    f->tool(QStringLiteral("ID_標準宅地番号一括登録"))->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, QStringLiteral("SI_02_IK"));
    EXPECT_EQ(opened[0].args, (QVariantList{self}));

    // The list pane's tools and buttons.
    f->tool(QStringLiteral("ID_一覧非表示"))->trigger();
    EXPECT_TRUE(f->tool(QStringLiteral("ID_一覧表示"))->isVisible());
    EXPECT_FALSE(f->tool(QStringLiteral("ID_一覧非表示"))->isVisible());
    f->PanSearchDisp[0]->click();
    EXPECT_FALSE(f->tool(QStringLiteral("ID_一覧表示"))->isVisible());
    EXPECT_TRUE(f->tool(QStringLiteral("ID_一覧非表示"))->isVisible());
    f->PanSearchDisp[3]->click(); // empties the list
    EXPECT_EQ(f->listGrid()->MaxRows(), 0);
    EXPECT_TRUE(f->PanLeft->isHidden());
    EXPECT_FALSE(f->tool(QStringLiteral("ID_一覧表示"))->isVisible());
    f->close();
}

// The setting that keeps the data list closed on entry screens: the list fills, its pane stays closed.
TEST_F(SI_02Test, TheListPaneStaysClosedWhenTheSettingSaysSoAndAMissingRegisterKeepsTheList) {
    SI_02 *f = open();
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    f->tool(QStringLiteral("ID_保存"))->trigger();
    gtSettings().CardNoDataList = 1;
    RegisterListConditions conditions;
    conditions.number[0] = QStringLiteral("7");
    CopyConditionsToRegisterScreen(conditions);
    ASSERT_EQ(f->listGrid()->MaxRows(), 1);
    EXPECT_TRUE(f->tool(QStringLiteral("ID_一覧表示"))->isVisible());
    EXPECT_FALSE(f->tool(QStringLiteral("ID_一覧非表示"))->isVisible());

    // The conditions name a municipality without a register: said, and the list keeps its rows.
    conditions.number[0] = QStringLiteral("9");
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("データが存在しません！"));
    CopyConditionsToRegisterScreen(conditions);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(f->listGrid()->MaxRows(), 1);
    f->close();
}

// The list's column layout is kept under "Hyotaku" and comes back on the next opening.
TEST_F(SI_02Test, TheListsColumnLayoutComesBack) {
    SI_02 *f = open();
    f->listGrid()->SetColWidth(4, 21);
    f->listGrid()->SetColHidden(7, true);
    f->close();
    QCoreApplication::processEvents();
    SI_02 *g = open();
    EXPECT_EQ(g->listGrid()->ColWidth(4), 21);
    EXPECT_TRUE(g->listGrid()->ColHidden(7));
    g->close();
}

// The hand-over screens 11 and 14 take their lot back as screen 6, without list size or row.
TEST_F(SI_02Test, ClosingGoesBackToTheBulkScreensAsScreenSix) {
    SI_02 *f = open();
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    f->close();
    std::vector<ScreenOpenRequest> opened;
    SetScreenOpener([&](const ScreenOpenRequest &r) {
        opened.push_back(r);
        return true;
    });
    for (const char *caller : {"SI_11", "SI_14"}) {
        opened.clear();
        QWidget lotScreen;
        lotScreen.setObjectName(QString::fromUtf8(caller));
        SI_02 *g = new SI_02;
        g->setAttribute(Qt::WA_DeleteOnClose);
        g->Disp({QVariant::fromValue<QObject *>(&lotScreen), QStringLiteral("A"), 1.0, 0.0, 12, 3});
        EXPECT_TRUE(FormFrame(g)->isMaximized() || g->isMaximized()) << caller;
        for (const char *id :
             {"ID_一覧非表示", "ID_一覧表示", "ID_前の宅地", "ID_次の宅地", "ID_画面クリア", "ID_抽出", "ID_保存",
              "ID_削除", "ID_ＦＤ復元", "ID_地図表示", "ID_標準宅地調書一覧入力", "ID_設定事項", "ID_整理番号自動割付",
              "ID_文字列一括置換", "ID_標準宅地番号一括登録", "ID_比準表表示"})
            EXPECT_FALSE(g->tool(QString::fromUtf8(id))->isEnabled()) << id;
        g->close();
        ASSERT_EQ(opened.size(), 1u) << caller;
        EXPECT_EQ(opened[0].screen, QStringLiteral("SI_11")) << caller; // the screen the settings name for 6
        EXPECT_TRUE(opened[0].plainShow) << caller;
        EXPECT_EQ(ScreenKeys(QStringLiteral("SI_11")).value(QStringLiteral("標準宅地番号")).toString(), QStringLiteral("A")) << caller;
    }
}

} // namespace si_02_test
} // namespace doza

namespace doza {
namespace si_02_test {

// The map aids of the register: the nearest-point search fills its slot's inputs, button 6 opens the outside
// web map at the lot as every screen does.
TEST_F(SI_02Test, NearestPointSearchFillsItsSlotAndTheWebMapOpensAtTheLot) {
    titleInfo().prefectureNo = 8;
    test::FakePointMap::Register(QStringLiteral("水戸"), QStringLiteral("常磐"));
    SetScreenCheck([](const QString &name) { return name == u"frmPointMap1"; });
    SI_02 *f = open();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("対象地の緯度または経度が入力されていません！"));
        f->cmdPointMap[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_TRUE(test::FakePointMap::asked.isEmpty());
    type(f->ImNumber1[87], QStringLiteral("36.5"));
    type(f->ImNumber1[88], QStringLiteral("140.25"));
    type(f->ImText1[6], QStringLiteral("三の丸1-2"));
    f->cmdPointMap[0]->click();
    EXPECT_EQ(test::FakePointMap::asked, (QStringList{QStringLiteral("駅"), QStringLiteral("8"), QStringLiteral("7"),
                                                      QStringLiteral("三の丸1-2"), QStringLiteral("36.5"),
                                                      QStringLiteral("140.25"), QStringLiteral("0"),
                                                      QStringLiteral("0")}));
    EXPECT_EQ(registerEntry().inputs.Text(19), QStringLiteral("常磐線水戸駅"));
    EXPECT_EQ(registerEntry().inputs.Number(20), 850);
    EXPECT_EQ(registerEntry().inputs.Number(77), 600);
    f->cmdPointMap[7]->click(); // 交通その他３: slot 3, no straight-line distance
    EXPECT_EQ(test::FakePointMap::asked.value(6), QStringLiteral("3"));
    EXPECT_EQ(registerEntry().inputs.Text(64), QStringLiteral("水戸"));
    EXPECT_EQ(registerEntry().inputs.Number(91), 850);
    EXPECT_EQ(FindLoadedForm(QStringLiteral("frmPointMap1")), nullptr);

    m_opened.clear();
    f->CmdGMap[6]->click();
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(m_opened[0], WebMapSearchUrl(WebMapCoordinates(QStringLiteral("36.5"), QStringLiteral("140.25")),
                                           QString()));

    // The case library's map at the lot's coordinates.
    WriteIni(QStringLiteral("WebServers"), QStringLiteral("CaselibServer"), QString(),
             QStringLiteral("https://caselib.test/"));
    ASSERT_TRUE(StoreCaselibLogin(QStringLiteral("u"), QStringLiteral("p")));
    m_opened.clear();
    {
        MsgBoxResponder boxes; // the command's save first: no lot to write what was typed into
        boxes.answer(vbOK, QStringLiteral("保存されていません。"));
        f->tool(QStringLiteral("ID_Qv事例ライブラリ"))->trigger();
    }
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_TRUE(m_opened[0].endsWith(QStringLiteral("&Lat=36.5&Lon=140.25"))) << m_opened[0].toStdString();
    closeTellingUnsaved(f);
    RegisterFormFactory(QStringLiteral("frmPointMap1"), {});
}

// Activation marks the area inputs of the income setting; the irregular-shape note follows the target's size
// under prefecture 8; the remark boxes take the style's size.
TEST_F(SI_02Test, AreaMarkingShapeNoteAndRemarkSizesFollowTheSettings) {
    titleInfo().prefectureNo = 8;
    SI_02 *f = open();
    gtSettings().CalcAreaChoice = 2;
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(f, &activate);
    for (int i : {58, 59, 60})
        EXPECT_TRUE(f->ImNumber1[i]->styleSheet().contains(QStringLiteral("rgb(222, 253, 254)"))) << i;
    EXPECT_FALSE(f->ImNumber1[9]->styleSheet().contains(QStringLiteral("rgb(222, 253, 254)")));
    gtSettings().CalcAreaChoice = 0;
    QCoreApplication::sendEvent(f, &activate);
    EXPECT_TRUE(f->ImNumber1[9]->styleSheet().contains(QStringLiteral("rgb(222, 253, 254)")));
    EXPECT_FALSE(f->ImNumber1[58]->styleSheet().contains(QStringLiteral("rgb(222, 253, 254)")));

    EXPECT_TRUE(f->LabelSeikei->isHidden());
    type(f->ImNumber1[59], QStringLiteral("10"));
    type(f->ImNumber1[60], QStringLiteral("20"));
    type(f->ImNumber1[58], QStringLiteral("180"));
    EXPECT_FALSE(f->LabelSeikei->isHidden());
    EXPECT_EQ(f->LabelSeikei->text(), QStringLiteral("※蔭地割合10.0％＝不整形地"));

    for (int style : {5, 1}) {
        gtSettings().PrintStyleNo = style;
        f->ApplyStyleLayout();
        const QSize size = RemarkBoxSize(9, PrintStyleName(style));
        EXPECT_EQ(f->ImText1[9]->width(), TwipsToPixels(size.width())) << style;
    }
    closeTellingUnsaved(f);
}


// F2 on a factor input opens the comparison-table editor on its item of the lot's use district.
TEST_F(SI_02Test, TheComparisonTableToolOpensTheEditorOnTheFactorOfTheFocusedInput) {
    SetScreenCheck([](const QString &name) { return name == u"SI_HJN_1"; });
    std::vector<ScreenOpenRequest> opened;
    SetScreenOpener([&](const ScreenOpenRequest &r) {
        opened.push_back(r);
        return true;
    });
    workFile().gszWorkPath = LotWorkFolder();
    gtSettings().AdoptedTableName = QStringLiteral("2027標準");
    CreateDb_SI_YOU_4(LotFilePath("SI_YOU_4.MDB"));
    test::InsertRows(LotFilePath("SI_YOU_4.MDB"),
                     QStringLiteral("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 比準項目, 項目名) "
                                    "VALUES ('住宅', '2027標準', 1, ?, '舗装の有無')"),
                     {{QStringLiteral("舗装")}});
    SI_02 *f = open();
    f->show();
    QApplication::setActiveWindow(f);
    registerEntry().inputs.SetText(3, QStringLiteral("住宅"));
    registerEntry().inputs.SetNumber(5, 2);
    f->ImNumber1[12]->setFocus();
    {
        MsgBoxResponder boxes; // no comparison tables: the list says so
        boxes.answer(vbOK, QStringLiteral("対象のファイルが存在しません！"));
        f->NumberFocused(12);
    }
    ASSERT_TRUE(f->tool(QStringLiteral("ID_比準表表示"))->isVisible());
    f->tool(QStringLiteral("ID_比準表表示"))->trigger();
    {
        // Leaving the input takes the tool away until a factor input has the focus again.
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(f->ImNumber1[12], &out);
        EXPECT_FALSE(f->tool(QStringLiteral("ID_比準表表示"))->isVisible());
    }
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, QStringLiteral("SI_HJN_1"));
    EXPECT_TRUE(opened[0].modal);
    EXPECT_EQ(opened[0].args, (QVariantList{QVariant::fromValue<QObject *>(f), QString(), QString(), QString(),
                                            QString()}));
    const HijunTableKey &key = pickList().hjnKey;
    EXPECT_EQ(key.gszHjnYoutoKuiki, QStringLiteral("住宅"));
    EXPECT_EQ(key.gszHjnHijunName, QStringLiteral("2027標準"));
    EXPECT_EQ(key.gszHjnJoken, QStringLiteral("街路条件"));
    EXPECT_EQ(key.gszHjnKomokuName, QStringLiteral("舗装"));
    EXPECT_EQ(key.gdHjnYoutoKuikiNo, 2);
    EXPECT_EQ(key.gdHjnYoutoNo, 1);
    f->close();
}


// The sentence buttons hand the picker their remark box; the chosen sentence comes back into it.
TEST_F(SI_02Test, ASentenceButtonHandsThePickerItsRemarkAndTakesTheSentenceBack) {
    SetScreenCheck([](const QString &name) { return name == u"SI_BUN2"; });
    std::vector<ScreenOpenRequest> opened;
    SetScreenOpener([&](const ScreenOpenRequest &r) {
        opened.push_back(r);
        HandSentenceToCaller(sentencePickRequest(), QStringLiteral("第一種住居地域内"));
        return true;
    });
    SI_02 *f = open();
    type(f->ImText1[39], QStringLiteral("元の文"));
    f->CSCmdBtn2[4]->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, QStringLiteral("SI_BUN2"));
    EXPECT_TRUE(opened[0].modal);
    const SentencePickRequest &request = sentencePickRequest();
    EXPECT_EQ(request.gvBun2Master, QStringLiteral("BUN_005"));
    EXPECT_EQ(request.giBun2MaxLen, 186);
    EXPECT_EQ(request.giBun2Index, 39);
    EXPECT_EQ(request.gszBun2Text, QStringLiteral("元の文"));
    EXPECT_EQ(request.goBun2Caller, f);
    EXPECT_EQ(registerEntry().inputs.Text(39), QStringLiteral("第一種住居地域内"));
    closeTellingUnsaved(f);
}

// Page Up moves the list's choice 25 entries on, Page Down 25 back, stopping at the ends; the tool
// ID_マスタ登録 is the keypad "+" of the list's owner.
TEST_F(SI_02Test, PageKeysStepTheListAndTheRegistrationToolActsAsThePlusKey) {
    folders().gszLotMasterPath = path("LOTMST");
    QDir().mkpath(path("LOTMST"));
    std::vector<QVariantList> places;
    for (int i = 1; i <= 30; ++i)
        places.push_back({double(i), QStringLiteral("所在%1").arg(i)});
    test::InsertRows(EnsureLotMaster(3),
                     QStringLiteral("INSERT INTO 主テーブル (行番号, 項目, 項目２) VALUES (?, ?, '')"), places);
    SI_02 *f = open();
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    f->NumberFocused(8);
    ASSERT_EQ(f->listOwner(), 8);
    QListWidget *list = f->listBox()->List1();
    ASSERT_EQ(list->count(), 30);
    list->setCurrentRow(0);
    const auto press = [&](Qt::Key key) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(f->ImNumber1[8], &e);
    };
    press(Qt::Key_PageUp);
    EXPECT_EQ(list->currentRow(), 25);
    press(Qt::Key_PageUp);
    EXPECT_EQ(list->currentRow(), 29);
    press(Qt::Key_PageDown);
    EXPECT_EQ(list->currentRow(), 4);
    press(Qt::Key_PageDown);
    EXPECT_EQ(list->currentRow(), 0);
    // An entry without a code fills nothing, yet the list goes.
    f->pr_fmListBox_ListEnter(QStringLiteral("  0|なし"));
    EXPECT_FALSE(f->listBox()->isVisible());
    EXPECT_EQ(registerEntry().inputs.Number(8), 0);

    f->NumberFocused(8);
    type(f->ImNumber1[8], QStringLiteral("31"));
    f->tool(QStringLiteral("ID_マスタ登録"))->trigger();
    EXPECT_EQ(f->pendingRegistration(), 8);
    f->close();
}

// A master that cannot be read is told: no list, the pick and the lookup leave the inputs, the new name is not
// passed over as registered.
TEST_F(SI_02Test, AnUnreadableMasterIsToldAndKeepsWhatTheInputsShow) {
    folders().gszLotMasterPath = path("LOTMST");
    QDir().mkpath(path("LOTMST"));
    const QString master = EnsureLotMaster(3);
    const auto damage = [&] {
        QFile file(master);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a database");
    };
    damage();
    SI_02 *f = open();
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("ｴﾗｰ番号："));
        f->NumberFocused(8);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_FALSE(f->listBox()->isVisible());
    {
        MsgBoxResponder boxes; // the focus the closed box hands back brings no second box
        f->NumberFocused(8);
    }
    EXPECT_FALSE(f->listBox()->isVisible());

    QFile::remove(master);
    test::InsertRows(EnsureLotMaster(3),
                     QStringLiteral("INSERT INTO 主テーブル (行番号, 項目, 項目２) VALUES (?, ?, '')"),
                     {{1.0, QStringLiteral("東町一丁目")}, {2.0, QStringLiteral("西町二丁目")}});
    f->NumberFocused(8);
    QListWidget *list = f->listBox()->List1();
    ASSERT_EQ(list->count(), 2);
    const QString second = list->item(1)->text();
    f->pr_fmListBox_ListEnter(list->item(0)->text());
    ASSERT_EQ(registerEntry().inputs.Number(8), 1);
    ASSERT_EQ(registerEntry().inputs.Text(6), QStringLiteral("東町一丁目"));
    f->ImNumber1[8]->setFocus();
    f->NumberFocused(8);
    damage();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("ｴﾗｰ番号："));
        f->pr_fmListBox_ListEnter(second);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(registerEntry().inputs.Number(8), 1);
    EXPECT_EQ(registerEntry().inputs.Text(6), QStringLiteral("東町一丁目"));
    type(f->ImNumber1[8], QStringLiteral("7"));
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+"));
    QCoreApplication::sendEvent(f->ImNumber1[8], &plus);
    ASSERT_EQ(f->pendingRegistration(), 8);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("ｴﾗｰ番号："));
        type(f->ImText1[6], QStringLiteral("北町"));
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(f->ImText1[6], &out);
        EXPECT_TRUE(boxes.allAnswered());
    }
    f->close();
}

// 行政その他 and 対象その他 take no more than the bytes their report boxes and sentence lists hold.
TEST_F(SI_02Test, TheAdministrativeAndTargetRemarksTakeNoMoreThanTheirBytes) {
    SI_02 *f = open();
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    const struct {
        int index;
        int bytes;
    } cases[] = {{39, 186}, {52, 264}};
    for (const auto &c : cases) {
        const QString fits = QString(c.bytes / 2 - 1, QChar(0x6771)) + QStringLiteral("AB"); // the limit exactly
        type(f->ImText1[c.index], fits);
        EXPECT_EQ(registerEntry().inputs.Text(c.index), fits) << c.index;
        auto *p = qobject_cast<QPlainTextEdit *>(f->ImText1[c.index]);
        ASSERT_NE(p, nullptr);
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("半角%1文字（全角%2文字）以内で入力して下さい。（半角%3文字分入力されています）")
                               .arg(c.bytes)
                               .arg(c.bytes / 2)
                               .arg(c.bytes + 2));
        p->moveCursor(QTextCursor::End);
        p->insertPlainText(QStringLiteral("東")); // two bytes more
        EXPECT_TRUE(boxes.allAnswered()) << c.index;
        EXPECT_EQ(p->toPlainText(), fits) << c.index;
        EXPECT_EQ(registerEntry().inputs.Text(c.index), fits) << c.index;
    }
    f->tool(QStringLiteral("ID_保存"))->trigger();
    Database db = Database::OpenDatabase(RegisterDbPath(7));
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT 行政その他 FROM サブテーブル WHERE ") + LotKeyWhere(),
                                    RecordsetType::Snapshot, kLotA.Values());
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.Value(0).toString().size(), 94);
    rs.Close();
    db.Close();
    f->close();
}


// The options of the settings record and the style on the register's look; an input without a list owns none.
TEST_F(SI_02Test, TheStyleOptionsSetCaptionsWidthsAndTheStraightLineRowsAndAnInputWithoutListOwnsNone) {
    SI_02 *f = open();
    gtSettings().PrintStyleNo = 5; // 2027標準様式: distances with their check boxes
    gtSettings().OldRemarks25 = 1;
    gtSettings().PrintOccupantName = 1;
    f->ApplyStyleLayout();
    EXPECT_FALSE(f->ImNumber1[78]->isHidden());
    EXPECT_FALSE(f->Chk[1]->isHidden());
    EXPECT_TRUE(f->ImNumber1[82]->isHidden());
    EXPECT_EQ(f->ImText1[54]->width(), TwipsToPixels(4635));
    EXPECT_EQ(f->Label1[9]->text(), QStringLiteral("占有者名"));
    gtSettings().PrintStyleNo = 0; // H21標準様式 with its straight-line option: the distances, no check boxes
    gtSettings().InputStraightDistance = 1;
    gtSettings().OldRemarks25 = 0;
    gtSettings().PrintOccupantName = 0;
    f->ApplyStyleLayout();
    EXPECT_EQ(f->Label_SONOTA_OPT_0->text(), QStringLiteral("印刷スタイル：H21標準様式"));
    EXPECT_FALSE(f->ImNumber1[78]->isHidden());
    EXPECT_TRUE(f->Chk[1]->isHidden());
    EXPECT_EQ(f->Label1[9]->text(), QStringLiteral("(3)所有者名"));
    gtSettings().InputStraightDistance = 0;
    f->ApplyStyleLayout();
    EXPECT_TRUE(f->ImNumber1[78]->isHidden());

    // 標準宅地番号１ and 標準規模 have no list: none owns it; only 標準規模 offers the comparison table.
    for (const auto &[input, table] : {std::pair{2, false}, std::pair{47, true}}) {
        f->NumberFocused(input);
        EXPECT_EQ(f->listOwner(), -1) << input;
        EXPECT_FALSE(f->listBox()->isVisible()) << input;
        EXPECT_FALSE(f->tool(QStringLiteral("ID_マスタ登録"))->isVisible()) << input;
        EXPECT_EQ(f->tool(QStringLiteral("ID_比準表表示"))->isVisible(), table) << input;
    }
    f->close();
}


// The list takes the width of the input's name box and 800 more (the list then 200 wider), while the list type in
// use keeps no size of its own; a list whose title needs more is wider still.
TEST_F(SI_02Test, TheListWidthFollowsTheNameBoxOfTheInput) {
    folders().gszLotMasterPath = path("LOTMST");
    QDir().mkpath(path("LOTMST"));
    test::InsertRows(EnsureLotMaster(3),
                     QStringLiteral("INSERT INTO 主テーブル (行番号, 項目, 項目２) VALUES (1, '東町', '')"), {{}});
    SI_02 *f = open();
    pickList().giPickListType = 1;
    for (const auto &[box, list] : {std::pair{3000, 4000}, std::pair{2900, 3900}}) {
        f->ImText1[6]->setFixedWidth(TwipsToPixels(box));
        f->NumberFocused(2); // another input first, so that 所在地番 fills its list again
        f->NumberFocused(8);
        ASSERT_TRUE(f->listBox()->isVisible()) << box;
        EXPECT_NEAR(f->listBox()->Width(), std::max(list, PixelsToTwips(f->listBox()->WidthForContents())), 30)
            << box;
    }
    // A wide name box gives no more than 3200 (a list of 3400, or what its title needs), not 4800.
    f->ImText1[6]->setFixedWidth(TwipsToPixels(4000));
    f->NumberFocused(2);
    f->NumberFocused(8);
    EXPECT_LT(f->listBox()->Width(), 4000);
    f->close();
}

} // namespace si_02_test
} // namespace doza
