// The menu bar of the transaction card, its page buttons, the split of 所在及び地番 and the land-type check.
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <gtest/gtest.h>

#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "shell/ScreenSwitcher.h"
#include "cases/CaseCardStore.h"
#include "cases/TransactionCard.h"
#include "cases/transaction/CardCommands.h"
#include "cases/transaction/CardFormFixture.h"
#include "cases/transaction/ui/SI_T01.h"
#include "common/DbOpener.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace card_buttons_test {

// Control array names of the card's first page; an index after the name picks one input, so (kT1,
// 6) is a text and (kN1, 4) a number. The same index under the other array is a different input.
const QString kT1 = QStringLiteral("ImT_T01_1");
const QString kN1 = QStringLiteral("ImN_T01_1");
// The key's letter is full-width, and the case-number test expects it back in exactly that form.
const CaseKey kA1{QStringLiteral("Ａ"), 1};

// Gives each test a real SI_T01 form opened on a stored, otherwise empty case. Tests change values
// either straight in the form's CardBuffer or through type(), which also sets off what reacts to
// typing.
class CardButtonsTest : public test::CardFormFixture {
protected:
    void SetUp() override {
        CardFormFixture::SetUp();
        // A bare widget is registered under the menu's screen name, so a request for that screen
        // by name can be met without building the real menu.
        RegisterFormFactory(QStringLiteral("SI_MENU1"), [] { return new QWidget; });
    }
    // Stores a cleared card under the key, names that key for the screen and then shows the form.
    // The form deletes itself on close, so the returned pointer must not be used after close().
    SI_T01 *openOn(const CaseKey &key) {
        makeDb();
        CardBuffer stored;
        ClearTransactionCard(stored);
        // EXPECT rather than ASSERT, because the fatal macros of gtest return without a value and
        // cannot be used in a function that returns a pointer.
        EXPECT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), key, stored), CaseSaveResult::Saved);
        // The keys are set before Disp, so that the form opens on the case just stored.
        ScreenKeys(QStringLiteral("SI_T01")) = {{U("管理１"), key.kanri1}, {U("管理２"), key.kanri2}};
        auto *form = new SI_T01;
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->Disp({QString()});
        return form;
    }
    // A missing button is recorded as a failure by name and comes back as null; the tooltip test
    // checks for that so that its other rows still run.
    static QPushButton *button(SI_T01 *form, const char *name) {
        auto *b = form->findChild<QPushButton *>(QString::fromUtf8(name));
        EXPECT_TRUE(b) << name;
        return b;
    }
    // Imitates a user's edit. In Qt, setText emits textChanged but not textEdited, so textEdited
    // is emitted by hand; without it, handlers tied to typing would not run.
    static void type(SI_T01 *form, const QString &array, int index, const QString &text) {
        QLineEdit *e = form->input(array, index);
        e->setText(text);
        Q_EMIT e->textEdited(text);
    }
};

