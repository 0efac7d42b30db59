#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QApplication>
#include <QFile>
#include <QCoreApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>
#include <tuple>

#include "cases/CaseCardStore.h"
#include "cases/CaseMasterCommon.h"
#include "cases/DirectCard.h"
#include "cases/direct/DirectMaster.h"
#include "cases/direct/ui/SI_S01.h"
#include "cases/calc/ui/SI_BUN.h"
#include "cases/calc/SentenceRequest.h"
#include "common/Context.h"
#include <QSplitter>
#include <QMenu>
#include <QMenuBar>
#include "controls/Twips.h"
#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include <QPlainTextEdit>
#include <QTimer>
#include "cases/select/SelectSort.h"
#include "cases/select/ui/KAN_JireiSearch.h"
#include "cases/select/ui/KAN_JireiSelect.h"
#include "cases/direct/DirectCaseFile.h"
#include "cases/direct/DirectFormFixture.h"
#include "cases/transaction/CardFormFixture.h"
#include "cases/ui/CardFormBinder.h"
#include "common/CaseDbLocation.h"
#include "common/DbOpener.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/LotKey.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "settings/ui/frmListBox.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/RegisterDb.h"
#include "storage/RentalCaseDb.h"
#include "support/WhenShown.h"
#include "support/InputPlaces.h"
#include "support/WidgetKeys.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace si_s01_test {

const CaseKey kA1{U("中央５"), 3}, kA2{U("中央５"), 4}, kB1{U("北"), 1};

class SI_S01Test : public test::DirectFormFixture {
protected:
    void SetUp() override {
        DirectFormFixture::SetUp();
        path = JireiDB_Path("S01.MDB");
        // The menu and the screens the master opens by name are stand-ins that record their openings.
        RegisterFormFactory(U("SI_MENU1"), [this] {
            opened.push_back(U("SI_MENU1"));
            return new QWidget;
        });
        SetScreenCheck([](const QString &name) {
            return name == u"SI_06" || name == u"SI_S05" || name == u"KAN_JireiKeyChange" ||
                   name == u"SI_OPT_002_SET" || HasFormFactory(name);
        });
        SetScreenOpener([this](const ScreenOpenRequest &r) {
            opened.push_back(r.screen);
            openedArgs.push_back(r.args);
            return true;
        });
        SetDirectApproachHooks({[this](const QString &, const LotKey &lot) { synced.push_back(lot); }, {}});
    }
    void store(const CaseKey &key, const QString &appraiser, const QString &lotNo = U("中央"), double no1 = 5,
               double no2 = 3) {
        test::MakeDirectCaseDbOnce(path);
        CardBuffer card;
        ClearDirectCard(card);
        card.setText("ImT_S01_1", 3, appraiser);
        card.setText("ImT_S01_1", 2, lotNo);
        card.setNumber("ImN_S01_1", 4, no1);
        card.setNumber("ImN_S01_1", 5, no2);
        ASSERT_EQ(SaveCaseCard(path, DirectCardKind(), key, card), CaseSaveResult::Saved);
    }
    bool exists(const CaseKey &key) {
        bool found = false;
        WithOpenDatabase(path, [&](Database &db) { found = CaseExists(db, DirectCardKind(), key); });
        return found;
    }
    QString storedAppraiser(const CaseKey &key) { return test::StoredDirectAppraiser(path, key); }
    SI_S01 *open(const QVariantList &args, const CaseKey &key = {}) {
        if (!key.IsEmpty())
            ScreenKeys(U("SI_S01")) = {{U("管理１"), key.kanri1}, {U("管理２"), key.kanri2}};
        auto *f = new SI_S01;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Disp(args);
        QApplication::setActiveWindow(f);
        return f;
    }
    SI_S01 *openFromMenu() {
        const MenuCommand *row = FindMenuButton(6);
        ResetMenuKey(*row);
        return open(MenuOpenRequest(*row).args);
    }
    static QLineEdit *in(SI_S01 *f, const char *array, int index) { return f->binder().input({U(array), index}); }
    static void typeKey(SI_S01 *f, const CaseKey &key) {
        test::TypeInto(in(f, "ImT_S01_1", 0), key.kanri1);
        test::TypeInto(in(f, "ImN_S01_1", 0), QString::number(key.kanri2));
        test::PressEnter(in(f, "ImN_S01_1", 0));
    }
    static void run(SI_S01 *f, const char *id) { f->tool(U(id))->trigger(); }
    // Closing a card typed into without a key: the user leaves it.
    static void closeUnsaved(SI_S01 *f) {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("管理番号が入力されていないため"));
        f->close();
    }

    QString path;
    std::vector<QString> opened;
    std::vector<QVariantList> openedArgs;
    std::vector<LotKey> synced;
};

TEST_F(SI_S01Test, TheMenuOpensAnEmptyCardAfterTheRegisterRefreshOfEveryCase) {
    store(kA1, U("山田"));
    store(kB1, U("佐藤"), U("北"), 0, 1);
    SI_S01 *f = openFromMenu();
    EXPECT_TRUE(f->windowTitle().startsWith(U("収益還元マスタ（直接法） [")));
    EXPECT_EQ(synced.size(), 2u); // every stored case with both lot numbers
    EXPECT_TRUE(in(f, "ImT_S01_1", 0)->text().isEmpty());
    EXPECT_TRUE(in(f, "ImT_S01_1", 3)->text().isEmpty());
    EXPECT_TRUE(f->PanLeft->isHidden());
    EXPECT_EQ(f->card().text("Label_kouhou", 1), U("宅地番号で、「標準宅地調書」と連動します。"));
    EXPECT_EQ(f->card().number("SSOption_S01_1", 2), 1); // the cleared card is 一般(固定)
    f->close();
}

// The register note hides once a lot is read: the inputs beside it keep their places and widths.
TEST_F(SI_S01Test, HidingTheRegisterNoteLeavesTheInputsWhereTheyStand) {
    SI_S01 *f = openFromMenu();
    f->show();
    QCoreApplication::processEvents();
    QWidget *note = f->binder().widget(CardAddress{U("MsgPanel_S01_1"), 3});
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(note->isVisible());
    const QRect before = in(f, "ImT_S01_1", 0)->geometry();
    note->hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(in(f, "ImT_S01_1", 0)->geometry(), before);
    f->close();
}

