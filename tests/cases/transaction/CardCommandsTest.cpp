/*
 * Runs the transaction card's commands against a real case database in the test's work folder,
 * some called directly on a card buffer and some through the menu tools of an open form. Cases get
 * in through the fixture's store helper, and results are read back from the tables, the card, the
 * input fields or the list grid. Message boxes are answered by a MsgBoxResponder in the order they
 * are expected, and screens opened by a command are caught by a replaced opener. Tests that touch
 * the database have to call makeDb before they store a case.
 */
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "cases/CaseCardStore.h"
#include "cases/TransactionCard.h"
#include "cases/calc/JitenPeriod.h"
#include "cases/calc/RateTable.h"
#include "cases/transaction/CardCommands.h"
#include "cases/transaction/CardFormFixture.h"
#include "cases/transaction/CorrectionPages.h"
#include "cases/transaction/ui/SI_T01.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/TimeCorrection.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"
#include "storage/TransactionCaseDb.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace card_commands_test {

// Two cases share the first key part and differ only in the number, so a command that ignored the
// number would hit both. kB1 is never stored directly and serves as a free key.
const CaseKey kA1{QStringLiteral("Ａ"), 1}, kA2{QStringLiteral("Ａ"), 2}, kB1{QStringLiteral("Ｂ"), 1};
// The order here fixes the indexes of the vector that rows returns, so index 0 is 取引宅地１ and index
// 2 is 取引宅地２.
const char *const kTables[] = {"取引宅地１", "取引宅地補正", "取引宅地２", "取引宅地３"};

class CardCommandsTest : public test::CardFormFixture {
protected:
    void SetUp() override {
        // The base set-up resets the settings and computes dbPath, so it comes first. The factory
        // registered after it is dropped again by the fixture's TearDown.
        CardFormFixture::SetUp();
        RegisterFormFactory(QStringLiteral("SI_MENU1"), [] { return new QWidget; });
    }
    // Saves straight to the database without a form, so an open form does not know of the case
    // until it reads again. A failing ASSERT leaves only this helper and the calling test carries
    // on.
    void store(const CaseKey &key, const QString &place) {
        CardBuffer card;
        ClearTransactionCard(card);
        card.setText("ImT_T01_1", 6, place);
        card.setCell("vaSpread_T01_4", 1, 1, U("街路")); // a correction row too
        ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), key, card), CaseSaveResult::Saved);
    }
    // Rows of the key in each of the four tables.
    std::vector<long> rows(const CaseKey &key) {
        std::vector<long> n;
        WithOpenDatabase(dbPath, [&](Database &db) {
            for (const char *t : kTables) {
                // The table name is joined into the text because a placeholder can only stand for
                // a value. Both key parts are bound as parameters.
                Recordset rs = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS n FROM ") + U(t) +
                                                    QStringLiteral(" WHERE 管理１ = ? AND 管理２ = ?"),
                                                RecordsetType::Snapshot, {key.kanri1, key.kanri2});
                n.push_back(rs.Value(QStringLiteral("n")).toLongLong());
            }
        });
        return n;
    }
    QString place(const CaseKey &key) {
        // A new buffer is filled on each call, so the text returned comes from the database and
        // not from what a form currently holds.
        CardBuffer card;
        WithOpenDatabase(dbPath, [&](Database &db) { ReadCaseCard(db, TransactionCardKind(), key, card); });
        return card.text("ImT_T01_1", 6);
    }
    SI_T01 *openOn(const CaseKey &key) {
        // The keys are set before Disp, which is how the form comes up with this case loaded. The
        // form deletes itself when closed, so the returned pointer must not be used after close. A
        // test that leaves it open relies on TearDown to unload it.
        ScreenKeys(QStringLiteral("SI_T01")) = {{U("管理１"), key.kanri1}, {U("管理２"), key.kanri2}};
        auto *form = new SI_T01;
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->Disp({QString()});
        return form;
    }
};

