#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <functional>
#include <gtest/gtest.h>

#include "cases/datalist/DataListOps.h"
#include "cases/datalist/DataListState.h"
#include "cases/points/PointCard.h"
#include "cases/points/PointEntryCommands.h"
#include "cases/points/PointFixture.h"
#include "cases/points/ui/SI_KJN.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/EraMaster.h"
#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "settings/ui/frmListBox.h"
#include "cases/ui/CaseMapCallers.h"
#include "maps/MapCaller.h"
#include "support/MapHandBack.h"
#include "platform/text/VbText.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "support/FakePointMap.h"
#include "support/LayoutCheck.h"
#include "controls/Twips.h"
#include "support/ListCover.h"
#include "support/WidgetKeys.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace si_kjn_test {

// A result list as the point layout fills it: 番号 (2), 番号１ (3), 番号２ (4), 番号№ (5).
void fillList(GridModel &g, const std::vector<PointKey> &keys) {
    g.SetMaxCols(7);
    g.SetMaxRows(int(keys.size()));
    for (int r = 1; r <= int(keys.size()); ++r) {
        const PointKey &k = keys[r - 1];
        g.SetText(2, r, k.bangou);
        g.SetText(3, r, QString::number(k.bangou1));
        g.SetText(4, r, QString::number(k.bangou2));
        g.SetText(5, r, QString::number(k.bangouNo));
    }
}

class SI_KJNTest : public test::PointFixture {
protected:
    void SetUp() override {
        PointFixture::SetUp();
        ResetSettings();
        ResetMenuContext();
        ResetScreenKeys();
        folders().gszLotCodePath = path("LOTCODE");
        folders().gszLotMasterPath = path("LOTMST");
        QDir().mkpath(path("LOTCODE"));
        QDir().mkpath(path("LOTMST"));
        titleInfo().prefectureNo = 13;
        // The code masters behind the key and the price point (a missing one is reported as the list opens).
        LotCode_SaveGrid(LotCodeCity, 13, {{U("101"), U("千代田区"), U(""), U("千代田"), U("千代田")}});
        LotCode_SaveGrid(LotCodeEra, 0, {{U("2018"), U("令和")}});
        RegisterFormFactory(U("SI_MENU1"), [this] {
            ++menuShown;
            return new QWidget;
        });
        SetScreenOpener([this](const ScreenOpenRequest &r) {
            opened.push_back(r);
            return true;
        });
        SetScreenCheck([this](const QString &screen) { return available.contains(screen); });
        RegisterSI_KJN();
    }
    void TearDown() override {
        UnloadAllForms();
        QCoreApplication::processEvents();
        SetScreenOpener(nullptr);
        SetScreenCheck(nullptr);
        ResetFormFactories();
        ResetScreenKeys();
        pickList().visibleList = nullptr;
        PointFixture::TearDown();
    }
    SI_KJN *open(const QString &kind, const QVariant &caller = U("SI_MENU1")) {
        auto *f = new SI_KJN;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Disp({caller, kind});
        QApplication::setActiveWindow(f);
        return f;
    }
    static void type(QLineEdit *e, const QString &text) { test::TypeInto(e, text); }
    static void enter(QWidget *w) { test::PressEnter(w); }
    // The data list over the 公示地 file, listing `keys`, with the card as its caller.
    DataListState &listOver(SI_KJN *f, const std::vector<PointKey> &keys, bool ticked) {
        DataListState &list = dataList();
        list.pu_ReDisp_Ini(PointDbPath(U("公示地")), U("公示地"));
        fillList(list.list(), keys);
        if (ticked)
            datalist::TickAll(list, true);
        list.caller = f;
        return list;
    }
    static void keypadPlus(QWidget *w) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier, U("+"));
        QCoreApplication::sendEvent(w, &key);
    }
    static QWidget *focused() { return QApplication::focusWidget(); }
    void choiceMaster(int n, double row, const QString &item) { LotMaster_AddItem(EnsureLotMaster(n), row, item); }
    // 価格１ and the row-3 item of the stored point; -1 when the point is not stored.
    std::pair<double, QString> stored(const QString &kind, const PointKey &key) {
        std::pair<double, QString> r{-1, QString()};
        const QVariantList k{key.bangouNo, key.bangou, key.bangou1, key.bangou2};
        const QString where = U(" WHERE 番号№ = ? AND 番号 = ? AND 番号１ = ? AND 番号２ = ?");
        WithOpenDatabase(PointDbPath(kind), [&](Database &db) {
            Recordset rs = db.OpenRecordset(U("SELECT 価格１ FROM 主テーブル") + where, RecordsetType::Default, k);
            if (rs.IsEOF())
                return;
            r.first = rs.Value(0).toDouble();
            Recordset rows = db.OpenRecordset(U("SELECT データ FROM サブテーブル１") + where + U(" AND 行番号 = 3"),
                                              RecordsetType::Default, k);
            if (!rows.IsEOF())
                r.second = rows.Value(0).toString();
        });
        return r;
    }
    void keyIn(SI_KJN *f, const PointKey &key) {
        type(f->ImNumber1(0), QString::number(key.bangouNo));
        type(f->ImText1(0), key.bangou);
        type(f->ImNumber1(1), QString::number(key.bangou1));
        type(f->ImNumber1(2), QString::number(key.bangou2));
        enter(f->ImNumber1(2));
    }
    // Keys in a point that is not stored, answering the not-found question.
    void keyInNew(SI_KJN *f, const PointKey &key, int answer) {
        MsgBoxResponder boxes;
        boxes.answer(answer, U("' のデータは存在しません！"));
        keyIn(f, key);
        EXPECT_TRUE(boxes.allAnswered());
    }

    // Closing a card that holds data typed without a point: the message that nothing of it was stored.
    static void closeUnkeyed(SI_KJN *f) {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("保存されていません。"));
        f->close();
        QCoreApplication::processEvents();
        EXPECT_TRUE(boxes.allAnswered());
    }

    int menuShown = 0;
    std::vector<ScreenOpenRequest> opened;
    QStringList available;
};