TEST_F(SI_S01Test, ATypedKeyWithoutACaseFollowsTheAnswer) {
    store(kA1, U("山田"));
    const struct {
        int answer;
        bool storedAtOnce;
        const char *appraiserShown;
        CaseKey keyShown;
    } cases[] = {
        {vbYes, true, "山田", kB1},
        {vbNo, false, "", kB1},
        {vbCancel, false, "山田", kA1},
    };
    for (const auto &c : cases) {
        if (exists(kB1)) {
            Database db;
            ASSERT_TRUE(DB_Open(db, path));
            db.Execute(U("DELETE FROM 直接法１ WHERE 管理１ = ?"), {kB1.kanri1});
            DB_Close(db);
        }
        SI_S01 *f = open({U("SI_MENU1")}, kA1);
        EXPECT_EQ(in(f, "ImT_S01_1", 3)->text(), U("山田"));
        // The key line under the card names the case and its lot.
        EXPECT_TRUE(f->findChild<QLabel *>(U("ImText2_0"))->text().startsWith(U("中央５－3（中央 ")));
        {
            MsgBoxResponder boxes;
            boxes.answer(c.answer, U("北－1のデータは存在しません！　このデータを編集しますか？"));
            typeKey(f, kB1);
            EXPECT_TRUE(boxes.allAnswered()) << c.answer;
        }
        EXPECT_EQ(exists(kB1), c.storedAtOnce) << c.answer;
        EXPECT_EQ(in(f, "ImT_S01_1", 3)->text(), U(c.appraiserShown)) << c.answer;
        EXPECT_EQ(f->keyOnCard(), c.keyShown) << c.answer;
        // Enter in 管理２ moves on to the price era.
        EXPECT_EQ(QApplication::focusWidget(), in(f, "ImT_S01_1", 1)) << c.answer;
        f->close();
        QCoreApplication::processEvents();
    }
}

TEST_F(SI_S01Test, StepsStopAtTheEndsAndEmptyKeysAskNothing) {
    store(kA1, U("山田"));
    store(kA2, U("佐藤"));
    SI_S01 *f = open({U("SI_MENU1")}, kA1);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("最初のデータです。"));
        run(f, "ID_前の事例");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->keyOnCard(), kA1);
    run(f, "ID_次の事例");
    EXPECT_EQ(f->keyOnCard(), kA2);
    EXPECT_EQ(in(f, "ImT_S01_1", 3)->text(), U("佐藤"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("最後のデータです。"));
        run(f, "ID_次の事例");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->keyOnCard(), kA2);

    // 管理番号置換 saves, empties the card and opens the renumbering dialog.
    test::TypeInto(in(f, "ImT_S01_1", 3), U("鈴木"));
    run(f, "ID_管理・事例番号置換");
    EXPECT_EQ(storedAppraiser(kA2), U("鈴木"));
    EXPECT_TRUE(f->keyOnCard().IsEmpty());
    EXPECT_TRUE(in(f, "ImT_S01_1", 3)->text().isEmpty());
    EXPECT_EQ(std::count(opened.begin(), opened.end(), U("KAN_JireiKeyChange")), 1);
    {
        // Without a key ﾃﾞｰﾀ削除 asks nothing and 収益チェック refuses.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("データを呼び出してください！"));
        run(f, "ID_ﾃﾞｰﾀ削除");
        run(f, "ID_収益チェック");
        EXPECT_EQ(boxes.calls().size(), 1u);
    }
    f->close();
}

TEST_F(SI_S01Test, ClosingAfterTheIncomeScreenOffersTheCaseToItsLotAndReturnsThere) {
    store(kA1, U("山田"));
    Database income;
    CreateDb_SI_06(1, LotFilePath(U("SI_06.MDB")), income);
    SetScreenLotKey(U("SI_06"), U("中央"), 5, 3);
    menuContext().giReturnScreen = 14;
    SI_S01 *f = open({U("SI_06"), 0}, kA1);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("このデータを評価書に採用しても良いですか？"));
        f->close();
        EXPECT_TRUE(boxes.allAnswered());
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(std::count(opened.begin(), opened.end(), U("SI_06")), 1);
    EXPECT_EQ(std::count(opened.begin(), opened.end(), U("SI_MENU1")), 0);
    const LotKey lot{7, U("東町"), U("中央"), 5, 3};
    WithOpenDatabase(LotFilePath(U("SI_06.MDB")), [&](Database &db) {
        Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        ASSERT_TRUE(SeekLot(rs, lot));
        EXPECT_EQ(rs.Value(U("算定方法")).toDouble(), 1);
        EXPECT_EQ(rs.Value(U("直管理")).toString(), kA1.kanri1);
        EXPECT_EQ(rs.Value(U("直番号")).toDouble(), kA1.kanri2);
        rs.Close();
    });
    EXPECT_TRUE(directCardSession().current.IsEmpty());
}

TEST_F(SI_S01Test, ANewCaseFromTheIncomeScreenTakesItsLotsKeyAndIsOfferedToTheLot) {
    const LotKey lot{7, U("東町"), U("中央"), 5, 3};
    {
        const QString registerPath = LotFilePath(RegisterDbFileName(7));
        Database db;
        CreateDb_H(1, registerPath, db, RegisterDbFileName(7), true);
        ASSERT_TRUE(DB_Open(db, registerPath));
        Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        rs.AddNew();
        WriteLotKey(rs, lot);
        rs.SetValue(U("担当鑑定士"), U("鑑定 太郎"));
        rs.Update();
        rs.Close();
        DB_Close(db);
        Database income;
        CreateDb_SI_06(1, LotFilePath(U("SI_06.MDB")), income);
    }
    SetScreenLotKey(U("SI_06"), U("中央"), 5, 3);
    menuContext().giReturnScreen = 14;
    SI_S01 *f = open({U("SI_06"), 0});
    EXPECT_EQ(f->keyOnCard(), kA1); // 中央 + ５ in full width, and 3
    EXPECT_EQ(in(f, "ImT_S01_1", 2)->text(), U("中央"));
    EXPECT_EQ(in(f, "ImT_S01_1", 3)->text(), U("鑑定 太郎"));
    // The register's items are disabled, not merely read-only: Enter does not stop on them.
    for (int i : {15, 16, 17, 18, 19, 20, 23, 24})
        EXPECT_FALSE(in(f, "ImN_S01_1", i)->isEnabled()) << i;
    f->show();
    f->SelectSection(0);
    in(f, "ImN_S01_1", 14)->setFocus();
    test::PressEnter(in(f, "ImN_S01_1", 14));
    EXPECT_NE(QApplication::focusWidget(), in(f, "ImN_S01_1", 16));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("このデータを評価書に採用しても良いですか？"));
        f->close();
        EXPECT_TRUE(boxes.allAnswered());
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(exists(kA1)); // saved on closing, though not adopted
    EXPECT_EQ(std::count(opened.begin(), opened.end(), U("SI_06")), 1);
}