TEST_F(CardCommandsTest, DeleteRemovesEveryTableRowOfTheCaseOnly) {
    makeDb();
    store(kA1, U("一丁目"));
    store(kA2, U("二丁目"));
    // Only the first two counts are fixed at one row. The last two are compared with themselves,
    // and the next check asks that the third table has rows at all.
    ASSERT_EQ(rows(kA1), (std::vector<long>{1, 1, rows(kA1)[2], rows(kA1)[3]}));
    ASSERT_GT(rows(kA1)[2], 0);

    EXPECT_TRUE(DeleteTransactionCase(dbPath, kA1));
    EXPECT_EQ(rows(kA1), (std::vector<long>{0, 0, 0, 0}));
    EXPECT_EQ(place(kA2), U("二丁目"));
    // A key text that would break a pasted-in query is only a value.
    EXPECT_TRUE(DeleteTransactionCase(dbPath, {QStringLiteral("' OR 1=1 OR '"), 2}));
    // The odd key has the same number as kA2, yet that case stays. The true result also shows that
    // success means the deletion ran, not that a row was found, while a database file that does
    // not exist gives false.
    EXPECT_EQ(place(kA2), U("二丁目"));
    EXPECT_FALSE(DeleteTransactionCase(path("none.MDB"), kA2));
}

TEST_F(CardCommandsTest, KeyReplaceMovesAllRowsAndNeverOverwrites) {
    makeDb();
    store(kA1, U("一丁目"));
    store(kA2, U("二丁目"));
    // Counts of all four tables are kept so that the moved case can be compared table by table,
    // correction rows included.
    const std::vector<long> before = rows(kA1);

    // The refusals come first, while both cases are still in place, and each has its own result. A
    // key replaced by itself gives SameKey although that key exists, so it is told apart from
    // TargetExists.
    EXPECT_EQ(ReplaceTransactionCaseKey(dbPath, kA1, kA2), KeyReplaceResult::TargetExists);
    EXPECT_EQ(place(kA1), U("一丁目"));
    EXPECT_EQ(place(kA2), U("二丁目"));
    EXPECT_EQ(ReplaceTransactionCaseKey(dbPath, kB1, {U("Ｃ"), 1}), KeyReplaceResult::NoSource);
    EXPECT_EQ(ReplaceTransactionCaseKey(dbPath, kA1, kA1), KeyReplaceResult::SameKey);

    EXPECT_EQ(ReplaceTransactionCaseKey(dbPath, kA1, kB1), KeyReplaceResult::Replaced);
    EXPECT_EQ(rows(kA1), (std::vector<long>{0, 0, 0, 0}));
    EXPECT_EQ(rows(kB1), before);
    EXPECT_EQ(place(kB1), U("一丁目"));
}

TEST_F(CardCommandsTest, EnvironmentDefaultsRoundTripAndGasIsReadAsTheCardKeepsIt) {
    const QString ini = path("KankyoT01.ini");
    CardBuffer card;
    {
        MsgBoxResponder boxes;
        // With no file yet the read shows this notice and returns false instead of emptying the
        // card.
        boxes.answer(vbOK, U("保存済の環境条件規定値はありません！"));
        EXPECT_FALSE(ZpfKankyoRead(card, ini));
        EXPECT_TRUE(boxes.allAnswered());
    }
    const QString section = U("SI_T01-環境");
    // The input's text and its code are separate entries. The code entry names the group first and
    // the input second, so (2-21) is what card.code(21, 2) returns.
    WriteIni(section, U("ImT_T01_2(21)"), ini, U("都市ガス引込可"));
    WriteIni(section, U("SI_T01CODE#(2-21)"), ini, QStringLiteral("2"));
    WriteIni(section, U("ImT_T01_2(17)"), ini, U("良好"));
    WriteIni(section, U("SI_T01CODE#(2-17)"), ini, QStringLiteral("3"));
    WriteIni(section, U("ImN_T01_2(9)"), ini, QStringLiteral("250"));
    card.setText("ImT_T01_2", 18, U("前の値")); // a missing key empties its input
    card.setCode(18, 2, 5);
    {
        MsgBoxResponder boxes;
        // The first read is cancelled and must leave the old value, and the second is accepted.
        // The answers are used up in this order.
        boxes.answer(vbCancel, U("環境条件の規定値を読込ます。")).answer(vbOK, U("よろしいですか？"));
        EXPECT_FALSE(ZpfKankyoRead(card, ini));
        EXPECT_EQ(card.text("ImT_T01_2", 18), U("前の値"));
        EXPECT_TRUE(ZpfKankyoRead(card, ini));
    }
    // The gas entry is converted while it is read: 都市ガス引込可 with code 2 becomes 有 with code 1.
    // Input 17 beside it comes through unchanged, so the conversion belongs to input 21 alone
    // among the two.
    EXPECT_EQ(card.text("ImT_T01_2", 21), U("有"));
    EXPECT_EQ(card.code(21, 2), 1);
    EXPECT_EQ(card.text("ImT_T01_2", 17), U("良好"));
    EXPECT_EQ(card.code(17, 2), 3);
    EXPECT_EQ(card.text("ImT_T01_2", 18), QString());
    EXPECT_EQ(card.code(18, 2), 0);
    EXPECT_EQ(card.number("ImN_T01_2", 9), 250);

    // Saving writes the card as it is: the read-back of another card gives the same values.
    card.setText("ImT_T01_2", 23, U("高圧線"));
    card.setCode(23, 2, 7);
    card.setNumber("ImN_T01_2", 9, 12.5);
    const QString other = path("other/KankyoT01.ini");
    QDir().mkpath(path("other"));
    // The second card starts empty and the second file holds none of the entries written above, so
    // whatever is found in it came through the save.
    CardBuffer back;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("環境条件の規定値として保存します。")).answer(vbOK);
    EXPECT_TRUE(ZpfKankyoSave(card, other));
    EXPECT_TRUE(ZpfKankyoRead(back, other));
    // Input 21 is already 有 with code 1 when saved, so this pass also shows that reading the
    // converted form again does not change it.
    for (int i = 17; i <= 23; ++i) {
        EXPECT_EQ(back.text("ImT_T01_2", i), card.text("ImT_T01_2", i)) << i;
        EXPECT_EQ(back.code(i, 2), card.code(i, 2)) << i;
    }
    EXPECT_EQ(back.number("ImN_T01_2", 9), 12.5);
}