TEST_F(SI_KJNTest, OpensEachKindOnAnEmptyCardWithItsPresets) {
    struct Row {
        const char *kind, *caption, *number, *price, *month;
        bool official;
    };
    const Row rows[] = {{"公示地", "公示地カード", "公示地番号", "公示地価格", "1", true},
                        {"基準地", "基準地カード", "基準地番号", "基準地価格", "7", false}};
    for (const Row &r : rows) {
        SI_KJN *f = open(U(r.kind));
        EXPECT_EQ(f->windowTitle(), U(r.caption));
        EXPECT_EQ(f->LabelNo->text(), U(r.number));
        EXPECT_EQ(f->LabelPrice->text(), U(r.price));
        EXPECT_EQ(f->ImNumber1(5)->text(), U(r.month));
        EXPECT_EQ(f->ImText1(1)->text(), f->card().text[1]);
        EXPECT_FALSE(f->ImText1(1)->text().isEmpty());
        EXPECT_EQ(f->LabelNote->isVisibleTo(f), r.official) << r.kind;
        EXPECT_EQ(f->cmdHyokasho->isVisibleTo(f), r.official) << r.kind;
        EXPECT_FALSE(f->MsgDate->isVisibleTo(f));
        EXPECT_TRUE(f->card().keyInputs().IsEmpty());
        // Screens of other packages are absent here: their commands stay off.
        EXPECT_FALSE(f->tool(U("ID_公基準地カード印刷"))->isEnabled());
        EXPECT_FALSE(f->tool(U("ID_地図表示"))->isEnabled());
        EXPECT_TRUE(f->tool(U("ID_保存"))->isEnabled());
        EXPECT_EQ(f->itemGrid()->GetText(1, 21), U("地域の種別(商)")); // report format 6
        // The result list shows 番号 to the price of the point list's layout, nothing else.
        GridModel *list = f->listGrid();
        ASSERT_GE(list->MaxCols(), 8);
        EXPECT_TRUE(list->ColHidden(1));
        EXPECT_FALSE(list->ColHidden(2));
        EXPECT_FALSE(list->ColHidden(7));
        EXPECT_TRUE(list->ColHidden(8));
        f->close();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(menuShown, 2);
    // The check box's state goes to the work folder's Vovov.ini.
    EXPECT_EQ(ReadIni(U("SI_KJN"), U("Check1_0"), path("DATA/0001/Vovov.ini")), U("0"));
}

// The map hands row 1's position into inputs 41 and 42 and ticks 確定フラグ.
TEST_F(SI_KJNTest, TheMapHandsRow1sPositionIntoThePoint) {
    SI_KJN *f = open(U("公示地"));
    RegisterCaseMapCallers();
    test::HandRow1Back(U("SI_KJN"), U("35.25"), U("139.75"));
    EXPECT_EQ(Val(f->ImNumber1(41)->text()), 35.25);
    EXPECT_EQ(Val(f->ImNumber1(42)->text()), 139.75);
    EXPECT_TRUE(f->SSCheck_T01_3->isChecked());
    ResetMapCallers();
}

TEST_F(SI_KJNTest, KeysInSavesStepsClearsAndReopensAPoint) {
    const PointKey first{13101, U("千代田"), 5, 12}, second{13101, U("千代田"), 5, 20};
    SI_KJN *f = open(U("公示地"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("' のデータは存在しません！"));
        keyIn(f, first);
        EXPECT_TRUE(boxes.allAnswered());
    }
    type(f->ImNumber1(6), U("1000000"));
    f->itemGrid()->SetTextFromUser(2, 3, U("6.5"));
    f->tool(U("ID_保存"))->trigger();
    EXPECT_EQ(stored(U("公示地"), first), (std::pair<double, QString>{1000000, U("6.5")}));

    // A new key saves the shown point first; Yes keeps the values shown for the new key.
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("' のデータは存在しません！"));
        type(f->ImNumber1(6), U("1200000"));
        keyIn(f, second);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(stored(U("公示地"), first).first, 1200000);
    EXPECT_EQ(f->ImNumber1(6)->text(), U("1200000"));
    type(f->ImNumber1(6), U("900000"));

    // Stepping through the file in key order (the result list is empty).
    f->tool(U("ID_前の事例"))->trigger();
    EXPECT_EQ(stored(U("公示地"), second).first, 900000);
    EXPECT_EQ(f->card().keyInputs(), first);
    EXPECT_EQ(f->ImNumber1(6)->text(), U("1200000"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("最初のデータです。"));
        f->tool(U("ID_前の事例"))->trigger();
        EXPECT_TRUE(boxes.allAnswered());
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("画面をクリアしても良いですか？"));
        f->tool(U("ID_クリア"))->trigger();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_TRUE(f->ImText1(0)->text().isEmpty());
    EXPECT_TRUE(f->card().current.IsEmpty());
    f->close();
    QCoreApplication::processEvents();

    // Reopened on a key left for it, the stored point comes back.
    ScreenKeys(U("SI_KJN")) = {
        {U("番号№"), 13101.0}, {U("番号"), U("千代田")}, {U("番号１"), 5.0}, {U("番号２"), 20.0}};
    f = open(U("公示地"));
    EXPECT_EQ(f->ImNumber1(6)->text(), U("900000"));
    EXPECT_EQ(f->itemGrid()->GetText(2, 3), U("6.5"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("この公示地を削除しても良いですか？"));
        f->tool(U("ID_ﾃﾞｰﾀ削除"))->trigger();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(stored(U("公示地"), second).first, -1);
    EXPECT_TRUE(f->card().keyInputs().IsEmpty());
    f->close();
    EXPECT_EQ(stored(U("公示地"), second).first, -1); // the closing save has no key to write
    EXPECT_EQ(menuShown, 2);
}

// The clear presets today's era with its code: an era master that cannot be read is told and the screen is
// cleared without the era, rather than with the era name and code 0 for the next point keyed in.
TEST_F(SI_KJNTest, AClearWithAnUnreadableEraMasterIsToldAndPresetsNoEra) {
    const PointKey k{13101, U("千代田"), 5, 12};
    SI_KJN *f = open(U("公示地"));
    keyInNew(f, k, vbYes);
    type(f->ImNumber1(6), U("1000000"));
    f->tool(U("ID_保存"))->trigger();
    QFile damaged(path("MASTER/MST_001.MDB"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write(QByteArray(4096, '\x5a'));
    damaged.close();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("画面をクリアしても良いですか？")).answer(vbOK, U("MST_001.MDB"));
        f->tool(U("ID_クリア"))->trigger();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_TRUE(f->card().keyInputs().IsEmpty());
    EXPECT_EQ(f->card().number[3], 0);
    EXPECT_TRUE(f->card().text[1].isEmpty());
    EXPECT_EQ(f->card().number[5], 1); // the month preset stands
    EXPECT_TRUE(f->ImNumber1(6)->text().isEmpty());
    EXPECT_EQ(stored(U("公示地"), k).first, 1000000);
}

// No to the not-found question stores nothing under the declined key, not when stepping and not on closing.
TEST_F(SI_KJNTest, ADeclinedNewKeyIsNotStoredWhenTheCardIsLeft) {
    const PointKey stepped{13101, U("千代田"), 5, 12}, declined{13101, U("千代田"), 5, 30};
    SI_KJN *f = open(U("公示地"));
    keyInNew(f, stepped, vbYes);
    type(f->ImNumber1(6), U("1000000"));
    keyInNew(f, declined, vbNo);
    EXPECT_EQ(stored(U("公示地"), stepped).first, 1000000);
    EXPECT_TRUE(f->ImNumber1(6)->text().isEmpty() || f->ImNumber1(6)->text() == U("0"));
    f->tool(U("ID_前の事例"))->trigger();
    EXPECT_EQ(stored(U("公示地"), declined).first, -1);
    EXPECT_EQ(f->card().keyInputs(), stepped);
    keyInNew(f, declined, vbNo);
    f->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(stored(U("公示地"), declined).first, -1);
    EXPECT_EQ(stored(U("公示地"), stepped).first, 1000000);
}

TEST_F(SI_KJNTest, StepsTheResultListAndTakesRowsTheDataListHandsBack) {
    const PointKey a{13101, U("千代田"), 5, 1}, b{13101, U("千代田"), 5, 2}, c{13101, U("千代田"), 5, 3};
    for (const auto &[key, price] : {std::pair{a, 100.0}, std::pair{b, 200.0}, std::pair{c, 300.0}}) {
        PointCard card = cardOf(key, price);
        ASSERT_TRUE(KJN_SaveCard(card, U("公示地")));
    }
    SI_KJN *f = open(U("公示地"));
    // The list's order, not the file's: c before a.
    fillList(*f->listGrid(), {c, a});
    f->ZpfSpdRowDisp(1);
    EXPECT_EQ(f->ImNumber1(6)->text(), U("300"));
    type(f->ImNumber1(6), U("310"));
    f->tool(U("ID_次の事例"))->trigger();
    EXPECT_EQ(f->ImNumber1(6)->text(), U("100"));
    EXPECT_EQ(stored(U("公示地"), c).first, 310); // saved on leaving it
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("最後のデータです。"));
        f->tool(U("ID_次の事例"))->trigger();
        EXPECT_TRUE(boxes.allAnswered());
    }

    // The data list hands a row back: its key goes into the card, which loads it.
    DataListState &list = listOver(f, {b}, false);
    list.LoadData(1);
    EXPECT_EQ(f->card().keyInputs(), b);
    EXPECT_EQ(f->ImNumber1(6)->text(), U("200"));
    EXPECT_EQ(f->shownKey(), ToListKey(b));

    // Deleting with a list that no search refills: the screen is left empty, the point gone for good.
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("この公示地を削除しても良いですか？"));
        f->tool(U("ID_ﾃﾞｰﾀ削除"))->trigger();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->listGrid()->MaxRows(), 0);
    EXPECT_TRUE(f->ImNumber1(6)->text().isEmpty());
    f->close();
    EXPECT_EQ(stored(U("公示地"), b).first, -1);
    EXPECT_EQ(stored(U("公示地"), a).first, 100);
}

