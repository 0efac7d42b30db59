#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QPushButton>
#include <QRadioButton>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>
#include <QToolBar>

#include "controls/Twips.h"
#include "grid/ui/SpreadWidget.h"

#include "cases/convert/ConvertFixture.h"
#include "cases/CardBuffer.h"
#include "cases/TransactionCard.h"
#include "cases/rates/FluctuationMaster.h"
#include "cases/rates/ui/CardRateMaster.h"
#include "common/CaseDbLocation.h"
#include "cases/rates/ui/KAN_HENDO.h"
#include "cases/rates/ui/KAN_HENDO_DLG.h"
#include "cases/rates/ui/KAN_HENDO_EXP.h"
#include "cases/rates/ui/KAN_HENDO_IMP.h"
#include "common/SettingsRecord.h"
#include "common/TimeCorrection.h"
#include "settings/DefaultInfo.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"
#include "platform/text/TextLiterals.h"

using namespace doza;
using doza::U;
using doza::test::whenShown;

namespace {

RatePeriod period(double sy, double sm, double ey, double em, double rate) {
    RatePeriod p;
    p.v = {sy, sm, 1, ey, em, 1, MonthsBetweenRounded(RateDateText(sy, sm, 1), RateDateText(ey, em, 1)), rate};
    return p;
}

class RateScreenTest : public test::ConvertFixture {
protected:
    void SetUp() override {
        ConvertFixture::SetUp();
        makeMaster(QStringLiteral("MST_002.MDB"), {{"北海道", 1}, {"東京都", 13}}, 8);
        makeMaster(QStringLiteral("MST_003_13.MDB"), {{"千代田区", 101}, {"中央区", 102}});
        TimeCorrectionPeriod &p = timeCorrectionPeriod();
        p = TimeCorrectionPeriod{};
        p.gdJitenFromYear = 2023, p.gdJitenFromMonth = 1, p.gdJitenFromDay = 20;
        p.gdJitenToYear = 2024, p.gdJitenToMonth = 1, p.gdJitenToDay = 1;
        gtSettings().SalesTimeRateAuto = 0;
    }
    void TearDown() override {
        timeCorrectionPeriod() = TimeCorrectionPeriod{};
        ConvertFixture::TearDown();
    }
    QString folder() const { return RateMasterFolder(); }
    QString file(const QString &key) const { return folder() + QStringLiteral("/KAN_HENDO_") + key + QStringLiteral(".ini"); }
    // The worked example, row 1 stored with an end that loading replaces.
    void writeExample(const QString &key = U("13101住宅地")) {
        ASSERT_TRUE(WriteRateMaster(file(key), {period(2023, 7, 2023, 12, 0.5), period(2022, 7, 2023, 7, -0.2)}));
    }
    static RatePeriod span(double sy, double sm, double ey, double em, double rate) { return period(sy, sm, ey, em, rate); }
    QByteArray bytes(const QString &key) const {
        QFile f(file(key));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void setPeriodCell(KAN_HENDO *w, int col, int row, double value) {
        w->rateGrid.SetTextFromUser(col, row, QString::number(value));
    }
};

// --- the dialog ---

TEST_F(RateScreenTest, NewAreaDialogTakesThreeYearsBeforeThePriceDate) {
    KAN_HENDO_DLG d;
    whenShown<KAN_HENDO_DLG>([](KAN_HENDO_DLG *w) {
        EXPECT_EQ(w->windowTitle(), U("新規作成"));
        EXPECT_EQ(w->Command1[0]->text(), U("作成"));
        EXPECT_EQ(w->ImText1[0]->text(), U("千代田区"));
        EXPECT_EQ(w->ImNumber1[2]->value(), 2023); // start from the transaction date until confirmed
        w->ImText1[1]->setText(U("住宅地"));
        w->Option1[2]->setChecked(true);
        w->Command1[0]->click();
    });
    ASSERT_TRUE(d.Disp(0, QStringLiteral("13101"), QString()));
    EXPECT_EQ(d.JISCODE(), QStringLiteral("13101"));
    EXPECT_EQ(d.EndDate(), QStringLiteral("2024/01/01"));
    EXPECT_EQ(d.StartDate(), QStringLiteral("2021/01/01"));
    EXPECT_EQ(d.ImNumber1[2]->value(), 2021);
    EXPECT_EQ(d.DateInterval(), 2);
    EXPECT_EQ(d.DateIntervalText(), U("四半期間隔"));
}

TEST_F(RateScreenTest, DialogRefusalsInOrder) {
    KAN_HENDO_DLG d;
    MsgBoxResponder boxes;
    struct Step {
        std::function<void()> change;
        const char *message;
    } steps[] = {
        {[&] { d.setJISCODE(QStringLiteral("1310")); }, "県コードを入力してください！"}, // not five characters: ignored
        {[&] { d.ImNumber1[0]->setValue(13); }, "市区町村コードを入力してください！"},
        {[&] { d.ImNumber1[1]->setValue(101); }, "地域名を入力してください！"},
        {[&] { d.setChiikiName(U("北:部")); }, "地域名に使えない文字"},
        {[&] { d.setChiikiName(U("北部")); }, "年数を入力してください！"},
        // the start follows from the end, so without an end there is no start
        {[&] { d.ImNumber1[8]->setValue(3); }, "開始日を入力してください！"},
        {[&] { d.ImNumber1[5]->setValue(2024), d.ImNumber1[6]->setValue(4), d.ImNumber1[7]->setValue(1); },
         "間隔を選択してください！"},
    };
    for (const Step &s : steps) {
        s.change();
        boxes.answer(vbOK, U(s.message));
        EXPECT_FALSE(d.confirmInput()) << s.message;
    }
    EXPECT_TRUE(boxes.allAnswered());
    d.Option1[3]->setChecked(true);
    EXPECT_TRUE(d.confirmInput());
    EXPECT_EQ(d.StartDate(), QStringLiteral("2021/04/01"));
    EXPECT_EQ(d.DateIntervalText(), U("一ヶ月間隔"));
}

TEST_F(RateScreenTest, DialogAgainstAnExistingMaster) {
    writeExample();
    writeExample(U("13101商業地"));
    {   // new: replacing needs a yes, then the old file goes to the trash
        KAN_HENDO_DLG d;
        MsgBoxResponder boxes;
        whenShown<KAN_HENDO_DLG>([&](KAN_HENDO_DLG *w) {
            EXPECT_EQ(QApplication::overrideCursor(), nullptr); // the hourglass of the preparing is gone
            boxes.answer(vbNo, U("住宅地は既に存在します。追加しますか？"));
            EXPECT_FALSE(w->confirmInput());
            EXPECT_TRUE(QFile::exists(file(U("13101住宅地"))));
            // The trash refused and no deleting for good: the full path is named and the dialog stays.
            const QString blocker = homeFolder() + QStringLiteral("/.local");
            ASSERT_FALSE(QFileInfo::exists(blocker));
            ASSERT_TRUE(QFile(blocker).open(QIODevice::WriteOnly));
            boxes.answer(vbYes, U("追加しますか？"))
                .answer(vbNo, U("をごみ箱に移せません。"))
                .answer(vbOK, file(U("13101住宅地")) + U("ファイル作成に失敗しました。"));
            EXPECT_FALSE(w->confirmInput());
            EXPECT_TRUE(QFile::exists(file(U("13101住宅地"))));
            ASSERT_TRUE(QFile::remove(blocker));
            boxes.answer(vbYes, U("追加しますか？"));
            EXPECT_TRUE(w->confirmInput());
        });
        EXPECT_TRUE(d.Disp(0, QStringLiteral("13101"), U("住宅地")));
        EXPECT_FALSE(QFile::exists(file(U("13101住宅地"))));
        EXPECT_TRUE(trashedNames().contains(U("KAN_HENDO_13101住宅地.ini")));
    }
    struct Case {
        int mode;
        const char *target;
        int answer;
        const char *message;
        bool passes;
    } cases[] = {
        {1, "商業地", vbOK, "複写元と同じです！", false},
        {2, "商業地", vbOK, "複写元と同じです！", false},
        {2, "商業地", vbOK, "商業地は既に存在します。", false}, // renaming from 住宅地 onto another area
        {1, "商業地", vbYes, "商業地は既に存在します。上書きしますか？", true},
        {2, "新地域", -1, "", true},
    };
    for (const Case &c : cases) {
        const bool fromSelf = std::string(c.message) == "複写元と同じです！";
        KAN_HENDO_DLG d;
        MsgBoxResponder boxes;
        if (c.answer >= 0)
            boxes.answer(c.answer, U(c.message));
        whenShown<KAN_HENDO_DLG>([&](KAN_HENDO_DLG *w) {
            w->setChiikiName(U(c.target));
            if (!w->confirmInput())
                w->Command1[1]->click();
        });
        EXPECT_EQ(d.Disp(c.mode, QStringLiteral("13101"), fromSelf ? U("商業地") : U("住宅地")), c.passes) << c.message;
        EXPECT_TRUE(boxes.allAnswered()) << c.message;
    }
}

// The pick lists under the code fields show their rows whole (name and code) and leave the fields they fill in
// sight, on the screen.
TEST_F(RateScreenTest, DialogPickListsShowTheirRowsWholeBesideTheFieldsTheyFill) {
    for (const char *name : {"MASTER/MST_002.MDB", "MASTER/MST_003_13.MDB"})
        QFile::remove(path(name));
    makeMaster(QStringLiteral("MST_002.MDB"), {{"北海道", 1}, {"神奈川県", 14}, {"東京都", 13}}, 8);
    makeMaster(QStringLiteral("MST_003_13.MDB"), {{"千代田区", 101}, {"武蔵村山市", 223}, {"西多摩郡奥多摩町", 308}});
    KAN_HENDO_DLG d;
    whenShown<KAN_HENDO_DLG>([](KAN_HENDO_DLG *w) {
        const auto check = [w](QWidget *field, std::vector<QWidget *> filled, const char *what) {
            field->setFocus();
            QApplication::processEvents();
            QListWidget *list = w->List1;
            ASSERT_TRUE(list->isVisible()) << what;
            ASSERT_GT(list->count(), 0) << what;
            EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0)) << what << " " << list->width();
            // The list floats as a window of its own: beside the dialog counts as room, the screen bounds it.
            const QRect shown = list->isWindow() ? QRect(w->mapFromGlobal(list->geometry().topLeft()), list->size())
                                                 : list->geometry();
            EXPECT_TRUE(w->screen()->geometry().contains(QRect(w->mapToGlobal(shown.topLeft()), shown.size())))
                << what;
            for (QWidget *f : filled)
                EXPECT_FALSE(shown.intersects(QRect(f->mapTo(w, QPoint()), f->size()))) << what;
        };
        check(w->ImNumber1[0], {w->ImNumber1[0]}, "prefectures");
        check(w->ImNumber1[1], {w->ImNumber1[1], w->ImText1[0]}, "municipalities");
        w->Command1[1]->click();
    });
    EXPECT_FALSE(d.Disp(0, QStringLiteral("13101"), QString()));
}

