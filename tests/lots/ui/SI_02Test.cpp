#include "lots/ui/LotMapCallers.h"
#include "maps/MapCaller.h"
#include "support/ListCover.h"
#include "support/MapHandBack.h"
#include "lots/ui/SI_02Fixture.h"
#include "storage/OptionDbs.h"

namespace doza {
namespace si_02_test {

TEST_F(SI_02Test, OpensFromTheMenuOnTheWorkFilesMunicipalityWithoutALot) {
    EXPECT_TRUE(HasFormFactory(QStringLiteral("SI_02")));
    SI_02 *f = open();
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImNumber1[0])->text(), QStringLiteral("7"));
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImText1[0])->text(), QStringLiteral("東町"));
    EXPECT_TRUE(qobject_cast<QLineEdit *>(f->ImText1[1])->text().isEmpty());
    EXPECT_TRUE(f->PanLeft->isHidden());
    EXPECT_FALSE(f->tool(QStringLiteral("ID_地図表示"))->isEnabled());
    EXPECT_EQ(f->listGrid()->MaxRows(), 0);
    EXPECT_TRUE(QFile::exists(LotFilePath(QStringLiteral("GenkyoMap.mdb"))));
    // Every register item has its input, made from the item table.
    for (const RegisterItem &item : RegisterItems())
        if (item.input == RegInput::Number)
            EXPECT_NE(f->ImNumber1[item.index], nullptr) << item.field;
        else if (item.input == RegInput::Text)
            EXPECT_NE(f->ImText1[item.index], nullptr) << item.field;
}

TEST_F(SI_02Test, TypedValuesAreSavedByTheSaveToolAndAChangeOfLotSavesFirst) {
    SI_02 *f = open();
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    type(f->ImNumber1[9], QStringLiteral("165.5"));
    f->Chk[2]->setChecked(true);
    f->tool(QStringLiteral("ID_保存"))->trigger();
    EXPECT_EQ(reg(kLotA, QStringLiteral("所有者名")).toString(), QStringLiteral("甲野"));
    EXPECT_EQ(reg(kLotA, QStringLiteral("地積")).toDouble(), 165.5);
    EXPECT_EQ(reg(kLotA, QStringLiteral("圏域中心直線印刷")).toDouble(), 1);
    // The second display of 地積 follows the input.
    EXPECT_EQ(f->ImNumber1[83]->text(), QStringLiteral("165.50"));

    // Changed and left through the key: saved before the other lot comes.
    type(f->ImText1[8], QStringLiteral("乙野"));
    enterNewLot(f, kLotB, QStringLiteral("丙野"));
    EXPECT_EQ(reg(kLotA, QStringLiteral("所有者名")).toString(), QStringLiteral("乙野"));

    // Back to A: loaded, and B was saved on the way.
    goTo(f, kLotA);
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImText1[8])->text(), QStringLiteral("乙野"));
    EXPECT_EQ(reg(kLotB, QStringLiteral("所有者名")).toString(), QStringLiteral("丙野"));
}

// A lot loaded again shows each number with the decimals of its input's format: 地積 200.50 as the prints show
// it, 道路幅員 6.0; a whole-number input stays without decimals.
TEST_F(SI_02Test, ALoadedLotShowsTheDecimalsOfEachInputsFormat) {
    SI_02 *f = open();
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    type(f->ImNumber1[9], QStringLiteral("200.5"));
    type(f->ImNumber1[11], QStringLiteral("6"));
    type(f->ImNumber1[4], QStringLiteral("12"));
    f->tool(QStringLiteral("ID_保存"))->trigger();
    enterNewLot(f, kLotB, QStringLiteral("丙野"));
    goTo(f, kLotA);
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImNumber1[9])->text(), QStringLiteral("200.50"));
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImNumber1[83])->text(), QStringLiteral("200.50"));
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImNumber1[11])->text(), QStringLiteral("6.0"));
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImNumber1[4])->text(), QStringLiteral("12"));
    EXPECT_EQ(reg(kLotA, QStringLiteral("地積")).toDouble(), 200.5);
    f->close();
}

TEST_F(SI_02Test, EnterOnTheLastKeyPartWithoutMunicipalityLoadsNothing) {
    SI_02 *f = open();
    type(f->ImNumber1[0], QStringLiteral("0"));
    MsgBoxResponder boxes;
    // Back on 市区町村, whose code master this work file lacks.
    boxes.answer(vbOK, QStringLiteral("市区町村コードを入力して下さい！"))
        .answer(vbOK, QStringLiteral("対象のファイルが存在しません！"));
    type(f->ImText1[1], QStringLiteral("A"));
    enter(f->ImNumber1[3]);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(registerEntry().registerKey.IsEmpty());
}

TEST_F(SI_02Test, ClosingSavesWritesTheDrawingSwitchAndGoesBackToNoUnknownCaller) {
    QWidget other;
    other.setObjectName(QStringLiteral("SI_99"));
    SI_02 *f = open();
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    QPointer<SI_02> guard(f);
    f->TabTitle[3]->click(); // drawings shown
    f->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(reg(kLotA, QStringLiteral("所有者名")).toString(), QStringLiteral("甲野"));
    EXPECT_EQ(
        ReadIni(QStringLiteral("DATA"), QStringLiteral("HYOTAKUDISP"), LotFilePath(QStringLiteral("GaikyoPic.ini"))),
        QStringLiteral("1"));

    // Opened by a screen that is none of the lot screens: that lot, locked tools, nothing reopened.
    SI_02 *g = open(&other, QStringLiteral("A"), 1, 0);
    EXPECT_EQ(qobject_cast<QLineEdit *>(g->ImText1[8])->text(), QStringLiteral("甲野"));
    EXPECT_TRUE(g->drawingsShown());
    for (const char *id : {"ID_前の宅地", "ID_次の宅地", "ID_画面クリア", "ID_保存", "ID_削除"})
        EXPECT_FALSE(g->tool(QString::fromUtf8(id))->isEnabled()) << id;
    EXPECT_EQ(g->callerName(), QStringLiteral("SI_99"));
    g->close();
}

