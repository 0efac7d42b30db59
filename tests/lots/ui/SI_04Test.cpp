#include <QAction>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "lots/LotKey.h"
#include "lots/RegisterTestEnv.h"
#include "lots/ui/SI_04.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/SettingsRecord.h"
#include "storage/RegisterDb.h"

namespace doza {
namespace {

QString U(const char *s) {
    return QString::fromUtf8(s);
}

class SI_04Test : public test::RegisterTestEnv {
protected:
    void SetUp() override {
        RegisterTestEnv::SetUp();
        Database db = makeRegister();
        for (const char *lot : {"A", "B"})
            db.Execute(U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号) VALUES (7, '東町', ?)"), {U(lot)});
    }
    void TearDown() override {
        SI_04::SetReturnToMenu({});
        UnloadAllForms();
        RegisterTestEnv::TearDown();
    }
    int parents() {
        Database db = Database::OpenDatabase(LotFilePath("SI_04.MDB"));
        Recordset rs = db.OpenRecordset(U("SELECT Count(*) FROM 主テーブル WHERE 親 = 1"), RecordsetType::Snapshot);
        return rs.Value(0).toInt();
    }
};

TEST_F(SI_04Test, TicksOnTheUnsetTabAndPastesThemAsParentsFromTheToolbar) {
    int menuShown = 0;
    SI_04::SetReturnToMenu([&] { ++menuShown; });
    auto *form = new SI_04;
    form->setAttribute(Qt::WA_DeleteOnClose);
    MsgBoxResponder boxes;
    form->Disp();
    EXPECT_EQ(form->SSCommand1[1]->text(), U("　　宅地選択 [未設定:2件]"));
    EXPECT_TRUE(form->SSPanel1[0]->isVisible());

    form->SSCommand1[1]->click();
    EXPECT_TRUE(form->SSPanel1[1]->isVisible());
    form->CSCmdBtn1[1]->click();
    EXPECT_EQ(form->editor().unset().GetText(1, 2), QStringLiteral("1"));

    form->editor().tree().SetActiveCell(2, 1);
    boxes.answer(vbOK, U("ここに、選択している親の宅地を貼り付けても良いですか？"));
    form->tool(U("ID_宅地貼り付け"))->trigger();
    EXPECT_EQ(parents(), 2);
    EXPECT_EQ(form->SSCommand1[1]->text(), U("　　宅地選択 [未設定:0件]"));

    // Nothing is typed into the tree.
    boxes.answer(vbOK, U("手入力は出来ません！"));
    form->editor().tree().SetTextFromUser(3, 1, QStringLiteral("X"));
    EXPECT_TRUE(form->editor().tree().GetText(3, 1).isEmpty());

    form->tool(U("ID_戻る"))->trigger();
    EXPECT_EQ(menuShown, 1);
    EXPECT_TRUE(boxes.allAnswered());
}

} // namespace
} // namespace doza
