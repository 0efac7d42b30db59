// 総額 (税) and 総額 税込 follow 総額 on every road that changes 土地, 建物, その他 or 総額: typed, the land
// total-price sheet's and the allocation sheet's OK, a batch run over the data list and the public-format
// import. Each road starts from the same stored case and the stored values are read back after it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <functional>

#include "cases/CaseCardSession.h"
#include "cases/calc/TransactionCalc.h"
#include "cases/datalist/BatchCases.h"
#include "cases/datalist/BatchCommon.h"
#include "cases/datalist/DataListState.h"
#include "cases/transaction/AllocationSheet.h"
#include "cases/transaction/CardFormFixture.h"
#include "cases/transaction/EntryRules.h"
#include "cases/transaction/LandTotalSheet.h"
#include "cases/transaction/ui/SI_T01.h"
#include "common/Paths.h"
#include "exchange/PubFmt2027.h"
#include "platform/text/TextLiterals.h"
#include "publicfmt/import/PubImportRun.h"
#include "support/WidgetKeys.h"

using namespace doza;

namespace total_tax_roads_test {

const QString N1 = QStringLiteral("ImN_T01_1");
const CaseKey kKey{U("Ａ"), 1};

class TotalTaxRoadsTest : public test::CardFormFixture {
protected:
    void SetUp() override {
        CardFormFixture::SetUp();
        makeDb();
        storeStartCase();
    }
    void TearDown() override {
        ResetCardSessions();
        CardFormFixture::TearDown();
    }

    // 土地 5,000,000 and 建物 1,000,000 at 10 %: 総額 6,000,000, its tax 600,000, with tax 6,600,000.
    void storeStartCase() {
        ResetCardSessions();
        CardBuffer card;
        ClearTransactionCard(card);
        card.setNumber(N1, 57, 10); // 適用消費税率
        card.setNumber(N1, 11, 5000000);
        card.setNumber(N1, 14, 1000000);
        card.setNumber(N1, 17, 6000000);
        card.setNumber(N1, 50, 600000);
        card.setNumber(N1, 51, 6600000);
        card.setNumber(N1, 21, 100);
        ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), kKey, card), CaseSaveResult::Saved);
    }

    // One value row of the stored case written past the card, as an outside write leaves it.
    void writeValue(int index, double value) {
        WithOpenDatabase(dbPath, [&](Database &db) {
            db.Execute(U("UPDATE 取引宅地２ SET 値 = ? WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = 1 AND 値番号 = ?"),
                       {value, kKey.kanri1, kKey.kanri2, double(index)});
        });
    }

    // The case loaded, changed and saved through the card, as the batch runs of the data list do.
    void throughCard(const std::function<void(CardBuffer &)> &change) {
        ASSERT_EQ(batch::EditThroughCard(transactionCardSession(), kKey, change), RowOutcome::Changed);
    }

    // A public-format file of one case with the given prices, imported under Ｉ / no.
    CaseKey importCase(double no, double land, double building, double totalTax, double withTax = 0) {
        QDir().mkpath(path("TMP"));
        ClsPubFmt2027 rec;
        EXPECT_TRUE(rec.InitClass(0, 3));
        EXPECT_TRUE(rec.FileWriteOpenText(path("TMP/rec.txt"), true));
        rec.ClearData();
        rec.SetCOLDATA(U("[所在及び地番][所在地]"), U("東町"));
        rec.SetCOLDATA(U("[取引価格][土地総額]"), land);
        rec.SetCOLDATA(U("[取引価格][建物総額]"), building);
        rec.SetCOLDATA(U("[取引価格][適用消費税率]"), 10);
        if (totalTax != 0)
            rec.SetCOLDATA(U("[取引価格][総額・税額]"), totalTax);
        if (withTax != 0)
            rec.SetCOLDATA(U("[取引価格][総額・税込]"), withTax);
        EXPECT_EQ(rec.FileWrite_JireiH23(true), 0);
        rec.FileCloseText();
        writeFile("dl/13101KOTEI_2026.ptf", "archive");
        PubImportRun run;
        run.stagedFilePath = path("TMP/rec.txt");
        run.currentSourceFile = path("dl/13101KOTEI_2026.ptf");
        run.options.uniCodeFolder = path("CODE");
        run.options.masterFolder = path("MST");
        const CaseKey key{U("Ｉ"), no};
        run.rows.push_back({true, 1, QString(), 0, key.kanri1, key.kanri2});
        EXPECT_EQ(JIREI_T01(QFileInfo(dbPath).path(), QFileInfo(dbPath).fileName(), run), 1);
        return key;
    }
};

// Typed through the card's rules, as the screen passes a keystroke on.
void typed(CardBuffer &card, int index, double value) {
    card.set({N1, index}, value);
    T01InputChanged(card, {N1, index}, {});
    Keisan_Card_T01(card, QStringLiteral("SI_T01_1"));
}

