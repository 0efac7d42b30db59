#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QScrollArea>
#include <QSplitter>
#include <QToolBar>
#include <gtest/gtest.h>

#include "shell/AppContext.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "app/ui/Screens.h"
#include "cases/CaseCardStore.h"
#include "cases/TransactionCard.h"
#include "cases/transaction/CardFormFixture.h"
#include "cases/transaction/TransactionCaseList.h"
#include "cases/transaction/ui/SI_T01.h"
#include "cases/ui/CaseMapCallers.h"
#include "maps/MapCaller.h"
#include "support/MapHandBack.h"
#include "cases/calc/JitenPeriod.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "settings/ui/frmListBox.h"
#include "common/IniFiles.h"
#include "settings/DefaultInfo.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"
#include "storage/TransactionCaseDb.h"
#include "support/DialogToolCheck.h"
#include "support/ListCover.h"
#include "support/InputPlaces.h"
#include "support/EraMasterFile.h"
#include "settings/MasterListSupport.h"
#include "controls/ListPlacement.h"
#include "controls/Twips.h"
#include "storage/MasterDbs.h"
#include "support/TestEnv.h"
#include "support/WidgetKeys.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace si_t01_test {

const CaseKey kA1{QStringLiteral("Ａ"), 1}, kA2{QStringLiteral("Ａ"), 2}, kB1{QStringLiteral("Ｂ"), 1};

class SI_T01Test : public test::CardFormFixture {
protected:
    void SetUp() override {
        CardFormFixture::SetUp();
        standInMenu();
    }
    // Closing without a caller goes to the main menu; this stand-in only counts its openings.
    void standInMenu() {
        RegisterFormFactory(QStringLiteral("SI_MENU1"), [this] {
            ++menuShown;
            return new QWidget;
        });
    }

    void store(const CaseKey &key, const QString &place) {
        CardBuffer card;
        ClearTransactionCard(card);
        card.setText("ImT_T01_1", 6, place);
        card.setText("ImT_T01_1", 2, U("事例") + place);
        ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), key, card), CaseSaveResult::Saved);
    }

    // Opens the card as the main menu's row does: its key emptied, the menu as the caller.
    SI_T01 *openFromMenu() {
        const MenuCommand *row = FindMenuButton(4);
        ResetMenuKey(*row);
        auto *form = new SI_T01;
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->Disp(MenuOpenRequest(*row).args);
        return form;
    }
    // Opens the card on a case, as a case slot hands it over.
    SI_T01 *openOn(const CaseKey &key) {
        ScreenKeys(QStringLiteral("SI_T01")) = {{U("管理１"), key.kanri1}, {U("管理２"), key.kanri2}};
        auto *form = new SI_T01;
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->Disp({QString()});
        return form;
    }

    static void type(QLineEdit *e, const QString &text) {
        ASSERT_NE(e, nullptr);
        test::TypeInto(e, text);
    }
    static void typeKey(SI_T01 *f, const CaseKey &key) {
        type(f->input("ImT_T01_1", 0), key.kanri1);
        type(f->input("ImN_T01_1", 0), QString::number(key.kanri2));
    }
    static void run(SI_T01 *f, const char *id) { f->tool(U(id))->trigger(); }
    static QString shown(SI_T01 *f, const char *array, int index) { return f->input(U(array), index)->text(); }

    int menuShown = 0;
};

TEST_F(SI_T01Test, TheMenuRowOpensAnEmptyCardAndCreatesTheDatabase) {
    SetScreenCheck([](const QString &name) { return HasFormFactory(name); });
    RegisterScreens();
    standInMenu();
    EXPECT_TRUE(MenuCommandAvailable(*FindMenuButton(4)));

    SI_T01 *f = openFromMenu();
    EXPECT_TRUE(QFile::exists(dbPath));
    EXPECT_TRUE(shown(f, "ImT_T01_1", 0).isEmpty());
    EXPECT_TRUE(shown(f, "ImT_T01_1", 6).isEmpty());
    EXPECT_EQ(shown(f, "ImN_T01_4", 4), U("100")); // the cleared card's 時点修正
    EXPECT_TRUE(f->PanLeft->isHidden());
    EXPECT_EQ(f->listGrid()->MaxRows(), 0);
    EXPECT_EQ(f->currentTab(), 0);
    EXPECT_TRUE(f->windowTitle().startsWith(U("取引事例マスタ（宅地、宅地見込地） [")));
    EXPECT_FALSE(f->tool(U("ID_地図表示"))->isEnabled());
    // 印刷 opens the card print dialog, where the program has it.
    EXPECT_EQ(f->tool(U("ID_印刷"))->isEnabled(), ScreenAvailable(U("Qv_SI_T01_P01")));
    // Every input of the item table has its widget on the form.
    for (const TransactionCardItem &item : TransactionCardItems())
        EXPECT_NE(f->input(U(item.array), item.index), nullptr) << item.array << item.index;
    // The factor grids head all five columns (no column letters).
    for (const char *grid : {"vaSpread_T01_4", "vaSpread_T01_5"}) {
        auto *view = f->findChild<SpreadWidget *>(U(grid));
        ASSERT_NE(view, nullptr) << grid;
        QStringList heads;
        for (int c = 1; c <= 5; ++c)
            heads << view->grid()->ColHeaderText(c);
        EXPECT_EQ(heads, QStringList({U("条件"), U("ｺｰﾄﾞ"), U("内　　容"), U("その他を選択した時の内容"), U("率")}))
            << grid;
    }
    f->close();
    EXPECT_EQ(menuShown, 1);
}

