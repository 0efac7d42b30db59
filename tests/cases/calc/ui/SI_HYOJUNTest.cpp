#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "cases/CardBuffer.h"
#include "cases/calc/ui/SI_HYOJUN.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"
#include "storage/ComparisonTableDbs.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace si_hyojun_test {

const QString kGrid4 = QStringLiteral("vaSpread_T01_4");

// The road width compared by a band-free linear table: level = width (headings 1/1 and 20/20), so the
// difference of two widths is their ratio.
class SI_HYOJUNTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        workFile().glFileNo = 1;
        workFile().gszWorkPath = path("Data/0001");
        QDir().mkpath(path("Data/0001"));
        gtSettings().AdoptedTableName = U("標準");
        CreateDb_SI_HJN(path("Data/0001/SI_HJN.MDB"));
        WithOpenDatabase(path("Data/0001/SI_HJN.MDB"), [](Database &db) {
            db.Execute(U("INSERT INTO 主テーブル (用途区域, 比準表名, 条件, 項目名, カテゴリー, 表示桁数, 端数処理) "
                         "VALUES ('住宅', '標準', '街路条件', '道路幅員', 2, 2, 3)"));
            for (int title : {1, 20})
                db.Execute(U("INSERT INTO 見出しテーブル (用途区域, 比準表名, 条件, 項目名, 行番号, 行タイトル, 格差) "
                             "VALUES ('住宅', '標準', '街路条件', '道路幅員', ?, ?, ?)"),
                           {title, QString::number(title), title});
        });
        CreateDb_SI_YOU_4(path("Data/0001/SI_YOU_4.MDB"));
        WithOpenDatabase(path("Data/0001/SI_YOU_4.MDB"), [](Database &db) {
            db.Execute(U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 比準項目, 比準方法) "
                         "VALUES ('住宅', '標準', 4, '道路幅員', 'リニア差')"));
        });
        card.setNumber("ImN_T01_2", 0, 8);
        card.setNumber("ImN_T01_4", 23, 6);
    }
    CardBuffer card;
};

TEST_F(SI_HYOJUNTest, ChosenUseDistrictShowsTheGridAndYesAddsTheRow) {
    SI_HYOJUN dialog;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("事例地のデータを標準的画地へコピーします。")).answer(vbYes, U("マスタへ転送しますか？"));
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(dialog.hint->isVisible());
        EXPECT_FALSE(dialog.SS1->isVisible());
        EXPECT_EQ(dialog.ImText1->text(), U("標準"));
        dialog.Combo1->setEditText(U("住宅"));
        EXPECT_TRUE(dialog.SS1->isVisible());
        EXPECT_FALSE(dialog.hint->isVisible());
        GridModel &g = dialog.model().grid;
        EXPECT_EQ(g.GetText(6, 4).toDouble(), 2); // 8 against 6
        g.SetTextFromUser(5, 4, "5");
        EXPECT_EQ(g.GetText(6, 4).toDouble(), 3);
        EXPECT_EQ(g.GetText(6, 2).toDouble(), 103);
        g.ClickButtonFromUser(5, 1); // 事例地を複写, OK
        EXPECT_EQ(g.GetText(6, 2).toDouble(), 100);
        g.SetTextFromUser(5, 4, "4");
        dialog.tool(U("ID_戻る"))->trigger();
    });
    dialog.Disp(nullptr, card);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(card.cell(kGrid4, 2, 1), U("1112"));
    EXPECT_EQ(card.cell(kGrid4, 5, 1), U("4"));
    EXPECT_EQ(card.text("Cmb_T01_4", 0), U("住宅"));
    EXPECT_EQ(card.number("ImN_T01_4", 23), 4);
    EXPECT_EQ(card.number("ImN_T01_2", 0), 8);
}

TEST_F(SI_HYOJUNTest, CloseBoxAsksNothingButWritesBack) {
    card.setText("Cmb_T01_4", 0, U("住宅"));
    SI_HYOJUN dialog;
    MsgBoxResponder boxes; // any box fails the test
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(dialog.SS1->isVisible());
        EXPECT_EQ(dialog.Combo1->currentText(), U("住宅"));
        dialog.model().grid.SetTextFromUser(5, 4, "");
        dialog.close();
    });
    dialog.Disp(nullptr, card);
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(card.lastDataRow(kGrid4), 0);
    EXPECT_EQ(card.text("Cmb_T01_4", 0), U("住宅"));
    EXPECT_EQ(card.number("ImN_T01_4", 23), 0);
}

TEST_F(SI_HYOJUNTest, ComparisonTableCommandNeedsTheEditor) {
    SI_HYOJUN dialog;
    EXPECT_FALSE(dialog.tool(U("ID_比準表表示"))->isEnabled());
    MsgBoxResponder boxes;
    dialog.Prepare(card);
    dialog.ToolCommand(U("ID_比準表表示")); // disabled: no message, no flag
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_FALSE(dialog.model().recomputeOnReturn);
}

} // namespace si_hyojun_test
