#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

#include <tuple>

#include "backup/wizards/ui/SI_CRD_REST.h"
#include "cases/calc/JitenPeriod.h"
#include "cases/points/PointFixture.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/CatalogueDbs.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {
namespace si_crd_rest_test {

const QString kKouji = QStringLiteral("公示地");

class CardReadingWizardTest : public PointFixture {
protected:
    void SetUp() override {
        PointFixture::SetUp();
        folders().gszRootPath = programFolder();
        gszCallerName() = QStringLiteral("SI_KOUJI");
        const QString catalogue = path("DATA/SI_FILE.MDB");
        Database db;
        CreateDb_SI_FILE(QStringLiteral("si_file"), catalogue, db);
        WithOpenDatabase(catalogue, [](Database &c) {
            const QString sql = U("INSERT INTO 主テーブル (行番号, 和暦, 年, タイトル) VALUES (?, ?, ?, ?)");
            c.Execute(sql, {0.0, QString(), 0.0, U("見出し")});
            c.Execute(sql, {1.0, U("令和"), 8.0, U("開いているファイル")});
            c.Execute(sql, {2.0, U("令和"), 0.0, QString()}); // neither title nor year
            c.Execute(sql, {3.0, U("令和"), 5.0, QString()});
            c.Execute(sql, {4.0, QString(), 0.0, U("隣の市")});
        });
    }
    void TearDown() override {
        gszCallerName().clear();
        PointFixture::TearDown();
    }
    // Points stored in work file n of this installation, without questions.
    void storeIn(long n, const std::vector<PointCard> &cards, const QString &kind = kKouji) {
        const long open = workFile().glFileNo;
        workFile().glFileNo = n;
        QDir().mkpath(WorkFolderPath());
        workFile().gvBatchMode = 1;
        appContext().giMsg1Answer = 2;
        for (PointCard c : cards)
            ASSERT_TRUE(KJN_SaveCard(c, kind));
        workFile().gvBatchMode = 0;
        appContext().giMsg1Answer = 0;
        workFile().glFileNo = open;
    }
    QVariantList prices(const QString &file) {
        return column(file, U("SELECT 価格1 FROM 主テーブル ORDER BY 番号№, 番号, 番号１, 番号２"));
    }
    // Opened, work file 4 chosen and listed on step 2.
    void listFour(SI_CRD_REST &w, const QString &root = QString()) {
        w.Open();
        w.show();
        if (!root.isEmpty()) {
            w.txtPath->setText(root);
            w.txtPath_Change();
        }
        w.Combo1_1->setCurrentIndex(2);
        w.Combo1_Click();
        w.CmdNext->click();
        ASSERT_TRUE(w.listLoaded());
    }
    static QList<int> ticked(const SI_CRD_REST &w) {
        QList<int> out;
        for (int r = 1; r <= w.list().MaxRows(); ++r)
            if (w.list().GetText(1, r) == u"1")
                out << r;
        return out;
    }
    QString source4() const { return path("DATA/0004/SI_KOUJI.MDB"); }
};

TEST_F(CardReadingWizardTest, TheWorkFileBoxAndTheStepChecks) {
    SI_CRD_REST w;
    w.Open();
    w.show();
    EXPECT_EQ(workFile().gvBatchMode, 1);
    EXPECT_EQ(w.windowTitle(), U("別のファイルの読込ウィザード　 Step 1/3"));
    QStringList entries;
    for (int i = 0; i < w.Combo1_1->count(); ++i)
        entries << w.Combo1_1->itemText(i);
    EXPECT_EQ(entries, (QStringList{U("（ファイルを選択してください）"), U("0003 ［令和5年］"), U("0004 隣の市")}));

    {
        // Nothing chosen: step 2 stays empty, and 開始 stops at step 1.
        MsgBoxResponder answers;
        answers.answer(vbOK, U("ファイルが選択されていません。"));
        w.CmdNext->click();
        EXPECT_EQ(w.currentStep(), 1);
        EXPECT_EQ(w.list().MaxRows(), 0);
        answers.answer(vbOK, U("呼出元ファイルが選択されていません。"));
        w.CmdOK->click();
        EXPECT_EQ(w.currentStep(), 0);
        // A work file without the kind's database.
        w.Combo1_1->setCurrentIndex(1);
        w.Combo1_Click();
        answers.answer(vbOK, U("公示地カードの復元するファイルが存在しません！\n参照先を確認してください。"));
        w.CmdNext->click();
        EXPECT_FALSE(w.listLoaded());
        EXPECT_TRUE(answers.allAnswered());
    }

    // Listed, then ticked by hand and by a Shift range; nothing ticked stops at step 2.
    storeIn(4, {cardOf(key(1, U("中央"), 5, 12), 100), cardOf(key(1, U("中央"), 6, 0), 200),
                cardOf(key(2, U("北"), 0, 3), 300)});
    w.ShowWizardStep(0);
    w.Combo1_1->setCurrentIndex(2);
    w.Combo1_Click();
    w.CSCmdBtn1[2]->click(); // 事例表示
    EXPECT_EQ(w.currentStep(), 1);
    EXPECT_EQ(w.Label1_0->text(), source4());
    ASSERT_EQ(w.list().MaxRows(), 3);
    EXPECT_EQ(w.list().GetText(3, 2), U("中央"));
    EXPECT_EQ(w.list().GetText(4, 2), "6");
    // No letters over the uncaptioned columns: the point number stands over 3 to 5, the price date over 6 to 8.
    QStringList heads;
    for (int c = 1; c <= w.list().MaxCols(); ++c)
        heads << w.list().ColHeaderText(c);
    EXPECT_EQ(heads, (QStringList{U("印"), U("市区町村コード"), U("公（基）準地番号"), "", "", U("価格時点"), "", ""}));
    ASSERT_EQ(w.list().Spans().size(), 2u);
    EXPECT_EQ(std::make_tuple(w.list().Spans()[0].col, w.list().Spans()[0].cols, w.list().Spans()[0].row),
              std::make_tuple(3, 3, 0));
    EXPECT_EQ(std::make_tuple(w.list().Spans()[1].col, w.list().Spans()[1].cols, w.list().Spans()[1].row),
              std::make_tuple(6, 3, 0));
    {
        MsgBoxResponder answers;
        answers.answer(vbOK, U("データが選択されていません。"));
        w.CmdOK->click();
        EXPECT_EQ(w.currentStep(), 1);
        EXPECT_TRUE(answers.allAnswered());
    }
    w.list().SetActiveCellFromView(1, 1);
    w.list().SetActiveCellFromView(1, 3);
    w.ListShiftRelease();
    EXPECT_EQ(ticked(w), (QList<int>{1, 2, 3}));
    w.CSCmdBtn1[1]->click();
    EXPECT_TRUE(ticked(w).isEmpty());

    // Another choice empties the list; a root without DATA leaves only the first entry.
    w.Combo1_1->setCurrentIndex(1);
    w.Combo1_Click();
    EXPECT_EQ(w.list().MaxRows(), 0);
    {
        MsgBoxResponder answers;
        answers.answer(vbOK, U("固定資産評価システムのデータが存在しません！\n参照先を確認してください。"));
        w.txtPath->setText(homeFolder());
        w.txtPath_Change();
        EXPECT_TRUE(answers.allAnswered());
    }
    EXPECT_EQ(w.Combo1_1->count(), 1);
    // An empty root is no root, even with a DATA folder in the current folder.
    QDir().mkpath(homeFolder() + "/DATA");
    ASSERT_TRUE(QFile::copy(path("DATA/SI_FILE.MDB"), homeFolder() + "/DATA/SI_FILE.MDB"));
    {
        MsgBoxResponder answers;
        answers.answer(vbOK, U("固定資産評価システムのデータが存在しません！"));
        w.txtPath->clear();
        w.txtPath_Change();
        EXPECT_TRUE(answers.allAnswered());
    }
    EXPECT_EQ(w.Combo1_1->count(), 1);
    w.close();
    EXPECT_EQ(workFile().gvBatchMode, 0);
}

// A source root whose work folder is the open one under another name.
TEST_F(CardReadingWizardTest, TheOpenWorkFolderUnderAnotherRootIsRefused) {
    QDir().mkpath(path("R2/DATA"));
    ASSERT_TRUE(QFile::copy(path("DATA/SI_FILE.MDB"), path("R2/DATA/SI_FILE.MDB")));
    ASSERT_TRUE(QFile::link(path("DATA/0001"), path("R2/DATA/0004")));
    storeIn(1, {cardOf(key(1, U("中央"), 5, 12), 100)});
    SI_CRD_REST w;
    listFour(w, path("R2"));
    w.CSCmdBtn1[0]->click();
    MsgBoxResponder answers;
    answers.answer(vbOK, U("呼出元と読込先が同じ場所が指定されています。"));
    w.CmdOK->click();
    EXPECT_EQ(w.currentStep(), 0);
    EXPECT_TRUE(answers.allAnswered());
}

// Two ticked points, one already in the open work file: the question is asked even after an earlier run's
// 中止, いいえ keeps the stored point and the new one is added.
TEST_F(CardReadingWizardTest, ARunReadsTheTickedPointsAndAsksBeforeOverwriting) {
    storeIn(4, {cardOf(key(1, U("中央"), 5, 12), 100), cardOf(key(1, U("中央"), 6, 0), 200),
                cardOf(key(2, U("北"), 0, 3), 300)});
    storeIn(1, {cardOf(key(1, U("中央"), 6, 0), 999)});
    appContext().giMsg1Answer = 3;
    const auto walked = [&] { return readFile(QStringLiteral("DATA/0004/Vovov.ini")).contains("UpgradeWalk"); };
    ASSERT_FALSE(walked());
    SI_CRD_REST w;
    listFour(w);
    w.list().SetTextFromUser(1, 1, QStringLiteral("1"));
    w.list().SetTextFromUser(1, 2, QStringLiteral("1"));
    QStringList progress;
    QObject::connect(w.ImText2_1, &QLineEdit::textChanged, [&](const QString &t) { progress << t; });
    overwriteAnswers = {1};
    MsgBoxResponder answers;
    answers.answer(vbOK, U("終了しました！")).answer(vbOK, U("完了しました。"));
    w.CmdOK->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(questions, QStringList{U("中央6－は既に存在しています。上書きしても良いですか？")});
    EXPECT_EQ(progress, (QStringList{U("ただ今、「中央－5－12」読込中・・・"), U("ただ今、「中央－6－」読込中・・・"), QString()}));
    EXPECT_EQ(prices(koujiPath()), (QVariantList{100.0, 999.0}));
    EXPECT_TRUE(walked()) << "the chosen work file is brought up to date first";
    EXPECT_TRUE(ticked(w).isEmpty());
    EXPECT_EQ(pointMasterCard().current, key(1, U("中央"), 6, 0)) << "the card keeps the last point read";
    EXPECT_TRUE(w.CmdOK->isVisible());
    EXPECT_TRUE(w.PanCtl->isEnabled());
}

// 中止 pressed while the first and the second point are read: declined once, confirmed once. The target
// database is made by the first save.
TEST_F(CardReadingWizardTest, AStopEndsTheRunBeforeTheNextPointAndKeepsItsTick) {
    storeIn(4, {cardOf(key(1, U("中央"), 5, 12), 100), cardOf(key(1, U("中央"), 6, 0), 200),
                cardOf(key(2, U("北"), 0, 3), 300)});
    ASSERT_FALSE(QFile::exists(koujiPath()));
    SI_CRD_REST w;
    listFour(w);
    w.CSCmdBtn1[0]->click();
    QObject::connect(w.ImText2_1, &QLineEdit::textChanged, [&](const QString &t) {
        if (!t.isEmpty())
            w.cmdBreak->click();
    });
    MsgBoxResponder answers;
    answers.answer(vbNo, U("処理を中止します。よろしいですか？"))
        .answer(vbYes, U("処理を中止します。よろしいですか？"))
        .answer(vbOK, U("終了しました！"))
        .answer(vbOK, U("処理を中止しました。"));
    w.CmdOK->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(prices(koujiPath()), (QVariantList{100.0, 200.0}));
    EXPECT_EQ(ticked(w), QList<int>{3});

    // 開始 again goes on with the row left ticked.
    QObject::disconnect(w.ImText2_1, nullptr, nullptr, nullptr);
    answers.answer(vbOK, U("終了しました！")).answer(vbOK, U("完了しました。"));
    w.CmdOK->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(prices(koujiPath()), (QVariantList{100.0, 200.0, 300.0}));
    EXPECT_TRUE(ticked(w).isEmpty());
}

// A listed point that the source no longer holds when the run comes to it is named, keeps its tick and is
// not stored; the other ticked point is read. A point with an empty key part in the source is read too.
TEST_F(CardReadingWizardTest, APointTheSourceCannotLoadIsNamedAndNotStored) {
    storeIn(4, {cardOf(key(1, U("中央"), 5, 12), 100), cardOf(key(2, U("北"), 0, 3), 300),
                cardOf(key(3, U("南"), 0, 4), 400)});
    WithOpenDatabase(source4(), [](Database &db) { db.Execute(U("UPDATE 主テーブル SET 番号 = NULL WHERE 番号№ = 3")); });
    SI_CRD_REST w;
    listFour(w);
    ASSERT_EQ(w.list().MaxRows(), 3);
    w.CSCmdBtn1[0]->click();
    WithOpenDatabase(source4(), [](Database &db) { db.Execute(U("DELETE FROM 主テーブル WHERE 番号№ = 2")); });
    w.ShowWizardStep(2);
    EXPECT_EQ(w.windowTitle(), U("別のファイルの読込ウィザード　 Step 3/3"));
    MsgBoxResponder answers;
    answers.answer(vbOK, U("読込元に見つからないため読み込みませんでした。\n北 0-3"))
        .answer(vbOK, U("終了しました！"))
        .answer(vbOK, U("完了しました。"));
    w.CmdOK->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(prices(koujiPath()), (QVariantList{100.0, 400.0}));
    EXPECT_EQ(ticked(w), QList<int>{2});
}

// From a 基準地 card: the benchmark file of the chosen work file into the open one's. すべて上書き at the first
// existing point overwrites the three without a further question; 中止 keeps the three and asks no more; the
// new points are added either way.
TEST_F(CardReadingWizardTest, BenchmarkPointsWithTheAnswersThatHoldForTheRun) {
    const QString kijun = U("基準地");
    gszCallerName() = QStringLiteral("SI_KIJUN");
    const std::vector<PointCard> source{cardOf(key(1, U("中央"), 1, 0), 10), cardOf(key(1, U("中央"), 2, 0), 20),
                                        cardOf(key(1, U("中央"), 3, 0), 30), cardOf(key(1, U("中央"), 4, 0), 40),
                                        cardOf(key(1, U("中央"), 5, 0), 50)};
    storeIn(4, source, kijun);
    const QString target = path("DATA/0001/SI_KIJUN.MDB");
    // はい overwrites one point and the next existing one is asked about again (answered 中止 here).
    struct Case {
        int answer;
        QVariantList prices;
        int questions;
    } const cases[] = {{2, {10.0, 20.0, 30.0, 40.0, 50.0}, 1},
                       {3, {10.0, 99.0, 99.0, 40.0, 99.0}, 1},
                       {0, {10.0, 20.0, 99.0, 40.0, 99.0}, 2}};
    for (const Case &c : cases) {
        QFile::remove(target);
        storeIn(1, {cardOf(key(1, U("中央"), 2, 0), 99), cardOf(key(1, U("中央"), 3, 0), 99),
                    cardOf(key(1, U("中央"), 5, 0), 99)},
                kijun);
        questions.clear();
        overwriteAnswers = {c.answer};
        SI_CRD_REST w;
        listFour(w);
        EXPECT_EQ(w.Label1_0->text(), path("DATA/0004/SI_KIJUN.MDB"));
        ASSERT_EQ(w.list().MaxRows(), 5);
        w.CSCmdBtn1[0]->click();
        bool runningLooks = false;
        QObject::connect(w.ImText2_1, &QLineEdit::textChanged, [&](const QString &) {
            runningLooks = w.cmdBreak->isVisible() && !w.CmdOK->isVisible() && !w.PanCtl->isEnabled();
        });
        MsgBoxResponder answers;
        answers.answer(vbOK, U("終了しました！")).answer(vbOK, U("完了しました。"));
        w.CmdOK->click();
        EXPECT_TRUE(answers.allAnswered()) << c.answer;
        EXPECT_EQ(questions.size(), c.questions) << c.answer;
        EXPECT_EQ(questions.value(0), U("中央2－は既に存在しています。上書きしても良いですか？")) << c.answer;
        EXPECT_EQ(column(target, U("SELECT 価格1 FROM 主テーブル ORDER BY 番号１")), c.prices) << c.answer;
        EXPECT_TRUE(runningLooks);
        EXPECT_EQ(w.CSMeter1->maximum(), 5);
        EXPECT_EQ(w.CSMeter1->value(), 5);
        EXPECT_FALSE(QFile::exists(koujiPath()));
    }
}

// A source with no points says so on listing and cannot be started; a source file gone after its listing
// is refused at step 1.
TEST_F(CardReadingWizardTest, AnEmptyOrVanishedSourceIsRefused) {
    storeIn(4, {cardOf(key(1, U("中央"), 5, 12), 100)});
    WithOpenDatabase(source4(), [](Database &db) { db.Execute(U("DELETE FROM 主テーブル")); });
    SI_CRD_REST w;
    w.Open();
    w.show();
    w.Combo1_1->setCurrentIndex(2);
    w.Combo1_Click();
    {
        MsgBoxResponder answers;
        answers.answer(vbOK, U("対象データが存在しません！"));
        w.CmdNext->click();
        EXPECT_TRUE(answers.allAnswered());
    }
    EXPECT_EQ(w.list().MaxRows(), 0);
    {
        MsgBoxResponder answers;
        answers.answer(vbOK, U("データが選択されていません。"));
        w.CmdOK->click();
        EXPECT_TRUE(answers.allAnswered());
    }
    EXPECT_FALSE(QFile::exists(koujiPath()));

    storeIn(4, {cardOf(key(1, U("中央"), 5, 12), 100)});
    w.CSCmdBtn1[3]->click(); // 再表示
    ASSERT_EQ(w.list().MaxRows(), 1);
    w.CSCmdBtn1[0]->click();
    ASSERT_TRUE(QFile::remove(source4()));
    MsgBoxResponder answers;
    answers.answer(vbOK, U("呼出元ファイルが存在しないか正しくありません。"));
    w.CmdOK->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(w.currentStep(), 0);
    EXPECT_FALSE(QFile::exists(koujiPath()));
}

// The root field is hidden; the step buttons follow the step; a click on a tick cell toggles its row; a point database without points
// clears the point card's key before it says so.
TEST_F(CardReadingWizardTest, TheStepButtonsATickClickAndAnEmptyPointDatabase) {
    storeIn(4, {cardOf(key(1, U("中央"), 5, 12), 100)});
    SI_CRD_REST w;
    listFour(w);
    EXPECT_EQ(w.windowTitle(), U("別のファイルの読込ウィザード　 Step 2/3"));
    EXPECT_FALSE(w.CSCmdBtn1[5]) << "the installation's root is not chosen here";
    w.ShowWizardStep(0);
    EXPECT_FALSE(w.txtPath->isVisible());
    w.ShowWizardStep(1);
    EXPECT_TRUE(w.CmdBack->isEnabled());
    EXPECT_TRUE(w.CmdNext->isEnabled());
    SpreadWidget *grid = w.vaSpread1[6];
    const auto clickTick = [&] {
        QTableView *view = grid->frozenView() && grid->frozenView()->isVisible() ? grid->frozenView() : grid;
        const QPoint at = view->visualRect(view->model()->index(0, 0)).center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(view->viewport(), &e);
        }
    };
    clickTick();
    EXPECT_EQ(ticked(w), QList<int>{1});
    clickTick();
    EXPECT_TRUE(ticked(w).isEmpty());
    w.CmdNext->click();
    EXPECT_EQ(w.windowTitle(), U("別のファイルの読込ウィザード　 Step 3/3"));
    EXPECT_TRUE(w.CmdBack->isEnabled());
    EXPECT_FALSE(w.CmdNext->isEnabled());
    w.CmdBack->click();
    w.CmdBack->click();
    EXPECT_FALSE(w.CmdBack->isEnabled());

