#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"
#include "cases/CaseCardStore.h"
#include "cases/TransactionCard.h"
#include "cases/transaction/AllocationStore.h"
#include "cases/transaction/EntryRules.h"
#include "cases/transaction/LandTotalSheet.h"
#include "cases/transaction/ui/SI_T01.h"
#include "cases/transaction/ui/SI_T01_SOU.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "controls/FormHelpers.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "storage/FolderSettings.h"
#include "storage/MasterDbs.h"
#include "storage/TransactionCaseDb.h"
#include "support/ListCover.h"
#include "support/TestEnv.h"
#include "support/WidgetKeys.h"

using namespace doza;

namespace land_total_sheet_test {

const QString T1 = QStringLiteral("ImT_T01_1");
const QString N1 = QStringLiteral("ImN_T01_1");
using S = LandTotalSheet;

TEST(LandSheetRoundTest, ChoicesOfTheRoundingList) {
    struct Case {
        double value;
        const char *choice;
        double expected;
    };
    const Case cases[] = {
        {1234.5, "１桁四捨五入", 1235},
        {1234.5, "１桁切り捨て", 1234},
        {12345678, "上３桁四捨五入", 12300000},
        {12365678, "上３桁四捨五入", 12400000},
        {12389999, "上３桁切り捨て", 12300000},
        {999, "上３桁切り捨て", 999},
        {12345678, "上４桁四捨五入", 12350000},
        {12345678, "上４桁切り捨て", 12340000},
        {9999.6, "上４桁切り捨て", 9999},
        {9999.6, "上４桁四捨五入", 10000},
        {1234.5, "", 1235}, // an unknown text rounds as the default
    };
    for (const Case &c : cases)
        EXPECT_EQ(LandSheetRound(c.value, U(c.choice)), c.expected) << c.value << " " << c.choice;
}

TEST(LandSheetRoundTest, DepreciationStopsAtTheUsefulLife) {
    struct Case {
        double life;
        double months;
        double expected;
    };
    const Case cases[] = {
        {0, 60, 120000},   // no useful life
        {10, 0, 120000},   // built in the month of the transaction
        {10, 120, 120000}, // reached its useful life: not depreciated at all
        {10, 150, 120000}, {10, 119, 1000}, {10, 60, 60000},
        {2, -12, 120000}, // built after the transaction: not raised above B
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(LandSheetDepreciatedCost(120000, c.life, c.months), c.expected) << c.life << " " << c.months;
}

class LandTotalSheetTest : public test::TestEnv {
protected:
    CardBuffer card;

    void SetUp() override {
        TestEnv::SetUp();
        ResetSettings();
        ResetCardSessions();
        folders().gszDataPath = path("Data");
        folders().giJireiStoreMode = 3;
        workFile().glFileNo = 1;
        QDir().mkpath(WorkFolderPath());
        folders().gszCaseMasterPath = path("MASTER");
        QDir().mkpath(path("MASTER"));

        card.setText(T1, 0, U("Ａ"));
        card.setNumber(N1, 0, 1);
        card.setNumber(N1, 17, 30000000); // 総額
        card.setNumber(N1, 16, 500000);   // その他
        card.setNumber(N1, 21, 100);      // 延床面積
        card.setNumber("SSOption_T01_1", 0, 1);
        card.setNumber(N1, 8, 200); // 公簿
        card.setNumber(N1, 9, 180); // 実測
        card.setNumber(N1, 10, 20); // 内私道
        setDate(41, 38, 37, "令和", 2018, 5, 4);
        card.setNumber(N1, 39, 10);
        setDate(20, 24, 25, "令和", 2018, 5, 2);
        setDate(16, 18, 19, "平成", 1988, 30, 4);
    }
    void TearDown() override {
        UnloadAllForms();
        QCoreApplication::processEvents();
        ResetFormFactories();
        ResetScreenKeys();
        ResetCardSessions();
        TestEnv::TearDown();
    }
    void setDate(int era, int year, int month, const char *name, double code, double y, double m) {
        card.setText(T1, era, U(name));
        card.setCode(era, 1, code);
        card.setNumber(N1, year, y);
        card.setNumber(N1, month, m);
    }
    void makeEraMaster() {
        const QString p = path("MASTER/MST_001.MDB");
        Database db;
        Create_MasterDB(1, 4, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        int row = 0;
        for (auto [code, name] : {std::pair{1925.0, "昭和"}, {1988.0, "平成"}, {2018.0, "令和"}})
            db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"), {double(++row), code, U(name)});
        DB_Close(db);
    }
    // The sheet as the card's command prepares it, with the building's own inputs entered.
    S filled() {
        S sheet;
        sheet.FillFromCard(card);
        sheet.num[S::kCost] = 200000;
        sheet.num[S::kLife] = 22;
        sheet.num[S::kObserved] = 10;
        sheet.rounding = U("上３桁四捨五入");
        return sheet;
    }
};

TEST_F(LandTotalSheetTest, WorkedCase) {
    makeEraMaster();
    S sheet = filled();
    sheet.Keisan(card);
    // 60 months of 264: 200,000 × 204 / 264 × 0.9 × 100 ㎡ = 13,909,090.9 → three digits.
    EXPECT_EQ(sheet.num[S::kBuilding], 13900000);
    EXPECT_EQ(sheet.num[S::kLand], 30000000 - 500000 - 13900000);
    EXPECT_EQ(sheet.num[S::kBuildingUnit], 139000);
    EXPECT_EQ(sheet.num[S::kLandUnit], 86667); // 15,600,000 / (200 − 20), half away from zero

    gtSettings().UnitPriceCalc = 1; // 上３桁四捨五入
    card.setNumber("SSOption_T01_1", 0, 0);
    card.setNumber("SSOption_T01_1", 1, 1); // 実測: 180 − 20
    sheet.Keisan(card);
    EXPECT_EQ(sheet.num[S::kLandUnit], 97500);
    gtSettings().UnitPriceCalc = 0; // 手入力する
    gtSettings().BuildingUnitPriceCalc = 0;
    sheet.Keisan(card);
    EXPECT_EQ(sheet.num[S::kLandUnit], 0);
    EXPECT_EQ(sheet.num[S::kBuildingUnit], 0);
}

TEST_F(LandTotalSheetTest, YearsComeFromTheEraTableByName) {
    S sheet = filled();
    // Without the era master both dates are year 0: only the months differ (here none), so no depreciation.
    sheet.Keisan(card);
    EXPECT_EQ(sheet.num[S::kBuilding], 18000000);

    makeEraMaster();
    sheet.LoadEras();
    // The kept code does not count: the name is looked up.
    sheet.eraCode[S::kBuilt] = 0;
    sheet.Keisan(card);
    EXPECT_EQ(sheet.num[S::kBuilding], 13900000);
    // An era missing from the table counts as year 0 like a blank one: the building is older than its life.
    sheet.era[S::kBuilt] = U("不明");
    sheet.Keisan(card);
    EXPECT_EQ(sheet.num[S::kBuilding], 18000000);
    sheet.era[S::kBuilt] = U("平成");
    sheet.num[S::kBuiltYear] = 34; // one year before the deal
    sheet.Keisan(card);
    EXPECT_EQ(sheet.num[S::kBuilding], LandSheetRound(100 * 0.9 * 200000 * 252 / 264, U("上３桁四捨五入")));
}

TEST_F(LandTotalSheetTest, DealDateAndItsWriteBack) {
    makeEraMaster();
    // Complete contract date: D shows it and OK writes into it.
    {
        S sheet = filled();
        EXPECT_TRUE(sheet.dealFromContract);
        EXPECT_EQ(sheet.num[S::kDealMonth], 4);
        sheet.ChooseEra(S::kDeal, sheet.EraLines().at(1)); // 平成
        sheet.num[S::kDealYear] = 31;
        sheet.Keisan(card);
        sheet.PutIntoCard(card, {});
        EXPECT_EQ(card.text(T1, 41), U("平成"));
        EXPECT_EQ(card.code(41, 1), 1988);
        EXPECT_EQ(card.number(N1, 38), 31);
        EXPECT_EQ(card.text(T1, 20), U("令和")); // the registration date stays
        EXPECT_EQ(card.number(N1, 39), 10);
    }
    // A contract date without its day: D is the registration date, and so is the write-back.
    card.setNumber(N1, 39, 0);
    S sheet = filled();
    EXPECT_FALSE(sheet.dealFromContract);
    EXPECT_EQ(sheet.num[S::kDealMonth], 2);
    sheet.num[S::kDealMonth] = 3;
    sheet.num[S::kFloorArea] = 120;
    sheet.Keisan(card);
    sheet.PutIntoCard(card, {});
    EXPECT_EQ(card.number(N1, 25), 3);
    EXPECT_EQ(card.text(T1, 41), U("平成"));
    EXPECT_EQ(card.number(N1, 38), 31);
    EXPECT_EQ(card.number(N1, 21), 120);
    EXPECT_EQ(card.number(N1, 14), sheet.num[S::kBuilding]);
    EXPECT_EQ(card.number(N1, 11), sheet.num[S::kLand]);
    EXPECT_EQ(card.text(T1, 16), U("平成"));
    EXPECT_EQ(card.code(16, 1), 1988);
}

TEST_F(LandTotalSheetTest, InputsAreKeptPerCaseAndRoundingPerWorkFile) {
    const QString db = AllocationDbPath();
    S sheet = filled();
    sheet.era[S::kBuilt] = U("昭和");
    // No case key: nothing stored, no file made.
    EXPECT_FALSE(sheet.DATA_PUT({QStringLiteral(" "), 0}, db));
    EXPECT_FALSE(QFile::exists(db));
    ASSERT_TRUE(sheet.DATA_PUT({U("Ａ"), 1}, db));

    S other;
    other.num[S::kCost] = 7;
    other.Data_Get({U("Ａ"), 2}, db); // another case: nothing stored reads 0
    EXPECT_EQ(other.num[S::kCost], 0);
    other.Data_Get({U("Ａ"), 1}, db);
    EXPECT_EQ(other.num[S::kCost], 200000);
    EXPECT_EQ(other.num[S::kObserved], 10);
    EXPECT_EQ(other.num[S::kTotal], 30000000);
    EXPECT_EQ(other.era[S::kBuilt], U("昭和"));

    sheet.rounding = U("上４桁切り捨て");
    sheet.SaveOptions();
    EXPECT_EQ(ReadIni("SI_T01_SOU", "Combo1(0)", WorkFolderPath() + "Vovov.ini"), U("上４桁切り捨て"));
    EXPECT_EQ(S().rounding, U("上４桁切り捨て"));
    WriteIni("SI_T01_SOU", "Combo1(0)", WorkFolderPath() + "Vovov.ini", U("切り上げ"));
    EXPECT_EQ(S().rounding, U("１桁四捨五入"));
}

// OK writes its values as typed ones: the tax, unit-price, date and time rules of the card follow them.
TEST_F(LandTotalSheetTest, OkRunsTheCardsChangeRules) {
    makeEraMaster();
    card.setNumber(N1, 57, 10); // 適用消費税率
    card.setNumber(N1, 14, 1000000);
    card.setNumber(N1, 52, 100000);
    card.setNumber(N1, 53, 1100000);
    gtSettings().BuildingUnitPriceCalc = 1; // 上３桁四捨五入
    S sheet = filled();
    sheet.num[S::kCost] = 10000;
    sheet.num[S::kLife] = 0;
    sheet.num[S::kObserved] = 0;
    sheet.num[S::kFloorArea] = 200;
    sheet.num[S::kDealMonth] = 6;
    sheet.Keisan(card);
    ASSERT_EQ(sheet.num[S::kBuilding], 2000000);
    int timeRuns = 0;
    T01EntryHooks hooks;
    hooks.timeRecompute = [&] { ++timeRuns; };
    sheet.PutIntoCard(card, hooks);
    EXPECT_EQ(card.number(N1, 14), 2000000);
    EXPECT_EQ(card.number(N1, 21), 200);
    EXPECT_EQ(card.number(N1, 52), 200000);
    EXPECT_EQ(card.number(N1, 53), 2200000);
    EXPECT_EQ(card.number(N1, 54), 11000);
    EXPECT_EQ(card.number(N1, 15), 10000); // building unit price by the settings
    EXPECT_EQ(card.number(N1, 37), 6);
    EXPECT_GT(timeRuns, 0); // the contract month changed
}

// An era typed over D or E carries the typed era's code into the card, not the code of the era shown before.
TEST_F(LandTotalSheetTest, ATypedEraCarriesItsOwnCode) {
    makeEraMaster();
    S sheet = filled();
    sheet.TypeEra(S::kDeal, U("平成"));
    sheet.TypeEra(S::kBuilt, U("昭和"));
    sheet.Keisan(card);
    sheet.PutIntoCard(card, {});
    EXPECT_EQ(card.text(T1, 41), U("平成"));
    EXPECT_EQ(card.code(41, 1), 1988);
    EXPECT_EQ(card.text(T1, 16), U("昭和"));
    EXPECT_EQ(card.code(16, 1), 1925);
    // A text that names no era carries no code: 建築時期 takes it as the card does.
    S other = filled();
    other.TypeEra(S::kBuilt, U("不明"));
    other.PutIntoCard(card, {});
    EXPECT_EQ(card.code(16, 1), 0);
    // The transaction date's era is one of the era master, or on its way to one: 「2018」 is refused.
    ASSERT_EQ(other.era[S::kDeal], U("平成"));
    EXPECT_FALSE(other.TypeEra(S::kDeal, U("2018")));
    EXPECT_EQ(other.era[S::kDeal], U("平成"));
    EXPECT_EQ(other.eraCode[S::kDeal], 1988);
    EXPECT_TRUE(other.TypeEra(S::kDeal, U("平")));
}

// An era typed with blanks around it is the era it names, in the computation as in what OK writes.
TEST_F(LandTotalSheetTest, ATypedEraWithBlanksComputesAsItIsWritten) {
    makeEraMaster();
    S sheet = filled();
    sheet.TypeEra(S::kBuilt, U("平成 "));
    sheet.Keisan(card);
    EXPECT_EQ(sheet.num[S::kBuilding], 13900000); // 60 months of 264, as with "平成"
    sheet.PutIntoCard(card, {});
    EXPECT_EQ(card.code(16, 1), 1988);
    EXPECT_EQ(card.number(N1, 14), 13900000);
    // Written, and stored with the case, without its blank: as the card holds it once loaded again.
    EXPECT_EQ(card.text(T1, 16), U("平成"));
    EXPECT_EQ(sheet.era[S::kBuilt], U("平成"));
    S dealt = filled();
    ASSERT_TRUE(dealt.TypeEra(S::kDeal, U(" 令和 ")));
    dealt.PutIntoCard(card, {});
    EXPECT_EQ(card.text(T1, 41), U("令和"));
    EXPECT_EQ(card.code(41, 1), 2018);
}

// Runs fn once the modal loop has started.
void whenShown(std::function<void()> fn) {
    QTimer::singleShot(0, std::move(fn));
}

SI_T01_SOU *openSheet() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<SI_T01_SOU *>(w); d && d->isVisible())
            return d;
    return nullptr;
}

// Typed by hand in the sheet, each era lands in the card with its own code; a building dated after the
// transaction keeps its cost and the sheet says so.
TEST_F(LandTotalSheetTest, TheUserTypesTheErasAndABuildingDateAfterTheDeal) {
    makeEraMaster();
    whenShown([&] {
        SI_T01_SOU *dlg = openSheet();
        ASSERT_NE(dlg, nullptr);
        dlg->ImNumber1[S::kCost]->setText(QStringLiteral("1000"));
        dlg->ImNumber1[S::kLife]->setText(QStringLiteral("2"));
        dlg->ImNumber1[S::kObserved]->setText(QStringLiteral("0"));
        dlg->ImText1[0]->setText(U("平成"));
        {
            MsgBoxResponder boxes; // a year typed where the era goes is no era
            boxes.answer(vbOK, U("「2018」は元号ではありません。元号は一覧から選んでください。"));
            dlg->ImText1[0]->setText(QStringLiteral("2018"));
            EXPECT_TRUE(boxes.allAnswered());
        }
        EXPECT_EQ(dlg->ImText1[0]->text(), U("平成"));
        dlg->ImNumber1[S::kDealYear]->setText(QStringLiteral("29"));
        dlg->ImText1[1]->setText(U("平成"));
        dlg->ImNumber1[S::kBuiltYear]->setText(QStringLiteral("30")); // a year after the deal, same month
        EXPECT_EQ(dlg->ImNumber1[S::kBuilding]->text(), QStringLiteral("100000")); // 100 ㎡ × B, not raised
        EXPECT_FALSE(dlg->lblBuiltAfterDeal->isHidden());
        dlg->ImNumber1[S::kBuiltYear]->setText(QStringLiteral("28"));
        EXPECT_TRUE(dlg->lblBuiltAfterDeal->isHidden());
        dlg->ImText1[1]->setText(U("昭和"));
        dlg->ImNumber1[S::kBuiltYear]->setText(QStringLiteral("63"));
        dlg->CSCmdBtn1[0]->click();
    });
    SI_T01_SOU::Open(card);
    EXPECT_EQ(card.text(T1, 41), U("平成"));
    EXPECT_EQ(card.code(41, 1), 1988);
    EXPECT_EQ(card.number(N1, 38), 29);
    EXPECT_EQ(card.text(T1, 16), U("昭和"));
    EXPECT_EQ(card.code(16, 1), 1925);
}

// D left, or the sheet closed, holding a start of an era's name (「平」) gets the era it held before its edit back,
// with the word 「2018」 gets: no code 0 goes into the card or into the stored inputs. An emptied D stays empty.
TEST_F(LandTotalSheetTest, ADealEraLeftHalfTypedGetsItsEraBack) {
    makeEraMaster();
    S sheet = filled();
    ASSERT_EQ(sheet.era[S::kDeal], U("令和")); // the contract date's
    for (const char *typed : {"", "令", "平"})
        ASSERT_TRUE(sheet.TypeEra(S::kDeal, U(typed)));
    EXPECT_EQ(sheet.eraCode[S::kDeal], 0);
    EXPECT_EQ(sheet.SettleDealEra(), U("平"));
    EXPECT_EQ(sheet.era[S::kDeal], U("令和"));
    EXPECT_EQ(sheet.eraCode[S::kDeal], 2018);
    EXPECT_EQ(sheet.SettleDealEra(), std::nullopt); // once
    sheet.TypeEra(S::kDeal, U("令和"));
    sheet.TypeEra(S::kDeal, QString());
    EXPECT_EQ(sheet.SettleDealEra(), std::nullopt);
    EXPECT_EQ(sheet.era[S::kDeal], QString());

    whenShown([&] {
        SI_T01_SOU *dlg = openSheet();
        ASSERT_NE(dlg, nullptr);
        QLineEdit *era = dlg->ImText1[0];
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("「平」は元号ではありません。元号は一覧から選んでください。"));
        era->setText(U("平"));
        QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(era, &left);
        QCoreApplication::processEvents();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(era->text(), U("令和"));
        boxes.answer(vbOK, U("「平」は元号ではありません。"));
        era->setText(U("平"));
        dlg->CSCmdBtn1[0]->click(); // OK with D still half typed
        EXPECT_TRUE(boxes.allAnswered());
    });
    SI_T01_SOU::Open(card);
    EXPECT_EQ(card.text(T1, 41), U("令和"));
    EXPECT_EQ(card.code(41, 1), 2018);
}