// A register that cannot be read is told when it would fill the new case; the card stays without the lot's key.
TEST_F(SI_S01Test, ANewCaseFromTheIncomeScreenTellsARegisterThatCannotBeRead) {
    {
        QFile file(LotFilePath(RegisterDbFileName(7)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a database");
    }
    SetScreenLotKey(U("SI_06"), U("中央"), 5, 3);
    SI_S01 *f = nullptr;
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("ｴﾗｰ番号："));
        f = open({U("SI_06"), 0});
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_TRUE(f->keyOnCard().IsEmpty());
    EXPECT_EQ(in(f, "ImT_S01_1", 2)->text(), QString());
    MsgBoxResponder boxes;
    f->close();
}

TEST_F(SI_S01Test, FocusedInputsChooseTheSlotAndTheLotNumbersLock) {
    SI_S01 *f = open({U("SI_MENU1")});
    QPushButton *clear = f->button(U("CSCmdBtn_S01_2"), 0);
    ASSERT_NE(clear, nullptr);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("事例が選択されていません。"));
        clear->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    f->card().setNumber("ImN_S01_2", 18, 5000); // slot b's 実質賃料
    in(f, "ImN_S01_2", 16)->setFocus();
    EXPECT_EQ(f->markedSlot(), 2);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("№ｂの事例をクリアしても良いですか？"));
        clear->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->card().number("ImN_S01_2", 18), 0);
    EXPECT_EQ(f->markedSlot(), 2); // the focus stayed in slot b

    // 宅地番号 of a 標準地 card comes from its list only; an 一般 card types it.
    f->card().setNumber("SSOption_S01_1", 0, 1);
    f->card().setNumber("SSOption_S01_1", 2, 0);
    in(f, "ImT_S01_1", 2)->setFocus();
    EXPECT_TRUE(in(f, "ImT_S01_1", 2)->isReadOnly());
    in(f, "ImT_S01_1", 3)->setFocus();
    f->card().setNumber("SSOption_S01_1", 0, 0);
    f->card().setNumber("SSOption_S01_1", 2, 1);
    in(f, "ImT_S01_1", 2)->setFocus();
    EXPECT_FALSE(in(f, "ImT_S01_1", 2)->isReadOnly());
    f->close();
}

TEST_F(SI_S01Test, MasterEditVisitsTheRentalCardAndKeepsTheKey) {
    store(kA1, U("山田"));
    SI_S01 *f = open({U("SI_MENU1")}, kA1);
    test::TypeInto(in(f, "ImT_S01_2", 2), U("賃"));
    test::TypeInto(in(f, "ImN_S01_2", 14), U("7"));
    in(f, "ImN_S01_2", 14)->setFocus(); // slot b
    f->button(U("CSCmdBtn_S01_2"), 5)->click();
    QCoreApplication::processEvents();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), U("SI_S05"));
    EXPECT_EQ(openedArgs.back(), (QVariantList{U("SI_S01"), U("SI_MENU1")}));
    EXPECT_EQ(menuContext().giReturnScreen, 4);
    EXPECT_EQ(caseMasterContext().giS01Section, 2);
    // The case was saved on the way and its key stays for the way back.
    EXPECT_EQ(directCardSession().current, kA1);
    EXPECT_EQ(std::count(opened.begin(), opened.end(), U("SI_MENU1")), 0);
    WithOpenDatabase(path, [&](Database &db) {
        CardBuffer card;
        ReadCaseCard(db, DirectCardKind(), kA1, card);
        EXPECT_EQ(card.text("ImT_S01_2", 2), U("賃"));
    });
}

TEST_F(SI_S01Test, TheIncomeGridsSystemListWritesTheActiveRow) {
    SI_S01 *f = open({U("SI_MENU1")});
    QCoreApplication::processEvents();
    GridModel *grid = f->incomeGrid();
    grid->SetActiveCell(1, 2);
    grid->SetActiveCell(2, 2); // entering column 2 opens its list
    frmListBox *list = f->listBox();
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->ListCount(), 3);
    EXPECT_EQ(list->ListItem(1), U("塔屋"));
    list->List1()->setCurrentRow(1);
    list->Pick();
    EXPECT_EQ(f->card().cell("vaSpread_S01_3", 2, 2), U("塔屋"));
    EXPECT_EQ(grid->GetText(2, 2), U("塔屋"));
    EXPECT_EQ(grid->ActiveCol(), 3);

    // Enter follows the card's order, across sections too.
    test::PressEnter(in(f, "ImT_S01_1", 2));
    EXPECT_EQ(QApplication::focusWidget(), in(f, "ImN_S01_1", 4));
    test::PressEnter(in(f, "ImT_S01_1", 16));
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(f->MenuButton[1]));
    EXPECT_EQ(f->currentSection(), 1);
    // The choice is data entered on a card without a key: closing says it is not saved.
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("管理番号が入力されていないため、保存されていません。"));
    f->close();
    EXPECT_TRUE(boxes.allAnswered());
}

// The income grid takes figures with the input method off; its lists are 600 × 900 twips asked, which the
// list's least sizes make 1900 × 2500, at the cell entered, every cell anew.
TEST_F(SI_S01Test, TheIncomeGridsListsStandAtTheCellEnteredAndTheGridTypesNoKana) {
    SI_S01 *f = open({U("SI_MENU1")});
    f->show();
    f->SelectSection(2);
    QCoreApplication::processEvents();
    f->vaSpread_S01_3->setAttribute(Qt::WA_InputMethodEnabled, true);
    in(f, "ImN_S01_3", 13)->setFocus();
    f->vaSpread_S01_3->setFocus();
    EXPECT_FALSE(f->vaSpread_S01_3->testAttribute(Qt::WA_InputMethodEnabled));
    GridModel *grid = f->incomeGrid();
    frmListBox *list = f->listBox();
    for (const auto &[col, row] : {std::pair{2, 3}, std::pair{2, 4}, std::pair{5, 4}}) {
        SCOPED_TRACE(testing::Message() << "column " << col << ", row " << row);
        grid->SetActiveCell(1, row);
        grid->SetActiveCell(col, row);
        ASSERT_TRUE(list->isVisible());
        // Off the cell's row it may be as short as its few rows need.
        EXPECT_EQ(list->AskedHeight(), 2500);
        EXPECT_LE(list->Height(), 2500);
        EXPECT_GE(list->Width(), 1900);
        if (col == 2)
            EXPECT_LT(list->Width(), 2500); // widened for its rows at most
        const QRect cell = f->vaSpread_S01_3->visualRect(f->vaSpread_S01_3->model()->index(row - 1, col - 1));
        const QRect at(f->vaSpread_S01_3->viewport()->mapToGlobal(cell.topLeft()), cell.size());
        const QRect shown = list->frameGeometry();
        // Beside the cell, clear of it: below it, or where the room below holds other inputs, next to it.
        EXPECT_FALSE(shown.intersects(at));
        EXPECT_LE(std::max({0, shown.left() - at.right(), at.left() - shown.right()}), 2 * shown.width());
        EXPECT_LE(std::max({0, shown.top() - at.bottom(), at.top() - shown.bottom()}), 3 * at.height());
    }
    f->close();
}