// A number input stands on the row of the text input it belongs to: the key's number, the era's year, the
// parts of a date, the numbers of a nearby point.
TEST_F(SI_T01Test, NumberPartsStandWithTheirInputs) {
    SI_T01 *f = openFromMenu();
    f->resize(1280, 900);
    f->show();
    const auto in = [f](const char *array, int index) -> QWidget * { return f->input(U(array), index); };
    const char *T1 = "ImT_T01_1";
    const char *N1 = "ImN_T01_1";
    const std::vector<std::vector<QWidget *>> rows = {
        {in(T1, 0), in(N1, 0)},
        {in(T1, 1), in(N1, 1)},
        {in(T1, 2), in(N1, 4)},
        {in(T1, 5), in(N1, 5), in(N1, 6), in(N1, 7)},
        {in(T1, 16), in(N1, 18), in(N1, 19)},
        {in(T1, 29), in(N1, 28), in(N1, 29), in(N1, 30), in(N1, 31)},
        {in(T1, 42), in(N1, 41), in(N1, 42)},
    };
    for (const auto &row : rows)
        EXPECT_EQ(test::OffTheRowOf(f, row), "") << row.front()->objectName().toStdString();
    f->close();
}

// A code typed with the input method on comes as full-width digits: left by Tab or a click it is the card's
// value, as when typed with it off and left by Enter.
TEST_F(SI_T01Test, ACodeTypedFullWidthAndLeftByTabIsTaken) {
    makeDb();
    store(kA1, U("一丁目"));
    SI_T01 *f = openOn(kA1);
    f->show();
    const struct {
        int index;
        const char *typed;
        double value;
    } cases[] = {{2, "１３", 13}, {3, "１０１", 101}, {28, "１", 1}};
    for (const auto &c : cases) {
        QLineEdit *e = f->input("ImN_T01_1", c.index);
        ASSERT_NE(e, nullptr);
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(e, &in);
        test::CommitInto(e, U(c.typed));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(e, &out);
        EXPECT_EQ(f->card().number(U("ImN_T01_1"), c.index), c.value) << c.typed;
        EXPECT_EQ(e->text().toStdString(), QString::number(c.value).toStdString()) << c.typed;
    }
    f->close();
}

TEST_F(SI_T01Test, EditsAreSavedBeforeTheNextCaseAndOnClosing) {
    makeDb();
    store(kA1, U("一丁目"));
    store(kA2, U("二丁目"));
    SI_T01 *f = openOn(kA1);
    EXPECT_EQ(shown(f, "ImT_T01_1", 6), U("一丁目"));
    EXPECT_TRUE(f->findChild<QLabel *>(U("LabelTop"))->text().startsWith(U("Ａ－1\n  ( 事例一丁目－ )")));

    type(f->input("ImT_T01_1", 6), U("一丁目改"));
    type(f->input("ImN_T01_1", 11), U("12345678"));
    f->SSOption_T01_1[1]->click(); // 実測
    f->factorGrid(4)->SetTextFromUser(1, 2, U("画地"));
    f->factorGrid(4)->SetTextFromUser(5, 2, U("-3"));
    run(f, "ID_次の事例");
    EXPECT_EQ(shown(f, "ImT_T01_1", 6), U("二丁目"));
    EXPECT_EQ(f->factorGrid(4)->GetText(1, 2), QString()); // the next case's own grid

    const CardBuffer a1 = stored(kA1);
    EXPECT_EQ(a1.text("ImT_T01_1", 6), U("一丁目改"));
    EXPECT_EQ(a1.number("ImN_T01_1", 11), 12345678);
    EXPECT_EQ(a1.number("SSOption_T01_1", 1), 1);
    EXPECT_EQ(a1.cell("vaSpread_T01_4", 1, 2), U("画地"));
    EXPECT_EQ(CellNumber(a1.cell("vaSpread_T01_4", 5, 2)), -3);

    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("最後のデータです。"));
        run(f, "ID_次の事例");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(shown(f, "ImT_T01_1", 6), U("二丁目"));
    run(f, "ID_前の事例");
    EXPECT_EQ(shown(f, "ImT_T01_1", 6), U("一丁目改"));
    EXPECT_TRUE(f->SSOption_T01_1[1]->isChecked());
    EXPECT_EQ(f->factorGrid(4)->GetText(1, 2), U("画地"));

    type(f->input("ImT_T01_1", 7), U("住居"));
    f->close();
    EXPECT_EQ(stored(kA1).text("ImT_T01_1", 7), U("住居"));
    EXPECT_TRUE(transactionCardSession().current.IsEmpty());
    EXPECT_EQ(menuShown, 1);
}