// A card without a contract or registration date: the sheet says the transaction date is missing, not that the
// building is dated after it, and leaves the building undepreciated.
TEST_F(LandTotalSheetTest, NoTransactionDateIsSaidToBeMissing) {
    makeEraMaster();
    for (int i : {38, 37, 39, 24, 25, 26})
        card.setNumber(N1, i, 0);
    card.setText(T1, 41, QString());
    card.setText(T1, 20, QString());
    whenShown([&] {
        SI_T01_SOU *dlg = openSheet();
        ASSERT_NE(dlg, nullptr);
        dlg->ImNumber1[S::kCost]->setText(QStringLiteral("1000"));
        dlg->ImNumber1[S::kLife]->setText(QStringLiteral("22"));
        EXPECT_EQ(dlg->ImNumber1[S::kBuilding]->text(), QStringLiteral("100000"));
        EXPECT_TRUE(dlg->lblBuiltAfterDeal->isHidden());
        EXPECT_FALSE(dlg->lblDealMissing->isHidden());
        EXPECT_EQ(dlg->lblDealMissing->text(), U("取引時点（契約日または登記原因日）が入力されていません。"));
        // Once D is dated the message goes, and a building dated after it is said to be so.
        dlg->ImText1[0]->setText(U("平成"));
        {
            MsgBoxResponder boxes; // a year typed where the era goes is no era
            boxes.answer(vbOK, U("「2018」は元号ではありません。元号は一覧から選んでください。"));
            dlg->ImText1[0]->setText(QStringLiteral("2018"));
            EXPECT_TRUE(boxes.allAnswered());
        }
        EXPECT_EQ(dlg->ImText1[0]->text(), U("平成"));
        dlg->ImNumber1[S::kDealYear]->setText(QStringLiteral("29"));
        EXPECT_TRUE(dlg->lblDealMissing->isHidden());
        EXPECT_FALSE(dlg->lblBuiltAfterDeal->isHidden());
        dlg->CSCmdBtn1[1]->click();
    });
    SI_T01_SOU::Open(card);
}