TEST_F(SI_02Test, ClearAndDeleteAskFirstAndLeaveTheKeyOfTheMunicipality) {
    SI_02 *f = open();
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, QStringLiteral("画面をクリアしても良いですか？"));
        f->tool(QStringLiteral("ID_画面クリア"))->trigger();
    }
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImText1[8])->text(), QStringLiteral("甲野"));
    // The command saved the lot before its question.
    EXPECT_EQ(reg(kLotA, QStringLiteral("所有者名")).toString(), QStringLiteral("甲野"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, QStringLiteral("完全に削除しても良いですか？"));
        f->tool(QStringLiteral("ID_削除"))->trigger();
    }
    EXPECT_TRUE(reg(kLotA, QStringLiteral("所有者名")).isValid());
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, QStringLiteral("現在表示している標準宅地を完全に削除しても良いですか？"));
        f->tool(QStringLiteral("ID_削除"))->trigger();
    }
    EXPECT_FALSE(reg(kLotA, QStringLiteral("所有者名")).isValid());
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImNumber1[0])->text(), QStringLiteral("7"));
    EXPECT_TRUE(qobject_cast<QLineEdit *>(f->ImText1[1])->text().isEmpty());
    EXPECT_TRUE(qobject_cast<QLineEdit *>(f->ImText1[8])->text().isEmpty());
}

TEST_F(SI_02Test, ALotThatCannotBeDeletedStaysWholeAndShown) {
    SI_02 *f = open();
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    {
        // A tree file whose table lacks the key's columns: the deletion fails there, after the register.
        Database db = Database::CreateDatabase(LotFilePath(QStringLiteral("SI_04.MDB")));
        db.CreateTableDef(
            TableDef{QStringLiteral("旧テーブル"), 0, {FieldDef::Text(QStringLiteral("標準宅地番号"), 255)}, {}});
        db.Close();
    }
    MsgBoxResponder boxes;
    boxes.answer(vbYes, QStringLiteral("完全に削除しても良いですか？"))
        .answer(vbOK, QStringLiteral("SI_04.MDB"))
        .answer(vbOK, QStringLiteral("を削除できませんでした。"));
    f->tool(QStringLiteral("ID_削除"))->trigger();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(reg(kLotA, QStringLiteral("所有者名")).toString(), QStringLiteral("甲野"));
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImText1[8])->text(), QStringLiteral("甲野"));
}

TEST_F(SI_02Test, StepsThroughTheRegisterWhenTheListIsEmpty) {
    SI_02 *f = open();
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    enterNewLot(f, kLotB, QStringLiteral("丙野"));
    f->CSCmdBtn1[1]->click(); // previous
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImText1[8])->text(), QStringLiteral("甲野"));
    EXPECT_EQ(reg(kLotB, QStringLiteral("所有者名")).toString(), QStringLiteral("丙野"));
    f->tool(QStringLiteral("ID_次の宅地"))->trigger();
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImText1[1])->text(), QStringLiteral("B"));
}

TEST_F(SI_02Test, DepthCheckFollowsTheTaxUseAndTheDepthTyped) {
    SI_02 *f = open();
    type(f->ImText1[60], QStringLiteral("普通住宅地区"));
    type(f->ImNumber1[50], QStringLiteral("25"));
    EXPECT_EQ(f->KazeiYouto->text(), QStringLiteral("課税用途：普通住宅地区"));
    EXPECT_FALSE(f->OkuyukiPanel->isHidden());
    EXPECT_EQ(f->depthGrid()->ActiveRow(), 10);
    type(f->ImNumber1[50], QStringLiteral("16"));
    EXPECT_TRUE(f->OkuyukiPanel->isHidden());
    // The road-distance guidance shows for a distance that breaks the rounding.
    type(f->ImNumber1[20], QStringLiteral("55"));
    EXPECT_FALSE(f->MsgPanel_T01_2_1->isHidden());
    EXPECT_TRUE(f->MsgPanel_T01_2_1->text().contains(QStringLiteral("<最寄り駅>")));
    closeTellingUnsaved(f);
}

TEST_F(SI_02Test, EnterOnTheAreaOffersTheCopyAndARequiredCodeComesBack) {
    SI_02 *f = open();
    f->NumberFocused(9);
    type(f->ImNumber1[9], QStringLiteral("200"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("この地積を、対象地の画地条件の規模に複写しますか？"));
        enter(f->ImNumber1[9]);
    }
    EXPECT_EQ(f->ImNumber1[58]->text(), QStringLiteral("200.00"));

    type(f->ImNumber1[5], QStringLiteral("3"));
    {
        MsgBoxResponder boxes; // no 用途区分 master here: said once, the input stays the list's owner
        boxes.answer(vbOK, QStringLiteral("対象のファイルが存在しません！"));
        f->NumberFocused(5);
        f->NumberFocused(5);
        EXPECT_EQ(f->listOwner(), 5);
        EXPECT_FALSE(f->listBox()->isVisible());
    }
    type(f->ImNumber1[5], QStringLiteral("0"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("用途区分コードを入力して下さい！"));
    enter(f->ImNumber1[5]);
    EXPECT_EQ(f->ImNumber1[5]->text(), QStringLiteral("3"));
    closeTellingUnsaved(f);
}

TEST_F(SI_02Test, RouteSearchOpensTheBrowserOnlyWithCoordinatesAndDestination) {
    SI_02 *f = open();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("対象地の緯度経度を取得してください。"));
        f->CmdGMap[0]->click();
    }
    type(f->ImNumber1[87], QStringLiteral("36.5"));
    type(f->ImNumber1[88], QStringLiteral("140.25"));
    type(f->ImText1[19], QStringLiteral("水戸"));
    {
        // No prefecture master here: its error is shown and the search still opens.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("mst_002.MDB"));
        f->CmdGMap[0]->click();
    }
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_TRUE(m_opened[0].contains(QStringLiteral("/maps?hl=ja&dirflg=d&saddr=36.5%2C140.25&daddr=")));
    EXPECT_TRUE(m_opened[0].endsWith(QStringLiteral("%E6%B0%B4%E6%88%B8%E9%A7%85"))); // 水戸駅
    // A key and coordinates make the map available where the map window exists.
    type(f->ImText1[1], QStringLiteral("A"));
    EXPECT_FALSE(f->tool(QStringLiteral("ID_地図表示"))->isEnabled()); // no map window in this build

    // The map hands row 1's position into inputs 87 and 88 and ticks 確定フラグ.
    RegisterLotMapCallers();
    test::HandRow1Back(QStringLiteral("SI_02"), QStringLiteral("35.25"), QStringLiteral("139.75"));
    ResetMapCallers();
    EXPECT_EQ(f->ImNumber1[87]->text(), QStringLiteral("35.2500000000"));
    EXPECT_EQ(f->ImNumber1[88]->text(), QStringLiteral("139.7500000000"));
    EXPECT_TRUE(f->SSCheck_T01_3->isChecked());

    // Clearing the position asks, then empties both and unticks 確定フラグ.
    f->SSCheck_T01_3->setChecked(true);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("位置情報をクリアします。"));
    f->CSCmdBtn1[4]->click();
    EXPECT_TRUE(f->ImNumber1[87]->text().isEmpty());
    EXPECT_FALSE(registerEntry().inputs.Final());
    closeTellingUnsaved(f);
}