// 基準階 and 駐車 of the income grid are tick boxes of the floor rows: empty boxes, not 「0」, and a tick the
// user gives is the row's 1.
TEST_F(SI_S01Test, TheStandardFloorAndParkingColumnsAreTicks) {
    SI_S01 *f = open({U("SI_MENU1")});
    GridModel *grid = f->incomeGrid();
    for (int col : {1, 8})
        for (int row = 1; row <= 7; ++row) {
            EXPECT_EQ(grid->CellType(col, row), int(kCellTypeCheckBox)) << col << "," << row;
            EXPECT_TRUE(grid->DisplayText(col, row).isEmpty()) << col << "," << row;
        }
    ASSERT_TRUE(grid->setData(grid->index(1, 7), int(Qt::Checked), Qt::CheckStateRole));
    EXPECT_EQ(f->card().cell("vaSpread_S01_3", 8, 2), U("1"));
    ASSERT_TRUE(grid->setData(grid->index(2, 0), int(Qt::Checked), Qt::CheckStateRole));
    EXPECT_EQ(f->card().cell("vaSpread_S01_3", 1, 3), U("1"));
    closeUnsaved(f);
}

// The check messages come and go without moving an input: each keeps a row of its own, at 1280 pixels and
// narrower, and the income grid keeps its width.
TEST_F(SI_S01Test, CheckMessagesTakeTheirPlaceWithoutMovingTheInputs) {
    const QString floors = U("(確認) 想定建物の階層と総収益内訳の階層の整合性を確認してください！");
    const std::tuple<const char *, int, QString> messages[] = {
        {"ImTErrMsg", 0, floors + U("\n") + floors},
        {"ImTErrMsg", 3, floors + U("\n") + floors + U("\n") + floors},
        {"SSPanel1_S01_2", 4, U("確認！(２)総収益算出内訳には、12,345 円/㎡と入力されています！")},
        {"MsgPanelKanriNo", 0, U("半角が混在しています。")},
        {"MsgWareki", 0, U("注：価格年和暦が正しくありません！")}};
    for (const QSize size : {QSize(1280, 900), QSize(1024, 700), QSize(800, 600)}) {
        SCOPED_TRACE(size.width());
        SI_S01 *f = openFromMenu();
        f->resize(size);
        f->show();
        QApplication::processEvents();
        const QRect grid(f->vaSpread_S01_3->mapTo(f, QPoint(0, 0)), f->vaSpread_S01_3->size());
        for (bool shown : {true, false})
            EXPECT_EQ(test::InputsMovedBy(f,
                                          [&] {
                                              for (const auto &[array, index, text] : messages) {
                                                  f->card().set({U(array), index}, text);
                                                  f->card().setVisible({U(array), index}, shown);
                                              }
                                              f->binder().applyLooks(); // as after every change the user makes
                                          }),
                      "");
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_EQ(QRect(f->vaSpread_S01_3->mapTo(f, QPoint(0, 0)), f->vaSpread_S01_3->size()), grid);
        f->close();
    }
}

// A caption keeps the boxes it names on its row: the area the settings name with its input, the lot number with
// its two number boxes, the three kinds of lot.
TEST_F(SI_S01Test, CaptionsKeepTheirInputsOnTheirRow) {
    SI_S01 *f = openFromMenu();
    f->resize(1280, 900);
    f->show();
    const auto w = [&](const char *array, int index) { return f->binder().widget({U(array), index}); };
    EXPECT_EQ(f->card().text("Label1", 58), U("標準的画地の地積"));
    const std::vector<std::vector<QWidget *>> rows = {
        {w("Label1", 58), w("ImN_S01_1", 17)},
        {w("ImT_S01_1", 2), w("ImN_S01_1", 4), w("ImN_S01_1", 5)},
        {w("ImT_S01_1", 1), w("ImN_S01_1", 1)},
        {w("ImT_S01_1", 0), w("ImN_S01_1", 0)},
        {w("SSOption_S01_1", 0), w("SSOption_S01_1", 1), w("SSOption_S01_1", 2)},
    };
    for (const auto &row : rows)
        EXPECT_EQ(test::OffTheRowOf(f, row), "") << row.front()->objectName().toStdString();
    f->close();
}

TEST_F(SI_S01Test, ATypedAppraiserIsKeptThroughCodeChangesAndTheClose) {
    store(kA1, U("山田"));
    SI_S01 *f = open({U("SI_MENU1")}, kA1);
    test::TypeInto(in(f, "ImT_S01_1", 3), U("TARO"));
    EXPECT_EQ(f->card().text("ImT_S01_1", 3), U("TARO"));
    test::TypeInto(in(f, "ImN_S01_1", 2), U("9"));
    EXPECT_EQ(f->card().text("ImT_S01_1", 3), U("TARO"));
    test::TypeInto(in(f, "ImN_S01_1", 3), U("524"));
    EXPECT_EQ(f->card().text("ImT_S01_1", 3), U("TARO"));
    f->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(storedAppraiser(kA1), U("TARO"));
}

TEST_F(SI_S01Test, RentalCasesAreChosenThroughTheCaseSelectionDialog) {
    const QString rentals = JireiDB_Path("S05.MDB");
    ASSERT_EQ(rentals, LotFilePath(U("SI_S05.MDB"))); // where the dialog lists them
    {
        Database db;
        Create_ChintaiDB("SI_S05", 0, rentals, db);
    }
    WithOpenDatabase(rentals, [](Database &db) {
        for (const auto &[k2, number] : {std::pair{1, "賃1"}, {2, "賃2"}}) {
            db.Execute(U("INSERT INTO 賃貸事例１ (管理１, 管理２, 事例番号) VALUES ('R', ?, ?)"), {k2, U(number)});
            db.Execute(U("INSERT INTO 賃貸事例２ VALUES ('R', ?, 1, 3, ?)"), {k2, 1000.0 * k2});
        }
    });
    SI_S01 *f = open({U("SI_MENU1")});
    f->card().setNumber("ImN_S01_1", 2, 13); // 県ｺｰﾄﾞ: the prefecture of the dialog's map search
    QPushButton *choose = f->button(U("CSCmdBtn_S01_2"), 11);
    ASSERT_NE(choose, nullptr);
    EXPECT_TRUE(choose->isEnabled());

    test::whenShown<KAN_JireiSearch>([](KAN_JireiSearch *s) { s->CmdAll->click(); });
    test::whenShown<KAN_JireiSelect>([](KAN_JireiSelect *d) {
        EXPECT_EQ(d->state().conditionSheet.GetText(2, 1), U("13"));
        EXPECT_EQ(d->JireiCount->text(), U("[表示件数: 2]"));
        d->state().result.SetActiveCell(3, FindRowByKey(d->state().result, U("R"), 2));
        d->Menu01_01[3]->trigger(); // into ｂ
        d->CSCmdBtn1[6]->click();
    });
    choose->click();
    EXPECT_EQ(caseSelect().giJireiSelectAccepted, 0); // read and set back
    EXPECT_EQ(f->card().text("ImT_S01_2", 2), U("R"));
    EXPECT_EQ(f->card().number("ImN_S01_2", 14), 2);
    EXPECT_EQ(f->card().text("ImT_S01_2", 3), U("賃2"));
    EXPECT_EQ(f->card().number("ImN_S01_2", 16), 2000); // copied and locked
    EXPECT_TRUE(in(f, "ImN_S01_2", 16)->isReadOnly());
    EXPECT_EQ(f->card().text("ImT_S01_2", 0), QString());

    // The next opening shows the card's slots; 閉じる changes nothing.
    test::whenShown<KAN_JireiSearch>([](KAN_JireiSearch *s) { s->CmdClose->click(); });
    test::whenShown<KAN_JireiSelect>([](KAN_JireiSelect *d) {
        EXPECT_EQ(d->ImText1[1]->text(), U("R"));
        EXPECT_EQ(d->ImText2[1]->text(), U("賃2"));
        EXPECT_EQ(d->state().result.MaxRows(), 2); // the last list stays
        d->state().result.SetActiveCell(3, FindRowByKey(d->state().result, U("R"), 1));
        d->Menu01_01[1]->trigger();
        d->CSCmdBtn1[5]->click();
    });
    choose->click();
    EXPECT_EQ(f->card().text("ImT_S01_2", 0), QString());
    EXPECT_EQ(f->card().number("ImN_S01_2", 14), 2);
    f->close();
}

