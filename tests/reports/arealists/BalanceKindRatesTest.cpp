#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/arealists/BalanceFixture.h"
#include "reports/arealists/BalanceKindRates.h"
#include "storage/MasterDbs.h"

namespace doza {
namespace balance_kind_rates_test {

using namespace kind_rate;

class BalanceKindRatesTest : public test::BalanceFixture {
protected:
    void SetUp() override {
        BalanceFixture::SetUp();
        folders().gszUnifiedCodePath = path("code");
        QDir().mkpath(path("code"));
    }
    // CODE_106.MDB with rows (コード, 内容, 行番号).
    void codes(const std::vector<std::tuple<double, const char *, double>> &rows) {
        const QString master = path("code/CODE_106.MDB");
        Database db;
        Create_CodeDB(1, 0, master, db);
        for (const auto &[code, name, order] : rows)
            put(master, {{"コード", code}, {"内容", QString::fromUtf8(name)}, {"行番号", order}}, "コード表");
    }
    static QString ini() { return BalanceKindRates::IniFile(); }

    // Three ticked cases (宅地 with A, 宅地 with A 0, 農地) and one unticked 宅地.
    static void cases(BalanceReview &r) {
        const struct {
            const char *kind, *a, *tick;
        } rows[] = {{"宅地", "100000", "1"}, {"宅地", "", "1"}, {"農地", "50000", "1"}, {"宅地", "80000", "0"}};
        r.cases.SetMaxRows(4);
        int row = 0;
        for (const auto &c : rows) {
            ++row;
            r.cases.SetText(balance_case::kLandKind, row, c.kind);
            r.cases.SetText(balance_case::kA, row, c.a);
            r.cases.SetText(balance_case::kTick, row, c.tick);
        }
        r.cases.SetText(balance_case::kRate, 2, "0.7");
    }
};

TEST_F(BalanceKindRatesTest, MissingMasterGivesAnEmptyGridAndApplyRefuses) {
    BalanceKindRates rates;
    {
        MsgBoxResponder box;
        box.answer(vbOK, "土地の種別コードが存在しません！");
        rates.Load_Shubetu();
        EXPECT_TRUE(box.allAnswered());
    }
    EXPECT_EQ(rates.rates.MaxRows(), 0);
    BalanceReview r(BalanceKind::Transaction);
    MsgBoxResponder box;
    box.answer(vbCancel, "土地の種別コードがありません！");
    EXPECT_EQ(rates.Apply_Rates(r), 0);
    EXPECT_EQ(box.calls()[0].buttons, vbOKCancel | vbExclamation);
}

// Kinds in display order without the empty code row; two rows of one name share its key, the first row's rate
// is the one applied and the rate saved last is the one read back.
TEST_F(BalanceKindRatesTest, RatesAreKeptPerKindNameInTheWorkFolder) {
    codes({{2, "農地", 2}, {1, "宅地", 1}, {0, "", 3}, {3, "宅地", 4}});
    WriteIni("SI_OPT_010_Shubetu", "農地", ini(), "0.8");
    WriteIni("SI_OPT_010_Shubetu", "宅地", ini(), "abc");
    BalanceKindRates rates;
    rates.Load_Shubetu();
    rates.Load_Rates();
    ASSERT_EQ(rates.rates.MaxRows(), 3);
    EXPECT_EQ(cells(rates.rates, 1, kCode, kRate), QStringList({"1", "宅地", "0"}));
    EXPECT_EQ(cells(rates.rates, 2, kCode, kRate), QStringList({"2", "農地", "0.8"}));
    EXPECT_EQ(rates.rates.GetText(kName, 3), "宅地");
    rates.rates.SetText(kRate, 1, "0.95");
    rates.rates.SetText(kRate, 3, "1.1");
    EXPECT_EQ(rates.Get_Rate("宅地"), 0.95);
    EXPECT_EQ(rates.Get_Rate("宅地 "), 0);
    rates.Save_Rates();
    EXPECT_EQ(ReadIni("SI_OPT_010_Shubetu", "宅地", ini()), "1.1000");

    BalanceKindRates again;
    again.Load_Shubetu();
    again.Load_Rates();
    EXPECT_EQ(again.Get_Rate("宅地"), 1.1);
    EXPECT_EQ(again.Get_Rate("農地"), 0.8);

    workFile().glFileNo = 2; // another work file keeps its own rates
    QDir().mkpath(LotWorkFolder());
    BalanceKindRates other;
    other.Load_Shubetu();
    other.Load_Rates();
    EXPECT_EQ(other.Get_Rate("宅地"), 0);
}

TEST_F(BalanceKindRatesTest, ApplyingSetsTheTickedCasesOfRatedKinds) {
    codes({{1, "宅地", 1}, {2, "農地", 2}});
    BalanceKindRates rates;
    rates.Load_Shubetu();
    BalanceReview r(BalanceKind::Transaction);
    cases(r);
    {
        MsgBoxResponder box;
        box.answer(vbOK, "率が入力されていません！");
        EXPECT_EQ(rates.Apply_Rates(r), 0);
    }
    rates.rates.SetText(kRate, 1, "0.95");
    {
        MsgBoxResponder box;
        box.answer(vbCancel, "印のついている事例の推定価格に、土地の種別に応じた率を掛けても良いですか？");
        EXPECT_EQ(rates.Apply_Rates(r), 0);
        EXPECT_EQ(r.cases.GetText(balance_case::kB, 1), "");
    }
    MsgBoxResponder box;
    box.answer(vbOK).answer(vbOK, "[2]件の価格を更新しました！");
    EXPECT_EQ(rates.Apply_Rates(r), 2);
    EXPECT_EQ(box.calls()[1].buttons & 0xF0, vbInformation);
    EXPECT_EQ(cells(r.cases, 1, balance_case::kB, balance_case::kRate), QStringList({"95000", "0.95"}));
    // A 0: B 0, counted, the rate kept.
    EXPECT_EQ(cells(r.cases, 2, balance_case::kB, balance_case::kRate), QStringList({"0", "0.7"}));
    // 農地 has the rate 0; the unticked 宅地 is left alone.
    EXPECT_EQ(r.cases.GetText(balance_case::kB, 3), "");
    EXPECT_EQ(r.cases.GetText(balance_case::kB, 4), "");

    BalanceReview::SetTicks(r.cases, false);
    r.cases.SetText(balance_case::kTick, 3, "1");
    MsgBoxResponder none;
    none.answer(vbOK).answer(vbOK, "土地の種別に該当する率が存在しません！");
    EXPECT_EQ(rates.Apply_Rates(r), 0);
    EXPECT_TRUE(none.allAnswered());
}

} // namespace balance_kind_rates_test
} // namespace doza