// The sheet opens on A and every number it moves to by Enter has its shown figure selected: what the user types
// replaces the 0, it is not written after it.
TEST_F(LandTotalSheetTest, TypedFiguresReplaceTheShownZero) {
    makeEraMaster();
    card.setNumber(N1, 17, 0);
    whenShown([&] {
        SI_T01_SOU *dlg = openSheet();
        ASSERT_NE(dlg, nullptr);
        QCoreApplication::processEvents();
        auto type = [](const char *text) {
            for (const char *c = text; *c; ++c) {
                QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + (*c - '0'), Qt::NoModifier, QString(QLatin1Char(*c)));
                QApplication::sendEvent(QApplication::focusWidget(), &key);
            }
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(QApplication::focusWidget(), &enter);
        };
        ASSERT_EQ(QApplication::focusWidget(), dlg->ImNumber1[S::kTotal]);
        type("300");
        type("150");
        EXPECT_EQ(dlg->ImNumber1[S::kTotal]->text().toStdString(), "300");
        EXPECT_EQ(dlg->ImNumber1[S::kCost]->text().toStdString(), "150");
        dlg->CSCmdBtn1[1]->click();
    });
    SI_T01_SOU::Open(card);
}

TEST_F(LandTotalSheetTest, TheUserWorksOutTheLandTotalAndReopensTheSheet) {
    makeEraMaster();
    whenShown([&] {
        SI_T01_SOU *dlg = openSheet();
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->ImNumber1[S::kTotal]->text(), QStringLiteral("30000000"));
        EXPECT_EQ(dlg->ImText1[0]->text(), U("令和"));
        EXPECT_EQ(dlg->ImNumber1[S::kBuilding]->text(), QStringLiteral("0"));
        dlg->Combo1->setCurrentText(U("上３桁四捨五入"));
        dlg->ImNumber1[S::kCost]->setText(QStringLiteral("200000"));
        dlg->ImNumber1[S::kLife]->setText(QStringLiteral("22"));
        dlg->ImNumber1[S::kObserved]->setText(QStringLiteral("10"));
        EXPECT_EQ(dlg->ImNumber1[S::kBuilding]->text(), QStringLiteral("13900000"));
        EXPECT_EQ(dlg->ImNumber1[S::kLand]->text(), QStringLiteral("15600000"));
        // The building's era from the era list: it lands with its code and does not recompute by itself.
        QFocusEvent focus(QEvent::FocusIn);
        QCoreApplication::sendEvent(dlg->ImText1[1], &focus);
        ASSERT_TRUE(dlg->List1->isVisible());
        ASSERT_EQ(dlg->List1->count(), 3);
        test::PressKey(dlg->ImText1[1], Qt::Key_Escape); // the list closes, the sheet stays
        EXPECT_FALSE(dlg->List1->isVisible());
        EXPECT_TRUE(dlg->isVisible());
        QCoreApplication::sendEvent(dlg->ImText1[1], &focus);
        ASSERT_TRUE(dlg->List1->isVisible());
        Q_EMIT dlg->List1->itemClicked(dlg->List1->item(0)); // 昭和
        EXPECT_FALSE(dlg->List1->isVisible());
        EXPECT_EQ(dlg->ImText1[1]->text(), U("昭和"));
        EXPECT_EQ(dlg->ImNumber1[S::kBuilding]->text(), QStringLiteral("13900000"));
        dlg->ImNumber1[S::kBuiltYear]->setText(QStringLiteral("63")); // 1988: 35 years, beyond 22
        EXPECT_EQ(dlg->ImNumber1[S::kBuilding]->text(), QStringLiteral("18000000"));
        dlg->CSCmdBtn1[0]->click();
    });
    SI_T01_SOU::Open(card);
    EXPECT_EQ(card.number(N1, 14), 18000000);
    EXPECT_EQ(card.number(N1, 11), 11500000);
    EXPECT_EQ(card.text(T1, 16), U("昭和"));
    EXPECT_EQ(card.code(16, 1), 1925);
    EXPECT_EQ(card.number(N1, 18), 63);

    // Cancel after changing B: the card stays, the new B is kept for the case.
    const double before = card.number(N1, 14);
    whenShown([&] {
        SI_T01_SOU *dlg = openSheet();
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->ImNumber1[S::kCost]->text(), QStringLiteral("200000"));
        EXPECT_EQ(dlg->Combo1->currentText(), U("上３桁四捨五入"));
        dlg->ImNumber1[S::kCost]->setText(QStringLiteral("250000"));
        dlg->CSCmdBtn1[1]->click();
    });
    SI_T01_SOU::Open(card);
    EXPECT_EQ(card.number(N1, 14), before);
    S kept;
    kept.Data_Get({U("Ａ"), 1}, AllocationDbPath());
    EXPECT_EQ(kept.num[S::kCost], 250000);
    EXPECT_EQ(kept.num[S::kBuilding], 22500000);
}

