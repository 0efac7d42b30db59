#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasterEditor.h"
#include "settings/ChoiceMasters.h"
#include "settings/ui/BackupDialogStandIn.h"
#include "settings/ui/MasterEditorLayout.h"
#include "settings/ui/SI_mst1.h"
#include "platform/text/Cp932.h"
#include "support/ColumnsInView.h"
#include "support/GridTyping.h"
#include "support/WidgetKeys.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class ChoiceEditor : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszLotMasterPath = path("MST_SI");
        QDir().mkpath(path("MST_SI"));
    }
    struct MarkedRow {
        int row;
        QString item, kana;
    };
    // Rows with their item and kana, marked for the kana fetch.
    static void mark(GridModel *g, std::initializer_list<MarkedRow> rows) {
        for (const MarkedRow &r : rows) {
            g->SetText(2, r.row, r.item);
            g->SetText(3, r.row, r.kana);
            g->SetText(1, r.row, "1");
        }
    }
    static void fill(int n, const QStringList &items) {
        QVector<ChoiceMasterRow> rows(kChoiceEditorRows);
        for (int i = 0; i < items.size(); ++i)
            rows[i].item = items[i];
        SaveChoiceMasterRows(n, rows);
    }
};

} // namespace

TEST_F(ChoiceEditor, SwitchingSavesTheShownMasterWithRowsRenumberedByTheGrid) {
    fill(3, {"a", "b", "c", "d", "e", "f", "g"});
    SI_mst1 dlg;
    dlg.Open(60);
    EXPECT_EQ(dlg.CurrentMaster(), 1);
    dlg.Open(0);
    EXPECT_EQ(dlg.CurrentMaster(), 1);
    dlg.SwitchMaster(3);
    GridModel *g = dlg.vaSpread2()->grid();
    EXPECT_EQ(g->MaxCols(), 2);
    EXPECT_FALSE(dlg.Tool("ID_所在ｶﾅ取得")->isVisible());
    EXPECT_EQ(g->GetText(2, 5), "e");
    g->SetActiveCell(2, 5);
    MsgBoxResponder answers;
    answers.answer(vbOK, "5行目を削除しても良いですか？");
    dlg.ToolClick("ID_行削除");
    EXPECT_EQ(g->MaxRows(), 100);

    dlg.vaSpread1()->grid()->SetActiveCell(2, 11); // the user picks master 11
    EXPECT_EQ(dlg.CurrentMaster(), 11);
    EXPECT_EQ(g->MaxCols(), 3);
    EXPECT_EQ(g->GetText(3, 0), "カナ");
    const auto saved = ChoiceMasterItems(3);
    ASSERT_EQ(saved.size(), 100);
    EXPECT_EQ(saved[4].second, "f");
    EXPECT_EQ(saved[5].second, "g");
    EXPECT_EQ(saved[6].second, "");
}

// 用途区分 holds items of 4 bytes: two full-width characters, however the user enters them.
TEST_F(ChoiceEditor, ItemsAreLimitedToTheMastersWidthInBytes) {
    SI_mst1 dlg;
    dlg.Open(2);
    dlg.show();
    SpreadWidget *view = dlg.vaSpread2();
    GridModel *g = view->grid();
    test::EnterIntoCell(view, 2, 1, "住宅地区");
    test::EnterIntoCell(view, 2, 2, "住宅地区", test::Entry::Converted); // past the width: refused whole
    test::EnterIntoCell(view, 2, 3, "商業", test::Entry::Converted);
    EXPECT_EQ(g->GetText(2, 1), "住宅");
    EXPECT_EQ(g->GetText(2, 2), "");
    EXPECT_EQ(g->GetText(2, 3), "商業");
    dlg.close();
    const auto saved = ChoiceMasterItems(2);
    ASSERT_EQ(saved.size(), 100);
    EXPECT_EQ(saved[0].second, "住宅");
    EXPECT_EQ(saved[1].second, "");
    EXPECT_EQ(saved[2].second, "商業");
}