// A prefecture master that cannot be read is told: no municipality list, and no name passed off as none.
TEST_F(RateScreenTest, AnUnreadableMunicipalityMasterIsToldInTheDialog) {
    {
        QFile master(path("MASTER/MST_003_13.MDB"));
        ASSERT_TRUE(master.open(QIODevice::WriteOnly | QIODevice::Truncate));
        master.write("not a database");
    }
    KAN_HENDO_DLG d;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("ｴﾗｰ番号：")); // the area's code names its municipality as the dialog opens
    whenShown<KAN_HENDO_DLG>([&](KAN_HENDO_DLG *w) {
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(w->ImText1[0]->text(), QString());
        boxes.answer(vbOK, U("ｴﾗｰ番号："));
        w->ImNumber1[1]->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_FALSE(w->List1->isVisible());
        // The prefecture master likewise.
        {
            QFile master(path("MASTER/MST_002.MDB"));
            ASSERT_TRUE(master.open(QIODevice::WriteOnly | QIODevice::Truncate));
            master.write("not a database");
        }
        boxes.answer(vbOK, U("ｴﾗｰ番号："));
        w->ImNumber1[0]->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_FALSE(w->List1->isVisible());
        w->Command1[1]->click();
    });
    d.Disp(1, QStringLiteral("13101"), U("北部"));
}