// The map hands row 1's position into the open card as unsaved input and ticks 確定フラグ.
TEST_F(SI_T01Test, TheMapHandsRow1sPositionIntoTheCard) {
    makeDb();
    CardBuffer card;
    ClearTransactionCard(card);
    ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), kA1, card), CaseSaveResult::Saved);
    RegisterCaseMapCallers();
    SI_T01 *f = openOn(kA1);
    ASSERT_FALSE(f->SSCheck_T01_3->isChecked());
    test::HandRow1Back(U("SI_T01"), U("35.123456789"), U("139.5"));
    EXPECT_EQ(f->card().number(U("ImN_T01_3"), 25), 35.123456789);
    EXPECT_EQ(f->card().number(U("ImN_T01_3"), 24), 139.5);
    EXPECT_TRUE(f->SSCheck_T01_3->isChecked());
    EXPECT_EQ(stored(kA1).number("ImN_T01_3", 25), 0); // stored only by the card's own save
    f->close();
    ResetMapCallers();
}

// 地図表示 stores the card, then opens the map for this card with no case kind, waiting for it.
TEST_F(SI_T01Test, TheMapButtonSavesAndOpensTheMapForThisCard) {
    makeDb();
    CardBuffer placed;
    ClearTransactionCard(placed);
    placed.setNumber("ImN_T01_3", 24, 139.7);
    placed.setNumber("ImN_T01_3", 25, 35.6);
    ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), kA1, placed), CaseSaveResult::Saved);
    appContext().gszMapSwitch = U("On");
    const ScreenCheck oldCheck = SetScreenCheck([](const QString &s) { return s == U("FrmMapDisp"); });
    QList<ScreenOpenRequest> opened;
    QString storedWhenOpened;
    const ScreenOpener oldOpener = SetScreenOpener([&](const ScreenOpenRequest &r) {
        opened << r;
        storedWhenOpened = stored(kA1).text("ImT_T01_1", 6);
        return true;
    });

    SI_T01 *f = openOn(kA1);
    ASSERT_TRUE(f->CSCmd_T01_1_8->isEnabled());
    type(f->input("ImT_T01_1", 6), U("三丁目"));
    f->CSCmd_T01_1_8->click();
    run(f, "ID_地図表示");

    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].screen, U("FrmMapDisp"));
    EXPECT_EQ(opened[0].args.value(0).value<QObject *>(), f);
    EXPECT_EQ(opened[0].args.value(1).toInt(), 0);
    EXPECT_TRUE(opened[0].modal);
    EXPECT_EQ(storedWhenOpened, U("三丁目"));
    f->close();
    SetScreenOpener(oldOpener);
    SetScreenCheck(oldCheck);
    appContext().gszMapSwitch.clear();
}

TEST_F(SI_T01Test, TheRestoreToolsOpenTheirRestoreScreenOnAnEmptyCard) {
    const auto &cases = test::kRestoreToolCases;
    // Without the restore screens the tools stay grey.
    const ScreenCheck oldCheck = SetScreenCheck([](const QString &) { return false; });
    SI_T01 *f = openFromMenu();
    for (const auto &c : cases)
        EXPECT_FALSE(f->tool(U(c.id))->isEnabled()) << c.id;
    f->close();

    SetScreenCheck([](const QString &s) { return s.startsWith(U("SI_TXT_REST")); });
    struct Opened {
        QString screen;
        int mode;
        int caseFormat;
        QString caller;
    };
    QList<Opened> opened;
    const ScreenOpener oldOpener = SetScreenOpener([&](const ScreenOpenRequest &r) {
        EXPECT_TRUE(r.modal);
        opened << Opened{r.screen, r.args.value(0).toInt(), caseStore().giCaseFileFormat, gszCallerName()};
        return true;
    });
    f = openFromMenu();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        opened.clear();
        ASSERT_TRUE(f->tool(U(c.id))->isEnabled());
        run(f, c.id);
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened[0].screen, U(c.screen));
        EXPECT_EQ(opened[0].mode, c.mode);
        EXPECT_EQ(opened[0].caseFormat, c.caseFileFormat);
        EXPECT_EQ(opened[0].caller, U("SI_T01"));
        EXPECT_EQ(caseStore().giCaseFileFormat, 0);
    }
    f->close();
    SetScreenOpener(oldOpener);
    SetScreenCheck(oldCheck);
}