// A save that fails (the file held elsewhere) says so once and stops what would leave the point: the list's
// steps, stepping the file, クリア, a new key and closing; the typed price stays on the card and is stored
// once the file is free.
TEST_F(SI_KJNTest, ASaveThatFailsKeepsThePointOnTheCardAndTheScreenOpen) {
    const PointKey a{13101, U("千代田"), 5, 1}, b{13101, U("千代田"), 5, 2};
    for (const auto &[key, price] : {std::pair{a, 100.0}, std::pair{b, 200.0}}) {
        PointCard card = cardOf(key, price);
        ASSERT_TRUE(KJN_SaveCard(card, U("公示地")));
    }
    SI_KJN *f = open(U("公示地"));
    fillList(*f->listGrid(), {a, b});
    f->ZpfSpdRowDisp(1);
    ASSERT_EQ(f->ImNumber1(6)->text(), U("100"));
    type(f->ImNumber1(6), U("150"));
    const std::vector<std::pair<const char *, std::function<void()>>> leaving{
        {"次の事例 on the list", [&] { f->tool(U("ID_次の事例"))->trigger(); }},
        {"a row of the list", [&] { f->ZpfSpdRowDisp(2); }},
        {"次の事例 in the file", [&] {
             f->listGrid()->SetMaxRows(0);
             f->tool(U("ID_次の事例"))->trigger();
         }},
        {"クリア", [&] { f->tool(U("ID_クリア"))->trigger(); }},
        {"a new key", [&] { keyIn(f, b); }},
        {"closing", [&] { f->close(); }},
    };
    {
        Database held;
        ASSERT_TRUE(DB_Open(held, PointDbPath(U("公示地"))));
        for (const auto &[what, leave] : leaving) {
            SCOPED_TRACE(what);
            MsgBoxResponder boxes;
            boxes.answer(vbOK, U("["));
            leave();
            QCoreApplication::processEvents();
            EXPECT_TRUE(boxes.allAnswered());
            EXPECT_EQ(boxes.calls().size(), 1u);
            EXPECT_EQ(f->card().keyInputs(), a);
            EXPECT_EQ(f->ImNumber1(6)->text(), U("150"));
            EXPECT_TRUE(f->isVisible());
        }
        held.Close();
    }
    EXPECT_EQ(stored(U("公示地"), a).first, 100);
    f->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(stored(U("公示地"), a).first, 150);
    EXPECT_EQ(stored(U("公示地"), b).first, 200);
}

