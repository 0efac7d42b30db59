/*
 * Runs the shared card helpers on in-memory CardBuffers and compares what they leave in label,
 * text and grid slots. Most tests walk a table of cases and build a new card for each, so no slot
 * carries over from one case to the next, while SCOPED_TRACE tags a failure with data of its case.
 * The municipality tests also put master files into a MASTER folder, and point the folder setting
 * there before the lookup runs.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>

#include "cases/CardHelpers.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "storage/MasterDbs.h"
#include "support/NoiseFile.h"
#include "support/TestEnv.h"
#include "support/ToldOnceCheck.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class CardHelpersTest : public test::TestEnv {};

TEST_F(CardHelpersTest, HeadingOfEachCard) {
    struct Case {
        const char *form;
        const char *label;
        const char *keyText; // ImText2(0); nullptr = left alone
    } cases[] = {
        {"SI_T01", "A－12\r\n  ( No－7 )", nullptr},
        {"SI_S05", "A－12\r\n  ( No－7 )", nullptr},
        {"SI_Z01", "A－12\r\n   ( No－7 )", nullptr},
        {"SI_S02", "A－12\r\n  ( No－7 )", "A－12  ( No－7 )"},
        {"SI_S01", "A－12\r\n  ( No 7－3 )", "A－12（No 7－3）"},
        {"SI_X01", "", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.form);
        // Drops "SI_", so "SI_T01" gives "T01" and the slots filled below are ImT_T01_1 and
        // ImN_T01_1.
        const QString code = U(c.form).mid(3);
        CardBuffer card;
        // A marker text: a form without a keyText has to leave it standing, which an empty slot
        // could not show.
        card.setText("ImText2", 0, U("元"));
        card.setText(QStringLiteral("ImT_%1_1").arg(code), 2, U("No"));
        card.setNumber(QStringLiteral("ImN_%1_1").arg(code), 4, 7);
        // Only SI_S01 shows this second number: its label reads "No 7－3", while the other labelled
        // forms stop at 7.
        card.setNumber(QStringLiteral("ImN_%1_1").arg(code), 5, 3);
        Card_SetTopLabel(card, U(c.form), {U("A"), 12});
        EXPECT_EQ(card.text("LabelTop", 0), U(c.label));
        EXPECT_EQ(card.text("ImText2", 0), c.keyText ? U(c.keyText) : U("元"));
    }
    CardBuffer empty;
    Card_SetTopLabel(empty, U("SI_T01"), {U("B"), 0});
    EXPECT_EQ(empty.text("LabelTop", 0), U("B－\r\n  ( － )")); // "######" prints 0 as nothing
}

TEST_F(CardHelpersTest, SelectByCodeComparesTheLeadingBytes) {
    QComboBox box;
    ListControl list(&box);
    list.addItem(U("0012 東町"));
    list.addItem(U("12   西町"));
    List_SelectByCode(list, U("12"), 4);
    EXPECT_EQ(list.listIndex(), 1); // "12  " trimmed; "0012" differs
    List_SelectByCode(list, U("0012"), 4);
    EXPECT_EQ(list.listIndex(), 0);
    // Entry 0 is still selected from the step before, so -1 shows that a code without a match
    // drops the old selection.
    List_SelectByCode(list, U("99"), 4);
    EXPECT_EQ(list.listIndex(), -1);
}

TEST_F(CardHelpersTest, OtherContentWarning) {
    const CardAddress label{"lblWarn", 0};
    struct Case {
        const char *text;
        // One of the two choices being その他 is enough: in the third case c1 is empty, c2 is その他,
        // and the text 説明 is accepted. The trailing blank of "その他 " in the first case does not
        // stop it from counting.
        const char *c1;
        const char *c2;
        const char *message; // nullptr = hidden
    } cases[] = {
        {"", "その他 ", "", "※その他で[その他の内容]が入っていません。"},
        {" ", "宅地", "", "※その他以外で[その他の内容]が入っています。"}, // the text is not trimmed
        {"説明", "", "その他", nullptr},
        {"", "宅地", "", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        CardBuffer card;
        SonotaWarnLabel(card, label, U(c.text), U(c.c1), U(c.c2));
        EXPECT_EQ(card.visible(label), c.message != nullptr);
        if (c.message)
            EXPECT_EQ(card.value(label).toString(), U(c.message));
    }
}

TEST_F(CardHelpersTest, CorrectionGridCheck) {
    const QString g = QStringLiteral("vaSpread_T01_4");
    struct Row {
        const char *c1, *c2, *c3, *c4, *c5;
    };
    struct Case {
        std::vector<Row> rows;
        const char *message;
    } cases[] = {
        {{{"", "", "", "", ""}, {"街路", "3", "普通", "", "-2"}}, ""},
        {{{"", "", "", "", "5"}}, "【補正の内容】で、条件が入っていない行があります。"}, // a value alone is a used row
        {{{"画地", "", "角地", "", "3"}}, "【補正の内容】で、コードが入っていない行があります。"},
        {{{"画地", "0", "角地", "", "3"}}, ""}, // only an empty code text fails
        {{{"環境", "1", "良い", "説明", "1"}},
         "【補正の内容】で、その他以外で[その他を選択した時の内容]が入っている行があります。"},
        {{{"環境", "1", "その他", "", "1"}},
         "【補正の内容】で、その他で[その他を選択した時の内容]が入っていない行があります。"},
    };
    for (const Case &c : cases) {
        CardBuffer card;
        int r = 0;
        for (const Row &row : c.rows) {
            // Grid rows and columns count from 1, so the first row of a case lands in row 1.
            ++r;
            const char *cols[] = {row.c1, row.c2, row.c3, row.c4, row.c5};
            for (int col = 1; col <= 5; ++col)
                card.setCell(g, col, r, U(cols[col - 1]));
        }
        SCOPED_TRACE(r);
        EXPECT_EQ(HoseiGrid_CheckText(card, g), U(c.message));
        const CardAddress label{"MsgPanelYoin", 4};
        // Gets no result passed in, only the grid, and must show the label exactly when the check
        // has a message; an empty message starts with the zero byte and means hidden.
        ShowHoseiCheckLabel(card, g, label);
        EXPECT_EQ(card.visible(label), *c.message != 0);
    }

    CardBuffer card;
    card.setCell(g, 3, 2, U("その他"));
    card.setCell(g, 4, 2, U("説明"));
    HoseiGrid_SonotaCell(card, g, 2);
    EXPECT_TRUE(card.enabled(CardAddress::Cell(g, 4, 2)));
    EXPECT_EQ(card.cell(g, 4, 2), U("説明"));
    // Cell 4 still holds 説明 here, so the change to 角地 has something to remove: the cell must end
    // up disabled, empty and grey.
    card.setCell(g, 3, 2, U("角地"));
    HoseiGrid_SonotaCell(card, g, 2);
    EXPECT_FALSE(card.enabled(CardAddress::Cell(g, 4, 2)));
    EXPECT_EQ(card.cell(g, 4, 2), QString());
    EXPECT_EQ(card.colour(CardAddress::Cell(g, 4, 2)), QColor(243, 243, 243));
}

// The municipality label the transaction, indirect, rental and development cards show from one lookup.
TEST_F(CardHelpersTest, MunicipalityLabelTakesThePrintNameOrNothing) {
    folders().gszCaseMasterPath = path("MASTER");
    QDir().mkpath(path("MASTER"));
    // The last number in the file name is the prefecture, 27; no file is made for 26, which one
    // case relies on.
    const QString file = path("MASTER/MST_003_27.MDB");
    Database db;
    Create_MasterDB(5, 20, file, db);
    ASSERT_TRUE(DB_Open(db, file));
    db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容, 印刷内容) VALUES (1, 102, '大阪市都島区', '都島区  ')"));
    DB_Close(db);

    struct Case {
        double prefecture, municipality;
        const char *label;
    } cases[] = {
        {27, 102, "都島区"}, // trailing blanks removed
        {27, 5, ""},         // no such municipality
        {26, 102, ""},       // no master for the prefecture
        {0, 102, ""},        // a zero code looks nothing up
        {27, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.prefecture * 1000 + c.municipality);
        CardBuffer card;
        // An old name in the slot makes the empty labels below prove that it was cleared, not
        // merely never written.
        card.setText("SikuName_S05_1", 0, U("前の名前"));
        card.setNumber("ImN_S05_1", 2, c.prefecture);
        card.setNumber("ImN_S05_1", 3, c.municipality);
        Card_ShowMunicipalityName(card, U("ImN_S05_1"), U("SikuName_S05_1"));
        EXPECT_EQ(card.text("SikuName_S05_1", 0), U(c.label));
        EXPECT_EQ(Card_MunicipalityPrintName(c.prefecture, c.municipality), U(c.label));
    }
}

// A master that cannot be read names nothing, and is told once while it keeps failing (the label is read again at
// every load and code change).
TEST_F(CardHelpersTest, MunicipalityLabelOfAnUnreadableMasterIsToldOnce) {
    folders().gszCaseMasterPath = path("MASTER");
    QDir().mkpath(path("MASTER"));
    ASSERT_TRUE(test::WriteNoiseFile(path("MASTER/MST_003_28.MDB")));
    test::ExpectToldOnce([] { return Card_MunicipalityPrintName(28, 102).isEmpty(); }, U("MST_003_28.MDB"));
}

} // namespace