// Saving from a correction page gives the focus to the key: its page comes into view, and the key's list opens
// beside it, not over the toolbar.
TEST_F(SI_T01Test, SavingFromALaterPageShowsTheKeyItFocuses) {
    makeDb();
    store(kA1, U("一丁目"));
    SI_T01 *f = openOn(kA1);
    f->resize(1280, 900);
    f->show();
    QApplication::setActiveWindow(f);
    f->SelectTab(3);
    QApplication::processEvents();
    run(f, "ID_保存");
    QApplication::processEvents();
    QLineEdit *key = f->input("ImT_T01_1", 0);
    ASSERT_EQ(QApplication::focusWidget(), key);
    QWidget *view = f->SSScrollMain->viewport();
    const QRect shownKey(key->mapTo(view, QPoint(0, 0)), key->size());
    EXPECT_TRUE(view->rect().contains(shownKey));
    if (f->listBox()->isVisible())
        for (QToolBar *bar : f->findChildren<QToolBar *>())
            if (bar->isVisible())
                EXPECT_FALSE(f->listBox()->frameGeometry().intersects(
                    QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size())));
    f->close();
}

// On the dense card a list stands next to its input, touching it, sized to its few rows, off its input and off
// the input the user goes on to: covering another input there rather than take free room far off, where it
// would not be read as the input's list (the era list of 調査年月日, the 分科会 list).
TEST_F(SI_T01Test, PickListsKeepClearOfTheCardsInputs) {
    folders().gszCaseMasterPath = path("MASTER");
    QDir().mkpath(path("MASTER"));
    ASSERT_TRUE(test::WriteEraMasterFile(path("MASTER/MST_001.MDB")));
    {
        Database db;
        Create_MasterDB(1, 16, path("MASTER/MST_005_00.MDB"), db);
        test::InsertRows(path("MASTER/MST_005_00.MDB"), U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"),
                         {{1.0, 1.0, U("第一分科会")}, {2.0, 2.0, U("第二分科会")}});
    }
    SI_T01 *f = openFromMenu();
    f->setGeometry(0, 0, 1280, 1000);
    f->show();
    QApplication::setActiveWindow(f);
    QApplication::processEvents();
    for (int index : {5, 4}) {
        SCOPED_TRACE(index);
        QLineEdit *e = f->input("ImT_T01_1", index);
        e->setFocus();
        QApplication::processEvents();
        QApplication::processEvents();
        ASSERT_TRUE(f->listBox()->isVisible());
        EXPECT_GT(f->listBox()->ListCount(), 0);
        const QRect list = f->listBox()->frameGeometry();
        const QRect at(e->mapToGlobal(QPoint(0, 0)), e->size());
        EXPECT_FALSE(list.intersects(at));
        EXPECT_LE(std::max({0, at.left() - list.right() - 1, list.left() - at.right() - 1}), 6);
        EXPECT_LE(std::max({0, at.top() - list.bottom() - 1, list.top() - at.bottom() - 1}), 6);
        const QList<InputPlace> inputs = VisibleInputs(f, f->listBox());
        if (const QWidget *next = NextInput(e, inputs))
            for (const InputPlace &i : inputs)
                if (i.control == next)
                    EXPECT_FALSE(list.intersects(i.place)) << "over the next input";
        // No taller than its two rows need.
        EXPECT_LT(f->listBox()->height(), TwipsToPixels(3240));
    }
    f->close();
}

// The era lists of the card (価格年, 取引時点, 契約日, 時点修正用日付), each opened by the focus as the user comes to
// its input, stand beside their input, not in a far corner of the window, and cover no other input of the card,
// at 1280×1024 and at 1024×768.
TEST_F(SI_T01Test, EraListsStandBesideTheirInputCoveringNoOther) {
    folders().gszCaseMasterPath = path("MASTER");
    QDir().mkpath(path("MASTER"));
    ASSERT_TRUE(test::WriteEraMasterFile(path("MASTER/MST_001.MDB"), true));
    for (const QSize screen : {QSize(1280, 1024), QSize(1024, 768)}) {
        SI_T01 *f = openFromMenu();
        f->setGeometry(QRect(QPoint(0, 0), screen - QSize(0, 60)));
        f->show();
        QApplication::setActiveWindow(f);
        QApplication::processEvents();
        for (int index : {1, 20, 41, 51}) {
            SCOPED_TRACE(testing::Message() << "era " << index << " at " << screen.width());
            QLineEdit *e = f->input("ImT_T01_1", index);
            if (!e->isVisibleTo(f))
                continue;
            e->setFocus();
            QApplication::processEvents();
            QApplication::processEvents();
            ASSERT_TRUE(f->listBox()->isVisible());
            test::ExpectNoClickTakenOverCovered(f->listBox()->List1(), f->listBox(), e);
            const QRect list = f->listBox()->frameGeometry();
            const QRect at(e->mapToGlobal(QPoint(0, 0)), e->size());
            const int dx = std::max({0, at.left() - list.right(), list.left() - at.right()});
            const int dy = std::max({0, at.top() - list.bottom(), list.top() - at.bottom()});
            EXPECT_LE(dx, 2 * list.width());
            EXPECT_LE(dy, 3 * at.height());
            f->ZpfListBoxHide();
        }
        f->close();
        QApplication::processEvents();
    }
}