TEST_F(ChoiceEditor, KanaFollowsTypedItemsAndTheCommandNeedsMarks) {
    SI_mst1 dlg;
    dlg.Open(12);
    GridModel *g = dlg.vaSpread2()->grid();
    g->SetTextFromUser(2, 1, "あいう");
    EXPECT_EQ(g->GetText(3, 1), "アイウ");
    g->SetText(3, 2, "キゾン");
    g->SetTextFromUser(2, 2, "かき");
    EXPECT_EQ(g->GetText(3, 2), "キゾン");
    g->SetTextFromUser(2, 1, "");
    EXPECT_EQ(g->GetText(3, 1), "");

    MsgBoxResponder answers;
    answers.answer(vbOK, "取得したい行の印をつけて下さい！");
    dlg.ToolClick("ID_所在ｶﾅ取得");
    answers.answer(vbOK, "選択した行のカナを取得します。");
    answers.answer(vbOK, "1件のデータを取得しました！");
    g->SetText(1, 2, "1");
    dlg.ToolClick("ID_所在ｶﾅ取得");
    EXPECT_EQ(g->GetText(3, 2), "カキ");
    EXPECT_EQ(g->GetText(1, 2), "0");
    EXPECT_TRUE(answers.allAnswered());
}

// The kana cell's typing limit (master 12: 24 bytes) is for what the user types: the reading of a typed item and
// the fetch's readings go in whole, bounded by the kana field's 100 characters only, and such a reading can be
// edited down in its cell but not made longer.
TEST_F(ChoiceEditor, AReadingPastTheKanaCellsTypingLimitGoesInWhole) {
    const QString kyoto = QStringLiteral("京都市下京区長刀鉾町");
    const QString shinjuku = QStringLiteral("東京都新宿区西新宿");
    QString typedReading, fetchedReading;
    {
        SI_mst1 dlg;
        dlg.Open(12);
        dlg.show();
        SpreadWidget *view = dlg.vaSpread2();
        GridModel *g = view->grid();
        test::EnterIntoCell(view, 2, 1, kyoto, test::Entry::Converted);
        typedReading = g->GetText(3, 1);
        EXPECT_GT(Cp932ByteLength(typedReading), 24) << typedReading.toStdString();

        mark(g, {{2, shinjuku, "トウキョウ"}, {3, "かき", ""}});
        MsgBoxResponder answers;
        answers.answer(vbOK, "選択した行のカナを取得します。");
        answers.answer(vbOK, "2件のデータを取得しました！");
        dlg.ToolClick("ID_所在ｶﾅ取得");
        EXPECT_TRUE(answers.allAnswered());
        fetchedReading = g->GetText(3, 2);
        EXPECT_GT(Cp932ByteLength(fetchedReading), 24) << fetchedReading.toStdString();
        EXPECT_EQ(g->GetText(1, 2), "0");
        EXPECT_EQ(g->GetText(3, 3), "カキ");

        QLineEdit *kana = test::TypeIntoCell(view, 3, 1, QString());
        ASSERT_NE(kana, nullptr);
        kana->setText(typedReading); // as the cell opened, the reading in its editor
        kana->end(false);
        test::PressKey(kana, Qt::Key_Backspace);
        EXPECT_EQ(kana->text(), typedReading.chopped(1));
        QKeyEvent more(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("ア"));
        QCoreApplication::sendEvent(kana, &more);
        QCoreApplication::sendEvent(kana, &more);
        EXPECT_EQ(kana->text(), typedReading.chopped(1) + "ア"); // back to its own length, and no further
        typedReading = kana->text();
        test::PressEnter(kana);
        dlg.close();
    }
    const QVector<ChoiceMasterRow> rows = LoadChoiceMasterRows(12);
    ASSERT_GE(rows.size(), 3);
    EXPECT_EQ(rows[0].kana, typedReading);
    EXPECT_EQ(rows[1].kana, fetchedReading);
    EXPECT_EQ(rows[2].kana, "カキ");
}