// The card's command opens the sheet on the case shown; OK lands in the card's inputs and is saved with the case.
TEST_F(LandTotalSheetTest, TheCardOpensTheSheetOnItsCase) {
    ResetMenuContext();
    RegisterFormFactory(QStringLiteral("SI_MENU1"), [] { return new QWidget; });
    const QString dbPath = JireiDB_Path("T01.MDB");
    {
        Database db;
        Create_TorihikiDB("SI_T01", dbPath, db);
    }
    const CaseKey key{U("Ａ"), 1};
    ClearTransactionCard(card);
    card.setNumber(N1, 11, 15000000); // 総額 is the card's sum of land, building and others
    card.setNumber(N1, 14, 5000000);
    card.setNumber(N1, 21, 100);
    ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), key, card), CaseSaveResult::Saved);
    ScreenKeys(QStringLiteral("SI_T01")) = {{U("管理１"), key.kanri1}, {U("管理２"), key.kanri2}};
    auto *form = new SI_T01;
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->Disp({QString()});

    whenShown([&] {
        SI_T01_SOU *dlg = openSheet();
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->ImNumber1[S::kTotal]->text(), QStringLiteral("20000000"));
        dlg->ImNumber1[S::kCost]->setText(QStringLiteral("150000"));
        dlg->ImNumber1[S::kObserved]->setText(QStringLiteral("20"));
        dlg->CSCmdBtn1[0]->click();
    });
    form->ZpfToolCommand(U("ID_土地総額計算表"));
    EXPECT_EQ(form->input(N1, 14)->text(), QStringLiteral("12000000"));
    EXPECT_EQ(form->card().number(N1, 11), 8000000);
    EXPECT_EQ(form->card().number(N1, 17), 20000000);
    S kept;
    kept.Data_Get(key, AllocationDbPath());
    EXPECT_EQ(kept.num[S::kCost], 150000);
    form->close();
    QCoreApplication::processEvents();
    CardBuffer saved;
    WithOpenDatabase(dbPath, [&](Database &db) { ReadCaseCard(db, TransactionCardKind(), key, saved); });
    EXPECT_EQ(saved.number(N1, 14), 12000000);
}