// The focus goes to the first field still to fill; the settings' prefecture is taken from its list at once,
// which sends the focus on to the municipality; the close box gives no result.
TEST_F(RateScreenTest, DialogFocusesTheFirstEmptyFieldAndTakesTheSettingsPrefecture) {
    struct Case {
        int mode;
        const char *code;
        const char *name;
        int field; // 0 prefecture, 1 municipality, 5 end year, -1 area name
    } cases[] = {
        {0, "", "", 0}, {0, "13101", "", -1}, {0, "13101", "北部", 5}, {1, "13101", "北部", -1},
        {2, "13101", "北部", -1},
    };
    const char *titles[][2] = {{"新規作成", "作成"}, {"地域複写", "複写"}, {"地域名の変更", "変更"}};
    for (const Case &c : cases) {
        KAN_HENDO_DLG d;
        whenShown<KAN_HENDO_DLG>([&](KAN_HENDO_DLG *w) {
            QApplication::processEvents();
            QWidget *want = c.field < 0 ? static_cast<QWidget *>(w->ImText1[1]) : w->ImNumber1[size_t(c.field)];
            EXPECT_EQ(QApplication::focusWidget(), want) << c.code << " " << c.name;
            EXPECT_EQ(w->windowTitle(), U(titles[c.mode][0]));
            EXPECT_EQ(w->Command1[0]->text(), U(titles[c.mode][1]));
            EXPECT_EQ(w->sspKikan->isVisible(), c.mode == 0);
            w->close();
        });
        EXPECT_FALSE(d.Disp(c.mode, QString::fromUtf8(c.code), U(c.name)));
    }
    const double saved = defaultInfo().gaSetteiPrefCode[0];
    defaultInfo().gaSetteiPrefCode[0] = 2; // the second row of the list: 東京都, taken at opening
    KAN_HENDO_DLG d;
    whenShown<KAN_HENDO_DLG>([](KAN_HENDO_DLG *w) {
        QApplication::processEvents();
        EXPECT_EQ(w->ImNumber1[0]->value(), 13);
        EXPECT_EQ(QApplication::focusWidget(), w->ImNumber1[1]);
        QApplication::processEvents();
        ASSERT_TRUE(w->List1->isVisible());
        w->ImText1[1]->setFocus(); // any other field hides the list
        QApplication::processEvents();
        EXPECT_FALSE(w->List1->isVisible());
        w->ImNumber1[1]->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(w->List1->isVisible());
        ASSERT_EQ(w->List1->count(), 2);
        Q_EMIT w->List1->itemDoubleClicked(w->List1->item(1));
        EXPECT_EQ(w->ImNumber1[1]->value(), 102);
        EXPECT_EQ(w->ImText1[0]->text(), U("中央区"));
        EXPECT_FALSE(w->List1->isVisible());
        w->Command1[1]->click();
    });
    EXPECT_FALSE(d.Disp(0, QString(), QString()));
    defaultInfo().gaSetteiPrefCode[0] = saved;
}

// --- the screen ---

TEST_F(RateScreenTest, CaseModeAssignsTheWorkedExampleAndRewritesTheMaster) {
    writeExample();
    writeExample(U("13102商業地"));
    KAN_HENDO s;
    whenShown<KAN_HENDO>([](KAN_HENDO *w) {
        EXPECT_EQ(w->areaGrid.MaxRows(), 2);
        EXPECT_EQ(w->ChiikiName(), U("住宅地"));
        EXPECT_EQ(w->GetSikuNameByRow(1), U("千代田区"));
        EXPECT_EQ(w->lblKankbn[1]->text(), U("取引時点"));
        EXPECT_FALSE(w->ImNumber1[9]->isHidden());
        EXPECT_EQ(w->rateGrid.GetText(4, 1), QStringLiteral("2024")); // row 1 ends at P whatever was stored
        EXPECT_EQ(w->rateGrid.GetText(9, 2), QStringLiteral("5"));
        EXPECT_EQ(w->rateGrid.MaxRows(), 3); // one entry row after the data
        w->CSCmdBtn1->click();
    });
    ASSERT_TRUE(s.Disp(1, QStringLiteral("13101"), U("住宅地")));
    EXPECT_DOUBLE_EQ(s.HendoRitu(), 0.18);
    EXPECT_DOUBLE_EQ(s.JitenRitu(), 102.0);
    EXPECT_TRUE(s.ErrMsg().isEmpty());
    RateMaster m;
    ASSERT_EQ(ReadRateMaster(file(U("13101住宅地")), m), RateLoadStatus::Loaded);
    EXPECT_EQ(m.rows[0].endText(), QStringLiteral("2024/01/01"));
}

TEST_F(RateScreenTest, ReturnsAndTheAutomaticRateSetting) {
    writeExample();
    const QByteArray before = bytes(U("13101住宅地"));
    gtSettings().SalesTimeRateAuto = 1;
    for (const char *id : {"ID_保存せずに戻る", "ID_戻る"}) {
        KAN_HENDO s;
        whenShown<KAN_HENDO>([id](KAN_HENDO *w) {
            EXPECT_TRUE(w->ImNumber1[9]->isHidden());
            EXPECT_TRUE(w->Label1_4->isHidden());
            EXPECT_TRUE(w->rateGrid.ColHidden(11));
            w->rateGrid.SetTextFromUser(8, 2, QStringLiteral("-0.3"));
            w->RunTool(QString::fromUtf8(id));
        });
        EXPECT_FALSE(s.Disp(1, QStringLiteral("13101"), U("住宅地"))) << id; // only 事例カードへ代入 gives true
    }
    // The second round saved its edit; the first left the file alone (row 1's end was 2023/12 in it).
    RateMaster m;
    ASSERT_EQ(ReadRateMaster(file(U("13101住宅地")), m), RateLoadStatus::Loaded);
    EXPECT_DOUBLE_EQ(m.rows[1].v[kRate], -0.3);
    EXPECT_NE(bytes(U("13101住宅地")), before);
    KAN_HENDO menu;
    whenShown<KAN_HENDO>([](KAN_HENDO *w) {
        EXPECT_TRUE(w->sspJirei->isHidden());
        EXPECT_TRUE(w->rateGrid.ColHidden(9));
        EXPECT_EQ(w->ImNumber1[0]->value(), 0); // only P in mode 0
        w->RunTool(QStringLiteral("ID_戻る"));
    });
    EXPECT_TRUE(menu.Disp(0, QStringLiteral("13000"), QString()));
}