// The two sentence buttons of section 0 open the case sentences of their own master and length for their box,
// and the sentence taken goes into that box.
TEST_F(SI_S01Test, SentenceButtonsServeTheirOwnBoxes) {
    folders().gszCaseSentencePath = this->TestEnv::path("BUN");
    store(kA1, U("山田"));
    SI_S01 *f = open({U("SI_MENU1")}, kA1);
    const struct {
        int button, box;
        const char *master;
        int maxLen;
    } cases[] = {{1, 15, "BUN_065", 225}, {2, 16, "BUN_061", 40}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        f->card().setText(U("ImT_S01_1"), c.box, U("元の文"));
        f->binder().write({U("ImT_S01_1"), c.box});
        MsgBoxResponder boxes;
        CaseSentenceRequest seen;
        QString shownText;
        QTimer::singleShot(0, f, [&] {
            auto *dialog = f->findChild<SI_BUN *>();
            ASSERT_NE(dialog, nullptr);
            seen = dialog->sentences()->request();
            shownText = dialog->textInput->toPlainText();
            dialog->textInput->setPlainText(U("新しい文"));
            boxes.answer(vbYes, U("この文章を評価書に代入しますか？"));
            dialog->SSCommand1[2]->click();
        });
        f->button(U("CSCmdBtn_S01_1"), c.button)->click();
        EXPECT_EQ(seen.gszBunMaster, U(c.master));
        EXPECT_EQ(seen.giBunMaxLen, c.maxLen);
        EXPECT_EQ(seen.gszBunCaller, U("SI_S01_1"));
        EXPECT_EQ(seen.giBunIndex, c.box);
        EXPECT_EQ(shownText, U("元の文"));
        EXPECT_EQ(f->card().text(U("ImT_S01_1"), c.box), U("新しい文"));
        EXPECT_EQ(in(f, "ImT_S01_1", c.box)->text(), U("新しい文"));
    }
    f->close();
}

// The tool strip in its order; the area caption and the difference-table button by the settings; the income
// check by the lot's use digit; 管理呼出 without a key.
TEST_F(SI_S01Test, ToolStripSettingsCaptionsAndTheIncomeCheck) {
    SI_S01 *f = openFromMenu();
    QStringList strip;
    for (QAction *a : f->toolBar()->actions())
        strip << (a->isSeparator() ? U("|") : a->text());
    EXPECT_EQ(strip.join(U(" ")), U("戻る | 一覧表示 一覧非表示 | 前の事例 次の事例 保存 印刷 | クリア ﾃﾞｰﾀ削除 | "
                                    "データ授受... | 管理番号置換 | 収益チェック | 固定ﾌｧｲﾙ復元"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("管理番号を指定してください！"));
        f->button(U("CSCmdBtn_S01_1"), 7)->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    f->close();

    const int storeMode = folders().giJireiStoreMode;
    const struct {
        int area, storeMode;
        const char *caption;
    } settings[] = {{0, 0, "地積"}, {1, 3, "標準的画地の地積"}, {2, 3, "画地条件の地積"}};
    for (const auto &c : settings) {
        SCOPED_TRACE(c.area);
        gtSettings().CalcAreaChoice = qint16(c.area);
        folders().giJireiStoreMode = c.storeMode;
        SI_S01 *g = openFromMenu();
        EXPECT_EQ(g->card().text("Label1", 58), U(c.caption));
        EXPECT_EQ(g->card().visible({U("CSCmdBtn_S01_2"), 7}), c.storeMode != 0);
        g->close();
    }
    folders().giJireiStoreMode = storeMode;

    store(kA1, U("山田"), U("中央"), 5, 3);
    store(kB1, U("山田"), U("北"), 1, 1);
    for (const auto &[key, use] : {std::pair{kA1, "商業"}, std::pair{kB1, "住宅"}}) {
        opened.clear();
        openedArgs.clear();
        SI_S01 *g = open({U("SI_MENU1")}, key);
        run(g, "ID_収益チェック");
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], U("SI_OPT_002_SET"));
        EXPECT_EQ(openedArgs[0].value(1).toString(), U(use));
        g->close();
    }
}

// A key with an apostrophe is deleted from all three tables of the case, the other case staying; the card is
// empty afterwards with the focus on 管理１.
TEST_F(SI_S01Test, DeletingAQuotedKeyEmptiesEveryTableOfThatCaseOnly) {
    const CaseKey quoted{U("中'央"), 2};
    store(quoted, U("山田"));
    store(kB1, U("佐藤"));
    const auto rows = [this](const char *table, const CaseKey &key) {
        int n = -1;
        WithOpenDatabase(path, [&](Database &db) {
            Recordset rs = db.OpenRecordset(U("SELECT COUNT(*) FROM ") + U(table) + U(" WHERE 管理１ = ? AND 管理２ = ?"),
                                            RecordsetType::Snapshot, {key.kanri1, key.kanri2});
            n = rs.Value(0).toInt();
            rs.Close();
        });
        return n;
    };
    for (const char *table : {"直接法１", "直接法２", "直接法３"})
        ASSERT_GT(rows(table, quoted), 0) << table;
    SI_S01 *f = open({U("SI_MENU1")}, quoted);
    f->show();
    QApplication::setActiveWindow(f);
    EXPECT_EQ(f->keyOnCard(), quoted);
    run(f, "ID_保存");
    ASSERT_EQ(QApplication::focusWidget(), in(f, "ImT_S01_1", 0)); // the focus can be followed here
    in(f, "ImT_S01_1", 3)->setFocus();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("この事例を削除しても良いですか？"));
        run(f, "ID_ﾃﾞｰﾀ削除");
        EXPECT_TRUE(boxes.allAnswered());
    }
    for (const char *table : {"直接法１", "直接法２", "直接法３"}) {
        EXPECT_EQ(rows(table, quoted), 0) << table;
        EXPECT_GT(rows(table, kB1), 0) << table;
    }
    EXPECT_TRUE(f->keyOnCard().IsEmpty());
    EXPECT_EQ(in(f, "ImT_S01_1", 3)->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), in(f, "ImT_S01_1", 0));
    f->close();
}