TEST_F(CardCommandsTest, InsertedRowMovesTheRowsDownAndRow12OnlyEmpties) {
    const QString grid = QStringLiteral("vaSpread_T01_5");
    CardBuffer card;
    for (int r = 1; r <= 12; ++r) {
        card.setCell(grid, 1, r, QStringLiteral("g%1").arg(r));
        // Row 2 holds a literal 0 in the second column, and the other rows hold their own number,
        // so a moved row can be recognised and the zero followed.
        card.setCell(grid, 2, r, r == 2 ? QStringLiteral("0") : QString::number(r));
    }
    // Three questions are expected: row 12 refused, row 12 accepted, then row 2 accepted. Refusing
    // must leave g12 where it is.
    MsgBoxResponder boxes;
    boxes.answer(vbCancel, U("12行目に行を挿入しても良いですか？"))
        .answer(vbOK, U("12行目に行を挿入"))
        .answer(vbOK, U("2行目に行を挿入"));
    EXPECT_FALSE(HoseiGridInsertRow(card, 5, 12));
    EXPECT_EQ(card.cell(grid, 1, 12), QStringLiteral("g12"));
    EXPECT_TRUE(HoseiGridInsertRow(card, 5, 12));
    EXPECT_EQ(card.cell(grid, 1, 12), QString());
    EXPECT_EQ(card.cell(grid, 1, 11), QStringLiteral("g11"));

    // Rows 2 to 11 move to 3 to 12, so g2 is found in row 3 and g11 in row 12, while row 1 above
    // the insertion stays.
    EXPECT_TRUE(HoseiGridInsertRow(card, 5, 2));
    EXPECT_EQ(card.cell(grid, 1, 1), QStringLiteral("g1"));
    EXPECT_EQ(card.cell(grid, 1, 2), QString());
    EXPECT_EQ(card.cell(grid, 1, 3), QStringLiteral("g2"));
    EXPECT_EQ(card.cell(grid, 2, 3), QString());              // a moved 0 shows empty
    EXPECT_EQ(card.cell(grid, 1, 12), QStringLiteral("g11")); // old row 12 was emptied before
    EXPECT_TRUE(boxes.allAnswered());
    // Valid rows are 1 to 12. No answers are left in the responder, so these calls have to return
    // false without asking.
    for (int r : {0, 13})
        EXPECT_FALSE(HoseiGridInsertRow(card, 5, r));
}