// A batch of the data list over the card whose point cannot be saved: it says so and runs no row, and the card
// keeps what was typed (no reload after the batch).
TEST_F(SI_KJNTest, ADataListBatchStopsWhenThePointShownCannotBeSaved) {
    const PointKey a{13101, U("千代田"), 5, 1};
    PointCard stored1 = cardOf(a, 100);
    ASSERT_TRUE(KJN_SaveCard(stored1, U("公示地")));
    SI_KJN *f = open(U("公示地"));
    fillList(*f->listGrid(), {a});
    f->ZpfSpdRowDisp(1);
    type(f->ImNumber1(6), U("150"));
    DataListState &list = listOver(f, {a}, true);
    int ran = 0;
    {
        Database held;
        ASSERT_TRUE(DB_Open(held, PointDbPath(U("公示地"))));
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("["));
        boxes.answer(vbOK, U("」が保存できなかったため、処理を行いませんでした。"));
        const BatchTally t = list.RunTickedRows(QString(), U("終了しました。"), [&](int, const ListRowKey &) {
            ++ran;
            return RowOutcome::Changed;
        });
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_TRUE(t.stopped);
        held.Close();
    }
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(f->ImNumber1(6)->text(), U("150"));
    list.caller = nullptr;
    f->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(stored(U("公示地"), a).first, 150);
}

// A list batch with data typed on a card that shows no point asks first; いいえ keeps the data and runs nothing.
TEST_F(SI_KJNTest, ADataListBatchAsksBeforeItDropsDataTypedWithoutAPoint) {
    const PointKey a{13101, U("千代田"), 5, 1};
    PointCard stored1 = cardOf(a, 100);
    ASSERT_TRUE(KJN_SaveCard(stored1, U("公示地")));
    SI_KJN *f = open(U("公示地"));
    type(f->ImNumber1(6), U("777"));
    DataListState &list = listOver(f, {a}, true);
    int ran = 0;
    const auto run = [&] {
        return list.RunTickedRows(QString(), U("終了しました。"), [&](int, const ListRowKey &) {
            ++ran;
            return RowOutcome::Changed;
        });
    };
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("保存せずに移動しますか？"));
        boxes.answer(vbOK, U("処理を行いませんでした。"));
        EXPECT_TRUE(run().stopped);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(f->ImNumber1(6)->text(), U("777"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("保存せずに移動しますか？"));
        EXPECT_FALSE(run().stopped);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(ran, 1);
    list.caller = nullptr;
    f->close();
    QCoreApplication::processEvents();
}