// The list pane opens at the width kept on closing, at 3,600 twips when none (or 0) is kept, and the width it
// shows is kept again when the screen closes with the pane showing.
TEST_F(SI_S01Test, TheListPaneKeepsItsWidthAcrossOpenings) {
    store(kA1, U("山田"));
    store(kA2, U("佐藤"));
    const struct {
        const char *kept; // nullptr: no key
        int twips;
    } cases[] = {{nullptr, 3600}, {"4500", 4500}, {"0", 3600}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.twips);
        if (c.kept)
            WriteIni(U("SI_S01"), U("PanLeftWidth"), QString(), U(c.kept));
        SI_S01 *f = open({U("SI_MENU1")}, kA1);
        f->resize(1280, 900);
        f->show();
        QCoreApplication::processEvents();
        f->button(U("CSCmdBtn_S01_1"), 7)->click(); // 管理呼出: the list of 中央５
        QCoreApplication::processEvents();
        ASSERT_EQ(f->listGrid()->MaxRows(), 2);
        EXPECT_FALSE(f->PanLeft->isHidden());
        // The pane never goes narrower than its three buttons need (264 pixels here).
        const int shown = f->Spt->sizes().value(0);
        EXPECT_EQ(shown, std::max(TwipsToPixels(c.twips), f->PanLeft->minimumSizeHint().width()));
        f->close();
        QCoreApplication::processEvents();
        EXPECT_EQ(ReadIni(U("SI_S01"), U("PanLeftWidth")), QString::number(PixelsToTwips(shown)));
    }
}

// The menu bar: each menu's commands in their order with their separators, then a separator and 事例ライブラリ
// on the bar itself.
TEST_F(SI_S01Test, MenuBarHoldsItsMenusInOrder) {
    SI_S01 *f = openFromMenu();
    auto *bar = f->findChild<QMenuBar *>(U("MenuBar"));
    ASSERT_NE(bar, nullptr);
    QStringList shown;
    for (QAction *a : bar->actions()) {
        if (a->isSeparator()) {
            shown << U("|");
            continue;
        }
        if (!a->menu()) {
            shown << a->text();
            continue;
        }
        QStringList items;
        for (QAction *i : a->menu()->actions())
            items << (i->isSeparator() ? U("|") : i->text());
        shown << a->text() + U(": ") + items.join(U(" "));
    }
    const QStringList expected{
        U("ﾌｧｲﾙ(&F): 前の事例 次の事例 保存 印刷 | 固定ﾌｧｲﾙ復元 | 戻る"),
        U("編集(&E): クリア ﾃﾞｰﾀ削除 管理番号置換"),
        U("ツール(&T): 収益チェック | 収益マスタ一括作成 | 標準宅地調書より読込"),
        U("データ(&D): データ授受... | Qv鑑定ﾌｧｲﾙ復元... | 旧形式固定ﾌｧｲﾙ復元 | 旧形式Qv鑑定ﾌｧｲﾙ復元... | "
          "鑑定評価システムのデータを読込... 鑑定評価システムへデータを転送..."),
        U("|"),
        U("事例ライブラリ"),
    };
    EXPECT_EQ(shown, expected) << shown.join(U("\n")).toStdString();
    f->close();
}

// The list is searched only in the modes of this master: with no mode kept yet, or another one, a re-search
// leaves it as it was; 管理呼出 still lists the cases of its key.
TEST_F(SI_S01Test, ReSearchInAnotherModeLeavesTheList) {
    store(kA1, U("山田"));
    store(kB1, U("佐藤"));
    for (const char *mode : {"", "5", "9"}) {
        SCOPED_TRACE(mode);
        WriteIni(U("直接法_検索"), U("検索方法"), QString(), U(mode));
        SI_S01 *f = open({U("SI_MENU1")}, kA1);
        {
            MsgBoxResponder boxes;
            boxes.answer(vbNo, U("画面をクリアしても良いですか？"));
            run(f, "ID_クリア"); // re-searches without saving
        }
        EXPECT_EQ(f->listGrid()->MaxRows(), 0);
        f->button(U("CSCmdBtn_S01_1"), 7)->click(); // 管理呼出 of 中央５
        EXPECT_EQ(f->listGrid()->MaxRows(), 1);
        {
            MsgBoxResponder boxes;
            boxes.answer(vbNo, U("画面をクリアしても良いですか？"));
            run(f, "ID_クリア");
        }
        EXPECT_EQ(f->listGrid()->MaxRows(), 1) << "the list of the last search stays";
        f->close();
        QCoreApplication::processEvents();
    }
}

// The key list offers each 管理１ of the file once; the same input again keeps the list (shown, or closed by the
// user), an input without a list hides it, and 宅地番号 without a 宅地区分 asks for one instead of a list.
TEST_F(SI_S01Test, TheListFollowsTheFocus) {
    store(kA1, U("山田"));
    store(kA2, U("山田"));
    store(kB1, U("佐藤"));
    SI_S01 *f = open({U("SI_MENU1")});
    frmListBox *list = f->listBox();
    auto focusIn = [](QWidget *w) {
        QFocusEvent event(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(w, &event);
    };
    in(f, "ImT_S01_1", 0)->setFocus();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(f->listOwner().index[1], 0);
    EXPECT_EQ(list->ListBackColor(), kCodeListBackColor);
    QStringList keys;
    for (int i = 0; i < list->ListCount(); ++i)
        keys << list->ListItem(i).trimmed();
    EXPECT_EQ(keys, (QStringList{U("中央５"), U("北")}));
    list->AddItem(U("目印"));
    focusIn(in(f, "ImT_S01_1", 0)); // the same input again keeps the list as it is
    EXPECT_EQ(list->ListCount(), 3);
    list->hide(); // closed by the user: back in its input, it stays closed
    focusIn(in(f, "ImT_S01_1", 0));
    EXPECT_FALSE(list->isVisible());
    focusIn(in(f, "ImN_S01_5", 3)); // a section without lists hides it and forgets every target
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(f->listOwner().index[1], -1);
    focusIn(in(f, "ImT_S01_1", 0));
    EXPECT_EQ(list->ListCount(), 2);

    for (int i = 0; i < 3; ++i)
        f->card().setNumber("SSOption_S01_1", i, 0);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("宅地区分（標準地,基準地,一般）を選択して下さい！"));
        focusIn(in(f, "ImT_S01_1", 2));
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_FALSE(list->isVisible());

    // ①用途 of the income grid is a phrase list without its note.
    f->show();
    f->SelectSection(2);
    QCoreApplication::processEvents();
    GridModel *grid = f->incomeGrid();
    grid->SetActiveCell(1, 4);
    grid->SetActiveCell(5, 4);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(f->listOwner().index[3], 103);
    EXPECT_EQ(list->ListBackColor(), kChoiceListBackColor);
    EXPECT_TRUE(list->lblMsg()->isHidden());
    f->close();
}