// What is typed into a cell and not yet ended with Enter is the user's last word: 戻る, the window's close box and a
// switch of masters keep it, the item taking its reading as Enter would give it; a missing dictionary is named once
// and the close goes on.
TEST_F(ChoiceEditor, TextStillBeingTypedIsKeptByEveryClose) {
    {
        SI_mst1 dlg;
        dlg.Open(11);
        dlg.show();
        test::TypeIntoCell(dlg.vaSpread2(), 2, 9, "台原駅");
        dlg.ToolClick("ID_戻る");
    }
    {
        SI_mst1 dlg;
        dlg.Open(11);
        dlg.show();
        GridModel *g = dlg.vaSpread2()->grid();
        EXPECT_EQ(g->GetText(2, 9), "台原駅");
        EXPECT_FALSE(g->GetText(3, 9).isEmpty());
        test::TypeIntoCell(dlg.vaSpread2(), 2, 10, "長町駅");
        dlg.SwitchMaster(3);
        test::TypeIntoCell(dlg.vaSpread2(), 2, 1, "宅地");
        dlg.close();
    }
    EXPECT_EQ(LoadChoiceMasterRows(11)[9].item, "長町駅");
    EXPECT_EQ(ChoiceMasterItems(3)[0].second, "宅地");

    SetReadingDictionaryFolder("/nonexistent/ipadic");
    struct Reset {
        ~Reset() { SetReadingDictionaryFolder(QString()); }
    } reset;
    SI_mst1 dlg;
    dlg.Open(12);
    dlg.show();
    test::TypeIntoCell(dlg.vaSpread2(), 2, 1, "仙台駅");
    MsgBoxResponder answers;
    answers.answer(vbOK, "カナの読みを取得できません。");
    dlg.ToolClick("ID_戻る");
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(LoadChoiceMasterRows(12)[0].item, "仙台駅");
}

// A place name gets the dictionary's reading; a text the dictionary cannot read keeps the reading it had, is
// unticked and not counted, through the save too; a missing dictionary is named once and changes nothing.
TEST_F(ChoiceEditor, KanaFetchNeverBlanksAReading) {
    SI_mst1 dlg;
    dlg.Open(12);
    GridModel *g = dlg.vaSpread2()->grid();
    g->SetTextFromUser(2, 1, "千代田区丸の内");
    EXPECT_EQ(g->GetText(3, 1), "チヨダクマルノウチ");
    mark(g, {{2, "龘町", "タツマチ"}, {3, "霞ヶ関", "カスミ"}});
    MsgBoxResponder answers;
    answers.answer(vbOK, "選択した行のカナを取得します。");
    answers.answer(vbOK, "1件のデータを取得しました！\r\n1件は読みを取得できなかったため、カナを変えていません。");
    dlg.ToolClick("ID_所在ｶﾅ取得");
    EXPECT_EQ(g->GetText(3, 2), "タツマチ");
    EXPECT_EQ(g->GetText(1, 2), "0");
    EXPECT_EQ(g->GetText(3, 3), "カスミガセキ");
    EXPECT_EQ(g->GetText(1, 3), "0");

    SetReadingDictionaryFolder("/nonexistent/ipadic");
    struct Reset {
        ~Reset() { SetReadingDictionaryFolder(QString()); }
    } reset;
    g->SetText(1, 1, "1");
    g->SetText(3, 1, "チヨダ");
    answers.answer(vbOK, "選択した行のカナを取得します。");
    answers.answer(vbOK, "カナの読みを取得できません。");
    dlg.ToolClick("ID_所在ｶﾅ取得");
    EXPECT_EQ(g->GetText(3, 1), "チヨダ");
    EXPECT_EQ(g->GetText(1, 1), "1");
    EXPECT_TRUE(answers.allAnswered());
    // The item cells of a fresh screen name it at the first typed item only.
    SI_mst1 other;
    other.Open(13);
    GridModel *o = other.vaSpread2()->grid();
    answers.answer(vbOK, "カナの読みを取得できません。");
    o->SetTextFromUser(2, 1, "東京");
    o->SetTextFromUser(2, 2, "大阪");
    EXPECT_EQ(o->GetText(3, 1), "");
    EXPECT_TRUE(answers.allAnswered());
    other.close();
    SetReadingDictionaryFolder(QString());

    dlg.close();
    SI_mst1 again;
    again.Open(12);
    GridModel *a = again.vaSpread2()->grid();
    EXPECT_EQ(a->GetText(3, 1), "チヨダ");
    EXPECT_EQ(a->GetText(3, 2), "タツマチ");
    EXPECT_EQ(a->GetText(3, 3), "カスミガセキ");
}

