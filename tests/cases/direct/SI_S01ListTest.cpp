// The case list beside the direct-method card: the data list's leading columns, and a click on a row loads its
// case.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "cases/CaseCardSession.h"
#include "cases/CaseMasterCommon.h"
#include "cases/DirectCard.h"
#include "cases/direct/DirectCaseFile.h"
#include "cases/direct/DirectMaster.h"
#include "cases/direct/ui/SI_S01.h"
#include "cases/direct/DirectFormFixture.h"
#include "cases/transaction/CardFormFixture.h"
#include "cases/ui/CardFormBinder.h"
#include "common/CaseDbLocation.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "platform/text/TextLiterals.h"
#include "shell/ScreenSwitcher.h"
#include "support/CardCaseList.h"
#include "support/WidgetKeys.h"

using doza::U;

namespace doza {
namespace {

class SI_S01ListTest : public test::DirectFormFixture {
protected:
    void SetUp() override {
        DirectFormFixture::SetUp();
        path = JireiDB_Path("S01.MDB");
    }
    void store(const CaseKey &key, const QString &appraiser, const QString &lotNo, double no1, double no2) {
        test::MakeDirectCaseDbOnce(path);
        CardBuffer card;
        ClearDirectCard(card);
        card.setText("ImT_S01_1", 3, appraiser);
        card.setText("ImT_S01_1", 2, lotNo);
        card.setNumber("ImN_S01_1", 4, no1);
        card.setNumber("ImN_S01_1", 5, no2);
        ASSERT_EQ(SaveCaseCard(path, DirectCardKind(), key, card), CaseSaveResult::Saved);
    }
    QString path;
};

// The list shows columns 2 to 8 of the data list's layout (管理１ and 管理２, the case class, 宅地区分 and the
// lot number); a click on a row saves the case shown and loads the row's.
TEST_F(SI_S01ListTest, TheListShowsTheDataListsColumnsAndAClickedRowLoadsItsCase) {
    const CaseKey first{U("中央５"), 3}, second{U("中央５"), 4};
    store(first, U("山田"), U("中央"), 5, 3);
    store(second, U("佐藤"), U("中央"), 5, 4);
    WithOpenDatabase(path, [](Database &d) { d.Execute(U("UPDATE 直接法１ SET 宅地区分 = 3 WHERE 管理２ = 4")); });
    ScreenKeys(U("SI_S01")) = {{U("管理１"), first.kanri1}, {U("管理２"), first.kanri2}};
    auto *f = new SI_S01;
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->Disp({U("SI_MENU1")});
    f->resize(1280, 900);
    f->show();
    QApplication::setActiveWindow(f);
    QCoreApplication::processEvents();
    test::TypeInto(f->binder().input({U("ImT_S01_1"), 3}), U("山田二"));
    f->button(U("CSCmdBtn_S01_1"), 7)->click(); // 管理呼出: the cases of 中央５
    QCoreApplication::processEvents();
    const GridModel &list = *f->listGrid();
    ASSERT_EQ(list.MaxRows(), 2);
    EXPECT_EQ(test::ShownListCells(list, 0),
              (QStringList{U("管　理"), U("番号"), U("事例区分"), U("区分"), U("宅地"), U("番号1"), U("番号2")}));
    const int row = FindCaseListRow(list, second);
    ASSERT_GT(row, 0);
    EXPECT_EQ(test::ShownListCells(list, row),
              (QStringList{U("中央５"), U("4"), QString(), U("一般"), U("中央"), U("5"), U("4")}));

    test::ClickListCell(f->Spd, 5, row);
    EXPECT_EQ(f->card().number("ImN_S01_1", 0), 4);
    EXPECT_EQ(f->binder().input({U("ImT_S01_1"), 3})->text(), U("佐藤"));
    EXPECT_EQ(test::StoredDirectAppraiser(path, first), U("山田二")) << "the case shown before is saved";
    f->close();
}

} // namespace
} // namespace doza