TEST_F(SI_02Test, PickListFillsCodeAndNameAndTakesReverseRegistrations) {
    folders().gszLotMasterPath = path("LOTMST");
    folders().gszLotCodePath = path("CODE");
    QDir().mkpath(path("LOTMST"));
    QDir().mkpath(path("CODE"));
    titleInfo().prefectureNo = 8;
    const QString uses = EnsureLotMaster(2);
    test::InsertRows(uses, QStringLiteral("INSERT INTO 主テーブル (行番号, 項目, 項目２) VALUES (?, ?, '')"),
                     {{1.0, QStringLiteral("住宅地")}, {2.0, QStringLiteral("商業地")}});
    test::MakeLotCodeMaster(path("CODE"), LotCodeAppraiser, 8, {{42, QStringLiteral("鑑定 太郎")}});
    // The masters of the inputs Enter moves on to.
    test::MakeLotCodeMaster(path("CODE"), LotCodeBlock, 8, {});
    EnsureLotMaster(44);
    SI_02 *f = open();

    // A pick from the choice list.
    f->NumberFocused(5);
    ASSERT_EQ(f->listOwner(), 5);
    ASSERT_EQ(f->listBox()->List1()->count(), 2);
    f->listBox()->List1()->setCurrentRow(1);
    f->listBox()->Pick();
    EXPECT_EQ(registerEntry().inputs.Number(5), 2);
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImText1[3])->text(), QStringLiteral("商業地"));

    // A code typed into a code-master input: its name on Enter; the same code again keeps a name typed by hand.
    f->NumberFocused(7);
    ASSERT_EQ(f->listOwner(), 7);
    type(f->ImNumber1[7], QStringLiteral("42"));
    enter(f->ImNumber1[7]);
    EXPECT_EQ(registerEntry().inputs.Text(5), QStringLiteral("鑑定 太郎"));
    type(f->ImText1[5], QStringLiteral("手入力"));
    f->NumberFocused(7);
    enter(f->ImNumber1[7]);
    EXPECT_EQ(registerEntry().inputs.Text(5), QStringLiteral("手入力"));

    // A code list takes no new entries.
    f->NumberFocused(7);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("この項目は逆登録できません！"));
        QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+"));
        QCoreApplication::sendEvent(f->ImNumber1[7], &plus);
    }
    EXPECT_EQ(f->pendingRegistration(), -1);

    // 用途区分's master is a fixed list: teal, no registration.
    f->NumberFocused(5);
    EXPECT_EQ(f->listBox()->ListBackColor(), kCodeListBackColor);
    EXPECT_FALSE(f->tool(QStringLiteral("ID_マスタ登録"))->isVisible());
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("この項目は逆登録できません！"));
        QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+"));
        QCoreApplication::sendEvent(f->ImNumber1[5], &plus);
    }

    // A new code of a choice master (所在地番, master 3): its name goes into the master when the name input is left.
    const QString places = EnsureLotMaster(3);
    f->NumberFocused(8);
    EXPECT_EQ(f->listBox()->ListBackColor(), kChoiceListBackColor);
    EXPECT_TRUE(f->tool(QStringLiteral("ID_マスタ登録"))->isVisible());
    type(f->ImNumber1[8], QStringLiteral("7"));
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+"));
    QCoreApplication::sendEvent(f->ImNumber1[8], &plus);
    EXPECT_EQ(f->pendingRegistration(), 8);
    type(f->ImText1[6], QStringLiteral("東町一丁目"));
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(f->ImText1[6], &out);
    EXPECT_EQ(f->pendingRegistration(), -1);
    EXPECT_EQ(LotMaster_Lookup(places, 7), QStringLiteral("東町一丁目"));
    closeTellingUnsaved(f);
}

// On the whole register at the screen's size the lists of 用途区分 and 所在 stand next to their input, covering
// another input or button only where every place beside it does, the first time and again.
TEST_F(SI_02Test, PickListsCoverNoInputOrButtonOfTheRegister) {
    folders().gszLotMasterPath = path("LOTMST");
    folders().gszLotCodePath = path("CODE");
    QDir().mkpath(path("LOTMST"));
    QDir().mkpath(path("CODE"));
    titleInfo().prefectureNo = 8;
    const QStringList useNames{QStringLiteral("1 住宅地"), QStringLiteral("2 併用住宅地"), QStringLiteral("3 商業地"),
                               QStringLiteral("4 併住"), QStringLiteral("5 工業地"), QStringLiteral("6 村落地区"),
                               QStringLiteral("7 観光地"), QStringLiteral("8 その他")};
    std::vector<QVariantList> uses;
    for (int i = 0; i < useNames.size(); ++i)
        uses.push_back({double(i + 1), useNames[i]});
    test::InsertRows(EnsureLotMaster(2),
                     QStringLiteral("INSERT INTO 主テーブル (行番号, 項目, 項目２) VALUES (?, ?, '')"), uses);
    test::InsertRows(EnsureLotMaster(3),
                     QStringLiteral("INSERT INTO 主テーブル (行番号, 項目, 項目２) VALUES (?, ?, '')"),
                     {{1.0, QStringLiteral("東町一丁目")}, {2.0, QStringLiteral("西町二丁目")}});
    test::MakeLotCodeMaster(path("CODE"), LotCodeBlock, 8, {});
    SI_02 *f = open();
    f->setGeometry(0, 0, 1280, 1000);
    f->show();
    QApplication::setActiveWindow(f);
    QApplication::processEvents();
    for (int round = 0; round < 2; ++round)
        for (int index : {5, 8}) {
            SCOPED_TRACE(testing::Message() << "round " << round << " input " << index);
            f->ImNumber1[index]->setFocus();
            QApplication::processEvents();
            f->NumberFocused(index);
            QApplication::processEvents();
            ASSERT_TRUE(f->listBox()->isVisible());
            QWidget *input = f->ImNumber1[index];
            test::ExpectListNextTo(f->listBox(), QRect(input->mapToGlobal(QPoint(0, 0)), input->size()));
            test::ExpectNothingCoveredWhereRoomIs(f->listBox()->List1(), f->listBox(), input);
            f->listBox()->Hide();
        }
    f->close();
}