TEST_F(RateScreenTest, EditingChainsRowsAndKeepsAnEntryRow) {
    writeExample();
    KAN_HENDO s;
    ASSERT_TRUE(s.DispHidden(1, QStringLiteral("13101"), U("住宅地")));
    // Typing a start into the entry row makes it a data row ending where row 2 starts, with a new entry row.
    setPeriodCell(&s, 1, 3, 2021);
    setPeriodCell(&s, 2, 3, 7);
    EXPECT_EQ(s.rateGrid.MaxRows(), 4);
    EXPECT_EQ(RateDateText(Val(s.rateGrid.GetText(4, 3)), Val(s.rateGrid.GetText(5, 3)), Val(s.rateGrid.GetText(6, 3))),
              QStringLiteral("2022/07/01"));
    EXPECT_EQ(s.rateGrid.GetText(7, 3), QStringLiteral("12"));
    // A later start in row 2 re-ends row 3 at it; a start after its end shows in the error panel.
    setPeriodCell(&s, 1, 2, 2024);
    EXPECT_EQ(s.lblErrMsg->text(), U("[2行目] 開始日が終了日より新しい日付になっています！"));
    setPeriodCell(&s, 1, 2, 2022);
    EXPECT_TRUE(s.lblErrMsg->isHidden());
    // Deleting row 2 re-chains the row that moves up to the start of row 1.
    s.rateGrid.SetActiveCell(1, 2);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("行削除します。よろしいですか？"));
        s.RunRowCommand(1);
    }
    EXPECT_EQ(s.rateGrid.MaxRows(), 3);
    EXPECT_EQ(s.rateGrid.GetText(4, 2), QStringLiteral("2023"));
    EXPECT_EQ(s.rateGrid.GetText(5, 2), QStringLiteral("7"));
    s.rateGrid.SetActiveCell(1, 3);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("最終行は削除できません!"));
    s.RunRowCommand(1);
    // Enter walks start year, start month, the next start year; the rate column downwards.
    s.MoveByEnter(1, 1);
    EXPECT_EQ(s.rateGrid.ActiveCol(), 2);
    s.MoveByEnter(2, 1);
    EXPECT_EQ(s.rateGrid.ActiveRow(), 2);
    EXPECT_EQ(s.rateGrid.ActiveCol(), 1);
    s.MoveByEnter(8, 2); // the last data row: stays
    EXPECT_EQ(s.rateGrid.ActiveRow(), 2);
}

TEST_F(RateScreenTest, AFailedCheckRefusesTheSaveAndKeepsTheAreaRow) {
    writeExample();
    writeExample(U("13101商業地"));
    const QByteArray before = bytes(U("13101住宅地"));
    KAN_HENDO s;
    s.DispHidden(1, QStringLiteral("13101"), U("住宅地"));
    ASSERT_EQ(s.ChiikiName(), U("住宅地"));
    s.rateGrid.SetTextFromUser(1, 2, QString()); // row 2 without its start year
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("入力エラーがあるため保存できません！"));
    s.areaGrid.SetActiveCell(2, 2);
    EXPECT_EQ(s.ChiikiName(), U("住宅地"));
    EXPECT_EQ(bytes(U("13101住宅地")), before);
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(RateScreenTest, EmptyFolderOpensTheNewAreaDialogAndLaysOutPeriods) {
    KAN_HENDO s;
    whenShown<KAN_HENDO>([this](KAN_HENDO *w) {
        whenShown<KAN_HENDO_DLG>([](KAN_HENDO_DLG *d) {
            d->ImText1[1]->setText(U(" 住宅地 "));
            d->Option1[2]->setChecked(true);
            d->Command1[0]->click();
        });
        // the dialog opens by itself once the screen is up
        for (int i = 0; i < 50 && w->areaGrid.MaxRows() == 0; ++i)
            QApplication::processEvents();
        EXPECT_EQ(w->areaGrid.MaxRows(), 1);
        EXPECT_EQ(w->ChiikiName(), U("住宅地"));
        EXPECT_EQ(w->DataRows(), 12);
        EXPECT_EQ(w->rateGrid.MaxRows(), 13);
        setPeriodCell(w, 8, 1, 0.25);
        w->RunTool(QStringLiteral("ID_戻る"));
        RateMaster m;
        ASSERT_EQ(ReadRateMaster(file(U("13101住宅地")), m), RateLoadStatus::Loaded);
        ASSERT_EQ(m.rows.size(), 12u);
        EXPECT_EQ(m.rows[11].startText(), QStringLiteral("2021/01/01"));
        EXPECT_EQ(m.rows[0].startText(), QStringLiteral("2023/10/01"));
    });
    EXPECT_FALSE(s.Disp(1, QStringLiteral("13101"), QString()));
}

