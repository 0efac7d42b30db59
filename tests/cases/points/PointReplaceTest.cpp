#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "PointFixture.h"
#include "support/DbTestUtil.h"
#include "cases/points/PointReplace.h"
#include "cases/points/ui/SI_KOUKI_Conv.h"
#include "controls/FormHelpers.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"

namespace doza::test {
namespace {

class PointReplaceTest : public PointFixture {
protected:
    void SetUp() override {
        PointFixture::SetUp();
        folders().gszLotMasterPath = path("LOTMST");
        QDir().mkpath(folders().gszLotMasterPath);
        // Row 28 防火規制 and row 21; point 4 has no 防火規制.
        const char *fire[] = {"準防火", "防火", "準防火", ""};
        workFile().gvBatchMode = 1;
        appContext().giMsg1Answer = 2;
        for (int i = 0; i < 4; ++i) {
            PointCard c = cardOf(key(1, QStringLiteral("P"), 0, i + 1), 1000);
            c.row[30] = QString::fromUtf8(fire[i]);
            c.row[21] = QStringLiteral("住宅");
            c.text[20] = QString::fromUtf8(fire[i]); // the main record keeps its own copy
            ASSERT_TRUE(KJN_SaveCard(c, QStringLiteral("公示地")));
        }
        PointCard other = cardOf(key(1, QStringLiteral("K"), 0, 1), 1000);
        other.row[30] = QStringLiteral("防火");
        ASSERT_TRUE(KJN_SaveCard(other, QStringLiteral("基準地")));
        workFile().gvBatchMode = 0;
        appContext().giMsg1Answer = 0;
    }
    QStringList column(PointReplace &r, int col) {
        QStringList out;
        for (int i = 1; i <= r.grid().MaxRows(); ++i)
            out << r.grid().GetText(col, i);
        return out;
    }
    QStringList stored(const QString &file, int row) {
        QStringList out;
        for (const QVariant &v : PointFixture::column(
                 path("DATA/0001/" + file),
                 QStringLiteral("SELECT データ FROM サブテーブル１ WHERE 行番号 = ? ORDER BY 番号２"), {double(row)}))
            out << v.toString();
        return out;
    }
};

TEST_F(PointReplaceTest, ListingShowsEachValueOnceWithTheEmptyValueLastAndTheMastersChoices) {
    LotMaster_AddItem(EnsureLotMaster(28), 1, QStringLiteral("防火地域"));
    LotMaster_AddItem(EnsureLotMaster(28), 2, QStringLiteral("準防火地域"));
    PointReplace r;
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("項目を選択して下さい！"));
        r.LOAD_DATA();
        r.cnv_main(); // no rows yet: nothing, not even the message
        EXPECT_TRUE(boxes.allAnswered());
    }
    r.itemName = QStringLiteral("防火規制");
    r.LOAD_DATA();
    EXPECT_EQ(column(r, 1), QStringList({QStringLiteral("準防火"), QStringLiteral("防火"), QString()}));
    EXPECT_EQ(r.grid().ComboItems(2, 3), QStringList({QStringLiteral("防火地域"), QStringLiteral("準防火地域")}));

    r.itemName = QStringLiteral("最寄り駅名");
    r.LOAD_DATA();
    EXPECT_EQ(column(r, 1), QStringList({QString()})) << "every point holds the empty value";
    EXPECT_TRUE(r.grid().ComboItems(2, 1).isEmpty()) << "a name item has no drop-down values";

    r.itemName = QStringLiteral("道路幅員"); // not offered: the texts go, nothing is read
    r.LOAD_DATA();
    EXPECT_EQ(column(r, 1), QStringList({QString()}));

    QFile::remove(path("DATA/0001/SI_KOUJI.MDB"));
    r.itemName = QStringLiteral("防火規制");
    r.LOAD_DATA();
    EXPECT_EQ(r.grid().MaxRows(), 0);
}