TEST_F(TotalTaxRoadsTest, TheTotalsTaxFollowsTheTotalOnEveryRoad) {
    struct Road {
        const char *name;
        std::function<CaseKey()> run;
        double total, tax, withTax;
    };
    const Road roads[] = {
        {"typed 建物",
         [&] {
             throughCard([](CardBuffer &c) { typed(c, 14, 2000000); });
             return kKey;
         },
         7000000, 700000, 7700000},
        {"typed 土地",
         [&] {
             throughCard([](CardBuffer &c) { typed(c, 11, 8000000); });
             return kKey;
         },
         9000000, 900000, 9900000},
        {"typed その他",
         [&] {
             throughCard([](CardBuffer &c) { typed(c, 16, 333333); });
             return kKey;
         },
         6333333, 633333, 6966666},
        {"typed 適用消費税率",
         [&] {
             throughCard([](CardBuffer &c) { typed(c, 57, 8); });
             return kKey;
         },
         6000000, 480000, 6480000},
        {"land sheet OK",
         [&] {
             throughCard([](CardBuffer &c) {
                 LandTotalSheet sheet;
                 sheet.FillFromCard(c);
                 sheet.num[LandTotalSheet::kTotal] = 30000000;
                 sheet.num[LandTotalSheet::kCost] = 100000;
                 sheet.Keisan(c);
                 sheet.PutIntoCard(c, {});
             });
             return kKey;
         },
         30000000, 3000000, 33000000},
        {"allocation sheet OK",
         [&] {
             throughCard([](CardBuffer &c) {
                 AllocationSheet &sheet = transactionAllocationSheet();
                 sheet.SetNum(34, 2000000);
                 sheet.SetNum(48, 500000);
                 sheet.SetNum(45, 7000000);
                 sheet.SetNum(46, 70000);
                 sheet.SetNum(39, 9500000);
                 sheet.PUT_SI_T01(c, {});
             });
             return kKey;
         },
         9500000, 950000, 10450000},
        {"batch time conversion of a case whose 建物 was written past the card",
         [&] {
             writeValue(14, 2000000);
             throughCard([](CardBuffer &c) { batch::BulkJiten(c, QStringLiteral("SI_T01"), TimeRateChoice{}); });
             return kKey;
         },
         7000000, 700000, 7700000},
        {"import leaving the total's tax empty", [&] { return importCase(1, 20000000, 10000000, 0); }, 30000000,
         3000000, 33000000},
        {"import giving the total's tax", [&] { return importCase(2, 20000000, 10000000, 2999999); }, 30000000,
         2999999, 32999999},
        // A 0 beside the other figure of the pair is filled so that 総額 + 税額 = 税込 holds.
        {"import giving the amount with tax only, no tax in it",
         [&] { return importCase(3, 10000000, 0, 0, 10000000); }, 10000000, 0, 10000000},
        {"import giving the amount with tax only", [&] { return importCase(4, 20000000, 10000000, 0, 32400000); },
         30000000, 2400000, 32400000},
        {"import giving both", [&] { return importCase(5, 20000000, 10000000, 1500000, 31600000); }, 30000000,
         1500000, 31600000},
        {"import giving an amount with tax below the total",
         [&] { return importCase(6, 20000000, 10000000, 0, 10000000); }, 30000000, 0, 10000000},
    };
    for (const Road &r : roads) {
        storeStartCase();
        const CaseKey key = r.run();
        const CardBuffer saved = stored(key);
        EXPECT_EQ(saved.number(N1, 17), r.total) << r.name;
        EXPECT_EQ(saved.number(N1, 50), r.tax) << r.name;
        EXPECT_EQ(saved.number(N1, 51), r.withTax) << r.name;
    }
}

// 総額 is the sum the card computes: keys typed into it change nothing, half-typed or whole.
TEST_F(TotalTaxRoadsTest, KeysTypedIntoTheTotalChangeNothing) {
    RegisterFormFactory(QStringLiteral("SI_MENU1"), [] { return new QWidget; });
    ScreenKeys(QStringLiteral("SI_T01")) = {{U("管理１"), kKey.kanri1}, {U("管理２"), kKey.kanri2}};
    auto *form = new SI_T01;
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->Disp({QString()});
    QApplication::setActiveWindow(form);
    QLineEdit *total = form->input(N1, 17);
    ASSERT_NE(total, nullptr);
    test::TypeInto(total, QStringLiteral("12"));
    EXPECT_EQ(form->card().number(N1, 17), 6000000);
    EXPECT_EQ(form->card().number(N1, 50), 600000);
    EXPECT_EQ(total->text().remove(QLatin1Char(',')), QStringLiteral("6000000"));
    // The building typed in its own input carries the total and its tax along, on the screen too.
    test::TypeInto(form->input(N1, 14), QStringLiteral("2000000"));
    EXPECT_EQ(form->input(N1, 50)->text().remove(QLatin1Char(',')), QStringLiteral("700000"));
    EXPECT_EQ(form->input(N1, 51)->text().remove(QLatin1Char(',')), QStringLiteral("7700000"));
    form->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(stored(kKey).number(N1, 51), 7700000);
}

} // namespace total_tax_roads_test