TEST_F(RateScreenTest, CopyRenameAndDeleteAreas) {
    writeExample();
    writeExample(U("13101商業地"));
    KAN_HENDO s;
    s.DispHidden(0, QStringLiteral("13000"), QString());
    ASSERT_EQ(s.ChiikiName(), U("住宅地"));
    // Copy onto 商業地: its row is replaced and its file takes these periods at the next save.
    whenShown<KAN_HENDO_DLG>([](KAN_HENDO_DLG *d) {
        EXPECT_EQ(d->windowTitle(), U("地域複写"));
        d->setChiikiName(U("商業地"));
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("上書きしますか？"));
        d->Command1[0]->click();
    });
    s.RunTool(QStringLiteral("ID_追加保存"));
    EXPECT_EQ(s.areaGrid.MaxRows(), 2);
    EXPECT_EQ(s.ChiikiName(), U("商業地"));
    ASSERT_TRUE(s.SaveRateMaster(0));
    EXPECT_EQ(bytes(U("13101商業地")), bytes(U("13101住宅地")));
    // Rename 商業地 to 北部: the file moves.
    whenShown<KAN_HENDO_DLG>([](KAN_HENDO_DLG *d) {
        d->setChiikiName(U("北部"));
        d->Command1[0]->click();
    });
    s.RunTool(QStringLiteral("ID_地域名の変更"));
    EXPECT_FALSE(QFile::exists(file(U("13101商業地"))));
    EXPECT_TRUE(QFile::exists(file(U("13101北部"))));
    EXPECT_EQ(s.GetKey(2), U("13101北部"));
    // Delete: nothing ticked, then a cancel, then both.
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("地域リストの対象行に印をつけてください！"));
    s.RunTool(QStringLiteral("ID_削除"));
    s.Command1[0]->click();
    EXPECT_EQ(s.GetCheckCount(), 2);
    boxes.answer(vbCancel, U("印をつけた地域を削除します。"));
    s.RunTool(QStringLiteral("ID_削除"));
    EXPECT_EQ(s.areaGrid.MaxRows(), 2);
    boxes.answer(vbOK, U("印をつけた地域を削除します。"));
    boxes.answer(vbOK, U("2件のデータを削除しました！"));
    s.RunTool(QStringLiteral("ID_削除"));
    EXPECT_EQ(s.areaGrid.MaxRows(), 0);
    EXPECT_TRUE(ListRateAreas().empty());
    EXPECT_EQ(trashedNames().size(), 2);
    EXPECT_FALSE(s.tool(QStringLiteral("ID_保存"))->isEnabled());
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(RateScreenTest, AnUnreadableMasterIsNotWrittenOver) {
    QFile f(file(U("13101住宅地")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ToCp932(U("[ROW00]\r\nVer=OTHER\r\n[DATA]\r\nx=1\r\n")));
    f.close();
    const QByteArray before = bytes(U("13101住宅地"));
    KAN_HENDO s;
    EXPECT_FALSE(s.DispHidden(1, QStringLiteral("13101"), U("住宅地")));
    EXPECT_EQ(s.ErrMsg(), U("13101住宅地の形式が正しくありません！"));
    EXPECT_TRUE(s.SaveRateMaster(0));
    EXPECT_EQ(bytes(U("13101住宅地")), before);
}

// A rate with more decimals than the rate cell shows (0.124 over 11 case months) is computed with and saved as it
// was read: 101.4, as the headless run of the rate wizard computes, not 101.3 from the 0.12 the cell shows.
TEST_F(RateScreenTest, ARateWithMoreDecimalsThanTheCellShowsIsComputedAndSavedAsRead) {
    ASSERT_TRUE(WriteRateMaster(file(U("13101住宅地")), {period(2023, 1, 2024, 1, 0.124)}));
    KAN_HENDO s;
    ASSERT_TRUE(s.DispHidden(1, QStringLiteral("13101"), U("住宅地")));
    EXPECT_EQ(s.rateGrid.GetText(8, 1), U("0.124"));
    EXPECT_EQ(s.rateGrid.DisplayText(8, 1), U("0.12"));
    EXPECT_EQ(s.rateGrid.GetText(10, 1), U("1.364"));
    EXPECT_DOUBLE_EQ(s.JitenRitu(), 101.4);
    const RateResult r = ComputeRatesForPeriod(QStringLiteral("13101"), U("住宅地"),
                                               RateCaseDates::FromPeriod(timeCorrectionPeriod()));
    EXPECT_DOUBLE_EQ(s.JitenRitu(), r.jitenRitu);
    EXPECT_DOUBLE_EQ(s.HendoRitu(), r.hendoRitu);
    ASSERT_TRUE(s.SaveRateMaster(0));
    RateMaster m;
    ASSERT_EQ(ReadRateMaster(file(U("13101住宅地")), m), RateLoadStatus::Loaded);
    EXPECT_DOUBLE_EQ(m.rows[0].v[kRate], 0.124);
}

// Areas are told apart by their exact names: a case's area "zone" is not the area "Zone" of the list.
TEST_F(RateScreenTest, TheCallersAreaIsFoundByItsExactName) {
    writeExample(U("13101Zone"));
    writeExample(U("13101zone"));
    KAN_HENDO s;
    ASSERT_TRUE(s.DispHidden(1, QStringLiteral("13101"), U("zone")));
    EXPECT_EQ(s.ChiikiName(), U("zone"));
    EXPECT_EQ(s.FindAreaRow(QStringLiteral("13101"), U("Zone")), 1);
    EXPECT_EQ(s.FindAreaRow(QStringLiteral("13101"), U("ZONE")), 0);
}

TEST_F(RateScreenTest, HiddenRunMatchesTheHeadlessComputation) {
    writeExample();
    KAN_HENDO s;
    ASSERT_TRUE(s.DispHidden(1, QStringLiteral("13101"), QString()));
    const RateResult r = ComputeRatesForPeriod(QStringLiteral("13101"), QString(),
                                               RateCaseDates::FromPeriod(timeCorrectionPeriod()));
    EXPECT_DOUBLE_EQ(s.HendoRitu(), r.hendoRitu);
    EXPECT_DOUBLE_EQ(s.JitenRitu(), r.jitenRitu);
    timeCorrectionPeriod().gdJitenFromYear = 0; // no complete transaction date: no period counts
    KAN_HENDO none;
    EXPECT_FALSE(none.DispHidden(1, QStringLiteral("13101"), QString()));
    EXPECT_EQ(none.ErrMsg(), U("該当する期間がありません！"));
}

// The card's rate button: the remembered area opens, another is chosen, and its rates and name come back.
TEST_F(RateScreenTest, TransactionCardTakesTheRatesAndRemembersTheArea) {
    makeTitle("令和", 2018, 6, 1);
    writeExample();
    writeExample(U("13101商業地"));
    const QString kind = U("取引宅地");
    ASSERT_TRUE(HendoName_Write(kind, QStringLiteral("A"), 7, U("住宅地")));
    CardBuffer card;
    card.setText("ImT_T01_1", 0, QStringLiteral("A"));
    card.setNumber("ImN_T01_1", 0, 7);
    card.setNumber("ImN_T01_1", 2, 13);
    card.setNumber("ImN_T01_1", 3, 101);
    card.setText("ImT_T01_1", 1, U("令和"));
    card.setCode(1, 1, 2018);
    card.setNumber("ImN_T01_1", 1, 6);
    card.setText("ImT_T01_1", 41, U("令和")); // contract date R5.1.20
    card.setCode(41, 1, 2018);
    card.setNumber("ImN_T01_1", 38, 5);
    card.setNumber("ImN_T01_1", 37, 1);
    card.setNumber("ImN_T01_1", 39, 20);
    card.setNumber("ImN_T01_4", 4, 55);
    gtSettings().SalesTimeRateAuto = 1;
    whenShown<KAN_HENDO>([](KAN_HENDO *w) {
        EXPECT_EQ(w->ChiikiName(), U("住宅地"));
        EXPECT_EQ(w->ImNumber1[0]->value(), 2023);
        w->areaGrid.SetActiveCell(2, 2);
        w->rateGrid.SetTextFromUser(8, 1, QStringLiteral("0.6"));
        w->CSCmdBtn1->click();
    });
    transactionCardSession().current = {QStringLiteral("A"), 7}; // the case the card holds
    ASSERT_TRUE(TakeRatesFromMaster(nullptr, card, 4));
    transactionCardSession().current = {};
    EXPECT_DOUBLE_EQ(card.number("ImN_T01_4", 3), 0.24); // (6 * 0.6 - 1.0) / 11
    EXPECT_EQ(card.number("ImN_T01_4", 4), 55);          // computed by the card while the setting is automatic
    EXPECT_EQ(HendoName_Read(kind, QStringLiteral("A"), 7), U("商業地"));
}

// The card's rate button runs to the work file's price point, not to the card's 価格年, and keeps the area for the
// case the card holds, not for a key typed over it.
TEST_F(RateScreenTest, TransactionCardRatesRunToTheWorkFilesPricePoint) {
    makeTitle("令和", 2018, 6, 4);
    writeExample();
    const QString kind = U("取引宅地");
    ASSERT_TRUE(HendoName_Write(kind, QStringLiteral("A"), 7, U("住宅地")));
    CardBuffer card;
    card.setText("ImT_T01_1", 0, QStringLiteral("B")); // typed, not yet taken up
    card.setNumber("ImN_T01_1", 0, 9);
    card.setNumber("ImN_T01_1", 2, 13);
    card.setNumber("ImN_T01_1", 3, 101);
    card.setText("ImT_T01_1", 1, U("令和"));
    card.setCode(1, 1, 2018);
    card.setNumber("ImN_T01_1", 1, 4); // the case's own 価格年 R4
    card.setText("ImT_T01_1", 41, U("令和"));
    card.setCode(41, 1, 2018);
    card.setNumber("ImN_T01_1", 38, 5);
    card.setNumber("ImN_T01_1", 37, 1);
    card.setNumber("ImN_T01_1", 39, 20);
    whenShown<KAN_HENDO>([](KAN_HENDO *w) {
        EXPECT_EQ(w->ChiikiName(), U("住宅地"));
        EXPECT_EQ(w->ImNumber1[3]->value(), 2024);
        EXPECT_EQ(w->ImNumber1[4]->value(), 4);
        EXPECT_EQ(w->ImNumber1[5]->value(), 1);
        w->CSCmdBtn1->click();
    });
    transactionCardSession().current = {QStringLiteral("A"), 7}; // the screen key
    ASSERT_TRUE(TakeRatesFromMaster(nullptr, card, 5));
    transactionCardSession().current = {};
    EXPECT_EQ(HendoName_Read(kind, QStringLiteral("A"), 7), U("住宅地"));
    EXPECT_TRUE(HendoName_Read(kind, QStringLiteral("B"), 9).isEmpty());
}

// A municipality code 0 names no municipality: the master opens on its first area, not on the prefecture's
// "13000" area.
TEST_F(RateScreenTest, TransactionCardWithoutAMunicipalityPreselectsNoArea) {
    makeTitle("令和", 2018, 6, 1);
    writeExample(U("01101住宅地"));
    writeExample(U("13000商業地"));
    CardBuffer card;
    card.setText("ImT_T01_1", 0, QStringLiteral("A"));
    card.setNumber("ImN_T01_1", 0, 7);
    card.setNumber("ImN_T01_1", 2, 13);
    card.setNumber("ImN_T01_1", 3, 0);
    QString shown;
    whenShown<KAN_HENDO>([&](KAN_HENDO *w) {
        shown = w->ChiikiName();
        w->CSCmdBtn1->click();
    });
    transactionCardSession().current = {QStringLiteral("A"), 7};
    EXPECT_TRUE(TakeRatesFromMaster(nullptr, card, 4));
    transactionCardSession().current = {};
    EXPECT_EQ(shown, U("住宅地"));
}

} // namespace

