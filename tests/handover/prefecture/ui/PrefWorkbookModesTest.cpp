#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "handover/prefecture/PrefBookFixture.h"
#include "handover/prefecture/ui/PrefWorkbookModes.h"
#include "handover/prefecture/ui/SI_IMP_XLS.h"
#include "platform/text/TextLiterals.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RegisterDb.h"

namespace doza::test {
namespace {

class PrefWorkbookScreen : public PrefBookFixture {
protected:
    void SetUp() override {
        PrefBookFixture::SetUp();
        for (int m = 0; m < 2; ++m)
            saved[size_t(m)] = SetPrefImportMode(m, {});
        InstallPrefWorkbookModes();
    }
    void TearDown() override {
        UnloadAllForms();
        for (int m = 0; m < 2; ++m)
            SetPrefImportMode(m, saved[size_t(m)]);
        PrefBookFixture::TearDown();
    }
    SI_IMP_XLS &open(int mode) {
        form = new SI_IMP_XLS;
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->InitImportScreen(mode);
        return *form;
    }
    QString priceBook(const QString &name, const QString &lotNo) {
        std::vector<PrefBookCell> lot(48);
        lot[0] = 1.0;
        lot[1] = lotNo;
        lot[5] = 52000.0;
        lot[44] = U("角地");
        return writeBook(name, {{U("鑑定評価価格一覧表"), {headings(48), lot}}});
    }
    std::array<PrefImportMode, 2> saved;
    SI_IMP_XLS *form = nullptr;
};

TEST_F(PrefWorkbookScreen, PriceListIsReadTickedAndStored) {
    addTitle();
    SI_IMP_XLS &f = open(0);
    EXPECT_EQ(f.grid().MaxCols(), 49);
    EXPECT_EQ(f.grid().GetText(49, 0), U("経度"));
    f.imTxt0->setText(priceBook("list.xls", U("住")));
    f.CmdNext->click();
    ASSERT_EQ(f.grid().MaxRows(), 1);
    EXPECT_EQ(f.grid().GetText(1, 1), U("0"));
    f.CmdCheck[0]->click();
    boxes.answer(vbOK, U("取込を開始しますか？"));
    boxes.answer(vbOK, U("エクセルからのデータ取込が完了しました。"));
    f.CmdOk->click();

    const auto p = row(MemoPriceDbFileName(7, MemoPriceDb::M), U("主テーブル"), key(U("住")), {U("今回標準価格A")});
    ASSERT_TRUE(p);
    EXPECT_EQ((*p)[U("今回標準価格A")].toDouble(), 52000);
    const auto s = row(RegisterDbFileName(7), U("サブテーブル"), key(U("住")), {U("対象その他特記")});
    ASSERT_TRUE(s);
    EXPECT_EQ((*s)[U("対象その他特記")].toString(), U("角地"));
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(PrefWorkbookScreen, AWrongWorkbookIsReadAgainOnTheNextStep) {
    SI_IMP_XLS &f = open(1);
    EXPECT_EQ(f.grid().MaxCols(), 13);
    const QString book = priceBook("book.xls", U("住"));
    f.imTxt0->setText(book);
    boxes.answer(vbOK, U("Excelが違います。時点修正率一覧表を選択してください。"));
    f.CmdNext->click();
    EXPECT_EQ(f.grid().MaxRows(), 0);

    f.CmdBack->click();
    std::vector<PrefBookCell> lot(12, U("x"));
    lot[1] = U("住");
    writeBook("book.xls", {{U("率"), {headings(12), lot}}});
    f.CmdNext->click();
    ASSERT_EQ(f.grid().MaxRows(), 1);
    EXPECT_EQ(f.grid().GetText(3, 1), U("住"));
    EXPECT_TRUE(boxes.allAnswered());
}

} // namespace
} // namespace doza::test