// The era lists of D and E, opened by the focus, cover no other input of the sheet (E's era, F up to 土地単価
// stay free), nor a caption where room near the input spares it; where a list still lies over an input, a single click on it writes nothing, a double click does.
TEST_F(LandTotalSheetTest, EraListsCoverNoInputAndASingleClickOverOneTakesNothing) {
    makeEraMaster();
    whenShown([&] {
        SI_T01_SOU *dlg = openSheet();
        ASSERT_NE(dlg, nullptr);
        QApplication::processEvents();
        for (int which : {0, 1}) {
            SCOPED_TRACE(which == 0 ? "D" : "E");
            dlg->ImNumber1[0]->setFocus();
            QApplication::processEvents();
            dlg->ImText1[size_t(which)]->setFocus();
            QApplication::processEvents();
            ASSERT_TRUE(dlg->List1->isVisible());
            const QStringList covered = test::CoveredNames(dlg->List1, dlg->ImText1[size_t(which)]);
            EXPECT_TRUE(covered.isEmpty()) << covered.join(U(", ")).toStdString();
            test::ExpectNothingCoveredWhereRoomIs(dlg->List1, dlg->List1, dlg->ImText1[size_t(which)]);
        }
        // Moved over F: the click meant for F writes no era.
        QWidget *f = dlg->ImNumber1[S::kObserved];
        dlg->List1->move(f->mapToGlobal(QPoint(0, -4)));
        ASSERT_FALSE(test::CoveredNames(dlg->List1, dlg->ImText1[1]).isEmpty());
        const QString before = dlg->ImText1[1]->text();
        test::ClickRow(dlg->List1, 0);
        EXPECT_EQ(dlg->ImText1[1]->text(), before);
        EXPECT_TRUE(dlg->List1->isVisible());
        test::ClickRow(dlg->List1, 0, true);
        EXPECT_EQ(dlg->ImText1[1]->text(), U("昭和"));
        EXPECT_FALSE(dlg->List1->isVisible());
        dlg->CSCmdBtn1[1]->click();
    });
    SI_T01_SOU::Open(card);
}

} // namespace land_total_sheet_test