    WithOpenDatabase(source4(), [](Database &db) { db.Execute(U("DELETE FROM 主テーブル")); });
    pointMasterCard().current = key(1, U("中央"), 5, 12);
    MsgBoxResponder answers;
    answers.answer(vbOK, U("対象データが存在しません！"));
    w.CSCmdBtn1[3]->click(); // 再表示
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(pointMasterCard().current, PointKey{});
    EXPECT_EQ(w.list().MaxRows(), 0);
}

// The wizard keeps its fixed size, opens again where it was closed, and ends batch mode when it closes.
TEST_F(CardReadingWizardTest, TheFixedSizeTheSavedPlaceAndBatchModeEndingOnClosing) {
    {
        SI_CRD_REST w;
        EXPECT_EQ(w.size(), QSize(667, 544)); // 10005 by 8160 twips
        EXPECT_EQ(w.minimumSize(), w.maximumSize());
        w.Open();
        w.show();
        EXPECT_EQ(workFile().gvBatchMode, 1);
        w.move(30, 45);
        w.CmdCancel->click();
        EXPECT_EQ(workFile().gvBatchMode, 0);
    }
    SI_CRD_REST again;
    EXPECT_EQ(again.pos(), QPoint(30, 45));
    EXPECT_EQ(again.size(), QSize(667, 544));
}