TEST_F(ChoiceEditor, TaxUseClassesTakeTheUseClassesAndTheDistrictNames) {
    SI_mst1 dlg;
    dlg.Open(44);
    EXPECT_TRUE(dlg.Tool("ID_地区区分を追加")->isVisible());
    GridModel *g = dlg.vaSpread2()->grid();
    MsgBoxResponder answers;
    answers.answer(vbYes, "複写しても良いですか？");
    answers.answer(vbOK, "用途区分のデータが空でした。");
    g->SetText(2, 1, "keep");
    dlg.ToolClick("ID_用途区分を複写");
    EXPECT_EQ(g->GetText(2, 1), "keep");

    fill(2, {"住宅", "店舗"});
    answers.answer(vbYes, "複写しても良いですか？");
    dlg.ToolClick("ID_用途区分を複写");
    EXPECT_EQ(g->GetText(2, 1), "住宅");
    EXPECT_EQ(g->GetText(2, 2), "店舗");

    g->SetText(2, 12, "x");
    answers.answer(vbYes, "「地区区分」を追加しても良いですか？");
    dlg.ToolClick("ID_地区区分を追加");
    EXPECT_EQ(g->GetText(2, 13), "高度商業地区Ⅰ");
    EXPECT_EQ(g->GetText(2, 21), "大工場地区");
    EXPECT_EQ(g->GetText(2, 22), "");

    // Past the grid's last row the names that found no row are named.
    g->SetText(2, 95, "y");
    answers.answer(vbYes, "「地区区分」を追加しても良いですか？");
    answers.answer(
        vbOK, "次の地区区分は追加できませんでした。\r\n普通住宅地区\r\n家内工業地区\r\n中小工場地区\r\n大工場地区\r\n");
    dlg.ToolClick("ID_地区区分を追加");
    EXPECT_EQ(g->GetText(2, 96), "高度商業地区Ⅰ");
    EXPECT_EQ(g->GetText(2, 100), "併用住宅地区");

    // Closing saves what is shown.
    QTimer::singleShot(0, [&] { dlg.ToolClick("ID_戻る"); });
    dlg.Disp(44);
    EXPECT_TRUE(answers.allAnswered());
}