TEST_F(SI_02Test, AFactorInputListsTheHeadingsOfItsComparisonTable) {
    SI_02 *f = open();
    {
        MsgBoxResponder boxes; // no comparison tables in the work file: said, and no list
        boxes.answer(vbOK, QStringLiteral("対象のファイルが存在しません！"));
        f->NumberFocused(12);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->listOwner(), -1);
    EXPECT_FALSE(f->listBox()->isVisible());
    f->NumberFocused(11); // no list; its table view only
    EXPECT_TRUE(f->tool(QStringLiteral("ID_比準表表示"))->isVisible());
    EXPECT_FALSE(f->tool(QStringLiteral("ID_マスタ登録"))->isVisible());

    workFile().gszWorkPath = LotWorkFolder();
    gtSettings().AdoptedTableName = QStringLiteral("2027標準");
    CreateDb_SI_YOU_4(LotFilePath("SI_YOU_4.MDB"));
    CreateDb_SI_HJN(LotFilePath("SI_HJN.MDB"));
    test::InsertRows(LotFilePath("SI_YOU_4.MDB"),
                     QStringLiteral("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 比準項目, 項目名) "
                                    "VALUES ('住宅', '2027標準', 1, ?, '舗装の有無')"),
                     {{QStringLiteral("舗装")}});
    test::InsertRows(LotFilePath("SI_HJN.MDB"),
                     QStringLiteral("INSERT INTO 主テーブル (用途区域, 用途区域番号, 比準表名, 条件番号, 条件, 項目名, "
                                    "見出最大行数) VALUES ('住宅', 2, '2027標準', 1, '街路条件', ?, 2)"),
                     {{QStringLiteral("舗装")}});
    test::InsertRows(LotFilePath("SI_HJN.MDB"),
                     QStringLiteral("INSERT INTO 見出しテーブル (用途区域, 比準表名, 条件, 項目名, 行番号, 行タイトル) "
                                    "VALUES ('住宅', '2027標準', '街路条件', '舗装', ?, ?)"),
                     {{1.0, QStringLiteral("舗装")}, {2.0, QStringLiteral("未舗装")}});
    registerEntry().inputs.SetText(3, QStringLiteral("住宅"));
    f->NumberFocused(12); // the headings, yet shown only beside its fallback master
    ASSERT_EQ(f->listOwner(), 12);
    EXPECT_FALSE(f->listBox()->isVisible());
    const QString paving = EnsureLotMaster(5);
    test::InsertRows(paving, QStringLiteral("INSERT INTO 主テーブル (行番号, 項目, 項目２) VALUES (1, '簡易舗装', '')"),
                     {{}});
    f->NumberFocused(11);
    f->NumberFocused(12);
    ASSERT_EQ(f->listBox()->List1()->count(), 2);
    EXPECT_TRUE(f->listBox()->isVisible());
    EXPECT_EQ(f->listBox()->ListBackColor(), kCodeListBackColor);
    EXPECT_FALSE(f->tool(QStringLiteral("ID_マスタ登録"))->isVisible());
    EXPECT_TRUE(f->tool(QStringLiteral("ID_比準表表示"))->isVisible());
    // A use district without the item: the fallback master, registrable.
    registerEntry().inputs.SetText(3, QStringLiteral("商業"));
    f->NumberFocused(11);
    f->NumberFocused(12);
    ASSERT_EQ(f->listBox()->List1()->count(), 1);
    EXPECT_EQ(f->listBox()->ListBackColor(), kChoiceListBackColor);
    EXPECT_TRUE(f->tool(QStringLiteral("ID_マスタ登録"))->isVisible());
    EXPECT_FALSE(f->tool(QStringLiteral("ID_比準表表示"))->isVisible());
    registerEntry().inputs.SetText(3, QStringLiteral("住宅"));
    f->NumberFocused(11);
    f->NumberFocused(12);
    EnsureLotMaster(6); // 道路の種別, next in the Enter order
    f->listBox()->List1()->setCurrentRow(1);
    f->listBox()->Pick();
    EXPECT_EQ(registerEntry().inputs.Number(12), 2);
    EXPECT_EQ(registerEntry().inputs.Text(11), QStringLiteral("未舗装"));
    // A pick is data entered like typing: with no lot to take it, closing says so.
    closeTellingUnsaved(f);
}