// Data typed with no point keyed: 保存 says why nothing is stored, and stepping or closing asks before it is
// dropped, as the case cards do.
TEST_F(SI_KJNTest, DataTypedWithoutAPointIsDroppedOnlyOnTheUsersWord) {
    const PointKey a{13101, U("千代田"), 5, 1};
    PointCard stored1 = cardOf(a, 100);
    ASSERT_TRUE(KJN_SaveCard(stored1, U("公示地")));
    SI_KJN *f = open(U("公示地"));
    type(f->ImNumber1(6), U("777"));
    MsgBoxResponder boxes; // any box not queued fails the test
    boxes.answer(vbOK, U("公示地番号が入力されていないため、保存されていません。"));
    f->tool(U("ID_保存"))->trigger();
    boxes.answer(vbNo, U("保存せずに移動しますか？"));
    f->tool(U("ID_次の事例"))->trigger();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(f->ImNumber1(6)->text(), U("777"));
    EXPECT_TRUE(f->card().current.IsEmpty());
    boxes.answer(vbNo, U("保存せずに閉じますか？"));
    f->tool(U("ID_終了"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->ImNumber1(6)->text(), U("777"));
    boxes.answer(vbYes, U("保存せずに移動しますか？"));
    f->tool(U("ID_次の事例"))->trigger();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(f->card().current, a);
    EXPECT_EQ(f->ImNumber1(6)->text(), U("100"));
    // A point shown is saved on closing without a question.
    f->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(stored(U("公示地"), a).first, 100);
}

// Enter in 番号２ on a stored point over data typed with no point keyed asks first, as the case cards do: いいえ
// keeps the data and the typed key, はい shows the stored point. A key not stored keeps the data without it.
TEST_F(SI_KJNTest, EnterOnAStoredPointAsksBeforeItReplacesDataTypedWithoutAPoint) {
    const PointKey a{13101, U("千代田"), 5, 1};
    const PointKey b{13101, U("千代田"), 5, 2};
    PointCard stored1 = cardOf(a, 100);
    ASSERT_TRUE(KJN_SaveCard(stored1, U("公示地")));
    SI_KJN *f = open(U("公示地"));
    type(f->ImNumber1(6), U("777"));
    MsgBoxResponder boxes; // any box not queued fails the test
    boxes.answer(vbNo, U("保存せずに移動しますか？"));
    keyIn(f, a);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(f->ImNumber1(6)->text(), U("777"));
    EXPECT_TRUE(f->card().current.IsEmpty());
    EXPECT_EQ(f->card().keyInputs(), a);
    boxes.answer(vbYes, U("保存せずに移動しますか？"));
    enter(f->ImNumber1(2));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(f->card().current, a);
    EXPECT_EQ(f->ImNumber1(6)->text(), U("100"));

    boxes.answer(vbOK, U("画面をクリアしても良いですか？"));
    f->tool(U("ID_クリア"))->trigger();
    type(f->ImNumber1(6), U("555"));
    boxes.answer(vbYes, U("のデータは存在しません"));
    keyIn(f, b);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(f->card().current, b);
    EXPECT_EQ(f->ImNumber1(6)->text(), U("555"));
    f->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(stored(U("公示地"), a).first, 100);
    EXPECT_EQ(stored(U("公示地"), b).first, 555);
}

// A restore or import run finds the point shown saved, and what the card held does not go back over what the
// run wrote, neither by the refresh after it nor on closing.
TEST_F(SI_KJNTest, ARunThatRewritesThePointsFindsThePointSavedAndTheCardDoesNotGoBackOverIt) {
    const PointKey a{13101, U("千代田"), 5, 1};
    const std::pair<const char *, const char *> runs[] = {{"ID_FD復元", "SI_TXT_REST_Zip"},
                                                          {"ID_旧型式FD復元", "SI_TXT_REST"},
                                                          {"ID_データ授受", "SI_CRD_REST"},
                                                          {"ID_公・基準地データ管理システムデータ読込", "SI_KOUKI_0"},
                                                          {"ID_ｼｽﾃﾑﾃﾞｰﾀ読込", "SI_KOUKI_1"}};
    for (const auto &[id, screen] : runs)
        available << U(screen);
    double seenByRun = -1;
    SetScreenOpener([&](const ScreenOpenRequest &r) {
        seenByRun = stored(U("公示地"), a).first;
        PointCard restored = cardOf(a, 500);
        EXPECT_TRUE(KJN_SaveCard(restored, U("公示地"))) << r.screen.toStdString();
        return true;
    });
    for (const auto &[id, screen] : runs) {
        SCOPED_TRACE(id);
        PointCard card = cardOf(a, 100);
        ASSERT_TRUE(KJN_SaveCard(card, U("公示地")));
        ScreenKeys(U("SI_KJN")) = {{U("番号№"), a.bangouNo}, {U("番号"), a.bangou}, {U("番号１"), a.bangou1},
                                   {U("番号２"), a.bangou2}};
        SI_KJN *f = open(U("公示地"));
        ASSERT_EQ(f->ImNumber1(6)->text(), U("100"));
        type(f->ImNumber1(6), U("150"));
        f->tool(U(id))->trigger();
        EXPECT_EQ(seenByRun, 150);
        EXPECT_EQ(stored(U("公示地"), a).first, 500);
        f->close();
        QCoreApplication::processEvents();
        EXPECT_EQ(stored(U("公示地"), a).first, 500);
    }
}

TEST_F(SI_KJNTest, NothingIsCutOrOverlappedAtItsOpeningSize) {
    SI_KJN *f = open(U("公示地"));
    f->resize(f->size().boundedTo(test::kLayoutScreen));
    QCoreApplication::processEvents();
    // The placement rules, and the card panel scrolls down only: nothing past its window's right edge.
    for (const test::LayoutIssue &issue : test::CheckLayout(f, test::LayoutRules::All))
        if (issue.kind != U("value") && issue.kind != U("letters") && issue.kind != U("caption"))
            ADD_FAILURE() << issue.describe().toStdString();
}

// Every box of the card, the breakdown rows of 時点修正内訳 and 標準化補正内訳 among them, has a caption or
// a tooltip naming its field.
TEST_F(SI_KJNTest, EveryInputIsNamed) {
    SI_KJN *f = open(U("公示地"));
    f->resize(f->size().boundedTo(test::kLayoutScreen));
    QCoreApplication::processEvents();
    ASSERT_TRUE(f->ImNumber1(13)->isVisible());
    ASSERT_TRUE(f->ImNumber1(24)->isVisible());
    for (const test::LayoutIssue &issue : test::CheckLayout(f, test::LayoutRules::All))
        if (issue.kind == U("caption"))
            ADD_FAILURE() << issue.describe().toStdString();
    f->close();
}

// Each list of the card, opened by the focus as the user opens it, covers no input or button of the card (the
// era list of 価格時点 left 番号１, the year and the toolbar free), at 1280×1024 and at 1024×768.
TEST_F(SI_KJNTest, PickListsCoverNoInputOrButtonOfTheCard) {
    LotCode_SaveGrid(LotCodeEra, 0,
                     {{U("1867"), U("明治")}, {U("1911"), U("大正")}, {U("1925"), U("昭和")}, {U("1988"), U("平成")},
                      {U("2018"), U("令和")}});
    for (int n : {40, 41})
        for (int row = 1; row <= 4; ++row)
            choiceMaster(n, row, QStringLiteral("内訳%1").arg(row));
    struct Case {
        const char *name;
        bool number;
        int index;
    };
    const Case cases[] = {{"価格時点 era", true, 3}, {"番号№", true, 0},        {"時点修正内訳 1", true, 9},
                          {"時点修正内訳 5", true, 13}, {"標準化補正 1", true, 19}};
    for (const QSize screen : {QSize(1280, 1024), QSize(1024, 768)}) {
        SI_KJN *f = open(U("公示地"));
        f->setGeometry(QRect(QPoint(0, 0), screen - QSize(0, 60)));
        QApplication::processEvents();
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << screen.width() << "x" << screen.height());
            QLineEdit *input = c.number ? f->ImNumber1(c.index) : f->ImText1(c.index);
            f->ImText1(19)->setFocus(); // from an input without a list, as a user comes
            QApplication::processEvents();
            input->setFocus();
            QApplication::processEvents();
            ASSERT_TRUE(f->listBox()->isVisible());
            // Where it still covers an input, no taller than its rows need.
            if (!test::ExpectNoClickTakenOverCovered(f->listBox()->List1(), f->listBox(), input).isEmpty())
                EXPECT_LT(f->listBox()->height(), TwipsToPixels(3000));
        }
        f->HideListForm();
        f->close();
        QCoreApplication::processEvents();
    }
}