// Enter walks the card's whole order on the screen: every move the card names, and the next index elsewhere.
TEST_F(SI_S01Test, EnterWalksTheWholeOrderOfTheCard) {
    SI_S01 *f = open({U("SI_MENU1")});
    QCoreApplication::processEvents();
    struct Move {
        const char *from;
        std::vector<int> indexes;
        const char *to;
        int toIndex; // -1: the next index of the same array
    };
    const Move moves[] = {
        {"ImT_S01_1", {1}, "ImN_S01_1", 1},   {"ImT_S01_1", {4}, "ImT_S01_1", 6},
        {"ImT_S01_1", {5}, "ImN_S01_1", 6},   {"ImT_S01_1", {6}, "ImN_S01_1", 7},
        {"ImT_S01_1", {7}, "ImN_S01_1", 8},   {"ImT_S01_1", {8}, "ImN_S01_1", 10},
        {"ImT_S01_1", {11}, "ImT_S01_1", 17}, {"ImT_S01_1", {13}, "ImN_S01_1", 23},
        {"ImT_S01_1", {14}, "ImN_S01_1", 20}, {"ImT_S01_1", {15}, "ImT_S01_1", 16},
        {"ImT_S01_1", {17}, "ImT_S01_1", 12}, {"ImT_S01_1", {9, 10, 12}, "", -1},
        {"ImN_S01_1", {3}, "ImT_S01_1", 2},   {"ImN_S01_1", {5}, "ImT_S01_1", 3},
        {"ImN_S01_1", {6}, "ImT_S01_1", 7},   {"ImN_S01_1", {7}, "ImT_S01_1", 8},
        {"ImN_S01_1", {9}, "ImN_S01_1", 12},  {"ImN_S01_1", {11}, "ImN_S01_1", 13},
        {"ImN_S01_1", {14}, "ImN_S01_1", 16}, {"ImN_S01_1", {15}, "ImN_S01_1", 14},
        {"ImN_S01_1", {16}, "ImN_S01_1", 24}, {"ImN_S01_1", {19}, "ImT_S01_1", 14},
        {"ImN_S01_1", {21}, "ImT_S01_1", 15}, {"ImN_S01_1", {22}, "ImT_S01_1", 16},
        {"ImN_S01_1", {23}, "ImN_S01_1", 15}, {"ImN_S01_1", {1, 2, 4, 8, 10, 18, 20}, "", -1},
        {"ImT_S01_2", {0}, "ImN_S01_2", 0},   {"ImT_S01_2", {1}, "ImN_S01_2", 3},
        {"ImT_S01_2", {2}, "ImN_S01_2", 14},  {"ImT_S01_2", {3}, "ImN_S01_2", 17},
        {"ImT_S01_2", {4}, "ImN_S01_2", 28},  {"ImT_S01_2", {5}, "ImN_S01_2", 31},
        {"ImN_S01_2", {2}, "ImT_S01_2", 1},   {"ImN_S01_2", {11}, "ImT_S01_2", 2},
        {"ImN_S01_2", {16}, "ImT_S01_2", 3},  {"ImN_S01_2", {25}, "ImT_S01_2", 4},
        {"ImN_S01_2", {30}, "ImT_S01_2", 5},  {"ImN_S01_2", {42}, "ImN_S01_2", 48},
        {"ImN_S01_2", {47}, "MenuButton", 2}, {"ImN_S01_2", {45}, "ImN_S01_2", 42},
        {"ImN_S01_2", {0, 12, 26, 40, 46, 48, 52}, "", -1},
        {"ImT_S01_3", {2}, "ImN_S01_3", 18},  {"ImN_S01_3", {1}, "ImN_S01_3", 13},
        {"ImN_S01_3", {2}, "ImN_S01_3", 23},  {"ImN_S01_3", {7}, "ImN_S01_3", 24},
        {"ImN_S01_3", {9}, "ImN_S01_3", 25},  {"ImN_S01_3", {10, 29}, "ImT_S01_3", 2},
        {"ImN_S01_3", {12, 25}, "MenuButton", 3}, {"ImN_S01_3", {13, 15}, "ImT_S01_3", 1},
        {"ImN_S01_3", {17}, "ImN_S01_3", 29}, {"ImN_S01_3", {18}, "ImN_S01_3", 20},
        {"ImN_S01_3", {20}, "ImN_S01_3", 31}, {"ImN_S01_3", {23}, "ImN_S01_3", 3},
        {"ImN_S01_3", {24}, "ImN_S01_3", 8},  {"ImN_S01_3", {28}, "ImN_S01_3", 11},
        {"ImN_S01_3", {0, 3, 14, 21}, "", -1},
        {"ImN_S01_4", {1}, "ImN_S01_4", 19},  {"ImN_S01_4", {5}, "ImN_S01_4", 20},
        {"ImN_S01_4", {6}, "ImN_S01_4", 8},   {"ImN_S01_4", {8}, "ImN_S01_4", 10},
        {"ImN_S01_4", {10, 18}, "MenuButton", 4}, {"ImN_S01_4", {13}, "ImN_S01_4", 21},
        {"ImN_S01_4", {19}, "ImN_S01_4", 3},  {"ImN_S01_4", {20}, "ImN_S01_4", 6},
        {"ImN_S01_4", {0, 3, 21}, "", -1},
        {"ImT_S01_5", {0}, "ImN_S01_5", 8},   {"ImT_S01_5", {1}, "ImN_S01_5", 16},
        {"ImT_S01_5", {2}, "MenuButton", 5},  {"ImN_S01_5", {1}, "ImN_S01_5", 4},
        {"ImN_S01_5", {4}, "ImN_S01_5", 6},   {"ImN_S01_5", {6}, "ImT_S01_5", 0},
        {"ImN_S01_5", {9}, "ImN_S01_5", 12},  {"ImN_S01_5", {12}, "ImN_S01_5", 19},
        {"ImN_S01_5", {19}, "ImN_S01_5", 21}, {"ImN_S01_5", {21}, "ImT_S01_5", 2},
        {"ImN_S01_5", {0, 7, 15}, "", -1},    {"ImN_S01_6", {0, 9, 13}, "", -1},
    };
    for (const Move &m : moves)
        for (int i : m.indexes) {
            QWidget *from = f->binder().widget({U(m.from), i});
            ASSERT_NE(from, nullptr) << m.from << i;
            from->setFocus();
            test::PressEnter(from);
            QWidget *expected = U(m.to) == u"MenuButton" ? static_cast<QWidget *>(f->MenuButton[size_t(m.toIndex)])
                                : m.toIndex < 0 ? f->binder().widget({U(m.from), i + 1})
                                                : f->binder().widget({U(m.to), m.toIndex});
            EXPECT_EQ(QApplication::focusWidget(), expected) << m.from << "(" << i << ")";
        }
    f->close();
}