TEST_F(SI_02Test, TheStyleDecidesTheRowsTheEnterKeyVisitsAndTheirLook) {
    SI_02 *f = open();
    const QString missing = QStringLiteral("対象のファイルが存在しません！"); // no masters in this work file

    // 2027rivuvi様式: straight-line distances, 特例的容積率, the occupant caption, silver height items.
    gtSettings().PrintStyleNo = 3;
    f->ApplyStyleLayout();
    EXPECT_FALSE(f->ImNumber1[77]->isHidden());
    EXPECT_FALSE(f->ImNumber1[82]->isHidden());
    EXPECT_FALSE(f->Chk[0]->isHidden());
    EXPECT_EQ(f->Label1[9]->text(), QStringLiteral("占有者名"));
    EXPECT_TRUE(f->ImNumber1[51]->styleSheet().contains(QStringLiteral("#c0c0c0")));
    EXPECT_TRUE(f->ImText1[42]->styleSheet().contains(QStringLiteral("#c0c0c0")));

    // 2021農地様式: the distances shown, yet Enter passes them over; no farmland rows.
    gtSettings().PrintStyleNo = 6;
    f->ApplyStyleLayout();
    EXPECT_FALSE(f->ImNumber1[77]->isHidden());
    EXPECT_TRUE(f->ImNumber1[82]->isHidden());
    EXPECT_TRUE(f->ImNumber1[51]->styleSheet().contains(QStringLiteral("#e0e0e0")));
    EXPECT_EQ(f->Label1[9]->text(), QStringLiteral("(3)所有者名"));
    EXPECT_TRUE(f->Cbo0->isHidden());
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, missing);
        enter(f->ImNumber1[20]);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->listOwner(), 21); // 最寄バス停№, owner even without its master
    {
        MsgBoxResponder boxes; // 交通その他5m → section 2, 上水道№ (no comparison tables: said)
        boxes.answer(vbOK, missing);
        enter(f->ImNumber1[95]);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->currentSection(), 1);
    {
        MsgBoxResponder boxes;
        enter(f->ImNumber1[88]); // 経度: nothing
    }

    // Two decimals for 対象間口 only under a standard style with its option.
    registerEntry().inputs.SetNumber(59, 12.5);
    EXPECT_EQ(f->ImNumber1[59]->text(), QStringLiteral("12.5"));
    gtSettings().PrintStyleNo = 5;
    gtSettings().SubjectFrontDepth2Dec = 1;
    f->ApplyStyleLayout();
    EXPECT_EQ(f->ImNumber1[59]->text(), QStringLiteral("12.50"));

    // The farmland summary style: its rows, the farmland kind after 地積 and the hamlet caption.
    gtSettings().SummaryStyleNo = 7;
    f->ApplyStyleLayout();
    EXPECT_FALSE(f->Cbo0->isHidden());
    EXPECT_FALSE(f->ImNumber1[108]->isHidden());
    EXPECT_EQ(f->Label1[132]->text(), QStringLiteral("最寄り集落への距離"));
    EXPECT_EQ(f->Cbo0->currentText(), QStringLiteral("田"));
    {
        MsgBoxResponder boxes; // 交通その他5m → 構造勾配№ (master 47), still in section 1
        boxes.answer(vbOK, missing);
        f->SelectSection(0);
        enter(f->ImNumber1[95]);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->listOwner(), 97);
    EXPECT_EQ(f->currentSection(), 0);
}

TEST_F(SI_02Test, RurStyleHidesTheDepthTableAndSavesAfterTheAssumedLotQuestionsOnce) {
    SI_02 *f = open();
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    gtSettings().PrintStyleNo = 2;
    f->ApplyStyleLayout();
    EXPECT_EQ(f->Label_SONOTA_OPT_0->text(), QStringLiteral("印刷スタイル：H21rur様式"));
    EXPECT_TRUE(f->fpSpread1->isHidden());
    EXPECT_FALSE(f->AssumedLotPanel->isHidden());
    const auto labels = f->findChildren<QLabel *>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](QLabel *l) { return l->text() == QStringLiteral("用途地区種別"); }));
    type(f->ImText1[60], QStringLiteral("普通住宅地区"));
    type(f->ImNumber1[50], QStringLiteral("25"));
    EXPECT_EQ(f->KazeiYouto->text(), QStringLiteral("課税用途：普通住宅地区"));
    EXPECT_TRUE(f->OkuyukiPanel->isHidden());

    type(f->ImText1[54], QStringLiteral("普通住宅地区"));
    type(f->ImNumber1[9], QStringLiteral("210"));
    MsgBoxResponder boxes;
    boxes.answer(vbYes, QStringLiteral("地積が【想定標準宅地】と違います。200㎡に変更しますか？"))
        .answer(vbNo, QStringLiteral("規模が"))
        .answer(vbNo, QStringLiteral("間口が"))
        .answer(vbNo, QStringLiteral("奥行が"));
    f->tool(QStringLiteral("ID_保存"))->trigger();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(reg(kLotA, QStringLiteral("地積")).toDouble(), 200);
    EXPECT_EQ(f->ImNumber1[9]->text(), QStringLiteral("200.00"));
    gtSettings().PrintStyleNo = 5; // closing saves: no more questions
}

TEST_F(SI_02Test, RenumberingAsksThenNumbersTheRegisterAndClearsTheScreen) {
    folders().gszLotCodePath = path("CODE"); // the code masters, whose inputs the Enter order visits
    QDir().mkpath(path("CODE"));
    for (int kind : {LotCodeCity, LotCodeBlock, LotCodeAppraiser})
        test::MakeLotCodeMaster(path("CODE"), kind, int(titleInfo().prefectureNo), {});
    SI_02 *f = open();
    enterNewLot(f, kLotB, QStringLiteral("丙野"));
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, QStringLiteral("整理番号を自動的に割り付けても良いですか？"));
        f->tool(QStringLiteral("ID_整理番号自動割付"))->trigger();
    }
    EXPECT_EQ(reg(kLotA, QStringLiteral("整理番号")).toDouble(), 0);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("整理番号を自動的に割り付けても良いですか？"))
        .answer(vbOK, QStringLiteral("全部で、"));
    f->tool(QStringLiteral("ID_整理番号自動割付"))->trigger();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(reg(kLotA, QStringLiteral("整理番号")).toDouble(), 1);
    EXPECT_EQ(reg(kLotB, QStringLiteral("整理番号")).toDouble(), 2);
    EXPECT_TRUE(qobject_cast<QLineEdit *>(f->ImText1[1])->text().isEmpty());
}