TEST_F(CardCommandsTest, ToolIdsPickTheUnitPriceAndItsRule) {
    // Rule numbers mean the same for land and building: 1 rounds and 2 cuts at the upper three
    // digits, 3 rounds and 4 cuts at the first decimal. One building id is written with 弟 instead
    // of 第 and must be recognised in that spelling.
    struct Case {
        const char *id;
        bool land;
        int rule;
    } const cases[] = {
        {"ID_土地単価計算上３桁四捨五入", true, 1},        {"ID_土地単価計算上３桁切り捨て", true, 2},
        {"ID_土地単価計算小数点第１位四捨五入", true, 3},  {"ID_土地単価計算小数点第１位切り捨て", true, 4},
        {"ID_建物単価計算上３桁四捨五入", false, 1},       {"ID_建物単価計算小数点弟１位四捨五入", false, 3},
        {"ID_建物単価計算小数点第１位切り捨て", false, 4},
    };
    for (const Case &c : cases) {
        const auto tool = UnitPriceToolOf(U(c.id));
        ASSERT_TRUE(tool) << c.id;
        EXPECT_EQ(tool->land, c.land) << c.id;
        EXPECT_EQ(tool->rule, c.rule) << c.id;
    }
    // An id that only starts like a unit price tool gives no result, so the whole id has to match.
    EXPECT_FALSE(UnitPriceToolOf(U("ID_土地単価計算")));
    EXPECT_FALSE(UnitPriceToolOf(U("ID_保存")));
}

// The worked example through the card's menu tools: 12,365,678 円 on 100 ㎡ 公簿.
TEST_F(CardCommandsTest, LandUnitPriceMenuToolsRoundByTheirRule) {
    makeDb();
    store(kA1, U("一丁目"));
    SI_T01 *form = openOn(kA1);
    CardBuffer &card = form->card();
    card.setNumber("SSOption_T01_1", 0, 1);
    card.setNumber("SSOption_T01_1", 1, 0);
    card.setNumber("ImN_T01_1", 8, 100);
    card.setNumber("ImN_T01_1", 10, 0);
    card.setNumber("ImN_T01_1", 11, 12365678);
    // The raw price is 12,365,678 / 100 = 123,656.78. Keeping three upper digits gives 124,000
    // rounded and 123,000 cut, and dropping the decimals gives 123,657 rounded and 123,656 cut.
    const std::pair<const char *, double> cases[] = {{"ID_土地単価計算上３桁四捨五入", 124000},
                                                     {"ID_土地単価計算上３桁切り捨て", 123000},
                                                     {"ID_土地単価計算小数点第１位四捨五入", 123657},
                                                     {"ID_土地単価計算小数点第１位切り捨て", 123656}};
    for (const auto &[id, expected] : cases) {
        form->tool(U(id))->trigger();
        EXPECT_EQ(card.number("ImN_T01_1", 12), expected) << id;
        // The field shows thousands separators, which are removed before comparing.
        // QString::number gives a double six significant digits, so a price of seven digits would
        // turn into exponent form here.
        EXPECT_EQ(form->input("ImN_T01_1", 12)->text().remove(QLatin1Char(',')), QString::number(expected)) << id;
    }
    // An area that the private road takes up whole is reported, not divided by.
    card.setNumber("ImN_T01_1", 10, 100);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("公簿面積を入力して下さい！"));
    form->tool(U("ID_土地単価計算上３桁四捨五入"))->trigger();
    EXPECT_TRUE(boxes.allAnswered());
    // The price still stands as the last tool of the loop left it, so the refused calculation
    // wrote nothing.
    EXPECT_EQ(card.number("ImN_T01_1", 12), 123656);
}

TEST_F(CardCommandsTest, DeleteToolAsksRemovesTheCaseAndShowsTheListsRow) {
    makeDb();
    store(kA1, U("一丁目"));
    SI_T01 *form = openOn(kA1);
    // Makes sure the form really loaded the case, since the emptied fields checked later would
    // otherwise prove nothing.
    ASSERT_EQ(form->card().text("ImT_T01_1", 6), U("一丁目"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("この事例を削除しても良いですか？"));
        form->tool(U("ID_ﾃﾞｰﾀ削除"))->trigger();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(rows(kA1)[0], 1);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("この事例を削除しても良いですか？"));
        form->tool(U("ID_ﾃﾞｰﾀ削除"))->trigger();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(rows(kA1), (std::vector<long>{0, 0, 0, 0}));
    // Deleting clears the key as well as the contents, in the buffer and in the visible input, and
    // refills the list, which has no case left to show.
    EXPECT_EQ(form->card().text("ImT_T01_1", 0), QString());
    EXPECT_EQ(form->card().text("ImT_T01_1", 6), QString());
    EXPECT_EQ(form->input("ImT_T01_1", 6)->text(), QString());
    EXPECT_EQ(form->listGrid()->MaxRows(), 0);
    // Nothing to delete with an empty screen key, and closing does not bring the case back.
    MsgBoxResponder none;
    form->tool(U("ID_ﾃﾞｰﾀ削除"))->trigger();
    form->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(none.calls().empty());
    EXPECT_EQ(rows(kA1)[0], 0);
}