// Leaving a number input, or Enter in it, recomputes the card; the space key on a slash tick zeroes ⑦ of the
// ticked slots.
TEST_F(SI_S01Test, LeavingAnInputRecomputesAndTheSpaceKeyTicksTheSlash) {
    SI_S01 *f = open({U("SI_MENU1")});
    QCoreApplication::processEvents();
    const char *arrays[] = {"ImN_S01_1", "ImN_S01_2", "ImN_S01_3", "ImN_S01_4", "ImN_S01_5", "ImN_S01_6"};
    for (int s = 0; s < 6; ++s) {
        for (bool enter : {false, true}) {
            // 躯体 60 % and 仕上 30 % leave 10 % for 設備, set past the change rules.
            f->card().set({U("ImN_S01_4"), 1}, 60.0);
            f->card().set({U("ImN_S01_4"), 19}, 30.0);
            f->card().set({U("ImN_S01_4"), 2}, 0.0);
            QWidget *w = f->binder().widget({U(arrays[s]), 7});
            w->setFocus();
            if (enter)
                test::PressEnter(w);
            else
                in(f, "ImT_S01_6", 0)->setFocus();
            EXPECT_EQ(f->card().number("ImN_S01_4", 2), 10) << arrays[s] << (enter ? " Enter" : " left");
        }
    }
    f->card().set({U("ImN_S01_2"), 18}, 5000.0); // slot b's rent
    f->card().set({U("ImN_S01_2"), 24}, 95.0); // ⑦ of slot b
    f->card().set({U("ImN_S01_2"), 10}, 90.0);
    auto *tick = qobject_cast<QCheckBox *>(f->binder().widget({U("SSCheck_S01_2"), 1}));
    ASSERT_NE(tick, nullptr);
    tick->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, U(" "));
    QCoreApplication::sendEvent(tick, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, U(" "));
    QCoreApplication::sendEvent(tick, &release);
    EXPECT_TRUE(tick->isChecked());
    EXPECT_EQ(f->card().number("ImN_S01_2", 24), 0);
    EXPECT_EQ(f->card().number("ImN_S01_2", 10), 90) << "an unticked slot keeps ⑦";
    closeUnsaved(f);
}

// A number input takes no more decimals than its format shows.
TEST_F(SI_S01Test, NumberInputsTakeTheDecimalsOfTheirFormat) {
    SI_S01 *f = open({U("SI_MENU1")});
    QCoreApplication::processEvents();
    const std::tuple<const char *, int, const char *, double, const char *> cases[] = {
        {"ImN_S01_1", 7, "123.456", 123.45, "123.45"},      // #####0.00
        {"ImN_S01_1", 18, "12.345", 12.3, "12.3"},          // ##0.0
        {"ImN_S01_1", 15, "200.5", 2005, "2005"},           // ####: no decimals
        {"ImN_S01_4", 10, "1.2345", 1.23, "1.23"},          // #0.00
        {"ImN_S01_3", 13, "1234567", 1234567, "1,234,567"}, // thousands
        {"ImNumber1", 0, "35.123456789", 35.1234567, "35.1234567"},
    };
    for (const auto &[array, index, typed, value, shown] : cases) {
        QLineEdit *e = in(f, array, index);
        e->setFocus();
        test::TypeInto(e, U(typed));
        in(f, "ImT_S01_6", 0)->setFocus();
        EXPECT_DOUBLE_EQ(f->card().number(U(array), index), value) << array << index;
        EXPECT_EQ(e->text(), U(shown)) << array << index;
    }
    // A value with more decimals than its format (a stored or computed one) still lets Enter move on, and keeps
    // its value.
    f->card().set({U("ImN_S01_3"), 3}, 1.23456);
    QLineEdit *rate = in(f, "ImN_S01_3", 3);
    rate->setFocus();
    test::PressEnter(rate);
    EXPECT_EQ(QApplication::focusWidget(), in(f, "ImN_S01_3", 4));
    EXPECT_DOUBLE_EQ(f->card().number("ImN_S01_3", 3), 1.23456);
    closeUnsaved(f);
}

// The warnings of the card computation show their messages.
TEST_F(SI_S01Test, WarningPanelsShowTheirMessages) {
    SI_S01 *f = openFromMenu();
    QCoreApplication::processEvents();
    const std::pair<const char *, int> panels[] = {
        {"MsgPanel_S01_1", 1}, {"MsgPanel_S01_1", 2}, {"MsgPanel_S01_1", 4}, {"SSPanel1_S01_2", 1},
        {"SSPanel1_S01_2", 2}, {"SSPanel1_S01_2", 3}, {"SSPanel1_S01_3", 0}, {"SSPanel1_S01_3", 1}};
    const char *messages[] = {"建築面積が基準建蔽率の範囲を超えています。",
                              "延床面積が基準、特例的容積率の範囲を超えています。",
                              "②床面積合計が基準容積率の範囲を超えています。",
                              "⑨試算実質賃料の範囲外",
                              "月額支払賃料が試算値の範囲外になりました。",
                              "未入力",
                              "有効率が100％超えています。",
                              "前画面にて、基準階の支払賃料確認！"};
    for (int k = 0; k < 2; ++k) {
        for (size_t i = 0; i < std::size(panels); ++i) {
            auto *label = qobject_cast<QLabel *>(f->binder().widget({U(panels[i].first), panels[i].second}));
            ASSERT_NE(label, nullptr) << panels[i].first << panels[i].second;
            EXPECT_EQ(label->text(), U(messages[i])) << panels[i].first << panels[i].second;
        }
        // A cleared card keeps them.
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("画面をクリアしても良いですか？"));
        run(f, "ID_クリア");
    }
    // 基準建蔽率 60 % of 100 ㎡ allows 60 ㎡ of building area.
    test::TypeInto(in(f, "ImN_S01_1", 14), U("60"));
    test::TypeInto(in(f, "ImN_S01_1", 17), U("100"));
    test::TypeInto(in(f, "ImN_S01_1", 7), U("70"));
    in(f, "ImT_S01_1", 15)->setFocus();
    EXPECT_TRUE(f->card().visible({U("MsgPanel_S01_1"), 1}));
    closeUnsaved(f);
}

} // namespace si_s01_test
} // namespace doza