TEST_F(SI_02Test, ClosingReturnsToTheCallingLotScreenOnTheLotShown) {
    SI_02 *f = open();
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    f->close();
    QWidget lotScreen;
    lotScreen.setObjectName(QStringLiteral("si_05"));
    std::vector<ScreenOpenRequest> opened;
    SetScreenOpener([&](const ScreenOpenRequest &r) {
        opened.push_back(r);
        return true;
    });
    SI_02 *g = new SI_02;
    g->setAttribute(Qt::WA_DeleteOnClose);
    g->Disp({QVariant::fromValue<QObject *>(&lotScreen), QStringLiteral("A"), 1.0, 0.0, 12, 3});
    g->close();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, QStringLiteral("SI_05"));
    EXPECT_EQ(opened[0].args, (QVariantList{QStringLiteral("A"), 1.0, 0.0, 12, 0}));

    // A lot screen closes itself once the register is up: the way back outlives it, and the map stays a tool
    // of the menu's register only.
    opened.clear();
    auto *gone = new QWidget;
    gone->setObjectName(QStringLiteral("SI_09"));
    SI_02 *h = new SI_02;
    h->setAttribute(Qt::WA_DeleteOnClose);
    h->Disp({QVariant::fromValue<QObject *>(gone), QStringLiteral("A"), 1.0, 0.0, 0, 0});
    delete gone;
    type(h->ImText1[6], QStringLiteral("東町一丁目")); // an address typed looks the map up again
    EXPECT_FALSE(h->tool(QStringLiteral("ID_地図表示"))->isEnabled());
    h->close();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, QStringLiteral("SI_09"));
    EXPECT_EQ(opened[0].args.value(0), QStringLiteral("A"));
    SetScreenOpener({});
}

TEST_F(SI_02Test, MiyazakiStyleSetsTheFactorCaptionsByTheUseDistrict) {
    SI_02 *f = open();
    gtSettings().PrintStyleNo = 1;
    type(f->ImText1[3], QStringLiteral("繁華"));
    EXPECT_TRUE(f->Label1.at(26)->text().isEmpty());
    EXPECT_TRUE(f->Label1.at(27)->text().isEmpty());
    EXPECT_EQ(f->Label1.at(45)->text(), QStringLiteral("背後地（購買力）"));
    EXPECT_TRUE(f->Label1.at(43)->text().isEmpty());
    closeTellingUnsaved(f);
}

TEST_F(SI_02Test, ShowsTheLotsDrawingsOpensOneOnAClickAndForgetsThemWhenCleared) {
    SI_02 *f = open();
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    f->tool(QStringLiteral("ID_保存"))->trigger();
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(LotFilePath(QStringLiteral("図1.png"))));
    {
        Database db = Database::OpenDatabase(LotFilePath(QStringLiteral("GenkyoMap.mdb")));
        db.Execute(QStringLiteral("UPDATE T_HYOTAKU SET F_PIC_PATH01 = '図1.png', F_PIC_PATH02 = 'ない.png'"));
    }
    f->LoadGenkyoData();
    EXPECT_FALSE(f->ImagePic[0]->pixmap().isNull());
    EXPECT_EQ(f->FNameLabel[1]->text(), QStringLiteral("ない.png")); // the name even without its file
    EXPECT_TRUE(f->ImagePic[1]->pixmap().isNull());
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(f->ImagePic[0], &click);
    QCoreApplication::sendEvent(f->ImagePic[1], &click);
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_TRUE(QUrl(m_opened[0]).toLocalFile().endsWith(QStringLiteral("/図1.png")));

    // Clearing the screen leaves nothing of the lot's drawings: no picture, no name, nothing opened by a click.
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("画面をクリアしても良いですか？"))
            .answer(vbOK, QStringLiteral("対象のファイルが存在しません！")); // no masters in this work file
        f->tool(QStringLiteral("ID_画面クリア"))->trigger();
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(f->ImagePic[i]->pixmap().isNull()) << i;
        EXPECT_TRUE(f->FNameLabel[i]->text().isEmpty()) << i;
    }
    QCoreApplication::sendEvent(f->ImagePic[0], &click);
    EXPECT_EQ(m_opened.size(), 1);
}

// Under the Tokyo style the key panel counts the lot's further parcels; a cleared screen shows no count.
TEST_F(SI_02Test, TheTokyoParcelCountFollowsTheLotShownAndGoesWithAClear) {
    SI_02 *f = open();
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    f->tool(QStringLiteral("ID_保存"))->trigger();
    {
        Database db;
        CreateDb_SI_OPT_13(1, LotFilePath(QStringLiteral("SI_OPT_13.MDB")), db);
    }
    {
        Database db = Database::OpenDatabase(LotFilePath(QStringLiteral("SI_OPT_13.MDB")));
        db.Execute(QStringLiteral("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地, 番号1, 番号2, 筆数) "
                                  "VALUES (7, '東町', 'A', 1, 0, 3)"));
    }
    gtSettings().PrintStyleNo = 3;
    goTo(f, kLotA);
    EXPECT_EQ(f->lbl_Tokyo->text(), QStringLiteral("外3筆"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("画面をクリアしても良いですか？"))
            .answer(vbOK, QStringLiteral("対象のファイルが存在しません！")); // no masters in this work file
        f->tool(QStringLiteral("ID_画面クリア"))->trigger();
    }
    EXPECT_TRUE(f->lbl_Tokyo->text().isEmpty());
    f->close();
}

TEST_F(SI_02Test, ABulkScreenIsOpenedByNameAndTheLotReloadedWithoutSavingItAgain) {
    SetScreenCheck([](const QString &name) { return name == u"SI_02_Hyo"; });
    std::vector<ScreenOpenRequest> opened;
    SetScreenOpener([&](const ScreenOpenRequest &r) {
        opened.push_back(r);
        Database db = Database::OpenDatabase(RegisterDbPath(7));
        db.Execute(QStringLiteral("UPDATE 主テーブル SET 所有者名 = '一括'"));
        return true;
    });
    SI_02 *f = open();
    EXPECT_FALSE(f->tool(QStringLiteral("ID_文字列一括置換"))->isEnabled()); // not in this build
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    f->tool(QStringLiteral("ID_標準宅地調書一覧入力"))->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, QStringLiteral("SI_02_Hyo"));
    EXPECT_TRUE(opened[0].modal);
    EXPECT_EQ(opened[0].args, (QVariantList{QString(), 0.0, 0.0}));
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImText1[8])->text(), QStringLiteral("一括"));
    EXPECT_EQ(reg(kLotA, QStringLiteral("所有者名")).toString(), QStringLiteral("一括"));
    EXPECT_EQ(registerEntry().saved, 0);
}