TEST_F(SI_T01Test, AnUnknownKeyIsAnsweredThroughTheQuestion) {
    makeDb();
    store(kA1, U("一丁目"));
    SI_T01 *f = openOn(kA1);
    const CaseKey kNew{U("Ｎ"), 5};
    {
        // Cancel: the old key comes back on the card with its content.
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("Ｎ－5のデータは存在しません！"));
        typeKey(f, kNew);
        run(f, "ID_保存");
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(shown(f, "ImT_T01_1", 0), U("Ａ"));
        EXPECT_EQ(shown(f, "ImN_T01_1", 0), U("1"));
        EXPECT_EQ(shown(f, "ImT_T01_1", 6), U("一丁目"));
    }
    {
        // No: an empty card under the new key.
        MsgBoxResponder boxes;
        boxes.answer(vbNo);
        typeKey(f, kNew);
        run(f, "ID_保存");
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(shown(f, "ImT_T01_1", 0), U("Ｎ"));
        EXPECT_TRUE(shown(f, "ImT_T01_1", 6).isEmpty());
    }
    const CaseKey kCopy{U("Ｎ"), 6};
    {
        // Yes, from a shown case: its content stays, without the case number; the close stores it under the new key.
        MsgBoxResponder boxes;
        typeKey(f, kA1);
        run(f, "ID_保存");
        boxes.answer(vbYes);
        typeKey(f, kCopy);
        run(f, "ID_保存");
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(shown(f, "ImT_T01_1", 6), U("一丁目"));
        EXPECT_TRUE(shown(f, "ImT_T01_1", 2).isEmpty());
    }
    f->close();
    EXPECT_TRUE(exists(kNew));
    const CardBuffer copy = stored(kCopy);
    EXPECT_EQ(copy.text("ImT_T01_1", 6), U("一丁目"));
    EXPECT_EQ(copy.text("ImT_T01_1", 2), QString());
    EXPECT_EQ(stored(kA1).text("ImT_T01_1", 2), U("事例一丁目"));
}

TEST_F(SI_T01Test, StepsWithoutAListFollowTheTableOrder) {
    makeDb();
    SI_T01 *f = openFromMenu();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("対象データが存在しません。"));
        run(f, "ID_次の事例");
        EXPECT_TRUE(boxes.allAnswered());
    }
    store(kA1, U("一"));
    store(kA2, U("二"));
    store(kB1, U("三"));
    // A typed key that is not stored: next goes to the last case, previous to the first.
    struct Step {
        const char *tool;
        const char *place;
    };
    for (const Step &s : {Step{"ID_次の事例", "三"}, Step{"ID_前の事例", "一"}}) {
        SCOPED_TRACE(s.tool);
        typeKey(f, {U("Ｍ"), 9});
        run(f, s.tool);
        EXPECT_EQ(shown(f, "ImT_T01_1", 6), U(s.place));
    }
    // No case was typed over by the steps.
    EXPECT_EQ(stored(kB1).text("ImT_T01_1", 6), U("三"));
}

// Enter in 管理２ shows the case of the key typed, then goes on to the era of 価格年.
TEST_F(SI_T01Test, EnterInTheKeyNumberLoadsTheCaseTyped) {
    makeDb();
    store(kA1, U("一丁目"));
    standInMenu();
    SI_T01 *f = openFromMenu();
    QApplication::setActiveWindow(f);
    type(f->input("ImT_T01_1", 0), kA1.kanri1);
    type(f->input("ImN_T01_1", 0), QString::number(kA1.kanri2));
    test::PressEnter(f->input("ImN_T01_1", 0));
    EXPECT_EQ(shown(f, "ImT_T01_1", 6), U("一丁目"));
    EXPECT_EQ(QApplication::focusWidget(), f->input("ImT_T01_1", 1));
}