// The menus in their order with their items; each item is the toolbar's own action, so a command the program
// lacks is disabled in both, whatever the card's rules ask.
TEST_F(CardButtonsTest, MenuBarShowsEveryCommandThroughTheToolbarsActions) {
    SI_T01 *form = openOn(kA1);
    auto *bar = form->findChild<QMenuBar *>();
    ASSERT_TRUE(bar);
    // One row per menu: caption, then item captions in order. An empty string stands for a
    // separator.
    const std::vector<std::pair<QString, QStringList>> expected = {
        {U("ﾌｧｲﾙ(&F)"), {U("前の事例"), U("次の事例"), U("保存"), U("印刷"), QString(), U("戻る")}},
        {U("編集(&E)"), {U("クリア"), U("ﾃﾞｰﾀ削除"), U("管理番号置換"), U("閲覧情報ﾛｯｸ解除")}},
        {U("土地単価計算"),
         {U("上３桁四捨五入"), U("上３桁切り捨て"), U("小数点第１位四捨五入"), U("小数点第１位切り捨て")}},
        {U("建物単価計算"),
         {U("上３桁四捨五入"), U("上３桁切り捨て"), U("小数点弟１位四捨五入"), U("小数点第１位切り捨て")}},
        {U("ツール(&T)"), {U("閲覧情報取込..."), U("図面設定"), U("地図表示"), U("埼玉DOZA...")}},
        {U("データ(&D)"),
         {U("データ授受..."), QString(), U("Qv鑑定ﾌｧｲﾙ復元..."), QString(), U("Qv鑑定Zip読込..."), QString(),
          U("旧形式固定ﾌｧｲﾙ復元"), QString(), U("旧形式Qv鑑定ﾌｧｲﾙ復元"), QString(), U("鑑定評価システムのデータを読込..."),
          U("鑑定評価システムへデータを転送...")}},
    };
    const QList<QAction *> menus = bar->actions();
    // Fatal on a mismatch, because the loop below indexes the bar's actions by the position in the
    // expected table.
    ASSERT_EQ(menus.size(), int(expected.size()));
    for (size_t m = 0; m < expected.size(); ++m) {
        EXPECT_EQ(menus[int(m)]->text(), expected[m].first);
        QStringList items;
        for (QAction *a : menus[int(m)]->menu()->actions())
            items << (a->isSeparator() ? QString() : a->text());
        EXPECT_EQ(items, expected[m].second) << m;
    }
    // Saving is offered in the toolbar as well as the menu, while the unlock command is found in
    // the menu only, although both come from the same tool() lookup.
    auto *toolbar = form->findChild<QToolBar *>(QStringLiteral("SSActiveToolBars1"));
    EXPECT_TRUE(toolbar->actions().contains(form->tool(U("ID_保存"))));
    EXPECT_FALSE(toolbar->actions().contains(form->tool(U("ID_閲覧情報ﾛｯｸ解除"))));

    // A key typed on the card would enable the drawing tool; its screen is missing, so it stays off.
    type(form, kT1, 0, U("Ｂ"));
    // These commands must stay disabled even after the key was edited. The ids are internal names
    // and can differ from the captions listed above.
    for (const char *id :
         {"ID_印刷", "ID_図面設定", "ID_地図表示", "ID_RoDezavaシステムのＦＤ復元",
          "ID_Qv鑑定Zip読込", "ID_旧型式FD復元", "ID_旧型式RoDezavaシステムのＦＤ復元", "ID_鑑定評価システムのデータを読込",
          "ID_鑑定評価システムへデータを転送"})
        EXPECT_FALSE(form->tool(U(id))->isEnabled()) << id;
    // An enabled command of the same card, which shows that the disabled ones above are not simply
    // the result of the whole bar being off.
    EXPECT_TRUE(form->tool(U("ID_建物単価計算小数点弟１位四捨五入"))->isEnabled());
    // Compared with ScreenAvailable instead of a fixed value, so the check holds whether or not
    // the program has these screens.
    EXPECT_EQ(form->tool(U("ID_データ授受"))->isEnabled(), ScreenAvailable(U("SI_WizCRD")));
    EXPECT_EQ(form->tool(U("ID_閲覧情報取込"))->isEnabled(), ScreenAvailable(U("SI_WizEturan")));
}