TEST_F(PointReplaceTest, RowsApplyInOrderToTheItemOnlyAndSkipEmptyAfterValues) {
    PointReplace r;
    r.itemName = QStringLiteral("防火規制");
    r.LOAD_DATA();
    ASSERT_EQ(r.grid().MaxRows(), 3);
    r.grid().SetTextFromUser(2, 1, QStringLiteral("防火"));     // 準防火 → 防火
    r.grid().SetTextFromUser(2, 2, QStringLiteral("防火地域")); // 防火 → 防火地域, also the row just changed
    r.grid().SetTextFromUser(2, 3, QStringLiteral("指定なし")); // the empty value
    QStringList status;
    r.progress = [&] { status << r.statusText; };
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("変換作業が終了しました！"));
    r.cnv_main();
    EXPECT_EQ(stored("SI_KOUJI.MDB", 30), QStringList({QStringLiteral("防火地域"), QStringLiteral("防火地域"),
                                                       QStringLiteral("防火地域"), QStringLiteral("指定なし")}));
    EXPECT_EQ(stored("SI_KOUJI.MDB", 31), QStringList({QString(), QString(), QString(), QString()}));
    EXPECT_EQ(stored("SI_KIJUN.MDB", 30), QStringList({QStringLiteral("防火")})) << "the other kind";
    EXPECT_EQ(PointFixture::column(koujiPath(), QStringLiteral("SELECT 所在地番 FROM 主テーブル ORDER BY 番号２"))[0],
              QVariant(QStringLiteral("準防火")));
    ASSERT_EQ(status.size(), 4);
    EXPECT_EQ(status[0], QStringLiteral("ただ今、「防火規制」の '準防火' を　'防火' へ変換中．．．"));
    EXPECT_EQ(status[3], QString());
    EXPECT_EQ(r.meterValue, 3);
    EXPECT_EQ(column(r, 1).size(), 3) << "the grid is not listed again";

    // Both names of row 21 reach the same row; an empty after value changes nothing.
    r.itemName = QStringLiteral("地域の種別(商)");
    r.LOAD_DATA();
    EXPECT_EQ(column(r, 1), QStringList({QStringLiteral("住宅")}));
    r.itemName = QStringLiteral("営業の種別(商)");
    boxes.answer(vbOK, QStringLiteral("変換作業が終了しました！"));
    r.cnv_main();
    EXPECT_EQ(stored("SI_KOUJI.MDB", 21).value(0), QStringLiteral("住宅"));
    r.grid().SetTextFromUser(2, 1, QStringLiteral("商業"));
    boxes.answer(vbOK, QStringLiteral("変換作業が終了しました！"));
    r.cnv_main();
    EXPECT_EQ(stored("SI_KOUJI.MDB", 21).value(3), QStringLiteral("商業"));

    // A quote is part of the value, before and after.
    r.itemName = QStringLiteral("防火規制");
    r.LOAD_DATA();
    ASSERT_EQ(column(r, 1), QStringList({QStringLiteral("指定なし"), QStringLiteral("防火地域")}));
    r.grid().SetTextFromUser(2, 1, QStringLiteral("指定'なし"));
    boxes.answer(vbOK, QStringLiteral("変換作業が終了しました！"));
    r.cnv_main();
    r.LOAD_DATA();
    ASSERT_EQ(column(r, 1), QStringList({QStringLiteral("指定'なし"), QStringLiteral("防火地域")}));
    r.grid().SetTextFromUser(2, 1, QStringLiteral("無"));
    boxes.answer(vbOK, QStringLiteral("変換作業が終了しました！"));
    r.cnv_main();
    EXPECT_EQ(stored("SI_KOUJI.MDB", 30).value(3), QStringLiteral("無"));
    EXPECT_TRUE(boxes.allAnswered());
}

// A row the file refuses ends the run with the error box naming the file and the row: the rows before it stay
// replaced, the meter counts them, the rows after it are not replaced.
TEST_F(PointReplaceTest, ARefusedRowEndsTheRunAndTheRowsBeforeItStay) {
    ASSERT_EQ(ExecEngineSql(koujiPath(), "CREATE TRIGGER refuse BEFORE UPDATE ON サブテーブル1 WHEN "
                                         "NEW.データ = '防火地域' BEGIN SELECT RAISE(ABORT, 'refused'); END"),
              "");
    PointReplace r;
    r.itemName = QStringLiteral("防火規制");
    r.LOAD_DATA();
    ASSERT_EQ(r.grid().MaxRows(), 3);
    r.grid().SetTextFromUser(2, 1, QStringLiteral("準防火地域"));
    r.grid().SetTextFromUser(2, 2, QStringLiteral("防火地域"));
    r.grid().SetTextFromUser(2, 3, QStringLiteral("指定なし"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("SI_KOUJI.MDB 一覧の2行目"));
    r.cnv_main();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(stored("SI_KOUJI.MDB", 30), QStringList({QStringLiteral("準防火地域"), QStringLiteral("防火"),
                                                       QStringLiteral("準防火地域"), QString()}));
    EXPECT_EQ(r.meterValue, 1);
}

TEST_F(PointReplaceTest, TheScreenListsOneKindAndReplacesInTheKindChosenWhenStarting) {
    RegisterSI_KOUKI_Conv();
    EXPECT_TRUE(HasFormFactory(QStringLiteral("SI_KOUKI_Conv")));
    auto *form = new SI_KOUKI_Conv;
    EXPECT_EQ(form->Combo1->count(), 23);
    EXPECT_EQ(form->Combo1->currentText(), QString());
    bool benchmarkChosen = false;
    QTimer::singleShot(0, form, [&] {
        benchmarkChosen = form->Option1[1]->isChecked();
        form->close();
    });
    form->Disp(QStringLiteral("基準地"));
    EXPECT_TRUE(benchmarkChosen);

    form->Option1[0]->setChecked(true);
    form->Combo1->setCurrentIndex(form->Combo1->findText(QStringLiteral("防火規制")));
    form->CSCmdBtn1[0]->click();
    ASSERT_EQ(form->replace().grid().MaxRows(), 3);
    form->replace().grid().SetTextFromUser(2, 2, QStringLiteral("防火地域")); // 防火
    form->Option1[1]->setChecked(true); // after listing: the benchmark file takes the change
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("変換作業が終了しました！"));
    form->CSCmdBtn1[1]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(stored("SI_KIJUN.MDB", 30), QStringList({QStringLiteral("防火地域")}));
    EXPECT_EQ(stored("SI_KOUJI.MDB", 30).value(1), QStringLiteral("防火"));
    EXPECT_EQ(form->CSCmdBtn1[0]->text(), QStringLiteral("表示"));
    EXPECT_EQ(form->CSCmdBtn1[1]->text(), QStringLiteral("変換開始"));
    // 戻る closes the screen.
    form->show();
    QAction *back = form->findChild<QAction *>(QStringLiteral("ID_戻る"));
    ASSERT_NE(back, nullptr);
    back->trigger();
    EXPECT_FALSE(form->isVisible());
    UnloadAllForms();
    delete form;
}

} // namespace
} // namespace doza::test