// The rate table opened from page 5 gets the page's period and writes its result back into that page.
TEST_F(CardCommandsTest, TimeCorrectionOfAPageHandsItsPeriodAndTakesTheResult) {
    // Years are stored as a year within the era plus a code to add, here 2018. The contract year
    // is 2018 + 3 = 2021 and the end year 2018 + 6 = 2024.
    CardBuffer card;
    card.setNumber("ImN_T01_5", 3, 0.4);
    card.setText("ImT_T01_1", 1, U("令和"));
    card.setCode(1, 1, 2018);
    card.setNumber("ImN_T01_1", 1, 6);
    card.setText("ImT_T01_1", 41, U("令和")); // contract date R3.4.20
    card.setCode(41, 1, 2018);
    card.setNumber("ImN_T01_1", 38, 3);
    card.setNumber("ImN_T01_1", 37, 4);
    card.setNumber("ImN_T01_1", 39, 20);
    SetTimeCorrectionPeriodOfPage(card, 5);
    // This refers to the shared period that the call above has just filled. The caller name is
    // shared state too, and WriteBack uses it below to choose the page.
    const TimeCorrectionPeriod &p = timeCorrectionPeriod();
    EXPECT_EQ(gszCallerName(), QStringLiteral("SI_T01_5"));
    EXPECT_EQ(p.gdJitenGetsuritu, 0.4);
    EXPECT_EQ(p.gdJitenFromYear, 2021);
    EXPECT_EQ(p.gdJitenFromMonth, 4);
    EXPECT_EQ(p.gdJitenFromDay, 20);
    EXPECT_EQ(p.gdJitenToYear, 2024);
    EXPECT_EQ(p.gdJitenToMonth, Get_KakakuTsuki());
    EXPECT_EQ(p.gdJitenToDay, 1);

    RateTableRecord record;
    // Entry 6 goes back to number 3 of the page, replacing the 0.4 that was handed over, and entry
    // 8 goes to number 4. Page 4 must stay untouched.
    record.ImNumber1[6] = 0.3;
    record.ImNumber1[8] = 101.2;
    record.WriteBack(false, &card, gszCallerName());
    EXPECT_EQ(card.number("ImN_T01_5", 3), 0.3);
    EXPECT_EQ(card.number("ImN_T01_5", 4), 101.2);
    EXPECT_EQ(card.number("ImN_T01_4", 4), 0);
}