// A benchmark card names its own missing database; a damaged point database gets the retry prompt, OK tries again
// and Cancel leaves the list unlisted.
TEST_F(CardReadingWizardTest, TheBenchmarkMissingFileAndADamagedSourceRetried) {
    gszCallerName() = QStringLiteral("SI_KIJUN");
    SI_CRD_REST w;
    w.Open();
    w.show();
    w.Combo1_1->setCurrentIndex(2);
    w.Combo1_Click();
    {
        MsgBoxResponder answers;
        answers.answer(vbOK, U("基準地カードの復元するファイルが存在しません！\n参照先を確認してください。"));
        w.CmdNext->click();
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_FALSE(w.listLoaded());
    }
    w.ShowWizardStep(0);
    QDir().mkpath(path("DATA/0004"));
    writeFile(QStringLiteral("DATA/0004/SI_KIJUN.MDB"), QByteArray("not a database"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK).answer(vbCancel);
    w.CmdNext->click();
    ASSERT_EQ(boxes.calls().size(), 2u);
    EXPECT_EQ(boxes.calls()[0].title, U("オープンエラー"));
    EXPECT_TRUE(boxes.calls()[0].prompt.endsWith(U(" 継続しますか？")));
    EXPECT_FALSE(w.listLoaded());
    EXPECT_TRUE(w.Label1_0->text().isEmpty());
    EXPECT_EQ(w.list().MaxRows(), 0);
}

} // namespace si_crd_rest_test
} // namespace doza::test