// The viewing information is locked when the card opens; the menu unlocks it, and its clear button then asks
// (No first) and empties texts, codes and numbers.
TEST_F(CardButtonsTest, ViewingInformationUnlocksFromTheMenuAndClearsAfterTheQuestion) {
    SI_T01 *form = openOn(kA1);
    CardBuffer &card = form->card();
    QPushButton *clear = button(form, "CSCmd_T01_1_9");
    EXPECT_FALSE(clear->isEnabled());
    EXPECT_TRUE(form->input(kT1, 58)->isReadOnly());
    EXPECT_TRUE(form->input(kT1, 58)->isEnabled()); // read-only, not disabled
    // The panel's background shows the lock state: #e0e0e0 while locked, #ffc0c0 once unlocked.
    EXPECT_TRUE(form->SSPanel1->styleSheet().contains(QStringLiteral("#e0e0e0")));

    // In Qt, trigger() on a disabled action does nothing, so this step also depends on the unlock
    // command being enabled.
    form->tool(U("ID_閲覧情報ﾛｯｸ解除"))->trigger();
    EXPECT_TRUE(clear->isEnabled());
    for (const auto &[array, index] : {std::pair{kT1, 56}, {kT1, 60}, {kN1, 64}, {kN1, 47}})
        EXPECT_FALSE(form->input(array, index)->isReadOnly()) << array.toStdString() << index;
    EXPECT_TRUE(form->SSPanel1->styleSheet().contains(QStringLiteral("#ffc0c0")));

    // Values go straight into the card, without typing, and none is empty or zero, so each later
    // check can tell a cleared input from one never filled.
    card.setText(kT1, 56, U("評価員甲"));
    card.setCode(56, 1, 123);
    card.setText(kT1, 57, U("令和"));
    card.setCode(57, 1, 2018);
    card.setNumber(kN1, 64, 5);
    card.setText(kT1, 58, QStringLiteral("L-1"));
    card.setText(kT1, 60, QStringLiteral("X9"));
    card.setNumber(kN1, 47, 7);
    {
        // This responder lives only in its block, so it is gone before the one that answers Yes is
        // made.
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("閲覧情報をクリアしても良いですか？"));
        clear->click();
        // Fatal, because the next line reads the first recorded box.
        ASSERT_TRUE(boxes.allAnswered());
        // Masks the default-button bits out of the box style: the second button of a Yes/No box is
        // No, so pressing Enter straight away keeps the data.
        EXPECT_EQ(boxes.calls().at(0).buttons & vbDefaultButton2, vbDefaultButton2);
    }
    EXPECT_EQ(card.text(kT1, 56), U("評価員甲"));
    MsgBoxResponder boxes;
    boxes.answer(vbYes);
    clear->click();
    EXPECT_EQ(card.text(kT1, 56), QString());
    EXPECT_EQ(card.code(56, 1), 0);
    EXPECT_EQ(card.text(kT1, 57), QString());
    EXPECT_EQ(card.code(57, 1), 0);
    EXPECT_EQ(card.number(kN1, 64), 0);
    EXPECT_EQ(card.text(kT1, 58), QString());
    EXPECT_EQ(card.text(kT1, 60), QString());
    EXPECT_EQ(card.number(kN1, 47), 0);
    EXPECT_EQ(card.text("lblHyokainCD", 0), QStringLiteral("00000")); // 56's own rule ran
}

// The clear buttons of pages 1 and 3 and the case-number buttons: what they empty, and that a question
// answered No or Cancel leaves the card as it was.
TEST_F(CardButtonsTest, ClearAndCaseNumberButtonsChangeOnlyTheirInputs) {
    SI_T01 *form = openOn(kA1);
    CardBuffer &card = form->card();
    // Fills the groups of several clear buttons at once, along with inputs beside them, so each
    // click can be checked both for what it empties and for what it leaves.
    auto fill = [&] {
        for (int i : {14, 15, 18, 23, 28, 31, 32, 35, 48, 52, 54})
            card.setNumber(kN1, i, 9);
        for (int i : {16, 19, 29, 30, 49, 50}) {
            card.setText(kT1, i, QStringLiteral("t"));
            card.setCode(i, 1, 3);
        }
        card.setNumber("ImN_T01_3", 8, 4);
        card.setText("ImT_T01_3", 4, QStringLiteral("側道"));
        // A code is addressed by index and page number, so (4, 3) belongs to text 4 of ImT_T01_3,
        // just as (i, 1) belongs to kT1.
        card.setCode(4, 3, 2);
        card.setText("ImT_T01_3", 33, QStringLiteral("背面"));
        card.setNumber(kN1, 13, 1); // beside the building group, untouched
        card.setText(kT1, 15, QStringLiteral("keep"));
    };
    fill();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("建物価格等の内容もクリアしても良いですか？"));
        button(form, "CSCmd_T01_1_1")->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    // One input of the group is enough here: after No it still holds the 9 from fill().
    EXPECT_EQ(card.number(kN1, 14), 9);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes);
        button(form, "CSCmd_T01_1_1")->click();
    }
    for (int i : {14, 15, 18, 23, 48, 52, 54})
        EXPECT_EQ(card.number(kN1, i), 0) << i;
    // Text and code are separate values of one input; both must go, or an empty text would keep
    // the code 3 behind it.
    for (int i : {16, 19, 49, 50}) {
        EXPECT_EQ(card.text(kT1, i), QString()) << i;
        EXPECT_EQ(card.code(i, 1), 0) << i;
    }
    // Number 28 belongs to the next button's group, and 13 and text 15 lie beside this one; all
    // three must survive the first button.
    EXPECT_EQ(card.number(kN1, 28), 9);
    EXPECT_EQ(card.number(kN1, 13), 1);
    EXPECT_EQ(card.text(kT1, 15), QStringLiteral("keep"));

    // Has no answers prepared: the next three buttons must clear without asking, which the empty
    // call list at the end confirms.
    MsgBoxResponder none;
    button(form, "CSCmd_T01_1_2")->click();
    EXPECT_EQ(card.number(kN1, 28), 0);
    EXPECT_EQ(card.number(kN1, 31), 0);
    EXPECT_EQ(card.text(kT1, 29), QString());
    EXPECT_EQ(card.code(29, 1), 0);
    // Still 9, as number 32 is not among the inputs this button empties.
    EXPECT_EQ(card.number(kN1, 32), 9);
    button(form, "CSCmd_T01_1_3")->click();
    EXPECT_EQ(card.number(kN1, 35), 0);
    EXPECT_EQ(card.text(kT1, 30), QString());
    button(form, "CSCmd_T01_3_0")->click();
    EXPECT_EQ(card.number("ImN_T01_3", 8), 0);
    EXPECT_EQ(card.text("ImT_T01_3", 4), QString());
    EXPECT_EQ(card.code(4, 3), 0);
    EXPECT_EQ(card.text("ImT_T01_3", 33), QString());
    EXPECT_TRUE(none.calls().empty());

    // 管理番号 → 事例番号 and its clear, each after OK.
    MsgBoxResponder boxes;
    // Answers are used up in the order given, one per click: copy refused, copy accepted, clear
    // refused, clear accepted.
    boxes.answer(vbCancel, U("管理番号を事例番号へコピーします。よろしいですか？"))
        .answer(vbOK)
        .answer(vbCancel, U("事例番号をクリアします。よろしいですか？"))
        .answer(vbOK);
    button(form, "CSCmd_T01_1_5")->click();
    EXPECT_EQ(card.text(kT1, 2), QString());
    button(form, "CSCmd_T01_1_5")->click();
    // The key's two parts land in different arrays: the letter in text 2 and the number in number
    // 4.
    EXPECT_EQ(card.text(kT1, 2), U("Ａ"));
    EXPECT_EQ(card.number(kN1, 4), 1);
    button(form, "CSCmd_T01_1_6")->click();
    EXPECT_EQ(card.text(kT1, 2), U("Ａ"));
    button(form, "CSCmd_T01_1_6")->click();
    EXPECT_EQ(card.text(kT1, 2), QString());
    EXPECT_EQ(card.number(kN1, 4), 0);
    EXPECT_TRUE(boxes.allAnswered());
}