TEST_F(ChoiceEditor, BackupStagesTheMarkedMastersAndRestoreShowsTheRestoredFile) {
    {
        SI_mst1 without;
        EXPECT_FALSE(without.Tool("ID_ﾊﾞｯｸｱｯﾌﾟ")->isEnabled()); // no backup dialog in this build
        EXPECT_FALSE(without.Tool("ID_復元")->isEnabled());
    }
    test::BackupDialogRecorder backupDialog;
    fill(2, {"住宅"});
    fill(44, {"商業"});
    writeFile("BACKUP/old.MDB", "old");
    SI_mst1 dlg;
    EXPECT_TRUE(dlg.Tool("ID_ﾊﾞｯｸｱｯﾌﾟ")->isEnabled());
    dlg.Open(3);
    GridModel *g = dlg.vaSpread2()->grid();
    g->SetText(2, 1, "宅地");
    MsgBoxResponder answers;
    answers.answer(vbCancel, "印がついていません。全てをバックアップしますか？");
    dlg.ToolClick("ID_ﾊﾞｯｸｱｯﾌﾟ");
    EXPECT_TRUE(backupDialog.calls().isEmpty());
    EXPECT_EQ(ChoiceMasterItems(3)[0].second, "宅地"); // saved before the question
    answers.answer(vbOK, "印がついていません。");
    dlg.ToolClick("ID_ﾊﾞｯｸｱｯﾌﾟ");
    for (int n : {2, 44, 7}) // master 7 was never saved: nothing to stage
        dlg.vaSpread1()->grid()->SetText(1, n, "1");
    dlg.ToolClick("ID_ﾊﾞｯｸｱｯﾌﾟ");
    ASSERT_EQ(backupDialog.calls().size(), 2);
    EXPECT_EQ(backupDialog.calls()[0], (QVariantList{"バックアップ", "MST_SI", -1}));
    EXPECT_EQ(backupDialog.calls()[1], (QVariantList{"バックアップ", "MST_SI_BK", -1}));
    EXPECT_EQ(backupDialog.staged()[1], (QStringList{"simt_002.MDB", "simt_044.MDB"}));

    g->SetText(2, 2, "店舗");
    QString savedBefore;
    backupDialog.whileOpen([&] {
        savedBefore = ChoiceMasterItems(3)[1].second;
        fill(3, {"復元済"});
    });
    dlg.ToolClick("ID_復元");
    EXPECT_EQ(savedBefore, "店舗");
    ASSERT_EQ(backupDialog.calls().size(), 3);
    EXPECT_EQ(backupDialog.calls()[2], (QVariantList{"復 元", "MST_SI", 0}));
    EXPECT_EQ(g->GetText(2, 1), "復元済"); // the grid shows what the restore left
    EXPECT_EQ(g->GetText(2, 2), "");
    EXPECT_TRUE(answers.allAnswered());
}

TEST_F(ChoiceEditor, AtTheScreenSizeEveryToolIsOnTheToolbarAndTheListShowsItsNames) {
    SI_mst1 dlg;
    auto *bar = dlg.findChild<QToolBar *>("SSActiveToolBars1");
    dlg.resize(MasterEditorSize(&dlg, bar, QRect(0, 0, 1280, 1024)));
    dlg.Open(44);
    dlg.show();
    for (int n : {44, 11}) {
        dlg.SwitchMaster(n);
        QCoreApplication::processEvents();
        for (QAction *a : bar->actions()) {
            if (a->isVisible())
                EXPECT_TRUE(bar->widgetForAction(a)->isVisible() &&
                            bar->rect().contains(bar->widgetForAction(a)->geometry()))
                    << n << " " << a->objectName().toStdString();
        }
    }
    // The longest master name fits its column, and the list pane shows the whole column.
    SpreadWidget *list = dlg.vaSpread1();
    const int nameWidth = list->fontMetrics().horizontalAdvance("公害嫌悪施設の影響(住)");
    EXPECT_GE(list->columnWidth(1), nameWidth);
    EXPECT_GE(list->viewport()->width(), list->columnViewportPosition(1) + list->columnWidth(1));
}

// The window opens wide enough for the list and the grid of the widest masters (11 with its kana, 3) side by side.
TEST_F(ChoiceEditor, OpensWithTheListAndEveryMastersColumnsWhole) {
    SI_mst1 dlg;
    dlg.Open(11);
    dlg.show();
    for (int n : {11, 3, 35}) {
        dlg.SwitchMaster(n);
        QCoreApplication::processEvents();
        EXPECT_TRUE(test::ColumnsInView(dlg.vaSpread2())) << n;
    }
    EXPECT_TRUE(test::ColumnsInView(dlg.vaSpread1()));
    EXPECT_LE(dlg.frameGeometry().width(), 1280);
}