TEST_F(SI_T01Test, TheKeyCallListsTheCasesOfTheKeyAndMovesThroughThem) {
    makeDb();
    store(kA1, U("一"));
    store(kA2, U("二"));
    store(kB1, U("三"));
    SI_T01 *f = openFromMenu();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("管理番号を指定してください！"));
        f->CSCmd_T01_1_7->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    type(f->input("ImT_T01_1", 0), U("Ａ"));
    type(f->input("ImN_T01_1", 0), U("2"));
    f->showNormal();
    f->resize(1280, 1000);
    f->CSCmd_T01_1_7->click();
    GridModel *list = f->listGrid();
    ASSERT_EQ(list->MaxRows(), 2);
    EXPECT_FALSE(f->PanLeft->isHidden());
    // The pane opens wide enough for the key and the case number.
    EXPECT_GE(f->Spt->sizes()[0], f->Spd->columnViewportPosition(5) + f->Spd->columnWidth(5));
    EXPECT_EQ(list->GetText(2, 1), U("Ａ"));
    EXPECT_EQ(list->GetText(5, 2), U("事例二"));
    EXPECT_EQ(list->ActiveRow(), 2); // the shown case's row
    EXPECT_EQ(shown(f, "ImT_T01_1", 6), U("二"));

    type(f->input("ImT_T01_1", 6), U("二改"));
    run(f, "ID_前の事例");
    EXPECT_EQ(shown(f, "ImT_T01_1", 6), U("一"));
    EXPECT_EQ(stored(kA2).text("ImT_T01_1", 6), U("二改"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("最初のデータです。"));
        run(f, "ID_前の事例");
        EXPECT_TRUE(boxes.allAnswered());
    }
    // A refill whose list does not hold the typed key leaves the card as it is.
    type(f->input("ImT_T01_1", 0), U("Ｂ"));
    f->PanSearchDisp[2]->click();
    EXPECT_EQ(shown(f, "ImT_T01_1", 6), U("一"));
    // 一覧開放 empties the list and hides the pane with both list tools.
    ASSERT_TRUE(f->tool(U("ID_一覧非表示"))->isVisible());
    f->PanSearchDisp[3]->click();
    EXPECT_EQ(list->MaxRows(), 0);
    EXPECT_TRUE(f->PanLeft->isHidden());
    EXPECT_FALSE(f->tool(U("ID_一覧表示"))->isVisible());
    EXPECT_FALSE(f->tool(U("ID_一覧非表示"))->isVisible());
}

TEST_F(SI_T01Test, LatestDisplayRepeatsTheDataListsSearch) {
    makeDb();
    store(kA1, U("一"));
    store(kA2, U("一"));
    store(kB1, U("三"));
    SI_T01 *f = openFromMenu();
    type(f->input("ImT_T01_1", 0), U("Ｂ"));
    f->CSCmd_T01_1_7->click();
    ASSERT_EQ(f->listGrid()->MaxRows(), 1);
    WriteIni(U("取引宅地_検索"), U("検索方法"), QString(), U("5")); // cases with the same 所在及び地番
    f->PanSearchDisp[2]->click();
    ASSERT_EQ(f->listGrid()->MaxRows(), 2);
    EXPECT_EQ(TransactionListRowKey(*f->listGrid(), 2), kA2);
    EXPECT_EQ(shown(f, "ImT_T01_1", 6), QString()); // the shown key is not listed: the card stays
}

TEST_F(SI_T01Test, ClearEmptiesTheCardWithoutSaving) {
    makeDb();
    store(kA1, U("一"));
    SI_T01 *f = openOn(kA1);
    type(f->input("ImT_T01_1", 6), U("消える"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("画面をクリアしても良いですか？"));
        run(f, "ID_クリア");
    }
    EXPECT_EQ(shown(f, "ImT_T01_1", 6), U("消える"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("画面をクリアしても良いですか？"));
        run(f, "ID_クリア");
    }
    EXPECT_TRUE(shown(f, "ImT_T01_1", 0).isEmpty());
    EXPECT_TRUE(shown(f, "ImT_T01_1", 6).isEmpty());
    f->close();
    EXPECT_EQ(stored(kA1).text("ImT_T01_1", 6), U("一"));
}

TEST_F(SI_T01Test, ReadingsConvertedInTheLocationAndLotNumberGoToTheKana) {
    makeDb();
    {
        CardBuffer card;
        ClearTransactionCard(card);
        card.setText("ImT_T01_1", 6, U("ｱｵﾊﾞ"));
        card.setText("ImT_T01_1", 45, U("ﾃｶﾞｷ")); // a reading stored before: kept, the new ones come after it
        ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), kA1, card), CaseSaveResult::Saved);
    }
    SI_T01 *f = openOn(kA1);
    // The input method's pre-edit kana, then the text it commits.
    auto convert = [](QLineEdit *e, const QString &reading, const QString &text) {
        QInputMethodEvent typing(reading, {});
        QApplication::sendEvent(e, &typing);
        QInputMethodEvent converted(text, {});
        QApplication::sendEvent(e, &converted);
        test::CommitInto(e, text);
    };
    // Plain typing reports no reading.
    QLineEdit *place = f->input("ImT_T01_1", 6);
    place->end(false);
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, U("ﾏﾁ"));
    QApplication::sendEvent(place, &key);
    EXPECT_EQ(shown(f, "ImT_T01_1", 45), U("ﾃｶﾞｷ"));
    convert(f->input("ImT_T01_1", 6), U("せんだい"), U("仙台"));
    convert(f->input("ImT_T01_1", 36), U("ｲﾁ"), U("一"));
    convert(f->input("ImT_T01_1", 7), U("じゅうきょ"), U("住居")); // other inputs have no kana
    EXPECT_EQ(shown(f, "ImT_T01_1", 6), U("ｱｵﾊﾞﾏﾁ仙台"));
    EXPECT_EQ(f->card().text("ImT_T01_1", 45), U("ﾃｶﾞｷせんだいイチ"));
    EXPECT_EQ(shown(f, "ImT_T01_1", 45), U("ﾃｶﾞｷせんだいイチ"));
    f->close();
    EXPECT_EQ(stored(kA1).text("ImT_T01_1", 45), U("ﾃｶﾞｷせんだいイチ"));
}