// ①複写 asks with road price ① and, on Yes, copies it into the price level of its own page.
// Buttons captioned only with what they do name in their tooltips the input they serve.
TEST_F(CardButtonsTest, ButtonsApartFromTheirInputsNameThemInTheirTooltips) {
    // The table pairs a button's control name with its exact tooltip; several buttons of page 3
    // differ only in the line number of the remark they serve.
    SI_T01 *form = openOn(kA1);
    const std::pair<const char *, const char *> tips[] = {
        {"CSCmd_T01_1_1", "建物等をクリア"},
        {"CSCmd_T01_1_2", "付近の標準地をクリア"},
        {"CSCmd_T01_1_3", "付近の基準地をクリア"},
        {"CSCmdBtn2_4", "所在及び地番の番地分割"},
        {"CSCmd_T01_3_2", "セットバックの計算表"},
        {"CSCmd_T01_3_3", "容積率の計算表"},
        {"CSCmd_T01_3_1", "その他特記事項 No.2 4行目の文章メンテナンス"},
        {"CSCmd_T01_3_4", "その他特記事項の文章メンテナンス"},
        {"CSCmd_T01_3_5", "その他特記事項 No.2 1行目の文章メンテナンス"},
        {"CSCmd_T01_3_6", "その他特記事項 No.2 2行目の文章メンテナンス"},
        {"CSCmd_T01_3_7", "その他特記事項 No.2 3行目の文章メンテナンス"},
    };
    for (const auto &[name, tip] : tips)
        if (QPushButton *b = button(form, name))
            EXPECT_EQ(b->toolTip(), U(tip)) << name;
    form->close();
}