TEST_F(SI_KJNTest, EnterMovesTheFocusAndLooksUpTheCodeTyped) {
    choiceMaster(40, 3, U("上昇傾向"));
    SI_KJN *f = open(U("公示地"));
    QLineEdit *code = f->ImNumber1(9);
    code->setFocus();
    ASSERT_TRUE(f->listBox()->isVisible());
    EXPECT_EQ(f->listBox()->ListBackColor(), kChoiceListBackColor);
    EXPECT_EQ(f->listTarget(), 9);
    type(code, U("3"));
    enter(code);
    EXPECT_EQ(f->ImText1(2)->text(), U("上昇傾向"));
    EXPECT_EQ(focused(), f->ImNumber1(14));
    // Code 0 goes to the row's text; the price point's warning follows the month typed.
    f->ImNumber1(10)->setFocus();
    enter(f->ImNumber1(10));
    EXPECT_EQ(focused(), f->ImText1(3));
    type(f->ImNumber1(5), U("13"));
    EXPECT_TRUE(f->MsgDate->isVisibleTo(f));
    type(f->ImNumber1(5), U("4"));
    EXPECT_FALSE(f->MsgDate->isVisibleTo(f));
    closeUnkeyed(f);
}

TEST_F(SI_KJNTest, PickListsOfCategoriesAndItemRows) {
    choiceMaster(10, 1, U("一般"));
    choiceMaster(29, 2, U("なし"));
    EnsureLotMaster(41); // the code input the category hands the focus to
    SI_KJN *f = open(U("基準地"));
    f->ImText1(13)->setFocus();
    frmListBox *list = f->listBox();
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->ListCount(), 6);
    list->List1()->setCurrentRow(1);
    list->Pick();
    EXPECT_EQ(f->ImText1(13)->text(), U("交通接近"));
    EXPECT_EQ(focused(), f->ImNumber1(19));

    // Row 7's entry lands in the row and the cursor jumps the heading to row 9; row 31 stays.
    GridModel *grid = f->itemGrid();
    grid->SetActiveCell(2, 7);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(f->listTarget(), 107);
    list->List1()->setCurrentRow(0);
    list->Pick();
    EXPECT_EQ(grid->GetText(2, 7), U("一般"));
    EXPECT_EQ(f->card().row[7], U("一般"));
    EXPECT_EQ(grid->ActiveRow(), 9);
    EXPECT_FALSE(list->isVisible()); // row 9 has no list
    grid->SetActiveCell(2, 31);
    ASSERT_TRUE(list->isVisible());
    list->Pick();
    EXPECT_EQ(grid->GetText(2, 31), U("なし"));
    EXPECT_EQ(grid->ActiveRow(), 31);
    EXPECT_TRUE(list->isVisible());
    grid->SetActiveCell(1, 31);
    EXPECT_FALSE(list->isVisible());
}