TEST_F(SI_T01Test, ClosingKeepsThePanesAndReturnsToTheCaller) {
    makeDb();
    SI_T01 *f = openFromMenu();
    EXPECT_TRUE(f->PanPic->isHidden());
    f->chkZoom->setChecked(true);
    f->close();
    EXPECT_EQ(ReadIni(U("SI_T01"), U("PanPicWidth")), U("0"));
    EXPECT_EQ(ReadIni(U("SI_T01"), U("chkZoom")), U("1"));

    // The next opening keeps the picture pane hidden; a case slot's return goes to that screen, not the menu.
    menuContext().giReturnScreen = 21;
    f = openOn({});
    EXPECT_TRUE(f->PanPic->isHidden());
    EXPECT_TRUE(f->chkZoom->isChecked());
    f->tool(U("ID_図面パネル"))->trigger();
    EXPECT_FALSE(f->PanPic->isHidden());
    f->close();
    EXPECT_NE(ReadIni(U("SI_T01"), U("PanPicWidth")), U("0"));
    EXPECT_EQ(menuShown, 1);
}

TEST_F(SI_T01Test, ReactivationReloadsAStaleCardAndFollowsTheSwitches) {
    makeDb();
    store(kA1, U("一"));
    SI_T01 *f = openOn(kA1);
    EXPECT_FALSE(f->input("ImT_T01_1", 2)->isEnabled()); // case numbers are locked without the admin switch
    EXPECT_TRUE(f->SSPanel_4_1->isHidden());
    EXPECT_FALSE(f->SSPanel_5_1->isHidden());

    // Another screen changed the case and marked the card stale: activation shows the stored case, unsaved.
    CardBuffer changed = stored(kA1);
    changed.setText("ImT_T01_1", 11, U("宅地見込地"));
    ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), kA1, changed), CaseSaveResult::Saved);
    transactionCardSession().cardState = 1;
    WriteIni(U("jireiNo"), U("Visble"), programFolder() + U("/QvSystemAdmin.ini"), U("1"));
    f->ZpfRe_Disp();
    EXPECT_EQ(transactionCardSession().cardState, 0);
    EXPECT_EQ(shown(f, "ImT_T01_1", 11), U("宅地見込地"));
    EXPECT_FALSE(f->SSPanel_4_1->isHidden());
    EXPECT_TRUE(f->SSPanel_5_1->isHidden());
    EXPECT_TRUE(f->input("ImT_T01_1", 2)->isEnabled());
    EXPECT_FALSE(f->input("ImN_T01_1", 4)->isReadOnly());
    // The case-number buttons come with the switch.
    for (const char *name : {"CSCmd_T01_1_5", "CSCmd_T01_1_6"}) {
        auto *button = f->findChild<QPushButton *>(U(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->isHidden()) << name;
    }
}

class SI_T01DisplayTest : public SI_T01Test {
protected:
    SI_T01 *open() { return openOn({}); }
    static bool red(SI_T01 *f, const char *array, int index) {
        return f->input(U(array), index)->styleSheet().contains(U("color: #ff0000"));
    }
};

// What the settings switch on the card: the kana of the location, the computed prices in red, the prefecture's
// comparison panel, the rounding notes and the viewing import tool.
TEST_F(SI_T01DisplayTest, TheSettingsShapeTheCard) {
    struct Case {
        int kana, landCalc, buildingCalc, vacant, autoRate, pref, byTable, intRound, storeMode;
    } cases[] = {
        {1, 1, 0, 0, 1, 9, 1, 1, 3},
        {2, 0, 3, 1, 0, 13, 1, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pref);
        gtSettings().CardKanaEdit = c.kana;
        gtSettings().UnitPriceCalc = c.landCalc;
        gtSettings().BuildingUnitPriceCalc = c.buildingCalc;
        gtSettings().CopyUnitPriceToVacant = c.vacant;
        gtSettings().SalesTimeRateAuto = c.autoRate;
        gtSettings().StandardizeByTable = c.byTable;
        gtSettings().StandardizeIntegerRound = c.intRound;
        defaultInfo().gaSetteiPrefCode[0] = c.pref;
        folders().giJireiStoreMode = c.storeMode;
        SI_T01 *f = open();
        f->show();
        EXPECT_EQ(f->input(U("ImT_T01_1"), 45)->isVisibleTo(f), c.kana == 1);
        EXPECT_EQ(red(f, "ImN_T01_1", 12), c.landCalc != 0);
        EXPECT_EQ(red(f, "ImN_T01_1", 15), c.buildingCalc != 0);
        EXPECT_EQ(red(f, "ImN_T01_1", 13), c.vacant != 0);
        EXPECT_EQ(red(f, "ImN_T01_4", 4), c.autoRate == 1 && c.pref == 9);
        EXPECT_EQ(red(f, "ImN_T01_4", 20), c.autoRate == 1 && c.pref == 9);
        EXPECT_EQ(red(f, "ImN_T01_5", 4), c.autoRate == 1);
        EXPECT_EQ(red(f, "ImN_T01_5", 20), c.autoRate == 1);
        EXPECT_EQ(f->SSPanel3->isVisibleTo(f), c.pref == 9 && c.byTable == 1);
        EXPECT_EQ(f->SSCmdHjn_T01_4->isVisibleTo(f), c.pref == 9 && c.byTable == 1);
        for (QLabel *l : f->Label_HYOUJUN)
            EXPECT_EQ(l->isVisibleTo(f), c.intRound == 1);
        EXPECT_EQ(f->lblJitenCalcMode[4]->text(), c.autoRate == 1 ? U("自動計算モード") : U("手入力モード"));
        EXPECT_EQ(f->tool(U("ID_閲覧情報取込"))->isVisible(), c.storeMode != 0);
        f->close();
    }
}