// The caption names the file, the marks of the list switch all together, an inserted row pushes the items
// below it down, the tools of the taxation use classes go with master 44, and wide masters get narrower columns.
TEST_F(ChoiceEditor, CaptionMarksInsertedRowsAndMaster44Tools) {
    fill(5, {"a", "b", "c"});
    SI_mst1 dlg;
    dlg.Open(5);
    EXPECT_EQ(dlg.windowTitle(), "固評マスタ [" + LotMasterPath(5) + "]");
    GridModel *list = dlg.vaSpread1()->grid();
    EXPECT_EQ(list->ActiveRow(), 5);
    EXPECT_EQ(list->CellType(1, 59), kCellTypeCheckBox);
    dlg.ToolClick("ID_全印On");
    for (int n : {1, 30, 59})
        EXPECT_EQ(list->GetText(1, n), "1") << n;
    dlg.ToolClick("ID_全印Off");
    EXPECT_EQ(list->GetText(1, 30), "0");

    GridModel *g = dlg.vaSpread2()->grid();
    g->SetActiveCell(2, 2);
    MsgBoxResponder answers;
    answers.answer(vbCancel, "2行目に行を挿入しても良いですか？");
    dlg.ToolClick("ID_行挿入");
    EXPECT_EQ(g->GetText(2, 2), "b");
    answers.answer(vbOK, "2行目に行を挿入しても良いですか？");
    dlg.ToolClick("ID_行挿入");
    EXPECT_EQ(g->MaxRows(), 100);
    EXPECT_EQ(g->GetText(2, 2), "");
    EXPECT_EQ(g->GetText(2, 3), "b");
    EXPECT_EQ(g->RowHeight(2), 12);
    EXPECT_TRUE(answers.allAnswered());
    dlg.ToolClick("ID_範囲指定ﾓｰﾄﾞ"); // cells can no longer be typed into, ranges can be selected
    EXPECT_EQ(dlg.vaSpread2()->editTriggers(), QAbstractItemView::NoEditTriggers);
    dlg.ToolClick("ID_範囲指定ﾓｰﾄﾞ");
    EXPECT_NE(dlg.vaSpread2()->editTriggers(), QAbstractItemView::NoEditTriggers);

    EXPECT_FALSE(dlg.Tool("ID_用途区分を複写")->isVisible());
    dlg.SwitchMaster(44);
    EXPECT_TRUE(dlg.Tool("ID_用途区分を複写")->isVisible());
    EXPECT_TRUE(dlg.Tool("ID_地区区分を追加")->isVisible());
    dlg.SwitchMaster(11);
    EXPECT_FALSE(dlg.Tool("ID_用途区分を複写")->isVisible());
    EXPECT_FALSE(dlg.Tool("ID_地区区分を追加")->isVisible());
    const auto saved5 = ChoiceMasterItems(5);
    EXPECT_EQ(saved5[2].second, "b");
    EXPECT_EQ(saved5[3].second, "c");

    // At most b bytes per item, b x 0.95 characters wide when b is above 9.
    for (int n = 1; n <= kLotMasterCount; ++n) {
        const int b = LotMasterList(n)->bytes;
        dlg.SwitchMaster(n);
        EXPECT_EQ(g->TypeMaxEditLen(2, 1), b) << n;
        EXPECT_GE(g->ColWidth(2), b > 9 ? b * 0.95 : b) << n;
    }
}

// Two arrow keys taken before the event queue runs (a held key, a fast typist) land on the second master,
// and the list stays there instead of going back and forth between the two.
TEST_F(ChoiceEditor, QuickArrowKeysInTheListSettleOnTheLastMaster) {
    SI_mst1 dlg;
    dlg.Open(1);
    dlg.show();
    QCoreApplication::processEvents();
    SpreadWidget *list = dlg.vaSpread1();
    list->setFocus();
    list->grid()->SetActiveCell(2, 3);
    QCoreApplication::processEvents();
    ASSERT_EQ(dlg.CurrentMaster(), 3);
    for (int i = 0; i < 2; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(list, &press);
    }
    EXPECT_EQ(dlg.CurrentMaster(), 5);
    std::vector<int> movedTo;
    QObject::connect(list->grid(), &GridModel::activeCellChanged, &dlg, [&](int, int row) { movedTo.push_back(row); });
    for (int i = 0; i < 6; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(movedTo, std::vector<int>());
    EXPECT_EQ(dlg.CurrentMaster(), 5);
    EXPECT_EQ(list->grid()->ActiveRow(), 5);
}