// The master screen's copy and restore commands open the exchange dialogs over its own area list.
TEST_F(RateScreenTest, CopyAndRestoreCommandsOpenTheExchangeDialogs) {
    writeExample();
    KAN_HENDO s;
    s.DispHidden(0, QStringLiteral("13101"), QString());
    EXPECT_TRUE(s.tool(QStringLiteral("ID_ファイル複写"))->isEnabled());
    EXPECT_TRUE(s.tool(QStringLiteral("ID_ファイル復元"))->isEnabled());
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("地域リストの対象行に印をつけてください！"));
    s.RunTool(QStringLiteral("ID_ファイル複写")); // nothing ticked
    s.Command1[0]->click();
    const QString out = QDir(folder()).absoluteFilePath(QStringLiteral("../Out"));
    QDir().mkpath(out);
    whenShown<KAN_HENDO_EXP>([&](KAN_HENDO_EXP *d) {
        d->frame.ImText1[0]->setText(out);
        boxes.answer(vbOK, U("に複写しても良いですか？")).answer(vbOK, U("1件のデータを複写しました！"));
        d->frame.CSCmdBtn1[0]->click();
        d->frame.CSCmdBtn1[1]->click();
    });
    s.RunTool(QStringLiteral("ID_ファイル複写"));
    EXPECT_EQ(s.GetCheckCount(), 0); // the copied row lost its tick
    EXPECT_TRUE(QFile::exists(out + U("/KAN_HENDO_13101住宅地.ini")));

    ASSERT_TRUE(QFile::copy(out + U("/KAN_HENDO_13101住宅地.ini"), out + U("/KAN_HENDO_13102北部.ini")));
    whenShown<KAN_HENDO_IMP>([&](KAN_HENDO_IMP *d) {
        d->frame.ImText1[0]->setText(out);
        d->CSCmdBtn1_4->click();
        ASSERT_EQ(d->grid.MaxRows(), 2);
        EXPECT_EQ(d->grid.GetText(4, 1), U("千代田区")); // from the prefecture master
        EXPECT_EQ(d->grid.GetText(4, 2), U("中央区"));
        d->grid.SetText(1, 2, "1"); // 13102北部
        boxes.answer(vbOK, U("復元します。よろしいですか？")).answer(vbOK, U("1件のデータを復元しました！"));
        d->frame.CSCmdBtn1[0]->click();
        d->frame.CSCmdBtn1[1]->click();
    });
    s.RunTool(QStringLiteral("ID_ファイル復元"));
    EXPECT_EQ(s.areaGrid.MaxRows(), 2); // the list is built again with the restored area
    EXPECT_TRUE(boxes.allAnswered());
}

