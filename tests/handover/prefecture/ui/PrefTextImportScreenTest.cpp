/*
 * Drives the text import screen in mode 3 from choosing a file to the stored record, calling the
 * form's handlers directly. The fixture swaps the registered import modes for freshly installed
 * ones and puts the earlier ones back afterwards. The test prepares SI_01.MDB and a CP932 text
 * file, lists the lines, ticks one, answers the message boxes and then reads SI_05.MDB to see what
 * was written.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "handover/prefecture/ui/PrefTextImportModes.h"
#include "handover/prefecture/ui/SI_IMP_XLS.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbVariant.h"
#include "storage/CatalogueDbs.h"
#include "support/LotTestEnv.h"

namespace doza::test {
namespace {

class PrefTextImportScreenTest : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        // SetPrefImportMode returns the mode it replaces. Modes 2 to 4 go to slots 0 to 2, and
        // they must be saved before the install below, or the teardown would restore the test's
        // own modes.
        for (int m = 2; m <= 4; ++m)
            m_saved[size_t(m - 2)] = SetPrefImportMode(m, {});
        InstallPrefTextImports();
    }
    // The form is set to delete itself on close, which Qt does through a posted event. No event
    // loop runs here, so those deletions are delivered by hand before the modes and the base
    // environment are taken down.
    void TearDown() override {
        if (form)
            form->close();
        UnloadAllForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (int m = 2; m <= 4; ++m)
            SetPrefImportMode(m, m_saved[size_t(m - 2)]);
        LotTestEnv::TearDown();
    }
    QPointer<SI_IMP_XLS> form;

private:
    std::array<PrefImportMode, 3> m_saved;
};

TEST_F(PrefTextImportScreenTest, SentenceModeListsTicksAndStores) {
    Database made;
    CreateDb_SI_01(1, LotFilePath(U("SI_01.MDB")), made);
    {
        // The inner block closes this recordset and database before the screen starts its work.
        Database db = Database::OpenDatabase(LotFilePath(U("SI_01.MDB")));
        Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        rs.AddNew();
        rs.SetValue(U("頁番号"), 1.0);
        rs.SetValue(U("市区町村コード№"), 7.0);
        rs.SetValue(U("市区町村コード"), U("東町"));
        rs.Update();
    }
    // The first line has 12 fields but is not listed, so two rows remain. The short line is number
    // 4 because the count of lines includes the first.
    writeFile(U("文章登録.txt"), ToCp932(U("1,2,3,4,5,6,7,8,9,10,11,12\r\n"
                                           "001,a,b,c,1,2,理由一,,s,3,t,u\r\n"
                                           "002,a,b,c,1,2,理由二,,s,3,t,u\r\n"
                                           "bad,line\r\n")));
    form = new SI_IMP_XLS;
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->InitImportScreen(3);
    GridModel &g = form->grid();
    // One column more than the 12 fields of a line; column 1 holds the tick. Row 0 holds the
    // headings.
    EXPECT_EQ(g.MaxCols(), 13);
    EXPECT_EQ(g.GetText(13, 0), U("市場特性"));
    form->imTxt0->setText(path(U("文章登録.txt")));
    form->CmdNext_Click();
    ASSERT_EQ(form->visiblePage(), 1);
    ASSERT_EQ(g.MaxRows(), 2);
    // Column 1, row 2: ticks the lot 002 and leaves 001 unticked.
    form->Spd_DblClick(1, 2);

    MsgBoxResponder boxes;
    // Queued before the click, because CmdOk_Click raises both boxes before it returns.
    boxes.answer(vbOK, U("取込を開始しますか？")).answer(vbOK, U("取込が完了しました。"));
    form->CmdOk_Click();
    EXPECT_TRUE(boxes.allAnswered());
    // The line of another field count is not listed, and the completion says so.
    ASSERT_EQ(boxes.calls().size(), 2u);
    EXPECT_TRUE(boxes.calls()[1].prompt.contains(U("項目数が12ではない行が1行")))
        << boxes.calls()[1].prompt.toStdString();
    EXPECT_TRUE(boxes.calls()[1].prompt.contains(U("最初は4行目"))) << boxes.calls()[1].prompt.toStdString();

    Database db = Database::OpenDatabase(LotFilePath(U("SI_05.MDB")));
    Recordset rs = db.OpenRecordset(U("SELECT 標準宅地番号, 理由 FROM 主テーブル"), RecordsetType::Snapshot);
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(Nz_Str(rs.Value(0)), U("002"));
    EXPECT_EQ(Nz_Str(rs.Value(1)), U("理由二"));
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF()); // only the ticked lot
}

} // namespace
} // namespace doza::test
