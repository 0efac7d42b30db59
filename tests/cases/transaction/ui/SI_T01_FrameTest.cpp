// The transaction card on the case-master frame: its list sheet, its menus and its list modes.
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "cases/CaseCardStore.h"
#include "cases/TransactionCard.h"
#include "cases/datalist/ListSheets.h"
#include "cases/transaction/CardFormFixture.h"
#include "cases/transaction/ui/SI_T01.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "platform/text/TextLiterals.h"

namespace doza {
namespace {

// Opens the real form over the fixture's data. A test that needs cases calls makeDb and storeCase
// before it fills the list.
class T01FrameListTest : public test::CardFormFixture {
protected:
    void SetUp() override {
        CardFormFixture::SetUp();
        // Closing without a caller shows the main menu: a stand-in here.
        RegisterFormFactory(QStringLiteral("SI_MENU1"), [] { return new QWidget; });
    }
    // The card is cleared and nothing is entered, so stored cases differ only in their key.
    void storeCase(const CaseKey &key) {
        CardBuffer card;
        ClearTransactionCard(card);
        ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), key, card), CaseSaveResult::Saved);
    }
    // The form deletes itself once closed, so the returned pointer and any grid taken from it must
    // not be used after close().
    SI_T01 *open() {
        auto *form = new SI_T01;
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->Disp({QString()});
        return form;
    }
};

TEST_F(T01FrameListTest, TheListIsTheDataListsSheetWithOnlyTheKeyColumnsAndKeepsItsLayout) {
    GridModel sheet;
    datalist::ZpfSetupSpd_T01(sheet);
    SI_T01 *f = open();
    GridModel &list = *f->listGrid();
    ASSERT_EQ(list.MaxCols(), sheet.MaxCols());
    EXPECT_EQ(list.ColWidth(2), 16);
    const char16_t *headings[] = {u"管　理", u"番号", u"事例区分", u"事　例", u"番号", u"評価員名"};
    for (int col = 2; col <= 7; ++col) {
        // Row 0 holds the headings; column 2 pairs with headings[0] and column 7 with headings[5].
        EXPECT_EQ(list.GetText(col, 0), QString::fromUtf16(headings[col - 2])) << col;
        EXPECT_FALSE(list.ColHidden(col)) << col;
    }
    for (int col : {1, 8, 9, list.MaxCols()})
        EXPECT_TRUE(list.ColHidden(col)) << col;
    for (int col : {1, 2, 7, 40, list.MaxCols()})
        EXPECT_TRUE(list.Lock(col, kGridAll)) << col;

    // What the user made of the columns is kept at the closing and comes back at the next opening.
    list.SetColHidden(8, false);
    // Columns 8 and 5 are changed while 9 is left alone, so the reopened form must show the saved
    // changes and still hide the rest.
    list.SetColWidth(5, 21);
    f->close();
    QCoreApplication::processEvents();
    // A second form has a grid of its own, so the layout can only reach it through what the first
    // one saved on closing.
    SI_T01 *again = open();
    EXPECT_FALSE(again->listGrid()->ColHidden(8));
    EXPECT_EQ(again->listGrid()->ColWidth(5), 21);
    EXPECT_TRUE(again->listGrid()->ColHidden(9));
}

TEST_F(T01FrameListTest, AnUnknownListModeLeavesTheListAsItWas) {
    makeDb();
    storeCase({U("Ａ"), 1});
    storeCase({U("Ｂ"), 1});
    SI_T01 *f = open();
    f->ZpfSearchReDisp(false, QStringLiteral("0"));
    ASSERT_EQ(f->listGrid()->MaxRows(), 2);
    // The key matches one of the two stored cases. Had mode 9 fallen back to a search by key, the
    // list would shrink to 1 row, so a count of 2 shows that nothing ran.
    f->setSearchKey(U("Ａ"));
    f->ZpfSearchReDisp(false, QStringLiteral("9")); // no call-up by key in its place
    EXPECT_EQ(f->listGrid()->MaxRows(), 2);
}

TEST_F(T01FrameListTest, TheMenusKeepTheirOwnOrderAndSeparators) {
    SI_T01 *f = open();
    auto *bar = f->findChild<QMenuBar *>(QStringLiteral("MenuBar"));
    ASSERT_NE(bar, nullptr);
    const QList<QAction *> menus = bar->actions();
    // The size is asserted because menus[0] and menus[5] are read below.
    ASSERT_EQ(menus.size(), 6);
    EXPECT_EQ(menus[0]->text(), U("ﾌｧｲﾙ(&F)"));
    QStringList file;
    // Separators are written as "-", so one comparison covers both the order of the entries and
    // where the line falls.
    for (QAction *a : menus[0]->menu()->actions())
        file << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    EXPECT_EQ(file, (QStringList{U("ID_前の事例"), U("ID_次の事例"), U("ID_保存"), U("ID_印刷"), U("-"), U("ID_終了")}));
    int separators = 0;
    // Each separator adds 1; for this menu the number is checked, not the positions.
    for (QAction *a : menus[5]->menu()->actions())
        separators += a->isSeparator();
    EXPECT_EQ(separators, 5);
    // One action serves the bar and the menu.
    EXPECT_EQ(menus[0]->menu()->actions()[0], f->tool(U("ID_前の事例")));
}

} // namespace
} // namespace doza