TEST_F(CardButtonsTest, RoutePriceCopyAsksAndWritesItsPage) {
    SI_T01 *form = openOn(kA1);
    CardBuffer &card = form->card();
    // The question is put together from these inputs: era from text 42, year 5 from number 41 and
    // price from number 42, shown with a thousands separator as 123,000. The month in the prompt
    // is 1 although the test sets none.
    card.setText(kT1, 42, U("令和"));
    card.setCode(42, 1, 2018);
    card.setNumber(kN1, 41, 5);
    card.setNumber(kN1, 42, 123000);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("令和5年 1月 123,000円/㎡を複写しても良いですか？"));
        button(form, "CSCmd_T01_5_3")->click();
        ASSERT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().at(0).buttons & vbDefaultButton2, vbDefaultButton2);
    }
    EXPECT_EQ(card.number("ImN_T01_5", 17), 0);
    MsgBoxResponder boxes;
    boxes.answer(vbYes);
    button(form, "CSCmd_T01_5_3")->click();
    // The page's price input takes the price, number 14 the year and text 5 the era. Number 17 of
    // page 4 has the same index in another array and must stay 0.
    EXPECT_EQ(card.number("ImN_T01_5", 17), 123000);
    EXPECT_EQ(card.number("ImN_T01_5", 14), 5);
    EXPECT_EQ(card.text("ImT_T01_5", 5), U("令和"));
    EXPECT_EQ(card.number("ImN_T01_4", 17), 0);
}

// The split of 所在及び地番 by mode, with and without a 字 section, and a lot number longer than 地番 holds.
TEST_F(CardButtonsTest, SplitOfTheLocationByMode) {
    // The last row of the table is worked out from these byte limits, so a change to them fails
    // here first instead of as a puzzling split.
    ASSERT_EQ(T01TextMaxBytes(36), 30);
    ASSERT_EQ(T01TextMaxBytes(47), 120);
    // Inputs first, then the wanted results. Mode 2 cuts before the lot number, mode 1 before the
    // 字 section if there is one, and mode 7 leaves the text alone. The cut part goes in front of a
    // lot already there: 字西谷 and １２３番地４ become 字西谷１２３番地４.
    struct Case {
        const char *location;
        const char *lot;
        int mode;
        const char *wantLocation;
        const char *wantLot;
        const char *wantRest; // その他地番等 after; it starts as "前"
    } const cases[] = {
        {"大字東町字西谷１２３番地４", "", 2, "大字東町字西谷", "１２３番地４", "前"},
        {"大字東町字西谷１２３番地４", "", 1, "大字東町", "字西谷１２３番地４", "前"},
        {"大字東町字西谷", "１２３番地４", 1, "大字東町", "字西谷１２３番地４", "前"},
        {"東町１２３番地", "", 1, "東町", "１２３番地", "前"},
        {"東町１２３番地", "", 7, "東町１２３番地", "", "前"},
        // 31 bytes: the 15th double-byte character would straddle byte 30, so it goes on with the rest.
        {"東町", "1１２３４５６７８９０１２３４５", 2, "東町", "1１２３４５６７８９０１２３４", "５"},
    };
    // The split works on a plain CardBuffer, so no form is opened, and a new card per row keeps
    // one result from leaking into the next.
    for (const Case &c : cases) {
        CardBuffer card;
        card.setText(kT1, 6, U(c.location));
        card.setText(kT1, 36, U(c.lot));
        card.setText(kT1, 47, U("前"));
        ShozaiBunkatu(card, c.mode);
        EXPECT_EQ(card.text(kT1, 6), U(c.wantLocation)) << c.location << c.mode;
        // In the overlong row the lot is 1 + 15 × 2 = 31 bytes against a limit of 30. Keeping 14
        // double-byte characters gives 29 bytes, and the remaining ５ moves on.
        EXPECT_EQ(card.text(kT1, 36), U(c.wantLot)) << c.location << c.mode;
        // The overflow replaces the old text here: 前 becomes ５, not a joined text. Without
        // overflow 前 stays.
        EXPECT_EQ(card.text(kT1, 47), U(c.wantRest)) << c.location << c.mode;
    }
}