// The commands that work on stored cases store the card first, open their screen waiting for it, and refill the
// list afterwards; 管理番号置換 empties the card before, 抽出 hands over the kind, the file and the key; クリア
// answered No still refills the list.
TEST_F(CardCommandsTest, DialogCommandsStoreFirstAndRefillTheList) {
    makeDb();
    store(kA1, U("一丁目"));
    WriteIni(U("取引宅地_検索"), U("検索方法"), QString(), U("0")); // the call-up by key, as the data list left it
    // The replaced check lets every screen through, so the opener below is reached. Both setters
    // return the former function, which is put back at the end.
    const ScreenCheck oldCheck = SetScreenCheck([](const QString &) { return true; });
    QList<ScreenOpenRequest> opened;
    QString storedWhenOpened;
    QString keyWhenOpened;
    SI_T01 *form = nullptr;
    // The opener records the state at the moment of opening, so a store done only afterwards would
    // show the old text. It uses form, which is still null here, so no screen may open before
    // openOn returns. Case kA2 is new only at the first opening and is saved over itself later.
    const ScreenOpener oldOpener = SetScreenOpener([&](const ScreenOpenRequest &r) {
        opened << r;
        storedWhenOpened = place(kA1);
        keyWhenOpened = form->card().text("ImT_T01_1", 0);
        store(kA2, U("二丁目")); // the screen adds a case
        return true;
    });
    form = openOn(kA1);
    form->CSCmd_T01_1_7->click(); // the list of Ａ
    ASSERT_EQ(form->listGrid()->MaxRows(), 1);

    form->card().setText("ImT_T01_1", 6, U("一丁目改"));
    form->tool(U("ID_管理・事例番号置換"))->trigger();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].screen, U("KAN_JireiKeyChange"));
    EXPECT_TRUE(opened[0].modal);
    EXPECT_EQ(storedWhenOpened, U("一丁目改"));
    EXPECT_EQ(keyWhenOpened, QString());
    EXPECT_EQ(form->listGrid()->MaxRows(), 2);

    opened.clear();
    // The key replacement left the key empty, so it is entered again and saved before the next
    // unsaved edit is made.
    form->card().setText("ImT_T01_1", 0, kA1.kanri1);
    form->card().setNumber("ImN_T01_1", 0, kA1.kanri2);
    form->tool(U("ID_保存"))->trigger();
    form->card().setText("ImT_T01_1", 6, U("一丁目再"));
    form->findChild<QPushButton *>(U("CSCmd_T01_1_0"))->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].screen, U("KAN_JireiIchiran"));
    EXPECT_TRUE(opened[0].modal);
    EXPECT_EQ(opened[0].args.value(0).value<QObject *>(), form);
    EXPECT_EQ(opened[0].args.value(1).toString(), U("取引宅地"));
    // QFileInfo compares the files themselves, so two spellings of the same path count as equal.
    EXPECT_EQ(QFileInfo(opened[0].args.value(2).toString()), QFileInfo(dbPath));
    EXPECT_EQ(opened[0].args.value(3).toString(), kA1.kanri1);
    EXPECT_TRUE(opened[0].args.value(4).toBool());
    EXPECT_EQ(storedWhenOpened, U("一丁目再"));

    opened.clear();
    form->tool(U("ID_データ授受"))->trigger();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].screen, U("SI_WizCRD"));
    EXPECT_EQ(opened[0].args.value(0).toString(), U("取引宅地"));
    EXPECT_EQ(opened[0].args.value(1).toInt(), 6);

    // 閲覧情報取込 stores the card, opens the viewing wizard on transaction cases and refills the list after it.
    opened.clear();
    form->card().setText("ImT_T01_1", 0, kA1.kanri1);
    form->card().setNumber("ImN_T01_1", 0, kA1.kanri2);
    form->tool(U("ID_保存"))->trigger();
    form->card().setText("ImT_T01_1", 6, U("一丁目閲"));
    // The count is taken before the ninth case is stored behind the form's back, so the extra row
    // can only appear if the command refills the list.
    const int listed = form->listGrid()->MaxRows();
    store({kA1.kanri1, 9}, U("九丁目"));
    form->tool(U("ID_閲覧情報取込"))->trigger();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].screen, U("SI_WizEturan"));
    EXPECT_TRUE(opened[0].modal);
    EXPECT_EQ(opened[0].args.value(0).toString(), U("取引宅地"));
    EXPECT_EQ(storedWhenOpened, U("一丁目閲"));
    EXPECT_EQ(form->listGrid()->MaxRows(), listed + 1);

    // 印刷 shows the key's case, then the print dialog on this card; afterwards the card holds its case again.
    opened.clear();
    form->card().setText("ImT_T01_1", 0, kA1.kanri1);
    form->card().setNumber("ImN_T01_1", 0, kA1.kanri2);
    form->tool(U("ID_印刷"))->trigger();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].screen, U("Qv_SI_T01_P01"));
    EXPECT_TRUE(opened[0].modal);
    EXPECT_EQ(opened[0].args.value(0).value<QObject *>(), form);
    EXPECT_EQ(transactionCardSession().cardState, 0);
    EXPECT_EQ(transactionCardSession().current, kA1);
    // The tools no bar shows do nothing here.
    opened.clear();
    // 戻る is among these ids, which is why the form is checked to be still visible and its key
    // still in place.
    for (const char *id : {"ID_行挿入", "ID_行削除", "ID_戻る", "ID_開く", "ID_ﾃﾞｰﾀ複写", "ID_なし"})
        form->ZpfToolCommand(U(id));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->card().text("ImT_T01_1", 0), kA1.kanri1);

    // The opener refers to local variables of this test, so it must not stay installed once the
    // test returns.
    SetScreenOpener(oldOpener);
    store({kA1.kanri1, 3}, U("三丁目"));
    const int before = form->listGrid()->MaxRows();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("画面をクリアしても良いですか？"));
        form->tool(U("ID_クリア"))->trigger();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(form->listGrid()->MaxRows(), before + 1);
    form->close();
    SetScreenCheck(oldCheck);
}

} // namespace card_commands_test
} // namespace doza