// A tab brings its page to the top of the area and takes the chosen colours, the others the plain ones.
TEST_F(SI_T01DisplayTest, ATabScrollsToItsPageAndTakesItsColours) {
    SI_T01 *f = open();
    f->resize(1280, 900);
    f->show();
    f->SelectTab(2);
    EXPECT_EQ(f->currentTab(), 2);
    auto tabs = f->findChildren<QPushButton *>(QRegularExpression(U("^MenuButton_")));
    ASSERT_EQ(tabs.size(), 5);
    for (QPushButton *b : tabs) {
        const bool chosen = b->objectName() == U("MenuButton_2");
        EXPECT_EQ(b->styleSheet().contains(U("background-color: #efb516")), chosen);
        EXPECT_EQ(b->styleSheet().contains(U("background-color: #e0e0e0")), !chosen);
    }
    EXPECT_EQ(f->SSScrollMain->verticalScrollBar()->value(), std::min(f->SSPanel_T01[2]->y(),
                                                                     f->SSScrollMain->verticalScrollBar()->maximum()));
    f->close();
}

// Without a recorded caller the return screen decides: 13 the sales-comparison screen, 4006 the adopted-case list
// enabled again, 21 nothing, else the menu.
TEST_F(SI_T01DisplayTest, ClosingReturnsByTheReturnScreen) {
    QStringList opened;
    const ScreenCheck oldCheck = SetScreenCheck([](const QString &) { return true; });
    const ScreenOpener oldOpener = SetScreenOpener([&](const ScreenOpenRequest &r) {
        opened << r.screen;
        return true;
    });
    for (int screen : {13, 4006, 21, 0}) {
        SCOPED_TRACE(screen);
        opened.clear();
        QWidget list;
        list.setEnabled(false);
        RegisterLoadedForm(&list, U("SI_OPT_007"));
        menuContext().giReturnScreen = screen;
        auto *form = new SI_T01;
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->Disp({});
        form->close();
        EXPECT_EQ(list.isEnabled(), screen == 4006);
        EXPECT_EQ(opened.contains(U("SI_05")), screen == 13);
        ForgetLoadedForm(&list);
    }
    SetScreenOpener(oldOpener);
    SetScreenCheck(oldCheck);
}


// With the setting that keeps the list off the card the filled pane opens folded behind 一覧表示; 一覧表示 opens it
// and 検索結果非表示 folds it again.
TEST_F(SI_T01DisplayTest, TheListPaneFollowsTheNoListSetting) {
    makeDb();
    store(kA1, U("一"));
    for (int noList : {1, 0}) {
        SCOPED_TRACE(noList);
        gtSettings().CardNoDataList = noList;
        SI_T01 *f = openFromMenu();
        f->showNormal();
        f->resize(1600, 1000);
        type(f->input("ImT_T01_1", 0), kA1.kanri1);
        f->CSCmd_T01_1_7->click();
        ASSERT_EQ(f->listGrid()->MaxRows(), 1);
        EXPECT_EQ(f->listGrid()->EditEnterAction(), 5); // Enter moves on to the next cell
        EXPECT_FALSE(f->PanLeft->isHidden());
        EXPECT_EQ(f->tool(U("ID_一覧表示"))->isVisible(), noList == 1);
        EXPECT_EQ(f->tool(U("ID_一覧非表示"))->isVisible(), noList == 0);
        EXPECT_EQ(f->Spt->sizes()[0] == 0, noList == 1);
        run(f, "ID_一覧表示");
        EXPECT_GT(f->Spt->sizes()[0], 0);
        EXPECT_FALSE(f->tool(U("ID_一覧表示"))->isVisible());
        EXPECT_TRUE(f->tool(U("ID_一覧非表示"))->isVisible());
        f->PanSearchDisp[1]->click();
        EXPECT_EQ(f->Spt->sizes()[0], 0);
        f->close();
    }
}

} // namespace si_t01_test
} // namespace doza