TEST_F(CardButtonsTest, SplitButtonAsksHowAndCancelKeepsTheLocation) {
    SI_T01 *form = openOn(kA1);
    CardBuffer &card = form->card();
    card.setText(kT1, 6, U("大字東町字西谷１２３"));
    MsgBoxResponder boxes;
    // Three clicks, three answers: Cancel changes nothing, No cuts before the 字 section, Yes cuts
    // before the number.
    boxes.answer(vbCancel, U("[いいえ] ・・小字＋地番で分割")).answer(vbNo).answer(vbYes);
    button(form, "CSCmdBtn2_4")->click();
    EXPECT_EQ(card.text(kT1, 6), U("大字東町字西谷１２３"));
    button(form, "CSCmdBtn2_4")->click();
    EXPECT_EQ(card.text(kT1, 6), U("大字東町"));
    EXPECT_EQ(card.text(kT1, 36), U("字西谷１２３"));
    // The split writes to the card; this confirms that the screen's input follows it.
    EXPECT_EQ(form->input(kT1, 36)->text(), U("字西谷１２３"));
    // Both inputs are put back, since the lot still holds 字西谷１２３ from the previous split and would
    // otherwise be joined to the new one.
    card.setText(kT1, 6, U("大字東町字西谷１２３"));
    card.setText(kT1, 36, QString());
    button(form, "CSCmdBtn2_4")->click();
    EXPECT_EQ(card.text(kT1, 6), U("大字東町字西谷"));
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(CardButtonsTest, LandTypeCheckByCodeKeyAndLoading) {
    // Two parts of one control array: index 5 carries the warning text and is shown or hidden,
    // index 6 is the label that changes colour.
    const CardAddress panel{QStringLiteral("MsgPanel_T01_1"), 5}, label{QStringLiteral("MsgPanel_T01_1"), 6};
    // The code decides the message: 14 is reported as old, 42 as unusable for this case, 0 as not
    // chosen, and 41 passes. The last row repeats code 14 with an empty key and expects no
    // warning.
    struct Case {
        const char *text;
        double code;
        CaseKey key;
        bool loading;
        const char *message; // nullptr: the panel hidden, the label in its normal colours
    } const cases[] = {
        {"住宅地（混在）", 14, kA1, false, "←土地の種別に古いコードが入っています。"},
        {"宅地見込地（森林）", 42, kA1, false, "←土地の種別にこの事例では使えないコードです。"},
        {"", 0, kA1, false, "←土地の種別が選択されていません。"},
        {"宅地見込地", 41, kA1, false, nullptr},
        {"住宅地（混在）", 14, {}, false, nullptr},
    };
    for (const Case &c : cases) {
        CardBuffer card;
        card.setText(kT1, 11, U(c.text));
        card.setCode(11, 1, c.code);
        CheckTotiShubetu(card, c.key, c.loading);
        EXPECT_EQ(card.visible(panel), c.message != nullptr) << c.text;
        if (c.message)
            EXPECT_EQ(card.text(panel.array, 5), U(c.message));
        // Both colours are checked in every row, because a passing land type must set the normal
        // colours and not just hide the panel.
        EXPECT_EQ(card.colour(label), c.message ? QColor(255, 0, 0) : QColor(242, 246, 251)) << c.text;
        EXPECT_EQ(card.colour(label, CardBuffer::ColourRole::Value), c.message ? QColor(Qt::white) : QColor(Qt::black));
    }
    // While a case loads nothing changes.
    CardBuffer card;
    // The panel starts hidden and the card has no land type, which with loading false would bring
    // up the third message. A panel still hidden and a label colour never set show that the check
    // left early.
    card.setVisible(panel, false);
    CheckTotiShubetu(card, kA1, true);
    EXPECT_FALSE(card.visible(panel));
    EXPECT_FALSE(card.colour(label).isValid());
}

// The check runs from the land type's change rule on the screen and paints its panels.
TEST_F(CardButtonsTest, LandTypeChangeOnTheCardShowsTheWarning) {
    SI_T01 *form = openOn(kA1);
    CardBuffer &card = form->card();
    // The widget's name is the array name and index joined, so this is the panel addressed as
    // index 5 in the test above.
    auto *warning = form->findChild<QLabel *>(QStringLiteral("MsgPanel_T01_1_5"));
    ASSERT_TRUE(warning);
    // The loaded case has no land type: its warning shows once the load is done.
    EXPECT_TRUE(warning->isVisibleTo(form));
    EXPECT_EQ(warning->text(), U("←土地の種別が選択されていません。"));
    // The code is set before the text is typed, because typing starts the check and the check
    // judges the code.
    card.setCode(11, 1, 14);
    type(form, kT1, 11, U("住宅地（混在）"));
    EXPECT_TRUE(warning->isVisibleTo(form));
    EXPECT_EQ(warning->text(), U("←土地の種別に古いコードが入っています。"));
    card.setCode(11, 1, 41);
    type(form, kT1, 11, U("宅地見込地"));
    // isVisibleTo asks whether the label would show if the form were shown, so the result does not
    // depend on the form being on screen.
    EXPECT_FALSE(warning->isVisibleTo(form));
}

} // namespace card_buttons_test
} // namespace doza