TEST_F(SI_KJNTest, PlusRegistersTheNameOfAChoiceCodeButNotOfACodeMaster) {
    EnsureLotMaster(41);
    SI_KJN *f = open(U("公示地"));
    QLineEdit *code = f->ImNumber1(19);
    code->setFocus();
    type(code, U("4"));
    keypadPlus(code);
    EXPECT_EQ(f->registrationTarget(), 19);
    EXPECT_EQ(focused(), f->ImText1(7));
    type(f->ImText1(7), U("角地"));
    f->ImNumber1(25)->setFocus();
    EXPECT_EQ(f->registrationTarget(), -1);
    EXPECT_EQ(LotMaster_Lookup(LotMasterPath(41), 4), U("角地"));

    f->ImNumber1(0)->setFocus();
    ASSERT_TRUE(f->listBox()->isVisible());
    EXPECT_EQ(f->listBox()->ListBackColor(), kCodeListBackColor);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("この項目は逆登録できません！"));
    type(f->ImNumber1(0), U("101"));
    keypadPlus(f->ImNumber1(0));
    EXPECT_TRUE(boxes.allAnswered());
    // Enter takes the municipality's point name from the master.
    enter(f->ImNumber1(0));
    EXPECT_EQ(f->ImText1(0)->text(), U("千代田"));
    EXPECT_EQ(focused(), f->ImNumber1(1));
    closeUnkeyed(f);
}

TEST_F(SI_KJNTest, ClearButtonsAskFirst) {
    SI_KJN *f = open(U("公示地"));
    type(f->ImNumber1(9), U("3"));
    type(f->ImText1(2), U("上昇"));
    type(f->ImText1(13), U("画地"));
    type(f->ImNumber1(25), U("5"));
    MsgBoxResponder boxes;
    boxes.answer(vbCancel, U("時点修正をクリアします。"));
    boxes.answer(vbOK, U("よろしいですか？"));
    boxes.answer(vbNo, U("クリアしても良いですか？"));
    boxes.answer(vbYes, U("クリアしても良いですか？"));
    f->cmdClearJiten->click();
    EXPECT_EQ(f->ImText1(2)->text(), U("上昇"));
    f->cmdClearJiten->click();
    EXPECT_TRUE(f->ImText1(2)->text().isEmpty());
    EXPECT_TRUE(f->ImNumber1(9)->text().isEmpty());
    f->cmdClearRow[1]->click();
    EXPECT_EQ(f->ImText1(13)->text(), U("画地"));
    f->cmdClearRow[1]->click();
    EXPECT_TRUE(f->ImText1(13)->text().isEmpty());
    EXPECT_TRUE(f->ImNumber1(25)->text().isEmpty());
    EXPECT_TRUE(boxes.allAnswered());

    // ▼前年に複写 copies the price; the candidate box locks its button and is kept on closing.
    type(f->ImNumber1(6), U("250000"));
    f->cmdCopyPrev->click();
    EXPECT_EQ(f->ImNumber1(37)->text(), U("250000"));
    f->Check1_0->setChecked(true);
    EXPECT_FALSE(f->cmdAssign->isEnabled());
    closeUnkeyed(f);
    EXPECT_EQ(ReadIni(U("SI_KJN"), U("Check1_0"), path("DATA/0001/Vovov.ini")), U("1"));
}

TEST_F(SI_KJNTest, ClosingReturnsToThePriceScreenOnItsLot) {
    available << U("SI_08");
    ScreenKeys(U("SI_08")) = {{U("標準宅地番号"), U("中央")}, {U("標準宅地番号１"), 1.0}, {U("標準宅地番号２"), 2.0}};
    ScreenKeys(U("SI_KJN")) = {{U("番号№"), 0.0}, {U("番号"), U("")}, {U("番号1"), 0.0}, {U("番号2"), 0.0}};
    menuContext().giReturnScreen = 15;
    SI_KJN *f = open(U("基準地"), U("SI_08"));
    f->close();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, U("SI_08"));
    EXPECT_EQ(opened[0].args, (QVariantList{U("中央"), 1.0, 2.0, 0, 0, U("基準地")}));
    EXPECT_EQ(menuShown, 0);
}