TEST_F(SI_02Test, TheListOfExtractedLotsIsSteppedThroughAndFollowsADeletion) {
    const LotKey lotC{7, "東町", "C", 3, 0};
    SI_02 *f = open();
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    enterNewLot(f, kLotB, QStringLiteral("乙野"));
    enterNewLot(f, lotC, QStringLiteral("丙野"));
    goTo(f, kLotB);
    RegisterListConditions conditions;
    conditions.number[0] = QStringLiteral("7");
    CopyConditionsToRegisterScreen(conditions); // as the register list hands its extraction over
    ASSERT_EQ(f->listGrid()->MaxRows(), 3);
    EXPECT_EQ(f->listGrid()->ActiveRow(), 2); // the lot shown is among them
    EXPECT_FALSE(f->PanLeft->isHidden());
    EXPECT_TRUE(f->tool(QStringLiteral("ID_一覧非表示"))->isVisible());

    type(f->ImText1[8], QStringLiteral("乙野２"));
    f->CSCmdBtn1[1]->click(); // previous: saves first
    EXPECT_EQ(reg(kLotB, QStringLiteral("所有者名")).toString(), QStringLiteral("乙野２"));
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImText1[8])->text(), QStringLiteral("甲野"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("最初のデータです。"));
        f->CSCmdBtn1[1]->click();
    }
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImText1[1])->text(), QStringLiteral("A"));
    f->ShowListRow(3);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("最後のデータです。"));
        f->tool(QStringLiteral("ID_次の宅地"))->trigger();
    }
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImText1[1])->text(), QStringLiteral("C"));

    // Deleting the lot shown: the list is rebuilt and the lot of its active row comes up.
    MsgBoxResponder boxes;
    boxes.answer(vbYes, QStringLiteral("完全に削除しても良いですか？"));
    f->tool(QStringLiteral("ID_削除"))->trigger();
    EXPECT_FALSE(reg(lotC, QStringLiteral("所有者名")).isValid());
    EXPECT_EQ(f->listGrid()->MaxRows(), 2);
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImText1[1])->text(), QStringLiteral("A")); // row 1 is active
}

} // namespace si_02_test
} // namespace doza

namespace doza {
namespace si_02_test {

// The key row names its inputs; a key typed without Enter on 標準宅地番号２ has no lot yet, and the screen says
// so instead of dropping what was typed: on 保存, on a command, and before closing.
TEST_F(SI_02Test, AKeyNotTakenUpIsNamedAndWhatWasTypedIsNeverDroppedSilently) {
    SI_02 *f = open();
    const struct {
        QWidget *input;
        const char *field;
        const char *caption; // the label before it
    } named[] = {{f->ImNumber1[0], "市区町村№", "市区町村"},
                 {f->ImText1[0], "市区町村", nullptr},
                 {f->ImNumber1[1], "標準宅地番号№", "標準宅地番号"},
                 {f->ImText1[1], "標準宅地番号", nullptr},
                 {f->ImNumber1[2], "標準宅地番号１", nullptr},
                 {f->ImNumber1[3], "標準宅地番号２", "－"},
                 {f->ImText1[2], "略称", "略称"}};
    for (const auto &n : named) {
        EXPECT_EQ(n.input->toolTip(), QString::fromUtf8(n.field));
        if (!n.caption)
            continue;
        QLabel *label = nullptr;
        for (QLabel *l : f->findChildren<QLabel *>())
            if (l->buddy() == n.input)
                label = l;
        ASSERT_NE(label, nullptr) << n.field;
        EXPECT_EQ(label->text(), QString::fromUtf8(n.caption));
    }

    type(f->ImText1[1], QStringLiteral("A"));
    type(f->ImNumber1[2], QStringLiteral("1"));
    type(f->ImText1[8], QStringLiteral("甲野"));
    {
        MsgBoxResponder boxes;
        // The box names the input that takes the lot up as the key row shows it: the one after 「－」.
        boxes.answer(vbOK, QStringLiteral("標準宅地番号が確定していないため、保存されていません。\n"
                                          "標準宅地番号の「－」の後の欄でEnterキーを押して"));
        f->tool(QStringLiteral("ID_保存"))->trigger();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_TRUE(registerEntry().registerKey.IsEmpty());
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImText1[8])->text(), QStringLiteral("甲野"));
    {
        // 戻る asks; No keeps the screen and the typed data.
        QPointer<SI_02> guard(f);
        MsgBoxResponder boxes;
        boxes.answer(vbNo, QStringLiteral("保存せずに閉じますか？"));
        f->tool(QStringLiteral("ID_戻る"))->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(boxes.allAnswered());
        ASSERT_TRUE(guard);
        EXPECT_TRUE(f->isVisible());
    }
    {
        // Taken up by Enter, the lot keeps the typed data and the save writes it.
        MsgBoxResponder boxes;
        boxes.answer(vbYes, QStringLiteral("のデータは存在しません"));
        enter(f->ImNumber1[3]);
        f->tool(QStringLiteral("ID_保存"))->trigger();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(reg(kLotA, QStringLiteral("所有者名")).toString(), QStringLiteral("甲野"));
    f->close();
    QCoreApplication::processEvents();
    SI_02 *again = open();
    goTo(again, kLotA);
    EXPECT_EQ(qobject_cast<QLineEdit *>(again->ImText1[8])->text(), QStringLiteral("甲野"));
    again->close();
}

// The lot number is held to what the drawing database takes (40 bytes): typing past it is refused there.
TEST_F(SI_02Test, ALotNumberPastTheDrawingFieldIsRefusedAsItIsTyped) {
    SI_02 *f = open();
    const struct {
        QChar ch;
        int typed, kept;
    } cases[] = {{QLatin1Char('X'), 41, 40}, {QChar(0x6771), 21, 20}, {QChar(0xFF71), 41, 40}}; // ｱ is one byte
    for (const auto &c : cases) {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("標準宅地番号は、半角40文字（全角20文字）以内で入力して下さい。"));
        type(f->ImText1[1], QString(c.typed, c.ch));
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(registerEntry().inputs.Text(1), QString(c.kept, c.ch));
        EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImText1[1])->text(), QString(c.kept, c.ch));
    }
    f->close();
}