// The caller's area is picked by code and name, by code alone, else row 1; the name comes from the prefecture's master.
TEST_F(RateScreenTest, OpeningSelectsTheCallersAreaElseRowOne) {
    writeExample(U("01001北部"));
    writeExample();
    writeExample(U("13101商業地"));
    const struct {
        const char *jis;
        const char *name;
        const char *selected;
    } cases[] = {
        {"13101", "商業地", "商業地"}, {"13101", "", "住宅地"}, {"13199", "住宅地", "北部"}, {"", "", "北部"},
    };
    for (const auto &c : cases) {
        KAN_HENDO s;
        EXPECT_TRUE(s.DispHidden(1, QString::fromUtf8(c.jis), QString::fromUtf8(c.name))) << c.jis << c.name;
        EXPECT_EQ(s.ChiikiName(), QString::fromUtf8(c.selected)) << c.jis << c.name;
        EXPECT_DOUBLE_EQ(s.HendoRitu(), 0.18);
    }
    KAN_HENDO s;
    s.DispHidden(0, QStringLiteral("13000"), QString());
    EXPECT_EQ(s.GetSikuNameByRow(2), U("千代田区"));
    EXPECT_EQ(s.GetSikuNameByRow(1), QString()); // no master for prefecture 01
    EXPECT_EQ(s.GetSikuNameByRow(4), QString());
    EXPECT_EQ(s.GetKey(3), U("13101商業地"));
}

TEST_F(RateScreenTest, TicksRowButtonsColoursAndCommandState) {
    {
        KAN_HENDO empty;
        EXPECT_FALSE(empty.DispHidden(0, QStringLiteral("13000"), QString()));
        EXPECT_EQ(empty.ErrMsg(), U("地域名が存在しません！"));
        EXPECT_FALSE(empty.CSCmdBtn1->isEnabled());
        EXPECT_FALSE(empty.Command1[0]->isEnabled());
        for (const char *id : {"ID_保存", "ID_追加保存", "ID_削除", "ID_ファイル複写", "ID_地域名の変更"})
            EXPECT_FALSE(empty.tool(QString::fromUtf8(id))->isEnabled()) << id;
        for (const char *id : {"ID_新規作成", "ID_ファイル復元", "ID_戻る", "ID_保存せずに戻る"})
            EXPECT_TRUE(empty.tool(QString::fromUtf8(id))->isEnabled()) << id;
    }
    // A third period before the transaction date counts no months.
    ASSERT_TRUE(WriteRateMaster(file(U("13101住宅地")), {span(2023, 7, 2024, 1, 0.5), span(2022, 7, 2023, 7, -0.2),
                                                         span(2021, 7, 2022, 7, 0.1)}));
    writeExample(U("13101商業地"));
    KAN_HENDO s;
    ASSERT_TRUE(s.DispHidden(1, QStringLiteral("13101"), U("住宅地")));
    for (int c = 9; c <= 11; ++c) {
        EXPECT_EQ(s.rateGrid.ForeColor(c, 2), 192) << c;
        EXPECT_TRUE(s.rateGrid.FontBold(c, 2)) << c;
        EXPECT_EQ(s.rateGrid.ForeColor(c, 3), 0) << c;
        EXPECT_FALSE(s.rateGrid.FontBold(c, 3)) << c;
    }
    EXPECT_TRUE(s.tool(QStringLiteral("ID_保存"))->isEnabled());
    s.Command1[0]->click();
    EXPECT_EQ(s.GetCheckCount(), 2);
    s.Command1[1]->click();
    EXPECT_EQ(s.GetCheckCount(), 0);
    // A click on the mark of the area shown toggles it.
    s.show();
    QCoreApplication::processEvents();
    QTableView *view = s.vaSpread1;
    const auto clickMark = [&](int row) {
        const QPoint at = view->visualRect(s.areaGrid.index(row - 1, 0)).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(view->viewport(), &e);
        }
        QCoreApplication::processEvents();
    };
    clickMark(1);
    EXPECT_EQ(s.GetCheckCount(), 1);
    EXPECT_EQ(Val(s.areaGrid.GetText(1, 1)), 1);
    clickMark(1);
    EXPECT_EQ(s.GetCheckCount(), 0);
    EXPECT_EQ(s.ChiikiName(), U("住宅地"));
    s.hide();

    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("最終行は削除できません!"));
    s.rateGrid.SetActiveCell(8, 4); // the entry row
    s.cmdRow[1]->click();
    boxes.answer(vbCancel, U("行削除します。よろしいですか？"));
    s.rateGrid.SetActiveCell(8, 3);
    s.cmdRow[1]->click();
    EXPECT_EQ(s.DataRows(), 3);
    EXPECT_TRUE(boxes.allAnswered());
}

// A case whose area has no master proposes that area at once; the close box asks only when the save fails.
TEST_F(RateScreenTest, CaseAreaWithoutMasterProposesItAndTheCloseBoxAsksAfterAFailedSave) {
    writeExample();
    QByteArray before;
    KAN_HENDO s;
    MsgBoxResponder boxes;
    whenShown<KAN_HENDO>([&](KAN_HENDO *w) {
        bool proposed = false;
        whenShown<KAN_HENDO_DLG>([&](KAN_HENDO_DLG *d) {
            proposed = true;
            EXPECT_EQ(d->JISCODE(), QStringLiteral("13102"));
            EXPECT_EQ(d->ChiikiName(), U("北部"));
            d->reject();
        });
        for (int i = 0; i < 50 && !proposed; ++i)
            QApplication::processEvents();
        EXPECT_TRUE(proposed);
        EXPECT_EQ(w->areaGrid.MaxRows(), 1); // cancelled: nothing added
        EXPECT_EQ(w->ChiikiName(), U("住宅地"));
        before = bytes(U("13101住宅地")); // the new-area command saved the shown area first
        w->rateGrid.SetTextFromUser(1, 2, QString()); // row 2 loses its start year
        boxes.answer(vbOK, U("入力エラーがあるため保存できません！")).answer(vbCancel, U("このまま終了しますか？"));
        w->close();
        EXPECT_TRUE(w->isVisible());
        boxes.answer(vbOK, U("入力エラーがあるため保存できません！")).answer(vbOK, U("このまま終了しますか？"));
        w->close();
    });
    EXPECT_FALSE(s.Disp(1, QStringLiteral("13102"), U("北部")));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(bytes(U("13101住宅地")), before);
}