TEST_F(SI_KJNTest, ResultListCommandsAndMessages) {
    available << U("SI_KJN_P02");
    SI_KJN *f = open(U("公示地"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("管理番号を指定してください！"));
    boxes.answer(vbOK, U("印刷するデータを呼び出してください。"));
    boxes.answer(vbOK, U("公示地の価格年が指定されていません！"));
    boxes.answer(vbOK, U("公示地番号が指定されていません！"));
    boxes.answer(vbOK, U("緯度経度が指定されていません！"));
    f->cmdKanri->click();
    f->ZpfToolCommand(U("ID_【総務省書式】公示地・基準地補正率印刷"));
    type(f->ImNumber1(3), U("2018"));
    type(f->ImNumber1(4), U("0"));
    f->cmdHyokasho->click();
    type(f->ImNumber1(4), U("6"));
    f->cmdHyokasho->click();
    f->itemGrid()->SetActiveCell(2, 9);
    EXPECT_TRUE(f->tool(U("ID_最寄り検索"))->isEnabled());
    f->tool(U("ID_最寄り検索"))->trigger();
    f->itemGrid()->SetActiveCell(2, 4);
    EXPECT_FALSE(f->tool(U("ID_最寄り検索"))->isEnabled());
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(opened.empty());

    // The data list is opened by name with the screen as its caller.
    available << U("KAN_JireiIchiran");
    type(f->ImText1(0), U("千代田"));
    f->cmdExtract->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, U("KAN_JireiIchiran"));
    EXPECT_EQ(opened[0].args.value(1), U("公示地"));
    EXPECT_EQ(opened[0].args.value(2), PointDbPath(U("公示地")));
    EXPECT_EQ(opened[0].args.value(3), U("千代田"));
    EXPECT_EQ(opened[0].args.value(4), true);
    EXPECT_EQ(dataList().caller, static_cast<DataListCaller *>(f));
    EXPECT_EQ(f->callerForm(), U("SI_KJN"));
    closeUnkeyed(f);
}

TEST_F(SI_KJNTest, ListToolsFollowTheListAndCommandlessToolsStayOff) {
    SI_KJN *f = open(U("公示地"));
    gtSettings().CardNoDataList = 1; // the pane opens folded
    QAction *show = f->tool(U("ID_一覧表示")), *hide = f->tool(U("ID_一覧非表示"));
    // Nothing found yet: no pane and neither list tool.
    EXPECT_FALSE(show->isVisible());
    EXPECT_FALSE(hide->isVisible());
    EXPECT_FALSE(f->PanLeft->isVisibleTo(f));

    const PointKey a{13101, U("千代田"), 5, 1};
    fillList(*f->listGrid(), {a});
    f->ZpfSpdPaneCheck();
    EXPECT_TRUE(show->isVisible());
    EXPECT_FALSE(hide->isVisible());
    EXPECT_TRUE(f->PanLeft->isVisibleTo(f));
    EXPECT_EQ(f->Spt->sizes().value(0), 0);
    show->trigger();
    EXPECT_GT(f->Spt->sizes().value(0), 0);
    EXPECT_FALSE(show->isVisible());
    EXPECT_TRUE(hide->isVisible());
    hide->trigger();
    EXPECT_EQ(f->Spt->sizes().value(0), 0);

    // No command behind them: off, and the tooltip says why.
    for (const char *id : {"ID_印刷所在一覧", "ID_評価書より読込"}) {
        QAction *t = f->tool(U(id));
        EXPECT_FALSE(t->isEnabled()) << id;
        EXPECT_FALSE(t->toolTip().isEmpty()) << id;
    }
    f->close();
}

TEST_F(SI_KJNTest, EraYearTakesTwoDigitsAndTheEraNameFollowsTheCodeOnTab) {
    LotCode_SaveGrid(LotCodeEra, 0, {{U("1867"), U("明治")}, {U("1988"), U("平成")}, {U("2018"), U("令和")}});
    SI_KJN *f = open(U("公示地"));
    type(f->ImNumber1(4), U("320000"));
    EXPECT_EQ(f->ImNumber1(4)->text(), U("32"));
    EXPECT_EQ(f->card().number[4], 32);

    QLineEdit *era = f->ImNumber1(3);
    era->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(f->listTarget(), 3);
    type(era, U("1867"));
    f->ImNumber1(4)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f->ImText1(1)->text(), U("明治"));
    era->setFocus(Qt::TabFocusReason);
    type(era, U("2018"));
    f->ImNumber1(4)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f->ImText1(1)->text(), U("令和"));
    EXPECT_EQ(f->card().text[1], U("令和"));
    closeUnkeyed(f);
}

TEST_F(SI_KJNTest, NearestSearchWritesTheChosenRowIntoTheTransportItem) {
    test::FakePointMap::Register(U("新宿"), U("京王"));
    const auto old = SetPointDistanceKindLookup(
        [](const QString &item) { return item.startsWith(U("最寄り駅")) ? U("駅") : U("その他"); });
    SI_KJN *f = open(U("公示地"));
    type(f->ImNumber1(0), U("101"));
    type(f->ImText1(20), U("千代田区一番町"));
    type(f->ImNumber1(41), U("35.68"));
    type(f->ImNumber1(42), U("139.74"));
    GridModel *grid = f->itemGrid();
    grid->SetActiveCell(2, 39); // 最寄り駅路線名
    ASSERT_TRUE(f->tool(U("ID_最寄り検索"))->isEnabled());
    f->tool(U("ID_最寄り検索"))->trigger();
    EXPECT_EQ(test::FakePointMap::asked,
              (QStringList{U("駅"), U("13"), U("101"), U("千代田区一番町"), U("35.68"), U("139.74"), U("2"), U("0")}));
    EXPECT_EQ(grid->GetText(2, 39), U("京王線"));
    EXPECT_EQ(f->card().row[39], U("京王線"));
    grid->SetActiveCell(2, 9); // 最寄り駅への距離: the road distance
    f->tool(U("ID_最寄り検索"))->trigger();
    EXPECT_EQ(f->card().row[9], U("850"));
    grid->SetActiveCell(2, 24); // a heading
    EXPECT_FALSE(f->tool(U("ID_最寄り検索"))->isEnabled());
    SetPointDistanceKindLookup(old);
    closeUnkeyed(f);
}

} // namespace si_kjn_test
} // namespace doza