// Every other text is held to its field (Text(255)) as it is typed or pasted, so no text can fail the save: the
// box names the item, a remark box or a line alike, the main table's fields and the remark table's.
TEST_F(SI_02Test, ATextPastItsFieldIsRefusedAsItIsTypedAndTheSaveWritesTheRest) {
    SI_02 *f = open();
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    const struct {
        int index;
        const char *caption;
        int typed;
    } cases[] = {{8, "(3)所有者名", 256}, {9, "(5)近隣地域の範囲", 300}, {45, "標準その他", 256}};
    for (const auto &c : cases) {
        const QString fits(255, QChar(0x6771));
        type(f->ImText1[c.index], fits);
        EXPECT_EQ(registerEntry().inputs.Text(c.index), fits) << c.caption;
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("「%1」は、255文字以内で入力して下さい。（%2文字入力されています）")
                               .arg(QString::fromUtf8(c.caption))
                               .arg(c.typed));
        if (auto *p = qobject_cast<QPlainTextEdit *>(f->ImText1[c.index])) {
            p->moveCursor(QTextCursor::End);
            p->insertPlainText(QString(c.typed - 255, QLatin1Char('X'))); // pasted at the end
            EXPECT_EQ(p->toPlainText(), fits);
        } else {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("X"));
            QCoreApplication::sendEvent(f->ImText1[c.index], &key);
            EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImText1[c.index])->text(), fits);
        }
        EXPECT_TRUE(boxes.allAnswered()) << c.caption;
        EXPECT_EQ(registerEntry().inputs.Text(c.index), fits) << c.caption;
    }
    {
        MsgBoxResponder boxes; // no error box
        f->tool(QStringLiteral("ID_保存"))->trigger();
    }
    EXPECT_EQ(reg(kLotA, QStringLiteral("所有者名")).toString().size(), 255);
    EXPECT_EQ(reg(kLotA, QStringLiteral("近隣地域")).toString().size(), 255);
    f->close();
}

// Tab in a remark box goes on to the next input, as in every other input; no tab character is kept for the save
// and the exports to carry.
TEST_F(SI_02Test, TabInARemarkBoxMovesOnAndTypesNoTab) {
    SI_02 *f = open();
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    auto *p = qobject_cast<QPlainTextEdit *>(f->ImText1[9]);
    ASSERT_NE(p, nullptr);
    p->setFocus();
    type(p, QStringLiteral("東町一丁目"));
    p->moveCursor(QTextCursor::End);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")); // as the keyboard sends it
    QCoreApplication::sendEvent(p, &tab);
    EXPECT_EQ(p->toPlainText(), QStringLiteral("東町一丁目"));
    EXPECT_EQ(registerEntry().inputs.Text(9), QStringLiteral("東町一丁目"));
    EXPECT_NE(f->focusWidget(), p);
    {
        MsgBoxResponder boxes;
        f->tool(QStringLiteral("ID_保存"))->trigger();
    }
    EXPECT_EQ(reg(kLotA, QStringLiteral("近隣地域")).toString(), QStringLiteral("東町一丁目"));
    f->close();
}

TEST_F(SI_02Test, AnAreaBeyondTheRangeOfANumberIsRefusedAsItArrives) {
    SI_02 *f = open();
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    type(f->ImNumber1[9], QStringLiteral("165.5"));
    auto *area = qobject_cast<QLineEdit *>(f->ImNumber1[9]);
    for (const QString &text : {QStringLiteral("1e400"), QStringLiteral("1") + QString(400, QLatin1Char('0'))}) {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("入力できる数値の範囲を超えています！"));
        area->setText(text); // as pasted past the box's own check
        Q_EMIT area->textEdited(text);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(area->text(), QStringLiteral("165.50"));
        EXPECT_EQ(registerEntry().inputs.Number(9), 165.5);
    }
    {
        MsgBoxResponder boxes; // no error box
        f->tool(QStringLiteral("ID_保存"))->trigger();
    }
    EXPECT_EQ(reg(kLotA, QStringLiteral("地積")).toDouble(), 165.5);
    f->close();
}

// Beside the open list on a 1024 pixel wide screen the key row still stands in order, no input or caption over
// the next one.
TEST_F(SI_02Test, TheKeyRowKeepsItsInputsApartBesideTheOpenListOnANarrowScreen) {
    SI_02 *f = open();
    f->resize(1024, 700);
    f->show();
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    enterNewLot(f, kLotB, QStringLiteral("乙野"));
    goTo(f, kLotB);
    RegisterListConditions conditions;
    conditions.number[0] = QStringLiteral("7");
    CopyConditionsToRegisterScreen(conditions); // the list pane opens with the extraction
    QApplication::processEvents();
    ASSERT_EQ(f->listGrid()->MaxRows(), 2);
    ASSERT_FALSE(f->PanLeft->isHidden());
    const auto caption = [f](int kind, int index) {
        return f->findChild<QLabel *>(QStringLiteral("KeyCaption_%1_%2").arg(kind).arg(index));
    };
    const std::vector<QWidget *> row{caption(0, 0),   f->ImNumber1[0], f->ImText1[0],   caption(0, 1),
                                     f->ImNumber1[1], f->ImText1[1],   f->ImNumber1[2], caption(0, 3),
                                     f->ImNumber1[3], caption(1, 2),   f->ImText1[2]};
    for (size_t i = 0; i < row.size(); ++i)
        ASSERT_NE(row[i], nullptr) << i;
    for (size_t i = 1; i < row.size(); ++i)
        EXPECT_LE(row[i - 1]->geometry().right(), row[i]->geometry().left()) << i;
    EXPECT_LE(row.back()->mapTo(f, QPoint(row.back()->width(), 0)).x(), f->width());
    f->close();
}

} // namespace si_02_test
} // namespace doza