TEST_F(RateScreenTest, CaptionsByModeAndInsertingAPeriodRow) {
    writeExample();
    KAN_HENDO s;
    s.DispHidden(0, QStringLiteral("13000"), QString());
    EXPECT_EQ(s.windowTitle(), U("月率変動率マスタ"));
    EXPECT_EQ(s.lblKankbn[1]->text(), U("開始日"));
    EXPECT_EQ(s.lblKankbn[0]->text(), U("価格時点"));
    EXPECT_TRUE(s.rateGrid.ColHidden(10) && s.rateGrid.ColHidden(11));
    QStringList bar;
    for (QAction *a : s.findChild<QToolBar *>(QStringLiteral("ToolBar1"))->actions())
        bar << a->text();
    EXPECT_EQ(bar.join(QLatin1Char(',')), U("戻る,新規作成,保存,別の地域へ複写,地域名の変更,削除,ファイル複写,ファイル復元"));
    QStringList menus;
    for (QMenu *m : s.findChildren<QMenu *>()) {
        if (m->title().isEmpty())
            continue; // the toolbar's overflow pop-up
        menus << m->title();
        for (QAction *a : m->actions())
            menus << a->text();
    }
    EXPECT_EQ(menus.join(QLatin1Char(',')), U("ファイル(&F),新規作成(&N),保存(&S),別の地域へ複写(&A),地域名の変更,保存せずに戻る,戻る,"
                                               "ツール(&T),ファイル複写,ファイル復元"));
    EXPECT_EQ(s.size(), QSize(TwipsToPixels(15465), TwipsToPixels(8850)));
    const char *heads[] = {"開始日西暦", "月", "日", "終了日西暦", "月", "日", "月数", " 月率　変動率", "事例月数",
                           " 事例  変動率", " 事例時点修正率"};
    for (int c = 1; c <= 11; ++c)
        EXPECT_EQ(s.rateGrid.GetText(c, 0), QString::fromUtf8(heads[c - 1])) << c;
    EXPECT_EQ(s.areaGrid.GetText(3, 0), U("市区町村コード"));

    KAN_HENDO c;
    c.DispHidden(1, QStringLiteral("13101"), U("住宅地"));
    EXPECT_EQ(c.lblKankbn[1]->text(), U("取引時点"));
    EXPECT_FALSE(c.rateGrid.ColHidden(9) || c.rateGrid.ColHidden(10) || c.rateGrid.ColHidden(11));
    for (int col = 7; col <= 11; ++col) // the computed figures show whole, 103.0000 included
        EXPECT_GE(c.rateGrid.ColWidth(col), c.rateGrid.MaxTextCellWidth(col, 1)) << col;
    // An empty period goes in before row 2: it ends where row 1 starts and waits for its start.
    c.rateGrid.SetActiveCell(1, 2);
    c.cmdRow[0]->click();
    EXPECT_EQ(c.rateGrid.MaxRows(), 4);
    EXPECT_EQ(c.rateGrid.GetText(4, 2) + c.rateGrid.GetText(5, 2) + c.rateGrid.GetText(6, 2), QStringLiteral("202371"));
    EXPECT_EQ(c.rateGrid.GetText(1, 2), QString());
    EXPECT_EQ(c.rateGrid.GetText(1, 3) + c.rateGrid.GetText(2, 3), QStringLiteral("20227"));
    EXPECT_EQ(c.lblErrMsg->text(), U("[2行目] 日付が未入力です！"));
}

// The grids' margins in the body; 行挿入 without an active row; the place the screen was left in.
TEST_F(RateScreenTest, BodyMarginsInsertWithoutARowAndTheKeptPlace) {
    writeExample();
    QPoint moved;
    {
        KAN_HENDO s;
        s.DispHidden(0, QStringLiteral("13101"), U("住宅地"));
        s.show();
        QApplication::processEvents();
        const QRect body = s.sspBody->rect();
        for (QWidget *grid : {static_cast<QWidget *>(s.vaSpread1), static_cast<QWidget *>(s.vaSpread2)})
            EXPECT_EQ(body.bottom() - grid->geometry().bottom(), TwipsToPixels(100)) << grid->objectName().toStdString();
        EXPECT_EQ(body.right() - s.vaSpread2->geometry().right(), TwipsToPixels(100));

        const int rows = s.rateGrid.MaxRows();
        s.rateGrid.SetActiveCell(1, 0);
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("行挿入できません!"));
        s.cmdRow[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(s.rateGrid.MaxRows(), rows);
        s.move(s.pos() + QPoint(40, 30));
        moved = s.pos();
        s.close();
    }
    KAN_HENDO again;
    EXPECT_EQ(again.pos(), moved);
}

// A master file without an area name is listed but is no area: nothing is loaded from it or written to it.
TEST_F(RateScreenTest, AFileWithoutAreaNameIsNoArea) {
    writeExample(QStringLiteral("13101"));
    const QByteArray before = bytes(QStringLiteral("13101"));
    KAN_HENDO s;
    EXPECT_FALSE(s.DispHidden(1, QStringLiteral("13101"), QString()));
    EXPECT_EQ(s.areaGrid.MaxRows(), 1);
    EXPECT_EQ(s.ErrMsg(), U("地域名が存在しません！"));
    EXPECT_EQ(s.rateGrid.MaxRows(), 0);
    EXPECT_TRUE(s.SaveRateMaster(0));
    EXPECT_EQ(bytes(QStringLiteral("13101")), before);
    // A listed area whose file has gone loads as an empty table with one entry row.
    writeExample();
    s.FillAreaList();
    ASSERT_TRUE(QFile::remove(file(U("13101住宅地"))));
    EXPECT_FALSE(s.LoadRateMaster(2));
    EXPECT_EQ(s.ErrMsg(), U("13101住宅地が存在しません！"));
    EXPECT_EQ(s.rateGrid.MaxRows(), 1);
    EXPECT_DOUBLE_EQ(s.JitenRitu(), 100.0);
}

// A master that cannot be written refuses the save with its path, and leaving the area is cancelled.
TEST_F(RateScreenTest, AnUnwritableMasterRefusesTheSaveWithItsPath) {
    writeExample();
    writeExample(U("13101商業地"));
    KAN_HENDO s;
    s.DispHidden(1, QStringLiteral("13101"), U("住宅地"));
    const QString path = file(U("13101住宅地"));
    // The file's place is taken by a folder that holds something: no file can be written there.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inner")));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("保存できません！") + QStringLiteral("\r\n") + path + U("ファイル作成に失敗しました。"));
    s.areaGrid.SetActiveCell(2, 2);
    EXPECT_EQ(s.ChiikiName(), U("住宅地"));
    EXPECT_TRUE(boxes.allAnswered());
}
